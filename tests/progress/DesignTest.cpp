// The progress window as created: its control list against the design listing, the
// settings the listing does not carry, the lists' columns after they open, the menu bar
// and the proportional rescaling that keeps off-window controls outside.

#include <QColor>

#include "DesignListing.h"
#include "ProgressTestBase.h"
#include "framework/App.h"
#include "framework/Menu.h"
#include "progress/frmRemember.h"
#include "shell/MenuBars.h"

namespace {

using hwtest::ExpectedControl;

// The window as its design creates it: the opening fills nothing.
class frmRememberAsDesigned : public frmRemember {
 protected:
  void Open() override {}
};

class RememberDesignTest : public ProgressTestBase {
 protected:
  frmRemember& Open() {
    Seed({});
    return fw::Get<frmRememberAsDesigned>();
  }
  static std::vector<ExpectedControl> Listing() {
    auto rows = hwtest::ReadListing("frmRemember.design.tsv");
    for (ExpectedControl& e : rows) e.text.replace("\\r", "\r");
    return rows;
  }
  // Walks the control list against the listing. The chart canvas answers its own Open
  // (the window wires nothing to it), and neither it nor the segmented control carries a
  // text size that the rescaling records.
  static void ExpectListing(frmRemember& w, const std::vector<ExpectedControl>& expected) {
    ASSERT_EQ(w.ControlCount(), int(expected.size()));
    for (int i = 0; i < w.ControlCount(); ++i) {
      const ExpectedControl& e = expected[size_t(i)];
      fw::Control* c = w.Control(i);
      SCOPED_TRACE("control " + std::to_string(i) + " " + e.name.toStdString());
      QStringList wired = c->WiredEvents();
      if (e.type == "Chart123Canvas") wired.removeAll("Open");
      wired.sort();
      const bool ownSize = e.type == "Chart123Canvas" || e.type == "SegmentedControl";
      const double size = ownSize ? 0 : hwtest::CarriesTextSize(e.type) && e.textSize == 0 ? 13 : e.textSize;
      hwtest::ExpectAsListed(c, e, wired, size, e.type != "Listbox");
    }
  }
};

TEST_F(RememberDesignTest, ControlListMatchesTheDesignInCreationOrder) {
  const auto expected = Listing();
  ASSERT_EQ(expected.size(), 75u);
  frmRemember& w = Open();
  ASSERT_EQ(w.ControlCount(), 75);
  ExpectListing(w, expected);
}

TEST_F(RememberDesignTest, WindowSettingsAndMenuBar) {
  frmRemember& w = Open();
  EXPECT_EQ(w.Title(), "Untitled");
  EXPECT_EQ(w.Width(), 1277);
  EXPECT_EQ(w.Height(), 765);
  EXPECT_TRUE(w.Resizeable());
  EXPECT_EQ(w.GetMenuBar(), MenuBar3());
  fw::MenuItem* options = MenuBar3()->Child("OptionsMenu");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->Caption(), "Options");
  // The menu's items have no handler here: choosing them does nothing.
  for (const char* item : {"mnuClearAllRemember", "mnuClearStudyChapter", "mnuChangeName"}) {
    fw::MenuItem* m = MenuBar3()->Child(item);
    ASSERT_NE(m, nullptr) << item;
    EXPECT_FALSE(w.HandleMenu(m)) << item;
    EXPECT_FALSE(w.HasMenuHandler(item)) << item;
  }
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(RememberDesignTest, DesignValuesBeyondTheListing) {
  frmRemember& w = Open();
  const QColor red(255, 0, 0);
  EXPECT_EQ(w.lblTitle->TextColor(), red);
  EXPECT_EQ(w.lblGraph->TextColor(), red);
  EXPECT_TRUE(w.lblTitle->Multiline());
  EXPECT_TRUE(w.lblGraph->Multiline());
  EXPECT_TRUE(w.staCount->Multiline());
  EXPECT_EQ(w.lblGraph->Parent(), w.Chart123Canvas1);
  EXPECT_FALSE(w.Chart123Canvas1->AntiAlisis);
  for (fw::TextField* f : {w.txtK, w.txtCount3}) EXPECT_TRUE(f->ReadOnly()) << f->Name().toStdString();
  EXPECT_FALSE(w.txtChangeName->ReadOnly());
  EXPECT_TRUE(w.txtCoach->ReadOnly());
  for (fw::TextField* f : {w.txtCount3, w.txtNum, w.txtCount2, w.txtLowScore, w.txtHighScore, w.txtAllSessions,
                           w.txtLast10, w.txtLast5, w.txtUnder70, w.txtUnder50, w.txtOver80, w.txtOver90, w.txt100})
    EXPECT_EQ(f->Alignment(), int(fw::AlignRight)) << f->Name().toStdString();
  for (fw::Label* l : {w.Label4, w.Label5, w.Label6, w.lblName, w.staCount, w.Label1, w.Label2, w.Label3})
    EXPECT_EQ(l->Alignment(), int(fw::AlignLeft)) << l->Name().toStdString();
  for (fw::Label* l : {w.lblTitle, w.lblGraph, w.lblHighScore, w.lblLast10, w.lblLast10211111})
    EXPECT_EQ(l->Alignment(), int(fw::AlignCenter)) << l->Name().toStdString();
  EXPECT_EQ(w.Seg1->Segments(), (QStringList{"Show Graph", "Coach Me", "View Statistics"}));
  EXPECT_EQ(w.Seg1->SegmentWidths(), (std::vector<int>{106, 106, 106}));
  EXPECT_EQ(w.Seg1->SelectedSegment(), 0);  // selected by the control's own opening
  EXPECT_EQ(w.Timer100->Mode(), 0);
  EXPECT_EQ(w.Timer100->Period(), 1000);
  EXPECT_FALSE(w.cmdClearChapter->Enabled());
  EXPECT_TRUE(w.cmdWorst->Enabled());
  EXPECT_FALSE(w.cmdPrint->IsWired("Action"));
  const QStringList list1 = {"Chapter Name", "Low Score", "High Score", "Avg. Last 10", "Avg. Last 5", "Avg. All",
                             "Under 50%", "Under 70%", "70 -79%", QString::fromUtf8("80 -\u00a099%"), "Perfect 100%",
                             "# Sessions"};
  ASSERT_EQ(w.List1->ColumnCount(), 12);
  for (int c = 0; c < 12; ++c) EXPECT_EQ(w.List1->Heading(c), list1[c]);
  ASSERT_EQ(w.List2->ColumnCount(), 4);
  const QStringList list2 = {"#", "Chapter Name", "Avg. Score", "Sessions"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w.List2->Heading(c), list2[c]);
}

TEST_F(RememberDesignTest, ListColumnsAfterTheListsOpen) {
  frmRemember& w = Open();
  EXPECT_EQ(w.List1->ColumnWidths(), "390");
  EXPECT_EQ(w.List1->ColumnAlignment(0), int(fw::AlignDefault));
  for (int c = 1; c <= 11; ++c) EXPECT_EQ(w.List1->ColumnAlignment(c), int(fw::AlignRight)) << c;
  EXPECT_EQ(w.List2->ColumnWidths(), "30, 420");
  EXPECT_EQ(w.List2->ColumnAlignment(1), int(fw::AlignDefault));
  for (int c : {0, 2, 3}) EXPECT_EQ(w.List2->ColumnAlignment(c), int(fw::AlignRight)) << c;
  for (fw::ListBox* l : {w.List1, w.List2}) EXPECT_FALSE(l->ColumnsResizable());
}

TEST_F(RememberDesignTest, ResizingKeepsOffWindowControlsOutside) {
  const auto expected = Listing();
  frmRemember& w = Open();
  // Sizes at whole percentages of the design size (the rescaling works in whole percent).
  for (auto [width, height] : {std::pair{2554, 1530}, std::pair{1916, 1148}, std::pair{1022, 612}}) {
    w.SetSize(width, height);
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    ASSERT_EQ(w.Width(), width);
    ASSERT_EQ(w.Height(), height);
    for (const ExpectedControl& e : expected) {
      auto* c = w.Find<fw::RectControl>(e.name);
      if (!c) continue;  // the timer
      const bool outside = e.left >= 1277 || e.top >= 765;
      if (outside)
        EXPECT_TRUE(c->Left() >= width - 1 || c->Top() >= height - 1) << e.name.toStdString();
      else
        EXPECT_LT(c->Left(), width) << e.name.toStdString();
    }
  }
  // Back at the design size every control stands where it was designed.
  w.SetSize(1277, 765);
  ExpectListing(w, expected);
}

}  // namespace
