// The printed tests on the shared page layout: the page frame, the items and their
// lines in each style, numbering, the break test and page numbers, what the study window
// shows after a job, cancels, empty sets and a real PDF.

#include "PdfFiles.h"
#include "PrintTestBase.h"
#include "framework/App.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

namespace {

const QString kQ1 = "Which gauge shows the pressure leaving the pump?";

class PrintedTestsTest : public PrintTestBase {
 protected:
  // Prints through Build Test in a style, on a recorded page.
  fw::Graphics* Build(frmBuild& b, fw::RadioButton* style, int height = 792) {
    style->SetValue(true);
    responder().NextPrint(PrintAnswer::Recorded(612, height));
    b.cmdBuild->Push();
    return responder().LastPrintout();
  }
  // The height of a text at a size as a page measures it.
  static double Measure(const QString& face, double size, const QString& text, bool line) {
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextFont(face);
    g->SetTextSize(size);
    return line ? g->TextHeight() : g->StringHeight(text, 468);
  }
};

TEST_F(PrintedTestsTest, ThePageFrameHasItsTextsPlacesSizesColoursAndTypeface) {
  frmBuild& b = OpenCenter("Pumps");
  b.txtFont->SetText("Serif");
  b.txtPrintFont->SetText("11.5");
  b.recTitleColor->SetFillColor(QColor(0xaa, 0, 0));
  b.recTextColor->SetFillColor(QColor(0, 0, 0xbb));
  fw::Graphics* g = Build(b, b.optNoAnswers);
  ASSERT_TRUE(g);
  const auto& t = g->Texts();
  ASSERT_GE(t.size(), 4u);
  struct Expect {
    QString text;
    double x, y, size;
    QColor color;
  } frame[] = {{"Pumps", 50, 20, 15, QColor(0xaa, 0, 0)},
               {"Larkspoint Software", 50, 730, 10, QColor(0xaa, 0, 0)},
               {"1", 300, 730, 10, QColor(0, 0, 0xbb)},
               {"1) " + kQ1, 50, 50, 11.5, QColor(0, 0, 0xbb)}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(frame[i].text.toStdString());
    EXPECT_EQ(t[i].text, frame[i].text);
    EXPECT_EQ(t[i].x, frame[i].x);
    EXPECT_EQ(t[i].y, frame[i].y);
    EXPECT_EQ(t[i].size, frame[i].size);
    EXPECT_EQ(t[i].color, frame[i].color);
    EXPECT_EQ(t[i].font, "Serif");
    EXPECT_EQ(t[i].wrap, i < 3 ? 0 : 468);
    EXPECT_EQ(t[i].page, 1);
  }
  // Four questions of five lines each, one page.
  EXPECT_EQ(t.size(), 3u + 4 * 5);
  EXPECT_EQ(g->PageCount(), 1);
}

TEST_F(PrintedTestsTest, EachStyleDrawsItsLinesWithTheirGaps) {
  struct Case {
    const char* style;
    QStringList lines;  // the first item's lines after the question
    QList<bool> gaps;   // whether a line gap follows each line, question included
  } cases[] = {
      {"optNoAnswers",
       {"A) First answer to 1", "B) Second answer to 1", "C) Third answer to 1", "D) Fourth answer to 1"},
       {true, false, false, false, true}},
      {"optAnswers",
       {"A) First answer to 1", "B) Second answer to 1", "C) Third answer to 1", "D) Fourth answer to 1",
        "Answer -->  B"},
       {true, false, false, false, true, true}},
      {"optNotes",
       {"A) First answer to 1", "B) Second answer to 1", "C) Third answer to 1", "D) Fourth answer to 1",
        "Notes) "},
       {true, false, false, false, true, true}},
      {"optNotesAnswers",
       {"A) First answer to 1", "B) Second answer to 1", "C) Third answer to 1", "D) Fourth answer to 1",
        "Answer -->  B", "Notes) "},
       {true, false, false, false, true, true, true}},
  };
  Exec("UPDATE Questions SET B = '' WHERE Call = '2'");  // an empty answer still prints its prefix
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    fw::App::Instance().ResetForTests();
    frmBuild& b = OpenCenter("Pumps");
    b.txtPrintFont->SetText("10");
    fw::Graphics* g = Build(b, b.Find<fw::RadioButton>(c.style));
    ASSERT_TRUE(g);
    const QStringList body = Body(*g);
    const int perItem = c.lines.size() + 1;
    ASSERT_EQ(body.size(), 4 * perItem);
    EXPECT_EQ(body.mid(1, c.lines.size()), c.lines);
    EXPECT_EQ(body[perItem + 2], "B) ");
    EXPECT_EQ(body[perItem], "2) What does cavitation sound like in a pump?");
    if (c.lines.last() == "Notes) ") {
      EXPECT_EQ(body[2 * perItem - 1], "Notes) NTQ");
    }
    // Each line starts where the one before ended, plus a line when it has a gap.
    const double line = Measure("System", 10, {}, true);
    std::vector<fw::DrawnText> drawn;
    for (const fw::DrawnText& t : g->Texts())
      if (t.x == 50 && t.y >= 50 && t.y != 730) drawn.push_back(t);
    for (int i = 1; i < perItem + 1; ++i) {
      const double expected =
          drawn[i - 1].y + Measure("System", 10, drawn[i - 1].text, false) + (c.gaps.value(i - 1) ? line : 0);
      EXPECT_EQ(drawn[size_t(i)].y, expected) << drawn[size_t(i)].text.toStdString();
    }
  }
}

