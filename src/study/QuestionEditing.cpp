// Changing the question bank from the study window: New and Save add a question to the
// session's chapter, Update writes the shown question back, Copy makes part of the notes
// the teach text, Delete removes the shown question and numbers the chapter through
// again. After each write the chapter is selected anew and the question found again.

#include <array>
#include <functional>

#include "contents/frmContents.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

using study::NumberText;

namespace {

int Count(const fw::RecordSetPtr& set) { return set ? set->RecordCount() : 0; }

// Numbers the rows of a set 1, 2, ... in its order (only those keep accepts, when given)
// in a column, each number written as its display field would give it back: a whole
// number without separators. The field shows the last number when the walk ends; it is
// not set row by row, as nothing is drawn before the walk ends and the display then
// shows the row it stands on. Stops at the first row that cannot be written (false).
bool NumberThrough(const fw::RecordSetPtr& set, const QString& column, fw::TextField* field,
                   const std::function<bool()>& keep = {}) {
  int n = 0;
  bool ok = true;
  for (set->MoveFirst(); ok && !set->Eof(); set->MoveNext()) {
    if (keep && !keep()) continue;
    set->Edit();
    set->SetField(column, NumberText(++n));
    ok = set->Update();
  }
  if (n > 0) field->SetText(NumberText(n));
  return ok;
}

}  // namespace

// The session's set selected anew: the chapter's questions of every level in storage
// order, or the whole bank over all chapters.
void frmMain::ReselectSessionSet() {
  if (data::IsAllChapters(txtK->Text()))
    rs = KT9D.SQLSelect(study::kWholeBankInOrder);
  else
    rs = KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", txtK->Text().toUpper());
}

// Brings the position label, the progress bar and the session-mark cursor to the row
// shown, so that Next stops at the set's end and the next answer marks this position.
// The editor's sets carry their size as the bar's maximum; an empty one has no position.
void frmMain::KeepPositionInStep() {
  ProgressBar1->SetMaximum(Count(rs));
  if (rs && !rs->Eof() && !rs->Bof()) {
    StandOnShownRow();
    return;
  }
  txtSet->SetText("0");
  lblX->SetText(QString());
  txtKey->SetText(QString());
  ProgressBar1->SetValue(0);
}

// ---- New and Save ----

bool frmMain::cmdNew_Action(fw::EventArgs&) {
  if (data::IsAllChapters(txtK->Text())) {
    fw::MsgBox(NoEditingOverAllMessage());
    return false;
  }
  lblState->SetText(data::kNew);
  cmdTeach->SetVisible(false);
  cmdTeach2->SetVisible(false);
  AddMode = true;
  cmdNew->SetEnabled(false);
  cmdSave->SetVisible(true);
  cmdSave->SetEnabled(true);
  cmdDelete->SetEnabled(false);
  cmdSave2->SetVisible(false);
  for (fw::TextEdit* t : std::array<fw::TextEdit*, 6>{txtQuestion, txtA, txtC, txtD, txtB, txtAnswer}) t->SetText("");
  txtRemember->SetText(data::kFlagUnanswered);
  txtLevel->SetText(data::kFF2);
  CallFonts();
  txtNotes->SetText(txtTemp->Text());
  txtAnswer->SetVisible(true);
  txtCount->SetText(NumberText(Count(rs)));
  txtQNUM->SetText(NumberText(static_cast<long long>(Count(rs)) + 1));
  txtSqlCall->SetText(NumberText(Count(cs)));
  txtCall->SetText(NumberText(static_cast<long long>(Count(cs)) + 1));
  txtQuestion->SetFocus();
  txtRemember->SetText(data::kFlagUnanswered);
  if (cmdCopy->Visible()) cmdCopy->SetEnabled(false);
  return false;
}

