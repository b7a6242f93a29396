// The review's print: each question with its correct answer and notes in the printing
// center's frame and settings, always numbered and without teach texts, the break test
// at its boundary, page numbers, the all-answers path with its two dialogs, the
// printing center opened only once the review's dialog is confirmed, and a real PDF.

#include <QTemporaryDir>

#include "PdfFiles.h"
#include "ReviewFixture.h"
#include "printing/frmBuild.h"

namespace {

class ReviewPrintTest : public ReviewFixture {
 protected:
  // The next print dialog is answered with a recording of a page 612 wide and height tall. Print
  // is pushed, and the printout it drew is returned.
  fw::Graphics* Print(frmRead& r, int height = 792) {
    responder().NextPrint(PrintAnswer::Recorded(612, height));
    r.cmdPrint->Push();
    return responder().LastPrintout();
  }
  // One line's height in the given font and size, measured on a fresh page recording. The layout
  // checks use it as the gap unit.
  static double Line(double size, const QString& font = "System") {
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextFont(font);
    g->SetTextSize(size);
    return g->TextHeight();
  }
  // The height of a text wrapped to a width of 468, measured the same way, for the expected
  // vertical steps.
  static double Height(const QString& text, double size, const QString& font = "System") {
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextFont(font);
    g->SetTextSize(size);
    return g->StringHeight(text, 468);
  }
};

// The reader is set to unnumbered and the study window is moved to row 3, yet the printout numbers
// every question from 1. Title, footer and body fonts, sizes and colours come from the printing
// center: the title at y 20 in size 15, the footer at y 730 in size 10 with only the left item in
// the title colour, and the body in size 10.5 in the text colour.
TEST_F(ReviewPrintTest, PrintsEachQuestionWithItsCorrectAnswerAndNotesInTheCenterSettings) {
  frmRead& r = OpenReview("Pumps", 3);
  frmBuild& b = fw::Get<frmBuild>();
  b.txtFont->SetText("Courier");
  b.txtPrintFont->SetText("10.5");
  b.recTitleColor->SetFillColor(QColor(0, 0, 200));
  b.recTextColor->SetFillColor(QColor(0, 120, 0));
  b.txtTestTitle->SetText("Pumps review");
  r.cmdNo->Push();  // printed numbered all the same
  MoveTo(fw::Get<frmMain>(), 3);
  fw::Graphics* g = Print(r);
  ASSERT_NE(g, nullptr);
  // Placed gives each text as page|x|y|text. The first three are page 1's title, its left footer
  // and its page number.
  EXPECT_EQ(Placed(*g).mid(0, 3), QStringList({"1|50|20|Pumps review", "1|50|730|Larkspoint Software", "1|300|730|1"}));
  EXPECT_EQ(Body(*g), QStringList({"1) Which gauge shows the pressure leaving the pump?", "B) Second answer to 1",
                                   "Notes) ", "2) What does cavitation sound like in a pump?", "C) Third answer to 2",
                                   "Notes) NTQ", "3) Which valve relieves excess discharge pressure?",
                                   "A) First answer to 3", "Notes) ", "4) Where is the intake strainer fitted?",
                                   "A) First answer to 4", "B) Second answer to 4", "C) Third answer to 4",
                                   "D) All the above.", "Notes) CodeRQ"}));
  for (const QString& t : Texts(*g)) EXPECT_FALSE(t.contains("Teach text")) << t.toStdString();
  for (const fw::DrawnText& t : g->Texts()) {
    SCOPED_TRACE(t.text.toStdString());
    EXPECT_EQ(t.font, "Courier");
    if (t.y == 20) {
      EXPECT_EQ(t.size, 15);
      EXPECT_EQ(t.color, QColor(0, 0, 200));
    } else if (t.y == 730) {
      EXPECT_EQ(t.size, 10);
      EXPECT_EQ(t.color, t.x == 50 ? QColor(0, 0, 200) : QColor(0, 120, 0));
    } else {
      EXPECT_EQ(t.size, 10.5);
      EXPECT_EQ(t.color, QColor(0, 120, 0));
    }
  }
  // The lines' places: a line's gap after the question, two after a single answer, none
  // between the four answers of "All the above.", one after the notes.
  const double L = Line(10.5, "Courier");
  std::vector<double> ys;
  for (const fw::DrawnText& t : g->Texts())
    if (t.y != 20 && t.y != 730) ys.push_back(t.y);
  // Each step adds whole numbers. Heights and line gaps are truncated to int before adding, so the
  // expected y values are integers.
  const auto h = [&](const char* text) { return int(Height(text, 10.5, "Courier")); };
  double y = 50;
  EXPECT_EQ(ys[0], y);
  y += h("1) Which gauge shows the pressure leaving the pump?") + int(L);
  EXPECT_EQ(ys[1], y);
  y += h("B) Second answer to 1") + int(2 * L);
  EXPECT_EQ(ys[2], y);
  y += h("Notes) ") + int(L);
  EXPECT_EQ(ys[3], y);
  // Within call 4's answer list the lines are one answer height apart with no gap. The last answer
  // is followed by two line gaps before the notes.
  EXPECT_EQ(ys[11] - ys[10], h("A) First answer to 4"));
  EXPECT_EQ(ys[14] - ys[13], h("D) All the above.") + int(2 * L));

  // After printing, the study window stands on row 1 again, with 4 counted and the page total 1.
  frmMain& m = fw::Get<frmMain>();
  EXPECT_EQ(m.txtQNUM->Text(), "1");
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.txtN->Text(), "4");
  EXPECT_EQ(m.txtP->Text(), "1");
  EXPECT_EQ(r.txtGuide->Text(), "");  // the review window is unchanged
}

