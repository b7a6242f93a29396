// The study window's use of the spell checker: its misspelt words are marked when the
// question or answers A, B or D get the focus, and the notes field's context menu offers
// the spelling items followed by Copy, Paste and Cut.

#include "framework/Menu.h"
#include "speller/RedozUvudori.h"
#include "study/frmMain.h"

namespace {

void MarkMisspeltWords(fw::TextArea* field) {
  RedozUvudori_fieldsToCheck.push_back(field);
  RedozUvudori_hiliteErrors();
}

}  // namespace

bool frmMain::txtQuestion_GotFocus(fw::EventArgs&) {
  MarkMisspeltWords(txtQuestion);
  return false;
}

bool frmMain::txtA_GotFocus(fw::EventArgs&) {
  MarkMisspeltWords(txtA);
  return false;
}

bool frmMain::txtB_GotFocus(fw::EventArgs&) {
  MarkMisspeltWords(txtB);
  return false;
}

bool frmMain::txtD_GotFocus(fw::EventArgs&) {
  MarkMisspeltWords(txtD);
  return false;
}

bool frmMain::txtNotes_RedozUvudori_ConstructContextualMenu(fw::EventArgs& e) {
  fw::MenuBar* bar = GetMenuBar();
  for (const char* name : {"EditCopy", "EditPaste", "EditCut"}) {
    const fw::MenuItem* item = bar ? bar->Child(name) : nullptr;
    if (item && e.item) e.item->Append(name, item->Text());
  }
  return true;
}
