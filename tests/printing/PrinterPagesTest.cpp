// Printouts on a printer's page, Letter and A4, read back with `pdftotext -bbox`: every
// page's title and footer lie inside the printable area and no body line reaches the
// footer, for the printed test, the question-and-answer printout and the glossary.

#include <QFile>
#include <QPageSize>
#include <algorithm>

#include "PdfFiles.h"
#include "PrintTestBase.h"
#include "framework/Printing.h"
#include "printing/frmBuild.h"

namespace {

class PrinterPagesTest : public PrintTestBase {
 protected:
  void SetUp() override {
    PrintTestBase::SetUp();
    // Stops when the base setup has already failed fatally, so no data is changed on a broken
    // fixture.
    if (HasFatalFailure()) return;
    // Items of one to four lines with notes, and terms of one to three lines, over
    // several pages.
    Exec("UPDATE Questions SET Memo = 'Check the pump panel before you open a line.' WHERE Call IN ('2', '7')");
    // Questions 3 and 9 get four extra sentences each, which makes items span several lines.
    Exec("UPDATE Questions SET Question = Question || ' ' || '" +
         QString("The crew reads the gauges before the line is charged. ").repeated(4) + "' WHERE Call IN ('3', '9')");
    // Each pass copies every row again, so four passes make sixteen times the rows, with Picture
    // cleared in the copies.
    for (int i = 0; i < 4; ++i)
      Exec("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Picture, "
           "Video, X, Elephant, E, Snoop, Remember) SELECT Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, "
           "Memo, Teach, '', Video, X, Elephant, E, Snoop, Remember FROM Questions");
    // Terms are zero-padded to two digits, and i % 3 * 6 repeats the definition 1, 7 or 13 times,
    // giving one to three lines per term.
    for (int i = 0; i < 60; ++i)
      Exec(QString("INSERT INTO Terms (terms, def) VALUES ('Term %1', '%2')")
               .arg(i, 2, 10, QChar('0'))
               .arg(QString("A definition that runs on. ").repeated(1 + i % 3 * 6)));
  }
};

TEST_F(PrinterPagesTest, BodyStaysAboveTheFooterAndTitleAndFooterInsideThePrintableArea) {
  frmBuild& b = OpenCenter("All");
  struct Job {
    const char* name;
    fw::PushButton* button;
  } const jobs[] = {{"test", b.cmdBuild}, {"answers", b.PushButton1}, {"glossary", b.cmdGlossary}};
  // The test job prints with answers and notes; the other two jobs do not depend on the style.
  b.optNotesAnswers->SetValue(true);
  for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
    for (const Job& job : jobs) {
      const QString name = QString("%1-%2").arg(job.name, paper == QPageSize::A4 ? "A4" : "Letter");
      SCOPED_TRACE(name.toStdString());
      const QString path = Home() + "/" + name + ".pdf";
      responder().NextPrint(PrintAnswer::ToPrinter(path, paper));
      job.button->Push();
      if (const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR"); !dir.isEmpty())
        QFile::copy(path, dir + "/printout-" + name + ".pdf");  // for looking at
      const hwtest::PdfPaper pdf = hwtest::PdfWords(path);
      ASSERT_FALSE(pdf.words.empty());
      // The PDF page width must be within one point of the chosen paper's width.
      EXPECT_NEAR(pdf.width, QPageSize(paper).sizePoints().width(), 1);
      const int pages = pdf.words.back().page;
      EXPECT_GE(pages, 2);
      const double margin = fw::kLeastPrintMargin;
      for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        std::vector<hwtest::PdfWord> words;
        for (const hwtest::PdfWord& w : pdf.words)
          if (w.page == page) words.push_back(w);
        // The footer line is found by the word "Larkspoint", and the title line is the topmost
        // word on the page.
        const auto footer = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text == "Larkspoint"; });
        ASSERT_NE(footer, words.end());
        const double footerTop = footer->yMin;
        const double titleTop = std::min_element(words.begin(), words.end(), [](const auto& a, const auto& c) {
                                  return a.yMin < c.yMin;
                                })->yMin;
        double lowestBody = 0;
        for (const hwtest::PdfWord& w : words) {
          EXPECT_GE(w.xMin, margin) << w.text.toStdString();
          EXPECT_LE(w.xMax, pdf.width - margin) << w.text.toStdString();
          EXPECT_GE(w.yMin, margin) << w.text.toStdString();
          EXPECT_LE(w.yMax, pdf.height - margin) << w.text.toStdString();
          // Words within one point of the title or footer line count as frame. Every other word's
          // bottom must stay above the footer's top.
          const bool onFooterLine = std::abs(w.yMin - footerTop) < 1;
          const bool onTitleLine = std::abs(w.yMin - titleTop) < 1;
          if (!onFooterLine && !onTitleLine) lowestBody = std::max(lowestBody, w.yMax);
        }
        // A positive lowest body line shows each page has at least one body word.
        EXPECT_GT(lowestBody, 0);
        EXPECT_LT(lowestBody, footerTop);
      }
    }
  }
}

}  // namespace
