// The chart object: construction, the steps of Draw, the layout of title, legend and
// plot box, the legend's own drawing and the export.
#include <gtest/gtest.h>

#include <QImage>

#include "ChartTestSupport.h"
#include "TestBase.h"
#include "charts/Chart123.h"
#include "framework/Conversions.h"

using namespace charts;
using charttest::At;
using charttest::FakeGraph;
using charttest::Rgb;

namespace {

// A grid that remembers the box it is given.
class RecordingGrid : public Chart123Grid {
 public:
  // Holds the last box passed to CalculateSize and stays empty until the first call, so a size
  // check proves that layout ran; calls counts every call, which lets
  // AnInvisibleGridStyleKeepsThePreviousPlotBox show that a second Draw skipped the layout.
  std::vector<float> box;
  int calls = 0;
  // Records the box and then forwards it to the base grid, so the real layout still happens and
  // the plot box reaches the graph.
  void CalculateSize(float x, float y, float w, float h, Chart123Graph* graph) override {
    ++calls;
    box = {x, y, w, h};
    Chart123Grid::CalculateSize(x, y, w, h, graph);
  }
};

// Swaps in the recording grid and the fake graph after chart.Constructor(), which fills ChartGrid
// and ChartGraph itself (see ConstructorDefaults); each part also gets its own Constructor call.
struct Chart {
  Chart123 chart;
  std::shared_ptr<RecordingGrid> grid = std::make_shared<RecordingGrid>();
  std::shared_ptr<FakeGraph> graph = std::make_shared<FakeGraph>();
  Chart() {
    chart.Constructor();
    grid->Constructor();
    graph->Constructor();
    chart.ChartGrid = grid;
    chart.ChartGraph = graph;
  }
};

// Compares with a 1e-3 tolerance because layout values such as 16.8 and 266.4 are floats that are
// not held exactly.
void ExpectBox(const ThemeStyle& s, float x, float y, float w, float h) {
  EXPECT_NEAR(s.x, x, 1e-3);
  EXPECT_NEAR(s.y, y, 1e-3);
  EXPECT_NEAR(s.width, w, 1e-3);
  EXPECT_NEAR(s.height, h, 1e-3);
}

}  // namespace

TEST(ChartObject, ConstructorDefaults) {
  Chart123 c;
  c.Constructor();
  EXPECT_EQ(c.ChartType, 1);
  EXPECT_EQ(c.MultiChartType, 0);
  ASSERT_TRUE(c.ChartData && c.MultiChartData && c.ChartGrid && c.ChartGraph && c.ChartTheme);
  // An empty data set reports -1, and FakeGraph reads Rows() >= 0 as "at least one row".
  EXPECT_EQ(c.ChartData->Rows(), -1);
  EXPECT_NE(c.ChartGrid->Style, nullptr);
  EXPECT_NE(c.ChartGraph->Style, nullptr);
  EXPECT_EQ(c.ChartTheme->ThemeName, "default");
  for (const ThemeStylePtr& s : {c.Style, c.BackGround, c.ChartLegend, c.ChartTitle}) {
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Visible);
    EXPECT_EQ(s->Align, 0);
  }
  // The chart style and the background are separate objects, so a setting on one does not reach
  // the other.
  EXPECT_NE(c.Style, c.BackGround);
}

