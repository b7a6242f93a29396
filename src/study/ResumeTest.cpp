// Taking up the last finished test where the student left it: its counts and score come
// back from the settings row, its chapter (or the whole bank) is loaded at every level,
// and the question it ended on is shown.

#include "data/SettingsRows.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "study/LastTestSummary.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

void frmMain::ResumeLastTest(const QString& question, bool closeOnNo) {
  if (!fw::AskYesNo(question)) {
    // Only a window that the resume command opened goes back; a session the student
    // already had in view goes on untouched.
    if (closeOnNo && !InViewBeforeCommand) LeaveUnsaved();
    return;
  }

  study::ShowLastTestSummary(*this, data::Settings(KT9D));

  const bool all = data::IsAllChapters(txtChapterLook->Text());
  if (all) {
    rs = KT9D.SQLSelect(study::kWholeBankInOrder);
    txtK->SetText(data::kAllChapters);
  } else {
    rs = KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid",
                        txtChapterLook->Text().toUpper());
    txtK->SetText(txtChapterLook->Text());
  }

  // The question left: its number within the bank over all chapters, within its
  // chapter otherwise, compared as text; the first of several. A number no row carries
  // any more (deleted, renumbered) starts the test over from its first question.
  const QString column = all ? QStringLiteral("Call") : QStringLiteral("QNUM");
  while (!rs->Eof() && rs->Field(column) != txtQNUMLook->Text()) rs->MoveNext();
  if (rs->Eof()) rs->MoveFirst();

  UpdateDisplay();
  txtCount->SetText(study::NumberText(rs->RecordCount()));
  StandOnShownRow(false);
  ProgressBar1->SetValue(data::ToInt(all ? txtCall->Text() : txtQNUM->Text()));
}

bool frmMain::cmdResume2_Action(fw::EventArgs&) {
  ResumeLastTest(QStringLiteral("Are you sure you would like to resume the last saved test? "), true);
  return false;
}

bool frmMain::cmdResume_Action(fw::EventArgs&) {
  ResumeLastTest(QStringLiteral("Are you sure you would like to resume the last samed test? "), false);
  return false;
}
