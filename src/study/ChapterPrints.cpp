// The printed text of a chapter's questions, three printouts whose buttons the design
// keeps hidden: a text block through the styled-text printer (Print), page graphics
// without head (Print 2), and the loaded set from the question shown with notes under a
// page head and foot (Print Nootes). None prints over the whole bank.

#include <optional>

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/StyledTextPrinter.h"
#include "printing/PageLayout.h"
#include "study/PositionStep.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

constexpr double kChapterTextSize = 10;
constexpr int kShortReserve = 5;  // lines kept free below a question without notes
constexpr int kBlockHeight = 540;
const QString CR = QStringLiteral("\r");

bool RefusedForAllChapters(frmMain& m) {
  if (!study::SameText(m.txtK->Text(), data::kAllChapters)) return false;
  fw::MsgBox("Larkspoint Recommends That You Print One Chapter At A Time");
  return true;
}

// Every question of the chapter in txtK at every level, in storage order, replacing
// the set; its first row shown.
void SelectChapter(frmMain& m) {
  m.rs = m.KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", m.txtK->Text().toUpper());
  if (m.rs) m.rs->MoveFirst();
  study::ShowRowInStep(m, false);
}

// The page graphics of a chapter print at 10 points, y at the body top; nullopt when
// the dialog was cancelled.
std::optional<printing::PageJob> StartChapterJob(frmMain& m) {
  std::optional<printing::PageJob> job = printing::StartStudyJob(m);
  if (job) job->G().SetTextSize(kChapterTextSize);
  return job;
}

// The question line and its four answers, one line's gap after the question and after D.
void QuestionAndAnswers(printing::PageJob& job, frmMain& m, const QString& questionLine) {
  printing::BodyText(job, questionLine, true);
  printing::BodyText(job, "A) " + m.txtA->Text(), false);
  printing::BodyText(job, "B) " + m.txtB->Text(), false);
  printing::BodyText(job, "C) " + m.txtC->Text(), false);
  printing::BodyText(job, "D) " + m.txtD->Text(), true);
}

}  // namespace

bool frmMain::cmdPrint_Action(fw::EventArgs&) {
  if (RefusedForAllChapters(*this)) return false;
  SelectChapter(*this);
  std::optional<printing::PageJob> started = StartChapterJob(*this);
  if (!started) return false;
  printing::PageJob& job = *started;
  QString block;
  printing::QuestionWalk(*this, [&] {
    txtN->SetText(study::NumberText(++job.item));
    block += txtN->Text() + ") " + txtQuestion->Text() + CR + CR + "A) " + txtA->Text() + CR + "B) " + txtB->Text() +
             CR + "C) " + txtC->Text() + CR + "D) " + txtD->Text() + CR + CR;
  });
  // Collected aside and set once: the box holds the whole text when it prints.
  txtPrintBox->SetText(block);
  txtPrintBox->SetTextSize(kChapterTextSize);
  fw::StyledTextPrinter printer(job.G(), txtPrintBox->Text(), txtPrintBox->TextFont(), txtPrintBox->TextSize(),
                                txtPrintBox->TextColor(), job.wrap);
  while (!printer.Eof()) {
    printer.DrawBlock(job.left, printing::kBodyTop, kBlockHeight);
    if (!printer.Eof()) job.G().NextPage();
  }
  txtPrintBox->SetText("");
  return false;
}

bool frmMain::cmdPrint2_Action(fw::EventArgs&) {
  if (RefusedForAllChapters(*this)) return false;
  SelectChapter(*this);
  std::optional<printing::PageJob> started = StartChapterJob(*this);
  if (!started) return false;
  printing::PageJob& job = *started;
  printing::QuestionWalk(*this, [&] {
    txtN->SetText(study::NumberText(++job.item));
    const QString questionLine = printing::ItemText(job, *this);
    if (printing::BreakTest(job, questionLine, kShortReserve)) {
      job.G().NextPage();
      job.y = printing::kBodyTop;
    }
    QuestionAndAnswers(job, *this, questionLine);
  });
  return false;
}

bool frmMain::PushButton2_Action(fw::EventArgs&) {
  if (RefusedForAllChapters(*this)) return false;
  std::optional<printing::PageJob> started = StartChapterJob(*this);
  if (!started) return false;
  printing::PageJob& job = *started;
  job.titleColor = QColor(255, 0, 0);
  job.textColor = QColor(51, 51, 51);
  printing::QuestionWalk(
      *this,
      [&] {
        printing::CountItem(job);
        // The head shows the chapter of the question the page begins with. A page after
        // page 1 bears its own number, also when the first question moves on to it.
        if (job.page == 0) printing::PageStart(job, txtChapter->Text());
        const QString questionLine = printing::ItemText(job, *this);
        if (printing::BreakTest(job, questionLine)) printing::NewPage(job, txtChapter->Text());
        QuestionAndAnswers(job, *this, questionLine);
        printing::BodyText(job, "Notes) " + txtNotes->Text(), true);
      },
      true);
  return false;
}
