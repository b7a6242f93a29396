// The study window's printed reports through the contents window's two print buttons:
// the list of incorrectly answered questions with its closing page of statistics, and
// the report of the last test with its summary; sets, lines, gaps, fixed colours and
// sizes, the break test at its boundary, page numbers, cancel, and a real PDF.

#include <QTemporaryDir>

#include "PdfFiles.h"
#include "PrintTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

// Lines inside one drawn text are separated by carriage returns, so the statistics text and the
// summary are each a single string that is compared whole.
const QString CR = "\r";

// Builds the eight body lines the list report draws for one flagged question: the question with
// its printed position, the four answers, the chosen letter, the correct answer with its wording,
// and the notes. `call` only feeds the answer wording, while `number` is the position printed. For
// example, Item(4, "2", "", "D", ...) gives "You Selected--> " with nothing after it and "The
// Correct Answer--> D  -  Fourth answer to 4".
QStringList Item(int call, const QString& number, const QString& chosen, const QString& letter,
                        const QString& question, const QString& notes) {
  const QString n = QString::number(call);
  // Any letter other than A, B or C falls through to "Fourth".
  const QString correct = letter == "A" ? "First" : letter == "B" ? "Second" : letter == "C" ? "Third" : "Fourth";
  return {number + ") " + question, "A) First answer to " + n, "B) Second answer to " + n,
          "C) Third answer to " + n, "D) Fourth answer to " + n, "You Selected--> " + chosen,
          "The Correct Answer--> " + letter + "  -  " + correct + " answer to " + n, "Notes: " + notes};
}

// Prints through the contents window against a bank where Calls 2, 4 and 6 are flagged, with the
// user and statistics fields filled in as the report reads them.
class ReportsTest : public PrintTestBase {
 protected:
  void SetUp() override {
    PrintTestBase::SetUp();
    // Stops before touching the database when the base setup has already failed fatally.
    if (HasFatalFailure()) return;
    // Flagged: two in Pumps (one in lower case), one in the chapter with an apostrophe.
    Exec("UPDATE Questions SET X = 'X', Snoop = 'A' WHERE Call = '2'");
    // Call 4 is flagged with a lower-case x and has an empty Snoop. The tests expect it in the
    // list with an empty "You Selected" line, so the flag matches in either case and Snoop is what
    // is printed as the choice.
    Exec("UPDATE Questions SET X = 'x', Snoop = '' WHERE Call = '4'");
    Exec("UPDATE Questions SET X = 'X', Snoop = 'B' WHERE Call = '6'");
    Prepare();
  }
  // The user and the statistics text as the contents window shows them.
  static void Prepare() {
    // Called again after each ResetForTests below, because the reset windows would otherwise print
    // without the user name and statistics.
    frmContents& c = fw::Get<frmContents>();
    c.txtUser->SetText("Dana Reyes");
    c.staCount->SetText("Questions: 4" + CR + "Incorrect: 2");
  }
  // Joining with newlines turns a mismatch into a readable multi-line diff, not an
  // element-by-element one.
  static std::string Joined(const QStringList& l) { return l.join("\n").toStdString(); }
  // The contents window's statistics Print on a chapter (or "All").
  fw::Graphics* PrintList(const QString& chapter, PrintAnswer answer = PrintAnswer::Recorded()) {
    // Sets both txtK and txtChapter to the chapter, then queues the print dialog's answer before
    // the push. A cancelled or PDF answer records no printout, so nullptr is returned for those.
    frmContents& c = fw::Get<frmContents>();
    c.txtK->SetText(chapter);
    c.txtChapter->SetText(chapter);
    responder().NextPrint(answer);
    c.cmdReport2->Push();
    return answer.kind == PrintAnswer::Record ? responder().LastPrintout() : nullptr;
  }
  static double Line() {
    // One 10-point line on a 612 by 792 recording is the unit for every gap and page-height
    // calculation in these tests.
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextSize(10);
    return g->TextHeight();
  }
  // Keeps only the title row (y 20) and the footer row (y 730) as "page|x|text". Body lines and
  // the closing text at y 150 are left out.
  static QStringList Frames(const fw::Graphics& g) {
    QStringList out;
    for (const fw::DrawnText& t : g.Texts())
      if (t.y == 20 || t.y == 730) out << QString("%1|%2|%3").arg(t.page).arg(t.x).arg(t.text);
    return out;
  }
};

