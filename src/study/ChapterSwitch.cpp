// Selecting the study window's question set anew while the window stays open: the
// chapter popup (a fresh session on the chosen chapter, counters and marks emptied), the
// reloads the question editor calls after it changed the bank, the transfer panel's
// counts, and the question asked when a chapter has no questions.

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "shell/MenuBars.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

#include "contents/frmContents.h"

namespace {

const QString kListPlaceholder = QStringLiteral("List Of Chapters");

fw::RecordSetPtr SelectAllQuestions(fw::Database& db) { return db.SQLSelect(study::kWholeBankInOrder); }

// A chapter's questions; the name goes in as a bound value, so any name a user typed
// (apostrophes included) is looked up as it stands.
fw::RecordSetPtr SelectChapter(fw::Database& db, const QString& chapter) {
  return db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid",
                      chapter.toUpper());
}

// The set of a session: the whole bank over all chapters, else the chapter's questions.
fw::RecordSetPtr SessionSet(fw::Database& db, const QString& selector) {
  return data::IsAllChapters(selector) ? SelectAllQuestions(db) : SelectChapter(db, selector);
}

}  // namespace

bool frmMain::cmb1_Change(fw::EventArgs&) {
  const QString chosen = cmb1->Text();
  if (study::SameText(chosen, kListPlaceholder)) return false;

  txtAnswer->SetVisible(false);
  txtSA->SetVisible(false);
  // The marks of the earlier chapter no longer describe the set; while they cannot be
  // emptied, the session stays on its chapter.
  if (!KT9D.SQLExecute("update Mark set XX=''")) {
    fw::TellWriteFailed(KT9D);
    return false;
  }
  lblX->SetText("");
  wq = OpenMarks();

  txtK->SetText(chosen);
  cs = SelectAllQuestions(KT9D);
  txtSqlCall->SetText(QString::number(cs->RecordCount()));
  rs = SessionSet(KT9D, txtK->Text());
  UpdateDisplay();
  txtCount->SetText(QString::number(rs->RecordCount()));

  if (fw::MenuItem* lock = MenuBar2()->Child("QuestionsLockQuestions")) lock->SetVisible(false);
  cmdSave2->SetVisible(false);

  // A fresh start on the new set.
  for (fw::TextField* f : {txtCount1, txtCorrect, txtIncorrect, txtScore}) f->SetText("0");
  ProgressBar1->SetMaximum(data::ToInt(txtCount->Text()));

  const bool all = data::IsAllChapters(txtK->Text());
  if (fw::MenuItem* db = MenuBar2()->Child("RenumberDatabase")) {
    db->SetVisible(all);
    db->SetEnabled(all);
  }
  if (fw::MenuItem* qn = MenuBar2()->Child("RenumberQuestions")) {
    qn->SetVisible(!all);
    qn->SetEnabled(!all);
  }

  // The font panel's settings, typeface first, then size, then colour.
  ApplyFontHolders();

  txtSet->SetText("1");
  return false;
}

// Over all chapters the set is the whole bank: no chapter is named "All".
void frmMain::ReloadChapter() {
  rs = SessionSet(KT9D, txtK->Text());
  UpdateDisplay();
}

void frmMain::ReloadDatabase() {
  rs = SessionSet(KT9D, txtK->Text());
  UpdateDisplay();
}

void frmMain::GetDataBaseNumber() {
  cs = SelectAllQuestions(KT9D);
  txtSqlCall->SetText(QString::number(cs->RecordCount()));
  txtDatabaseCount->SetText(txtSqlCall->Text());
  xc = SelectChapter(KT9D, txtSelectChapter->Text());
  txtQuestionCount->SetText(QString::number(xc->RecordCount()));
}

bool frmMain::Timer8_Action(fw::EventArgs&) {
  const bool add = fw::AskYesNo("There are no questions in Chapter " + txtK->Text() +
                                ", would you like to add some?");
  if (!add) {
    // Back to the contents window without keeping anything of this session.
    fw::Get<frmContents>().Show();
    Close();
  }
  return false;
}
