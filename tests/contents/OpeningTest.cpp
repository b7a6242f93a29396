// The contents window's opening (chapter list, last session's chapter, skin, size mode,
// first statistics), the chapter choice in the list, "Select All Chapters", the double
// click, and the Help menu commands.

#include <QStringList>

#include "ContentsTestBase.h"
#include "Fixtures.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/Web.h"
#include "shell/MenuBars.h"
#include "shell/frmAbout.h"
#include "study/frmMain.h"

namespace {

// The opening appends " - " and the size mode to this title. The menu commands build their own
// text, which spaces it differently.
const QString kTitle = "Table Of Contents - Hosewise Version 3.0 - Mac Version";

class OpeningTest : public ContentsTestBase {
 protected:
  // Looks up an item of the shared menu bar by name and reports whether it is enabled.
  static bool MenuEnabled(const QString& item) { return MenuBar1()->Child(item)->Enabled(); }
};

// The fixture's settings row names "All", so the opening chooses the whole bank.
TEST_F(OpeningTest, OpensOnTheWholeBankAfterASessionOverAllChapters) {
  frmContents& w = Open();  // the supplied settings row names "All"
  EXPECT_EQ(w.txtK->Text(), "All");
  EXPECT_EQ(w.txtChapter->Text(), "All");
  EXPECT_TRUE(w.staCount->Text().startsWith("All has 12 questions.\r\r"));
  EXPECT_TRUE(w.cmdLoadChapter->Enabled());  // no step of the opening disables it
  EXPECT_TRUE(w.grpQuizForge->Visible());

  QStringList rows;
  for (int i = 0; i < w.List1->ListCount(); ++i) rows << w.List1->List(i);
  // The rows keep the database's order rather than an alphabetical one.
  EXPECT_EQ(rows, QStringList({"Pumps", "Chief's Orders", QString::fromUtf8("\xC3\x89" "clairage"), "Ladders"}));
  // No row is selected at the opening, even when a chapter is chosen from the settings.
  EXPECT_EQ(w.List1->ListIndex(), -1);

  // Twenty entries: the "Available Skins" placeholder at index 0 plus nineteen skins. The
  // placeholder stays selected.
  ASSERT_EQ(w.cmbSkin->ListCount(), 20);
  EXPECT_EQ(w.cmbSkin->List(1), "Apple");
  EXPECT_EQ(w.cmbSkin->List(19), "White");
  EXPECT_EQ(w.cmbSkin->ListIndex(), 0);

  // In Normal mode only the item that switches to the other mode is enabled.
  EXPECT_EQ(w.Title(), kTitle + " - Normal");
  EXPECT_EQ(w.txtDetect->Text(), "Normal");
  EXPECT_EQ(w.txtEnterName->Text(), "New Student");
  EXPECT_TRUE(MenuEnabled("mnuMax"));
  EXPECT_FALSE(MenuEnabled("mnuNormal"));
  // "All" is no chapter: no high score is shown.
  EXPECT_EQ(w.txtLastScore->Text(), "");
  EXPECT_EQ(w.lblScore->Text(), "");
  EXPECT_FALSE(w.lblPercent->Visible());
}

// The Recall row holds the size mode in Count and the student's name in Chapter.
TEST_F(OpeningTest, OpensOnTheLastSessionsChapterWithItsHighScoreAndSizeMode) {
  frmContents& w = Open(
      "UPDATE Settings1 SET Chapter = 'Chief''s Orders', skin = 'Breakers';"
      "UPDATE Chapters SET Line = '85', Minutes = '7', Hours = '2' WHERE Chapter = 'Chief''s Orders';"
      "UPDATE Recall SET Count = 'Max', Chapter = 'Robin Vale';");
  EXPECT_EQ(w.txtK->Text(), "Chief's Orders");
  EXPECT_EQ(w.txtChapter->Text(), "Chief's Orders");
  // The stored chapter fills the selectors without selecting its list row.
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_TRUE(w.staCount->Text().startsWith("Chief's Orders has 3 questions.\r\r"));
  EXPECT_TRUE(w.staCount->Text().contains("Study Time: 2 Hours & 7 Minutes"));
  EXPECT_EQ(w.txtLastScore->Text(), "85");
  EXPECT_EQ(w.lblScore->Text(), "High Score -->");
  EXPECT_TRUE(w.lblPercent->Visible());
  EXPECT_EQ(w.Title(), kTitle + " - Max");
  EXPECT_EQ(w.txtEnterName->Text(), "Robin Vale");
  EXPECT_FALSE(MenuEnabled("mnuMax"));
  EXPECT_TRUE(MenuEnabled("mnuNormal"));
  // The single-shot timer maximises the window once the opening has returned.
  Pump(50);
  EXPECT_TRUE(w.IsMaximized());
  // Breakers: white labels except the chapter-management panel's.
  EXPECT_NE(w.Backdrop(), nullptr);
  EXPECT_EQ(w.staCount->TextColor(), QColor(Qt::white));
  EXPECT_EQ(w.lblSource->TextColor(), QColor(Qt::black));
}

// Known skins get a backdrop and a label colour of their own. An unknown skin leaves no backdrop:
// staCount keeps its design white and lblL2 stays black.
TEST_F(OpeningTest, SkinAtOpeningSetsBackdropAndLabelColours) {
  struct Case {
    QString skin;
    bool backdrop;
    QColor labels;
  };
  const Case cases[] = {
      {"Larkspoint 1", true, Qt::black},
      {"Bluff", true, Qt::white},  // white at the opening, unlike the popup
      {"Beach 2", true, Qt::white},
      {"Dune", true, Qt::black},
      {"No Such Skin", false, Qt::white},  // the design colour of the statistics text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin.toStdString());
    frmContents& w = Open("UPDATE Settings1 SET skin = '" + c.skin + "';");
    EXPECT_EQ(w.txtSkin->Text(), c.skin);
    EXPECT_EQ(w.Backdrop() != nullptr, c.backdrop);
    EXPECT_EQ(w.staCount->TextColor(), c.labels);
    EXPECT_EQ(w.lblL2->TextColor(), c.backdrop ? c.labels : QColor(Qt::black));
    w.Close();
    // Resetting the application between passes lets the next Open build its window from a clean
    // start.
    fw::App::Instance().ResetForTests();
  }
}

// A mode other than Max or Normal goes into the title as stored. It disables neither item, and the
// window is not maximised.
TEST_F(OpeningTest, OtherSizeModeIsAppendedAndLeavesBothItemsOn) {
  frmContents& w = Open("UPDATE Recall SET Count = 'Huge';");
  EXPECT_EQ(w.Title(), kTitle + " - Huge");
  EXPECT_TRUE(MenuEnabled("mnuMax"));
  EXPECT_TRUE(MenuEnabled("mnuNormal"));
  Pump(50);
  EXPECT_FALSE(w.IsMaximized());
}

// These fields are filled beforehand so the test can show that choosing a row clears them.
TEST_F(OpeningTest, ChoosingARowSetsTheChoiceAndItsSwitches) {
  frmContents& w = Open("UPDATE Chapters SET Line = 'E' WHERE Chapter = 'Pumps';");
  w.txtKL->SetText("3Ch");
  w.txtNewMinutes->SetText("12");
  w.lblCurrent->SetText("Currently Loading Both Levels Questions");
  Choose(w, "Pumps");
  EXPECT_EQ(w.txtK->Text(), "Pumps");
  EXPECT_EQ(w.txtChapter->Text(), "Pumps");
  EXPECT_EQ(w.txtNewChapter->Text(), "Pumps");
  EXPECT_TRUE(w.cmdDelete->Enabled());
  EXPECT_TRUE(w.cmdLoadChapter->Enabled());
  for (auto* f : {w.txtKL, w.txtNewMinutes, w.txtNewHours}) EXPECT_EQ(f->Text(), "") << f->Name().toStdString();
  EXPECT_EQ(w.lblCurrent->Text(), "");
  EXPECT_EQ(w.txtLastScore->Text(), "E");
  EXPECT_EQ(w.lblScore->Text(), "High Score -->");
  EXPECT_TRUE(w.staCount->Text().startsWith("Pumps has 4 questions."));

  // Removing the selection chooses the whole bank, as "Select All Chapters" does: the
  // chapter selector never turns empty.
  w.List1->SetListIndex(-1);
  EXPECT_EQ(w.txtK->Text(), "All");
  EXPECT_EQ(w.txtChapter->Text(), "All");
  EXPECT_FALSE(w.cmdDelete->Enabled());
  EXPECT_FALSE(w.cmdLoadChapter->Enabled());
  EXPECT_TRUE(w.staCount->Text().startsWith("All has 12 questions."));
}

// Both spellings disable Load Chapter, so the test for "All" ignores case. The statistics text
// repeats the name as stored but counts the whole bank.
TEST_F(OpeningTest, ARowNamedAllInAnyCaseDisablesLoadChapter) {
  for (const QString name : {"All", "ALL"}) {
    SCOPED_TRACE(name.toStdString());
    frmContents& w = Open("INSERT INTO Chapters (Chapter, Line) VALUES ('" + name + "', 'E');");
    Choose(w, name);
    EXPECT_FALSE(w.cmdLoadChapter->Enabled());
    EXPECT_TRUE(w.staCount->Text().startsWith(name + " has 12 questions."));
    w.Close();
    fw::App::Instance().ResetForTests();
  }
}

// Unlike clearing the selection, pressing Reset leaves the list row, txtNewChapter and the high
// score as they were. Only the selectors and txtKL change.
TEST_F(OpeningTest, SelectAllChaptersKeepsTheRowAndTheHighScore) {
  frmContents& w = Open("UPDATE Chapters SET Line = '72' WHERE Chapter = 'Ladders';");
  Choose(w, "Ladders");
  w.txtKL->SetText("1Ch");
  fw::EventArgs press;
  EXPECT_FALSE(w.Reset->Raise("MouseDown", press));
  EXPECT_EQ(w.txtK->Text(), "All");
  EXPECT_EQ(w.txtChapter->Text(), "All");
  EXPECT_EQ(w.txtKL->Text(), "");
  EXPECT_FALSE(w.cmdLoadChapter->Enabled());
  EXPECT_EQ(w.List1->Text(), "Ladders");
  EXPECT_EQ(w.txtNewChapter->Text(), "Ladders");
  EXPECT_EQ(w.txtLastScore->Text(), "72");
  EXPECT_TRUE(w.staCount->Text().startsWith("All has 12 questions."));
}

// The double click clears the held new minutes and txtKL, and an empty txtKL means both levels.
TEST_F(OpeningTest, DoubleClickOpensTheStudyWindowAndHidesTheContents) {
  frmContents& w = Open();
  Choose(w, "Ladders");
  w.txtNewMinutes->SetText("4");
  w.List1->Raise("DoubleClick");
  frmMain* study = fw::Existing<frmMain>();
  ASSERT_NE(study, nullptr);
  EXPECT_TRUE(study->Visible());
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.txtNewMinutes->Text(), "");
  EXPECT_EQ(w.txtKL->Text(), "");  // both levels
}

