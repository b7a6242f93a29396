/*
 * Builds the contents window: its frame settings, its controls from the design table, and the link
 * between each control's event and the handler methods kept in the other contents files.
 * CreateControls runs three steps in order: the design is applied, each member is bound to the
 * control of the same design name, and events are wired to lambdas that call the handlers on this
 * window. Handlers that take event arguments return a bool; the rest return nothing.
 */
#include "contents/frmContents.h"

#include "contents/ContentsWindowDesign.h"
#include "data/StudyDatabase.h"
#include "shell/MenuBars.h"

void frmContents::Layout() {
  // The bar first, then the window's own settings.
  SetMenuBar(MenuBar1());
  // Open appends " - " and the size-mode text to this title, so the title shown grows from this
  // base.
  SetTitle("Table Of Contents - Hosewise Version 3.0 - Mac Version");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(true);
  SetResizeable(true);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  // The opening size, between the 64 x 64 minimum and the 32000 x 32000 maximum set above.
  SetSize(1280, 778);
  SetPlacement(2);  // centred on the main screen
  SetVisibleAtCreation(true);
}

// Binding and wiring both find controls by their design names, so they follow ApplyDesign; wiring
// comes after binding so that the handlers can use the bound members.
void frmContents::CreateControls() {
  ApplyDesign(ContentsWindowDesign());
  BindControls();
  WireHandlers();
}

