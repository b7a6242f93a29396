// Choosing a row of the chapter results table: the chapter's last sessions listed and
// graphed, its figures recounted, the contents window moved to it, the heading and the
// session count; a cleared selection; the ranking list's own selection and step.

#include "ProgressTestBase.h"
#include "charts/Chart123Data.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "progress/frmRemember.h"

namespace {

// Adds only a score-list builder. Scores(n, from) gives n strings counting up from "from":
// Scores(3) is 1, 2, 3, and Scores(10, 16) is 16 to 25.
class ChoosingTest : public ProgressTestBase {
 protected:
  static QStringList Scores(int n, int from = 1) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << QString::number(from + i);
    return out;
  }
};

// Expected outcome of choosing a chapter with a given number of sessions: caption, listed numbers
// and scores, total count (count2) and number listed (num).
struct SessionsCase {
  int sessions;
  QString caption;
  QStringList numbers;  // column 0 from the top
  QStringList scores;   // column 2 from the top
  QString count2, num;
};

TEST_F(ChoosingTest, LastSessionsForOneSeveralAndOverTen) {
  // Fewer than ten sessions are all listed. More than ten show only the last ten: for 25 sessions,
  // scores 16 to 25, numbered 10 down to 1.
  const SessionsCase cases[] = {
      {1, "Only Session For Chapter K1 For  Sam", {"1"}, {"1"}, "1", "1"},
      {4, "Last 4 Sessions For Chapter K4 For  Sam", {"4", "3", "2", "1"}, {"1", "2", "3", "4"}, "4", "4"},
      {10, "Last 10 Sessions For Chapter K10 For  Sam",
       {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}, Scores(10), "10", "10"},
      {25, "Last 10 Sessions For Chapter K25 For  Sam",
       {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}, Scores(10, 16), "25", "10"},
  };
  std::vector<ChapterSeed> seeds;
  // Each chapter is named K plus its session count, with high score 90 and scores from 1 up. All
  // are seeded before the window opens.
  for (const SessionsCase& c : cases) seeds.push_back({"K" + QString::number(c.sessions), "90", Scores(c.sessions)});
  Seed(seeds);
  frmRemember& w = OpenThroughContents();
  for (const SessionsCase& c : cases) {
    SCOPED_TRACE(c.sessions);
    ChooseChapter(w, "K" + QString::number(c.sessions));
    EXPECT_EQ(w.lblGraph->Text(), c.caption);
    EXPECT_EQ(ColumnCells(w.List2, 0), c.numbers);
    EXPECT_EQ(ColumnCells(w.List2, 2), c.scores);  // oldest shown first, the newest last
    EXPECT_EQ(w.List2->Heading(2), "Score");
    EXPECT_EQ(w.List2->Heading(3), "Date");
    EXPECT_EQ(w.txtCount2->Text(), c.count2);
    EXPECT_EQ(w.txtNum->Text(), c.num);
    // txtCount3 holds every session of the chapter, 25 for K25, while num stops at 10.
    EXPECT_EQ(w.txtCount3->Text(), QString::number(c.sessions));
    // The graph shows the listed rows in their order, titled by "#", valued by score.
    EXPECT_EQ(GraphTitles(w), c.numbers);
    // The first graph value is the top row's score, for example 16 for K25.
    EXPECT_EQ(Graph(w).Value(0, 0), c.scores.front().toDouble());
  }
}

