#include "study/frmTeach.h"

#include "framework/Dialogs.h"
#include "framework/Graphics.h"
#include "framework/Speech.h"
#include "study/EditorWindowDesigns.h"
#include "study/frmMain.h"

void frmTeach::Layout() {
  SetBackdrop(fw::Picture::FromResources("Bluff_med.jpg"));
  SetTitle("Enter Teach Text");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(false);
  SetResizeable(false);
  SetSize(700, 470);
  SetPlacement(2);  // centred on the main screen
  SetVisibleAtCreation(true);
}

void frmTeach::CreateControls() {
  ApplyDesign(TeachWindowDesign());
  Bind(GroupBox1, "GroupBox1");
  Bind(cmdRead, "cmdRead");
  Bind(cmdSave, "cmdSave");
  Bind(cmdCancel, "cmdCancel");
  Bind(cmdPaste, "cmdPaste");
  Bind(GroupBox2, "GroupBox2");
  Bind(txtTeach, "txtTeach");
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });
  Wire("cmdSave", fw::events::kAction, [this] { cmdSave_Action(); });
  Wire("cmdCancel", fw::events::kAction, [this] { cmdCancel_Action(); });
  Wire("cmdPaste", fw::events::kAction, [this] { cmdPaste_Action(); });
}

void frmTeach::Event_Open() { txtTeach->SetFocus(); }

void frmTeach::cmdRead_Action() { fw::Speak(txtTeach->Text(), false); }

void frmTeach::cmdPaste_Action() { txtTeach->Paste(); }

void frmTeach::cmdCancel_Action() { Close(); }

void frmTeach::cmdSave_Action() {
  // The text goes to the question the study window shows now; without a study window
  // there is no question to give it to, and none is opened for it.
  frmMain* main = fw::Existing<frmMain>();
  if (!main) {
    Close();
    return;
  }
  if (main->AddMode) {
    fw::MsgBox(frmMain::SaveNewQuestionFirstMessage());
    return;
  }
  if (!main->HasCurrentQuestion()) {
    Close();
    return;
  }
  main->cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());
  main->txtTeach->SetText(txtTeach->Text());
  main->cmdSave2->SetVisible(true);
  main->cmdSave2->SetEnabled(true);
  main->cmdSave2->Push();
  Close();
}

// ---- the study window's "Teach" button ----

bool frmMain::cmdTeach_Action(fw::EventArgs&) {
  frmTeach& teach = fw::Get<frmTeach>();
  teach.Show();
  teach.txtTeach->SetText(txtTeach->Text());
  return false;
}
