// What the graphs look like: pixels where the layer decides what is seen, the progress
// window's kind of chart through the canvas, on a PDF page and printed, and pictures of
// every chart type for looking at.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <cmath>

#include "ChartTestSupport.h"
#include "ChartWindow.h"
#include "PdfFiles.h"
#include "TestBase.h"
#include "charts/modThemeStyle.h"
#include "framework/App.h"
#include "framework/Printing.h"

using namespace charts;
using charttest::At;
using charttest::FakeGraph;
using charttest::Rgb;
using charttest::wndChart;
using Graph = charttest::GraphFixture;

namespace {

fw::PicturePtr Paint(const fw::Group2DPtr& g, int w = 622, int h = 332) {
  auto pic = fw::Picture::New(w, h, 24);
  pic->Graphics().DrawObject(g, 0, 0);
  return pic;
}

bool Near(const QColor& a, const QColor& b, int tolerance = 3) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

TEST(GraphPixels, WhereTheLayerDecidesWhatIsSeen) {
  const QColor red(200, 40, 40), white(255, 255, 255);
  {  // A negative column fills below its zero line, from the line to the bottom edge.
    Graph t(0, 0, 400, 200);
    t.Row("s", {-10, 30}, red);
    auto pic = Paint(t.Draw(1));
    auto bar = At<fw::RoundRectShape>(*t.graph.ChartObjs, 0);
    const int x = int(bar->X);
    EXPECT_EQ(Rgb(pic->Pixel(x, 160)), Rgb(red));    // just below the zero line at 150
    EXPECT_EQ(Rgb(pic->Pixel(x, 196)), Rgb(red));    // near the bottom edge
    EXPECT_EQ(Rgb(pic->Pixel(x, 140)), Rgb(white));  // above the line: nothing
  }
  {  // A 3D column's side face shows its darker colour.
    Graph t(100, 50, 300, 200);
    t.Row("s", {40}, red);
    auto pic = Paint(t.Draw(10));
    auto bar = At<fw::RoundRectShape>(*t.graph.ChartObjs, 0);
    const double right = bar->X + bar->Width / 2;
    EXPECT_EQ(Rgb(pic->Pixel(int(right + 5), int(bar->Y))), Rgb(modThemeStyle::GetDarkerColor(red, -60)));
    EXPECT_EQ(Rgb(pic->Pixel(int(bar->X), int(bar->Y))), Rgb(red));
  }
  {  // A fill opacity of 50 blends the bar with the white below.
    Graph t(0, 0, 400, 200);
    t.Row("s", {30}, red);
    t.graph.Style->FillTransparent = 50;
    auto pic = Paint(t.Draw(1));
    auto bar = At<fw::RoundRectShape>(*t.graph.ChartObjs, 0);
    EXPECT_TRUE(Near(pic->Pixel(int(bar->X), int(bar->Y) + 30), QColor(228, 148, 148)))
        << Rgb(pic->Pixel(int(bar->X), int(bar->Y) + 30)).toStdString();
  }
  {  // Pie slice 0 lies just right of twelve o'clock, the last just left of it.
    Graph t(0, 0, 300, 300);
    const QColor colours[] = {red, QColor(40, 160, 40), QColor(40, 40, 200), QColor(230, 200, 0)};
    for (const QColor& c : colours) t.Row("s", {1}, c);
    auto pic = Paint(t.Draw(8));
    EXPECT_EQ(Rgb(pic->Pixel(156, 40)), Rgb(colours[0]));
    EXPECT_EQ(Rgb(pic->Pixel(144, 40)), Rgb(colours[3]));
    EXPECT_EQ(Rgb(pic->Pixel(260, 156)), Rgb(colours[1]));  // clockwise: three o'clock turns to the second
  }
  {  // A bar chart's category title, turned by -1.57, runs vertically.
    Graph t(60, 10, 400, 300);
    t.Row("s", {1, 2});
    t.Titles({"Northern region", "Southern region"});
    auto g = t.Draw(3);
    auto title = std::dynamic_pointer_cast<fw::StringShape>(g->Item(g->Count() - 1));
    ASSERT_TRUE(title && title->Rotation != 0);
    auto only = std::make_shared<fw::Group2D>();
    only->Append(title);
    auto pic = Paint(only, 200, 400);
    int top = 400, bottom = -1, left = 200, right = -1;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 200; ++x)
        if (pic->Pixel(x, y).red() < 128) top = std::min(top, y), bottom = std::max(bottom, y),
                                          left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(bottom, 0);
    EXPECT_GT(bottom - top, 3 * (right - left));
  }
}