// Each member is bound to the design control whose name string matches it; renaming a member or a
// control in the design table means changing that string too.
void frmContents::BindControls() {
  Bind(GroupBox1, "GroupBox1");
  Bind(staCount, "staCount");
  Bind(lbl2, "lbl2");
  Bind(cmdReport2, "cmdReport2");
  Bind(Light1, "Light1");
  Bind(lblL1, "lblL1");
  Bind(lblL2, "lblL2");
  Bind(cmdL1, "cmdL1");
  Bind(cmdL2, "cmdL2");
  Bind(txtL1, "txtL1");
  Bind(txtL2, "txtL2");
  Bind(lblCurrent, "lblCurrent");
  Bind(lblL3, "lblL3");
  Bind(cmdL3, "cmdL3");
  Bind(txtL3, "txtL3");
  Bind(txtN, "txtN");
  Bind(grp1, "grp1");
  Bind(staScores, "staScores");
  Bind(staScores2, "staScores2");
  Bind(chkQuestions, "chkQuestions");
  Bind(lbl1, "lbl1");
  Bind(cmdReLoad, "cmdReLoad");
  Bind(lbl5, "lbl5");
  Bind(cmdPrint, "cmdPrint");
  Bind(txtChk, "txtChk");
  Bind(cmbSkin, "cmbSkin");
  Bind(txtSkin1, "txtSkin1");
  Bind(txtSkin, "txtSkin");
  Bind(txtQNUMLook, "txtQNUMLook");
  Bind(txtTC, "txtTC");
  Bind(txtDate, "txtDate");
  Bind(txtIncorrect, "txtIncorrect");
  Bind(GroupBox2, "GroupBox2");
  Bind(cmdTerms, "cmdTerms");
  Bind(cmdExit, "cmdExit");
  Bind(GroupBox3, "GroupBox3");
  Bind(PushButton1, "PushButton1");
  Bind(cmdLoadAll, "cmdLoadAll");
  Bind(PushButton2, "PushButton2");
  Bind(cmdLoadChapter, "cmdLoadChapter");
  Bind(GroupBox4, "GroupBox4");
  Bind(lbl3, "lbl3");
  Bind(List2, "List2");
  Bind(GroupBox5, "GroupBox5");
  Bind(txtChapter, "txtChapter");
  Bind(lblChapter, "lblChapter");
  Bind(List1, "List1");
  Bind(Reset, "Reset");
  Bind(txtLastScore, "txtLastScore");
  Bind(lblScore, "lblScore");
  Bind(lblPercent, "lblPercent");
  Bind(txtK, "txtK");
  Bind(cmdGet, "cmdGet");
  Bind(txtCount, "txtCount");
  Bind(txtTime2, "txtTime2");
  Bind(txtScore, "txtScore");
  Bind(txtQuestion, "txtQuestion");
  Bind(txtUser, "txtUser");
  Bind(StaticText2, "StaticText2");
  Bind(txtTime, "txtTime");
  Bind(StaticText3, "StaticText3");
  Bind(txtChapterLook, "txtChapterLook");
  Bind(StaticText4, "StaticText4");
  Bind(txtCheck, "txtCheck");
  Bind(Timer1, "Timer1");
  Bind(txtUn, "txtUn");
  Bind(cmdReview, "cmdReview");
  Bind(cmdFindNew, "cmdFindNew");
  Bind(grpQuizForge, "grpQuizForge");
  Bind(cmdCancel, "cmdCancel");
  Bind(cmdCopy, "cmdCopy");
  Bind(cmdMerge, "cmdMerge");
  Bind(cmdRename, "cmdRename");
  Bind(cmdSave, "cmdSave");
  Bind(cmdNew, "cmdNew");
  Bind(lbl4, "lbl4");
  Bind(lblSelect, "lblSelect");
  Bind(lblSource, "lblSource");
  Bind(txtNewChapter, "txtNewChapter");
  Bind(lblDes, "lblDes");
  Bind(txtRename, "txtRename");
  Bind(cmdDelete, "cmdDelete");
  Bind(cmdInput, "cmdInput");
  Bind(txtDetect, "txtDetect");
  Bind(txtWz, "txtWz");
  Bind(Timer2, "Timer2");
  Bind(cmdMistakes, "cmdMistakes");
  Bind(cmdChange, "cmdChange");
  Bind(cmdScene, "cmdScene");
  Bind(cmdSkill, "cmdSkill");
  Bind(cmdNR, "cmdNR");
  Bind(txtE, "txtE");
  Bind(txtHours, "txtHours");
  Bind(txtMinutes, "txtMinutes");
  Bind(txtNewMinutes, "txtNewMinutes");
  Bind(txtTotalHours, "txtTotalHours");
  Bind(txtTotalMinutes, "txtTotalMinutes");
  Bind(txtNewHours, "txtNewHours");
  Bind(txtDMinutes, "txtDMinutes");
  Bind(txtDHours, "txtDHours");
  Bind(txtDScoreAll, "txtDScoreAll");
  Bind(txtDUnanswered, "txtDUnanswered");
  Bind(txtDTotalAnswered, "txtDTotalAnswered");
  Bind(txtDCorrect, "txtDCorrect");
  Bind(txtDIncorrect, "txtDIncorrect");
  Bind(txtDTotalQuestions, "txtDTotalQuestions");
  // txtDToatlQuestions and txtDTotalQuestions are two separate controls, each bound by its own
  // spelling; cmdLoadAll_Action reads txtDTotalQuestions.
  Bind(txtDToatlQuestions, "txtDToatlQuestions");
  Bind(txtDChapterCount, "txtDChapterCount");
  Bind(txtDQuestionsChapter, "txtDQuestionsChapter");
  Bind(cmdReset, "cmdReset");
  Bind(txtCorrect, "txtCorrect");
  Bind(txtXX, "txtXX");
  Bind(StaticText5, "StaticText5");
  Bind(txtCC, "txtCC");
  Bind(cmdCharts, "cmdCharts");
  Bind(txtEnterName, "txtEnterName");
  Bind(cmdOK, "cmdOK");
  Bind(txtKL, "txtKL");
}