TEST_F(ChoosingTest, ChoosingAChapterRecountsAndMovesTheContentsWindow) {
  Seed({{"Pumps", "95", {"40", "95", "70", "60"}}, {"Ladders", "80", {"80"}}});
  frmRemember& w = OpenThroughContents();
  speech.Clear();
  ChooseChapter(w, "Pumps");
  // The first speech call on choosing is " " with the flag set.
  EXPECT_EQ(speech.Calls().front(), (std::pair<QString, bool>{" ", true}));
  EXPECT_EQ(w.txtK->Text(), "Pumps");
  EXPECT_EQ(w.txtHighScore->Text(), "95");
  EXPECT_TRUE(w.cmdClearChapter->Enabled());
  EXPECT_EQ(w.lblName->Text(),
            "This table shows the testing results for the last 10 sessions for the currently displayed chapter.");
  EXPECT_EQ(w.txtCount2->Text(), "4");
  // Average of 40, 95, 70 and 60 is 265 / 4 = 66.25, shown as "66".
  EXPECT_EQ(w.txtAllSessions->Text(), "66");
  EXPECT_EQ(w.txtLowScore->Text(), "40");
  // 40 is under 50, 60 is under 70, and 95 is over 80. The 70 counts in none of the three.
  EXPECT_EQ(w.txtUnder50->Text(), "1");
  EXPECT_EQ(w.txtUnder70->Text(), "1");
  EXPECT_EQ(w.txtOver80->Text(), "1");
  EXPECT_EQ(w.txtCount3->Text(), "4");
  EXPECT_EQ(w.lblTitle->Text(), "Chapter Results - Pumps For Sam\r Between 01/02/26 And 12/13/26");
  frmContents& c = Contents();
  // Choosing also moves the contents window to the chapter and its last score and study time.
  EXPECT_EQ(c.txtK->Text(), "Pumps");
  EXPECT_EQ(c.txtChapter->Text(), "Pumps");
  EXPECT_EQ(c.txtLastScore->Text(), "95");
  EXPECT_EQ(c.txtMinutes->Text(), "5");
  EXPECT_EQ(c.txtHours->Text(), "1");
  EXPECT_EQ(w.staCount->Text(), c.staCount->Text());
  // staCount copies the contents window's value but stays hidden while the graph shows.
  EXPECT_FALSE(w.staCount->Visible());  // fetched while the graph is shown

  // Another chapter replaces every chapter-dependent value.
  ChooseChapter(w, "Ladders");
  EXPECT_EQ(ColumnCells(w.List2, 1), (QStringList{"Ladders"}));
  EXPECT_EQ(w.txtHighScore->Text(), "80");
  EXPECT_EQ(c.txtK->Text(), "Ladders");
  EXPECT_EQ(w.txtCount3->Text(), "1");
  EXPECT_TRUE(w.lblTitle->Text().startsWith("Chapter Results - Ladders For Sam\r Between 01/06/26"));
}

TEST_F(ChoosingTest, StatisticsAndCoachingShowTheChosenChaptersOwnStudyTime) {
  // Ladders 2 h 35 min, Pumps no time at all, Chief's Orders (the last session's
  // chapter, held by the contents window when the progress window opens) 1 h 5 min.
  Seed({{"Pumps", "95", {"40"}}, {"Ladders", "80", {"80"}}, {"Chief's Orders", "70", {"70"}}}, "Sam",
       "UPDATE Chapters SET Hours = '2', Minutes = '35' WHERE Chapter = 'Ladders';"
       "UPDATE Chapters SET Hours = '', Minutes = '' WHERE Chapter = 'Pumps';"
       "UPDATE Settings1 SET Chapter = 'Chief''s Orders';");
  frmRemember& w = OpenThroughContents();
  // Ladders is chosen again after Pumps, which shows that neither Pumps' blank time nor any
  // earlier value sticks.
  const struct {
    QString chapter, statistics, coaching;
  } choices[] = {
      {"Ladders", "Study Time: 2 Hours & 35 Minutes", "spent a total of 2 hours and 35 minutes"},
      {"Pumps", "Study Time: 0 Hours & 0 Minutes", "spent a total of  hours and  minutes"},
      {"Ladders", "Study Time: 2 Hours & 35 Minutes", "spent a total of 2 hours and 35 minutes"},
      {"Chief's Orders", "Study Time: 1 Hours & 5 Minutes", "spent a total of 1 hours and 5 minutes"},
  };
  for (const auto& c : choices) {
    SCOPED_TRACE(c.chapter.toStdString());
    ChooseChapter(w, c.chapter);
    EXPECT_TRUE(w.staCount->Text().contains(c.statistics)) << w.staCount->Text().toStdString();
    EXPECT_TRUE(w.txtCoach->Text().contains(c.coaching)) << w.txtCoach->Text().toStdString();
    // The contents window's shown hours and minutes follow its stored ones for every chapter.
    EXPECT_EQ(Contents().txtDHours->Text(), Contents().txtHours->Text());
    EXPECT_EQ(Contents().txtDMinutes->Text(), Contents().txtMinutes->Text());
  }
}

