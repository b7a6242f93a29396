// The terminology window and the vocabulary test builder as designed. Edit the rows, not
// the layout code.

#include "terms/TermsDesigns.h"

// Returns the terminology window's design, which frmTerms::CreateControls applies before binding.
// Each row gives a control's name, kind, parent name, four position and size numbers, caption, two
// flags, the events it raises and a property list. The names must match the Bind and Wire calls in
// frmTerms, and the listed events match what it wires, for example KeyUp on txtSearch.
const fw::DesignTable& TermsWindowDesign() {
  // The table is a function-local static, built on the first call and kept for the program's life,
  // so the returned reference stays valid. GroupBox1 spans 665 to 970 across and holds the four
  // edit buttons, the last ending at 898 + 59 = 957. New, Update and Delete carry false in their
  // second flag, while PushButton1, txtK and txtLook carry false in their first.
  static const fw::DesignTable table = {
      {"List1", "Listbox", "", 351, 135, 282, 334, "", true, true, "Change", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"txtDef", "RedozUvudoriTA", "", 665, 135, 311, 320, "", true, true, "KeyUp", {{"Multiline", "1"}, {"Styled", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"txtTerm", "RedozUvudoriTA", "", 665, 94, 311, 24, "", true, true, "KeyUp", {{"Multiline", "0"}, {"Styled", "1"}, {"ScrollbarVertical", "0"}, {"ScrollbarHorizontal", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"cmdExit", "PushButton", "", 996, 483, 71, 20, "Exit", true, true, "Action", {}},
      {"txtK", "TextField", "", 6, 0, 291, 25, "txtK", false, true, "", {}},
      {"Canvas1", "Canvas", "", 41, 97, 241, 430, "", true, true, "", {{"Backdrop", "lighthouseTerms2.jpg"}, {"AcceptFocus", "0"}}},
      {"cmdRead", "PushButton", "Canvas1", 129, 478, 65, 20, "Read", true, true, "Action", {}},
      {"lblTerm", "Label", "", 20, 48, 298, 60, "Untitled", true, true, "", {{"TextSize", "25"}, {"Alignment", "center"}, {"Multiline", "1"}}},
      // The definition is read on the picture card (Canvas1, 41 to 282 across): its text
      // starts and wraps inside the card's border.
      {"lblDef", "Label", "", 27, 129, 298, 322, "", true, true, "", {{"TextSize", "20"}, {"Alignment", "left"}, {"Multiline", "1"}, {"TextInset", "23 0 52 0"}}},
      {"GroupBox1", "GroupBox", "", 665, 467, 305, 53, "", true, true, "KeyDown", {}},
      {"cmdUnlock", "PushButton", "GroupBox1", 677, 483, 61, 20, "Unlock", true, true, "Action", {}},
      {"cmdNew", "PushButton", "GroupBox1", 750, 483, 63, 20, "New", true, false, "Action", {}},
      {"cmdSave", "PushButton", "GroupBox1", 825, 483, 61, 20, "Update", true, false, "Action", {}},
      {"cmdDelete", "PushButton", "GroupBox1", 898, 483, 59, 20, "Delete", true, false, "Action", {}},
      {"txtLook", "TextField", "", 301, 0, 61, 22, "txtLook", false, true, "", {}},
      {"Canvas2", "Canvas", "", 551, 7, 271, 83, "", true, true, "", {{"Backdrop", "Terminology.jpg"}, {"AcceptFocus", "0"}}},
      {"cmdCreate", "PushButton", "", 415, 483, 155, 21, "Create Custom Test", true, true, "Action", {}},
      {"txtCount", "TextField", "", 994, 95, 62, 24, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"StaticText1", "Label", "", 1004, 71, 42, 22, "Count", true, true, "", {}},
      {"PushButton1", "PushButton", "", 1004, 526, 69, 20, "Paste", false, true, "Action", {}},
      {"txtSearch", "TextField", "", 351, 94, 282, 24, "", true, true, "KeyUp", {}},
      {"lblSearch", "Label", "", 351, 68, 122, 22, "Search", true, true, "MouseDown", {}},
  };
  // A row added without a matching Bind in frmTerms::CreateControls leaves that member pointer at
  // nullptr.
  return table;
}

// Returns the vocabulary test builder's design, applied by frmVocab::CreateControls in the same
// row form. Six rows (txtK, txtDef1, txtTerms2, txtDef2, txtTerms1, txtCheck) carry false in the
// first flag, and frmVocab uses several of them as holders for the word being checked and copied.
const fw::DesignTable& VocabWindowDesign() {
  // List1 lists DoubleClick and Change, and List2 lists Change and DoubleClick; frmVocab wires
  // both events on both lists, and only List2 has EnableDragReorder. GroupBox1 runs 40 to 663
  // across and 40 to 474 down, so the bottom buttons at top 432 end by 453, inside it.
  static const fw::DesignTable table = {
      {"txtK", "TextField", "", 0, -3, 239, 19, "txtK", false, true, "", {}},
      {"txtDef1", "TextArea", "", 380, 442, 146, 41, "", false, true, "", {{"Multiline", "1"}, {"Styled", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"txtTerms2", "TextField", "", 393, 457, 173, 26, "", false, true, "", {}},
      {"txtDef2", "TextArea", "", 393, 445, 194, 35, "", false, true, "", {{"Multiline", "1"}, {"Styled", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"txtTerms1", "TextField", "txtDef2", 393, 446, 146, 30, "", false, true, "", {}},
      {"GroupBox1", "GroupBox", "", 40, 40, 623, 434, "", true, true, "", {}},
      {"List1", "Listbox", "GroupBox1", 67, 107, 269, 306, "", true, true, "DoubleClick Change", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"EnableDrag", "1"}}},
      {"cmdClear", "PushButton", "GroupBox1", 366, 432, 101, 20, "Clear List", true, true, "Action", {}},
      {"txtCountWords", "TextField", "GroupBox1", 67, 78, 57, 24, "", true, true, "", {{"Alignment", "left"}}},
      {"StaticText1", "Label", "GroupBox1", 54, 59, 83, 18, "Word Count", true, true, "", {{"Alignment", "center"}}},
      {"cmdPirint", "PushButton", "GroupBox1", 67, 432, 98, 20, "Print", true, true, "Action", {}},
      {"List2", "Listbox", "GroupBox1", 366, 108, 269, 305, "", true, true, "Change DoubleClick", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"EnableDrag", "1"}, {"EnableDragReorder", "1"}}},
      {"txtCount", "TextField", "GroupBox1", 574, 78, 57, 24, "0", true, true, "", {{"Alignment", "right"}}},
      {"StaticText2", "Label", "GroupBox1", 561, 59, 83, 18, "Count", true, true, "", {{"Alignment", "center"}}},
      {"cmdExit", "PushButton", "GroupBox1", 574, 432, 57, 21, "Exit", true, true, "Action", {}},
      {"Canvas1", "Canvas", "GroupBox1", 271, 48, 173, 54, "", true, true, "", {{"Backdrop", "vocabulary.jpg"}, {"AcceptFocus", "0"}}},
      {"cmdHelp", "PushButton", "GroupBox1", 508, 433, 58, 20, "Help", true, true, "Action", {}},
      {"StaticText3", "Label", "GroupBox1", 162, 78, 75, 22, "Database", true, true, "", {{"Alignment", "center"}}},
      {"StaticText4", "Label", "GroupBox1", 447, 80, 106, 17, "Custom Test", true, true, "", {{"Alignment", "center"}}},
      {"txtCheck", "TextField", "", 251, 7, 155, 21, "", false, true, "", {}},
  };
  // txtCount's design text is "0", though Event_Open replaces it with the number of rows read from
  // table Vocab.
  return table;
}
