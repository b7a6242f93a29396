#pragma once
// A window holding one chart canvas of the progress window's size, 622 x 332.

#include <QString>
#include <memory>
#include <typeinfo>
#include <vector>

#include "TestBase.h"
#include "charts/Chart123Canvas.h"
#include "charts/Chart123Data.h"
#include "framework/App.h"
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

// A test drawing on the chart window's canvas; the window is closed after each test.
class ChartWindowTest : public HwTest {
 protected:
  void TearDown() override {
    if (auto* w = fw::App::Instance().FindInstance(typeid(wndChart))) w->Close();
    Pump();
    HwTest::TearDown();
  }
  charts::Chart123Canvas& Canvas() { return *fw::Get<wndChart>().Chart1; }
  // The progress window's kind of data set: one "Sales" column, a row per chapter,
  // empty style names.
  static charts::Chart123DataPtr Chapters(int rows) {
    auto d = std::make_shared<charts::Chart123Data>();
    d->SetColumns(1);
    d->ColumnTitle[0] = "Sales";
    for (int i = 0; i < rows; ++i)
      d->AddRow(QString("Chapter %1").arg(i + 1), "", std::vector<double>{40.0 + 6 * i - (i % 3) * 4});
    return d;
  }
};

}  // namespace charttest