// The two flagged Pumps questions in Call order, printed as 1 and 2. Call 4 has no recorded
// choice.
const QStringList kPumpsItems = Item(2, "1", "A", "C", "What does cavitation sound like in a pump?", "NTQ") +
                                Item(4, "2", "", "D", "Where is the intake strainer fitted?", "CodeRQ");

TEST_F(ReportsTest, ListPrintsTheChaptersFlaggedQuestionsThenTheClosingPage) {
  // The Pumps items fit on page 1, so the closing statistics get page 2 to themselves. That page
  // is titled with the user instead of the chapter.
  fw::Graphics* g = PrintList("Pumps");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Joined(Body(*g)), Joined(kPumpsItems + QStringList{"Questions: 4" + CR + "Incorrect: 2"}));
  EXPECT_EQ(Frames(*g), QStringList({"1|50|Pumps", "1|50|Larkspoint Software", "1|300|1",
                                     "2|50|Report For User: Dana Reyes", "2|50|Larkspoint Software", "2|300|2"}));
  // The closing text is the last thing drawn. It differs from the body: it sits at y 150, has no
  // wrap width, is drawn at size 12 and is black.
  const fw::DrawnText& closing = g->Texts().back();
  EXPECT_EQ(QString("%1|%2|%3").arg(closing.page).arg(closing.x).arg(closing.y), "2|50|150");
  EXPECT_EQ(closing.text, "Questions: 4" + CR + "Incorrect: 2");
  EXPECT_EQ(closing.wrap, 0);
  EXPECT_EQ(closing.size, 12);
  EXPECT_EQ(closing.color, QColor(Qt::black));
  const QColor red(255, 0, 0), grey(51, 51, 51);
  for (const fw::DrawnText& t : g->Texts()) {
    SCOPED_TRACE(t.text.toStdString());
    EXPECT_EQ(t.font, "System");  // no typeface is set
    if (&t == &closing) continue;
    // Titles are 15 points and everything else is 10. The title and the left footer text are red;
    // the page number and the body are grey.
    EXPECT_EQ(t.size, t.y == 20 ? 15 : 10);
    EXPECT_EQ(t.color, (t.y == 20 || (t.y == 730 && t.x == 50)) ? red : grey);
    if (t.y != 20 && t.y != 730) {
      EXPECT_EQ(t.wrap, 468);
    }
  }
  // Gaps: one line after the question, D, the choice and the correct answer, two after
  // the notes.
  std::vector<int> ys;
  for (const fw::DrawnText& t : g->Texts())
    if (t.x == 50 && t.y >= 50 && t.y != 730 && t.y != 150) ys.push_back(int(t.y));
  const int L = int(Line());
  // Each text advances one line plus gaps[i % 8] extra lines. This needs exactly eight single-line
  // texts per question. With L = 12, the question to A is 24, A to B is 12, and notes to the next
  // question is 36.
  const int gaps[] = {1, 0, 0, 0, 1, 1, 1, 2};
  for (int i = 0; i + 1 < int(ys.size()); ++i) EXPECT_EQ(ys[i + 1] - ys[i], L + gaps[i % 8] * L) << i;

  // The study window holding the printed set exists after the print. txtN, txtP and txtSnoop2 end
  // on the second item (Call 4), while txtSet is back at position 1.
  frmMain& m = fw::Get<frmMain>();
  EXPECT_FALSE(m.Visible());  // created for the printout, kept hidden
  EXPECT_EQ(m.txtN->Text(), "2");
  EXPECT_EQ(m.txtP->Text(), "2");
  EXPECT_EQ(m.txtSnoop2->Text(), "Fourth answer to 4");
  EXPECT_EQ(m.txtCount->Text(), "2");
  EXPECT_EQ(m.txtQNUM->Text(), "2");  // the first flagged question, shown
  EXPECT_EQ(m.txtSet->Text(), "1");
}

