// The progress window as designed. Edit the rows, not the layout code.

#include "progress/RememberDesign.h"

// Builds the design table once, on the first call, into a function-local static, and returns a
// reference to it on every call, so the reference stays valid for the rest of the run. Each row
// names one control, and CreateControls in frmRemember binds all 75 of them by those names, so
// renaming a row means renaming its Bind and Wire strings too. The event names in a row's event
// field match the handlers CreateControls wires for that control, such as List2's Change,
// CompareRows and Open, Seg1's Action and Open, and Action for each wired button and the timer.
const fw::DesignTable& RememberWindowDesign() {
  using P = std::vector<std::pair<const char*, const char*>>;
  // The four alignment lists are locals rebuilt on each call, but only the first call's copies are
  // read, because the static table below is filled only once. left goes on the heading labels
  // Label1 to Label5 and on lblName. Rows that need more than an alignment, such as Label6,
  // lblGraph and lblTitle, spell their properties out inline. In a Headings string a tab separates
  // the column titles, and ColumnCount matches their number: 12 for List1 and 4 for List2.
  const P left = {{"Alignment", "left"}};
  // centred goes on the captions of the chapter figures, from lblHighScore1 (Low Score) to
  // lblLast10211111 (100%), and on lblLast102 (# Of Sessions). lblGraph and lblTitle set their own
  // centre alignment inline, beside their colour and text size.
  const P centred = {{"Alignment", "center"}};
  // right is used by txtCount2, which shows a chapter's session count, and by txtNum, which holds
  // the rank number that cmdCalculate and cmdGetChapter write into List2's column 0. List2_Open
  // right-aligns List2's columns 0, 2 and 3 at runtime.
  const P right = {{"Alignment", "right"}};
  // strip holds the same single property as right and goes on all ten chapter figure fields:
  // txtLowScore, txtHighScore, txtAllSessions, txtLast10, txtLast5, txtUnder50, txtUnder70,
  // txtOver80, txtOver90 and txt100. WalkChapters copies these fields, in that column order after
  // the chapter name and before txtCount2, into each List1 row. kList1Headings below supplies that
  // row's twelve headings, and List1_Open right-aligns columns 1 to 11.
  const P strip = {{"Alignment", "right"}};
  // "80 - 99%": the blank after the hyphen is a no-break space.
  static const char* const kList1Headings =
      "Chapter Name\tLow Score\tHigh Score\tAvg. Last 10\tAvg. Last 5\tAvg. All\tUnder 50%\tUnder 70%\t70 -79%\t"
      "80 -\xC2\xA0" "99%\tPerfect 100%\t# Sessions";
  // clang-format off
  static const fw::DesignTable table = {
      {"List1", "Listbox", "", 20, 68, 1237, 246, "", true, true, "Change Open", {{"ColumnCount", "12"}, {"HasHeading", "1"}, {"Headings", kList1Headings}, {"ColumnsResizable", "0"}, {"ScrollbarHorizontal", "0"}}},
      {"cmdExit", "PushButton", "", 1196, 725, 61, 20, "Exit", true, true, "Action", {}},
      {"txtK", "TextField", "", 20, 37, 385, 23, "", true, true, "", {{"ReadOnly", "1"}}},
      {"txtChapter", "TextField", "", 497, 799, 209, 26, "", false, true, "", {}},
      {"txtDate", "TextField", "", 727, 799, 127, 26, "", false, true, "", {}},
      {"txtScore", "TextField", "", 887, 799, 122, 26, "", false, true, "", {}},
      {"txtCount", "TextField", "", 22, 783, 80, 22, "", true, true, "", {}},
      {"Label1", "Label", "", 497, 775, 100, 20, "Chapter Name", false, true, "", left},
      {"Label2", "Label", "", 728, 776, 100, 20, "Date", false, true, "", left},
      {"Label3", "Label", "", 888, 775, 100, 20, "Score", false, true, "", left},
      {"cmdCalculate", "PushButton", "", 1297, 475, 97, 20, "Calculate", false, true, "Action", {}},
      {"List2", "Listbox", "", 20, 404, 599, 290, "", true, true, "Change CompareRows Open", {{"ColumnCount", "4"}, {"HasHeading", "1"}, {"Headings", "#\tChapter Name\tAvg. Score\tSessions"}, {"Border", "0"}, {"UseFocusRing", "0"}, {"ColumnsResizable", "0"}, {"ScrollbarHorizontal", "0"}}},
      {"txtCount2", "TextField", "", 1307, 286, 60, 28, "", true, true, "", right},
      {"txtAverage", "TextField", "", 1314, 340, 80, 22, "", false, true, "", {}},
      {"Chart123Canvas1", "Chart123Canvas", "", 640, 365, 622, 332, "", true, true, "", {{"AntiAlisis", "False"}}},
      {"lblGraph", "Label", "Chart123Canvas1", 640, 365, 622, 38, "Untitled", true, true, "", {{"Alignment", "center"}, {"TextColor", "#ff0000"}, {"TextSize", "15"}, {"Multiline", "1"}}},
      {"txt3", "TextField", "", 1143, 803, 80, 22, "95", true, true, "", {}},
      {"txt2", "TextField", "", 962, 774, 80, 22, "67", true, true, "", {}},
      {"txt1", "TextField", "", 1021, 803, 93, 22, "08/29/12", true, true, "", {}},
      {"cmdGraph1", "PushButton", "", 1297, 597, 187, 19, "Graph Lowest Scores", false, true, "Action", {}},
      {"cmdNext", "PushButton", "", 325, 785, 80, 20, "Untitled", true, true, "Action", {}},
      {"txtMe", "TextField", "", 683, 771, 166, 25, "", true, true, "", {}},
      {"txtColNum", "TextField", "", 215, 784, 91, 23, "txtColNum", true, true, "", {}},
      {"txtListCount", "TextField", "", 1235, 874, 80, 22, "", true, true, "", {}},
      {"txtTitle", "TextField", "", 422, 773, 256, 22, "", true, true, "", {}},
      {"cmdGetChapter", "PushButton", "", 1297, 532, 177, 20, "Get Chapter Results", false, true, "Action", {}},
      {"cmdErase", "PushButton", "", 14, 725, 176, 20, "Clear All Study Statistics", true, true, "Action", {}},
      {"cmdWorst", "PushButton", "", 22, 323, 210, 20, "Show Me My Worst Chapters", true, true, "Action", {}},
      {"Label4", "Label", "", 20, 17, 361, 20, "Chapter By Chapter Results", true, true, "", left},
      {"txtE", "TextField", "", 814, 771, 80, 22, "", true, true, "", {}},
      {"lblHighScore", "Label", "", 280, 821, 79, 20, "High Score", false, true, "", centred},
      {"txtHighScore", "TextField", "", 293, 842, 52, 21, "", false, true, "", strip},
      {"lblLast10", "Label", "", 464, 821, 110, 20, "Last 10 Sessions", false, true, "", centred},
      {"txtLast10", "TextField", "", 474, 842, 52, 21, "", false, true, "", strip},
      {"lblLast101", "Label", "", 357, 821, 110, 20, "Avg All Sessions", false, true, "", centred},
      {"txtAllSessions", "TextField", "", 371, 841, 52, 21, "", false, true, "", strip},
      {"cmdClearChapter", "PushButton", "", 196, 725, 256, 20, "Clear Study Statistics Current Chapter", true, false, "Action", {}},
      {"lblLast102", "Label", "", 660, 821, 110, 20, "# Of Sessions", false, true, "", centred},
      {"txtLowScore", "TextField", "", 216, 844, 65, 20, "", false, true, "", strip},
      {"lblHighScore1", "Label", "", 209, 821, 79, 20, "Low Score", false, true, "", centred},
      {"txtLast5", "TextField", "", 576, 841, 52, 21, "", false, true, "", strip},
      {"lblLast1022", "Label", "", 563, 821, 110, 20, "Last 5 Sessions", false, true, "", centred},
      {"txtUnder50", "TextField", "", 840, 840, 54, 22, "", false, true, "", strip},
      {"lblLast10211", "Label", "", 826, 821, 110, 20, "Under 50%", false, true, "", centred},
      {"lblLast1021", "Label", "", 739, 821, 110, 20, "Under 70%", false, true, "", centred},
      {"txtUnder70", "TextField", "", 767, 840, 54, 22, "", false, true, "", strip},
      {"lblName", "Label", "", 20, 380, 599, 20, "Untitled", true, true, "", left},
      {"txtOver80", "TextField", "", 922, 840, 54, 22, "", false, true, "", strip},
      {"lblLast102111", "Label", "", 894, 821, 110, 20, "Over 80%", false, true, "", centred},
      {"txtOver90", "TextField", "", 988, 840, 54, 22, "", false, true, "", strip},
      {"lblLast1021111", "Label", "", 960, 821, 110, 20, "Over 90%", false, true, "", centred},
      {"lblLast10211111", "Label", "", 1032, 821, 110, 20, "100%", false, true, "", centred},
      {"txt100", "TextField", "", 1060, 840, 54, 22, "", false, true, "", strip},
      {"Seg1", "SegmentedControl", "", 767, 329, 344, 24, "", true, true, "Action Open", {{"Segments", "Show Graph\tCoach Me\tView Statistics"}, {"SegmentWidths", "106,106,106"}}},
      {"staCount", "Label", "", 715, 403, 472, 307, "Untitled", false, true, "", {{"Alignment", "left"}, {"Multiline", "1"}, {"LockLeft", "0"}, {"LockTop", "0"}}},
      {"PushButton1", "PushButton", "", 1288, 635, 136, 20, "All Chapters", false, true, "Action", {}},
      {"cmdGetStuff", "PushButton", "", 586, 733, 112, 20, "Get Statistics", false, true, "Action", {}},
      {"txtHours", "TextField", "", 1297, 172, 80, 22, "", false, true, "", {}},
      {"txtMinutes", "TextField", "", 1288, 138, 80, 22, "", false, true, "", {}},
      {"Timer100", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "1000"}}},
      {"cmdTime", "PushButton", "", 1297, 217, 80, 20, "Time", false, true, "Action", {}},
      {"txtSeconds", "TextField", "", 1288, 104, 80, 22, "", false, true, "", {}},
      {"cmdPrint", "PushButton", "", 761, 725, 80, 20, "Print", true, true, "", {}},
      {"txtSession", "TextField", "", 1314, 374, 80, 22, "", true, true, "", {}},
      {"lblTitle", "Label", "", 422, 9, 744, 51, "Untitled", true, true, "", {{"Alignment", "center"}, {"TextColor", "#ff0000"}, {"TextSize", "18"}, {"Multiline", "1"}, {"Transparent", "1"}}},
      {"txtCount3", "TextField", "", 1196, 37, 49, 23, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"Label5", "Label", "", 1157, 17, 100, 20, "Total Sessions", true, true, "", left},
      {"txtNum", "TextField", "", 1112, 329, 65, 22, "", false, true, "", right},
      {"cmdRead", "PushButton", "", 682, 725, 67, 20, "Read", true, true, "Action", {}},
      {"Label6", "Label", "", 244, 323, 307, 22, "Click On A Chapter Cell Above To See More Detailed Statistics\r", true, true, "", {{"Alignment", "left"}, {"TextSize", "10"}}},
      {"txtCoach", "TextArea", "", 661, 363, 574, 331, "", false, true, "", {{"ReadOnly", "1"}, {"Multiline", "1"}, {"Styled", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"HideSelection", "1"}}},
      {"PushButton2", "PushButton", "", 894, 725, 291, 20, "Load Incorrectly Answered Questions Only", true, true, "Action", {}},
      {"cmdChangeName", "PushButton", "", 466, 725, 108, 20, "Change Name", true, true, "Action", {}},
      {"txtChangeName", "TextField", "", 449, 699, 140, 22, "", false, true, "KeyDown", {}},
      {"txtX", "TextField", "", 196, 699, 80, 22, "", false, true, "", {}},
  };
  // clang-format on
  return table;
}