// Each lambda captures this and calls the handler for one control and event, with the control
// named by its design string. A control may have several events wired, as List1 and List2 do.
void frmContents::WireHandlers() {
  Wire("cmdReport2", fw::events::kAction, [this] { cmdReport2_Action(); });
  Wire("cmdL1", fw::events::kAction, [this] { cmdL1_Action(); });
  Wire("cmdL2", fw::events::kAction, [this] { cmdL2_Action(); });
  Wire("cmdL3", fw::events::kAction, [this] { cmdL3_Action(); });
  Wire("cmdReLoad", fw::events::kAction, [this] { cmdReLoad_Action(); });
  Wire("cmdPrint", fw::events::kAction, [this] { cmdPrint_Action(); });
  Wire("cmbSkin", fw::events::kChange, [this] { cmbSkin_Change(); });
  Wire("cmdTerms", fw::events::kAction, [this] { cmdTerms_Action(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
  Wire("cmdLoadAll", fw::events::kAction, [this] { cmdLoadAll_Action(); });
  Wire("PushButton2", fw::events::kAction, [this] { PushButton2_Action(); });
  Wire("cmdLoadChapter", fw::events::kAction, [this] { cmdLoadChapter_Action(); });
  Wire("List2", fw::events::kDoubleClick, [this] { List2_DoubleClick(); });
  // Paint, mouse-down and key-down handlers receive the event's arguments and return their bool
  // through the lambda; the ones defined for this window all return false.
  Wire("List2", fw::events::kCellBackgroundPaint, [this](fw::EventArgs& e) { return List2_CellBackgroundPaint(e); });
  Wire("List2", fw::events::kCellTextPaint, [this](fw::EventArgs& e) { return List2_CellTextPaint(e); });
  // List1_Change refreshes the source field, the delete and load buttons and the high score for
  // the chosen row; when no row is chosen it falls back to the whole bank through Reset_MouseDown.
  Wire("List1", fw::events::kChange, [this] { List1_Change(); });
  Wire("List1", fw::events::kDoubleClick, [this] { List1_DoubleClick(); });
  Wire("List1", fw::events::kMouseEnter, [this] { List1_MouseEnter(); });
  Wire("List1", fw::events::kCellBackgroundPaint, [this](fw::EventArgs& e) { return List1_CellBackgroundPaint(e); });
  Wire("List1", fw::events::kCellTextPaint, [this](fw::EventArgs& e) { return List1_CellTextPaint(e); });
  Wire("Reset", fw::events::kMouseDown, [this](fw::EventArgs& e) { return Reset_MouseDown(e); });
  // cmdGet is also pushed from code by List1_Change, Reset_MouseDown, the study-time resets, the
  // Question Memory reset and cmdLoadAll_Action, so its handler runs after each of those changes
  // of scope or stored data.
  Wire("cmdGet", fw::events::kAction, [this] { cmdGet_Action(); });
  Wire("cmdReview", fw::events::kAction, [this] { cmdReview_Action(); });
  Wire("cmdFindNew", fw::events::kAction, [this] { cmdFindNew_Action(); });
  Wire("cmdCancel", fw::events::kAction, [this] { cmdCancel_Action(); });
  Wire("cmdCopy", fw::events::kAction, [this] { cmdCopy_Action(); });
  Wire("cmdMerge", fw::events::kAction, [this] { cmdMerge_Action(); });
  Wire("cmdRename", fw::events::kAction, [this] { cmdRename_Action(); });
  Wire("cmdSave", fw::events::kAction, [this] { cmdSave_Action(); });
  Wire("cmdNew", fw::events::kAction, [this] { cmdNew_Action(); });
  Wire("cmdDelete", fw::events::kAction, [this] { cmdDelete_Action(); });
  Wire("cmdInput", fw::events::kAction, [this] { cmdInput_Action(); });
  Wire("Timer2", fw::events::kAction, [this] { Timer2_Action(); });
  Wire("cmdMistakes", fw::events::kAction, [this] { cmdMistakes_Action(); });
  Wire("cmdChange", fw::events::kAction, [this] { cmdChange_Action(); });
  Wire("cmdScene", fw::events::kAction, [this] { cmdScene_Action(); });
  Wire("cmdSkill", fw::events::kAction, [this] { cmdSkill_Action(); });
  Wire("cmdNR", fw::events::kAction, [this] { cmdNR_Action(); });
  Wire("cmdReset", fw::events::kAction, [this] { cmdReset_Action(); });
  Wire("cmdCharts", fw::events::kAction, [this] { cmdCharts_Action(); });
  // Return in the name field pushes cmdOK, which stores the name and opens the progress window.
  Wire("txtEnterName", fw::events::kKeyDown, [this](fw::EventArgs& e) { return txtEnterName_KeyDown(e); });
  Wire("cmdOK", fw::events::kAction, [this] { cmdOK_Action(); });
}
