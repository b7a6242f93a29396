// The chart canvas in a window: its opening look, one render per size, the kept picture,
// Redraw with a new table, rendering at twice the size, and the faults.
#include <gtest/gtest.h>


#include "ChartTestSupport.h"
#include "ChartWindow.h"
#include "TestBase.h"
#include "charts/Chart123Canvas.h"
#include "framework/App.h"
#include "framework/Window.h"

using namespace charts;
using charttest::FakeGraph;
using charttest::Rgb;
using charttest::wndChart;

namespace {

// Each test reaches the chart window through Canvas(). TearDown undoes what a test may leave
// behind: the open window and the static antiAlias switch.
class ChartCanvas : public HwTest {
 protected:
  void TearDown() override {
    // FindInstance returns null when no test opened the window, so teardown closes it only if it
    // exists and opens nothing. Pump then lets the close finish before the next test starts.
    if (auto* w = fw::App::Instance().FindInstance(typeid(wndChart))) w->Close();
    Pump();
    // antiAlias is static, so without this reset the true set by the anti-aliasing test would
    // carry into every later test.
    wndChart::antiAlias = false;
    HwTest::TearDown();
  }
  Chart123Canvas& Canvas() { return *fw::Get<wndChart>().Chart1; }
  // A fake graph in the opened chart, counting its draws.
  std::shared_ptr<FakeGraph> Fake() {
    auto fake = std::make_shared<FakeGraph>();
    // Constructor() runs after make_shared and before the fake replaces the chart's graph. From
    // then on, each render of the canvas adds one to draws.
    fake->Constructor();
    Canvas().iChart123->ChartGraph = fake;
    return fake;
  }
  static Chart123DataPtr ThreeRows() {
    auto d = std::make_shared<Chart123Data>();
    // Columns are set before the title is written. SetColumns(1) gives slots 0 and 1, and each
    // one-value AddRow keeps Columns() at 1, so the title survives and Rows() ends at 2.
    d->SetColumns(1);
    d->ColumnTitle[0] = "Sales";
    for (double v : {55.0, 70.0, 85.0}) d->AddRow("Chapter", "", std::vector<double>{v});
    return d;
  }
  // Paints the canvas into a picture of the given size, as a paint event does.
  static fw::PicturePtr Paint(Chart123Canvas& c, int w, int h) {
    // A 24-bit picture of the requested size. PaintCanvas either renders into it or copies the
    // kept picture pblp into it.
    auto target = fw::Picture::New(w, h, 24);
    fw::Graphics g(&target->Image());
    c.PaintCanvas(g);
    return target;
  }
};

}  // namespace

TEST_F(ChartCanvas, OpenGivesTheBlueLook) {
  Chart123Canvas& c = Canvas();
  ASSERT_NE(c.iChart123, nullptr);
  Chart123& chart = *c.iChart123;
  EXPECT_EQ(chart.ChartTheme->ThemeName, "Blue");
  EXPECT_EQ(chart.ChartType, 1);
  EXPECT_EQ(chart.ChartGrid->ChartData, chart.ChartData);
  EXPECT_EQ(chart.ChartGrid->Intervals, 18);
  EXPECT_EQ(Rgb(chart.ChartGrid->Style->FillColor), "255,255,255");
  EXPECT_EQ(chart.ChartGrid->Style->BorderWidth, 2);
  EXPECT_EQ(Rgb(chart.ChartGrid->AltColor), "92,197,109");
  EXPECT_EQ(chart.ChartGrid->AltColorTransparent, 70);
  EXPECT_TRUE(chart.BackGround->Visible && chart.BackGround->Gradient);
  EXPECT_EQ(Rgb(chart.BackGround->FillColor), "48,97,163");
  EXPECT_EQ(Rgb(chart.BackGround->GradientColor), "186,204,225");
  // The title is 39 spaces, not empty text.
  EXPECT_EQ(chart.ChartTitle->Text, QString(39, ' '));
  EXPECT_EQ(chart.ChartLegend->Align, 3);
  EXPECT_EQ(chart.ChartLegend->BorderWidth, 2);
  EXPECT_EQ(chart.ChartLegend->BorderTransparent, 100);
  EXPECT_FALSE(chart.Style->Gradient || chart.Style->Shadow);
  EXPECT_EQ(c.pblp, nullptr);  // the first paint renders
  EXPECT_FALSE(c.AntiAlisis);
}

