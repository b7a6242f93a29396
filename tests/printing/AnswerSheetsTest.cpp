// Answer keys, blank answer sheets and correction keys in columns of 25, four to a
// page, and the one-column answer sheet on the standard layout.

#include "PdfFiles.h"
#include "PrintTestBase.h"
#include "framework/App.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

namespace {

// Each test prints through the center's buttons onto a recorded 612 x 792 page and checks the
// texts drawn, their places, colours and typefaces.
class AnswerSheetsTest : public PrintTestBase {
 protected:
  // Adds questions to the chapter "Big" with answers cycling A, B, C, D.
  void AddChapter(int count) {
    // The answer letter is 'A' + (i - 1) % 4, so question 5 is A again and question 6 is B; QNUM
    // holds i as text.
    for (int i = 1; i <= count; ++i)
      ASSERT_TRUE(db.SQLExecute("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, FF) "
                    "VALUES (?, 'a', 'b', 'c', 'd', ?, 'Big', ?, '1')",
                    QString("Big question %1").arg(i), QString(QChar('A' + (i - 1) % 4)), QString::number(i)));
  }
  // The recorded answer is queued before the push, so the print the button starts finds it
  // waiting.
  fw::Graphics* Press(fw::PushButton* button) {
    responder().NextPrint(PrintAnswer::Recorded(612, 792));
    button->Push();
    return responder().LastPrintout();
  }
  // One line at text size 10 on a fresh recording; the sheets put each answer line two of these
  // below the one before.
  static double Line() {
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextSize(10);
    return g->TextHeight();
  }
};

TEST_F(AnswerSheetsTest, LineTextsMarginsAndFramePerJob) {
  // 'E' matches none of the letters, so question 3 gets no letter on the key and no X on the
  // correction key.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Answer = 'E' WHERE Call = '3'"));  // no letter of A to D
  struct Case {
    const char* button;
    int left;
    QStringList lines;
    bool ownTypeface;
  } cases[] = {
      {"cmdAnswers", 40, {"1)  B", "2)  C", "3)  ", "4)  D"}, true},
      {"cmdAnswerSheet", 30,
       {"1)  A   B   C   D", "2)  A   B   C   D", "3)  A   B   C   D", "4)  A   B   C   D"}, true},
      {"cmdCorrection", 30,
       {"1)  A   X   C   D", "2)  A   B   X   D", "3)  A   B   C   D", "4)  A   B   C   X"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Reset before each case so every button starts from a freshly opened center.
    fw::App::Instance().ResetForTests();
    frmBuild& b = OpenCenter("Pumps");
    b.txtFont->SetText("Serif");
    b.txtPrintFont->SetText("30");  // never used by these jobs
    b.recTitleColor->SetFillColor(QColor(0xaa, 0, 0));
    b.recTextColor->SetFillColor(QColor(0, 0, 0xbb));
    fw::Graphics* g = Press(b.Find<fw::PushButton>(c.button));
    ASSERT_TRUE(g);
    const auto& t = g->Texts();
    // Seven texts: the frame's title, footer and page number, then the four Pumps answer lines.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(Placed(*g).mid(0, 3), (QStringList{QString("1|%1|20|Pumps").arg(c.left),
                                                 QString("1|%1|730|Larkspoint Software").arg(c.left),
                                                 "1|300|730|1"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t[size_t(i)].color, QColor(0xaa, 0, 0));
    for (int i = 0; i < 4; ++i) {
      const fw::DrawnText& line = t[size_t(3 + i)];
      EXPECT_EQ(line.text, c.lines[i]);
      EXPECT_EQ(line.x, c.left);
      // For example, the fourth line (i = 3) sits at 50 plus six lines.
      EXPECT_EQ(line.y, 50 + i * 2 * Line());
      EXPECT_EQ(line.size, 10);
      EXPECT_EQ(line.wrap, 0);
      EXPECT_EQ(line.color, QColor(0, 0, 0xbb));
      // The correction key ignores txtFont and draws in System.
      EXPECT_EQ(line.font, c.ownTypeface ? "Serif" : "System");
    }
    EXPECT_EQ(b.txtP->Text(), "1");
  }
}

TEST_F(AnswerSheetsTest, ColumnsOfTwentyFiveFourToAPageAndANewPageWhenTheFourthFills) {
  struct Case {
    int count;
    int pages;
  } cases[] = {{25, 1}, {26, 1}, {100, 2}, {101, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    fw::App::Instance().ResetForTests();
    ASSERT_TRUE(db.SQLExecute("DELETE FROM Questions WHERE Chapter = 'Big'"));
    AddChapter(c.count);
    frmBuild& b = OpenCenter("Big");
    fw::Graphics* g = Press(b.cmdAnswerSheet);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->PageCount(), c.pages);
    // Each column is 612 / 4 = 153 wide.
    const int column = 612 / 4;
    for (const fw::DrawnText& t : g->Texts()) {
      // Texts at heights 20 and 730 are the frame's title, footer and page number.
      if (t.y == 20 || t.y == 730) continue;
      const int n = t.text.section(')', 0, 0).toInt();
      // Question 57 gives place 56, column 2 at x 30 + 306 = 336, row 6 at 50 + 12 lines, page 1;
      // question 101 gives place 0 on page 2.
      const int place = (n - 1) % 100;
      EXPECT_EQ(t.page, (n - 1) / 100 + 1) << n;
      EXPECT_EQ(t.x, 30 + (place / 25) * column) << n;
      EXPECT_EQ(t.y, 50 + (place % 25) * 2 * Line()) << n;
    }
    QStringList numbers;
    for (const fw::DrawnText& t : g->Texts())
      if (t.x == 300) numbers << t.text;
    EXPECT_EQ(numbers.size(), c.pages);
    EXPECT_EQ(numbers.last(), QString::number(c.pages));
    EXPECT_EQ(b.txtP->Text(), QString::number(c.pages));
  }
}

TEST_F(AnswerSheetsTest, TheSetGoesBackToItsRowAndTheDisplayIsUntouched) {
  frmBuild& b = OpenCenter("Pumps");
  frmMain& m = fw::Get<frmMain>();
  // Two Nexts put the main window on row 2; each print must leave that row, its question and
  // counters as they were.
  m.cmdNext->Push();
  m.cmdNext->Push();
  m.txtN->SetText("n");
  m.ProgressBar1->SetValue(3);
  for (fw::PushButton* button : {b.cmdAnswers, b.cmdAnswerSheet, b.cmdCorrection}) {
    fw::Graphics* g = Press(button);
    ASSERT_TRUE(g);
    // Index 3 is the first answer line after the frame's three texts.
    EXPECT_TRUE(Texts(*g).value(3).startsWith("1)  "));  // from the first row
    EXPECT_EQ(m.rs->Position(), 2);
    EXPECT_EQ(m.txtQuestion->Text(), "Which valve relieves excess discharge pressure?");
    EXPECT_EQ(m.txtSet->Text(), "3");
    EXPECT_EQ(m.txtN->Text(), "n");
    EXPECT_EQ(m.ProgressBar1->Value(), 3);
  }
  // The next answer reaches the row on view.
  EXPECT_EQ(m.rs->Field("Question"), m.txtQuestion->Text());

  // A cancelled print leaves txtP and the set's position alone.
  responder().NextPrint(PrintAnswer::Cancelled());
  b.txtP->SetText("kept");
  b.cmdCorrection->Push();
  EXPECT_EQ(b.txtP->Text(), "kept");
  EXPECT_EQ(m.rs->Position(), 2);
}

TEST_F(AnswerSheetsTest, AnEmptySetPrintsTheFrameOnly) {
  // Declining the offer leaves the chapter with no questions.
  responder().AnswerNext(false);  // the session's offer to add questions
  frmBuild& b = OpenCenter("No Such Chapter");
  fw::Graphics* g = Press(b.cmdAnswers);
  ASSERT_TRUE(g);
  EXPECT_EQ(Texts(*g), (QStringList{"No Such Chapter", "Larkspoint Software", "1"}));
}

TEST_F(AnswerSheetsTest, TheOneColumnSheetUsesTheStandardLayoutWithChapterTitles) {
  frmBuild& b = OpenCenter("All");
  b.txtTestTitle->SetText("Sheet");
  b.txtPrintFont->SetText("30");
  b.recTitleColor->SetFillColor(QColor(0xaa, 0, 0));
  b.recTextColor->SetFillColor(QColor(0, 0, 0xbb));
  frmMain& m = fw::Get<frmMain>();
  m.cmdNext->Push();
  // A page 300 high makes the whole bank run over several pages.
  responder().NextPrint(PrintAnswer::Recorded(612, 300));
  b.AnswerSheet();
  fw::Graphics* g = responder().LastPrintout();
  ASSERT_TRUE(g);
  ASSERT_GT(g->PageCount(), 1);
  const auto& t = g->Texts();
  EXPECT_EQ(t[3].text, "1)  A B C D");
  EXPECT_EQ(t[3].size, 10);
  for (const fw::DrawnText& d : t) {
    // On this layout the page numbers take the text colour.
    if (d.x == 300) {
      EXPECT_EQ(d.color, QColor(0, 0, 0xbb));
    }
  }
  // Later pages are titled with the chapter of their first question.
  QStringList titles;
  for (const fw::DrawnText& d : t)
    if (d.y == 20) titles << d.text;
  EXPECT_EQ(titles[0], "Sheet");
  // Either chapter may start a later page, depending on how many answers fit on each one.
  EXPECT_TRUE(titles.mid(1).contains("Chief's Orders") || titles.mid(1).contains("Ladders"));
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.txtQuestion->Text(), "Which gauge shows the pressure leaving the pump?");
}

TEST_F(AnswerSheetsTest, TheBlankSheetThroughARealPdf) {
  AddChapter(130);
  frmBuild& b = OpenCenter("Big");
  const QString path = Home() + "/sheet.pdf";
  responder().NextPrint(PrintAnswer::ToPdf(path));
  b.cmdAnswerSheet->Push();
  // The 130 questions need more than the 100 that fit on one page.
  EXPECT_EQ(hwtest::PdfPageCount(path), 2);
  const QString text = hwtest::PdfText(path).simplified();
  // simplified() collapses the two spaces after the number, so the search looks for one.
  EXPECT_GE(text.indexOf("1) A B C D"), 0);
  EXPECT_GE(text.indexOf("130) A B C D"), 0);
}

}  // namespace
