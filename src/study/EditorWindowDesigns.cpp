// The teach-text and picture and video windows as designed. Edit the rows, not the
// layout code.

#include "study/EditorWindowDesigns.h"

// Built once on the first call as a function-local static and returned by reference, so the table
// lives to program end and every caller sees the same rows.
const fw::DesignTable& TeachWindowDesign() {
  // Each row names a control, its kind and its parent, whose row comes earlier, then four numbers
  // read as left, top, width and height; a child's numbers share its parent's frame, e.g. cmdRead
  // at 161,380 falls inside GroupBox1, which spans 141 to 576 across and 361 to 419 down. The last
  // field holds extra settings as name and value strings.
  static const fw::DesignTable table = {
      {"GroupBox1", "GroupBox", "", 141, 361, 435, 58, "", true, true, "", {}},
      {"cmdRead", "PushButton", "GroupBox1", 161, 380, 76, 20, "Read", true, true, "Action", {}},
      {"cmdSave", "PushButton", "GroupBox1", 385, 380, 69, 20, "Save", true, true, "Action", {}},
      {"cmdCancel", "PushButton", "GroupBox1", 488, 380, 71, 20, "Cancel", true, true, "Action", {{"Cancel", "1"}}},
      {"cmdPaste", "PushButton", "GroupBox1", 278, 380, 64, 20, "Paste", true, true, "Action", {{"Default", "1"}}},
      {"GroupBox2", "GroupBox", "", 141, 41, 418, 264, "", true, true, "", {}},
      {"txtTeach", "TextArea", "GroupBox2", 181, 69, 338, 204, "", true, true, "",
       {{"Multiline", "1"}, {"Styled", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"},
        {"Border", "1"}, {"BackColor", "#ffffff"}, {"TextColor", "#000000"}}},
  };
  return table;
}

const fw::DesignTable& ImageWindowDesign() {
  // Canvas3 comes first and is the parent of every other row; all six buttons share the line at
  // 640, the picture controls on the left and the video ones from 509.
  static const fw::DesignTable table = {
      {"Canvas3", "Canvas", "", 2, 0, 1082, 698, "", true, true, "", {}},
      {"txtImage", "TextField", "Canvas3", 25, 46, 226, 20, "", true, true, "",
       {{"Border", "1"}, {"BackColor", "#ffffff"}, {"TextColor", "#000000"}}},
      {"cmdLoad", "PushButton", "Canvas3", 25, 640, 103, 20, "Load Image", true, true, "Action", {}},
      {"Canvas1", "Canvas", "Canvas3", 25, 78, 409, 317, "", true, true, "", {}},
      {"cmdDelete", "PushButton", "Canvas3", 140, 640, 103, 20, "Delete Image", true, true, "Action", {}},
      {"StaticText1", "Label", "Canvas3", 27, 24, 224, 17, "Image File Name", true, true, "", {{"TextColor", "#000000"}}},
      {"cmdLoadVideo", "PushButton", "Canvas3", 509, 640, 103, 20, "Load Video", true, true, "Action", {}},
      {"txtVideo", "TextField", "Canvas3", 509, 46, 226, 21, "", true, true, "",
       {{"Border", "1"}, {"BackColor", "#ffffff"}, {"TextColor", "#000000"}}},
      {"StaticText2", "Label", "Canvas3", 509, 23, 244, 18, "Video File Name", true, true, "", {{"TextColor", "#000000"}}},
      {"mov1", "MoviePlayer", "Canvas3", 509, 78, 402, 317, "", true, true, "",
       {{"Controller", "1"}, {"HasStep", "1"}, {"Speaker", "1"}, {"AutoPlay", "0"}, {"Looping", "0"},
        {"Palindrome", "0"}, {"AutoResize", "1"}, {"Border", "0"}}},
      {"cmdDeleteVideo", "PushButton", "Canvas3", 624, 640, 103, 20, "Delete Video", true, true, "Action", {}},
      {"cmdRead", "PushButton", "Canvas3", 810, 640, 69, 20, "Help", true, true, "Action", {}},
      {"cmdExit", "PushButton", "Canvas3", 905, 640, 58, 20, "OK", true, true, "Action", {}},
  };
  return table;
}