bool frmMain::cmdSave_Action(fw::EventArgs&) {
  if (txtAnswer->Text().isEmpty()) {
    fw::MsgBox("Please enter a letter answer in the answer box.");
    txtAnswer->SetFocus();
    return false;
  }
  txtTemp->SetText(txtNotes->Text());
  lblState->SetText(data::kUnlocked);
  cmdTeach->SetVisible(true);
  cmdSpell->SetVisible(true);
  if (AddMode) {
    fw::DatabaseRecord r;
    r.Column("Question", txtQuestion->Text().trimmed());
    r.Column("Answer", txtAnswer->Text().trimmed());
    r.Column("QNUM", txtQNUM->Text().trimmed());
    r.Column("Call", txtCall->Text().trimmed());
    r.Column("A", txtA->Text().trimmed());
    r.Column("B", txtB->Text().trimmed());
    r.Column("C", txtC->Text().trimmed());
    r.Column("D", txtD->Text().trimmed());
    r.Column("Chapter", txtChapter->Text().trimmed());
    r.Column("Memo", txtNotes->Text().trimmed());
    r.Column("FF", txtLevel->Text().trimmed());
    r.Column("Remember", txtRemember->Text().trimmed());
    fw::Transaction save(KT9D);
    if (!KT9D.InsertRecord("Questions", r) || !save.Commit()) {
      // Nothing was stored: the new question stays in the fields, still to be saved.
      lblState->SetText(data::kNew);
      fw::TellWriteFailed(KT9D);
      return false;
    }
    ReselectSessionSet();
    if (rs) rs->MoveLast();
    UpdateDisplay();
    cs = KT9D.SQLSelect(study::kWholeBankInOrder);
    txtSqlCall->SetText(NumberText(Count(cs)));
    cmdNew->SetEnabled(true);
    cmdSave->SetVisible(false);
    cmdSave->SetEnabled(false);
    cmdDelete->SetEnabled(true);
    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(false);
    UnlockStuff();
  }
  AddMode = false;
  cmdNew->SetEnabled(true);
  cmdSave->SetEnabled(false);
  cmdDelete->SetEnabled(true);
  txtSqlCall->SetText(NumberText(Count(cs)));
  txtCount->SetText(NumberText(Count(rs)));
  UpdateDisplay();
  KeepPositionInStep();  // the new question, shown last
  if (cmdCopy->Visible()) cmdCopy->SetEnabled(true);
  return false;
}

// ---- Update and Copy ----

bool frmMain::WriteBackShownQuestion(bool fullColumns) {
  fw::Transaction write(KT9D);
  rs->Edit();
  rs->SetField("Question", txtQuestion->Text().trimmed());
  rs->SetField("Answer", txtAnswer->Text().trimmed());
  rs->SetField("QNUM", txtQNUM->Text().trimmed());
  rs->SetField("Call", txtCall->Text().trimmed());
  rs->SetField("A", txtA->Text().trimmed());
  rs->SetField("B", txtB->Text().trimmed());
  rs->SetField("C", txtC->Text().trimmed());
  rs->SetField("D", txtD->Text().trimmed());
  rs->SetField("Chapter", txtChapter->Text().trimmed());
  rs->SetField("Memo", txtNotes->Text().trimmed());
  if (fullColumns) {
    rs->SetField("Teach", txtTeach->Text().trimmed());
    rs->SetField("XX", lblX->Text().trimmed());
    rs->SetField("Picture", txtImage->Text().trimmed());
    rs->SetField("FF", txtLevel->Text().trimmed());
  } else {
    rs->SetField("Remember", txtRemember->Text().trimmed());
  }
  return rs->Update() && write.Commit();
}

void frmMain::UpdateShownQuestion(bool fullColumns) {
  // A new question still being entered is saved with Save; writing it here would put it
  // in place of the question shown before "New".
  if (AddMode) return;
  if (fullColumns) txtTemp->SetText(txtNotes->Text());
  const int number = data::ToInt(txtQNUM->Text());
  lblB->SetText(NumberText(number));
  const QString id = rs ? rs->Field("ID") : QString();
  // Without a current row there is nothing to write back. A change that could not be
  // written stays in the fields, Update still offered.
  if (HasCurrentQuestion() && !WriteBackShownQuestion(fullColumns)) {
    fw::TellWriteFailed(KT9D);
    return;
  }

  ReselectSessionSet();
  if (fullColumns) cmdSave2->SetMouseCursor(fw::cursors::kWait);
  if (rs) {
    rs->MoveFirst();
    // Over all chapters the question numbers repeat from chapter to chapter: the
    // question is found again by its identity there.
    if (data::IsAllChapters(txtK->Text())) {
      while (!rs->Eof() && rs->Field("ID") != id) rs->MoveNext();
    } else {
      while (!rs->Eof() && rs->Field("QNUM") != lblB->Text()) rs->MoveNext();
    }
  }
  UpdateDisplay();
  cmdSave2->SetMouseCursor(fw::cursors::kArrow);
  lblB->SetText(NumberText(number));
  UnlockStuff();
  cmdSave2->SetEnabled(false);
  cmdNext->SetVisible(true);
  KeepPositionInStep();
}

