// The study window's printed reports: the list of incorrectly answered questions of a
// chapter or the whole bank with a closing page of the contents window's statistics
// (Report2), and the report of the last test, the list when the contents window asks
// for it, then a summary page of the test's figures from the settings row (Report).
// Both select into the study window's set and leave it there, on its first row. Fixed
// colours and sizes; no typeface is set, so the page's default typeface prints.

#include <algorithm>
#include <optional>

#include "contents/frmContents.h"
#include "data/Numbers.h"
#include "data/SettingsRows.h"
#include "data/Vocabulary.h"
#include "framework/Graphics.h"
#include "printing/PageLayout.h"
#include "study/LastTestSummary.h"
#include "study/PositionStep.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kDarkGrey(51, 51, 51);
constexpr int kClosingY = 150;
constexpr double kClosingSize = 12;
const QString kClosingTitle = QStringLiteral("Report For User: ");
const QString CR = QStringLiteral("\r");

// The flagged questions of the chapter in txtK (the bank for "All") in storage order,
// replacing the set; its first row shown.
void SelectFlagged(frmMain& m) {
  const QString chapter = m.txtK->Text();
  if (data::IsAllChapters(chapter))
    m.rs = m.KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(X) = 'X' ORDER BY rowid");
  else
    m.rs = m.KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(X) = 'X' AND UPPER(Chapter) = ? ORDER BY rowid",
                            chapter.toUpper());
  study::ShowRowInStep(m, false);
}

// A report job: the page graphics with the report's fixed colours; nullopt when the
// print dialog was cancelled.
std::optional<printing::PageJob> StartReport(frmMain& m) {
  std::optional<printing::PageJob> job = printing::StartStudyJob(m);
  if (!job) return std::nullopt;
  job->titleColor = kRed;
  job->textColor = kDarkGrey;
  return job;
}

// One flagged question: its answers, the letter chosen, the correct answer and the notes.
// The page title is asked for when a page begins.
void ListItem(printing::PageJob& job, frmMain& m, const std::function<QString()>& pageTitle) {
  const QString letter = m.txtAnswer->Text();
  using study::SameText;
  if (SameText(letter, "A")) m.txtSnoop2->SetText(m.txtA->Text());
  else if (SameText(letter, "B")) m.txtSnoop2->SetText(m.txtB->Text());
  else if (SameText(letter, "C")) m.txtSnoop2->SetText(m.txtC->Text());
  else if (SameText(letter, "D")) m.txtSnoop2->SetText(m.txtD->Text());
  m.txtN->SetText(study::NumberText(++job.item));
  if (job.page == 0) printing::PageStart(job, pageTitle());
  const QString questionLine = printing::ItemText(job, m);
  if (printing::BreakTest(job, questionLine)) printing::NewPage(job, pageTitle());
  printing::BodyText(job, questionLine, true);
  printing::BodyText(job, "A) " + m.txtA->Text(), false);
  printing::BodyText(job, "B) " + m.txtB->Text(), false);
  printing::BodyText(job, "C) " + m.txtC->Text(), false);
  printing::BodyText(job, "D) " + m.txtD->Text(), true);
  printing::BodyText(job, "You Selected--> " + m.txtSnoop->Text(), true);
  printing::BodyText(job, "The Correct Answer--> " + letter + "  -  " + m.txtSnoop2->Text(), true);
  printing::BodyText(job, "Notes: " + m.txtNotes->Text(), true);
  job.y += data::ToWhole(job.G().TextHeight());
}

// The closing page: a new page after the list (page 1 when nothing was listed), titled
// with the user's name, the text at (50, 150) in 12 point black, unwrapped.
void ClosingPage(printing::PageJob& job, const QString& text) {
  const QString title = kClosingTitle + fw::Get<frmContents>().txtUser->Text();
  if (job.item > 0) printing::NewPage(job, title);
  else printing::PageStart(job, title);
  job.G().SetTextSize(kClosingSize);
  job.G().SetForeColor(Qt::black);
  job.G().DrawString(text, job.left, kClosingY, 0);
}

