// The contents window's commands that run through the study window (drills, jumps,
// resume, the two prints) and those that open the other windows or quit.

#include "contents/frmContents.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "practice/PracticeWindows.h"
#include "study/StudyWindowAccess.h"
#include "study/frmMain.h"
#include "terms/frmTerms.h"

namespace {

// Shows the study window (creating and opening it when it does not exist yet, and in
// place of a hidden one left by a print).
frmMain& ShowStudyWindow() { return study::StudyWindowForCommand(); }

}  // namespace

// A drill that hides this window afterwards: when the study window's command found
// nothing and closed or hid it, this window stays in view instead, so a window is
// always visible.
static void HideUnlessStudyWindowGone(frmContents& w) {
  frmMain* main = fw::Existing<frmMain>();
  if (main && !main->IsClosed() && main->Visible())
    w.Hide();
  else
    w.Show();
}

void frmContents::PushButton1_Action() {
  if (txtUn->Text() == "0") {
    fw::MsgBox("There are no unanswered questions for " + txtK->Text() + " .");
    return;
  }
  ShowStudyWindow().cmdUnanswered->Push();
  HideUnlessStudyWindowGone(*this);
}

void frmContents::PushButton2_Action() {
  ShowStudyWindow().cmdElephant->Push();
  HideUnlessStudyWindowGone(*this);
}

void frmContents::cmdMistakes_Action() { ShowStudyWindow().cmdResume3->Push(); }

void frmContents::cmdFindNew_Action() { ShowStudyWindow().FindNew(); }

void frmContents::cmdChange_Action() { ShowStudyWindow().FindChange(); }

void frmContents::cmdScene_Action() { ShowStudyWindow().FindScene(); }

void frmContents::List2_DoubleClick() {
  const QString question = List2->Text();
  if (question.isEmpty()) return;  // the blank rows between the questions
  txtQuestion->SetText(question);
  ShowStudyWindow().cmdFindFast->Push();
}

void frmContents::cmdReLoad_Action() { ShowStudyWindow().cmdResume2->Push(); }

void frmContents::cmdPrint_Action() {
  // Nothing counted yet: the report asks for no list.
  if (txtN->Text().isEmpty()) chkQuestions->SetValue(false);
  txtK->SetText(txtChapterLook->Text());
  ShowStudyWindow().cmdReport->Push();
}

void frmContents::cmdReport2_Action() {
  if (!data::IsAllChapters(txtK->Text())) txtK->SetText(txtChapter->Text());
  // Prints from a study window that stays hidden (created now when there is none).
  frmMain& main = fw::Get<frmMain>();
  main.txtK->SetText(txtK->Text());
  main.cmdReport2->Push();
}

void frmContents::cmdTerms_Action() { fw::Get<frmTerms>().Show(); }

void frmContents::cmdExit_Action() { fw::Quit(0); }

void frmContents::cmdReview_Action() {
  fw::Get<frmReview>().Show();
  Hide();
}

void frmContents::cmdSkill_Action() { fw::Get<frmSkill>().Show(); }

void frmContents::cmdNR_Action() { fw::Get<frmNR>().Show(); }