TEST_F(ReportsTest, ListTitlesTheBankAllAndMatchesAChapterWithAnApostrophe) {
  // "All" adds Call 6 from its own chapter as item 3, and the page title is the word All itself.
  fw::Graphics* all = PrintList("All");
  EXPECT_EQ(Joined(Body(*all)), Joined(kPumpsItems + Item(6, "3", "B", "B", "When is a personnel count taken?", "SCQ") +
                                      QStringList{"Questions: 4" + CR + "Incorrect: 2"}));
  EXPECT_EQ(Frames(*all)[0], "1|50|All");
  // Resets the windows so the second printout starts fresh. Prepare puts the user and the
  // statistics back.
  fw::App::Instance().ResetForTests();
  Prepare();
  // A chapter name holding a single quote must still match its one flagged question, Call 6, which
  // is then numbered 1.
  fw::Graphics* chief = PrintList("Chief's Orders");
  EXPECT_EQ(Joined(Body(*chief)), Joined(Item(6, "1", "B", "B", "When is a personnel count taken?", "SCQ") +
                                        QStringList{"Questions: 4" + CR + "Incorrect: 2"}));
  EXPECT_EQ(Frames(*chief)[0], "1|50|Chief's Orders");
}

TEST_F(ReportsTest, NoFlaggedQuestionGivesTheClosingPageAloneNumberedOne) {
  // Ladders has no flagged question, so the printout is the closing page alone. It is titled with
  // the user and numbered 1, and the hidden study window counts 0.
  fw::Graphics* g = PrintList("Ladders");
  EXPECT_EQ(Placed(*g), QStringList({"1|50|20|Report For User: Dana Reyes", "1|50|730|Larkspoint Software",
                                     "1|300|730|1", "1|50|150|Questions: 4" + CR + "Incorrect: 2"}));
  EXPECT_EQ(fw::Get<frmMain>().txtCount->Text(), "0");
}

TEST_F(ReportsTest, BreakTestKeepsAnExactFitOnThePage) {
  fw::Graphics* tall = PrintList("Pumps");
  int secondY = 0;
  // Takes the y of the second item's question on a normal page, as the start of the item whose fit
  // is tested.
  for (const fw::DrawnText& t : tall->Texts())
    if (t.text.startsWith("2) ")) secondY = int(t.y);
  auto g = fw::Graphics::PageRecording(612, 792);
  g->SetTextSize(10);
  // 13 lines is the rest of the item by the gap table above: one blank line, A to D, a blank line,
  // the choice, a blank line, the correct answer, a blank line, the notes, and the two lines after
  // them. A page exactly this tall ends where the item ends.
  const int exact = secondY + int(g->StringHeight("2) Where is the intake strainer fitted?", 468) + 13 * g->TextHeight());
  fw::App::Instance().ResetForTests();
  Prepare();
  // Page height equal to the item's end: the item stays on page 1, so there are two pages.
  fw::Graphics* fits = PrintList("Pumps", PrintAnswer::Recorded(612, exact));
  EXPECT_EQ(fits->PageCount(), 2);
  fw::App::Instance().ResetForTests();
  Prepare();
  // One point less: the item moves to page 2 under a repeated Pumps title, and the closing page
  // becomes page 3.
  fw::Graphics* moves = PrintList("Pumps", PrintAnswer::Recorded(612, exact - 1));
  EXPECT_EQ(moves->PageCount(), 3);
  EXPECT_EQ(Frames(*moves), QStringList({"1|50|Pumps", "1|50|Larkspoint Software", "1|300|1", "2|50|Pumps",
                                         "2|50|Larkspoint Software", "2|300|2", "3|50|Report For User: Dana Reyes",
                                         "3|50|Larkspoint Software", "3|300|3"}));
  // Relies on each page drawing its footer number before its body. The text after page 2's number
  // is the moved question, placed at the top of the body (y 50).
  EXPECT_EQ(Placed(*moves)[Placed(*moves).indexOf("2|300|730|2") + 1], "2|50|50|2) Where is the intake strainer fitted?");
}