int WholeValue(const QString& text) { return data::ToWhole(data::Val(text)); }

// The number of questions of the last test's chapter, the whole bank for "All".
int ChapterQuestionCount(frmMain& m, const QString& chapter) {
  fw::RecordSetPtr r = data::IsAllChapters(chapter)
                           ? m.KT9D.SQLSelect("SELECT COUNT(*) FROM Questions")
                           : m.KT9D.SQLSelect("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = ?",
                                              chapter.toUpper());
  return r->Eof() ? 0 : WholeValue(r->IdxField(1));
}

// The last test's figures as the contents window holds them, 13 lines. The questions of
// the test's chapter are counted here, and those not answered are that count less the
// answered ones, never below 0.
QString LastTestSummary(frmMain& m) {
  frmContents& c = fw::Get<frmContents>();
  const int answered = WholeValue(c.txtCorrect->Text()) + WholeValue(c.txtIncorrect->Text());
  const int inChapter = ChapterQuestionCount(m, c.txtChapterLook->Text());
  const int notAnswered = std::max(0, inChapter - answered);
  QString s;
  s += "Chapter Name: " + c.txtChapterLook->Text() + CR + CR;
  s += "Date Of Access:  " + c.txtDate->Text() + CR;
  s += "Time Of Access: " + c.txtTime2->Text() + CR;
  s += "Time Duration:  " + c.txtTime->Text() + CR + CR;
  s += "Number Of Questions Answered Correctly: " + c.txtCorrect->Text() + CR;
  s += "Number Of Questions Answered Incorrectly:  " + c.txtIncorrect->Text() + CR + CR;
  s += "Total Number Of Questions Answered:  " + study::NumberText(answered) + CR;
  s += "Total Number Of Questions Not Answered:  " + study::NumberText(notAnswered) + CR + CR;
  s += "Score:  " + c.txtScore->Text() + CR;
  s += "Last Question Answered:  " + c.txtCount->Text() + CR + CR;
  s += c.txtChapterLook->Text() + " Has A Total Of " + study::NumberText(inChapter) + " Questions." + CR;
  s += "Total Number Of Incorrectly Answered Questions Since Last Reset: " + c.txtN->Text() + CR + CR;
  s += "Total Number Of Questions In Application:" + m.txtSqlCall->Text() + CR;
  return s;
}

}  // namespace

bool frmMain::cmdReport2_Action(fw::EventArgs&) {
  SelectFlagged(*this);
  std::optional<printing::PageJob> started = StartReport(*this);
  if (!started) return false;
  printing::PageJob& job = *started;
  const QString title = txtK->Text();
  printing::QuestionWalk(*this, [&] { ListItem(job, *this, [&] { return title; }); });
  ClosingPage(job, fw::Get<frmContents>().staCount->Text());
  return false;
}

bool frmMain::cmdReport_Action(fw::EventArgs&) {
  // The score group shows the last test while the report runs; afterwards it shows this
  // session's own counts again, so that answers count on from them and Exit never stores
  // the report's figures as a session of its own.
  const QStringList own{txtCorrect->Text(), txtIncorrect->Text(), txtScore->Text(), txtCount1->Text()};
  const auto showOwnCounts = [&] {
    txtCorrect->SetText(own[0]);
    txtIncorrect->SetText(own[1]);
    txtScore->SetText(own[2]);
    txtCount1->SetText(own[3]);
  };

  const data::Settings settings(KT9D);
  if (settings.Exists()) study::ShowLastTestSummary(*this, settings);
  SelectFlagged(*this);
  std::optional<printing::PageJob> started = StartReport(*this);
  if (!started) {
    showOwnCounts();
    return false;
  }
  printing::PageJob& job = *started;
  const QString summary = LastTestSummary(*this);
  if (fw::Get<frmContents>().chkQuestions->Value())
    // Each list page is titled with the chapter of its first question.
    printing::QuestionWalk(*this, [&] { ListItem(job, *this, [&] { return txtChapter->Text(); }); });
  else
    printing::WalkEnd(*this);
  ClosingPage(job, summary);
  showOwnCounts();
  return false;
}
