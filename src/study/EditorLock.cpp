// The question editor's lock state, kept in the status label lblState: "Locked" (the
// fields read-only, study only), "Unlocked" (the fields editable, the editing buttons up)
// and "New" (a new question being entered). A click on the label toggles Locked and
// Unlocked; the Questions menu unlocks and locks without looking at the state.
// LockStuff and UnlockStuff set the buttons while a typed change waits for Update.

#include <array>

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "shell/MenuBars.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

const QString kNoEditingOverAll = QStringLiteral(
    "You can not unlock the questions when displaying all the questions in the database.  Please select a "
    "single chapter to edit add or delete questions.");

void ShowItem(const QString& name, bool shown) {
  if (fw::MenuItem* item = MenuBar2()->Child(name)) item->SetVisible(shown);
}

}  // namespace

const QString& frmMain::NoEditingOverAllMessage() { return kNoEditingOverAll; }

std::array<fw::TextEdit*, 8> frmMain::EditFields() const {
  return {txtQuestion, txtA, txtB, txtC, txtD, txtAnswer, txtNotes, txtLevel};
}

void frmMain::SetEditFieldsReadOnly(bool readOnly) {
  for (fw::TextEdit* t : EditFields()) t->SetReadOnly(readOnly);
}

// The notes panel is hidden until the notes button opens it; the notes field counts as
// visible only while the panel is shown.
bool frmMain::NotesShown() const { return txtNotes->Visible() && grpNotes->Visible(); }

void frmMain::ApplyCopyRule() {
  if (NotesShown()) cmdCopy->SetVisible(lblState->Text() == data::kUnlocked);
}

void frmMain::UnlockEditor() {
  SetEditFieldsReadOnly(false);
  ShowItem("QuestionsUnlockQuestions", false);
  ShowItem("QuestionsLockQuestions", true);
  txtAnswer->SetVisible(true);
  cmdSave->SetEnabled(false);
  cmdSave2->SetVisible(false);
  cmdDelete->SetEnabled(true);
  cmdNew->SetEnabled(true);
  lblState->SetText(data::kUnlocked);
  for (fw::PushButton* b : {cmdTeach, cmdSpell, cmdImage}) b->SetVisible(true);
  ApplyCopyRule();
}

void frmMain::LockEditor() {
  // A new question not yet saved is given up: nothing is written and the question
  // shown before "New" comes back, so no later Update can write the typed texts over it.
  // Save stays where it is, shown but disabled below, as after any lock.
  if (AddMode) {
    AddMode = false;
    UpdateDisplay();
  } else if (!cmdExit->Enabled()) {
    // A change typed into the shown question (the editing posture holds Exit) is given
    // up the same way: the stored question comes back and nothing is written.
    UpdateDisplay();
  }
  // The locked window can always be left: the ways out that the editing posture took
  // away come back, whatever was typed.
  cmdExit->SetEnabled(true);
  for (fw::PushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->SetEnabled(true);
  cmdNext->SetVisible(true);
  SetEditFieldsReadOnly(true);
  for (fw::PushButton* b : {cmdTeach, cmdSpell, cmdImage}) b->SetVisible(false);
  ShowItem("QuestionsUnlockQuestions", true);
  ShowItem("QuestionsLockQuestions", false);
  cmdSave->SetEnabled(false);
  cmdSave2->SetVisible(false);
  cmdDelete->SetEnabled(false);
  cmdNew->SetEnabled(false);
  lblState->SetText(data::kLocked);
  ApplyCopyRule();
}

bool frmMain::lblState_MouseDown(fw::EventArgs&) {
  if (data::IsAllChapters(txtK->Text())) {
    fw::MsgBox(kNoEditingOverAll);
    return false;
  }
  const QString state = lblState->Text();
  if (state == data::kLocked)
    UnlockEditor();
  else if (state == data::kUnlocked)
    LockEditor();
  return false;
}

bool frmMain::_QuestionsUnlockQuestions_Action() {
  if (data::IsAllChapters(txtK->Text())) {
    fw::MsgBox(kNoEditingOverAll);
    return false;
  }
  UnlockEditor();
  return false;
}

bool frmMain::_QuestionsLockQuestions_Action() {
  LockEditor();
  return false;
}

void frmMain::LockStuff() {
  cmdNew->SetEnabled(false);
  cmdSave->SetVisible(false);
  cmdDelete->SetEnabled(false);
  cmdSave2->SetVisible(true);
  cmdSave2->SetEnabled(true);
  cmdExit->SetEnabled(false);
  cmdFirst->SetEnabled(false);
  cmdPrevious->SetEnabled(false);
  cmdNext->SetVisible(false);
  cmdLast->SetEnabled(false);
}

void frmMain::UnlockStuff() {
  cmdNew->SetEnabled(true);
  cmdSave->SetVisible(false);
  cmdSave->SetEnabled(false);
  cmdDelete->SetEnabled(true);
  cmdSave2->SetVisible(true);
  cmdSave2->SetEnabled(true);
  cmdExit->SetEnabled(true);
  for (fw::PushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) b->SetEnabled(true);
}

void frmMain::RegisterEditingMenus() {
  OnMenu("QuestionsUnlockQuestions", [this] { return _QuestionsUnlockQuestions_Action(); });
  OnMenu("QuestionsLockQuestions", [this] { return _QuestionsLockQuestions_Action(); });
  OnMenu("RenumberQuestions", [this] { return _RenumberQuestions_Action(); });
  OnMenu("RenumberDatabase", [this] { return _RenumberDatabase_Action(); });
  // Spell Check works in every lock state, also while the Spell button is hidden.
  OnMenu("SpellCheck", [this] { return _SpellCheck_Action(); });
}
