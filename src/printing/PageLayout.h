#pragma once
// The printed page layout every printout shares: the print dialog, the page start (title,
// footer, page number), the break test, the new page, the body text, and the question
// walk over the study window's set. A job keeps its counters and y here and reads the
// print settings from the printing center's controls at the moment it draws.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "framework/Graphics.h"
#include "framework/Printing.h"

class frmBuild;
class frmMain;

namespace fw {
class TextField;
}

namespace printing {

// Numbers of the standard layout.
inline constexpr int kLeftMargin = 50;
inline constexpr int kTitleY = 20;
inline constexpr double kTitleSize = 15;
inline constexpr int kFooterY = 730;
inline constexpr double kFooterSize = 10;
inline constexpr int kPageNumberX = 300;
inline constexpr int kBodyTop = 50;
inline constexpr int kWrap = 468;
inline constexpr int kReserve = 13;
inline const QString kFooterText = QStringLiteral("Larkspoint Software");
// A printer's page stops above the footer's top (its baseline less its size).
static_assert(fw::kPageFooterTop <= kFooterY - kFooterSize);

// One print job: its page graphics, counters and y, the fields its counters are written
// into as text, and the printing center whose settings it prints with.
struct PageJob {
  std::shared_ptr<fw::Graphics> g;
  frmBuild* build = nullptr;
  frmMain* main = nullptr;  // the study window of a question job
  fw::TextField* txtN = nullptr;  // the item counter as text
  fw::TextField* txtP = nullptr;  // the page number as text
  int item = 0;
  int page = 0;  // the number the next new page bears; 0 while no page has begun
  int y = kBodyTop;
  int left = kLeftMargin;
  int wrap = kWrap;
  // Fixed colours of a printout that does not print in the printing center's settings.
  std::optional<QColor> titleColor, textColor;

  fw::Graphics& G() { return *g; }
  // The settings as the printing center's controls hold them now.
  QString Title() const;
  QString Typeface() const;
  double BodySize() const;
  QColor TitleColor() const;
  QColor TextColor() const;
};

// The print dialog: the page graphics, or nullptr when the user cancelled.
std::shared_ptr<fw::Graphics> PrintDialog();
// The print dialog, then a job over the study window's set with its txtN and txtP and
// the printing center's settings; nullopt when the dialog was cancelled.
std::optional<PageJob> StartQuestionJob(frmBuild& build);
// The print dialog, then a job over the set of the study window given, numbering with its
// txtN and txtP; nullopt when the dialog was cancelled.
std::optional<PageJob> StartStudyJob(frmMain& main);

// Title at (left, 20) in 15 points and the title colour, the footer at (left, 730) in
// 10 points, then the page number (txtP; "1" on page 1, which also sets the page counter
// to 2) at (300, 730) in the text colour. Leaves 10 points and the text colour set.
// A job may title a page with another text than the test title.
void PageStart(PageJob& job, const std::optional<QString>& title = std::nullopt);
// Whether the item text, measured at the wrap width with the reserve in lines, leaves
// the page: the page height is less than y plus that height.
bool BreakTest(PageJob& job, const QString& itemText, int reserve = kReserve);
// NextPage, y back to the body top, the page counter into txtP and raised, page start.
void NewPage(PageJob& job, const std::optional<QString>& title = std::nullopt);
// The text at (left, y) wrapped at the wrap width; y moves below it, and one line
// further with a gap.
void BodyText(PageJob& job, const QString& text, bool gap);

// The item steps of the standard layout for the row the study window shows: counters
// into txtN and txtP, the typeface, page 1's start before the first item, the item text
// (number, ") ", question) with its break test, the body size, the item text with a
// gap, then the further lines.
void StandardItem(PageJob& job, frmMain& main, const std::function<void()>& furtherLines);

// The lines after the question line of a question with its correct answer alone: the
// correct answer's line (all four answers when D reads "All the above.") and the notes.
void CorrectAnswerLines(PageJob& job, frmMain& main);

// Item step 1 of the standard layout: the item counter raised, both counters into txtN
// and txtP.
void CountItem(PageJob& job);
// The question line of an item: the item number, ") " and the question shown.
QString ItemText(const PageJob& job, frmMain& main);

// The walk over the study window's set from its first row: each row shown, its item
// steps run, the next row shown with the progress bar set to its question number, one
// yield; at the end the first row is shown in step with the position label and the
// marks (the progress bar keeps its last value). Clicks and keys wait while it runs and
// no window closes under it.
// fromShown starts at the row the study window shows instead of the first row.
void QuestionWalk(frmMain& main, const std::function<void()>& itemSteps, bool fromShown = false);

// The walk-end step: the first row shown in step with the position label and the marks,
// the progress bar left as it is. Also for walks that move the set themselves.
void WalkEnd(frmMain& main);

}  // namespace printing
