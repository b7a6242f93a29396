// The progress window's opening and its rebuild on fixture banks: the results table, the
// ranking by number, the graph's data, counts, titles and captions, the contents window
// pointed at the whole bank, and the nothing-to-graph opening.

#include "ProgressTestBase.h"
#include "charts/Chart123Data.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "progress/frmRemember.h"

namespace {

class OpeningTest : public ProgressTestBase {};

TEST_F(OpeningTest, ChaptersWithResultsAreListedRankedAndGraphed) {
  // A has no results; B and C do; D was emptied by the whole-bank reset and has none.
  Seed({{"A", "E", {}}, {"B", "90", {"70", "90"}}, {"C", "60", {"60"}}, {"D", "", {}}});
  frmRemember& w = OpenThroughContents();
  ASSERT_EQ(w.List1->ListCount(), 3);
  EXPECT_EQ(RowCells(w.List1, 0), (QStringList{"B", "70", "90", "80", "80", "80", "0", "0", "1", "1", "0", "2"}));
  EXPECT_EQ(RowCells(w.List1, 1), (QStringList{"C", "60", "60", "60", "60", "60", "0", "1", "0", "0", "0", "1"}));
  // A chapter without sessions: low 100, every average and band 0, its name from the walk.
  EXPECT_EQ(RowCells(w.List1, 2), (QStringList{"D", "100", "", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(w.txtNum->Text(), "3");
  EXPECT_EQ(w.txtCount3->Text(), "3");
  EXPECT_EQ(w.txtCount->Text(), "4");
  // Ranked lowest average first, "#" keeping the listing position.
  EXPECT_EQ(RowCells(w.List2, 0), (QStringList{"3", "D", "0", "0"}));
  EXPECT_EQ(RowCells(w.List2, 1), (QStringList{"2", "C", "60", "1"}));
  EXPECT_EQ(RowCells(w.List2, 2), (QStringList{"1", "B", "80", "2"}));
  EXPECT_EQ(w.Chart123Canvas1->iChart123->ChartType, 10);
  EXPECT_EQ(GraphTitles(w), (QStringList{"3", "2", "1"}));
  EXPECT_EQ(GraphValues(w), (std::vector<double>{0, 60, 80}));
  EXPECT_EQ(Graph(w).Columns(), 1);
  EXPECT_EQ(Graph(w).ColumnTitle.at(0), "Sales");
  EXPECT_EQ(w.txtListCount->Text(), "3");
  EXPECT_EQ(w.lblGraph->Text(), "Lowest Scored Chapters For Sam");
  EXPECT_EQ(w.lblName->Text(), "This is a list of the top 10 worst scoring chapters for Sam");
  EXPECT_EQ(w.txtTitle->Text(), "Lowest Scored Chapters For Sam");
  EXPECT_EQ(w.txtK->Text(), "All");
  frmContents& c = Contents();
  EXPECT_EQ(c.txtK->Text(), "All");
  EXPECT_EQ(c.txtChapter->Text(), "All");
  EXPECT_EQ(w.lblTitle->Text(),
            "Study Results For Sam  -  " + c.txtDScoreAll->Text() + "%\r Between 01/02/26 And 12/13/26");
  EXPECT_EQ(w.staCount->Text(), c.staCount->Text());
  EXPECT_FALSE(w.staCount->Visible());
  // The first rescaling pass puts the label back at its designed place.
  EXPECT_EQ(w.staCount->Left(), 715);
  EXPECT_EQ(w.staCount->Top(), 403);
  for (fw::TextField* f : {w.txtSeconds, w.txtMinutes, w.txtHours}) EXPECT_EQ(f->Text(), "0");
  EXPECT_TRUE(w.cmdWorst->Enabled());
  EXPECT_FALSE(w.cmdClearChapter->Enabled());
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(OpeningTest, RankingIsByNumberAndAtMostTenAreGraphed) {
  std::vector<ChapterSeed> seeds;
  // Fourteen chapters whose averages sort differently as text and as numbers.
  const char* averages[] = {"88", "9", "100", "45", "7", "61", "74", "90", "33", "12", "99", "5", "", "x"};
  for (int i = 0; i < 14; ++i) seeds.push_back({QString("Ch %1").arg(i + 1), "50", {averages[i]}});
  Seed(seeds);
  frmRemember& w = OpenThroughContents();
  ASSERT_EQ(w.List2->ListCount(), 14);
  EXPECT_EQ(ColumnCells(w.List2, 2),
            (QStringList{"0", "0", "5", "7", "9", "12", "33", "45", "61", "74", "88", "90", "99", "100"}));
  EXPECT_EQ(w.txtListCount->Text(), "14");
  EXPECT_EQ(Graph(w).Rows(), 9);
  EXPECT_EQ(GraphValues(w), (std::vector<double>{0, 0, 5, 7, 9, 12, 33, 45, 61, 74}));
  EXPECT_EQ(GraphTitles(w).mid(2), (QStringList{"12", "5", "2", "10", "9", "4", "6", "7"}));
}

TEST_F(OpeningTest, NothingToGraphSaysSoAndDrawsNothing) {
  Seed({{"A", "E", {}}, {"B", "E", {}}}, "Sam");
  frmRemember& w = OpenThroughContents();
  EXPECT_EQ(w.List1->ListCount(), 0);
  EXPECT_EQ(w.List2->ListCount(), 0);
  EXPECT_FALSE(w.cmdWorst->Enabled());
  EXPECT_EQ(w.lblGraph->Text(), "No Results To Graph Sam");
  EXPECT_EQ(responder().Messages(),
            (QStringList{"Sam You have nothing to graph here sport. Go back to the Table Of Contents window and select "
                         "a chapter to work on."}));
  const auto& calls = speech.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_TRUE(std::find(calls.begin(), calls.end(),
                        std::pair<QString, bool>{"Sam You have nothing to graph here yet.  Go back to the table of "
                                                 "contents window and select a chapter to work on.",
                                                 false}) != calls.end());
  // No graph was drawn: the chart still holds its empty opening table of another type.
  EXPECT_NE(w.Chart123Canvas1->iChart123->ChartType, 10);
  EXPECT_EQ(w.txtCount->Text(), "");
  EXPECT_EQ(w.txtK->Text(), "All");
  EXPECT_EQ(w.lblTitle->Text().section('\r', 1), " Between  And 12/13/26");  // no first date
  EXPECT_EQ(Contents().txtK->Text(), "All");
}

TEST_F(OpeningTest, RebuildRestoresTheRankingSilentlyAndAlwaysGraphs) {
  Seed({{"B", "90", {"70", "90"}}, {"C", "60", {"60"}}});
  frmRemember& w = OpenThroughContents();
  ChooseChapter(w, "B");
  EXPECT_EQ(w.List2->Heading(2), "Score");
  speech.Clear();
  responder().ClearMessages();
  w.Seg1->SetSelectedSegment(2);
  w.cmdWorst->Push();
  EXPECT_EQ(w.List2->Heading(2), "Avg. Score");
  EXPECT_EQ(w.List2->Heading(3), "Sessions");
  EXPECT_EQ(ColumnCells(w.List2, 1), (QStringList{"C", "B"}));
  EXPECT_EQ(w.List1->ListCount(), 2);
  EXPECT_EQ(w.txtCount3->Text(), "3");
  EXPECT_EQ(w.txtK->Text(), "All");
  EXPECT_FALSE(w.cmdClearChapter->Enabled());
  EXPECT_EQ(w.lblTitle->Text(), "Study Results For Sam\r Between 01/02/26 And 12/13/26");
  // The rebuild's statistics fetch is not undone by a rescaling pass.
  EXPECT_TRUE(w.staCount->Visible());
  EXPECT_EQ(w.staCount->Left(), 726);
  EXPECT_EQ(w.staCount->Top(), 391);
  ASSERT_FALSE(speech.Calls().empty());
  EXPECT_EQ(speech.Calls().front(), (std::pair<QString, bool>{" ", true}));
  EXPECT_TRUE(responder().Messages().isEmpty());
  EXPECT_EQ(Contents().txtK->Text(), "All");

  // With nothing left to list the rebuild says nothing and draws an empty graph.
  ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Line = 'E'"));
  w.cmdWorst->Push();
  EXPECT_EQ(w.List1->ListCount(), 0);
  EXPECT_EQ(Graph(w).Rows(), -1);
  EXPECT_EQ(w.Chart123Canvas1->iChart123->ChartType, 10);
  EXPECT_EQ(w.lblGraph->Text(), "Lowest Scored Chapters For Sam");
  EXPECT_EQ(w.txtNum->Text(), "0");
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(OpeningTest, NamesInOtherCaseOrWithAnApostropheFindTheirSessions) {
  Seed({{"Chief's Orders", "80", {}}, {"Pumps", "70", {}}}, "Sam",
       "INSERT INTO Remember (Chapter, Date, Score) VALUES ('chief''s orders', '02/01/26', '80');"
       "INSERT INTO Remember (Chapter, Date, Score) VALUES ('CHIEF''S ORDERS', '02/02/26', '60');"
       "INSERT INTO Remember (Chapter, Date, Score) VALUES ('pumps', '02/03/26', '70');");
  frmRemember& w = OpenThroughContents();
  EXPECT_EQ(RowCells(w.List1, 0).mid(0, 6), (QStringList{"Chief's Orders", "60", "80", "70", "70", "70"}));
  EXPECT_EQ(w.List1->Cell(0, 11), "2");
  // The ranking row is named as the chapter's newest session stores it.
  EXPECT_EQ(ColumnCells(w.List2, 1), (QStringList{"CHIEF'S ORDERS", "pumps"}));
}

TEST_F(OpeningTest, EveryGraphedValueZeroDrawsWithoutFailure) {
  Seed({{"A", "0", {"0", "0"}}, {"B", "0", {"0"}}, {"C", "", {}}});
  frmRemember& w = OpenThroughContents();
  EXPECT_EQ(GraphValues(w), (std::vector<double>{0, 0, 0}));
  w.Chart123Canvas1->Redraw();
  ASSERT_NE(w.Chart123Canvas1->pblp, nullptr);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(OpeningTest, RunningTotalAndSortByNumber) {
  Seed({{"A", "E", {}}});
  frmRemember& w = OpenThroughContents();
  w.txtCount3->SetText("");
  w.txtCount2->SetText("4");
  w.GetTotalSessionNumber();
  EXPECT_EQ(w.txtCount3->Text(), "4");
  w.txtCount2->SetText("3");
  w.GetTotalSessionNumber();
  EXPECT_EQ(w.txtCount3->Text(), "7");
  for (const char* n : {"1", "2", "10"}) w.List2->AddRow(QStringList{n, "x", "0", "0"});
  w.CallSort();
  EXPECT_EQ(ColumnCells(w.List2, 0), (QStringList{"10", "2", "1"}));
}

}  // namespace