TEST(ChartObject, DrawStepsInOrder) {
  Chart c;
  c.chart.ChartType = 4;
  c.chart.Style->Gradient = true;
  c.chart.Style->Shadow = true;
  c.chart.Style->FillTransparent = 40;
  c.chart.BackGround->FillStyle = 1;
  c.chart.ChartData->AddRow("a", "", std::vector<double>{3, -5});
  c.chart.ChartData->AddRow("b", "", std::vector<double>{4, 2});
  auto g = fw::Graphics::Recording(400, 300);
  c.chart.Draw(*g, 0, 0, 400, 300);
  ASSERT_GE(g->Calls().size(), 4u);
  EXPECT_EQ(g->Calls()[0].op, "ClearRect");
  // The clear covers 800 by 600 although Draw was given 400 by 300; the test pins that exact
  // rectangle.
  EXPECT_EQ(g->Calls()[0].args, (QStringList{"0", "0", "800", "600"}));
  ASSERT_EQ(g->DrawnObjects().size(), 3u);  // background, title (even without a strip), graph
  auto back = std::dynamic_pointer_cast<fw::Group2D>(g->DrawnObjects()[0]);
  ASSERT_EQ(back->Count(), 1);
  EXPECT_DOUBLE_EQ(At<fw::RoundRectShape>(*back, 0)->Width, 400);
  auto title = std::dynamic_pointer_cast<fw::Group2D>(g->DrawnObjects()[1]);
  ASSERT_EQ(title->Count(), 1);
  EXPECT_TRUE(At<fw::StringShape>(*title, 0)->Bold);
  // The graph is drawn once, with the chart's own ChartType.
  EXPECT_EQ(c.graph->kinds, (std::vector<int32_t>{4}));
  // The chart style's gradient, shadow and fill transparency are copied onto the graph's style
  // before it draws.
  EXPECT_TRUE(c.graph->Style->Gradient);
  EXPECT_TRUE(c.graph->Style->Shadow);
  EXPECT_EQ(c.graph->Style->FillTransparent, 40);
  EXPECT_EQ(c.graph->ChartData, c.chart.ChartData);
  // The stacked range of the main data is ready for the stacked kinds.
  EXPECT_EQ(c.chart.ChartData->StackedMaxValue, 7);
  // Column 0 stacks 3 + 4 = 7 and column 1 stacks -5 + 2 = -3, which gives the stacked max and
  // min; MaxValue is the largest single value, 4.
  EXPECT_EQ(c.chart.ChartData->StackedMinValue, -3);
  EXPECT_EQ(c.chart.ChartData->MaxValue, 4);
  // Rows themed from "default".
  EXPECT_EQ(Rgb(c.chart.ChartData->RowStyle[1]->FillColor), "250,219,123");
  // These are the flags that Setup(4) gives in GridTest's table: stacked, with the grid shown and
  // a row direction of 0.
  EXPECT_TRUE(c.grid->HideGrid == false && c.grid->StackedValue && c.grid->RowDirection == 0);
}

TEST(ChartObject, BackgroundOnlyWhenVisibleAndOverlayOnlyWhenAsked) {
  Chart c;
  c.chart.BackGround->Visible = false;
  c.chart.ChartTitle->Visible = false;
  c.chart.MultiChartData->AddRow("m", "", std::vector<double>{1});
  c.chart.MultiChartType = 0;
  auto g = fw::Graphics::Recording(400, 300);
  c.chart.Draw(*g, 0, 0, 400, 300);
  // With the background and the title hidden and MultiChartType 0, only the main graph is drawn.
  EXPECT_EQ(g->DrawnObjects().size(), 1u);
  EXPECT_EQ(c.chart.MultiChartData->StackedMaxValue, 0);  // no overlay, no stacked range
  EXPECT_EQ(Rgb(c.chart.MultiChartData->RowStyle[0]->FillColor), "232,153,153");  // "row6" all the same

  // A nonzero MultiChartType adds a second graph draw over the same graph object, this time with
  // the overlay data.
  c.chart.MultiChartType = 5;
  auto h = fw::Graphics::Recording(400, 300);
  c.chart.Draw(*h, 0, 0, 400, 300);
  EXPECT_EQ(h->DrawnObjects().size(), 2u);
  EXPECT_EQ(c.graph->kinds.back(), 5);
  // The graph object is shared by both draws and is left pointing at the overlay data.
  EXPECT_EQ(c.graph->ChartData, c.chart.MultiChartData);
  // The overlay's single value of 1 is its whole stacked range.
  EXPECT_EQ(c.chart.MultiChartData->StackedMaxValue, 1);
}