TEST_F(OpeningTest, HelpItemsOpenTheSiteAndTheAboutWindow) {
  frmContents& w = Open();
  QStringList opened;
  // The opener records URLs instead of launching them and is cleared right after, so later tests
  // open nothing.
  fw::SetURLOpener([&](const QString& url) { opened << url; });
  for (const char* item : {"AccessC", "Help_User_Guide", "HelpAccessInstructionVideos"})
    EXPECT_FALSE(w.HandleMenu(MenuBar1()->Child(item)));
  fw::SetURLOpener({});
  EXPECT_EQ(opened, QStringList({fw::kMakerSite, fw::kMakerSite + "/UserGuide.pdf", fw::kMakerSite + "/video1"}));
  EXPECT_FALSE(w.HandleMenu(MenuBar1()->Child("HelpAboutTallowmere")));
  ASSERT_NE(fw::Existing<frmAbout>(), nullptr);
  EXPECT_TRUE(fw::Existing<frmAbout>()->Visible());
}

// Each size-mode command stores its mode in the Recall row's Count, retitles the window and swaps
// which item is enabled.
TEST_F(OpeningTest, SizeModeItemsStoreTheModeAndRetitle) {
  frmContents& w = Open();
  w.HandleMenu(MenuBar1()->Child("mnuMax"));
  // The commands' own title text, with its doubled blanks.
  const QString commandTitle = "Table Of Contents - Hosewise Version 3.0  - Mac Version  - ";
  EXPECT_EQ(w.Title(), commandTitle + "Max");
  EXPECT_EQ(w.txtDetect->Text(), "Max");
  EXPECT_FALSE(MenuEnabled("mnuMax"));
  EXPECT_TRUE(MenuEnabled("mnuNormal"));
  EXPECT_EQ(w.KT9D.SQLSelect("select * from Recall")->Field("Count"), "Max");
  w.HandleMenu(MenuBar1()->Child("mnuNormal"));
  EXPECT_EQ(w.Title(), commandTitle + "Normal");
  EXPECT_EQ(w.KT9D.SQLSelect("select * from Recall")->Field("Count"), "Normal");
}

TEST_F(OpeningTest, QuitAndEndQuitAtOnceWithoutAQuestion) {
  for (const char* item : {"FileQuit", "FileEnd"}) {
    SCOPED_TRACE(item);
    frmContents& w = Open();
    // The quit is expected to end the handler inside Dispatch, so the failure after the call must
    // never run.
    fw::App::Instance().Dispatch([&] {
      w.HandleMenu(MenuBar1()->Child(item));
      ADD_FAILURE() << "the handler went on after quitting";
      return true;
    });
    EXPECT_TRUE(fw::App::Instance().Quitting());
    // No message was shown, so neither command asked before quitting.
    EXPECT_TRUE(responder().Messages().isEmpty());
    fw::App::Instance().ResetForTests();
  }
}

}  // namespace
