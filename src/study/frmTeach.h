#pragma once
// frmTeach: the teach-text window. It edits a copy of the study window's teach text and
// hands it back through the study window's Update, which writes the shown question.

#include "framework/Controls.h"
#include "framework/Window.h"

class frmTeach : public fw::Window {
 public:
  // ---- controls, in creation order ----
  fw::GroupBox* GroupBox1 = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::PushButton* cmdSave = nullptr;
  fw::PushButton* cmdCancel = nullptr;
  fw::PushButton* cmdPaste = nullptr;
  fw::GroupBox* GroupBox2 = nullptr;
  fw::TextArea* txtTeach = nullptr;

  // ---- handlers ----
  void Event_Open() override;
  virtual void cmdRead_Action();
  virtual void cmdSave_Action();
  virtual void cmdCancel_Action();
  virtual void cmdPaste_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
};