// Only the wording "All the above." lists the four answers on paper. "All of the above." prints as
// the single D answer, although the screen form expands both.
TEST_F(ReviewPrintTest, OnlyAllTheAboveListsTheFourAnswersOnPaper) {
  Exec("UPDATE Questions SET D = 'All of the above.' WHERE Call = '4'");
  frmRead& r = OpenReview();
  fw::Graphics* g = Print(r);
  const QStringList body = Body(*g);
  EXPECT_EQ(body.mid(body.size() - 3), QStringList({"4) Where is the intake strainer fitted?",
                                                    "D) All of the above.", "Notes) CodeRQ"}));
}

// exact is the page height at which question 1, plus thirteen line heights after it, just fits
// below y 50. One point less moves it to page 2, so page 1 holds only its title and footer, and
// page 2's title "Pumps" is placed text 3.
TEST_F(ReviewPrintTest, BreakTestKeepsAnExactFitAndPagesNumberOneTwoThree) {
  frmRead& r = OpenReview();
  // The first question is measured at 10 points right after page 1's start.
  const int exact = 50 + int(Height("1) Which gauge shows the pressure leaving the pump?", 10) + 13 * Line(10));
  fw::Graphics* fits = Print(r, exact);
  EXPECT_EQ(Placed(*fits)[3], "1|50|50|1) Which gauge shows the pressure leaving the pump?");
  fw::Graphics* moves = Print(r, exact - 1);
  EXPECT_EQ(Placed(*moves)[3], "2|50|20|Pumps");
  EXPECT_EQ(Placed(*moves)[6], "2|50|50|1) Which gauge shows the pressure leaving the pump?");
  // A page a little taller than one question: every question on a page of its own.
  fw::Graphics* pages = Print(r, exact + 40);
  QStringList numbers;
  for (const fw::DrawnText& t : pages->Texts())
    if (t.x == 300 && t.y == 730) numbers << QString("%1:%2").arg(t.page).arg(t.text);
  EXPECT_EQ(numbers, QStringList({"1:1", "2:2", "3:3", "4:4"}));
  EXPECT_EQ(fw::Get<frmMain>().txtP->Text(), "4");
}

