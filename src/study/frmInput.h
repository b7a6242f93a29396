#pragma once
// frmInput: the question-count prompt of the random tests. The study window shows it and
// writes its question and mode ("1": the current chapter, "2": the whole bank); OK hands
// the count and the level to the study window, which draws the test, and closes it.

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Window.h"

class frmInput : public fw::Window {
 public:
  // The prompt's own connection, made anew at every OK.
  fw::Database KT9D;

  fw::Label* lblTitle = nullptr;
  fw::TextField* txtInput = nullptr;
  fw::PopupMenu* cmb3 = nullptr;
  fw::PushButton* cmdOK = nullptr;
  fw::PushButton* cmdCancel = nullptr;
  fw::TextField* txtTrace = nullptr;

  void Event_Open() override;
  void cmdOK_Action();
  void cmdCancel_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
};
