// The printed text of a chapter's questions, each hidden button pushed: the refusal
// over the whole bank, the chapter loaded at every level also on cancel, the print
// from the question shown, each paper form with its reserve, the text block in slices
// with txtPrintBox emptied, page numbers without repeat, and an empty chapter.

#include <QTemporaryDir>

#include "PdfFiles.h"
#include "PrintTestBase.h"
#include "framework/App.h"
#include "study/PositionStep.h"
#include "study/frmMain.h"

namespace {

class ChapterPrintsTest : public PrintTestBase {
 protected:
  // Queues the answer for the print dialog before the push, so the dialog the button opens takes
  // it. Returns the recorded printout only for a recording answer; a cancelled push gives null, so
  // callers that cancel ignore the result.
  fw::Graphics* Push(fw::PushButton* b, PrintAnswer answer = PrintAnswer::Recorded()) {
    responder().NextPrint(answer);
    b->Push();
    return answer.kind == PrintAnswer::Record ? responder().LastPrintout() : nullptr;
  }
  // Builds the lines a print should hold. Items are numbered from 1 in the order given, not by
  // call, and each is followed by its four answers for that call. With notes, a Notes line follows
  // each item: NTQ for call 2, CodeRQ for call 4, empty otherwise. For example, {3, 4} gives "1)
  // …", then "A) First answer to 3" through D, then "Notes) ", then "2) …" through "Notes)
  // CodeRQ".
  static QStringList Items(std::initializer_list<std::pair<int, const char*>> calls, bool notes) {
    QStringList out;
    int n = 0;
    for (auto [call, question] : calls) {
      const QString c = QString::number(call);
      out << QString::number(++n) + ") " + question << "A) First answer to " + c << "B) Second answer to " + c
          << "C) Third answer to " + c << "D) Fourth answer to " + c;
      if (notes) out << "Notes) " + QString(call == 2 ? "NTQ" : call == 4 ? "CodeRQ" : "");
    }
    return out;
  }
  // One 10-point line on a 612 by 792 page recording. This is the unit in which a paper form's
  // reserve is counted.
  static double Line() {
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextSize(10);
    return g->TextHeight();
  }
  // The wrapped height of a text at 10 points in a width of 468, measured on the same kind of
  // recording as Line.
  static double Height(const QString& text) {
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextSize(10);
    return g->StringHeight(text, 468);
  }
};

// The Pumps chapter's four questions by call, in the order they are expected to print.
const auto kPumps = {std::pair{1, "Which gauge shows the pressure leaving the pump?"},
                     std::pair{2, "What does cavitation sound like in a pump?"},
                     std::pair{3, "Which valve relieves excess discharge pressure?"},
                     std::pair{4, "Where is the intake strainer fitted?"}};

// Each of the three print buttons only shows the one-chapter message. It opens no dialog and
// leaves the record set, the position and txtN as they were.
TEST_F(ChapterPrintsTest, AllChaptersIsRefusedWithNothingElse) {
  frmMain& m = OpenSession("All", "3All");
  // Moving to the second row first lets the txtSet check prove that the refusal does not move the
  // position back.
  m.rs->MoveNext();
  study::ShowRowInStep(m, false);
  const fw::RecordSetPtr before = m.rs;
  for (fw::PushButton* b : {m.cmdPrint, m.cmdPrint2, m.PushButton2}) {
    responder().ClearMessages();
    b->Push();
    EXPECT_EQ(responder().Messages(), QStringList({"Larkspoint Recommends That You Print One Chapter At A Time"}));
    EXPECT_EQ(responder().PrintDialogsShown(), 0);
    EXPECT_EQ(m.rs, before);
    EXPECT_EQ(m.txtSet->Text(), "2");
    EXPECT_EQ(m.txtN->Text(), "");
  }
}

// At level 1 the session holds two questions. Both buttons load all four, even when the dialog is
// cancelled, and print them in call order with the position back at question 1.
TEST_F(ChapterPrintsTest, PrintAndPrint2LoadTheWholeChapterAtEveryLevelAlsoOnCancel) {
  for (bool second : {false, true}) {
    SCOPED_TRACE(second);
    // Resetting the app makes each pass open a fresh session rather than reuse the last one.
    fw::App::Instance().ResetForTests();
    frmMain& m = OpenSession("Pumps", "1Ch");
    ASSERT_EQ(m.txtCount->Text(), "2");
    Push(second ? m.cmdPrint2 : m.cmdPrint, PrintAnswer::Cancelled());
    EXPECT_EQ(m.txtCount->Text(), "4");
    EXPECT_EQ(m.txtQNUM->Text(), "1");
    fw::Graphics* g = Push(second ? m.cmdPrint2 : m.cmdPrint);
    QStringList lines;
    for (const fw::DrawnText& t : g->Texts()) lines << t.text;
    EXPECT_EQ(lines, Items(kPumps, false));
    EXPECT_EQ(m.txtN->Text(), "4");
    EXPECT_EQ(m.txtQNUM->Text(), "1");
  }
}

// PushButton2 prints from the question shown (3) to the end, with notes. Cancel keeps the position
// at 3, and a completed print leaves the position at 1.
TEST_F(ChapterPrintsTest, PrintNootesStartsAtTheQuestionShownAndCancelChangesNothing) {
  frmMain& m = OpenSession("Pumps");
  m.rs->MoveNext();
  m.rs->MoveNext();
  study::ShowRowInStep(m, false);
  Push(m.PushButton2, PrintAnswer::Cancelled());
  EXPECT_EQ(m.txtQNUM->Text(), "3");
  EXPECT_EQ(m.txtN->Text(), "");
  fw::Graphics* g = Push(m.PushButton2);
  EXPECT_EQ(Body(*g), Items({{3, "Which valve relieves excess discharge pressure?"},
                             {4, "Where is the intake strainer fitted?"}},
                            true));
  // Each placed entry reads page|x|y|text. Page 1 starts with the chapter title at 50,20, a footer
  // at 50,730 and the page number at 300,730.
  EXPECT_EQ(Placed(*g).mid(0, 3), QStringList({"1|50|20|Pumps", "1|50|730|Larkspoint Software", "1|300|730|1"}));
  for (const fw::DrawnText& t : g->Texts()) {
    // The title and the footer text at x 50 are red, and all else, the page number included, is
    // dark grey. Only the title is drawn at size 15.
    EXPECT_EQ(t.color, (t.y == 20 || (t.y == 730 && t.x == 50)) ? QColor(255, 0, 0) : QColor(51, 51, 51));
    EXPECT_EQ(t.size, t.y == 20 ? 15 : 10);
  }
  EXPECT_EQ(m.txtQNUM->Text(), "1");
  EXPECT_EQ(m.txtSet->Text(), "1");  // the walk ends with the position in step
}

// The chapter name holds an apostrophe, which must still match its rows. The print goes to a real
// PDF, whose extracted text and single page are checked.
TEST_F(ChapterPrintsTest, ChapterWithAnApostropheIsMatchedAndTheBlockReachesARealPdf) {
  frmMain& m = OpenSession("Chief's Orders");
  QTemporaryDir dir;
  const QString path = dir.filePath("chapter.pdf");
  responder().NextPrint(PrintAnswer::ToPdf(path));
  m.cmdPrint->Push();
  Pump();
  const QString text = hwtest::PdfText(path);
  for (const char* line : {"1) Who gives the order to withdraw?", "A) First answer to 5",
                           "3) Who holds command at a single-unit call?", "D) Fourth answer to 7"})
    EXPECT_TRUE(text.contains(line)) << line << "\n" << text.toStdString();
  EXPECT_EQ(hwtest::PdfPageCount(path), 1);
  EXPECT_EQ(m.txtCount->Text(), "3");
}

// A form breaks before an item unless the item's height plus its reserve of lines fits below the
// top margin of 50: 5 lines for cmdPrint2, 13 for PushButton2. With a 12-point line, for instance,
// the cmdPrint2 reserve adds 60 points. At exact the first item stays on page 1; one point less
// moves it to page 2.
TEST_F(ChapterPrintsTest, EachPaperFormBreaksAtItsReserve) {
  const QString first = "1) Which gauge shows the pressure leaving the pump?";
  struct Case {
    const char* button;
    int reserve;
  } cases[] = {{"cmdPrint2", 5}, {"PushButton2", 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const int exact = 50 + int(Height(first) + c.reserve * Line());
    for (int height : {exact, exact - 1}) {
      fw::App::Instance().ResetForTests();
      frmMain& m = OpenSession("Pumps");
      fw::Graphics* g = Push(m.Find<fw::PushButton>(c.button), PrintAnswer::Recorded(612, height));
      int page = 0;
      for (const fw::DrawnText& t : g->Texts())
        if (t.text == first) page = t.page;
      EXPECT_EQ(page, height == exact ? 1 : 2) << height;
      // The page-graphics forms without head draw nothing but the items.
      if (QString(c.button) == "cmdPrint2") {
        // 20 texts are four items of five lines each, so no head, footer or page number is drawn.
        EXPECT_EQ(g->Texts().size(), 20u);
      }
    }
  }
}

// One point too short moves the first item off page 1. The page numbers at 300,730 must still run
// 1 to 5, each once and on its own page.
TEST_F(ChapterPrintsTest, PrintNootesNumbersPagesWithoutRepeatWhenTheFirstItemMovesOn) {
  frmMain& m = OpenSession("Pumps");
  const int tooShort = 50 + int(Height("1) Which gauge shows the pressure leaving the pump?") + 13 * Line()) - 1;
  fw::Graphics* g = Push(m.PushButton2, PrintAnswer::Recorded(612, tooShort));
  QStringList numbers;
  for (const fw::DrawnText& t : g->Texts())
    if (t.x == 300 && t.y == 730) numbers << QString("%1:%2").arg(t.page).arg(t.text);
  EXPECT_EQ(numbers, QStringList({"1:1", "2:2", "3:3", "4:4", "5:5"}));
}

// The added rows take QNUM 5 to 24 with answer texts a1 to d20. So "D) d20" coming last shows QNUM
// order, and txtN counts all 24. No line may fall below 50 + 540, the slice height, and at least
// two pages are needed.
TEST_F(ChapterPrintsTest, TextBlockPrintsInSlicesAndEmptiesThePrintBox) {
  // Twenty more Pumps questions: the block runs past one slice of 540 points.
  for (int i = 0; i < 20; ++i)
    Exec(QString("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, FF) VALUES "
                 "('Extra question %1?', 'a%1', 'b%1', 'c%1', 'd%1', 'A', 'Pumps', '%2', '1')")
             .arg(i + 1)
             .arg(i + 5));
  frmMain& m = OpenSession("Pumps");
  fw::Graphics* g = Push(m.cmdPrint);
  QStringList lines;
  double lowest = 0;
  for (const fw::DrawnText& t : g->Texts()) {
    lines << t.text;
    EXPECT_EQ(t.size, 10);
    EXPECT_EQ(t.font, "System");
    EXPECT_EQ(t.color, QColor(Qt::black));
    EXPECT_EQ(t.x, 50);
    EXPECT_GE(t.y, 50);
    lowest = std::max(lowest, t.y);
  }
  EXPECT_LE(lowest, 50 + 540);
  EXPECT_GE(g->PageCount(), 2);
  EXPECT_EQ(lines.mid(0, 5), Items({kPumps.begin()[0]}, false));
  EXPECT_EQ(lines.last(), "D) d20");
  EXPECT_EQ(lines.filter(") Extra question").size(), 20);
  EXPECT_EQ(m.txtPrintBox->Text(), "");
  EXPECT_EQ(m.txtPrintBox->TextSize(), 10);
  EXPECT_EQ(m.txtN->Text(), "24");
}

// Hose Loads has no questions. PushButton2 prints from rs, so it is handed an empty select. Every
// button then prints nothing, empties txtPrintBox and sets txtSet to 0.
TEST_F(ChapterPrintsTest, AnEmptyChapterPrintsNoItem) {
  for (const char* button : {"cmdPrint", "cmdPrint2", "PushButton2"}) {
    SCOPED_TRACE(button);
    fw::App::Instance().ResetForTests();
    frmMain& m = OpenSession("Pumps");
    m.txtK->SetText("Hose Loads");  // a chapter with no questions
    if (QString(button) == "PushButton2") m.rs = m.KT9D.SQLSelect("SELECT * FROM Questions WHERE 0");
    fw::Graphics* g = Push(m.Find<fw::PushButton>(button));
    EXPECT_TRUE(g->Texts().empty());
    EXPECT_EQ(m.txtPrintBox->Text(), "");
    EXPECT_EQ(m.txtSet->Text(), "0");
  }
}

}  // namespace
