// The coaching panel of the progress window: the two coaching texts, composed from the
// window's fields and the contents window's statistics copies, and the Read, Exit and
// Load buttons beside them.

#include <algorithm>

#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Speech.h"
#include "progress/Coaching.h"
#include "progress/frmRemember.h"
#include "study/StudyWindowAccess.h"
#include "study/frmMain.h"

namespace {

// The contents window's statistics copies as they stand.
progress::ContentsFigures ContentsStatistics() {
  const frmContents& c = fw::Get<frmContents>();
  progress::ContentsFigures f;
  f.hours = c.txtDHours->Text();
  f.minutes = c.txtDMinutes->Text();
  f.totalQuestions = c.txtDTotalQuestions->Text();
  f.questionsChapter = c.txtDQuestionsChapter->Text();
  f.totalAnswered = c.txtDTotalAnswered->Text();
  f.incorrect = c.txtDIncorrect->Text();
  f.correct = c.txtDCorrect->Text();
  f.unanswered = c.txtDUnanswered->Text();
  f.scoreAll = progress::ScopeScore(f.totalAnswered, c.txtDScoreAll->Text());
  return f;
}

// List2 holds the ranked chapters unless a chapter's last sessions were listed in it
// (their column 2 is headed "Score").
bool HoldsRanking(fw::ListBox* list) { return list->Heading(2) != "Score"; }

}  // namespace

void frmRemember::CallTotalResultsAll() {
  progress::AllChaptersInputs in;
  in.name = StudentName();
  in.sessions = txtCount3->Text();
  in.listCount = txtNum->Text();
  if (HoldsRanking(List2)) {
    const int rows = std::min(List2->ListCount(), 5);
    for (int row = 0; row < rows; ++row) in.ranked.push_back({List2->Cell(row, 1), List2->Cell(row, 2)});
  }
  in.figures = ContentsStatistics();
  txtCoach->SetText(progress::TotalResultsAll(in));
}

void frmRemember::CallTotalResultsChapter() {
  const int row = List1->ListIndex();
  if (row < 0 || row >= List1->ListCount()) {
    // No chapter chosen (a cleared selection, or every result cleared while txtK still
    // names a chapter): the advice covers the whole bank, on the whole bank's figures.
    PushButton1->Push();
    CallTotalResultsAll();
    return;
  }
  const auto cell = [&](int column) { return List1->Cell(row, column); };
  const progress::ChapterRow chapter{cell(0), cell(1), cell(2), cell(3), cell(4),  cell(5),
                                     cell(6), cell(7), cell(8), cell(9), cell(10), cell(11)};
  // The contents window's recount copies a chapter's study time from its time fields,
  // which only its GetLastScore fills (the row choice runs it before the recount): the
  // chapter's time is read afresh here too, so that "Coach Me" after any other step
  // never shows another chapter's time.
  frmContents& contents = fw::Get<frmContents>();
  contents.GetLastScore();
  progress::ContentsFigures figures = ContentsStatistics();
  figures.hours = contents.txtHours->Text();
  figures.minutes = contents.txtMinutes->Text();
  const progress::ChapterAdvice advice = progress::TotalResultsChapter(chapter, figures);
  if (advice.difference) txtX->SetText(*advice.difference);
  txtCoach->SetText(advice.text);
}

void frmRemember::cmdRead_Action() { fw::Speak(txtCoach->Text(), false); }

void frmRemember::cmdExit_Action() {
  fw::Speak(" ", true);
  Close();
}

// The drill the advice recommends: the incorrectly answered questions of the chapter the
// contents window holds (the row chosen last) or of the whole bank. A study window left
// hidden by a print is closed first, so the one that opens copies that chapter. With
// nothing to drill the study window says so, shows the contents window and closes; the
// student goes on here, so this window comes back in front of the contents window (whose
// own Exit, at the same place as this one's, would end the program).
void frmRemember::PushButton2_Action() {
  frmMain& main = study::StudyWindowForCommand();
  main.cmdResume3->Push();
  if (main.IsClosed()) Show();
}
