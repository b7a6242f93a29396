// The skill sheets window as designed. Edit the rows, not the layout code.

#include "practice/PracticeDesigns.h"

// Builds the skill sheets window's rows once, into a function-local static, and returns that table
// to every caller.
const fw::DesignTable& SkillWindowDesign() {
  // Canvas4, 401 by 504, is where frmSkill draws the chosen sheet at 400 by 500. txtImage, whose
  // first flag is false, holds the sheet's file name. cmdPrint starts disabled through its second
  // flag until a title is chosen.
  static const fw::DesignTable table = {
      {"txtImage", "TextField", "", 432, 558, 296, 23, "", false, true, "", {{"Alignment", "left"}}},
      {"Canvas1", "Canvas", "", 895, 15, 225, 351, "", true, true, "", {{"AcceptFocus", "0"}}},
      {"EditField1", "TextArea", "", 832, 378, 351, 168,
       "The skill sheets list the steps an examiner looks for at each practical station. Choose a skill to see its "
       "sheet, and print it to practise with a partner.\r\rWork through every step out loud until the order comes "
       "without thinking.",
       true, true, "", {{"Multiline", "1"}, {"Styled", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"HideSelection", "1"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}}},
      {"Canvas4", "Canvas", "", 413, 42, 401, 504, "", true, true, "", {{"AcceptFocus", "0"}}},
      {"txtTitle", "TextField", "", 20, 85, 365, 24, "", true, true, "", {{"Alignment", "left"}}},
      {"List1", "Listbox", "", 20, 121, 365, 274, "", true, true, "Change", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"PushButton1", "PushButton", "", 1102, 558, 72, 20, "Exit", true, true, "Action", {}},
      {"cmdPrint", "PushButton", "", 164, 413, 76, 21, "Print", true, false, "Action", {}},
  };
  // A reference to the static, valid for the rest of the program.
  return table;
}
