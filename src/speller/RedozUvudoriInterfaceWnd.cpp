/*
 * The Spell Check dialog builds its controls from the design table, binds them to members and
 * wires their events to handlers. On opening it moves to windowX/windowY and takes the first step
 * of the dialog check, or it closes with a message when no dictionary is open. The Replace, Skip,
 * Ignore and + buttons pass the word on show to replaceWord, skipWord, ignoreWord and addWord, and
 * each of those takes the next step. A row chosen in the list fills Replace With, and a second
 * click soon after acts as a double click. The walk sets the controls through completeSpelling,
 * toggleControlEnable and toggleProgress. Closing saves the dialog's place and clears the walk
 * through endSpellCheck.
 */
#include "speller/RedozUvudoriInterfaceWnd.h"

#include "framework/Dialogs.h"
#include "speller/DialogCheck.h"
#include "speller/RedozUvudori.h"

namespace {

// Must equal the row text the walk adds when there are no suggestions; suggestionsLst_Change
// compares the first row with it.
const QString kNoSuggestions = QStringLiteral("no suggestions");
// How far the context moves the controls below it.
constexpr int kContextHeight = 45;

// clang-format off
const fw::DesignTable kSpellDesign = {
  // name                 type                  container left top  width height text       shown  enabled handlers
  {"suggestionFld",       "Label",              "",       18,  111, 89,   20,   "Suggestions:", true, true, "",
     {{"TextSize", "12"}, {"Alignment", "left"}, {"TextColor", "#000000"}, {"TabIndex", "0"}}},
  {"suggestionsLst",      "Listbox",            "",       109, 111, 215,  160,  "",        true,  true,  "CellClick Change",
     {{"TextSize", "12"}, {"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarHorizontal", "0"},
      {"ChangeOnRows", "1"}, {"TabIndex", "1"}}},
  {"replaceFld",          "Label",              "",       18,  285, 89,   20,   "Replace With:", true, true, "",
     {{"TextSize", "12"}, {"Alignment", "left"}, {"TextColor", "#000000"}, {"TabIndex", "2"}}},
  {"replacementEF",       "TextField",          "",       109, 283, 215,  22,   "",        true,  true,  "SelChange",
     {{"TextSize", "12"}, {"Border", "1"}, {"TextColor", "#000000"}, {"BackColor", "#FFFFFF"}, {"TabIndex", "3"}}},
  {"foundFld",            "Label",              "",       18,  14,  89,   20,   "Word Found:", true, true, "",
     {{"TextSize", "12"}, {"Alignment", "left"}, {"TextColor", "#000000"}, {"TabIndex", "4"}}},
  {"theWordEF",           "TextField",          "",       109, 12,  189,  22,   "",        true,  true,  "",
     {{"TextSize", "12"}, {"ReadOnly", "1"}, {"Border", "1"}, {"TextColor", "#000000"}, {"BackColor", "#FFFFFF"},
      {"TabIndex", "5"}}},
  {"replaceBtn",          "PushButton",         "",       260, 325, 69,   20,   "Replace", true,  false, "Action",
     {{"TextSize", "12"}, {"Default", "1"}, {"TabIndex", "6"}}},
  {"skipBtn",             "PushButton",         "",       108, 325, 69,   20,   "Skip",    true,  true,  "Action",
     {{"TextSize", "12"}, {"Cancel", "1"}, {"TabIndex", "7"}}},
  {"DisclosureTriangle1", "DisclosureTriangle", "",       79,  39,  20,   20,   "",        true,  true,  "Action",
     {{"Value", "1"}, {"Facing", "0"}, {"AcceptFocus", "0"}, {"TabIndex", "8"}}},
  {"contextFld",          "Label",              "",       108, 46,  190,  53,   "",        true,  true,  "",
     {{"TextSize", "10"}, {"Multiline", "1"}, {"Alignment", "left"}, {"TextColor", "#000000"}, {"TabIndex", "9"}}},
  {"cancelBtn",           "PushButton",         "",       18,  325, 69,   20,   "Cancel",  true,  true,  "Action",
     {{"TextSize", "12"}, {"Cancel", "1"}, {"TabIndex", "10"}}},
  {"addBtn",              "BevelButton",        "",       302, 12,  22,   22,   "+",       true,  true,  "Action",
     {{"TextSize", "12"}, {"Bold", "1"}, {"AcceptFocus", "0"}, {"TabIndex", "11"}}},
  {"ignoreBtn",           "PushButton",         "",       185, 325, 69,   20,   "Ignore",  true,  true,  "Action",
     {{"TextSize", "12"}, {"Cancel", "1"}, {"TabIndex", "12"}}},
  {"dblClickTmr",         "Timer",              "",       0,   0,   0,    0,    "",        true,  true,  "",
     {{"Period", "200"}, {"Mode", "0"}}},
  {"activityWheel",       "ProgressWheel",      "",       305, 44,  16,   16,   "",        true,  true,  "",
     {{"TabIndex", "15"}}},
};
// clang-format on

}  // namespace

