#pragma once
// A window holding one chart canvas of the progress window's size, 622 x 332.

#include "charts/Chart123Canvas.h"
#include "framework/Window.h"

namespace charttest {

class wndChart : public fw::Window {
 public:
  charts::Chart123Canvas* Chart1 = nullptr;
  static inline bool antiAlias = false;
  void Layout() override { SetSize(660, 360); }
  void CreateControls() override {
    charts::Chart123Canvas::Register();
    const fw::DesignTable design = {
        {"Chart1", "Chart123Canvas", "", 10, 10, 622, 332, "", true, true, "",
         {{"AntiAlisis", antiAlias ? "True" : "False"}}},
    };
    ApplyDesign(design);
    Bind(Chart1, "Chart1");
  }
};

}  // namespace charttest