TEST_F(ChartCanvas, LayoutAtTheProgressWindowsSize) {
  Chart123Canvas& c = Canvas();
  auto fake = Fake();
  c.iChart123->ChartType = 10;
  // With chart type 10 and the fake graph, Redraw lays out the legend and plot for the 622 by 332
  // canvas, and the kept picture takes that size.
  c.Redraw();
  const ThemeStyle& legend = *c.iChart123->ChartLegend;
  EXPECT_NEAR(legend.x, 32.9, 1e-3);
  EXPECT_NEAR(legend.y, 300.12, 1e-3);
  EXPECT_NEAR(legend.width, 556.2, 1e-3);
  EXPECT_NEAR(legend.height, 29.88, 1e-3);
  EXPECT_EQ(legend.fontsize, 5);
  const ThemeStyle& plot = *fake->Style;
  EXPECT_NEAR(plot.x, 73.18, 1e-3);
  EXPECT_NEAR(plot.y, 64.3812, 1e-3);
  EXPECT_NEAR(plot.width, 540.64, 1e-3);
  EXPECT_NEAR(plot.height, 198.3576, 1e-3);
  EXPECT_NEAR(fake->xAxis->y, 282.7388, 1e-3);
  ASSERT_NE(c.pblp, nullptr);
  EXPECT_EQ(c.pblp->Width(), 622);
  EXPECT_EQ(c.pblp->Height(), 332);
  // The background keeps fill style 0, which fills nothing: the picture's white shows.
  EXPECT_EQ(Rgb(c.pblp->Pixel(5, 3)), "255,255,255");
  EXPECT_EQ(Rgb(c.pblp->Pixel(5, 329)), "255,255,255");
}

TEST_F(ChartCanvas, RendersOncePerSize) {
  Chart123Canvas& c = Canvas();
  auto fake = Fake();
  Paint(c, 622, 332);
  EXPECT_EQ(fake->draws, 1);
  auto second = Paint(c, 622, 332);
  EXPECT_EQ(fake->draws, 1);  // a copy of the kept picture
  EXPECT_EQ(second->Image(), c.pblp->Image());
  QWidget* w = c.Widget();
  w->grab();  // a real paint at the same size copies too
  EXPECT_EQ(fake->draws, 1);
  // After the width changes, the kept picture's size no longer matches, so the next paint renders
  // again.
  c.SetWidth(500);
  Paint(c, 500, 332);
  EXPECT_EQ(fake->draws, 2);
  EXPECT_EQ(c.pblp->Width(), 500);
}

TEST_F(ChartCanvas, RedrawShowsANewTableAtOnce) {
  Chart123Canvas& c = Canvas();
  auto fake = Fake();
  Paint(c, 622, 332);
  c.iChart123->ChartData = ThreeRows();
  c.iChart123->ChartType = 10;
  // Redraw renders at once, even at the size already kept, so draws goes from 1 to 2 without a new
  // paint.
  c.Redraw();
  EXPECT_EQ(fake->draws, 2);
  EXPECT_EQ(fake->ChartData, c.iChart123->ChartData);
  const ThemeStyle& plot = *fake->Style;
  EXPECT_EQ(Rgb(c.pblp->Pixel(int(plot.x + plot.width / 2), int(plot.y + plot.height / 2))), "104,174,246");
  EXPECT_EQ(Rgb(c.iChart123->ChartData->RowStyle[2]->FillColor), "121,150,181");
}

// Uses the real graph, not a fake, with a table whose Rows() and Columns() are -1. Redraw must not
// throw and must still keep a 622-wide picture.
TEST_F(ChartCanvas, AnEmptyTableAndTheRealGraphComplete) {
  Chart123Canvas& c = Canvas();
  c.iChart123->ChartType = 10;
  c.iChart123->ChartData = std::make_shared<Chart123Data>();
  EXPECT_NO_THROW(c.Redraw());
  EXPECT_EQ(c.pblp->Width(), 622);
}

TEST_F(ChartCanvas, AntiAliasingRendersAtTwiceTheSize) {
  // Set before Canvas() so that the window opens with AntiAlisis true.
  wndChart::antiAlias = true;
  Chart123Canvas& c = Canvas();
  EXPECT_TRUE(c.AntiAlisis);
  auto fake = Fake();
  c.Redraw();
  // Renders at 2 × 622 = 1244 by 2 × 332 = 664, while the kept picture stays 622 by 332.
  EXPECT_FLOAT_EQ(c.iChart123->Style->width, 1244);
  EXPECT_FLOAT_EQ(c.iChart123->Style->height, 664);
  EXPECT_EQ(c.iChart123->ChartTitle->height, 60);  // fixed sizes show at half size
  ASSERT_NE(c.pblp, nullptr);
  EXPECT_EQ(c.pblp->Width(), 622);
  EXPECT_EQ(c.pblp->Height(), 332);
  EXPECT_EQ(fake->draws, 1);
}

// A canvas outside any window has no iChart123, so Redraw throws instead of rendering.
TEST_F(ChartCanvas, RedrawBeforeOpenFails) {
  Chart123Canvas loose;
  EXPECT_THROW(loose.Redraw(), fw::NilObjectException);
}
