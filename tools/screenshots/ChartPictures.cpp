// The chart kit for looking at: every primitive and fill style on one sheet, the canvas
// as the progress window shows it, and every chart type at the canvas's size (with a
// display, xvfb-run and QT_QPA_PLATFORM=xcb, the canvas on screen too).

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "ChartTestSupport.h"
#include "ChartWindow.h"
#include "ScreenshotFolder.h"
#include "TestBase.h"
#include "charts/Chart123Canvas.h"
#include "charts/modThemeStyle.h"
#include "framework/App.h"

using namespace charts;
using namespace charts::modThemeStyle;
using charttest::FakeGraph;
using charttest::wndChart;

namespace {

// Joins the name to the screenshot folder, which shots::Folder creates if it is missing. With
// HW_SCREENSHOT_DIR unset, PathOf("chart-primitives") gives "./chart-primitives.png".
QString PathOf(const QString& name) { return QDir(shots::Folder()).filePath(name + ".png"); }

using ChartPictures = charttest::ChartWindowTest;

TEST_F(ChartPictures, PrimitivesSheet) {
  auto sheet = fw::Picture::New(640, 420, 24);
  auto g = std::make_shared<fw::Group2D>();
  GradientRect(*g, RGB(255, 231, 117), GetDarkerColor(RGB(255, 231, 117), -60), 60, 60, 80, 80, 0);
  GradientRect(*g, RGB(104, 174, 246), GetDarkerColor(RGB(104, 174, 246), -60), 160, 60, 80, 80, 1);
  // The shadow is added before the red gradient, and both use the same position and size, so they
  // share one spot on the sheet.
  ShadowRect(*g, 260, 60, 60, 80);
  GradientRect(*g, RGB(249, 72, 72), GetDarkerColor(RGB(249, 72, 72), -60), 260, 60, 60, 80, 0);
  // The two angled rectangles use the same colours and differ in size and in the last argument, so
  // the pair can be compared side by side.
  GradientRectAngle(*g, 12, RGB(86, 182, 80), RGB(0, 90, 0), 330, 40, 60, 40, 0);
  GradientRectAngle(*g, 12, RGB(86, 182, 80), RGB(0, 90, 0), 420, 40, 20, 50, 1);
  fw::RoundRectShape rr;
  rr.X = 560, rr.Y = 60, rr.Width = 100, rr.Height = 60, rr.BorderWidth = 2;
  GradientRoundedRect(*g, RGB(48, 97, 163), RGB(186, 204, 225), rr, 0);
  // x is 60 + kind * 40, so the three markers land at 60, 100 and 180, with a gap where kind 2
  // would sit.
  for (int kind : {0, 1, 3}) DrawDataPoint(*g, kind, RGB(0, 0, 0), RGB(253, 145, 65), 60 + kind * 40, 160, 12, 12, "");
  auto picture = fw::Picture::New(40, 30, 24);
  // The red channel rises to 39 * 6 = 234 and the green to 29 * 8 = 232, so every value stays
  // within 0..255.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture->SetPixel(x, y, QColor(x * 6, y * 8, 160));
  // Fill styles 0 to 4 are laid out in a row at x = 20, 140, 260, 380, 500. Each is 100 wide with
  // 20 px gaps, and the last one ends at 600, inside the 640-wide sheet. Every fill gets the same
  // picture, colours and border, so only the style differs.
  for (int fill = 0; fill <= 4; ++fill) {
    ThemeStyle s;
    s.x = 20 + fill * 120, s.y = 240, s.width = 100, s.height = 80;
    s.FillStyle = fill;
    s.FillColor = RGB(48, 97, 163);
    s.GradientColor = RGB(186, 204, 225);
    s.BorderColor = RGB(0, 0, 0);
    s.BorderWidth = 2;
    s.BorderTransparent = 100;
    s.RoundCornerEdges = 12;
    s.Image = picture;
    s.ImageTransparent = 100;
    DrawFill(*g, s);
  }
  sheet->Graphics().DrawObject(g, 0, 0);
  ASSERT_TRUE(sheet->Image().save(PathOf("chart-primitives")));
}

// The fake graph takes the place of the chart's own graph. Its Constructor runs before it is
// handed over. The data is three rows named "Chapter" in a single "Sales" column.
TEST_F(ChartPictures, CanvasWithAFakeGraph) {
  Chart123Canvas& c = Canvas();
  auto fake = std::make_shared<FakeGraph>();
  fake->Constructor();
  c.iChart123->ChartGraph = fake;
  c.iChart123->ChartType = 10;
  auto d = std::make_shared<Chart123Data>();
  d->SetColumns(1);
  d->ColumnTitle[0] = "Sales";
  for (double v : {55.0, 70.0, 85.0}) d->AddRow("Chapter", "", std::vector<double>{v});
  c.iChart123->ChartData = d;
  // Redraw paints into pblp, and the picture is taken from pblp's image.
  c.Redraw();
  ASSERT_TRUE(c.pblp->Image().save(PathOf("chart-canvas")));
}

TEST_F(ChartPictures, EveryChartType) {
  Chart123Canvas& c = Canvas();
  // Kinds 1 to 17 each get fresh data, so nothing is left over from the kind before.
  for (int kind = 1; kind <= 17; ++kind) {
    auto d = std::make_shared<Chart123Data>();
    if (kind == 10) {
      d = Chapters(10);
    } else if (kind == 9) {
      // For kind 9, five rows of two values each are built, and RowDataPointer alternates between
      // 0 and 1.
      const double points[][2] = {{150, 110}, {240, 200}, {330, 140}, {430, 230}, {520, 95}};
      for (int i = 0; i < 5; ++i) {
        d->AddRow(QString("Point %1").arg(i + 1), "", std::vector<double>{points[i][0], points[i][1]});
        d->RowDataPointer[size_t(i)] = i % 2;
      }
    } else {
      // Three rows of four values. RowDataPointer becomes 0, 1 and then 3 for the third row.
      const std::vector<std::vector<double>> rows = {{42, 55, 31, 60}, {25, 38, 47, 29}, {18, 22, 35, 41}};
      const QStringList titles = {"North", "South", "East"};
      for (size_t i = 0; i < rows.size(); ++i) {
        d->AddRow(titles[int(i)], "", rows[i]);
        d->RowDataPointer[i] = int32_t(i == 2 ? 3 : i);
      }
      const QStringList columns = {"Q1", "Q2", "Q3", "Q4"};
      for (int i = 0; i < 4; ++i) d->ColumnTitle[size_t(i)] = columns[i];
    }
    c.iChart123->ChartType = kind;
    c.iChart123->ChartData = d;
    c.Redraw();
    // The kind is zero-padded to two digits, so kind 7 is saved as "chart-type-07".
    ASSERT_TRUE(c.pblp->Image().save(PathOf(QString("chart-type-%1").arg(kind, 2, 10, QChar('0')))));
  }
  // After the loop, kind 10 is drawn once more with Gradient and Shadow on.
  c.iChart123->ChartType = 10;
  c.iChart123->ChartData = Chapters(10);
  c.iChart123->Style->Gradient = true;
  c.iChart123->Style->Shadow = true;
  c.Redraw();
  ASSERT_TRUE(c.pblp->Image().save(PathOf("chart-type-10-effects")));
  // This only runs under xcb. The effects are turned off again, and 20 pumps let the window paint
  // before the whole screen is grabbed.
  if (QGuiApplication::platformName() == "xcb") {
    c.iChart123->Style->Gradient = false;
    c.iChart123->Style->Shadow = false;
    c.Redraw();
    for (int i = 0; i < 20; ++i) Pump();
    ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(PathOf("chart-screen")));
  }
}

}  // namespace