void RedozUvudoriInterfaceWnd::Layout() {
  SetTitle("Spell Check");
  SetNoMenuBar(true);  // the other windows' bars stay as they are
  SetFrame(MovableModal);
  SetCloseButton(false);
  SetMaximizeButton(false);
  SetMinimizeButton(true);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  // The height grows or shrinks by kContextHeight when the disclosure triangle toggles the
  // context.
  SetSize(345, 365);
  SetResizeable(false);
  SetVisibleAtCreation(false);  // shown modally by the check
}

void RedozUvudoriInterfaceWnd::CreateControls() {
  fw::ProgressWheel::RegisterKind();
  // Registered before ApplyDesign, since the design holds a ProgressWheel row.
  ApplyDesign(kSpellDesign);
  // Each Bind follows ApplyDesign because it takes a control the design has already made, by its
  // row name.
  Bind(suggestionFld, "suggestionFld");
  Bind(suggestionsLst, "suggestionsLst");
  Bind(replaceFld, "replaceFld");
  Bind(replacementEF, "replacementEF");
  Bind(foundFld, "foundFld");
  Bind(theWordEF, "theWordEF");
  Bind(replaceBtn, "replaceBtn");
  Bind(skipBtn, "skipBtn");
  Bind(DisclosureTriangle1, "DisclosureTriangle1");
  Bind(contextFld, "contextFld");
  Bind(cancelBtn, "cancelBtn");
  Bind(addBtn, "addBtn");
  Bind(ignoreBtn, "ignoreBtn");
  Bind(dblClickTmr, "dblClickTmr");
  Bind(activityWheel, "activityWheel");
  // Of the three buttons with the cancel flag, Escape pushes Cancel (Done at the end).
  SetEscapeButton(cancelBtn);
  Wire("suggestionsLst", fw::events::kCellClick,
       [this](fw::EventArgs& e) { return suggestionsLst_CellClick(e.row, e.column, e.x, e.y); });
  Wire("suggestionsLst", fw::events::kChange, [this] { suggestionsLst_Change(); });
  Wire("replacementEF", fw::events::kSelChange, [this] { replacementEF_SelChange(); });
  Wire("replaceBtn", fw::events::kAction, [this] { replaceBtn_Action(); });
  Wire("skipBtn", fw::events::kAction, [this] { skipBtn_Action(); });
  Wire("DisclosureTriangle1", fw::events::kAction, [this] { DisclosureTriangle1_Action(); });
  Wire("cancelBtn", fw::events::kAction, [this] { cancelBtn_Action(); });
  Wire("addBtn", fw::events::kAction, [this] { addBtn_Action(); });
  Wire("ignoreBtn", fw::events::kAction, [this] { ignoreBtn_Action(); });
}

void RedozUvudoriInterfaceWnd::Event_Open() {
  SetLeft(windowX);
  SetTop(windowY);
  if (RedozUvudoriDB) {
    // The first step runs inside Open, so the first misspelt word, or the completion state, is on
    // show when the dialog appears.
    checkSpellingWithDialog();
  } else {
    fw::MsgBox("The spelling database could not be found.");
    Close();
  }
}

void RedozUvudoriInterfaceWnd::Event_Close() {
  // The place is kept for the next opening.
  windowX = Left();
  windowY = Top();
  // endSpellCheck moves the string under way to RedozUvudori_checkedStrings and empties both
  // lists.
  endSpellCheck();
}

// ---- the walk's methods ---------------------------------------------------------------------