bool frmMain::cmdSave2_Action(fw::EventArgs&) {
  UpdateShownQuestion(true);
  return false;
}

bool frmMain::cmdUpdate_Action(fw::EventArgs&) {
  UpdateShownQuestion(false);
  return false;
}

bool frmMain::cmdCopy_Action(fw::EventArgs&) {
  txtTeach->SetText("");
  txtNotes->Copy();
  txtTeach->Paste();
  cmdSave2->SetVisible(true);
  cmdSave2->SetEnabled(true);
  cmdSave2->Push();
  cmdTeach2->SetVisible(true);
  return false;
}

// ---- Delete ----

// The chapter's questions numbered 1, 2, ... in storage order, in the chapter (QNUM) and
// in the bank (Call), each number shown in its field before it is stored.
bool frmMain::NumberChapterThrough() {
  ReselectSessionSet();
  UpdateDisplay();
  if (!rs || !NumberThrough(rs, "QNUM", txtQNUM)) return false;
  SetMouseCursor(fw::cursors::kWait);
  return NumberThrough(rs, "Call", txtCall);
}

bool frmMain::cmdDelete_Action(fw::EventArgs&) {
  if (data::IsAllChapters(txtK->Text())) {
    fw::MsgBox(NoEditingOverAllMessage());
    return false;
  }
  if (fw::AskYesNo("Do you really want to delete this question? ") && HasCurrentQuestion()) {
    // The delete and the numbering are kept together or not at all.
    fw::Transaction deletion(KT9D);
    if (!rs->DeleteRecord() || !NumberChapterThrough() || !deletion.Commit()) {
      SetMouseCursor(fw::cursors::kArrow);
      fw::TellWriteFailed(KT9D);
      ReselectSessionSet();
    }
    if (rs) rs->MoveFirst();
    UpdateDisplay();
    SetMouseCursor(fw::cursors::kArrow);
    ReloadChapter();
    const int p = data::ToInt(txtSet->Text());
    if (rs) rs->MoveFirst();
    UpdateDisplay();
    if (p > 0 && rs) {
      // Back to the deleted question's position, counted in the reloaded chapter; only
      // the row it ends on is shown.
      lblB->SetText(NumberText(p));
      int k = 0;
      while (!rs->Eof() && ++k < p) rs->MoveNext();
      if (k > 0) txtSet->SetText(NumberText(k));
    }
    UpdateDisplay();
    if (rs && !rs->Eof()) KeepPositionInStep();
  }
  if (!HasCurrentQuestion()) {
    cmdFirst->Push();
    cmdLast->Push();
    UpdateDisplay();
  }
  if (txtChapter->Text().isEmpty()) {
    if (fw::AskYesNo("There are no questions in Chapter " + txtK->Text() + ", would you like to add some?")) {
      txtChapter->SetText(txtK->Text());
      cmdNew->Push();
      txtQuestion->SetFocus();
    } else {
      // Back to the contents window without a session result; the marks of this visit
      // must not make the next session skip its counting.
      LeaveUnsaved();
    }
  }
  return false;
}

// ---- Renumbering ----

bool frmMain::_RenumberQuestions_Action() {
  // Only the rows of the session's chapter are numbered: a test built from several
  // chapters holds others, whose numbers belong to their own chapters.
  const QString chapter = txtK->Text().toUpper();
  if (rs)
    fw::StoreWhole(KT9D, [&] {
      return NumberThrough(rs, "QNUM", txtQNUM, [&] { return rs->Field("Chapter").toUpper() == chapter; });
    });
  ReloadChapter();
  if (rs) rs->MoveFirst();
  KeepPositionInStep();
  return false;
}

bool frmMain::_RenumberDatabase_Action() {
  SetMouseCursor(fw::cursors::kWait);
  if (rs) fw::StoreWhole(KT9D, [&] { return NumberThrough(rs, "Call", txtCall); });
  if (rs) rs->MoveFirst();
  UpdateDisplay();
  SetMouseCursor(fw::cursors::kArrow);
  ReloadDatabase();
  if (rs) rs->MoveFirst();
  KeepPositionInStep();
  return false;
}

