// The main study window as designed: every control and timer in creation order, in
// eight runs. Each run creates its controls, binds their members and attaches the
// window methods to their events. Written by hand, one row per control as the design
// tables list them; a change to the design is a change to its row.

#include "study/frmMain.h"

#include "framework/Controls.h"

// Run 0 of eight builds the bottom status strip GroupBox1 with its nested boxes and labels, starts
// the top score box grp1, and adds a few controls placed far right such as txtN, txtTimer and
// PushButton2. grp1 gets its other fields in run 1, so run 1 must come after this one.
void frmMain::_CreateControls0() {
  // Each row gives the name, the control type, the parent's name ("" for the window itself), x, y,
  // width, height, the caption, two flags, the event names separated by spaces, and property pairs
  // whose values are all strings ("1"/"0" for switches, "#rrggbb" for colours). Positions are in
  // window coordinates, not relative to the parent. For example, GroupBox3 at (467,727), 48 by 25,
  // falls inside GroupBox1's box, which runs from (2,718) to (1280,757). A parent must be named by
  // an earlier row: cmdReset names cmdPrint2, one row above it.
  ApplyDesign({
      {"cmdPrint2", "PushButton", "", 1297, 205, 111, 21, "Print", false, true, "Action", {}},
      {"cmdReset", "PushButton", "cmdPrint2", 1302, 207, 29, 12, "T", false, true, "Action", {{"Default", "1"}}},
      {"GroupBox1", "GroupBox", "", 2, 718, 1278, 39, "", true, true, "KeyDown", {}},
      {"GroupBox3", "GroupBox", "GroupBox1", 467, 727, 48, 25, "", true, true, "", {}},
      {"txtTimer2", "Label", "GroupBox3", 471, 732, 44, 17, "00:00", true, true, "", {{"Bold", "1"}, {"Alignment", "center"}}},
      {"ProgressBar1", "ProgressBar", "GroupBox1", 228, 733, 219, 11, "", true, true, "", {{"Value", "0"}, {"Maximum", "100"}}},
      {"GroupBox4", "GroupBox", "GroupBox1", 15, 727, 201, 25, "", true, true, "", {}},
      {"txtOption", "Label", "GroupBox4", 20, 732, 186, 16, "", true, true, "", {{"Alignment", "center"}}},
      {"GroupBox5", "GroupBox", "GroupBox1", 532, 727, 392, 25, "", true, true, "", {}},
      {"txtDate", "Label", "GroupBox5", 540, 732, 186, 16, "", true, true, "", {{"Alignment", "center"}}},
      {"lblTime", "Label", "GroupBox5", 829, 732, 87, 18, "lblTime", true, true, "", {{"Bold", "1"}, {"Alignment", "right"}}},
      {"lblDate", "Label", "GroupBox5", 641, 732, 213, 16, "lblDate", true, true, "", {{"Bold", "1"}, {"Alignment", "left"}}},
      {"lbl2", "Label", "GroupBox5", 540, 732, 98, 16, "Session Start: ", true, true, "", {{"Bold", "1"}, {"Alignment", "center"}}},
      {"PopupArrow1", "PopupArrow", "GroupBox1", 457, 734, 11, 13, "", true, true, "MouseDown", {{"Facing", "0"}}},
      {"PopupArrow2", "PopupArrow", "GroupBox1", 519, 734, 10, 16, "", true, true, "MouseDown", {{"Facing", "1"}}},
      {"GroupBox6", "GroupBox", "GroupBox1", 926, 727, 133, 25, "", true, true, "", {}},
      {"lblLarkspoint", "Label", "GroupBox6", 929, 732, 126, 16, "Larkspoint Software", true, true, "", {{"Alignment", "center"}}},
      {"GroupBox8", "GroupBox", "GroupBox1", 1065, 727, 41, 25, "", true, true, "", {}},
      {"lblX", "Label", "GroupBox8", 1074, 732, 24, 16, "", true, true, "", {{"Bold", "1"}, {"Alignment", "center"}}},
      {"GroupBox7", "GroupBox", "GroupBox1", 1110, 727, 75, 24, "", true, true, "", {}},
      {"lblState", "Label", "GroupBox7", 1114, 732, 65, 16, "Locked", true, true, "MouseDown", {{"Bold", "1"}, {"Alignment", "center"}, {"Multiline", "1"}}},
      {"txtSet", "Label", "GroupBox1", 1233, 730, 33, 16, "txtSet", true, true, "", {{"Alignment", "center"}}},
      {"lblB", "Label", "GroupBox1", 1191, 732, 33, 16, "B", true, true, "", {{"Bold", "1"}, {"Alignment", "center"}}},
      {"txtN", "TextField", "", 1320, 547, 76, 22, "", false, true, "", {}},
      {"PushButton2", "PushButton", "", 1297, 157, 125, 22, "Print Nootes", false, true, "Action", {}},
      {"txtTimer", "TextField", "", 1277, 78, 119, 22, "", false, true, "", {}},
      {"grp1", "GroupBox", "", 979, 1, 289, 59, "", true, true, "", {}},
      {"txtCorrect", "TextField", "grp1", 989, 27, 60, 20, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"lblScore", "Label", "grp1", 1204, 7, 48, 20, "Score", true, true, "", {{"Alignment", "center"}}},
      {"lblCount2", "Label", "grp1", 1138, 7, 48, 20, "Count", true, true, "", {{"Alignment", "center"}}},
  });
  // Each Bind ties a member to the control that ApplyDesign has just created under the quoted
  // name, so Bind must come after ApplyDesign in the same run. The string must match the row's
  // name exactly, so a rename touches the row, its Bind and its Wire lines. The Binds keep the
  // rows' order, which makes a missing one easy to spot.
  Bind(cmdPrint2, "cmdPrint2");
  Bind(cmdReset, "cmdReset");
  Bind(GroupBox1, "GroupBox1");
  Bind(GroupBox3, "GroupBox3");
  // txtTimer2 starts with the caption "00:00", bold and centred inside GroupBox3 (x 467 to 515).
  // The two popup arrows sit on either side of it: PopupArrow1 spans x 457 to 468 and PopupArrow2
  // spans x 519 to 529.
  Bind(txtTimer2, "txtTimer2");
  // The bar's properties start it at Value "0" out of Maximum "100".
  Bind(ProgressBar1, "ProgressBar1");
  Bind(GroupBox4, "GroupBox4");
  Bind(txtOption, "txtOption");
  Bind(GroupBox5, "GroupBox5");
  Bind(txtDate, "txtDate");
  Bind(lblTime, "lblTime");
  Bind(lblDate, "lblDate");
  Bind(lbl2, "lbl2");
  // The two arrows differ only in Facing, "0" and "1". Each has its own MouseDown handler, wired
  // at the end of this run.
  Bind(PopupArrow1, "PopupArrow1");
  Bind(PopupArrow2, "PopupArrow2");
  Bind(GroupBox6, "GroupBox6");
  Bind(lblLarkspoint, "lblLarkspoint");
  Bind(GroupBox8, "GroupBox8");
  Bind(lblX, "lblX");
  Bind(GroupBox7, "GroupBox7");
  // Event_MouseDown in MainMenuHandlers compares lblState's text with data::kLocked and pushes
  // cmdNext only on a match. This member must therefore stay bound to this label, whose starting
  // caption is the row's "Locked" and whose own MouseDown is wired below.
  Bind(lblState, "lblState");
  Bind(txtSet, "txtSet");
  Bind(lblB, "lblB");
  // txtN and the other fields placed right of x 1270 in this run have their first flag false,
  // while every row inside GroupBox1 has it true.
  Bind(txtN, "txtN");
  Bind(PushButton2, "PushButton2");
  Bind(txtTimer, "txtTimer");
  Bind(grp1, "grp1");
  Bind(txtCorrect, "txtCorrect");
  Bind(lblScore, "lblScore");
  Bind(lblCount2, "lblCount2");
  // Each Wire connects one event of a named control to a window method through a lambda that
  // captures this. In this run every event named in the rows has exactly one Wire line: seven
  // events (four Action, two MouseDown on the arrows, one MouseDown on lblState and one KeyDown)
  // match seven lines. Keep the events column and these lines in step when editing either.
  Wire("cmdPrint2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdPrint2_Action(e); });
  Wire("cmdReset", fw::events::kAction, [this](fw::EventArgs& e) { return cmdReset_Action(e); });
  // GroupBox1 is the only GroupBox row in the design that lists an event, here KeyDown.
  Wire("GroupBox1", fw::events::kKeyDown, [this](fw::EventArgs& e) { return GroupBox1_KeyDown(e); });
  Wire("PopupArrow1", fw::events::kMouseDown, [this](fw::EventArgs& e) { return PopupArrow1_MouseDown(e); });
  Wire("PopupArrow2", fw::events::kMouseDown, [this](fw::EventArgs& e) { return PopupArrow2_MouseDown(e); });
  Wire("lblState", fw::events::kMouseDown, [this](fw::EventArgs& e) { return lblState_MouseDown(e); });
  Wire("PushButton2", fw::events::kAction, [this](fw::EventArgs& e) { return PushButton2_Action(e); });
}

// Run 1 finishes grp1, builds grp2 with three counters and their Clear buttons, adds buttons
// placed right of x 1270, and starts the command bar GroupBox11. Run 2 adds cmdSearch, cmdClone
// and cmdReview1 to GroupBox11, so this run must come before it.
void frmMain::_CreateControls1() {
  // grp1 pairs each caption at y 7 with a read-only, right-aligned field at y 27: lblCorrect (994)
  // over txtCorrect (989, from run 0), lblIncorrect (1065) over txtIncorrect (1067), lblCount2
  // (1138, run 0) over txtCount1 (1135), and lblScore (1204, run 0) over txtScore (1201).
  ApplyDesign({
      {"lblIncorrect", "Label", "grp1", 1065, 7, 58, 20, "Incorrect", true, true, "", {{"Alignment", "left"}}},
      {"lblCorrect", "Label", "grp1", 994, 7, 48, 20, "Correct", true, true, "", {{"Alignment", "center"}}},
      {"txtScore", "TextField", "grp1", 1201, 27, 54, 20, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"txtCount1", "TextField", "grp1", 1135, 27, 54, 20, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"txtIncorrect", "TextField", "grp1", 1067, 27, 54, 20, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"grp2", "GroupBox", "", 851, 246, 348, 91, "", false, true, "", {}},
      {"txtX", "TextField", "grp2", 1073, 251, 26, 21, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"txtElephant", "TextField", "grp2", 1073, 278, 26, 21, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"txtSnoop", "TextField", "grp2", 1073, 305, 26, 21, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"sta11", "Label", "grp2", 866, 251, 197, 15, "Question Memory/High Scores", true, true, "", {{"Multiline", "1"}}},
      {"sta12", "Label", "grp2", 866, 278, 114, 15, "Elephant Memory", true, true, "", {{"Multiline", "1"}}},
      {"lblSnoop", "Label", "grp2", 866, 305, 84, 15, "Snoop", true, true, "", {{"Multiline", "1"}}},
      {"txtRemember", "TextField", "grp2", 995, 299, 26, 21, "", false, true, "", {{"ReadOnly", "1"}, {"Alignment", "left"}}},
      {"StaticText14", "Label", "grp2", 866, 332, 87, 23, "Remember", false, true, "", {{"Multiline", "1"}}},
      {"cmdClearSnoop", "PushButton", "grp2", 1119, 307, 52, 18, "Clear", true, true, "Action", {}},
      {"cmdClearMemory", "PushButton", "grp2", 1119, 253, 52, 18, "Clear", true, true, "Action", {}},
      {"cmdClearElephant", "PushButton", "grp2", 1119, 280, 52, 18, "Clear", true, true, "Action", {}},
      {"cmdResume", "PushButton", "", 1309, 489, 87, 20, "Resume", false, true, "Action", {}},
      {"cmdResume2", "PushButton", "", 1313, 369, 119, 19, "Resume2", false, true, "Action", {}},
      {"cmdReport", "PushButton", "", 1280, 402, 120, 18, "Report", false, true, "Action", {}},
      {"txtSnoop2", "TextField", "", 1302, 324, 147, 20, "", false, true, "", {}},
      {"cmdUnanswered", "PushButton", "", 1280, 256, 109, 16, "Unanswered", false, true, "Action", {}},
      {"cmdCheat", "PushButton", "", 1131, 58, 134, 19, "Cheat", true, true, "Action", {}},
      {"GroupBox11", "GroupBox", "", 667, 676, 599, 44, "", true, true, "", {}},
      {"cmdTerms", "PushButton", "GroupBox11", 669, 686, 103, 20, "Terminology", true, true, "Action", {}},
      {"cmdBuild", "PushButton", "GroupBox11", 903, 686, 69, 20, "Print", true, true, "Action", {}},
      {"cmdExit", "PushButton", "GroupBox11", 1205, 686, 55, 20, "Exit", true, true, "Action", {}},
      {"cmdNotes", "PushButton", "GroupBox11", 776, 686, 56, 20, "Notes", true, true, "Action", {}},
      {"cmdTransfer", "PushButton", "GroupBox11", 976, 686, 78, 20, "Transport", false, true, "Action", {}},
      {"cmdRecall", "PushButton", "GroupBox11", 1062, 686, 29, 20, "R", true, true, "Action", {{"HelpTag", "Reloads Saved Session"}}},
  });
  Bind(lblIncorrect, "lblIncorrect");
  Bind(lblCorrect, "lblCorrect");
  Bind(txtScore, "txtScore");
  Bind(txtCount1, "txtCount1");
  Bind(txtIncorrect, "txtIncorrect");
  // grp2 has its first flag false. Its rows line up at y 251, 278 and 305, each with a caption at
  // x 866, a 26-wide read-only field at x 1073 and a Clear button at x 1119. The triples are
  // sta11/txtX/cmdClearMemory, sta12/txtElephant/cmdClearElephant and
  // lblSnoop/txtSnoop/cmdClearSnoop. txtRemember and StaticText14 inside grp2 also have the first
  // flag false.
  Bind(grp2, "grp2");
  Bind(txtX, "txtX");
  Bind(txtElephant, "txtElephant");
  Bind(txtSnoop, "txtSnoop");
  Bind(sta11, "sta11");
  Bind(sta12, "sta12");
  Bind(lblSnoop, "lblSnoop");
  Bind(txtRemember, "txtRemember");
  Bind(StaticText14, "StaticText14");
  Bind(cmdClearSnoop, "cmdClearSnoop");
  // The Clear buttons come in the order Snoop, Memory, Elephant, which is not their order on
  // screen (y 307, 253, 280). Wire lines find them by name, not position.
  Bind(cmdClearMemory, "cmdClearMemory");
  Bind(cmdClearElephant, "cmdClearElephant");
  Bind(cmdResume, "cmdResume");
  Bind(cmdResume2, "cmdResume2");
  Bind(cmdReport, "cmdReport");
  Bind(txtSnoop2, "txtSnoop2");
  Bind(cmdUnanswered, "cmdUnanswered");
  Bind(cmdCheat, "cmdCheat");
  // Row order is not screen order in GroupBox11. By x at y 686 the buttons run cmdTerms 669,
  // cmdNotes 776, cmdReview1 835 (run 2), cmdBuild 903, cmdTransfer 976, cmdRecall 1062, cmdClone
  // 1099 (run 2), cmdSearch 1138 (run 2) and cmdExit 1205. Of these, only cmdTransfer has its
  // first flag false.
  Bind(GroupBox11, "GroupBox11");
  Bind(cmdTerms, "cmdTerms");
  Bind(cmdBuild, "cmdBuild");
  Bind(cmdExit, "cmdExit");
  Bind(cmdNotes, "cmdNotes");
  Bind(cmdTransfer, "cmdTransfer");
  // cmdRecall's caption is just "R"; its row's HelpTag property holds the longer text.
  Bind(cmdRecall, "cmdRecall");
  Wire("cmdClearSnoop", fw::events::kAction, [this](fw::EventArgs& e) { return cmdClearSnoop_Action(e); });
  Wire("cmdClearMemory", fw::events::kAction, [this](fw::EventArgs& e) { return cmdClearMemory_Action(e); });
  Wire("cmdClearElephant", fw::events::kAction, [this](fw::EventArgs& e) { return cmdClearElephant_Action(e); });
  Wire("cmdResume", fw::events::kAction, [this](fw::EventArgs& e) { return cmdResume_Action(e); });
  Wire("cmdResume2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdResume2_Action(e); });
  Wire("cmdReport", fw::events::kAction, [this](fw::EventArgs& e) { return cmdReport_Action(e); });
  Wire("cmdUnanswered", fw::events::kAction, [this](fw::EventArgs& e) { return cmdUnanswered_Action(e); });
  Wire("cmdCheat", fw::events::kAction, [this](fw::EventArgs& e) { return cmdCheat_Action(e); });
  // cmdTerms_Action and cmdBuild_Action are in MainMenuHandlers. They show frmTerms and frmBuild
  // through fw::Get and return false.
  Wire("cmdTerms", fw::events::kAction, [this](fw::EventArgs& e) { return cmdTerms_Action(e); });
  Wire("cmdBuild", fw::events::kAction, [this](fw::EventArgs& e) { return cmdBuild_Action(e); });
  Wire("cmdExit", fw::events::kAction, [this](fw::EventArgs& e) { return cmdExit_Action(e); });
  Wire("cmdNotes", fw::events::kAction, [this](fw::EventArgs& e) { return cmdNotes_Action(e); });
  Wire("cmdTransfer", fw::events::kAction, [this](fw::EventArgs& e) { return cmdTransfer_Action(e); });
  Wire("cmdRecall", fw::events::kAction, [this](fw::EventArgs& e) { return cmdRecall_Action(e); });
}

// Run 2 finishes GroupBox11 and builds the chapter header GroupBox13, cmdElephant with two buttons
// inside it, the notes box grpNotes, and the first two rows of grpQuizForge. Run 3 adds the rest
// of grpQuizForge.
void frmMain::_CreateControls2() {
  // GroupBox13 pairs captions at y 5 to 7 with read-only fields at y 27. The pairs are
  // lblChapter/txtChapter, lblChapter1 "Question #"/txtQNUM, lblChapter2/txtCall,
  // lblChapter3/cmb1, lblLevel/txtLevel, lblCount/txtCount and lblTCount/txtSqlCall. txtIDKey and
  // txtK have the first flag false.
  ApplyDesign({
      {"cmdSearch", "PushButton", "GroupBox11", 1138, 686, 59, 20, "Search", true, true, "Action", {}},
      {"cmdClone", "PushButton", "GroupBox11", 1099, 686, 35, 20, "CL", true, true, "Action", {{"HelpTag", "Clone This Session"}}},
      {"cmdReview1", "PushButton", "GroupBox11", 835, 686, 64, 20, "Review", true, true, "Action", {}},
      {"GroupBox13", "GroupBox", "", 15, 1, 945, 59, "", true, true, "", {}},
      {"lblChapter", "Label", "GroupBox13", 20, 5, 100, 20, "Chapter", true, true, "", {{"Alignment", "left"}}},
      {"txtChapter", "TextField", "GroupBox13", 27, 27, 316, 22, "", true, true, "", {{"ReadOnly", "1"}}},
      {"lblChapter1", "Label", "GroupBox13", 342, 5, 68, 20, "Question #", true, true, "", {{"Alignment", "left"}}},
      {"txtQNUM", "TextField", "GroupBox13", 351, 27, 54, 22, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"lblChapter2", "Label", "GroupBox13", 403, 6, 100, 20, "Database #", true, true, "", {{"Alignment", "center"}}},
      {"txtCall", "TextField", "GroupBox13", 414, 27, 69, 22, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"lblChapter3", "Label", "GroupBox13", 519, 6, 174, 20, "Select Another Chapter", true, true, "", {{"Alignment", "center"}}},
      {"txtLevel", "TextField", "GroupBox13", 769, 27, 36, 22, "", true, true, "KeyDown KeyUp", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"lblLevel", "Label", "GroupBox13", 770, 7, 34, 20, "Level", true, true, "", {{"Alignment", "left"}}},
      {"txtCount", "TextField", "GroupBox13", 817, 27, 53, 22, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "right"}}},
      {"lblCount", "Label", "GroupBox13", 820, 7, 49, 20, "Count", true, true, "", {{"Alignment", "left"}}},
      {"txtSqlCall", "TextField", "GroupBox13", 887, 27, 54, 22, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"lblTCount", "Label", "GroupBox13", 873, 6, 80, 20, "Total Count", true, true, "", {{"Alignment", "left"}}},
      {"lblFont", "Label", "GroupBox13", 700, 7, 57, 20, "Type", true, true, "MouseDown", {{"Alignment", "right"}}},
      {"txtIDKey", "TextField", "GroupBox13", 145, 38, 172, 22, "txtIDKey", false, true, "", {}},
      {"cmb1", "PopupMenu", "GroupBox13", 488, 28, 269, 20, "List Of Chapters", true, true, "Change", {{"InitialValue", "List Of Chapters"}, {"ListIndex", "0"}}},
      {"txtK", "TextField", "GroupBox13", 188, 6, 129, 20, "", false, true, "", {}},
      {"cmdElephant", "PushButton", "", 1280, 442, 118, 32, "Elephant", false, true, "Action", {}},
      {"cmdPrint", "PushButton", "cmdElephant", 1309, 449, 86, 18, "Print", false, true, "Action", {}},
      {"cmdInput", "PushButton", "cmdElephant", 1306, 450, 89, 18, "Input", false, true, "Action", {}},
      {"grpNotes", "GroupBox", "", 851, 67, 411, 172, "", false, true, "", {}},
      {"txtPrintBox", "TextArea", "grpNotes", 1107, 218, 194, 8, "", false, true, "", {{"Multiline", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"Styled", "0"}, {"ReadOnly", "0"}, {"Border", "1"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"txtNotes", "RedozUvudoriTA", "grpNotes", 861, 79, 389, 147, "", true, true, "RedozUvudori_ConstructContextualMenu RedozUvudoriTA_KeyDown", {{"Multiline", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"Styled", "1"}, {"ReadOnly", "1"}, {"Border", "0"}, {"UseFocusRing", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"grpQuizForge", "GroupBox", "", 850, 349, 418, 323, "", false, true, "", {}},
      {"List1", "Listbox", "grpQuizForge", 867, 418, 238, 242, "", true, true, "Change", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"cmdAdd", "PushButton", "grpQuizForge", 1111, 610, 69, 20, "Add", true, false, "Action", {}},
  });
  Bind(cmdSearch, "cmdSearch");
  Bind(cmdClone, "cmdClone");
  Bind(cmdReview1, "cmdReview1");
  Bind(GroupBox13, "GroupBox13");
  Bind(lblChapter, "lblChapter");
  Bind(txtChapter, "txtChapter");
  Bind(lblChapter1, "lblChapter1");
  Bind(txtQNUM, "txtQNUM");
  Bind(lblChapter2, "lblChapter2");
  Bind(txtCall, "txtCall");
  Bind(lblChapter3, "lblChapter3");
  // txtLevel is marked ReadOnly "1" in its row, yet both KeyDown and KeyUp are wired for it below.
  // study::LevelCheckMessage in LevelCheck.h gives the message for the level field's text after a
  // key release.
  Bind(txtLevel, "txtLevel");
  Bind(lblLevel, "lblLevel");
  Bind(txtCount, "txtCount");
  Bind(lblCount, "lblCount");
  Bind(txtSqlCall, "txtSqlCall");
  Bind(lblTCount, "lblTCount");
  Bind(lblFont, "lblFont");
  Bind(txtIDKey, "txtIDKey");
  // cmb1's caption and its InitialValue are both "List Of Chapters", with ListIndex "0". Its
  // Change event is wired below.
  Bind(cmb1, "cmb1");
  Bind(txtK, "txtK");
  // cmdElephant is the parent of two buttons with their first flag false. cmdPrint (1309 to 1395,
  // 449 to 467) and cmdInput (1306 to 1395, 450 to 468) nearly cover each other and both lie
  // inside cmdElephant's box (1280 to 1398, 442 to 474).
  Bind(cmdElephant, "cmdElephant");
  Bind(cmdPrint, "cmdPrint");
  Bind(cmdInput, "cmdInput");
  // grpNotes holds txtPrintBox, only 8 high with its first flag false, and txtNotes, a
  // RedozUvudoriTA with Styled "1" and ReadOnly "1".
  Bind(grpNotes, "grpNotes");
  Bind(txtPrintBox, "txtPrintBox");
  Bind(txtNotes, "txtNotes");
  // grpQuizForge has its first flag false. cmdAdd, its last row in this run, has the second flag
  // false.
  Bind(grpQuizForge, "grpQuizForge");
  Bind(List1, "List1");
  Bind(cmdAdd, "cmdAdd");
  Wire("cmdSearch", fw::events::kAction, [this](fw::EventArgs& e) { return cmdSearch_Action(e); });
  Wire("cmdClone", fw::events::kAction, [this](fw::EventArgs& e) { return cmdClone_Action(e); });
  Wire("cmdReview1", fw::events::kAction, [this](fw::EventArgs& e) { return cmdReview1_Action(e); });
  Wire("txtLevel", fw::events::kKeyDown, [this](fw::EventArgs& e) { return txtLevel_KeyDown(e); });
  Wire("txtLevel", fw::events::kKeyUp, [this](fw::EventArgs& e) { return txtLevel_KeyUp(e); });
  Wire("lblFont", fw::events::kMouseDown, [this](fw::EventArgs& e) { return lblFont_MouseDown(e); });
  Wire("cmb1", fw::events::kChange, [this](fw::EventArgs& e) { return cmb1_Change(e); });
  Wire("cmdElephant", fw::events::kAction, [this](fw::EventArgs& e) { return cmdElephant_Action(e); });
  Wire("cmdPrint", fw::events::kAction, [this](fw::EventArgs& e) { return cmdPrint_Action(e); });
  Wire("cmdInput", fw::events::kAction, [this](fw::EventArgs& e) { return cmdInput_Action(e); });
  // Events of RedozUvudoriTA controls are named by string literals, not fw::events constants, and
  // must be spelled as in the row's events column. The compiler does not check these strings, so a
  // misspelt name builds cleanly.
  Wire("txtNotes", "RedozUvudori_ConstructContextualMenu", [this](fw::EventArgs& e) { return txtNotes_RedozUvudori_ConstructContextualMenu(e); });
  Wire("txtNotes", "RedozUvudoriTA_KeyDown", [this](fw::EventArgs& e) { return txtNotes_RedozUvudoriTA_KeyDown(e); });
  Wire("List1", fw::events::kChange, [this](fw::EventArgs& e) { return List1_Change(e); });
  Wire("cmdAdd", fw::events::kAction, [this](fw::EventArgs& e) { return cmdAdd_Action(e); });
}

// Run 3 finishes grpQuizForge, adds three fields placed outside the window's laid-out area, and
// builds GroupBox14 with Canvas1 and the first answer choice. Run 4 adds txtB, txtC, txtD and
// txtQuestion to Canvas1, so run 3 must come first.
void frmMain::_CreateControls3() {
  // Each answer choice has a RadioButton at x 39, a letter label at x 63 and a text area at x 88,
  // stepping down about 100 per choice. By y (label, button, text): A is 195, 201, 208; B is 293,
  // 298, 305; C is 393, 397, 405; D is 495, 500, 507. The radA to radD canvases have their first
  // flag false and the "radOff.jpg" backdrop.
  ApplyDesign({
      {"txtSelectChapter", "TextField", "grpQuizForge", 867, 389, 238, 23, "", true, true, "", {}},
      {"lblChapterName", "Label", "grpQuizForge", 867, 370, 188, 18, "Chapter Name", true, true, "", {}},
      {"lblQuestionCount", "Label", "grpQuizForge", 1138, 380, 103, 23, "Question Count", true, true, "", {{"Alignment", "right"}}},
      {"txtQuestionCount", "TextField", "grpQuizForge", 1159, 410, 61, 20, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"lblDatabaseCount", "Label", "grpQuizForge", 1130, 442, 117, 18, "Database Count", true, true, "", {{"Alignment", "right"}}},
      {"txtDatabaseCount", "TextField", "grpQuizForge", 1160, 464, 61, 20, "", true, true, "", {{"ReadOnly", "1"}, {"Alignment", "center"}}},
      {"cmdCancel", "PushButton", "grpQuizForge", 1190, 610, 59, 20, "Cancel", true, true, "Action", {{"Cancel", "1"}}},
      {"txtAddData", "TextField", "grpQuizForge", 1075, 360, 96, 17, "", false, true, "", {}},
      {"txtAddChapter", "TextField", "grpQuizForge", 985, 368, 93, 17, "", false, true, "", {}},
      {"txtMessage", "TextField", "grpQuizForge", 1114, 499, 142, 26, "Choose Chapter", true, true, "", {{"TextSize", "15"}, {"TextColor", "#ffffff"}, {"BackColor", "#ff0000"}, {"Alignment", "center"}, {"ReadOnly", "1"}}},
      {"lblQuizForge", "Label", "grpQuizForge", 856, 349, 184, 20, "QuizForge Upgrade Module", true, true, "", {}},
      {"cmdUpdateDatabase", "PushButton", "grpQuizForge", 1120, 638, 130, 20, "Update Database", true, true, "Action", {}},
      {"txtImage", "TextField", "", 132, -38, 218, 21, "", false, true, "", {}},
      {"txtCloneNum", "TextField", "", 2, 39, 113, 18, "txtCloneNum", false, true, "", {}},
      {"txtKey", "TextField", "", 329, 38, 116, 27, "txtKey", false, true, "", {}},
      {"GroupBox14", "GroupBox", "", 14, 67, 828, 562, "", true, true, "", {}},
      {"Canvas1", "Canvas", "GroupBox14", 24, 78, 808, 542, "", true, true, "", {{"Backdrop", "Bluffc.jpg"}}},
      {"lblA", "Label", "Canvas1", 63, 195, 17, 37, "A", true, true, "MouseDown", {{"TextSize", "20"}, {"Bold", "1"}, {"TextColor", "#000000"}, {"Alignment", "left"}}},
      {"lblB1", "Label", "Canvas1", 63, 293, 17, 37, "B", true, true, "KeyDown", {{"TextSize", "20"}, {"Bold", "1"}, {"TextColor", "#000000"}, {"Alignment", "left"}}},
      {"lblC", "Label", "Canvas1", 63, 393, 17, 37, "C", true, true, "KeyDown", {{"TextSize", "20"}, {"Bold", "1"}, {"TextColor", "#000000"}, {"Alignment", "left"}}},
      {"optC", "RadioButton", "Canvas1", 39, 397, 21, 28, "", true, true, "Action", {}},
      {"lblD", "Label", "Canvas1", 63, 495, 17, 37, "D", true, true, "KeyDown", {{"TextSize", "20"}, {"Bold", "1"}, {"TextColor", "#000000"}, {"Alignment", "left"}}},
      {"optD", "RadioButton", "Canvas1", 39, 500, 21, 28, "", true, true, "Action", {}},
      {"optA", "RadioButton", "Canvas1", 39, 201, 23, 28, "", true, true, "Action", {}},
      {"optB", "RadioButton", "Canvas1", 39, 298, 22, 28, "", true, true, "Action", {}},
      {"radB", "Canvas", "Canvas1", 38, 258, 22, 21, "", false, true, "MouseDown", {{"Backdrop", "radOff.jpg"}}},
      {"radC", "Canvas", "Canvas1", 38, 370, 22, 21, "", false, true, "MouseDown", {{"Backdrop", "radOff.jpg"}}},
      {"radD", "Canvas", "Canvas1", 40, 462, 22, 21, "", false, true, "MouseDown", {{"Backdrop", "radOff.jpg"}}},
      {"radA", "Canvas", "Canvas1", 33, 169, 22, 21, "", false, true, "MouseDown", {{"Backdrop", "radOff.jpg"}}},
      {"txtA", "RedozUvudoriTA", "Canvas1", 88, 208, 735, 95, "", true, true, "GotFocus RedozUvudoriTA_KeyDown", {{"Multiline", "1"}, {"Styled", "1"}, {"ReadOnly", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"Border", "0"}, {"UseFocusRing", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
  });
  Bind(txtSelectChapter, "txtSelectChapter");
  Bind(lblChapterName, "lblChapterName");
  Bind(lblQuestionCount, "lblQuestionCount");
  Bind(txtQuestionCount, "txtQuestionCount");
  Bind(lblDatabaseCount, "lblDatabaseCount");
  Bind(txtDatabaseCount, "txtDatabaseCount");
  Bind(cmdCancel, "cmdCancel");
  Bind(txtAddData, "txtAddData");
  Bind(txtAddChapter, "txtAddChapter");
  // txtMessage starts with the caption "Choose Chapter" in white on red at TextSize "15",
  // read-only.
  Bind(txtMessage, "txtMessage");
  Bind(lblQuizForge, "lblQuizForge");
  Bind(cmdUpdateDatabase, "cmdUpdateDatabase");
  // txtImage sits at y -38, above the window's top edge. It, txtCloneNum and txtKey have their
  // first flag false, as do the other rows placed at a negative x or y in run 7.
  Bind(txtImage, "txtImage");
  Bind(txtCloneNum, "txtCloneNum");
  Bind(txtKey, "txtKey");
  Bind(GroupBox14, "GroupBox14");
  Bind(Canvas1, "Canvas1");
  Bind(lblA, "lblA");
  // The choice-B label is lblB1 because the name lblB is already used by the status strip label in
  // run 0, and every name must be unique for Bind and Wire to find one control.
  Bind(lblB1, "lblB1");
  Bind(lblC, "lblC");
  Bind(optC, "optC");
  Bind(lblD, "lblD");
  Bind(optD, "optD");
  Bind(optA, "optA");
  Bind(optB, "optB");
  Bind(radB, "radB");
  Bind(radC, "radC");
  Bind(radD, "radD");
  Bind(radA, "radA");
  Bind(txtA, "txtA");
  // EraseBackground is called after Canvas1's Bind, since it takes the bound member. The same call
  // follows the Binds of canChapters, canFont, CanRecall and Canvas4. The radA to radD canvases
  // and Light1 get no such call.
  fw::EraseBackground(*this, Canvas1);
  Wire("cmdCancel", fw::events::kAction, [this](fw::EventArgs& e) { return cmdCancel_Action(e); });
  Wire("cmdUpdateDatabase", fw::events::kAction, [this](fw::EventArgs& e) { return cmdUpdateDatabase_Action(e); });
  // The letter labels do not share an event: lblA has MouseDown, while lblB1, lblC and lblD have
  // KeyDown, matching their rows.
  Wire("lblA", fw::events::kMouseDown, [this](fw::EventArgs& e) { return lblA_MouseDown(e); });
  Wire("lblB1", fw::events::kKeyDown, [this](fw::EventArgs& e) { return lblB1_KeyDown(e); });
  Wire("lblC", fw::events::kKeyDown, [this](fw::EventArgs& e) { return lblC_KeyDown(e); });
  Wire("optC", fw::events::kAction, [this](fw::EventArgs& e) { return optC_Action(e); });
  Wire("lblD", fw::events::kKeyDown, [this](fw::EventArgs& e) { return lblD_KeyDown(e); });
  Wire("optD", fw::events::kAction, [this](fw::EventArgs& e) { return optD_Action(e); });
  Wire("optA", fw::events::kAction, [this](fw::EventArgs& e) { return optA_Action(e); });
  Wire("optB", fw::events::kAction, [this](fw::EventArgs& e) { return optB_Action(e); });
  Wire("radB", fw::events::kMouseDown, [this](fw::EventArgs& e) { return radB_MouseDown(e); });
  Wire("radC", fw::events::kMouseDown, [this](fw::EventArgs& e) { return radC_MouseDown(e); });
  Wire("radD", fw::events::kMouseDown, [this](fw::EventArgs& e) { return radD_MouseDown(e); });
  Wire("radA", fw::events::kMouseDown, [this](fw::EventArgs& e) { return radA_MouseDown(e); });
  // txtA is the first of the choice text areas to have GotFocus and RedozUvudoriTA_KeyDown wired.
  Wire("txtA", fw::events::kGotFocus, [this](fw::EventArgs& e) { return txtA_GotFocus(e); });
  Wire("txtA", "RedozUvudoriTA_KeyDown", [this](fw::EventArgs& e) { return txtA_RedozUvudoriTA_KeyDown(e); });
}

// Run 4 adds the remaining text areas on Canvas1, the random-test panel canChapters, the
// navigation bar GroupBox9 and the editing bar GroupBox10.
void frmMain::_CreateControls4() {
  // txtC's row lists only RedozUvudoriTA_KeyDown, with no GotFocus, unlike txtA, txtB, txtD and
  // txtQuestion. That is why only one Wire line follows for txtC.
  ApplyDesign({
      {"txtB", "RedozUvudoriTA", "Canvas1", 88, 305, 735, 95, "", true, true, "GotFocus RedozUvudoriTA_KeyDown", {{"Multiline", "1"}, {"Styled", "1"}, {"ReadOnly", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"Border", "0"}, {"UseFocusRing", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"txtC", "RedozUvudoriTA", "Canvas1", 88, 405, 735, 95, "", true, true, "RedozUvudoriTA_KeyDown", {{"Multiline", "1"}, {"Styled", "1"}, {"ReadOnly", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"Border", "0"}, {"UseFocusRing", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"txtD", "RedozUvudoriTA", "Canvas1", 88, 507, 735, 95, "", true, true, "GotFocus RedozUvudoriTA_KeyDown", {{"Multiline", "1"}, {"Styled", "1"}, {"ReadOnly", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"Border", "0"}, {"UseFocusRing", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"txtQuestion", "RedozUvudoriTA", "Canvas1", 47, 90, 776, 106, "", true, true, "GotFocus RedozUvudoriTA_KeyDown", {{"Multiline", "1"}, {"Styled", "1"}, {"ReadOnly", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"Border", "0"}, {"UseFocusRing", "0"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}, {"HideSelection", "1"}}},
      {"canChapters", "Canvas", "", 2, 63, 840, 557, "", false, true, "", {}},
      {"cmdLoadList", "PushButton", "canChapters", 159, 552, 132, 23, "cmdLoadList", false, true, "Action", {}},
      {"cmdCancel1", "PushButton", "canChapters", 744, 519, 66, 20, "Cancel", true, true, "Action", {{"Cancel", "1"}}},
      {"cmdClear", "PushButton", "canChapters", 630, 519, 78, 20, "Clear Box", true, true, "Action", {}},
      {"cmdCreate", "PushButton", "canChapters", 480, 519, 98, 20, "Create Test", true, true, "Action", {{"Default", "1"}}},
      {"txtNum", "TextField", "canChapters", 411, 517, 43, 22, "", true, true, "KeyDown", {{"Alignment", "center"}}},
      {"staQ", "Label", "canChapters", 205, 517, 208, 20, "Enter Number Of Questions -->", true, true, "", {}},
      {"cmdHelp", "PushButton", "canChapters", 34, 521, 66, 20, "Help", true, true, "Action", {}},
      {"List12", "Listbox", "canChapters", 345, 138, 285, 368, "", true, true, "Change DoubleClick MouseEnter", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"List11", "Listbox", "canChapters", 46, 136, 285, 370, "", true, true, "Change DoubleClick MouseEnter", {{"ColumnCount", "1"}, {"HasHeading", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"txtCount2", "TextField", "canChapters", 637, 138, 41, 21, "", true, true, "", {{"Alignment", "right"}}},
      {"staC", "Label", "canChapters", 637, 118, 96, 21, "Count:", true, true, "", {}},
      {"staI", "Label", "canChapters", 349, 112, 259, 23, "Chapters To Include In Random Test", true, true, "", {}},
      {"txtList", "TextField", "canChapters", 185, 105, 94, 19, "", false, true, "", {}},
      {"staChap", "Label", "canChapters", 40, 112, 224, 21, "Available Chapters", true, true, "", {}},
      {"cmb3", "PopupMenu", "canChapters", 369, 555, 120, 20, "Both Levels", true, true, "", {{"InitialValue", "Both Levels"}, {"ListIndex", "0"}}},
      {"GroupBox9", "GroupBox", "", 2, 676, 324, 44, "", true, true, "", {}},
      {"cmdFirst", "PushButton", "GroupBox9", 12, 686, 69, 20, "First", true, true, "Action", {{"HelpTag", "Move to first question"}}},
      {"cmdPrevious", "PushButton", "GroupBox9", 91, 686, 69, 20, "<Back<", true, true, "Action", {{"HelpTag", "Move back a question"}}},
      {"cmdNext", "PushButton", "GroupBox9", 170, 686, 69, 20, ">Next>", true, true, "Action", {{"HelpTag", "Move forward one question"}}},
      {"cmdLast", "PushButton", "GroupBox9", 248, 686, 69, 20, "Last", true, true, "Action", {{"HelpTag", "Move to last question"}}},
      {"GroupBox10", "GroupBox", "", 329, 676, 331, 44, "", true, true, "", {}},
      {"cmdNew", "PushButton", "GroupBox10", 342, 686, 69, 20, "New", true, false, "Action", {}},
      {"cmdSave", "PushButton", "GroupBox10", 420, 686, 69, 20, "Save", true, false, "Action", {}},
      {"cmdSave2", "PushButton", "GroupBox10", 501, 686, 69, 20, "Update", true, true, "Action", {}},
      {"cmdDelete", "PushButton", "GroupBox10", 580, 686, 69, 20, "Delete", true, false, "Action", {}},
  });
  Bind(txtB, "txtB");
  Bind(txtC, "txtC");
  Bind(txtD, "txtD");
  Bind(txtQuestion, "txtQuestion");
  // canChapters has its first flag false. Inside it, List11 under "Available Chapters" (x 46) sits
  // beside List12 under "Chapters To Include In Random Test" (x 345). Below them are txtNum with
  // its prompt staQ, and cmdCreate with Default "1". cmb3 starts at "Both Levels" and lists no
  // events.
  Bind(canChapters, "canChapters");
  Bind(cmdLoadList, "cmdLoadList");
  Bind(cmdCancel1, "cmdCancel1");
  Bind(cmdClear, "cmdClear");
  Bind(cmdCreate, "cmdCreate");
  Bind(txtNum, "txtNum");
  Bind(staQ, "staQ");
  Bind(cmdHelp, "cmdHelp");
  // List12 and List11 each list Change, DoubleClick and MouseEnter, so each gets three Wire lines.
  Bind(List12, "List12");
  Bind(List11, "List11");
  Bind(txtCount2, "txtCount2");
  Bind(staC, "staC");
  Bind(staI, "staI");
  Bind(txtList, "txtList");
  Bind(staChap, "staChap");
  Bind(cmb3, "cmb3");
  Bind(GroupBox9, "GroupBox9");
  // GroupBox9's four buttons sit at x 12, 91, 170 and 248, all 69 wide, at y 686. Each has a
  // HelpTag.
  Bind(cmdFirst, "cmdFirst");
  Bind(cmdPrevious, "cmdPrevious");
  // Event_MouseDown in MainMenuHandlers calls cmdNext->Push on a contextual click, so this Bind
  // must stay in place before any such click can arrive.
  Bind(cmdNext, "cmdNext");
  Bind(cmdLast, "cmdLast");
  Bind(GroupBox10, "GroupBox10");
  // In GroupBox10, cmdNew, cmdSave and cmdDelete have the second flag false, while cmdSave2,
  // captioned "Update", has it true.
  Bind(cmdNew, "cmdNew");
  Bind(cmdSave, "cmdSave");
  Bind(cmdSave2, "cmdSave2");
  Bind(cmdDelete, "cmdDelete");
  fw::EraseBackground(*this, canChapters);
  Wire("txtB", fw::events::kGotFocus, [this](fw::EventArgs& e) { return txtB_GotFocus(e); });
  Wire("txtB", "RedozUvudoriTA_KeyDown", [this](fw::EventArgs& e) { return txtB_RedozUvudoriTA_KeyDown(e); });
  Wire("txtC", "RedozUvudoriTA_KeyDown", [this](fw::EventArgs& e) { return txtC_RedozUvudoriTA_KeyDown(e); });
  Wire("txtD", fw::events::kGotFocus, [this](fw::EventArgs& e) { return txtD_GotFocus(e); });
  Wire("txtD", "RedozUvudoriTA_KeyDown", [this](fw::EventArgs& e) { return txtD_RedozUvudoriTA_KeyDown(e); });
  Wire("txtQuestion", fw::events::kGotFocus, [this](fw::EventArgs& e) { return txtQuestion_GotFocus(e); });
  Wire("txtQuestion", "RedozUvudoriTA_KeyDown", [this](fw::EventArgs& e) { return txtQuestion_RedozUvudoriTA_KeyDown(e); });
  // cmdLoadList has its first flag false, but its Action handler is still wired.
  Wire("cmdLoadList", fw::events::kAction, [this](fw::EventArgs& e) { return cmdLoadList_Action(e); });
  Wire("cmdCancel1", fw::events::kAction, [this](fw::EventArgs& e) { return cmdCancel1_Action(e); });
  Wire("cmdClear", fw::events::kAction, [this](fw::EventArgs& e) { return cmdClear_Action(e); });
  Wire("cmdCreate", fw::events::kAction, [this](fw::EventArgs& e) { return cmdCreate_Action(e); });
  Wire("txtNum", fw::events::kKeyDown, [this](fw::EventArgs& e) { return txtNum_KeyDown(e); });
  Wire("cmdHelp", fw::events::kAction, [this](fw::EventArgs& e) { return cmdHelp_Action(e); });
  Wire("List12", fw::events::kChange, [this](fw::EventArgs& e) { return List12_Change(e); });
  Wire("List12", fw::events::kDoubleClick, [this](fw::EventArgs& e) { return List12_DoubleClick(e); });
  Wire("List12", fw::events::kMouseEnter, [this](fw::EventArgs& e) { return List12_MouseEnter(e); });
  Wire("List11", fw::events::kChange, [this](fw::EventArgs& e) { return List11_Change(e); });
  Wire("List11", fw::events::kDoubleClick, [this](fw::EventArgs& e) { return List11_DoubleClick(e); });
  Wire("List11", fw::events::kMouseEnter, [this](fw::EventArgs& e) { return List11_MouseEnter(e); });
  Wire("cmdFirst", fw::events::kAction, [this](fw::EventArgs& e) { return cmdFirst_Action(e); });
  Wire("cmdPrevious", fw::events::kAction, [this](fw::EventArgs& e) { return cmdPrevious_Action(e); });
  Wire("cmdNext", fw::events::kAction, [this](fw::EventArgs& e) { return cmdNext_Action(e); });
  Wire("cmdLast", fw::events::kAction, [this](fw::EventArgs& e) { return cmdLast_Action(e); });
  Wire("cmdNew", fw::events::kAction, [this](fw::EventArgs& e) { return cmdNew_Action(e); });
  Wire("cmdSave", fw::events::kAction, [this](fw::EventArgs& e) { return cmdSave_Action(e); });
  Wire("cmdSave2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdSave2_Action(e); });
  Wire("cmdDelete", fw::events::kAction, [this](fw::EventArgs& e) { return cmdDelete_Action(e); });
}

// Run 5 builds the answer bar at y 631 to 645, the first two timers, and the font panel canFont
// with GroupBox16. Run 6 adds txtP and txtE to GroupBox16, so this run must come before it.
void frmMain::_CreateControls5() {
  // Timers have all four geometry numbers at 0, and Action is their only event. Their behaviour is
  // set by the Mode and Period properties: Timer1 has Mode "2" and Period "1", and Timer2 has Mode
  // "0" and Period "500".
  ApplyDesign({
      {"cmdAnswer2", "PushButton", "", 15, 640, 66, 20, "Answer", false, true, "Action", {}},
      {"GroupBox12", "GroupBox", "", 93, 631, 128, 40, "", true, true, "", {}},
      {"cmdRead", "PushButton", "GroupBox12", 102, 641, 50, 20, "Read", true, true, "Action", {{"HelpTag", "Reads question out loud"}}},
      {"cmdStop", "PushButton", "GroupBox12", 162, 641, 49, 20, "Stop", true, true, "Action", {{"HelpTag", "Stops speech"}}},
      {"chkSpeak", "CheckBox", "", 228, 645, 18, 15, "", true, true, "", {{"Value", "0"}}},
      {"lblSpeak", "Label", "", 248, 643, 89, 17, "Use Voice Assist", true, true, "MouseDown", {{"TextSize", "10"}, {"Bold", "1"}, {"TextColor", "#ffffff"}, {"Alignment", "left"}}},
      {"txtAnswer", "TextField", "", 369, 638, 44, 29, "", false, true, "KeyDown", {{"TextSize", "20"}, {"Bold", "1"}, {"Alignment", "center"}, {"ReadOnly", "1"}, {"MaximumCharactersAllowed", "1"}}},
      {"txtSA", "TextField", "", 422, 638, 107, 29, "", false, true, "", {{"TextSize", "20"}, {"Bold", "1"}, {"Alignment", "center"}}},
      {"cmdPicture", "PushButton", "", 542, 640, 26, 20, "P", true, true, "Action", {{"HelpTag", "Shows stored picture"}}},
      {"cmdVideo", "PushButton", "", 580, 640, 26, 20, "V", true, true, "Action", {{"HelpTag", "Shows stored video"}}},
      {"cmdTeach2", "PushButton", "", 618, 640, 26, 20, "T", false, true, "Action", {{"HelpTag", "Speaks information stored in Teach Mode"}}},
      {"cmdImage", "PushButton", "", 655, 640, 62, 20, "Images", false, true, "Action", {}},
      {"cmdSpell", "PushButton", "", 725, 640, 57, 20, "Spell", false, true, "Action", {}},
      {"cmdTeach", "PushButton", "", 788, 640, 54, 20, "Teach", false, true, "Action", {}},
      {"canFont", "Canvas", "", 550, 58, 383, 231, "", false, true, "", {{"Backdrop", "Beach3.jpg"}}},
      {"Timer1", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "2"}, {"Period", "1"}}},
      {"Timer2", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "500"}}},
      {"cmdUpdate", "PushButton", "canFont", 798, 269, 69, 20, "Update", false, true, "Action", {}},
      {"GroupBox16", "GroupBox", "canFont", 557, 67, 359, 210, "", true, true, "", {}},
      {"StaticText16", "Label", "GroupBox16", 570, 78, 96, 16, "Type Face", true, true, "", {{"Alignment", "left"}, {"TextColor", "#ffffff"}}},
      {"txtFont", "TextField", "GroupBox16", 572, 101, 240, 20, "", true, true, "", {}},
      {"StaticText17", "Label", "GroupBox16", 845, 83, 51, 15, "Size", true, true, "", {{"Alignment", "center"}, {"TextColor", "#ffffff"}}},
      {"txtFontSize", "TextField", "GroupBox16", 846, 100, 50, 20, "", true, true, "KeyDown", {{"Alignment", "right"}}},
      {"StaticText18", "Label", "GroupBox16", 825, 128, 80, 14, "Font Color", true, true, "", {{"Alignment", "right"}, {"TextColor", "#ffffff"}}},
      {"recTextColor", "Rectangle", "GroupBox16", 853, 151, 37, 37, "", true, true, "MouseDown", {{"FillColor", "#ffffff"}, {"BorderColor", "#000000"}, {"BorderWidth", "1"}}},
      {"cmdOk", "PushButton", "GroupBox16", 837, 248, 68, 20, "Ok", true, true, "Action", {}},
      {"cmdDefaults", "PushButton", "GroupBox16", 567, 248, 78, 20, "Defaults", true, true, "Action", {}},
      {"txtColor", "TextField", "GroupBox16", 768, 67, 79, 15, "", false, true, "", {}},
      {"cmdColor", "PushButton", "GroupBox16", 764, 205, 117, 15, "Untitled", false, true, "Action", {}},
      {"cmb2", "ComboBox", "GroupBox16", 572, 132, 240, 21, "", true, true, "Open Change", {}},
  });
  Bind(cmdAnswer2, "cmdAnswer2");
  Bind(GroupBox12, "GroupBox12");
  Bind(cmdRead, "cmdRead");
  Bind(cmdStop, "cmdStop");
  Bind(chkSpeak, "chkSpeak");
  Bind(lblSpeak, "lblSpeak");
  // txtAnswer allows one character (MaximumCharactersAllowed "1") at TextSize "20" and is marked
  // ReadOnly. Its KeyDown is wired below. Its first flag is false.
  Bind(txtAnswer, "txtAnswer");
  Bind(txtSA, "txtSA");
  Bind(cmdPicture, "cmdPicture");
  Bind(cmdVideo, "cmdVideo");
  Bind(cmdTeach2, "cmdTeach2");
  Bind(cmdImage, "cmdImage");
  Bind(cmdSpell, "cmdSpell");
  Bind(cmdTeach, "cmdTeach");
  // canFont has its first flag false and the "Beach3.jpg" backdrop. Both cmdUpdate (798 to 867,
  // 269 to 289) and GroupBox16 lie inside it.
  Bind(canFont, "canFont");
  Bind(Timer1, "Timer1");
  Bind(Timer2, "Timer2");
  Bind(cmdUpdate, "cmdUpdate");
  Bind(GroupBox16, "GroupBox16");
  Bind(StaticText16, "StaticText16");
  Bind(txtFont, "txtFont");
  Bind(StaticText17, "StaticText17");
  Bind(txtFontSize, "txtFontSize");
  Bind(StaticText18, "StaticText18");
  // recTextColor starts with a white fill and a 1-wide black border, and reacts to MouseDown.
  Bind(recTextColor, "recTextColor");
  Bind(cmdOk, "cmdOk");
  Bind(cmdDefaults, "cmdDefaults");
  Bind(txtColor, "txtColor");
  Bind(cmdColor, "cmdColor");
  // cmb2 is the only ComboBox in the design and lists two events, Open and Change. Each gets its
  // own Wire line at the end of this run.
  Bind(cmb2, "cmb2");
  fw::EraseBackground(*this, canFont);
  Wire("cmdAnswer2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdAnswer2_Action(e); });
  Wire("cmdRead", fw::events::kAction, [this](fw::EventArgs& e) { return cmdRead_Action(e); });
  Wire("cmdStop", fw::events::kAction, [this](fw::EventArgs& e) { return cmdStop_Action(e); });
  // lblSpeak, captioned "Use Voice Assist" in white bold, sits next to chkSpeak (x 228, 248). Only
  // lblSpeak has an event; chkSpeak has none.
  Wire("lblSpeak", fw::events::kMouseDown, [this](fw::EventArgs& e) { return lblSpeak_MouseDown(e); });
  Wire("txtAnswer", fw::events::kKeyDown, [this](fw::EventArgs& e) { return txtAnswer_KeyDown(e); });
  Wire("cmdPicture", fw::events::kAction, [this](fw::EventArgs& e) { return cmdPicture_Action(e); });
  Wire("cmdVideo", fw::events::kAction, [this](fw::EventArgs& e) { return cmdVideo_Action(e); });
  Wire("cmdTeach2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdTeach2_Action(e); });
  Wire("cmdImage", fw::events::kAction, [this](fw::EventArgs& e) { return cmdImage_Action(e); });
  Wire("cmdSpell", fw::events::kAction, [this](fw::EventArgs& e) { return cmdSpell_Action(e); });
  Wire("cmdTeach", fw::events::kAction, [this](fw::EventArgs& e) { return cmdTeach_Action(e); });
  Wire("Timer1", fw::events::kAction, [this](fw::EventArgs& e) { return Timer1_Action(e); });
  Wire("Timer2", fw::events::kAction, [this](fw::EventArgs& e) { return Timer2_Action(e); });
  Wire("cmdUpdate", fw::events::kAction, [this](fw::EventArgs& e) { return cmdUpdate_Action(e); });
  Wire("txtFontSize", fw::events::kKeyDown, [this](fw::EventArgs& e) { return txtFontSize_KeyDown(e); });
  Wire("recTextColor", fw::events::kMouseDown, [this](fw::EventArgs& e) { return recTextColor_MouseDown(e); });
  Wire("cmdOk", fw::events::kAction, [this](fw::EventArgs& e) { return cmdOk_Action(e); });
  Wire("cmdDefaults", fw::events::kAction, [this](fw::EventArgs& e) { return cmdDefaults_Action(e); });
  Wire("cmdColor", fw::events::kAction, [this](fw::EventArgs& e) { return cmdColor_Action(e); });
  Wire("cmb2", fw::events::kOpen, [this](fw::EventArgs& e) { return cmb2_Open(e); });
  Wire("cmb2", fw::events::kChange, [this](fw::EventArgs& e) { return cmb2_Change(e); });
}

// Run 6 adds the last two fields of GroupBox16, the saved-session panel CanRecall with its list
// and buttons, Timers 3 to 8, and several controls with their first flag false.
void frmMain::_CreateControls6() {
  ApplyDesign({
      {"txtP", "TextField", "GroupBox16", 844, 237, 37, 21, "txtP", false, true, "", {}},
      {"txtE", "TextField", "GroupBox16", 781, 237, 64, 23, "txtE", false, true, "", {}},
      {"CanRecall", "Canvas", "", 2, 74, 840, 556, "", false, true, "MouseEnter", {}},
      {"cmdOldLoad", "PushButton", "CanRecall", 360, 532, 87, 20, "Old Load", false, false, "Action", {}},
      {"cmdDelete2", "PushButton", "CanRecall", 367, 571, 70, 20, "Delete", true, false, "Action", {}},
      {"cmdCancel2", "PushButton", "CanRecall", 717, 571, 68, 20, "Cancel", true, true, "Action", {}},
      {"cmdDeleteAll", "PushButton", "CanRecall", 488, 571, 79, 20, "Delete All", true, true, "Action", {}},
      {"txtID", "TextField", "CanRecall", 37, 112, 49, 22, "", true, true, "", {{"ReadOnly", "1"}}},
      {"txtChapter2", "TextField", "CanRecall", 98, 112, 401, 21, "", true, true, "", {}},
      {"staID", "Label", "CanRecall", 37, 93, 42, 20, "ID", true, true, "", {}},
      {"sta15", "Label", "CanRecall", 96, 93, 169, 20, "Chapter Name", true, true, "", {}},
      {"Timer3", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "1"}}},
      {"Timer4", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "1"}}},
      {"Timer5", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "1"}}},
      {"txtLook", "TextField", "CanRecall", 51, 521, 96, 19, "", false, true, "", {}},
      {"cmdLoad", "PushButton", "CanRecall", 273, 571, 70, 20, "Load", true, false, "Action", {}},
      {"GroupBox15", "GroupBox", "CanRecall", 37, 145, 736, 375, "", true, true, "", {}},
      {"List2", "Listbox", "GroupBox15", 61, 165, 700, 335, "", true, true, "Change DoubleClick MouseEnter", {{"ColumnCount", "5"}, {"ColumnWidths", "30, 75, 200, 340, 600"}, {"HasHeading", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
      {"Timer6", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "0"}}},
      {"Canvas4", "Canvas", "", 11, 1, 109, 90, "", false, true, "MouseDown", {}},
      {"cmdCopy", "PushButton", "", 1208, 228, 57, 20, "Copy", false, true, "Action", {}},
      {"txtLastClone", "TextField", "", 970, 56, 89, 22, "txtLastClone", false, true, "", {}},
      {"mov1", "MoviePlayer", "", 2, 3, 53, 44, "", false, true, "", {{"Controller", "1"}, {"HasStep", "1"}, {"Speaker", "1"}, {"AutoPlay", "0"}, {"Looping", "0"}, {"Palindrome", "0"}, {"AutoResize", "1"}, {"Border", "0"}}},
      {"cmdReview", "PushButton", "", 227, 672, 64, 20, "Review", false, true, "Action", {{"Default", "1"}}},
      {"Timer7", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "0"}}},
      {"txtTemp", "TextField", "", 888, 662, 161, 19, "", false, true, "", {}},
      {"Timer8", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "10"}}},
      {"cmdReport2", "PushButton", "", 1292, 280, 105, 19, "Report2", false, true, "Action", {}},
      {"cmdResume3", "PushButton", "", 1287, 130, 109, 15, "Resume3", false, true, "Action", {}},
      {"txtSkin", "TextField", "", 1297, 187, 103, 19, "", false, true, "", {}},
  });
  Bind(txtP, "txtP");
  Bind(txtE, "txtE");
  Bind(CanRecall, "CanRecall");
  // In CanRecall, cmdOldLoad has both flags false, and cmdDelete2 and cmdLoad have the second flag
  // false. cmdCancel2 and cmdDeleteAll have both flags true.
  Bind(cmdOldLoad, "cmdOldLoad");
  Bind(cmdDelete2, "cmdDelete2");
  Bind(cmdCancel2, "cmdCancel2");
  Bind(cmdDeleteAll, "cmdDeleteAll");
  Bind(txtID, "txtID");
  Bind(txtChapter2, "txtChapter2");
  Bind(staID, "staID");
  Bind(sta15, "sta15");
  // Timer3, Timer4 and Timer5 share Mode "0" and Period "1". Timer6 and Timer7 have Period "0",
  // and Timer8 has Period "10".
  Bind(Timer3, "Timer3");
  Bind(Timer4, "Timer4");
  Bind(Timer5, "Timer5");
  Bind(txtLook, "txtLook");
  Bind(cmdLoad, "cmdLoad");
  Bind(GroupBox15, "GroupBox15");
  Bind(List2, "List2");
  Bind(Timer6, "Timer6");
  Bind(Canvas4, "Canvas4");
  Bind(cmdCopy, "cmdCopy");
  Bind(txtLastClone, "txtLastClone");
  Bind(mov1, "mov1");
  // This cmdReview is a different control from cmdReview1 in GroupBox11. It has Default "1" with
  // its first flag false.
  Bind(cmdReview, "cmdReview");
  Bind(Timer7, "Timer7");
  Bind(txtTemp, "txtTemp");
  Bind(Timer8, "Timer8");
  Bind(cmdReport2, "cmdReport2");
  Bind(cmdResume3, "cmdResume3");
  Bind(txtSkin, "txtSkin");
  fw::EraseBackground(*this, CanRecall);
  fw::EraseBackground(*this, Canvas4);
  // CanRecall is the only panel canvas that lists an event, MouseEnter, so it alone gets a Wire
  // line here.
  Wire("CanRecall", fw::events::kMouseEnter, [this](fw::EventArgs& e) { return CanRecall_MouseEnter(e); });
  Wire("cmdOldLoad", fw::events::kAction, [this](fw::EventArgs& e) { return cmdOldLoad_Action(e); });
  Wire("cmdDelete2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdDelete2_Action(e); });
  Wire("cmdCancel2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdCancel2_Action(e); });
  Wire("cmdDeleteAll", fw::events::kAction, [this](fw::EventArgs& e) { return cmdDeleteAll_Action(e); });
  Wire("Timer3", fw::events::kAction, [this](fw::EventArgs& e) { return Timer3_Action(e); });
  Wire("Timer4", fw::events::kAction, [this](fw::EventArgs& e) { return Timer4_Action(e); });
  Wire("Timer5", fw::events::kAction, [this](fw::EventArgs& e) { return Timer5_Action(e); });
  Wire("cmdLoad", fw::events::kAction, [this](fw::EventArgs& e) { return cmdLoad_Action(e); });
  Wire("List2", fw::events::kChange, [this](fw::EventArgs& e) { return List2_Change(e); });
  Wire("List2", fw::events::kDoubleClick, [this](fw::EventArgs& e) { return List2_DoubleClick(e); });
  Wire("List2", fw::events::kMouseEnter, [this](fw::EventArgs& e) { return List2_MouseEnter(e); });
  Wire("Timer6", fw::events::kAction, [this](fw::EventArgs& e) { return Timer6_Action(e); });
  Wire("Canvas4", fw::events::kMouseDown, [this](fw::EventArgs& e) { return Canvas4_MouseDown(e); });
  Wire("cmdCopy", fw::events::kAction, [this](fw::EventArgs& e) { return cmdCopy_Action(e); });
  Wire("cmdReview", fw::events::kAction, [this](fw::EventArgs& e) { return cmdReview_Action(e); });
  Wire("Timer7", fw::events::kAction, [this](fw::EventArgs& e) { return Timer7_Action(e); });
  Wire("Timer8", fw::events::kAction, [this](fw::EventArgs& e) { return Timer8_Action(e); });
  Wire("cmdReport2", fw::events::kAction, [this](fw::EventArgs& e) { return cmdReport2_Action(e); });
  Wire("cmdResume3", fw::events::kAction, [this](fw::EventArgs& e) { return cmdResume3_Action(e); });
}

// Run 7 adds fields placed at a negative x or y, Timer9 (Mode "2", Period "1000"), two rows of
// hour, minute and second fields with LockLeft and LockTop set, cmdAnswer, the ElasticCanvas
// Light1, and txtInput. Every row in this run has the window as its parent.
void frmMain::_CreateControls7() {
  ApplyDesign({
      {"cmdFindFast", "PushButton", "", 1277, 28, 111, 15, "Find Fast", false, true, "Action", {}},
      {"txtTeach", "TextField", "", 323, -38, 192, 14, "", false, true, "", {}},
      {"txtChapterLook", "TextField", "", -161, 7, 218, 19, "", false, true, "", {}},
      {"txtVideo", "TextField", "", 40, -38, 146, 18, "", false, true, "", {}},
      {"txtQNUMLook", "TextField", "", 700, -39, 143, 19, "", false, true, "", {}},
      {"txtLastScore", "TextField", "", 1297, -8, 80, 22, "", false, true, "", {}},
      {"txtCloneTell", "TextField", "", 1021, -28, 123, 23, "txtCloneTell", false, true, "", {}},
      {"Timer9", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "2"}, {"Period", "1000"}}},
      {"txtSeconds", "TextField", "", 876, 768, 80, 22, "", false, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"cmdTime", "PushButton", "", 968, 766, 80, 20, "Time", false, true, "Action", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"txtMinutes", "TextField", "", 784, 766, 80, 22, "", false, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"txtHours", "TextField", "", 681, 766, 80, 22, "", false, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"txtHour2", "TextField", "", 155, 780, 80, 22, "", true, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"txtMinutes2", "TextField", "", 251, 779, 80, 22, "", true, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"txtSeconds2", "TextField", "", 344, 779, 80, 22, "", true, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"PushButton1", "PushButton", "", 458, 779, 80, 20, "Untitled", true, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"cmdAnswer", "PushButton", "", 1296, 594, 77, 20, "Answer", false, true, "Action", {}},
      {"Light1", "ElasticCanvas", "", 345, 645, 10, 12, "", true, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"txtKL", "TextField", "", 257, 631, 80, 22, "", false, true, "", {{"LockLeft", "1"}, {"LockTop", "1"}}},
      {"txtInput", "TextField", "", 1114, 660, 101, 21, "", false, true, "KeyDown LostFocus", {{"Alignment", "center"}}},
  });
  Bind(cmdFindFast, "cmdFindFast");
  Bind(txtTeach, "txtTeach");
  Bind(txtChapterLook, "txtChapterLook");
  Bind(txtVideo, "txtVideo");
  Bind(txtQNUMLook, "txtQNUMLook");
  Bind(txtLastScore, "txtLastScore");
  Bind(txtCloneTell, "txtCloneTell");
  Bind(Timer9, "Timer9");
  Bind(txtSeconds, "txtSeconds");
  Bind(cmdTime, "cmdTime");
  Bind(txtMinutes, "txtMinutes");
  Bind(txtHours, "txtHours");
  // txtHour2, txtMinutes2 and txtSeconds2 at y 779 to 780 have the first flag true. txtHours,
  // txtMinutes and txtSeconds at y 766 to 768 have it false.
  Bind(txtHour2, "txtHour2");
  Bind(txtMinutes2, "txtMinutes2");
  Bind(txtSeconds2, "txtSeconds2");
  // PushButton1's row lists no events, so it has no Wire line.
  Bind(PushButton1, "PushButton1");
  Bind(cmdAnswer, "cmdAnswer");
  Bind(Light1, "Light1");
  Bind(txtKL, "txtKL");
  Bind(txtInput, "txtInput");
  Wire("cmdFindFast", fw::events::kAction, [this](fw::EventArgs& e) { return cmdFindFast_Action(e); });
  Wire("Timer9", fw::events::kAction, [this](fw::EventArgs& e) { return Timer9_Action(e); });
  Wire("cmdTime", fw::events::kAction, [this](fw::EventArgs& e) { return cmdTime_Action(e); });
  Wire("cmdAnswer", fw::events::kAction, [this](fw::EventArgs& e) { return cmdAnswer_Action(e); });
  // txtInput lists KeyDown and LostFocus, so it gets two Wire lines.
  Wire("txtInput", fw::events::kKeyDown, [this](fw::EventArgs& e) { return txtInput_KeyDown(e); });
  Wire("txtInput", fw::events::kLostFocus, [this](fw::EventArgs& e) { return txtInput_LostFocus(e); });
}

// CreateControls runs the eight runs in order. The order matters because parents come from earlier
// runs: grp1 from run 0 feeds run 1, GroupBox11 from run 1 feeds run 2, grpQuizForge from run 2
// feeds run 3, Canvas1 from run 3 feeds run 4, and GroupBox16 from run 5 feeds run 6.
void frmMain::CreateControls() {
  // A new control needs its row, its Bind and its Wire lines in one run. If it names a parent,
  // that parent must come from the same run or an earlier one.
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  // Run 4 binds cmdNext, which Event_MouseDown in MainMenuHandlers pushes, and run 0 binds
  // lblState, which it reads.
  _CreateControls4();
  _CreateControls5();
  _CreateControls6();
  // Run 7 goes last and no other run depends on it, since none of its controls is named as a
  // parent.
  _CreateControls7();
}
