#pragma once
// The narrative review, skill-sheet and simulated-exam windows. Nothing in the program
// shows the buttons that open them; they stand here as plain single-instance windows
// so those buttons have a window to show.

#include "framework/Window.h"

class frmReview : public fw::Window {
 protected:
  void Layout() override;
};

class frmSkill : public fw::Window {
 protected:
  void Layout() override;
};

class frmNR : public fw::Window {
 protected:
  void Layout() override;
};
