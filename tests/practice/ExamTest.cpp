// The simulated exam window: its design, the six exam chapters with their high scores,
// average and total, and the launch of a session on the chosen chapter.

#include <QStringList>

#include "DesignListing.h"
#include "PracticeTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "practice/PracticeWindows.h"
#include "study/frmMain.h"

namespace {

using hwtest::RowOf;
using hwtest::Rows;

class ExamTest : public PracticeTestBase {
 protected:
  // The exam window is opened through the contents window's button, and then fetched with
  // Existing, so this helper never creates it itself.
  frmNR& Open() {
    Contents().cmdNR->Push();
    frmNR* w = fw::Existing<frmNR>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // The line is written into the Chapters row whose Chapter matches. Because this ASSERT sits in a
  // helper, on failure it leaves only the helper.
  void SetLine(const QString& chapter, const QString& line) {
    ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", line, chapter));
  }
  // The fields are read in this order: the five category fields, then all categories (txtScore1),
  // the average (txtScore) and the total (txtTotal). The expected lists in the score test follow
  // that order.
  static QStringList Scores(frmNR& w) {
    QStringList out;
    for (fw::TextField* f : {w.txt1, w.txt2, w.txt3, w.txt4, w.txt5, w.txtScore1, w.txtScore, w.txtTotal})
      out << f->Text();
    return out;
  }
};

TEST_F(ExamTest, ControlListMatchesTheDesign) {
  frmNR& w = Open();
  // The listing holds one row per control in creation order. For a Line, its left, top, width and
  // height columns are compared with the two endpoints.
  const auto expected = hwtest::ReadListing("frmNR.design.tsv");
  ASSERT_EQ(w.ControlCount(), 29);
  ASSERT_EQ(expected.size(), 29u);
  for (int i = 0; i < w.ControlCount(); ++i) {
    const hwtest::ExpectedControl& e = expected[size_t(i)];
    fw::Control* c = w.Control(i);
    SCOPED_TRACE(e.name.toStdString());
    if (auto* line = dynamic_cast<fw::Line*>(c)) {
      EXPECT_EQ(line->Name(), e.name);
      EXPECT_EQ((QList<int>{line->X1(), line->Y1(), line->X2(), line->Y2()}),
                (QList<int>{e.left, e.top, e.width, e.height}));
      EXPECT_EQ(line->BorderColor(), QColor(Qt::white));
      continue;
    }
    // The wired events are sorted so that the order in which events were wired does not affect the
    // comparison.
    QStringList wired = c->WiredEvents();
    wired.sort();
    // The opening fills the list and the score fields; the explanation is checked below.
    const bool filled = e.type == "Listbox" || (e.name.startsWith("txt") && e.type == "TextField") || e.name == "txtRead";
    hwtest::ExpectAsListed(c, e, wired, e.textSize, !filled);
  }
  for (fw::Label* l : {w.StaticText1, w.txtAir, w.txtTra, w.txtAll1}) {
    EXPECT_TRUE(l->Bold());
    EXPECT_EQ(l->TextColor(), QColor(Qt::white));
  }
  EXPECT_EQ(w.StaticText8->Alignment(), int(fw::AlignCenter));
  for (fw::TextField* f : {w.txtChapter, w.txt1, w.txtScore, w.txtTotal}) EXPECT_TRUE(f->ReadOnly());
  EXPECT_EQ(w.txt3->Alignment(), int(fw::AlignRight));
  EXPECT_FALSE(w.txtK->ReadOnly());
  EXPECT_TRUE(w.txtRead->ReadOnly());
  // The explanation is split on empty lines, which are two CRs, into its five paragraphs.
  const QStringList paragraphs = w.txtRead->Text().split("\r\r");
  ASSERT_EQ(paragraphs.size(), 5);
  EXPECT_TRUE(paragraphs[0].startsWith("Many EMT candidates who are seeking a National Registry Certification"));
  EXPECT_TRUE(paragraphs[3].startsWith("A word of caution. This is NOT the National Registry Test! Your test will be "
                                       "completely different.  Use this only as an exercise"));
  EXPECT_TRUE(paragraphs[3].contains(QString::fromUtf8("Don\u2019t study these questions and ignore the other 2000.")));
  EXPECT_EQ(w.FocusOrder(), (QStringList{"List1", "txtChapter", "cmdExit", "txt1", "txt2", "txt4", "txt5", "txt3",
                                         "txtScore", "cmdLaunch", "txtRead", "cmdRead", "txtScore1", "txtTotal"}));
  EXPECT_EQ(w.Title(), "National Registry Simulated Exam");
  EXPECT_EQ(w.Width(), 996);
  EXPECT_EQ(w.Height(), 365);
  EXPECT_FALSE(w.Resizeable());
  ASSERT_NE(w.Backdrop(), nullptr);
  EXPECT_EQ(w.txtChapter->Text(), "");
  EXPECT_EQ(w.List1->ListIndex(), -1);
}

// Each white rule is drawn 3 points wide, as designed, along its whole length: hiding it
// changes three rows of the window, from the rule's first column to its last.
TEST_F(ExamTest, TheWhiteRulesAreThreePointsWide) {
  frmNR& w = Open();
  // Each grab renders the content widget off screen. When HW_SCREENSHOT_DIR is set, one image is
  // also saved there.
  const auto grab = [&] { return w.ContentWidget()->grab().toImage(); };
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    ASSERT_TRUE(grab().save(dir + "/exam-window.png"));
  }
  for (fw::Line* line : {w.Line1, w.Line2}) {
    SCOPED_TRACE(line->Name().toStdString());
    const QImage shown = grab();
    line->SetVisible(false);
    const QImage hidden = grab();
    line->SetVisible(true);
    // Pixels are compared between the shown and hidden states within 6 points of the rule. For a
    // rule at Y1 = 100, only rows 99, 100 and 101 may differ.
    const int middle = (line->X1() + line->X2()) / 2;
    QList<int> rows, columns;
    for (int y = line->Y1() - 6; y <= line->Y1() + 6; ++y)
      if (shown.pixel(middle, y) != hidden.pixel(middle, y)) rows << y;
    for (int x = line->X1() - 6; x <= line->X2() + 6; ++x)
      if (shown.pixel(x, line->Y1()) != hidden.pixel(x, line->Y1())) columns << x;
    EXPECT_EQ(rows, (QList<int>{line->Y1() - 1, line->Y1(), line->Y1() + 1}));
    ASSERT_FALSE(columns.isEmpty());
    EXPECT_EQ(columns.front(), line->X1());
    EXPECT_EQ(columns.back(), line->X2());
    EXPECT_EQ(QColor(shown.pixel(middle, line->Y1() + 1)), QColor(Qt::white));
  }
}

// The expected numbers show the rules: "E" and a missing row count as 0 in the average, and the
// total averages the average with all categories unless that is empty. For example, 100, 100 and
// three "E"s give 200 / 5 = 40, and an "E" for all categories gives (40 + 0) / 2 = 20; in the last
// case, 390 / 5 = 78 and (78 + 50) / 2 = 64.
TEST_F(ExamTest, SixChaptersWithScoresAverageAndTotal) {
  const struct {
    QStringList lines;  // the five categories, then all categories; "-" no Chapters row
    QString average, total;
  } cases[] = {
      {{"E", "E", "E", "E", "E", "E"}, "0", "0"},
      {{"", "", "", "", "", ""}, "0", "0"},
      {{"80", "90", "70", "60", "100", "70"}, "80", "75"},
      {{"80", "90", "70", "60", "100", ""}, "80", "80"},
      {{"100", "100", "E", "E", "E", "E"}, "40", "20"},
      {{"99", "98", "97", "96", "-", "50"}, "78", "64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.join(",").toStdString());
    // The chapters in the fields' order: Airway, Cardiology, Trauma, Medical, EMS, All.
    const QStringList order = {ExamChapters()[0], ExamChapters()[1], ExamChapters()[2],
                               ExamChapters()[3], ExamChapters()[4], ExamChapters()[5]};
    for (int i = 0; i < 6; ++i) {
      if (c.lines[i] == "-")
        ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Chapter = 'Renamed' WHERE Chapter = ?", order[i]));
      else
        SetLine(order[i], c.lines[i]);
    }
    frmNR& w = Open();
    EXPECT_EQ(Rows(w.List1), ExamChapters());
    QStringList shown = c.lines;
    shown.replaceInStrings("-", "");
    EXPECT_EQ(Scores(w), (shown + QStringList{c.average, c.total}));
    // The exam window is closed so that the next case's Open builds a new one that reads the
    // updated rows.
    w.cmdExit->Push();
    Pump();
    ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Chapter = ? WHERE Chapter = 'Renamed'", order[4]));
  }
}

TEST_F(ExamTest, ASelectionShowsTheChapterAndReadsTheScoresAgain) {
  frmNR& w = Open();
  // The test expects a selection to open a new database handle, which shows that the scores were
  // read again.
  sqlite3* first = w.KT9D.Handle();
  SetLine("NR - Trauma", "88");
  w.List1->SetListIndex(2);
  EXPECT_EQ(w.txtChapter->Text(), "NR - Trauma");
  EXPECT_EQ(w.txt3->Text(), "88");
  EXPECT_NE(w.KT9D.Handle(), first);
  // Clearing the selection also clears the chapter field.
  w.List1->SetListIndex(-1);
  EXPECT_EQ(w.txtChapter->Text(), "");
}

TEST_F(ExamTest, LaunchWithoutAChapterSaysSoAndStays) {
  frmNR& w = Open();
  w.cmdLaunch->Push();
  // Launch and a double click without a choice each show the same message, and neither opens a
  // study window.
  w.List1->Raise("DoubleClick");
  EXPECT_EQ(responder().Messages(), (QStringList{"Please Select A Chapter", "Please Select A Chapter"}));
  EXPECT_EQ(fw::Existing<frmNR>(), &w);
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
}

TEST_F(ExamTest, LaunchOpensASessionOnTheChapterAndItsScoreIsCredited) {
  for (bool hiddenStudyWindow : {false, true}) {
    SCOPED_TRACE(hiddenStudyWindow ? "a hidden study window alive" : "no study window");
    frmContents& c = Contents();
    if (hiddenStudyWindow) {
      // Get inside the assertion leaves a study window alive but hidden before the launch.
      c.txtK->SetText("Pumps");
      ASSERT_FALSE(fw::Get<frmMain>().Visible());  // as a print from the contents window leaves it
    }
    frmNR& w = Open();
    w.List1->SetListIndex(RowOf(w.List1, "NR - Trauma"));
    if (hiddenStudyWindow)
      w.List1->Raise("DoubleClick");
    else
      w.cmdLaunch->Push();
    Pump();
    EXPECT_EQ(fw::Existing<frmNR>(), nullptr);
    EXPECT_EQ(c.txtK->Text(), "NR - Trauma");
    EXPECT_TRUE(c.Visible());
    frmMain* m = fw::Existing<frmMain>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Visible());
    EXPECT_EQ(m->txtK->Text(), "NR - Trauma");
    EXPECT_EQ(m->txtChapter->Text(), "NR - Trauma");
    // Each pass types a different score, so the second pass's 90 cannot be left over from the
    // first pass's 80.
    m->txtScore->SetText(hiddenStudyWindow ? "90" : "80");
    m->cmdExit->Push();
    Pump();
    EXPECT_EQ(Column("SELECT Line FROM Chapters WHERE Chapter = 'NR - Trauma'"),
              QStringList{hiddenStudyWindow ? "90" : "80"});
  }
}

// A double click with the mouse on a chapter launches its session as Launch does: the
// exam window closes from inside the list's own click, and the program goes on.
TEST_F(ExamTest, ADoubleClickOnAChapterWithTheMouseLaunchesItsSession) {
  frmNR& w = Open();
  // The window is shown and events are pumped so the list is on screen before the real mouse
  // double click.
  w.Show();
  Pump(5);
  hwtest::DoubleClickRow(w.List1, RowOf(w.List1, "NR - Trauma"));
  Pump(5);
  EXPECT_EQ(fw::Existing<frmNR>(), nullptr);
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(m->txtChapter->Text(), "NR - Trauma");
}

TEST_F(ExamTest, ReadQueuesTheExplanationAndExitShowsTheContentsWindow) {
  frmNR& w = Open();
  // Two pushes must queue two speech calls, and the second must carry the explanation's text with
  // false.
  w.cmdRead->Push();
  w.cmdRead->Push();
  ASSERT_EQ(speech.Calls().size(), 2u);
  EXPECT_EQ(speech.Calls()[1], std::make_pair(w.txtRead->Text(), false));
  // The contents window is hidden first so the test can see that Exit shows it again.
  Contents().Hide();
  w.cmdExit->Push();
  Pump();
  EXPECT_EQ(fw::Existing<frmNR>(), nullptr);
  EXPECT_TRUE(Contents().Visible());
}

}  // namespace