void RedozUvudoriInterfaceWnd::completeSpelling() {
  theWordEF->SetText("spell check complete");
  contextFld->SetText("");
  suggestionsLst->DeleteAllRows();
  addBtn->SetEnabled(false);
  skipBtn->SetEnabled(false);
  replaceBtn->SetEnabled(false);
  replaceBtn->SetDefault(false);
  // Done becomes the default button, so Return closes the finished check.
  cancelBtn->SetCaption("Done");
  cancelBtn->SetEnabled(true);
  cancelBtn->SetDefault(true);
}

void RedozUvudoriInterfaceWnd::toggleControlEnable(bool enable) {
  // Only Cancel, Skip and Ignore follow the walk; Replace follows the Replace With text, through
  // replacementEF_SelChange.
  cancelBtn->SetEnabled(enable);
  skipBtn->SetEnabled(enable);
  ignoreBtn->SetEnabled(enable);
}

void RedozUvudoriInterfaceWnd::toggleProgress(bool show) {
  activityWheel->SetVisible(show);
  // Refresh(true) redraws at once, so the wheel shows while the step's loop runs.
  activityWheel->Refresh(true);
}

// ---- handlers ---------------------------------------------------------------------------------

// The list has no double click to rely on: a click that comes while dblClickTmr runs
// (within 200 ms of a handled selection change) replaces the word with the text of
// "Replace With:". The test comes before the click moves the selection, so the click that
// first selects a row never replaces.
bool RedozUvudoriInterfaceWnd::suggestionsLst_CellClick(int, int, int, int) {
  if (spellStepRunning()) return true;  // no click acts while the walk searches
  // Mode 0 means no double-click window is open, and an empty Replace With leaves nothing to put
  // in place; returning false lets the click select its row as usual.
  if (dblClickTmr->Mode() == 0 || replacementEF->Text().isEmpty()) return false;
  replaceWord(replacementEF->Text());
  // The list now holds the next word's suggestions: this click must not choose one of
  // them (nobody has seen them yet) nor open a new double-click window.
  dblClickTmr->SetMode(0);
  // Stays off until Replace With changes again.
  replaceBtn->SetEnabled(false);
  return true;
}

void RedozUvudoriInterfaceWnd::suggestionsLst_Change() {
  // gLoadingLst is set while Present fills the list, so adding rows does not fill Replace With; a
  // negative index means no row is chosen.
  if (gLoadingLst || spellStepRunning() || suggestionsLst->ListIndex() < 0) return;
  // When the list holds only "no suggestions", choosing that row clears Replace With instead of
  // copying it.
  if (suggestionsLst->List(0) == kNoSuggestions)
    replacementEF->SetText("");
  else
    replacementEF->SetText(suggestionsLst->Text());
  replacementEF->SetSelStart(0);
  // Opens the double-click window that suggestionsLst_CellClick tests.
  dblClickTmr->SetMode(1);
}

void RedozUvudoriInterfaceWnd::replacementEF_SelChange() { replaceBtn->SetEnabled(!replacementEF->Text().isEmpty()); }

void RedozUvudoriInterfaceWnd::replaceBtn_Action() {
  if (spellStepRunning()) return;
  // replaceWord returns at once while no word is on show.
  replaceWord(replacementEF->Text());
  replaceBtn->SetEnabled(false);
}

void RedozUvudoriInterfaceWnd::skipBtn_Action() { skipWord(); }

void RedozUvudoriInterfaceWnd::ignoreBtn_Action() { ignoreWord(); }

// addWord returns at once when no word is on show, so the completion text in theWordEF is never
// learned.
void RedozUvudoriInterfaceWnd::addBtn_Action() { addWord(theWordEF->Text()); }

void RedozUvudoriInterfaceWnd::cancelBtn_Action() {
  if (spellStepRunning()) return;  // the step under way finishes first
  Close();
}

void RedozUvudoriInterfaceWnd::DisclosureTriangle1_Action() {
  // Example: opening from 365 gives 410 and moves every listed control 45 down. theWordEF, addBtn,
  // the triangle and activityWheel stay where they are, above the context.
  const int by = DisclosureTriangle1->Value() ? kContextHeight : -kContextHeight;
  SetHeight(Height() + by);
  contextFld->SetVisible(by > 0);
  for (fw::RectControl* c : std::initializer_list<fw::RectControl*>{
           suggestionFld, suggestionsLst, replaceFld, replacementEF, replaceBtn, cancelBtn, skipBtn, ignoreBtn})
    c->SetTop(c->Top() + by);
}