// After Show All, Print shows two dialogs. The first prints the center's job, with the "Answer
// -->" line; the second prints the review. Each case cancels one, both or neither, and only the
// cancelled printout is missing. The center stays open and visible.
TEST_F(ReviewPrintTest, ShowAllPrintsTheCenterJobFirstAndEachDialogCancelsItsOwn) {
  frmRead& r = OpenReview();
  r.PushButton1->Push();
  struct Case {
    bool first, second;
    int printouts;
  } cases[] = {{true, true, 2}, {false, true, 1}, {true, false, 1}, {false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
    const size_t before = responder().Printouts().size();
    const int dialogs = responder().PrintDialogsShown();
    responder().NextPrint(c.first ? PrintAnswer::Recorded() : PrintAnswer::Cancelled());
    responder().NextPrint(c.second ? PrintAnswer::Recorded() : PrintAnswer::Cancelled());
    r.cmdPrint->Push();
    EXPECT_EQ(responder().PrintDialogsShown() - dialogs, 2);
    ASSERT_EQ(responder().Printouts().size() - before, size_t(c.printouts));
    frmBuild* center = fw::Existing<frmBuild>();
    ASSERT_NE(center, nullptr);
    EXPECT_TRUE(center->Visible());
    if (c.first) {
      EXPECT_TRUE(Texts(*responder().Printouts()[before]).contains("Answer -->  B"));
    }
    if (c.second) {
      EXPECT_TRUE(Body(*responder().Printouts().back()).contains("Notes) NTQ"));
    }
  }
  // After Number the mark is gone and Print shows one dialog.
  r.cmdYes->Push();
  const int dialogs = responder().PrintDialogsShown();
  Print(r);
  EXPECT_EQ(responder().PrintDialogsShown() - dialogs, 1);
}

// A cancelled dialog neither creates the printing center nor moves the study window off row 3. A
// confirmed print opens the center with the chapter name as its test title.
TEST_F(ReviewPrintTest, PrintingCenterOpensOnlyOnceTheDialogIsConfirmed) {
  frmRead& r = OpenReview();
  ASSERT_EQ(fw::Existing<frmBuild>(), nullptr);
  MoveTo(fw::Get<frmMain>(), 3);
  responder().NextPrint(PrintAnswer::Cancelled());
  r.cmdPrint->Push();
  EXPECT_EQ(fw::Existing<frmBuild>(), nullptr);
  EXPECT_EQ(fw::Get<frmMain>().txtQNUM->Text(), "3");  // untouched by a cancel
  Print(r);
  frmBuild* center = fw::Existing<frmBuild>();
  ASSERT_NE(center, nullptr);
  EXPECT_TRUE(center->Visible());
  EXPECT_EQ(center->txtTestTitle->Text(), "Pumps");
}

// With no rows nothing is drawn, not even the title or footer.
TEST_F(ReviewPrintTest, AnEmptySetDrawsNothing) {
  frmRead& r = OpenReview();
  frmMain& m = fw::Get<frmMain>();
  m.rs = m.KT9D.SQLSelect("SELECT * FROM Questions WHERE 0");
  fw::Graphics* g = Print(r);
  EXPECT_TRUE(g->Texts().empty());
}

// The dialog answer writes a real PDF to the temporary path. Its extracted text must hold the
// numbered question, the expanded D answer and the footer, but no teach text, all on one page.
TEST_F(ReviewPrintTest, RealPdfHoldsTheNumberedReview) {
  frmRead& r = OpenReview();
  QTemporaryDir dir;
  const QString path = dir.filePath("review.pdf");
  responder().NextPrint(PrintAnswer::ToPdf(path));
  r.cmdPrint->Push();
  Pump();
  const QString text = hwtest::PdfText(path);
  EXPECT_TRUE(text.contains("1) Which gauge shows the pressure leaving the pump?")) << text.toStdString();
  EXPECT_TRUE(text.contains("D) All the above."));
  EXPECT_TRUE(text.contains("Larkspoint Software"));
  EXPECT_FALSE(text.contains("Teach text"));
  EXPECT_EQ(hwtest::PdfPageCount(path), 1);
}

}  // namespace