TEST(ChartObject, RowsWithTheirOwnStyleNames) {
  Chart c;
  c.chart.ChartData->AddRow("a", "row3", std::vector<double>{1});
  c.chart.ChartData->AddRow("b", "", std::vector<double>{1});
  auto g = fw::Graphics::Recording(400, 300);
  c.chart.Draw(*g, 0, 0, 400, 300);
  // A row with its own style name takes that theme style, whatever its position.
  EXPECT_EQ(Rgb(c.chart.ChartData->RowStyle[0]->FillColor), "189,215,113");
  EXPECT_EQ(Rgb(c.chart.ChartData->RowStyle[1]->FillColor), "250,219,123");  // "row2", its position
  // The name chosen by position is not written back into RowStyleName.
  EXPECT_EQ(c.chart.ChartData->RowStyleName[1], "");
}

TEST(ChartObject, CalculateSizesForEachLegendSide) {
  struct Case {
    const char* title;
    int align;
    bool legendVisible;
    std::vector<float> legend;  // empty: untouched
    int fontsize;
    std::vector<float> grid;
  } cases[] = {
      {"", 0, true, {2, 16.8f, 54, 266.4f}, 10, {56, 2, 342, 296}},
      {"Title", 3, true, {21.8f, 271, 356.4f, 27}, 5, {2, 62, 396, 209}},
      {"Title", 2, true, {21.8f, 62, 356.4f, 27}, 5, {2, 89, 396, 209}},
      {"", 1, true, {344, 16.8f, 54, 266.4f}, 10, {2, 2, 342, 296}},
      {"", 7, true, {2, 2, 396, 296}, 10, {2, 2, 396, 296}},
      {"", 0, false, {}, 10, {2, 2, 396, 296}},
      {"   ", 0, false, {}, 10, {2, 62, 396, 236}},
  };
  for (const Case& k : cases) {
    Chart c;
    c.chart.ChartTitle->Text = k.title;
    c.chart.ChartLegend->Align = k.align;
    c.chart.ChartLegend->Visible = k.legendVisible;
    // -1 serves as a marker: a hidden legend must leave it untouched.
    c.chart.ChartLegend->x = -1;
    auto g = fw::Graphics::Recording(400, 300);
    c.chart.Draw(*g, 0, 0, 400, 300);
    SCOPED_TRACE(k.align);
    if (k.legend.empty()) {
      EXPECT_EQ(c.chart.ChartLegend->x, -1);
    } else {
      ExpectBox(*c.chart.ChartLegend, k.legend[0], k.legend[1], k.legend[2], k.legend[3]);
      // BorderSpaceHorz is set whenever the legend is laid out, on any side.
      EXPECT_EQ(c.chart.ChartLegend->BorderSpaceHorz, 10);
    }
    EXPECT_EQ(c.chart.ChartLegend->fontsize, k.fontsize);
    ASSERT_EQ(c.grid->box.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.grid->box[size_t(i)], k.grid[size_t(i)], 1e-3) << i;
  }
  Chart t;
  t.chart.ChartTitle->Text = "Title";
  auto g = fw::Graphics::Recording(400, 300);
  t.chart.Draw(*g, 0, 0, 400, 300);
  // The title strip is 400 wide, wider than the 396 content box that the legend and grid share.
  ExpectBox(*t.chart.ChartTitle, 2, 2, 400, 60);
  EXPECT_EQ(t.chart.ChartTitle->fontsize, 20);
  auto title = std::dynamic_pointer_cast<fw::Group2D>(g->DrawnObjects()[1]);
  // The title text is centred at 200, the middle of the 400 wide area.
  EXPECT_EQ(At<fw::StringShape>(*title, 0)->X, 200);
  EXPECT_EQ(At<fw::StringShape>(*title, 0)->Y, 30);
  EXPECT_EQ(At<fw::StringShape>(*title, 0)->TextSize, 20);
}

TEST(ChartObject, AnInvisibleGridStyleKeepsThePreviousPlotBox) {
  Chart c;
  auto g = fw::Graphics::Recording(400, 300);
  c.chart.Draw(*g, 0, 0, 400, 300);
  const float x = c.graph->Style->x;
  // A hidden grid style makes Draw skip the grid's CalculateSize, so the graph keeps the plot box
  // from the 400 x 300 layout even at 800 x 600.
  c.chart.ChartGrid->Style->Visible = false;
  c.chart.Draw(*g, 0, 0, 800, 600);
  EXPECT_EQ(c.grid->calls, 1);
  EXPECT_EQ(c.graph->Style->x, x);
}