namespace {

using ChartOutput = charttest::ChartWindowTest;

}  // namespace

TEST_F(ChartOutput, TheProgressWindowsChartPaintsTheThemesRowColours) {
  Chart123Canvas& c = Canvas();
  c.iChart123->ChartType = 10;
  c.iChart123->ChartData = Chapters(10);
  c.Redraw();
  const Chart123Data& data = *c.iChart123->ChartData;
  const fw::Group2D& shapes = *c.iChart123->ChartGraph->ChartObjs;
  int bars = 0;
  QStringList colours;
  for (int i = 0; i < shapes.Count(); ++i) {
    auto bar = std::dynamic_pointer_cast<fw::RoundRectShape>(shapes.Item(i));
    if (!bar) continue;
    const QColor want = data.RowStyle[size_t(bars)]->FillColor;
    const QColor seen = c.pblp->Pixel(int(bar->X - bar->Width / 4), int(bar->Y + bar->Height / 4));
    EXPECT_EQ(Rgb(seen), Rgb(want)) << "row " << bars;
    colours << Rgb(want);
    ++bars;
  }
  EXPECT_EQ(bars, 10);
  colours.removeDuplicates();
  EXPECT_GE(colours.size(), 5);  // the theme's rows, not one colour
}

TEST_F(ChartOutput, OnAPdfPageTheValueLabelsStayText) {
  Chart123Canvas& c = Canvas();
  c.iChart123->ChartType = 10;
  c.iChart123->ChartData = Chapters(4);
  const QString path = Home() + "/chart.pdf";
  {
    auto page = fw::PdfPage(path, 622, 332);
    c.iChart123->Draw(*page, 0, 0, 622, 332);
  }
  EXPECT_EQ(hwtest::PdfPageCount(path), 1);
  const QString text = hwtest::PdfText(path);
  for (const char* label : {"40", "42", "44", "58", "Chapter 1", "Chapter 4"})
    EXPECT_TRUE(text.contains(label)) << label << " in " << text.toStdString();
}

TEST_F(ChartOutput, PrintCancelledOrOnAPdfPage) {
  Chart123Canvas& c = Canvas();
  auto fake = std::make_shared<FakeGraph>();
  fake->Constructor();
  c.iChart123->ChartGraph = fake;
  c.iChart123->ChartType = 10;
  c.iChart123->ChartData = Chapters(3);

  responder().NextPrint(PrintAnswer::Cancelled());
  c.iChart123->Print(nullptr);
  EXPECT_EQ(fake->draws, 0);

  responder().NextPrint(PrintAnswer::Recorded(612, 792));
  c.iChart123->Print(nullptr);
  EXPECT_EQ(fake->draws, 1);
  int pictures = 0;
  for (const auto& call : responder().LastPrintout()->Calls()) pictures += call.op == "DrawPicture";
  EXPECT_EQ(pictures, 1);  // one picture on one page
  EXPECT_EQ(responder().LastPrintout()->PageCount(), 1);

  const QString path = Home() + "/printed.pdf";
  responder().NextPrint(PrintAnswer::ToPdf(path, 612, 792));
  c.iChart123->Print(nullptr);
  EXPECT_EQ(hwtest::PdfPageCount(path), 1);
  const QImage page = hwtest::PdfPageImage(path);
  ASSERT_FALSE(page.isNull());
  // The fake graph fills the plot box with the first row's colour.
  const ThemeStyle& plot = *fake->Style;
  const QColor inside = page.pixelColor(int(plot.x + plot.width / 2), int(plot.y + plot.height / 2));
  EXPECT_TRUE(Near(inside, c.iChart123->ChartData->RowStyle[0]->FillColor, 8)) << Rgb(inside).toStdString();
}

