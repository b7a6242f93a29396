/*
 * Builds the program's three menu bars from tables of rows, and carries out the Edit menu's
 * standard commands. Each MenuBarN function keeps its bar in a function-local static, so Build
 * runs on the first call only and every later call returns that same pointer. Build adds the menus
 * and their items in table order, then assigns shortcuts once the whole bar is filled.
 * RunEditCommand first checks the name with IsEditCommand, then acts only when the focused control
 * is a text edit. In every other case it returns false, so the caller can handle the item itself.
 */
#include "shell/MenuBars.h"

#include "framework/Controls.h"
#include "framework/Window.h"

namespace {

// One item row: its name, by which windows look the item up; its shown text; and its shortcut,
// where an empty string gives the item none.
struct ItemRow {
  const char* name;
  const char* text;
  const char* shortcut;
};

// One menu of a bar: its name and title, and its items in display order.
struct MenuRows {
  const char* name;
  const char* text;
  std::vector<ItemRow> items;
};

// Builds a bar from its menus, left to right, each with its items in order. Where two
// items carry the same shortcut, the earlier one keeps it.
fw::MenuBar* Build(const char* barName, const std::vector<MenuRows>& menus) {
  // The bars live as long as the application; they are never destroyed, so no menu
  // view outlives its model.
  auto* bar = new fw::MenuBar(barName);
  // Menus are appended in table order, so the first row becomes the leftmost menu.
  for (const MenuRows& m : menus) {
    fw::MenuItem* menu = bar->Append(m.name, m.text);
    for (const ItemRow& row : m.items) menu->Append(row.name, row.text, row.shortcut);
  }
  // Called once, after every item is in place, so the rule on duplicate shortcuts covers the whole
  // bar. In MenuBar2, for example, Select All in Edit comes before Create Random Test - Entire
  // Test Bank in Questions, so Select All keeps Cmd+A.
  bar->AssignShortcuts();
  return bar;
}

}  // namespace

// The static local is initialized once, and the language makes that initialization thread-safe. A
// second call skips Build and returns the existing bar.
fw::MenuBar* MenuBar1() {
  static fw::MenuBar* bar = Build(
      "MenuBar1",
      {
          {"FileMenu",
           "&File",
           {
               {"FileQuit", "&Quit", "Cmd+Q"},
               {"FileEnd", "End", ""},
           }},
          {"OptionsMenu",
           "Options",
           {
               {"mnuMax", "Maximize Window", ""},
               {"mnuNormal", "Normal Window Size", ""},
               {"UntitledSeparator0", "-", ""},
               {"mnuDeleteStudyAllChapters", "Reset Study Time Counter - All Chapters", ""},
               {"mnuResetTimeCurrentChapter", "Reset Study Time Counter - Current Chapter", ""},
               {"UntitledSeparator1", "-", ""},
               {"Options_Upgrade", "Replace Database With New Copy", ""},
           }},
          {"mnuHelp",
           "Help",
           {
               {"AccessC", "Access Larkspoint Website", ""},
               {"Help_User_Guide", "Download Larkspoint User Guide", ""},
               {"HelpAccessInstructionVideos", "Access Instruction Videos", ""},
               {"UntitledSeparator", "-", ""},
               {"HelpAboutTallowmere", "About Hosewise 3.0", ""},
           }},
      });
  // The same pointer is returned on every call, so a window that changes an item changes it for
  // every window showing this bar.
  return bar;
}

