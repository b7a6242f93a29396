// The three views of the progress window and the two statistics fetches.

#include <QPushButton>

#include "ProgressTestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "progress/frmRemember.h"

namespace {

class ViewsTest : public ProgressTestBase {};

TEST_F(ViewsTest, SegmentsShowOneViewEach) {
  Seed({{"Pumps", "95", {"40", "95"}}});
  frmRemember& w = OpenThroughContents();
  struct Row {
    int segment;
    bool canvas, caption, stats, coach;
  } table[] = {{2, false, false, true, false}, {1, false, false, false, true}, {0, true, true, false, false}};
  for (const Row& r : table) {
    SCOPED_TRACE(r.segment);
    w.Seg1_Action(r.segment);
    EXPECT_EQ(w.Chart123Canvas1->Visible(), r.canvas);
    EXPECT_EQ(w.lblGraph->Visible(), r.caption);
    EXPECT_EQ(w.staCount->Visible(), r.stats);
    EXPECT_EQ(w.txtCoach->Visible(), r.coach);
  }
  // "View Statistics" copies the contents window's text as it stands, without a recount.
  Contents().staCount->SetText("as it stands");
  w.Seg1_Action(2);
  EXPECT_EQ(w.staCount->Text(), "as it stands");
}

// A segment pressed by a screen reader switches the view as a click does.
TEST_F(ViewsTest, ASegmentPressedByItsAccessibleActionShowsItsView) {
  Seed({{"Pumps", "95", {"40", "95"}}});
  frmRemember& w = OpenThroughContents();
  const QList<QPushButton*> segments = w.Seg1->Widget()->findChildren<QPushButton*>();
  ASSERT_EQ(segments.size(), 3);
  struct Row {
    int segment;
    bool canvas, stats, coach;
  } table[] = {{2, false, true, false}, {1, false, false, true}, {0, true, false, false}};
  for (const Row& r : table) {
    SCOPED_TRACE(r.segment);
    ASSERT_TRUE(hwtest::DoAccessibleAction(segments[r.segment]));
    Pump(150);
    EXPECT_EQ(w.Seg1->SelectedSegment(), r.segment);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(segments[i]->isChecked(), i == r.segment);
    EXPECT_EQ(w.Chart123Canvas1->Visible(), r.canvas);
    EXPECT_EQ(w.staCount->Visible(), r.stats);
    EXPECT_EQ(w.txtCoach->Visible(), r.coach);
  }
}

TEST_F(ViewsTest, FetchesHandTheChapterOverAndPlaceTheStatistics) {
  Seed({{"Pumps", "95", {"40", "95"}}, {"Ladders", "80", {"80"}}});
  frmRemember& w = OpenThroughContents();
  frmContents& c = Contents();
  // The hidden "All Chapters" fetch: the whole bank, shown only in the statistics view.
  w.txtK->SetText("Pumps");
  w.Seg1->SetSelectedSegment(2);
  const QString title = w.lblTitle->Text();
  w.PushButton1->Push();
  EXPECT_EQ(c.txtK->Text(), "All");
  EXPECT_EQ(c.txtChapter->Text(), "All");
  EXPECT_EQ(w.staCount->Text(), c.staCount->Text());
  EXPECT_TRUE(w.staCount->Visible());
  EXPECT_EQ(w.staCount->Left(), 726);
  EXPECT_EQ(w.staCount->Top(), 391);
  EXPECT_EQ(w.txtK->Text(), "Pumps");
  EXPECT_EQ(w.lblTitle->Text(), title);
  // The chapter fetch, with the name in another case, while the graph is shown.
  w.Seg1->SetSelectedSegment(0);
  w.txtK->SetText("LADDERS");
  w.cmdGetStuff->Push();
  EXPECT_EQ(c.txtK->Text(), "LADDERS");
  EXPECT_FALSE(w.staCount->Visible());
  EXPECT_EQ(w.lblTitle->Text(), "Chapter Results - LADDERS For Sam\r Between 01/04/26 And 12/13/26");
}

TEST_F(ViewsTest, CoachMeComposesTheTextForAllOrTheChapter) {
  // The texts themselves are the coaching panel's tests; here the view shows txtCoach
  // and composes it anew.
  Seed({{"Pumps", "95", {"40", "95"}}});
  frmRemember& w = OpenThroughContents();
  w.txtCoach->SetText("stale");
  w.Seg1_Action(1);
  EXPECT_TRUE(w.txtCoach->Visible());
  EXPECT_TRUE(w.txtCoach->Text().startsWith("Summary And Recommendations For Sam\r\r"));
}

TEST_F(ViewsTest, ExitSilencesSpeechAndCloses) {
  Seed({{"Pumps", "95", {"40"}}});
  frmRemember& w = OpenThroughContents();
  speech.Clear();
  w.cmdExit->Push();
  EXPECT_EQ(speech.Calls(), (std::vector<std::pair<QString, bool>>{{" ", true}}));
  EXPECT_EQ(fw::Existing<frmRemember>(), nullptr);
}

}  // namespace
