// The three menu bars walked against the table of their menus and items, the shared
// shortcut rule, and the Edit commands on the focused text field.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "TestBase.h"
#include "WindowDriving.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Design.h"
#include "shell/ElasticWindow.h"
#include "shell/MenuBars.h"

namespace {

// One item of a menu as the table expects it: text marks the access letter with "&", shortcut is
// what the design gives it, and effective is what the item ends up showing and answering, left
// empty where another item of the bar keeps that shortcut.
struct Item {
  const char* name;
  const char* text;
  const char* shortcut;   // as designed
  const char* effective;  // what the item shows and answers
};
// One top-level menu and its items in the order the bar shows them; a separator is an item whose
// text is "-".
struct Menu {
  const char* name;
  const char* text;
  std::vector<Item> items;
};

// MenuBar1 as made: three menus, with Quit the only item that carries a shortcut.
const std::vector<Menu> kBar1 = {
    {"FileMenu", "&File", {{"FileQuit", "&Quit", "Cmd+Q", "Cmd+Q"}, {"FileEnd", "End", "", ""}}},
    {"OptionsMenu",
     "Options",
     {{"mnuMax", "Maximize Window", "", ""},
      {"mnuNormal", "Normal Window Size", "", ""},
      {"UntitledSeparator0", "-", "", ""},
      {"mnuDeleteStudyAllChapters", "Reset Study Time Counter - All Chapters", "", ""},
      {"mnuResetTimeCurrentChapter", "Reset Study Time Counter - Current Chapter", "", ""},
      {"UntitledSeparator1", "-", "", ""},
      {"Options_Upgrade", "Replace Database With New Copy", "", ""}}},
    {"mnuHelp",
     "Help",
     {{"AccessC", "Access Larkspoint Website", "", ""},
      {"Help_User_Guide", "Download Larkspoint User Guide", "", ""},
      {"HelpAccessInstructionVideos", "Access Instruction Videos", "", ""},
      {"UntitledSeparator", "-", "", ""},
      {"HelpAboutTallowmere", "About Hosewise 3.0", "", ""}}},
};

// MenuBar2 as made, the only bar here with an Edit menu; RandomAll is designed with Cmd+A but
// shows none, because Select All comes earlier in the bar and keeps it.
const std::vector<Menu> kBar2 = {
    {"FileMenu", "&File", {{"FileExit", "Exit", "", ""}}},
    {"EditMenu",
     "&Edit",
     {{"EditUndo", "&Undo", "Cmd+Z", "Cmd+Z"},
      {"UntitledMenu1", "-", "", ""},
      {"EditCut", "Cu&t", "Cmd+X", "Cmd+X"},
      {"EditCopy", "&Copy", "Cmd+C", "Cmd+C"},
      {"EditPaste", "&Paste", "Cmd+V", "Cmd+V"},
      {"EditClear", "&Delete", "", ""},
      {"UntitledMenu0", "-", "", ""},
      {"EditSelectAll", "Select &All", "Cmd+A", "Cmd+A"},
      {"UntitledSeparator10", "-", "", ""},
      {"SpellCheck", "Spell Check", "Cmd+K", "Cmd+K"},
      {"UntitledSeparator11", "-", "", ""},
      {"RenumberDatabase", "Renumber Database", "", ""},
      {"RenumberQuestions", "Renumber Question Numbers", "", ""}}},
    {"mnuOptions",
     "Options",
     {{"mnuUserAnswerButton", "Use Answer Button", "", ""},
      {"mnuBipassAnswerButton", "Bypass Answer Button", "", ""},
      {"OptionsTurboAnswer", "Turbo-Answer", "", ""},
      {"OptionsDontTell", "Don't Tell Me How I'm Doing", "", ""},
      {"OptionShowCorrect", "Show Only Correct Answers", "", ""},
      {"bar3", "-", "", ""},
      {"OptionsReviewMode", "Review Chapter", "", ""},
      {"UntitledSeparator3", "-", "", ""},
      {"ChangeType", "Change Type Face", "", ""},
      {"UntitledSeparator12", "-", "", ""},
      {"OptionsStartStopwatch", "Start Stopwatch", "", ""},
      {"OptionsStopStopwatch", "Stop Stopwatch", "", ""},
      {"OptionsResetStopwatch", "Reset Stopwatch", "", ""}}},
    {"mnuQuestions",
     "Questions",
     {{"QuestionsLockQuestions", "Lock Questions", "Cmd+L", "Cmd+L"},
      {"QuestionsUnlockQuestions", "Unlock Questions", "Cmd+U", "Cmd+U"},
      {"UntitledSeparator", "-", "", ""},
      {"QuestionsDisplayLevel1QuestionsOnly", "Display Fire Fighter Level 1 Questions Only", "", ""},
      {"QuestionsDisplayLevel2QuestionsOnly", "Display Fire Fighter Level 2 Questions Only", "", ""},
      {"QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels", "", ""},
      {"UntitledSeparator0", "-", "", ""},
      {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
       "Display Incorrectly Answered Questions - This Chapter", "Cmd+I", "Cmd+I"},
      {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
       "Display All Incorrectly Answered Questions", "", ""},
      {"UntitledSeparator1", "-", "", ""},
      {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
       "Clear Memory Of All Incorrectly Answered Questions - This Chapter", "", ""},
      {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
       "Clear Memory Of All Incorrectly  Answered Questions", "", ""},
      {"UntitledSeparator2", "-", "", ""},
      {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
       "Drill Questions Saved In Elephant Mode - Current Chapter", "", ""},
      {"QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Cmd+E", "Cmd+E"},
      {"UntitledSeparator4", "-", "", ""},
      {"ClearElephantChapter", "Clear Elephant Memory - This Chapter", "", ""},
      {"ClearAllElephantMemory", "Clear All Elephant Memory", "", ""},
      {"UntitledSeparator5", "-", "", ""},
      {"RandomFromCurrent", "Create Random Test - Current Chapter", "Cmd+R", "Cmd+R"},
      {"RandomMultiple", "Create Random Test - Multiple Chapters", "Cmd+M", "Cmd+M"},
      // Select All of the Edit menu keeps Cmd+A.
      {"RandomAll", "Create Random Test - Entire Test Bank", "Cmd+A", ""},
      {"UntitledSeparator6", "-", "", ""},
      {"QuestionsOrderQuestions", "Order Questions", "", ""},
      {"QuestionsRamdomizeQuestions", "Ramdomize Questions", "", ""},
      {"UntitledSeparator9", "-", "", ""},
      {"ClearMarkers", "Clear Question Markers", "", ""}}},
    {"mnuHelp",
     "Help",
     {{"HelpLarkspointWebsite", "Access Larkspoint Website", "", ""},
      {"HelpDownloadLarkspointUserGuide", "Download Larkspoint User Guide", "", ""},
      {"Help_Videos", "Access Instruction Videos", "", ""},
      {"UntitledSeparator7", "-", "", ""},
      {"HelpAboutVentra", "About Hosewise 3.0", "", ""}}},
};

// MenuBar3 as made: a single Options menu of four items.
const std::vector<Menu> kBar3 = {
    {"OptionsMenu",
     "Options",
     {{"mnuClearAllRemember", "Clear All Study Statistics", "", ""},
      {"mnuClearStudyChapter", "Clear Study Statistics Current Chapter", "", ""},
      {"UntitledSeparator", "-", "", ""},
      {"mnuChangeName", "Change Name", "", ""}}},
};

// Walks the bar against the table by position, menu by menu and item by item; an ASSERT failing
// here leaves only this helper, so the calling test goes on with its next bar.
void ExpectBar(fw::MenuBar* bar, const std::vector<Menu>& menus) {
  ASSERT_NE(bar, nullptr);
  // Checked before the loop so that menus[size_t(m)] never indexes past the table; a bar with an
  // extra or a missing menu stops here.
  ASSERT_EQ(bar->Count(), int(menus.size()));
  for (int m = 0; m < bar->Count(); ++m) {
    const Menu& want = menus[size_t(m)];
    fw::MenuItem* menu = bar->Item(m);
    SCOPED_TRACE(want.name);
    EXPECT_EQ(menu->Name(), want.name);
    EXPECT_EQ(menu->Text(), want.text);
    EXPECT_TRUE(menu->Enabled());
    ASSERT_EQ(menu->Count(), int(want.items.size()));
    for (int i = 0; i < menu->Count(); ++i) {
      const Item& w = want.items[size_t(i)];
      fw::MenuItem* item = menu->Item(i);
      SCOPED_TRACE(w.name);
      EXPECT_EQ(item->Name(), w.name);
      EXPECT_EQ(item->Text(), w.text);
      // The caption is the text with every "&" removed, so "Cu&t" must read "Cut" and "Select
      // &All" must read "Select All".
      EXPECT_EQ(item->Caption(), QString(w.text).remove('&'));
      EXPECT_EQ(item->IsSeparator(), QString(w.text) == "-");
      // The designed shortcut is kept as written even where it loses out: RandomAll still answers
      // "Cmd+A" here while its effective shortcut below is "".
      EXPECT_EQ(item->Shortcut(), w.shortcut);
      EXPECT_EQ(item->EffectiveShortcut(), w.effective);
      EXPECT_EQ(item->Count(), 0);  // no submenus
      EXPECT_TRUE(item->Enabled());
      EXPECT_TRUE(item->Visible());
    }
  }
}

// Adds nothing to HwTest; every test below drives the shared bars through the global MenuBar1,
// MenuBar2 and MenuBar3 calls.
class MenuBarsTest : public HwTest {};

TEST_F(MenuBarsTest, EveryBarHoldsItsMenusAndItemsInOrder) {
  {
    // Each bar gets its own scope, so a failure names the bar, then the menu and the item from
    // ExpectBar's traces.
    SCOPED_TRACE("MenuBar1");
    ExpectBar(MenuBar1(), kBar1);
  }
  {
    SCOPED_TRACE("MenuBar2");
    ExpectBar(MenuBar2(), kBar2);
  }
  {
    SCOPED_TRACE("MenuBar3");
    ExpectBar(MenuBar3(), kBar3);
  }
}

TEST_F(MenuBarsTest, BarsAreSharedInstancesWhoseItemsAreFoundByName) {
  // Two calls give the same pointer, so a change made through one call is seen through every
  // other.
  EXPECT_EQ(MenuBar1(), MenuBar1());
  EXPECT_EQ(MenuBar2(), MenuBar2());
  EXPECT_NE(MenuBar1(), MenuBar2());
  // Child finds an item by name in any menu of the bar, not only among the top-level menus.
  EXPECT_EQ(MenuBar2()->Child("RenumberDatabase")->Caption(), "Renumber Database");
  EXPECT_EQ(MenuBar2()->Child("HelpAboutVentra")->ParentItem()->Name(), "mnuHelp");
  EXPECT_EQ(MenuBar1()->Child("HelpAboutTallowmere")->Caption(), "About Hosewise 3.0");
  // A name that only another bar holds gives nullptr here.
  EXPECT_EQ(MenuBar1()->Child("RenumberDatabase"), nullptr);
  // A change made through one lookup is seen by every later one.
  MenuBar1()->Child("mnuMax")->SetEnabled(false);
  EXPECT_FALSE(MenuBar1()->Child("mnuMax")->Enabled());
  // Puts the item back as made, so nothing later in this test finds it disabled.
  MenuBar1()->Child("mnuMax")->SetEnabled(true);
}

// Every separator of the three bars hidden and shown again, as the study window does
// with its answer-mode and review items: each view's separator stays a bare line.
TEST_F(MenuBarsTest, SeparatorsCarryNoTextAfterHideAndShow) {
  for (fw::MenuBar* bar : {MenuBar1(), MenuBar2(), MenuBar3()}) {
    SCOPED_TRACE(bar->Name().toStdString());
    QWidget holder;
    // Builds a QMenuBar showing the bar inside holder; holder lives on the stack, so the view goes
    // away at the end of each pass.
    QMenuBar* view = bar->MakeView(nullptr, &holder);
    int separators = 0;
    for (int m = 0; m < bar->Count(); ++m)
      for (int i = 0; i < bar->Item(m)->Count(); ++i) {
        fw::MenuItem* item = bar->Item(m)->Item(i);
        if (!item->IsSeparator()) continue;
        ++separators;
        // The hide, disable, show, enable sequence that the study window puts its separators
        // through; afterwards the view must still show a bare line.
        item->SetVisible(false);
        item->SetEnabled(false);
        item->SetVisible(true);
        item->SetEnabled(true);
      }
    EXPECT_GT(separators, 0);
    int seen = 0;
    // Each top-level action of the view must carry a menu, or the walk of its items below has
    // nothing to read.
    for (QAction* top : view->actions()) {
      ASSERT_NE(top->menu(), nullptr);
      for (QAction* a : top->menu()->actions()) {
        if (!a->isSeparator()) {
          // A plain item must never show the literal "-" of its design text.
          EXPECT_NE(a->text(), "-");
          continue;
        }
        ++seen;
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_EQ(a->text(), "");
        EXPECT_TRUE(a->isVisible());
        EXPECT_FALSE(a->isCheckable());
      }
    }
    // Every separator of the model shows as a separator in the view, with none lost or added.
    EXPECT_EQ(seen, separators);
  }
}

// A window with text fields, as the study window has, to drive the Edit commands.
// clang-format off
const fw::DesignTable kEditDesign = {
  {"txtOne", "TextField", "", 10, 10, 200, 22, "first field", true, true, ""},
  {"txtTwo", "TextField", "", 10, 40, 200, 22, "second field", true, true, ""},
  {"txaThree", "TextArea", "", 10, 70, 200, 80, "third", true, true, ""},
};
// clang-format on

class frmEditProbe : public ElasticWindow {
 protected:
  void Layout() override { SetSize(300, 200); }
  // The bar is set before the controls are applied, as the study window does.
  void CreateControls() override {
    SetMenuBar(MenuBar2());
    ApplyDesign(kEditDesign);
  }
};

// Looks the item up by name in MenuBar2 and hands it to the window's menu handling; the tests read
// true as "the window handled it".
bool Choose(fw::Window& w, const char* item) {
  return w.HandleMenu(MenuBar2()->Child(item));
}

TEST_F(MenuBarsTest, EditCommandsWorkOnTheFocusedTextField) {
  frmEditProbe& w = fw::Get<frmEditProbe>();
  w.Show();
  auto* one = w.Find<fw::TextField>("txtOne");
  auto* two = w.Find<fw::TextField>("txtTwo");
  ASSERT_TRUE(hwtest::Focus(two));

  // Select All on txtTwo selects all of "second field"; Copy then puts that on the clipboard, and
  // Cut empties the field.
  EXPECT_TRUE(Choose(w, "EditSelectAll"));
  EXPECT_EQ(two->SelText(), "second field");
  EXPECT_TRUE(Choose(w, "EditCopy"));
  EXPECT_TRUE(Choose(w, "EditCut"));
  EXPECT_EQ(two->Text(), "");
  EXPECT_TRUE(Choose(w, "EditPaste"));
  EXPECT_TRUE(Choose(w, "EditPaste"));
  // Two Pastes of "second field" give the text twice.
  EXPECT_EQ(two->Text(), "second fieldsecond field");
  two->SetSelStart(0);
  two->SetSelLength(7);
  // The selection from 0 with length 7 is "second " with its space, so Delete leaves "fieldsecond
  // field".
  EXPECT_TRUE(Choose(w, "EditClear"));
  EXPECT_EQ(two->Text(), "fieldsecond field");
  EXPECT_EQ(one->Text(), "first field");  // only the focused field changes

  auto* three = w.Find<fw::TextArea>("txaThree");
  three->SetFocus();
  // Lets the focus change take effect before the checks, which must show that only the area holds
  // the focus now.
  Pump(20);
  ASSERT_TRUE(three->HasFocus());
  ASSERT_FALSE(two->HasFocus());
  EXPECT_TRUE(Choose(w, "EditSelectAll"));
  EXPECT_TRUE(Choose(w, "EditPaste"));
  // Select All then Paste replaces "third" with the clipboard's "second field".
  EXPECT_EQ(three->Text(), "second field");
}

TEST_F(MenuBarsTest, EditCommandsDoNothingWithoutAFocusedField) {
  frmEditProbe& w = fw::Get<frmEditProbe>();
  // The window is never shown here, so no field has the focus and neither an Edit command nor
  // Spell Check does anything.
  EXPECT_FALSE(RunEditCommand(w, "EditCut"));
  EXPECT_FALSE(RunEditCommand(w, "SpellCheck"));
  // RandomAll has no handler in this window, so HandleMenu reports it as unhandled.
  EXPECT_FALSE(Choose(w, "RandomAll"));  // no handler
  EXPECT_EQ(w.Find<fw::TextField>("txtOne")->Text(), "first field");
  // IsEditCommand tells Edit items such as EditClear apart from other names such as FileExit.
  EXPECT_TRUE(IsEditCommand("EditClear"));
  EXPECT_FALSE(IsEditCommand("FileExit"));
}

// Every test starts as the program does, with the shared bars as they were made: what a
// test or a window changed in them is gone after a fresh start, and a window opened then
// shows its bar as made.
TEST_F(MenuBarsTest, AFreshStartFindsTheSharedBarsAsMade) {
  // Keeps the pointer across the reset, to show that the same shared instance comes back as made.
  fw::MenuBar* bar = MenuBar2();
  // Visibility, enabling, checking, text and tag are each changed, so the reset must restore every
  // kind of state.
  bar->Child("QuestionsLockQuestions")->SetVisible(false);  // as a chapter switch hides it
  bar->Child("EditCut")->SetEnabled(false);
  bar->Child("OptionsTurboAnswer")->SetChecked(true);
  bar->Child("FileExit")->SetText("Leave");
  bar->Child("SpellCheck")->SetTag("marked");
  fw::App::Instance().ResetForTests();
  // ExpectBar covers text, enabling and visibility; the check mark and the tag are looked at
  // separately below, since ExpectBar reads neither.
  ExpectBar(bar, kBar2);
  EXPECT_FALSE(bar->Child("OptionsTurboAnswer")->Checked());
  EXPECT_EQ(bar->Child("SpellCheck")->Tag(), "");

  frmEditProbe& w = fw::Get<frmEditProbe>();
  w.Show();
  Pump(20);
  // Finds the view's action in the window's widget tree by its object name, which matches the
  // item's name.
  auto* cut = w.TopWidget()->findChild<QAction*>("EditCut");
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->isEnabled());
  // Lock Questions can be clicked again, so it was shown again by the reset even though it was
  // hidden before it.
  EXPECT_TRUE(hwtest::ClickMenuBarItem(w.TopWidget(), "Questions", "Lock Questions"));
}

}  // namespace
