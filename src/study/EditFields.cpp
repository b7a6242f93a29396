// The edit fields' rules while a question is edited: any key in one of the eight fields
// puts the window into its editing posture (left only through Update or Save), and the
// level field is checked after every key release.

#include <cmath>

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "study/LevelCheck.h"
#include "study/frmMain.h"

namespace study {

QString LevelCheckMessage(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  bool number = false;
  const double value = t.toDouble(&number);
  if (!number || !std::isfinite(value)) return QStringLiteral("You must enter either 1, 2, 3");
  if (value < 1 || value > 3) return QStringLiteral("You must enter a level of either 1, 2 or 3.");
  return {};
}

}  // namespace study

// The same steps for every key in every edit field; the key itself goes on to the field.
bool frmMain::EditFieldKeyDown() {
  if (lblState->Text() == data::kUnlocked) LockStuff();
  if (lblState->Text() == data::kNew) {
    for (fw::PushButton* b : {cmdFirst, cmdNext, cmdPrevious, cmdLast, cmdExit}) b->SetEnabled(false);
    cmdSave->SetVisible(true);
    cmdSave->SetEnabled(true);
    cmdSave2->SetVisible(false);
  }
  return false;
}

bool frmMain::txtQuestion_RedozUvudoriTA_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }
bool frmMain::txtA_RedozUvudoriTA_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }
bool frmMain::txtB_RedozUvudoriTA_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }
bool frmMain::txtC_RedozUvudoriTA_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }
bool frmMain::txtD_RedozUvudoriTA_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }
bool frmMain::txtNotes_RedozUvudoriTA_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }
bool frmMain::txtLevel_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }
bool frmMain::txtAnswer_KeyDown(fw::EventArgs&) { return EditFieldKeyDown(); }

bool frmMain::txtLevel_KeyUp(fw::EventArgs&) {
  const QString message = study::LevelCheckMessage(txtLevel->Text());
  if (!message.isEmpty()) {
    fw::MsgBox(message);
    txtLevel->SetText("1");
  }
  return false;
}
