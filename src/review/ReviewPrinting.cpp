// The review's print: the study window's set walked anew from its first row, each
// question with its correct answer and notes, always numbered, in the printing center's
// title, typeface, body size and colours. With the all-answers mark the printing center
// comes forward and prints the questions with all answers and notes first.

#include "framework/Graphics.h"
#include "printing/PageLayout.h"
#include "printing/frmBuild.h"
#include "review/frmRead.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

void frmRead::cmdPrint_Action() {
  if (study::SameText(txtGuide->Text(), "Show All")) {
    frmBuild& center = fw::Get<frmBuild>();
    center.Show();
    center.PrintAnswersAndNotes();
  }
  printing::PageJob job;
  job.g = printing::PrintDialog();
  if (!job.g) return;
  // The first read of the settings: the printing center opens now when it is not open.
  job.build = &fw::Get<frmBuild>();
  frmMain& m = fw::Get<frmMain>();
  job.main = &m;
  job.txtN = m.txtN;
  job.txtP = m.txtP;
  job.G().SetTextSize(job.BodySize());
  printing::QuestionWalk(m, [&] {
    job.txtN->SetText(study::NumberText(++job.item));
    job.G().SetTextFont(job.Typeface());
    if (job.page == 0) printing::PageStart(job);
    const QString itemText = printing::ItemText(job, m);
    // Measured at the size in force: 10 after page 1's start, the body size later.
    if (printing::BreakTest(job, itemText)) printing::NewPage(job);
    job.G().SetTextSize(job.BodySize());
    printing::BodyText(job, itemText, true);
    printing::CorrectAnswerLines(job, m);
  });
}
