#pragma once
// The About window: the program's name and version, its platform, its build line and
// the maker's notices, with "OK" closing it.

#include "framework/Controls.h"
#include "framework/Window.h"

class frmAbout : public fw::Window {
 public:
  frmAbout();

  fw::Canvas* Canvas1 = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::Label* StaticText3 = nullptr;
  fw::Label* StaticText4 = nullptr;
  fw::Label* StaticText5 = nullptr;
  fw::Label* StaticText6 = nullptr;
  fw::Label* StaticText7 = nullptr;

  void cmdExit_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
};
