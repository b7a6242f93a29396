// The contents window as created: its control list against the expected listing, the
// design values the listing does not carry, the window's own settings, and the opening
// without a usable database.

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

#include "DesignListing.h"
#include "Fixtures.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "shell/MenuBars.h"

namespace {

using hwtest::ExpectedControl;

// The window as its design creates it: the opening's filling from the database (chapter
// list, last session, skin, statistics) is left out; the connection and the rescaling
// base's capture still run.
class frmContentsAsDesigned : public frmContents {
 protected:
  void Open() override {
    ResizeMode(ResizeLive);
    data::OpenStudyDatabase(KT9D);
  }
};

class ContentsDesignTest : public HwTest {
 protected:
  frmContents& Open() {
    hwtest::InstallFixtureDatabase();
    return fw::Get<frmContentsAsDesigned>();
  }
};

// Walks the window's control list against the listing: every control in creation order
// with its kind, container, geometry, text, states, text size and wired events.
void ExpectListing(frmContents& w, const std::vector<ExpectedControl>& expected) {
  ASSERT_EQ(w.ControlCount(), int(expected.size()));
  for (int i = 0; i < w.ControlCount(); ++i) {
    const ExpectedControl& e = expected[size_t(i)];
    fw::Control* c = w.Control(i);
    SCOPED_TRACE("control " + std::to_string(i) + " " + e.name.toStdString());
    QStringList wired = c->WiredEvents();
    wired.sort();
    // The opening's rescaling pass writes the text size of every text-bearing control,
    // the system's default size (0 in the design) as its 13 points; a canvas keeps 0.
    const bool scaled = e.type != "ElasticCanvas";
    // A list's or popup's Text is its selected row, not a design text; their rows are
    // checked elsewhere.
    hwtest::ExpectAsListed(c, e, wired, scaled && e.textSize == 0 ? 13 : e.textSize,
                           e.type != "Listbox" && e.type != "PopupMenu");
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_F(ContentsDesignTest, ControlListMatchesTheDesignInCreationOrder) {
  const auto expected = hwtest::ReadListing("frmContents.design.tsv");
  ASSERT_EQ(expected.size(), 118u) << "116 controls and two timers";
  ExpectListing(Open(), expected);
}

TEST_F(ContentsDesignTest, ShrinkingToTheMinimumAndBackRestoresTheDesign) {
  const auto expected = hwtest::ReadListing("frmContents.design.tsv");
  frmContents& w = Open();
  w.SetSize(64, 64);
  EXPECT_LT(w.List2->Width(), 519);
  // Nothing hidden comes into view at the small size either.
  for (const ExpectedControl& e : expected)
    if (!e.shown) {
      EXPECT_FALSE(w.Find<fw::RectControl>(e.name)->IsShown()) << e.name.toStdString();
    }
  w.SetSize(1280, 778);
  ExpectListing(w, expected);
}

TEST_F(ContentsDesignTest, DesignValuesBeyondTheListing) {
  frmContents& w = Open();
  struct Case {
    fw::RectControl* control;
    bool bold;
    QColor color;
    QString helpTag;
  };
  const QColor black(Qt::black), white(Qt::white), grey(0x4C, 0x4C, 0x4C);
  const Case cases[] = {
      {w.lblChapter, true, grey, ""},
      {w.StaticText2, false, grey, ""},
      {w.staCount, false, white, ""},
      {w.Reset, true, black, "Click To Select All Chapters"},
      {w.cmdReport2, false, black, "Prints test questions answered incorrectly and statistics."},
      {w.cmdFindNew, false, black, "Loads new questions added to this version of the application."},
      {w.cmdMistakes, false, black,
       "Loads questions from the selected chapter that were previously answered incorrectly"},
      {w.cmdChange, false, black, "Loads all questions that have been updated since the previous software release."},
      {w.cmdScene, false, black, "Searches database for all secenario based questions"},
      {w.cmdExit, false, black, "Exit Program"},
      {w.lblL1, true, black, ""},
      {w.cmdL1, false, black, ""},
      {w.List1, true, black, ""},
      {w.List2, false, black, ""},
      {w.staScores, true, black, ""},
      {w.staScores2, false, black, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name().toStdString());
    EXPECT_EQ(c.control->Bold(), c.bold);
    EXPECT_EQ(c.control->TextColor(), c.color);
    EXPECT_EQ(c.control->HelpTag(), c.helpTag);
  }

  // Alignment codes of the layer: 0 left (default), 2 centred, 3 right.
  const std::pair<fw::Label*, int> aligned[] = {
      {w.staScores, 3}, {w.txtLastScore, 3}, {w.lblSelect, 3}, {w.txtHours, 3},
      {w.txtTotalMinutes, 3}, {w.lblL1, 2}, {w.lblL3, 2}, {w.txtL2, 2},
      {w.lblCurrent, 2}, {w.staScores2, 0}, {w.lblScore, 0}};
  for (auto [label, code] : aligned) EXPECT_EQ(label->Alignment(), code) << label->Name().toStdString();
  EXPECT_EQ(w.txtUser->Alignment(), 2);
  EXPECT_TRUE(w.staScores->Multiline());
  EXPECT_TRUE(w.staCount->Multiline());
  EXPECT_FALSE(w.lbl2->Multiline());

  EXPECT_TRUE(w.cmdFindNew->Default());
  EXPECT_TRUE(w.cmdScene->Default());
  EXPECT_FALSE(w.cmdOK->Default());
  EXPECT_TRUE(w.cmdExit->Cancel());
  EXPECT_FALSE(w.chkQuestions->Value());

  // The level captions exactly as the window shows them.
  EXPECT_EQ(w.lblL1->Text(), "Rerazez Duzeduvov");
  EXPECT_EQ(w.lblL2->Text(), "Dozeva Duzeduvov");
  EXPECT_EQ(w.lblL3->Text(), "Both Levels");
  EXPECT_EQ(w.cmdL1->Caption(), "Rerazez Duzeduvov");
  EXPECT_EQ(w.cmdL2->Caption(), "Dozeva Duzeduvov");

  ASSERT_EQ(w.cmbSkin->ListCount(), 1);
  EXPECT_EQ(w.cmbSkin->List(0), "Available Skins");
  EXPECT_EQ(w.cmbSkin->ListIndex(), 0);
  for (fw::ListBox* list : {w.List1, w.List2}) {
    EXPECT_EQ(list->ColumnCount(), 1);
    EXPECT_FALSE(list->HasHeading());
    EXPECT_EQ(list->ListCount(), 0);
  }
  EXPECT_EQ(w.Light1->SourceImage(), nullptr);

  EXPECT_EQ(w.Timer1->Mode(), 1);  // single shot, counting from the creation
  EXPECT_EQ(w.Timer1->Period(), 900000);
  EXPECT_EQ(w.Timer2->Period(), 0);
  EXPECT_FALSE(w.Timer1->IsWired("Action"));
}

TEST_F(ContentsDesignTest, WindowSettings) {
  frmContents& w = Open();
  EXPECT_TRUE(w.Title().startsWith("Table Of Contents - Hosewise Version 3.0 - Mac Version"));
  EXPECT_EQ(w.Width(), 1280);
  EXPECT_EQ(w.Height(), 778);
  EXPECT_TRUE(w.Resizeable());
  EXPECT_TRUE(w.CloseButton());
  EXPECT_EQ(w.MinWidth(), 64);
  EXPECT_EQ(w.MinHeight(), 64);
  EXPECT_EQ(w.MaxWidth(), 32000);
  EXPECT_EQ(w.MaxHeight(), 32000);
  EXPECT_EQ(w.Placement(), 2);
  EXPECT_EQ(w.FrameKind(), int(fw::Window::Document));
  EXPECT_EQ(w.GetMenuBar(), MenuBar1());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.CurrentResizeMode(), int32_t(ResizeLive));
  EXPECT_TRUE(w.KT9D.IsConnected());
  EXPECT_FALSE(fw::App::Instance().Quitting());
}

TEST_F(ContentsDesignTest, HiddenControlsStayOutOfSightAndChildrenFollowHiddenHolders) {
  frmContents& w = Open();
  // Hidden holders hide the hidden fields inside them; a visible group shows its own.
  const std::vector<fw::RectControl*> unseen = {w.txtTC,     w.txtTime2,  w.txtScore,     w.StaticText4,
                                                w.txtSkin1,  w.cmdCharts, w.txtEnterName, w.cmdGet};
  for (fw::RectControl* c : unseen)
    EXPECT_FALSE(c->IsShown()) << c->Name().toStdString();
  const std::vector<fw::RectControl*> seen = {w.chkQuestions, w.List1,   w.List2, w.cmdL3,
                                              w.Light1,       w.cmdExit, w.lbl4};
  for (fw::RectControl* c : seen)
    EXPECT_TRUE(c->IsShown()) << c->Name().toStdString();
}

TEST_F(ContentsDesignTest, MissingDatabaseShowsTheMessageAndQuits) {
  // No database in the Documents folder of the test's home.
  fw::App::Instance().Dispatch([] {
    fw::Get<frmContents>();
    ADD_FAILURE() << "the opening went on after the failed connection";
    return true;
  });
  EXPECT_TRUE(fw::App::Instance().Quitting());
  EXPECT_EQ(responder().Messages(), QStringList{"Cannot open the database.  Aborting."});
}

}  // namespace
