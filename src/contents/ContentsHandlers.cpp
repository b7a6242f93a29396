// Handlers of the contents window's controls. They are attached now so that every
// wired event of the design reaches its method; what each one does comes with the
// table-of-contents behaviour.

#include "contents/frmContents.h"

void frmContents::cmdReport2_Action() {}
void frmContents::cmdReLoad_Action() {}
void frmContents::cmdPrint_Action() {}
void frmContents::cmbSkin_Change() {}
void frmContents::cmdTerms_Action() {}
void frmContents::cmdExit_Action() {}
void frmContents::PushButton1_Action() {}
void frmContents::PushButton2_Action() {}
void frmContents::List2_DoubleClick() {}
bool frmContents::List2_CellBackgroundPaint(fw::EventArgs&) { return false; }
bool frmContents::List2_CellTextPaint(fw::EventArgs&) { return false; }
void frmContents::List1_MouseEnter() {}
bool frmContents::List1_CellBackgroundPaint(fw::EventArgs&) { return false; }
bool frmContents::List1_CellTextPaint(fw::EventArgs&) { return false; }
void frmContents::cmdReview_Action() {}
void frmContents::cmdFindNew_Action() {}
void frmContents::cmdMistakes_Action() {}
void frmContents::cmdChange_Action() {}
void frmContents::cmdScene_Action() {}
void frmContents::cmdSkill_Action() {}
void frmContents::cmdNR_Action() {}