TEST(ChartObject, LegendInARowAndInAColumn) {
  for (int align : {3, 0}) {
    Chart c;
    c.chart.ChartLegend->Align = align;
    c.chart.ChartLegend->FillStyle = 1;
    c.chart.ChartData->AddRow("Alpha", "", std::vector<double>{1});
    c.chart.ChartData->AddRow("Beta", "", std::vector<double>{2});
    // The marker kind comes from RowDataPointer: row 0 keeps 0 and gets an oval, row 1 gets 1 and
    // a rounded rectangle.
    c.chart.ChartData->RowDataPointer[1] = 1;
    auto g = fw::Graphics::Recording(400, 300);
    c.chart.Draw(*g, 0, 0, 400, 300);
    auto legendCalls = fw::Graphics::Recording(400, 300);
    auto markers = c.chart.DrawLegend(*legendCalls);
    ASSERT_EQ(markers->Count(), 2);
    EXPECT_EQ(markers->Item(0)->Kind(), "OvalShape");
    EXPECT_EQ(markers->Item(1)->Kind(), "RoundRectShape");
    EXPECT_EQ(Rgb(markers->Item(1)->FillColor), "250,219,123");
    // Markers are 15 wide; the oval is read through RectShape here.
    EXPECT_EQ(markers->ItemAs<fw::RectShape>(0)->Width, 15);
    EXPECT_EQ(legendCalls->DrawnStrings(), (QStringList{"Alpha", "Beta"}));
    ASSERT_EQ(legendCalls->DrawnObjects().size(), 2u);  // the fill first, the markers last
    // The group that DrawLegend returns is the same object it drew last.
    EXPECT_EQ(legendCalls->DrawnObjects()[1], markers);
    const ThemeStyle& l = *c.chart.ChartLegend;
    if (align == 3) {
      // In a row, 5% of the legend width is padding, split half before and half after, and the
      // rest is shared equally by the 2 entries; marker i sits at x + pad/2 + i * step and its
      // text starts 15 further right.
      const double pad = l.width * 0.05, step = (l.width - pad) / 2;
      EXPECT_EQ(markers->Item(0)->X, fw::ToInt32(l.x + pad / 2));
      EXPECT_EQ(markers->Item(1)->X, fw::ToInt32(l.x + pad / 2 + step));
      EXPECT_EQ(legendCalls->Calls()[1].args.value(1), QString::number(fw::ToInt32(l.x + pad / 2 + 15)));
    } else {
      // In a column, the steps run down the height: marker i is centred in its step at y + pad/2 +
      // step/2 + i * step, and every marker sits at x + 15.
      const double pad = l.height * 0.05, step = (l.height - pad) / 2;
      EXPECT_EQ(markers->Item(0)->X, fw::ToInt32(l.x + 15));
      EXPECT_EQ(markers->Item(1)->Y, fw::ToInt32(l.y + pad / 2 + step / 2 + step));
    }
  }
  Chart empty;
  auto g = fw::Graphics::Recording(400, 300);
  empty.chart.Draw(*g, 0, 0, 400, 300);
  // With no rows, the legend returns an empty group.
  EXPECT_EQ(empty.chart.DrawLegend(*g)->Count(), 0);
}

class ChartExport : public HwTest {};

TEST_F(ChartExport, ExportChartSavesAPng) {
  Chart c;
  c.chart.BackGround->FillStyle = 1;
  c.chart.BackGround->FillColor = RGB(48, 97, 163);
  c.chart.ChartData->AddRow("a", "", std::vector<double>{1});
  const QString path = Home() + "/chart.png";
  // The save dialog is answered with this path, so ExportChart writes there.
  responder().NextSaveFile(path);
  c.chart.ExportChart(300, 200);
  QImage saved(path);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.width(), 300);
  EXPECT_EQ(saved.height(), 200);
  // A pixel near the top edge shows the background's solid fill.
  EXPECT_EQ(Rgb(saved.pixelColor(150, 1)), "48,97,163");

  responder().NextSaveFile("");  // cancelled: nothing written, nothing fails
  c.chart.ExportChart(300, 200);
  EXPECT_EQ(c.graph->draws, 2);
}