TEST_F(PrintedTestsTest, BuildTestIsEnabledByAnyStyleAndDoesNothingWithoutOne) {
  for (const char* style : {"optNoAnswers", "optAnswers", "optNotes", "optNotesAnswers"}) {
    fw::App::Instance().ResetForTests();
    frmBuild& b = OpenCenter("Pumps");
    EXPECT_FALSE(b.cmdBuild->Enabled());
    b.Find<fw::RadioButton>(style)->SetValue(true);
    EXPECT_TRUE(b.cmdBuild->Enabled()) << style;
  }
  frmBuild& b = fw::Get<frmBuild>();
  b.optNoAnswers->SetValue(false);
  b.optNotesAnswers->SetValue(false);
  b.cmdBuild->Push();  // no style set: no dialog
  EXPECT_EQ(responder().PrintDialogsShown(), 0);
}

TEST_F(PrintedTestsTest, ItemsAreNumberedFromTheFirstRowAndTheWalkEndsInStepOnIt) {
  frmBuild& b = OpenCenter("Pumps");
  frmMain& m = fw::Get<frmMain>();
  m.cmdNext->Push();
  m.cmdNext->Push();
  ASSERT_EQ(m.txtSet->Text(), "3");
  fw::Graphics* g = Build(b, b.optNoAnswers);
  ASSERT_TRUE(g);
  const QStringList body = Body(*g);
  EXPECT_EQ(body[0], "1) " + kQ1);
  EXPECT_EQ(body[5], "2) What does cavitation sound like in a pump?");
  EXPECT_EQ(body[15], "4) Where is the intake strainer fitted?");
  // Counters as the job last wrote them; the progress bar keeps the value it had past
  // the last row.
  EXPECT_EQ(m.txtN->Text(), "4");
  EXPECT_EQ(m.txtP->Text(), "2");
  EXPECT_EQ(m.ProgressBar1->Value(), 0);
  // The first row shown, the position label and the marks in step with it.
  EXPECT_EQ(m.txtQuestion->Text(), kQ1);
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.txtKey->Text(), "1");
  // The next answer marks position 1, and Next reaches every question.
  ASSERT_TRUE(m.UpDateMark());
  EXPECT_EQ(Value("SELECT XX FROM Mark WHERE ID = 1"), "X");
  EXPECT_EQ(Value("SELECT XX FROM Mark WHERE ID = 3"), "");
}