// The study window's bar, built and kept in the same way as MenuBar1's.
fw::MenuBar* MenuBar2() {
  static fw::MenuBar* bar = Build(
      "MenuBar2",
      {
          {"FileMenu", "&File", {{"FileExit", "Exit", ""}}},
          {"EditMenu",
           "&Edit",
           {
               {"EditUndo", "&Undo", "Cmd+Z"},
               {"UntitledMenu1", "-", ""},
               {"EditCut", "Cu&t", "Cmd+X"},
               {"EditCopy", "&Copy", "Cmd+C"},
               {"EditPaste", "&Paste", "Cmd+V"},
               {"EditClear", "&Delete", ""},
               {"UntitledMenu0", "-", ""},
               {"EditSelectAll", "Select &All", "Cmd+A"},
               {"UntitledSeparator10", "-", ""},
               {"SpellCheck", "Spell Check", "Cmd+K"},
               {"UntitledSeparator11", "-", ""},
               {"RenumberDatabase", "Renumber Database", ""},
               {"RenumberQuestions", "Renumber Question Numbers", ""},
           }},
          {"mnuOptions",
           "Options",
           {
               {"mnuUserAnswerButton", "Use Answer Button", ""},
               {"mnuBipassAnswerButton", "Bypass Answer Button", ""},
               {"OptionsTurboAnswer", "Turbo-Answer", ""},
               {"OptionsDontTell", "Don't Tell Me How I'm Doing", ""},
               {"OptionShowCorrect", "Show Only Correct Answers", ""},
               {"bar3", "-", ""},
               {"OptionsReviewMode", "Review Chapter", ""},
               {"UntitledSeparator3", "-", ""},
               {"ChangeType", "Change Type Face", ""},
               {"UntitledSeparator12", "-", ""},
               {"OptionsStartStopwatch", "Start Stopwatch", ""},
               {"OptionsStopStopwatch", "Stop Stopwatch", ""},
               {"OptionsResetStopwatch", "Reset Stopwatch", ""},
           }},
          {"mnuQuestions",
           "Questions",
           {
               {"QuestionsLockQuestions", "Lock Questions", "Cmd+L"},
               {"QuestionsUnlockQuestions", "Unlock Questions", "Cmd+U"},
               {"UntitledSeparator", "-", ""},
               {"QuestionsDisplayLevel1QuestionsOnly",
                "Display Fire Fighter Level 1 Questions Only", ""},
               {"QuestionsDisplayLevel2QuestionsOnly",
                "Display Fire Fighter Level 2 Questions Only", ""},
               {"QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels", ""},
               {"UntitledSeparator0", "-", ""},
               {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
                "Display Incorrectly Answered Questions - This Chapter", "Cmd+I"},
               {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
                "Display All Incorrectly Answered Questions", ""},
               {"UntitledSeparator1", "-", ""},
               {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
                "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
               {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
                "Clear Memory Of All Incorrectly  Answered Questions", ""},
               {"UntitledSeparator2", "-", ""},
               {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
                "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
               {"QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Cmd+E"},
               {"UntitledSeparator4", "-", ""},
               {"ClearElephantChapter", "Clear Elephant Memory - This Chapter", ""},
               {"ClearAllElephantMemory", "Clear All Elephant Memory", ""},
               {"UntitledSeparator5", "-", ""},
               {"RandomFromCurrent", "Create Random Test - Current Chapter", "Cmd+R"},
               {"RandomMultiple", "Create Random Test - Multiple Chapters", "Cmd+M"},
               {"RandomAll", "Create Random Test - Entire Test Bank", "Cmd+A"},
               {"UntitledSeparator6", "-", ""},
               {"QuestionsOrderQuestions", "Order Questions", ""},
               {"QuestionsRamdomizeQuestions", "Ramdomize Questions", ""},
               {"UntitledSeparator9", "-", ""},
               {"ClearMarkers", "Clear Question Markers", ""},
           }},
          {"mnuHelp",
           "Help",
           {
               {"HelpLarkspointWebsite", "Access Larkspoint Website", ""},
               {"HelpDownloadLarkspointUserGuide", "Download Larkspoint User Guide", ""},
               {"Help_Videos", "Access Instruction Videos", ""},
               {"UntitledSeparator7", "-", ""},
               {"HelpAboutVentra", "About Hosewise 3.0", ""},
           }},
      });
  return bar;
}

// The progress window's bar, with a single Options menu.
fw::MenuBar* MenuBar3() {
  static fw::MenuBar* bar = Build(
      "MenuBar3",
      {
          {"OptionsMenu",
           "Options",
           {
               {"mnuClearAllRemember", "Clear All Study Statistics", ""},
               {"mnuClearStudyChapter", "Clear Study Statistics Current Chapter", ""},
               {"UntitledSeparator", "-", ""},
               {"mnuChangeName", "Change Name", ""},
           }},
      });
  return bar;
}

// The comparison is exact and case-sensitive, so "editcut" is not an editing command. These six
// names are the only ones RunEditCommand acts on.
bool IsEditCommand(const QString& itemName) {
  return itemName == "EditUndo" || itemName == "EditCut" || itemName == "EditCopy" ||
         itemName == "EditPaste" || itemName == "EditClear" || itemName == "EditSelectAll";
}

// The name is checked before the focus is read, so a name that is no editing command returns false
// at once and touches no control.
bool RunEditCommand(fw::Window& w, const QString& itemName) {
  if (!IsEditCommand(itemName)) return false;
  // The field a typed key reaches: the menu, opened with the mouse or with Alt, leaves
  // it the focus. None while the window itself has the focus.
  auto* field = dynamic_cast<fw::TextEdit*>(w.FocusedControl());
  // When the focused control is not a text edit (for example a button, or none at all), the
  // command is not treated as handled.
  if (!field) return false;
  if (itemName == "EditCut") {
    field->Cut();
  } else if (itemName == "EditCopy") {
    field->Copy();
  } else if (itemName == "EditPaste") {
    field->Paste();
  } else if (itemName == "EditClear") {
    // Delete replaces the selection with an empty string, but only when the field can be edited. A
    // read-only field is left unchanged and the call still returns true.
    if (!field->ReadOnly()) field->SetSelText(QString());
  } else if (itemName == "EditSelectAll") {
    field->SelectAll();
  } else {
    // IsEditCommand has passed and the other five names have been tested above, so only EditUndo
    // can reach this branch.
    field->Undo();
  }
  return true;
}