TEST_F(ReportsTest, CancelledListStillReplacesTheSet) {
  // Opens a Ladders session of three questions, which the printout's set is then expected to
  // replace.
  frmMain& m = OpenSession("Ladders");
  ASSERT_EQ(m.txtCount->Text(), "3");
  // Cancelling records no printout, yet the window now shows the "All" flagged set. That set also
  // has three questions (Calls 2, 4, 6), so the count stays 3 while the question shown becomes
  // Call 2's.
  PrintList("All", PrintAnswer::Cancelled());
  EXPECT_TRUE(responder().Printouts().empty());
  EXPECT_EQ(m.txtCount->Text(), "3");
  EXPECT_EQ(m.rs->RecordCount(), 3);
  EXPECT_EQ(m.txtQuestion->Text(), "What does cavitation sound like in a pump?");
}

TEST_F(ReportsTest, ListToARealPdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("list.pdf");
  PrintList("Pumps", PrintAnswer::ToPdf(path));
  // Pump runs before the file is read back.
  Pump();
  const QString text = hwtest::PdfText(path);
  for (const QString& expected : {QString("1) What does cavitation sound like in a pump?"),
                                  QString("The Correct Answer--> C - Third answer to 2"),
                                  QString("Report For User: Dana Reyes"), QString("Incorrect: 2")})
    EXPECT_TRUE(text.simplified().contains(expected.simplified())) << expected.toStdString() << "\n" << text.toStdString();
  EXPECT_EQ(hwtest::PdfPageCount(path), 2);
}

// The settings row and the contents window hold the same last test: Pumps, 7 right, 3 wrong, score
// 70, last question 10.
class LastTestReportTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    if (HasFatalFailure()) return;
    Exec("UPDATE Settings1 SET Correct = '7', Incorrect = '3', Score = '70', Count = '10', Total = '4', "
         "Chapter = 'Pumps'");
    Last("Pumps", "7", "3");
  }
  // The last test as the contents window holds it.
  static void Last(const QString& chapter, const QString& correct, const QString& incorrect) {
    frmContents& c = fw::Get<frmContents>();
    c.txtChapterLook->SetText(chapter);
    c.txtDate->SetText("Sunday, December 13, 2026");
    c.txtTime2->SetText("8:15 PM");
    c.txtTime->SetText("00:12:05");
    c.txtCorrect->SetText(correct);
    c.txtIncorrect->SetText(incorrect);
    c.txtScore->SetText("70");
    c.txtCount->SetText("10");
    // A non-empty txtN is what lets the ticked box print the list. The last test of this file
    // clears it and gets no list.
    c.txtN->SetText("2");
  }
  fw::Graphics* PrintReport(bool withList, PrintAnswer answer = PrintAnswer::Recorded()) {
    frmContents& c = fw::Get<frmContents>();
    // The checkbox decides whether the flagged list is printed before the summary page.
    c.chkQuestions->SetValue(withList);
    responder().NextPrint(answer);
    c.cmdPrint->Push();
    return answer.kind == PrintAnswer::Record ? responder().LastPrintout() : nullptr;
  }
  // Expected summary text, matched character for character, including the double spaces after some
  // colons and the missing space after "Application:". `answered` is the numeric sum of correct
  // and incorrect. `notAnswered` is inChapter minus answered, floored at 0.
  static QString Summary(const QString& chapter, const QString& correct, const QString& incorrect, int answered,
                         int notAnswered, int inChapter) {
    return "Chapter Name: " + chapter + CR + CR + "Date Of Access:  Sunday, December 13, 2026" + CR +
           "Time Of Access: 8:15 PM" + CR + "Time Duration:  00:12:05" + CR + CR +
           "Number Of Questions Answered Correctly: " + correct + CR +
           "Number Of Questions Answered Incorrectly:  " + incorrect + CR + CR +
           "Total Number Of Questions Answered:  " + QString::number(answered) + CR +
           "Total Number Of Questions Not Answered:  " + QString::number(notAnswered) + CR + CR + "Score:  70" + CR +
           "Last Question Answered:  10" + CR + CR + chapter + " Has A Total Of " + QString::number(inChapter) +
           " Questions." + CR + "Total Number Of Incorrectly Answered Questions Since Last Reset: 2" + CR + CR +
           "Total Number Of Questions In Application:12" + CR;
  }
};

