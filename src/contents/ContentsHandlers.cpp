// Handlers of the contents window's controls. They are attached now so that every
// wired event of the design reaches its method; what each one does comes with the
// table-of-contents behaviour.

#include "contents/frmContents.h"

void frmContents::cmbSkin_Change() {}
bool frmContents::List2_CellBackgroundPaint(fw::EventArgs&) { return false; }
bool frmContents::List2_CellTextPaint(fw::EventArgs&) { return false; }
void frmContents::List1_MouseEnter() {}
bool frmContents::List1_CellBackgroundPaint(fw::EventArgs&) { return false; }
bool frmContents::List1_CellTextPaint(fw::EventArgs&) { return false; }
