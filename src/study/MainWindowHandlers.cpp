// The main window's event handlers. Each one is filled in by the work on the window's
// behaviour (study session, study modes, editing, skins, printing, reports); until then a
// handler consumes nothing and does nothing.

#include "study/frmMain.h"

bool frmMain::cmdPrint2_Action(fw::EventArgs&) { return false; }
bool frmMain::PushButton2_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdReport_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdRecall_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdClone_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdPrint_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdLoadList_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdCancel1_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdClear_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdCreate_Action(fw::EventArgs&) { return false; }
// Return here creates the test: the window's panel rule pushes cmdCreate (the builder's
// default button) when this handler lets the key pass on. A handler that pushes cmdCreate
// itself must consume the key (return true), or the test is created twice.
bool frmMain::txtNum_KeyDown(fw::EventArgs&) { return false; }
bool frmMain::cmdHelp_Action(fw::EventArgs&) { return false; }
bool frmMain::List12_Change(fw::EventArgs&) { return false; }
bool frmMain::List12_DoubleClick(fw::EventArgs&) { return false; }
bool frmMain::List12_MouseEnter(fw::EventArgs&) { return false; }
bool frmMain::List11_Change(fw::EventArgs&) { return false; }
bool frmMain::List11_DoubleClick(fw::EventArgs&) { return false; }
bool frmMain::List11_MouseEnter(fw::EventArgs&) { return false; }
bool frmMain::cmdSpell_Action(fw::EventArgs&) { return false; }
bool frmMain::CanRecall_MouseEnter(fw::EventArgs&) { return false; }
bool frmMain::cmdOldLoad_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdDelete2_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdCancel2_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdDeleteAll_Action(fw::EventArgs&) { return false; }
bool frmMain::cmdLoad_Action(fw::EventArgs&) { return false; }
bool frmMain::List2_Change(fw::EventArgs&) { return false; }
bool frmMain::List2_DoubleClick(fw::EventArgs&) { return false; }
bool frmMain::List2_MouseEnter(fw::EventArgs&) { return false; }
bool frmMain::cmdReport2_Action(fw::EventArgs&) { return false; }
