// Answer keys and answer sheets: one short numbered line per question of the study
// window's set, in columns of 25 lines, four columns to a page, every line at 10 points;
// and the one-column answer sheet on the standard layout.

#include "framework/Printing.h"
#include "printing/PageLayout.h"
#include "printing/frmBuild.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {
constexpr int kColumnLines = 25;
constexpr int kColumns = 4;
constexpr double kLineSize = 10;

// The line of a row: the number, two blanks, then the key's letter or the sheet's four
// letters with the correct one crossed. A letter other than A to D keeps its line: the
// key prints the number alone, the correction key the blank sheet's letters.
QString SheetLine(frmBuild::Sheet sheet, int n, const QString& answer) {
  const QString head = QString::number(n) + ")  ";
  const QStringList letters = {"A", "B", "C", "D"};
  int correct = -1;
  for (int i = 0; i < letters.size() && correct < 0; ++i)
    if (study::SameText(answer, letters[i])) correct = i;
  if (sheet == frmBuild::Sheet::AnswerKey) return correct < 0 ? head : head + letters[correct];
  QStringList shown = letters;
  if (sheet == frmBuild::Sheet::CorrectionKey && correct >= 0) shown[correct] = "X";
  return head + shown.join("   ");
}
}  // namespace

void frmBuild::cmdAnswers_Action() { PrintColumns(Sheet::AnswerKey); }
void frmBuild::cmdAnswerSheet_Action() { PrintColumns(Sheet::Blank); }
void frmBuild::cmdCorrection_Action() { PrintColumns(Sheet::CorrectionKey); }

void frmBuild::PrintColumns(Sheet sheet) {
  std::shared_ptr<fw::Graphics> page = printing::PrintDialog();
  if (!page) return;
  fw::Graphics& g = *page;
  frmMain& main = fw::Get<frmMain>();
  const int left = sheet == Sheet::AnswerKey ? 40 : 30;
  // The correction key prints in the page's own typeface.
  if (sheet != Sheet::CorrectionKey) g.SetTextFont(txtFont->Text());
  int pageNumber = 1;
  auto pageStart = [&] {
    g.SetForeColor(recTitleColor->FillColor());
    g.SetTextSize(printing::kTitleSize);
    g.DrawString(txtTestTitle->Text(), left, printing::kTitleY, 0);
    g.SetTextSize(printing::kFooterSize);
    g.DrawString(printing::kFooterText, left, printing::kFooterY, 0);
    txtP->SetText(study::NumberText(pageNumber));
    if (sheet != Sheet::AnswerKey) g.SetForeColor(recTitleColor->FillColor());
    g.DrawString(txtP->Text(), printing::kPageNumberX, printing::kFooterY, 0);
  };
  pageStart();
  g.SetForeColor(recTextColor->FillColor());
  const int columnWidth = g.Width() / kColumns;

  fw::PrintJob running;
  fw::RecordSetPtr set = main.rs;
  // The set goes back to the row it stood on: the study window still shows that row, so
  // its next answer must reach it.
  const int standing = set ? set->Position() : 0;
  int number = 1, inColumn = 0, x = left, y = printing::kBodyTop;
  if (set) set->MoveFirst();
  while (set && !set->Eof()) {
    const QString text = SheetLine(sheet, number, sheet == Sheet::Blank ? QString() : set->Field("Answer"));
    g.SetTextSize(kLineSize);
    g.SetForeColor(recTextColor->FillColor());
    g.DrawString(text, x, y, 0);
    y += int(2 * g.TextHeight());
    if (++inColumn == kColumnLines) {
      y = printing::kBodyTop;
      x += columnWidth;
      inColumn = 0;
      if (x > g.Width() - 4) {
        g.NextPage();
        ++pageNumber;
        pageStart();
        x = left;
      }
    }
    ++number;
    set->MoveNext();
    fw::PrintJob::Yield();
  }
  if (set) {
    set->MoveFirst();
    while (set->Position() < standing && !set->Eof()) set->MoveNext();
  }
}

void frmBuild::AnswerSheet() {
  std::optional<printing::PageJob> started = printing::StartQuestionJob(*this);
  if (!started) return;
  printing::PageJob& job = *started;
  frmMain& main = *job.main;
  job.G().SetTextSize(kLineSize);
  printing::QuestionWalk(main, [&] {
    printing::CountItem(job);
    job.G().SetTextFont(job.Typeface());
    if (job.page == 0) printing::PageStart(job);
    const QString item = job.txtN->Text() + ")  A B C D";
    if (printing::BreakTest(job, item, 8)) printing::NewPage(job, main.txtChapter->Text());
    printing::BodyText(job, item, true);
  });
}