TEST_F(LastTestReportTest, WithoutTheListOnePageOfSummary) {
  // Unticked box: a single summary page, and the study window is shown holding the chapter's
  // flagged questions.
  fw::Graphics* g = PrintReport(false);
  EXPECT_EQ(Placed(*g), QStringList({"1|50|20|Report For User: Dana Reyes", "1|50|730|Larkspoint Software",
                                     "1|300|730|1", "1|50|150|" + Summary("Pumps", "7", "3", 10, 0, 4)}));
  EXPECT_EQ(g->Texts().back().size, 12);
  frmMain& m = fw::Get<frmMain>();
  EXPECT_TRUE(m.Visible());
  EXPECT_EQ(m.txtCount->Text(), "2");  // the flagged questions of the chapter, selected
}

TEST_F(LastTestReportTest, SummaryCountsTheChaptersQuestionsAndNeverGoesBelowNothing) {
  struct Case {
    QString chapter, correct, incorrect;
    int answered, notAnswered, inChapter;
  } cases[] = {
      {"Pumps", "7", "3", 10, 0, 4},  // more answered than the chapter holds: 0, not -6
      {"Pumps", "1", "", 1, 3, 4},
      {"All", "", "", 0, 12, 12},
      {"Chief's Orders", "2x", "1", 3, 0, 3},
      {"Ladders", "1", "1", 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter.toStdString());
    // Only the summary text is compared, so Prepare's user name is not needed after the reset.
    fw::App::Instance().ResetForTests();
    Last(c.chapter, c.correct, c.incorrect);
    fw::Graphics* g = PrintReport(false);
    EXPECT_EQ(g->Texts().back().text,
              Summary(c.chapter, c.correct, c.incorrect, c.answered, c.notAnswered, c.inChapter));
  }
}

TEST_F(LastTestReportTest, WithTheListPagesTitledByTheirFirstQuestionsChapterAndTheSummaryLast) {
  Last("All", "7", "3");
  // A page 20 lines tall holds one item, forcing a break after each question.
  fw::Graphics* g = PrintReport(true, PrintAnswer::Recorded(612, 50 + int(20 * Line())));
  QStringList titles;
  for (const fw::DrawnText& t : g->Texts())
    if (t.y == 20) titles << QString("%1|%2").arg(t.page).arg(t.text);
  // Each list page is titled with its first question's chapter: Calls 2 and 4 are Pumps, Call 6 is
  // Chief's Orders. The summary page carries the user as its title.
  EXPECT_EQ(titles, QStringList({"1|Pumps", "2|Pumps", "3|Chief's Orders", "4|Report For User: Dana Reyes"}));
  EXPECT_EQ(g->Texts().back().text, Summary("All", "7", "3", 10, 2, 12));
  // txtP ends equal to the last page's number, as in the first list test.
  EXPECT_EQ(fw::Get<frmMain>().txtP->Text(), "4");
}

TEST_F(LastTestReportTest, ScoreGroupShowsTheSessionsOwnCountsAgainAfterTheReport) {
  for (const bool printed : {true, false}) {
    SCOPED_TRACE(printed ? "printed" : "cancelled");
    fw::App::Instance().ResetForTests();
    Prepare();
    Last("Pumps", "7", "3");
    frmMain& m = OpenSession("Ladders");
    // 99 is a value the report must not overwrite with the last test's 7, whether it prints or is
    // cancelled.
    m.txtCorrect->SetText("99");
    const size_t printouts = responder().Printouts().size();
    PrintReport(true, printed ? PrintAnswer::Recorded() : PrintAnswer::Cancelled());
    EXPECT_EQ(QStringList({m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtScore->Text(), m.txtCount1->Text()}),
              QStringList({"99", "0", "0", "0"}));
    // The last test's place and chapter are still loaded.
    EXPECT_EQ(m.txtQNUMLook->Text(), "4");
    EXPECT_EQ(m.txtChapterLook->Text(), "Pumps");
    // The study window in view keeps its chapter: Ladders has no flagged question.
    EXPECT_EQ(m.txtCount->Text(), "0");
    EXPECT_EQ(responder().Printouts().size(), printouts + (printed ? 1 : 0));
  }
}

