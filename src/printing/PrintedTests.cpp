// The printed tests: the study window's set as a test in four styles, each question with
// its four answers, and with the correct letter, the notes, or both, on the standard
// page layout.

#include "printing/PageLayout.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

void frmBuild::optNoAnswers_Action() { cmdBuild->SetEnabled(true); }
void frmBuild::optAnswers_Action() { cmdBuild->SetEnabled(true); }
void frmBuild::optNotes_Action() { cmdBuild->SetEnabled(true); }
void frmBuild::optNotesAnswers_Action() { cmdBuild->SetEnabled(true); }

// Each style is tested on its own; only one can be set.
void frmBuild::cmdBuild_Action() {
  if (optNotes->Value()) PrintNotesNoAnswers();
  if (optNotesAnswers->Value()) PrintAnswersAndNotes();
  if (optAnswers->Value()) PrintAnswers();
  if (optNoAnswers->Value()) PrintQuestions();
}

void frmBuild::PrintAnswersAndNotes() { PrintTest(true, true); }
void frmBuild::PrintNotesNoAnswers() { PrintTest(false, true); }
void frmBuild::PrintAnswers() { PrintTest(true, false); }
void frmBuild::PrintQuestions() { PrintTest(false, false); }

void frmBuild::PrintTest(bool answerLine, bool notesLine) {
  std::optional<printing::PageJob> started = printing::StartQuestionJob(*this);
  if (!started) return;
  printing::PageJob& job = *started;
  frmMain& main = *job.main;
  printing::QuestionWalk(main, [&] {
    printing::StandardItem(job, main, [&] {
      printing::BodyText(job, "A) " + main.txtA->Text(), false);
      printing::BodyText(job, "B) " + main.txtB->Text(), false);
      printing::BodyText(job, "C) " + main.txtC->Text(), false);
      printing::BodyText(job, "D) " + main.txtD->Text(), true);
      if (answerLine) printing::BodyText(job, "Answer -->  " + main.txtAnswer->Text(), true);
      if (notesLine) printing::BodyText(job, "Notes) " + main.txtNotes->Text(), true);
    });
  });
}
