// The narrative review window as designed. Edit the rows, not the layout code.

#include "practice/PracticeDesigns.h"

// Builds the review window's rows once, on the first call, into a function-local static and hands
// every caller that same table. Row order is creation order, and frmReview::CreateControls binds
// each name.
const fw::DesignTable& ReviewWindowDesign() {
  // txtDef and txtTerm use the RedozUvudoriTA kind, which frmReview::CreateControls registers
  // before applying this table. cmdNew, cmdSave and cmdDelete carry false in the second flag and
  // start disabled, and List1_Change later turns Delete on. The six buttons with parent GroupBox1
  // all sit at top 497, inside its box, which runs 591 to 1060 across and 481 to 534 down.
  // txtLook's starting text, txtLook, is the same string frmReview stores there as kChangeMode
  // after a choice or an addition. List1's Change and the KeyUp and KeyDown rows match the events
  // frmReview wires.
  static const fw::DesignTable table = {
      {"List1", "Listbox", "", 29, 35, 282, 329, "", true, true, "Change", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"txtDef", "RedozUvudoriTA", "", 593, 48, 32, 32, "", true, true, "KeyUp", {{"Multiline", "0"}, {"Styled", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"Alignment", "left"}, {"HideSelection", "1"}}},
      {"txtTerm", "RedozUvudoriTA", "", 591, 18, 32, 32, "", true, true, "KeyUp", {{"Multiline", "0"}, {"Styled", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"Alignment", "left"}, {"HideSelection", "1"}}},
      {"StaticText1", "Label", "txtTerm", 917, 18, 42, 13, "Count", true, true, "", {{"TextColor", "#000000"}, {"Alignment", "left"}}},
      {"txtK", "TextField", "", 6, 0, 291, 25, "txtK", false, true, "", {}},
      {"Canvas1", "Canvas", "", 329, 47, 241, 430, "", true, true, "", {{"Backdrop", "lighthouseTerms2.jpg"}, {"AcceptFocus", "0"}}},
      {"lblTerm", "Label", "", 1134, -20, 368, 60, "Untitled", true, true, "", {{"TextSize", "15"}, {"Bold", "1"}, {"TextColor", "#000000"}, {"Alignment", "center"}, {"Multiline", "1"}}},
      {"lblDef", "Label", "", 1145, 97, 298, 364, "", true, true, "", {{"TextSize", "20"}, {"TextColor", "#000000"}, {"Alignment", "left"}, {"Multiline", "1"}}},
      {"GroupBox1", "GroupBox", "", 591, 481, 469, 53, "", true, true, "KeyDown", {}},
      {"cmdUnlock", "PushButton", "GroupBox1", 603, 497, 61, 20, "Unlock", true, true, "Action", {}},
      {"cmdNew", "PushButton", "GroupBox1", 676, 497, 63, 20, "New", true, false, "Action", {}},
      {"cmdSave", "PushButton", "GroupBox1", 751, 497, 61, 20, "Update", true, false, "Action", {}},
      {"cmdDelete", "PushButton", "GroupBox1", 824, 497, 59, 20, "Delete", true, false, "Action", {}},
      {"PushButton1", "PushButton", "GroupBox1", 898, 497, 69, 20, "Paste", true, true, "Action", {}},
      {"cmdExit", "PushButton", "GroupBox1", 979, 497, 71, 20, "Exit", true, true, "Action", {}},
      {"txtLook", "TextField", "", 301, 0, 61, 22, "txtLook", false, true, "", {}},
      {"txtCount", "TextField", "", 962, 13, 53, 22, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"cmdRead", "PushButton", "", 417, 497, 65, 20, "Read", true, true, "Action", {}},
      {"StaticText2", "Label", "", 362, 18, 174, 20, "Beta", true, true, "", {{"TextSize", "20"}, {"Bold", "1"}, {"TextColor", "#ff0000"}, {"Alignment", "center"}}},
      {"StaticText3", "Label", "", 29, 376, 282, 184,
       "This is a new feature we may be adding to our software.  It's called Chapter Review.  It basically reviews all "
       "the material in which we formulated questions from, in a narrative form. You can read it to yourself, or the "
       "computer can read it out loud to you.\r\rWe have three chapters completed.  If you find it useful, let us know "
       "and we will add the rest.",
       true, true, "", {{"TextSize", "10"}, {"TextColor", "#000000"}, {"Alignment", "left"}, {"Multiline", "1"}}},
  };
  // Returned by reference to the static, so the rows live as long as the program and are never
  // rebuilt.
  return table;
}
