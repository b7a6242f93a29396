#pragma once
// How the contents window's commands reach the study window.

class frmMain;

namespace study {

// The study window for a command of the contents window, shown. A study window that is
// alive but hidden (left by a print run through it) holds no session the student sees:
// it is closed first, its session marks emptied and nothing stored, so the command works
// on a freshly opened one. A study window in view is shown as it is. Records in
// frmMain::InViewBeforeCommand whether the window was in view before.
frmMain& StudyWindowForCommand();

}  // namespace study
