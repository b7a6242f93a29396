/*
 * Implements the shared page layout. A job comes from the print dialog: a question job points at
 * the printing center and takes the study window's txtN and txtP as its counter fields, while a
 * study job takes only the given study window. PageStart, BreakTest, NewPage and BodyText all draw
 * through the job's graphics and move its y. StandardItem chains them for one row. QuestionWalk
 * drives the set row by row, calling the item steps, and ends with WalkEnd.
 */
#include "printing/PageLayout.h"

#include "data/Numbers.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/Printing.h"
#include "printing/frmBuild.h"
#include "study/PositionStep.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace printing {

QString PageJob::Title() const { return build->txtTestTitle->Text(); }
QString PageJob::Typeface() const { return build->txtFont->Text(); }
double PageJob::BodySize() const { return data::Val(build->txtPrintFont->Text()); }
// A fixed colour set on the job wins; otherwise the swatch is read at this moment, so a colour
// changed mid-job shows on the next page start.
QColor PageJob::TitleColor() const { return titleColor ? *titleColor : build->recTitleColor->FillColor(); }
QColor PageJob::TextColor() const { return textColor ? *textColor : build->recTextColor->FillColor(); }

std::shared_ptr<fw::Graphics> PrintDialog() { return fw::OpenPrinterDialog(); }

std::optional<PageJob> StartQuestionJob(frmBuild& build) {
  PageJob job;
  job.g = PrintDialog();
  if (!job.g) return std::nullopt;
  job.build = &build;
  job.main = &fw::Get<frmMain>();
  job.txtN = job.main->txtN;
  job.txtP = job.main->txtP;
  return job;
}

std::optional<PageJob> StartStudyJob(frmMain& main) {
  PageJob job;
  job.g = PrintDialog();
  if (!job.g) return std::nullopt;
  job.main = &main;
  job.txtN = main.txtN;
  job.txtP = main.txtP;
  return job;
}

void PageStart(PageJob& job, const std::optional<QString>& title) {
  fw::Graphics& g = job.G();
  // Read before the counter moves. Page 1 writes "1" and sets the counter to 2, so the first
  // NewPage writes "2" and leaves 3.
  const bool firstPage = job.page == 0;
  g.SetTextSize(kTitleSize);
  g.SetForeColor(job.TitleColor());
  g.DrawString(title ? *title : job.Title(), job.left, kTitleY, 0);
  g.SetTextSize(kFooterSize);
  g.DrawString(kFooterText, job.left, kFooterY, 0);
  g.SetForeColor(job.TextColor());
  if (firstPage) job.txtP->SetText("1");
  g.DrawString(job.txtP->Text(), kPageNumberX, kFooterY, 0);
  if (firstPage) job.page = 2;
}

bool BreakTest(PageJob& job, const QString& itemText, int reserve) {
  fw::Graphics& g = job.G();
  // For example, with y at 500, a 30-high item and a reserve of 13 lines of 12, 500 + 30 + 156 =
  // 686 is tested against the page height.
  const double needed = g.StringHeight(itemText, job.wrap) + reserve * g.TextHeight();
  return g.Height() < job.y + needed;
}

void NewPage(PageJob& job, const std::optional<QString>& title) {
  job.G().NextPage();
  job.y = kBodyTop;
  // The number is written before it is raised, because the counter already holds the number of the
  // page being begun.
  job.txtP->SetText(study::NumberText(job.page));
  ++job.page;
  PageStart(job, title);
}

void CountItem(PageJob& job) {
  ++job.item;
  job.txtN->SetText(study::NumberText(job.item));
  job.txtP->SetText(study::NumberText(job.page));
}

QString ItemText(const PageJob& job, frmMain& main) { return job.txtN->Text() + ") " + main.txtQuestion->Text(); }

void BodyText(PageJob& job, const QString& text, bool gap) {
  fw::Graphics& g = job.G();
  g.DrawString(text, job.left, job.y, job.wrap);
  job.y += data::ToWhole(g.StringHeight(text, job.wrap));
  if (gap) job.y += data::ToWhole(g.TextHeight());
}

void StandardItem(PageJob& job, frmMain& main, const std::function<void()>& furtherLines) {
  CountItem(job);
  job.G().SetTextFont(job.Typeface());
  // Only the first item starts page 1; later pages start through NewPage.
  if (job.page == 0) PageStart(job);
  const QString itemText = ItemText(job, main);
  if (BreakTest(job, itemText, kReserve)) NewPage(job);
  job.G().SetTextSize(job.BodySize());
  BodyText(job, itemText, true);
  if (furtherLines) furtherLines();
}

void QuestionWalk(frmMain& main, const std::function<void()>& itemSteps, bool fromShown) {
  // The guard lives for the whole walk, including the WalkEnd step.
  fw::PrintJob running;
  if (!fromShown) {
    if (main.rs) main.rs->MoveFirst();
    // The row is shown before the item steps run, because they read the study window's fields and
    // not the set.
    main.UpdateDisplay();
  }
  while (main.rs && !main.rs->Eof()) {
    itemSteps();
    main.rs->MoveNext();
    main.UpdateDisplay();
    // The progress bar takes the question number of the row just shown.
    main.ProgressBar1->SetValue(data::ToWhole(data::Val(main.txtQNUM->Text())));
    fw::PrintJob::Yield();
  }
  WalkEnd(main);
}

void WalkEnd(frmMain& main) {
  if (main.rs) main.rs->MoveFirst();
  study::ShowRowInStep(main, true);
}

}  // namespace printing