// Settings1 and the newest results row after the study window's Exit.
class ReportThenExitTest : public LastTestReportTest {
 protected:
  // The settings counts joined as "correct|incorrect|score|count", followed by the score of the
  // newest Remember row by rowid.
  QStringList Stored() {
    return {Value("SELECT Correct || '|' || Incorrect || '|' || Score || '|' || Count FROM Settings1"),
            Value("SELECT Score FROM Remember ORDER BY rowid DESC LIMIT 1")};
  }
  static void Choose(fw::RadioButton* o) {
    // An option already chosen is left as it is instead of being set again.
    if (!o->Value()) o->SetValue(true);
  }
};

TEST_F(ReportThenExitTest, ExitAfterTheReportStoresNothingOfTheReportedTest) {
  for (const bool printed : {true, false}) {
    SCOPED_TRACE(printed ? "printed" : "cancelled");
    fw::App::Instance().ResetForTests();
    Prepare();
    // Restores the stored 7|3|70|10 each round, since Exit in the previous round overwrote it.
    Exec("UPDATE Settings1 SET Correct = '7', Incorrect = '3', Score = '70', Count = '10', Total = '4', "
         "Chapter = 'Pumps'");
    Last("Pumps", "7", "3");
    // The study window that the command opens starts from nothing.
    PrintReport(false, printed ? PrintAnswer::Recorded() : PrintAnswer::Cancelled());
    frmMain& m = fw::Get<frmMain>();
    ASSERT_TRUE(m.Visible());
    EXPECT_EQ(QStringList({m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtScore->Text(), m.txtCount1->Text()}),
              QStringList({"0", "0", "0", "0"}));
    m.cmdExit->Push();
    // Exit writes the window's zero counts over the last test and adds a results row scoring 0.
    EXPECT_EQ(Stored(), QStringList({"0|0|0|0", "0"}));
  }
}

TEST_F(ReportThenExitTest, AnswersCountOnFromTheSessionsOwnCountsAfterTheReport) {
  // In this state, choosing an option answers at once, so the count moves without the answer
  // button.
  Exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
  frmMain& m = OpenSession("Pumps");
  Choose(m.optB);  // Call 1: right
  ASSERT_EQ(m.txtCorrect->Text(), "1");
  PrintReport(false, PrintAnswer::Cancelled());
  // The set is now the chapter's flagged questions, Call 2 then Call 4 (D is right); the
  // first position is marked answered already.
  m.cmdNext->Push();
  ASSERT_EQ(m.txtCall->Text(), "4");
  // A is wrong for Call 4, giving 1 right of 2 answered and a score of 50.
  Choose(m.optA);
  EXPECT_EQ(QStringList({m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtScore->Text(), m.txtCount1->Text()}),
            QStringList({"1", "1", "50", "2"}));
  m.cmdExit->Push();
  EXPECT_EQ(Stored(), QStringList({"1|1|50|2", "50"}));
}

TEST_F(LastTestReportTest, EmptyUserNameAndAnUncountedChapterAskNoList) {
  // A blank user name prints as the label followed by the blank, and an empty txtN clears the box,
  // so no list is asked.
  fw::Get<frmContents>().txtUser->SetText(" ");
  fw::Get<frmContents>().txtN->SetText("");
  fw::Graphics* g = PrintReport(true);
  EXPECT_EQ(Texts(*g)[0], "Report For User:  ");
  EXPECT_EQ(g->PageCount(), 1);  // the box was cleared: no list
  EXPECT_FALSE(fw::Get<frmContents>().chkQuestions->Value());
}

}  // namespace