TEST_F(ChoosingTest, AClearedSelectionChangesOnlyWhatItShould) {
  Seed({{"Pumps", "95", {"40", "95"}}});
  frmRemember& w = OpenThroughContents();
  ChooseChapter(w, "Pumps");
  const QString title = w.lblTitle->Text();
  const QStringList list2 = ColumnCells(w.List2, 0);
  speech.Clear();
  // Index −1 clears the selection of the chapter list.
  w.List1->SetListIndex(-1);
  // The only speech is a single " " with the flag set.
  EXPECT_EQ(speech.Calls(), (std::vector<std::pair<QString, bool>>{{" ", true}}));
  EXPECT_EQ(w.txtK->Text(), "");
  EXPECT_EQ(w.txtCount3->Text(), "");
  EXPECT_TRUE(w.cmdClearChapter->Enabled());
  EXPECT_EQ(w.lblTitle->Text(), title);
  EXPECT_EQ(ColumnCells(w.List2, 0), list2);
  // The contents window keeps the last chosen chapter.
  EXPECT_EQ(Contents().txtK->Text(), "Pumps");
}

TEST_F(ChoosingTest, AChapterWithoutSessionsListsNothingAndSaysSo) {
  // The empty second argument is the user name, so the caption ends "For  " with nothing after it.
  Seed({{"Pumps", "", {}}, {"Ladders", "80", {"80"}}}, "");
  frmRemember& w = OpenThroughContents();
  ChooseChapter(w, "Pumps");
  EXPECT_EQ(w.List2->ListCount(), 0);
  EXPECT_EQ(w.lblGraph->Text(), "No Sessions For Chapter Pumps For  ");
  EXPECT_EQ(w.txtCount2->Text(), "0");
  // Rows() is −1 when the graph has no data rows.
  EXPECT_EQ(Graph(w).Rows(), -1);
  EXPECT_EQ(w.txtLast10->Text(), "0");
  EXPECT_EQ(w.txtAllSessions->Text(), "0");
  // With no scores the low score reads "100".
  EXPECT_EQ(w.txtLowScore->Text(), "100");
  EXPECT_EQ(w.lblTitle->Text(), "Chapter Results - Pumps For \r Between  And 12/13/26");
}

TEST_F(ChoosingTest, RankingSelectionAndNextRebuildTheSameGraph) {
  Seed({{"A", "50", {"50"}}, {"B", "40", {"40"}}, {"C", "30", {"30"}}});
  frmRemember& w = OpenThroughContents();
  const QStringList titles = GraphTitles(w);
  // With nothing chosen the graph shows the ranking list, titled 3, 2, 1.
  EXPECT_EQ(titles, (QStringList{"3", "2", "1"}));
  // ChartType is set away from 10 so that the next push shows the graph being rebuilt to type 10.
  w.Chart123Canvas1->iChart123->ChartType = 3;
  w.cmdNext->Push();  // nothing selected: the first row
  EXPECT_EQ(w.List2->ListIndex(), 0);
  EXPECT_EQ(w.Chart123Canvas1->iChart123->ChartType, 10);
  EXPECT_EQ(GraphTitles(w), titles);
  w.cmdNext->Push();
  EXPECT_EQ(w.List2->ListIndex(), 1);
  w.List2->SetListIndex(2);
  // At the last row Next does not wrap or move on, and the graph titles stay the same.
  w.cmdNext->Push();  // past the last row the selection stays
  EXPECT_EQ(w.List2->ListIndex(), 2);
  EXPECT_EQ(GraphTitles(w), titles);
}

TEST_F(ChoosingTest, RecomputingTheSelectedChapterThroughDoItBaby) {
  Seed({{"Pumps", "95", {"40", "95"}}, {"Ladders", "80", {"80"}}});
  frmRemember& w = OpenThroughContents();
  // With no row selected DoItBaby does nothing visible.
  w.DoItBaby();  // nothing selected
  EXPECT_EQ(w.txtK->Text(), "");
  w.List1->SetListIndex(1);
  w.txtLowScore->SetText("?");
  w.txtOver80->SetText("?");
  // Marks a cell of the chapter list so a rewrite of List1 would show.
  w.List1->SetCell(1, 1, "kept");
  w.DoItBaby();
  EXPECT_EQ(w.txtK->Text(), "Ladders");
  EXPECT_EQ(w.txtHighScore->Text(), "80");
  // High and low are recomputed from the one session of 80.
  EXPECT_EQ(w.txtLowScore->Text(), "80");
  EXPECT_EQ(w.txtOver80->Text(), "?");  // not among its methods
  // List1 is not rewritten, yet List2 is rebuilt for Ladders.
  EXPECT_EQ(w.List1->Cell(1, 1), "kept");
  EXPECT_EQ(ColumnCells(w.List2, 1), (QStringList{"Ladders"}));
}

}  // namespace