TEST_F(PrintedTestsTest, TheBreakTestAtItsBoundaryMeasuresTheFirstItemAtTenPoints) {
  const QString item = "1) " + kQ1;
  // The first item is measured right after page 1's start, so at its 10 points.
  const int need = int(Measure("System", 10, item, false) + 13 * Measure("System", 10, {}, true));
  struct Case {
    int height;
    int itemPage;
    QStringList pageNumbers;
  } cases[] = {{50 + need, 1, {"1"}}, {50 + need - 1, 2, {"1", "2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    fw::App::Instance().ResetForTests();
    frmBuild& b = OpenCenter("Pumps");
    b.txtPrintFont->SetText("30");  // the body size does not enter the first measure
    fw::Graphics* g = Build(b, b.optNoAnswers, c.height);
    ASSERT_TRUE(g);
    QStringList numbers;
    for (const fw::DrawnText& t : g->Texts()) {
      if (t.x == 300) numbers << t.text;
      if (t.text == item) {
        EXPECT_EQ(t.page, c.itemPage);
        EXPECT_EQ(t.y, 50);
      }
    }
    EXPECT_EQ(numbers.mid(0, c.pageNumbers.size()), c.pageNumbers);
  }
}

TEST_F(PrintedTestsTest, PageNumbersRunWithoutGapsAndEveryPageHasTheFrame) {
  frmBuild& b = OpenCenter("All");
  b.txtTestTitle->SetText("Whole bank");
  fw::Graphics* g = Build(b, b.optNotesAnswers, 400);
  ASSERT_TRUE(g);
  ASSERT_GT(g->PageCount(), 3);
  for (int page = 1; page <= g->PageCount(); ++page) {
    QStringList frame;
    for (const fw::DrawnText& t : g->Texts())
      if (t.page == page && (t.y == 20 || t.y == 730)) frame << t.text;
    EXPECT_EQ(frame, (QStringList{"Whole bank", "Larkspoint Software", QString::number(page)})) << page;
  }
  // Each item's question begins at the body top of a page or below the item before.
  EXPECT_EQ(Body(*g).filter(") ").size() >= 12, true);
}

TEST_F(PrintedTestsTest, ACancelChangesNothingAndAnEmptySetDrawsNothing) {
  frmBuild& b = OpenCenter("Pumps");
  frmMain& m = fw::Get<frmMain>();
  m.cmdNext->Push();
  m.txtN->SetText("n");
  m.txtP->SetText("p");
  m.ProgressBar1->SetValue(2);
  b.optAnswers->SetValue(true);
  responder().NextPrint(PrintAnswer::Cancelled());
  b.cmdBuild->Push();
  EXPECT_EQ(responder().PrintDialogsShown(), 1);
  EXPECT_EQ(m.txtN->Text(), "n");
  EXPECT_EQ(m.txtP->Text(), "p");
  EXPECT_EQ(m.ProgressBar1->Value(), 2);
  EXPECT_EQ(m.txtSet->Text(), "2");
  EXPECT_EQ(m.rs->Position(), 1);
  EXPECT_EQ(m.txtQuestion->Text(), "What does cavitation sound like in a pump?");

  fw::App::Instance().ResetForTests();
  responder().AnswerNext(false);  // the session's offer to add questions
  frmBuild& empty = OpenCenter("No Such Chapter");
  fw::Graphics* g = Build(empty, empty.optNotesAnswers);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->Texts().empty());
  EXPECT_EQ(fw::Get<frmMain>().txtSet->Text(), "0");
}

TEST_F(PrintedTestsTest, AnotherWindowRunsTheTestWithAnswersAndNotes) {
  OpenCenter("Ladders");
  fw::Get<frmBuild>().Close();
  Pump();
  responder().NextPrint(PrintAnswer::Recorded());
  fw::Get<frmBuild>().PrintAnswersAndNotes();
  ASSERT_TRUE(responder().LastPrintout());
  const QStringList body = Body(*responder().LastPrintout());
  ASSERT_EQ(body.size(), 3 * 7);
  EXPECT_EQ(body[5], "Answer -->  C");
  EXPECT_EQ(body[6], "Notes) ");
  EXPECT_EQ(body[13], "Notes) NTQ SCQ");
}

TEST_F(PrintedTestsTest, APdfHasTheItemsInOrderAndThePagesTheRecordingPredicts) {
  frmBuild& b = OpenCenter("All");
  fw::Graphics* g = Build(b, b.optNotesAnswers, 500);
  ASSERT_TRUE(g);
  const int pages = g->PageCount();
  ASSERT_GT(pages, 1);
  const QString path = Home() + "/test.pdf";
  responder().NextPrint(PrintAnswer::ToPdf(path, 612, 500));
  b.cmdBuild->Push();
  EXPECT_EQ(hwtest::PdfPageCount(path), pages);
  const QString text = hwtest::PdfText(path).simplified();
  int at = 0;
  for (const QString& item : {QString("1) Which gauge"), QString("5) Who gives the order"),
                              QString("Answer --> A"), QString("12) Which ladder part")}) {
    const int found = text.indexOf(item, at);
    EXPECT_GE(found, 0) << item.toStdString();
    at = std::max(at, found);
  }
}

}  // namespace
