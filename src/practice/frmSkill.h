#pragma once
// frmSkill: the skill sheets. One of 16 sheet pictures from the Pictures folder, chosen
// in the list, shown squeezed to 400 x 500 and printed on one page at a fixed scale.

#include <QString>
#include <array>
#include <utility>

#include "framework/Controls.h"
#include "framework/Window.h"

class frmSkill : public fw::Window {
 public:
  // The skills in list order with their sheet files.
  static const std::array<std::pair<const char*, const char*>, 16>& Sheets();

  // ---- controls, in creation order ----
  fw::TextField* txtImage = nullptr;
  fw::Canvas* Canvas1 = nullptr;
  fw::TextArea* EditField1 = nullptr;
  fw::Canvas* Canvas4 = nullptr;
  fw::TextField* txtTitle = nullptr;
  fw::ListBox* List1 = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::PushButton* cmdPrint = nullptr;

  // ---- handlers ----
  void Event_Open() override;
  virtual void List1_Change();
  virtual void cmdPrint_Action();
  virtual void PushButton1_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
};
