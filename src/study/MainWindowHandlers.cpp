// The main window's event handlers. Each one is filled in by the work on the window's
// behaviour (study session, study modes, editing, skins, printing, reports); until then a
// handler consumes nothing and does nothing.

#include "study/frmMain.h"

bool frmMain::cmdSpell_Action(fw::EventArgs&) { return false; }