// Every chart type at the progress window's canvas size: each draws a chart of its own
// (no two alike, none empty), all on one contact sheet written beside the application
// folder (chart-contact-sheet.png) for looking at; each picture also in HW_SCREENSHOT_DIR
// when set, and with a display (xvfb-run, QT_QPA_PLATFORM=xcb) the canvas on screen too.
TEST_F(ChartOutput, EveryTypeDrawsItsOwnChartOnTheContactSheet) {
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
  Chart123Canvas& c = Canvas();
  std::vector<QImage> charts;
  for (int kind = 0; kind <= 17; ++kind) {  // 0: the chart without data, the empty look
    auto d = std::make_shared<Chart123Data>();
    if (kind == 0) {
    } else if (kind == 10) {
      d = Chapters(10);
    } else if (kind == 9) {
      const double points[][2] = {{150, 110}, {240, 200}, {330, 140}, {430, 230}, {520, 95}};
      for (int i = 0; i < 5; ++i) {
        d->AddRow(QString("Point %1").arg(i + 1), "", std::vector<double>{points[i][0], points[i][1]});
        d->RowDataPointer[size_t(i)] = i % 2;
      }
    } else {
      const std::vector<std::vector<double>> rows = {{42, 55, 31, 60}, {25, 38, 47, 29}, {18, 22, 35, 41}};
      const QStringList titles = {"North", "South", "East"};
      for (size_t i = 0; i < rows.size(); ++i) {
        d->AddRow(titles[int(i)], "", rows[i]);
        d->RowDataPointer[i] = int32_t(i == 2 ? 3 : i);
      }
      const QStringList columns = {"Q1", "Q2", "Q3", "Q4"};
      for (int i = 0; i < 4; ++i) d->ColumnTitle[size_t(i)] = columns[i];
    }
    c.iChart123->ChartType = kind == 0 ? 1 : kind;
    c.iChart123->ChartData = d;
    c.Redraw();
    charts.push_back(c.pblp->Image().convertToFormat(QImage::Format_RGB32));
    if (kind > 0 && !dir.isEmpty()) {
      ASSERT_TRUE(c.pblp->Image().save(QDir(dir).filePath(QString("chart-type-%1.png").arg(kind, 2, 10, QChar('0')))));
    }
  }
  for (int kind = 1; kind <= 17; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_NE(charts[size_t(kind)], charts[0]);
    for (int other = 1; other < kind; ++other) EXPECT_NE(charts[size_t(kind)], charts[size_t(other)]) << other;
  }
  // Six charts to a row, each with its type number.
  const QSize cell = charts[1].size();
  QImage sheet(cell.width() * 6, (cell.height() + 24) * 3, QImage::Format_RGB32);
  sheet.fill(QColor(128, 128, 128));
  {
    QPainter p(&sheet);
    for (int kind = 1; kind <= 17; ++kind) {
      const QPoint at(((kind - 1) % 6) * cell.width(), ((kind - 1) / 6) * (cell.height() + 24));
      p.drawImage(at, charts[size_t(kind)]);
      p.setPen(Qt::black);
      p.drawText(QRect(at + QPoint(0, cell.height()), QSize(cell.width(), 24)), Qt::AlignCenter,
                 QString("Type %1").arg(kind));
    }
  }
  ASSERT_TRUE(sheet.save(QDir(QStringLiteral(HW_APP_DIR)).filePath("../chart-contact-sheet.png")));
  if (!dir.isEmpty()) {
    ASSERT_TRUE(sheet.save(QDir(dir).filePath("chart-contact-sheet.png")));
  }
  if (dir.isEmpty()) return;
  c.iChart123->ChartType = 10;
  c.iChart123->ChartData = Chapters(10);
  c.iChart123->Style->Gradient = true;
  c.iChart123->Style->Shadow = true;
  c.Redraw();
  ASSERT_TRUE(c.pblp->Image().save(QDir(dir).filePath("chart-type-10-effects.png")));
  if (QGuiApplication::platformName() == "xcb") {
    c.iChart123->Style->Gradient = false;
    c.iChart123->Style->Shadow = false;
    c.Redraw();
    for (int i = 0; i < 20; ++i) Pump();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    ASSERT_TRUE(screen.save(QDir(dir).filePath("chart-screen.png")));
  }
}
