// The grid: per-type settings, the layout of the plot area and axis strips, and its own
// layer of background, bands, lines and value labels.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/Chart123Grid.h"

using namespace charts;
using charttest::At;
using charttest::Kinds;

namespace {

// CalculateSize needs a graph to write the plot box into; a null graph throws (see
// CalculateSizePieOnlyMovesTheGraph).
struct Fixture {
  Chart123Grid grid;
  Chart123Graph graph;
  Fixture() {
    grid.Constructor();
    graph.Constructor();
  }
};

// Only MinValue and MaxValue are set; tests of stacked types also set the stacked fields
// themselves.
Chart123DataPtr Data(double min, double max) {
  auto d = std::make_shared<Chart123Data>();
  d->MinValue = min;
  d->MaxValue = max;
  return d;
}

// Keeps the texts in drawing order, which is the order the label checks compare.
QStringList Labels(const fw::Group2D& g) {
  QStringList out;
  for (int i = 0; i < g.Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<fw::StringShape>(g.Item(i))) out << s->Text;
  return out;
}

}  // namespace

// The stacked types are 2, 4, 7, 11, 13 and 16; types 8 and 17 hide the grid; 3, 4, 12 and 13 have
// a row direction of 0; types 10 to 17 are 3D; type 18 gets flat defaults.
TEST(ChartGrid, SetupFollowsTheChartType) {
  struct Row {
    int type;
    bool stacked, hide;
    int direction;
    bool threeD;
  } rows[] = {
      {0, false, false, 1, false},  {1, false, false, 1, false},  {2, true, false, 1, false},
      {3, false, false, 0, false},  {4, true, false, 0, false},   {5, false, false, 1, false},
      {6, false, false, 1, false},  {7, true, false, 1, false},   {8, false, true, 1, false},
      {9, false, false, 1, false},  {10, false, false, 1, true},  {11, true, false, 1, true},
      {12, false, false, 0, true},  {13, true, false, 0, true},   {14, false, false, 1, true},
      {15, false, false, 1, true},  {16, true, false, 1, true},   {17, false, true, 1, true},
      {18, false, false, 1, false},
  };
  // One grid is reused for every type, so each Setup call must reset every flag, not only set
  // some; for example type 3 follows stacked type 2 and has to come out unstacked.
  Chart123Grid g;
  g.Constructor();
  for (const Row& r : rows) {
    g.Setup(r.type);
    EXPECT_EQ(g.StackedValue, r.stacked) << r.type;
    EXPECT_EQ(g.HideGrid, r.hide) << r.type;
    EXPECT_EQ(g.RowDirection, r.direction) << r.type;
    EXPECT_EQ(g.ThreeD, r.threeD) << r.type;
  }
}

TEST(ChartGrid, CalculateSizeFlatAnd3D) {
  struct Case {
    int type;
    float yx, xx, xw, px, pw;
  } cases[] = {{1, 15, 40, 455, 40, 455}, {10, 45, 70, 425, 70, 425}};
  for (const Case& c : cases) {
    Fixture f;
    f.grid.Setup(c.type);
    f.grid.CalculateSize(0, 0, 500, 400, &f.graph);
    EXPECT_FLOAT_EQ(f.grid.yAxis->x, c.yx);
    EXPECT_FLOAT_EQ(f.grid.yAxis->y, 4);
    EXPECT_FLOAT_EQ(f.grid.yAxis->width, 35);
    EXPECT_FLOAT_EQ(f.grid.yAxis->height, 357);
    EXPECT_FLOAT_EQ(f.grid.xAxis->x, c.xx);
    // The x strip sits at 381 = 4 + 357 + 20, which is 20 below the plot box.
    EXPECT_FLOAT_EQ(f.grid.xAxis->y, 381);
    EXPECT_FLOAT_EQ(f.grid.xAxis->width, c.xw);
    EXPECT_FLOAT_EQ(f.grid.xAxis->height, 35);
    for (const ThemeStylePtr& plot : {f.grid.Style, f.graph.Style}) {
      EXPECT_FLOAT_EQ(plot->x, c.px);
      EXPECT_FLOAT_EQ(plot->y, 4);
      EXPECT_FLOAT_EQ(plot->width, c.pw);
      EXPECT_FLOAT_EQ(plot->height, 357);
    }
    EXPECT_EQ(f.graph.xAxis, f.grid.xAxis);  // shared, not copied
    EXPECT_EQ(f.graph.yAxis, f.grid.yAxis);
  }
}

TEST(ChartGrid, CalculateSizePieOnlyMovesTheGraph) {
  Fixture f;
  f.grid.Setup(8);
  f.grid.Style->x = 99;
  f.grid.CalculateSize(0, 0, 500, 400, &f.graph);
  // For type 8 the graph gets the box less 5 on each side horizontally and 4 vertically: 500 - 10
  // = 490 and 400 - 8 = 392.
  EXPECT_FLOAT_EQ(f.graph.Style->x, 5);
  EXPECT_FLOAT_EQ(f.graph.Style->y, 4);
  EXPECT_FLOAT_EQ(f.graph.Style->width, 490);
  EXPECT_FLOAT_EQ(f.graph.Style->height, 392);
  // The grid's own plot box and strips are not laid out, and no strips are handed to the graph.
  EXPECT_EQ(f.grid.Style->x, 99);
  EXPECT_EQ(f.grid.xAxis->width, 0);
  EXPECT_EQ(f.graph.xAxis, nullptr);
  EXPECT_THROW(f.grid.CalculateSize(0, 0, 1, 1, nullptr), fw::NilObjectException);
}

TEST(ChartGrid, CalculateSizeWithHiddenStrips) {
  Fixture f;
  f.grid.Setup(1);
  f.grid.xAxis->Visible = false;
  f.grid.yAxis->Visible = false;
  f.grid.CalculateSize(0, 0, 500, 400, &f.graph);
  // With both strips hidden, the plot takes the same 5 and 4 inset as the pie layout.
  EXPECT_FLOAT_EQ(f.grid.Style->x, 5);
  EXPECT_FLOAT_EQ(f.grid.Style->width, 490);
  EXPECT_FLOAT_EQ(f.grid.Style->height, 392);
  EXPECT_EQ(f.grid.xAxis->width, 0);  // a hidden strip keeps its box
  Fixture g;
  g.grid.Setup(1);
  g.grid.yAxis->Visible = false;
  g.grid.CalculateSize(0, 0, 500, 400, &g.graph);
  EXPECT_FLOAT_EQ(g.grid.yAxis->height, -35);  // the x strip still shortens the shared y strip
  EXPECT_FLOAT_EQ(g.grid.xAxis->x, 5);
}

TEST(ChartGrid, DrawOrderAndGeometryFlat) {
  Fixture f;
  f.grid.Setup(1);
  f.grid.ChartData = Data(0, 100);
  f.grid.Intervals = 4;
  f.grid.AltColor = RGB(92, 197, 109);
  f.grid.AltColorTransparent = 70;
  f.grid.Style->BorderWidth = 2;
  f.grid.Style->BorderColor = RGB(5, 6, 7);
  f.grid.CalculateSize(0, 0, 500, 400, &f.graph);  // plot (40, 4, 455, 357)
  auto g = f.grid.Draw();
  // The order is background, then bands 1 and 3 (every other interval), then five grid lines for 4
  // intervals, then the base and the axis, then the labels 25 to 100 with none at 0.
  EXPECT_EQ(Kinds(*g), (QStringList{"RoundRectShape", "RoundRectShape", "RoundRectShape", "FigureShape",
                                    "FigureShape", "FigureShape", "FigureShape", "FigureShape", "RectShape",
                                    "RectShape", "StringShape", "StringShape", "StringShape", "StringShape"}));
  auto background = At<fw::RoundRectShape>(*g, 0);
  EXPECT_DOUBLE_EQ(background->X, 40 + 455 / 2.0);
  EXPECT_EQ(f.grid.Style->FillStyle, 1);
  // t is one interval's height, 357 / 4 = 89.25; bands are counted from the bottom, are centred in
  // their interval and are shifted down by the 1 pixel of narrowing.
  const double t = 357 / 4.0;
  auto band1 = At<fw::RoundRectShape>(*g, 1);
  EXPECT_NEAR(band1->Y, 4 + (357 - t) + 1 - t / 2, 1e-3);
  EXPECT_NEAR(band1->Height, t, 1e-3);
  // 453 = 455 less the style's border width of 2.
  EXPECT_DOUBLE_EQ(band1->Width, 453);
  EXPECT_EQ(band1->Fill, 70);
  auto band3 = At<fw::RoundRectShape>(*g, 2);
  EXPECT_NEAR(band3->Y, 4 + (357 - 3 * t) + 1 - t / 2, 1e-3);
  // Item 5 is the line for k = 2, at 4 + 2t; it ends at the plot's right edge, 40 + 455 = 495.
  auto line2 = At<fw::FigureShape>(*g, 5);
  EXPECT_NEAR(line2->Segments()[0].y1, 4 + 2 * t, 1e-3);
  EXPECT_EQ(line2->Segments()[0].x2, 495);
  // The base line sits 1 above the plot bottom and takes the grid's border colour.
  auto base = At<fw::RectShape>(*g, 8);
  EXPECT_DOUBLE_EQ(base->Y, 4 + 357 - 1);
  EXPECT_EQ(charttest::Rgb(base->FillColor), "5,6,7");
  auto axis = At<fw::RectShape>(*g, 9);
  EXPECT_DOUBLE_EQ(axis->X, 40.5);
  EXPECT_EQ(Labels(*g), (QStringList{"25", "50", "75", "100"}));
  // The last label sits at the y strip's own origin.
  auto top = At<fw::StringShape>(*g, 13);
  EXPECT_FLOAT_EQ(float(top->X), f.grid.yAxis->x);
  EXPECT_FLOAT_EQ(float(top->Y), f.grid.yAxis->y);
  // The narrowed plot area stays.
  EXPECT_FLOAT_EQ(f.grid.Style->x, 41);
  EXPECT_FLOAT_EQ(f.grid.Style->width, 454);
  EXPECT_FLOAT_EQ(f.grid.Style->height, 356);
}

TEST(ChartGrid, NegativeValuesGetLabelsFromTheMinimumAndAZeroMarker) {
  Fixture f;
  f.grid.Setup(1);
  f.grid.ChartData = Data(-20, 80);
  f.grid.Intervals = 10;
  f.grid.CalculateSize(0, 0, 500, 400, &f.graph);
  auto g = f.grid.Draw();
  // From -20 in steps of (80 - -20) / 10 = 10, then a separate "0" marks the zero line.
  EXPECT_EQ(Labels(*g), (QStringList{"-20", "-10", "0", "10", "20", "30", "40", "50", "60", "70", "80", "0"}));
  auto zeroLabel = At<fw::StringShape>(*g, g->Count() - 1);
  // The 11 labels start 13 from the end, ahead of the zero line and the zero label, so k = 2 is at
  // Count() - 11 and reads -20 + 2 * 10 = 0.
  auto kTwo = At<fw::StringShape>(*g, g->Count() - 13 + 2);  // the label of k = 2
  EXPECT_EQ(kTwo->Text, "0");
  EXPECT_NEAR(zeroLabel->Y, kTwo->Y, 1e-3);
  auto zeroLine = At<fw::RectShape>(*g, g->Count() - 2);
  EXPECT_NEAR(zeroLine->Y, zeroLabel->Y + 1, 1e-3);
  // The zero line spans the narrowed width of 454.
  EXPECT_DOUBLE_EQ(zeroLine->Width, 454);
}

TEST(ChartGrid, StackedScaleWithMinimumFromTheValues) {
  Fixture f;
  // Type 2 is stacked, so the scale range is taken from the stacked fields.
  f.grid.Setup(2);
  auto d = Data(-10, 30);
  d->StackedMaxValue = 60;
  d->StackedMinValue = -20;
  f.grid.ChartData = d;
  f.grid.Intervals = 4;
  f.grid.CalculateSize(0, 0, 500, 400, &f.graph);
  auto g = f.grid.Draw();
  // Range 80 over 4 intervals, shifted by MinValue -10.
  EXPECT_EQ(Labels(*g), (QStringList{"-10", "10", "30", "50", "70", "0"}));
}

TEST(ChartGrid, HorizontalLayoutAnd3DPieces) {
  Fixture f;
  // Worked example: with 2 intervals t = 212.5, and the floor edge e = 70 + (425 - t) - t = 70.
  f.grid.Setup(13);  // 3D stacked bar: horizontal
  auto d = Data(0, 0);
  d->StackedMaxValue = 100;
  f.grid.ChartData = d;
  f.grid.Intervals = 2;
  // A transparency of 0 leaves band 1 with only its floor piece, and that piece gets a Fill of 0.
  f.grid.AltColorTransparent = 0;
  f.grid.CalculateSize(0, 0, 500, 400, &f.graph);  // plot (70, 4, 425, 357)
  auto g = f.grid.Draw();
  EXPECT_EQ(Kinds(*g), (QStringList{"RoundRectShape", "FigureShape",  // background, band 1's floor piece only
                                    "FigureShape", "FigureShape", "FigureShape", "FigureShape", "FigureShape",
                                    "FigureShape",                     // three lines with their depth
                                    "RectShape", "RectShape", "RectShape", "RectShape",  // base, axis + copies
                                    "StringShape", "StringShape"}));
  auto floor = At<fw::FigureShape>(*g, 1);
  ASSERT_EQ(floor->Count(), 3);
  const double t = 425 / 2.0, e = 70 + (425 - t) - t;
  EXPECT_NEAR(floor->Segments()[1].x1, e, 1e-3);
  // The floor piece starts at the plot bottom, 4 + 357 = 361, and its far corner lies 30 left and
  // 20 down, at (40, 381).
  EXPECT_NEAR(floor->Segments()[1].y1, 361, 1e-3);
  EXPECT_NEAR(floor->Segments()[0].x1, e - 30, 1e-3);
  EXPECT_NEAR(floor->Segments()[0].y1, 381, 1e-3);
  EXPECT_EQ(floor->Fill, 0);
  auto depth = At<fw::FigureShape>(*g, 3);
  // Each grid line's depth part reaches 30 to the left of the plot.
  EXPECT_NEAR(depth->Segments()[0].x2, 70 - 30, 1e-3);
  // The label of k = n carries the range stretched by pw / (pw - 1).
  auto last = At<fw::StringShape>(*g, 13);
  EXPECT_EQ(last->Text, "100");
  // The k = n label sits 2t along the x strip, drawn back 30 for depth, and 20 below the strip's
  // top.
  EXPECT_NEAR(last->X, f.grid.xAxis->x + 2 * t - 30, 1e-3);
  EXPECT_NEAR(last->Y, f.grid.xAxis->y + 20, 1e-3);
}

TEST(ChartGrid, DegenerateDrawsBackgroundAndAxisLinesOnly) {
  struct Case {
    int intervals;
    double min, max;
  } cases[] = {{0, 0, 100}, {-3, 0, 100}, {10, 0, 0}, {10, 5, 5}};
  for (const Case& c : cases) {
    Fixture f;
    f.grid.Setup(1);
    f.grid.ChartData = Data(c.min, c.max);
    f.grid.Intervals = c.intervals;
    f.grid.CalculateSize(0, 0, 500, 400, &f.graph);
    auto g = f.grid.Draw();
    // Zero or negative intervals, or a max equal to the min, leave only the background and the two
    // axis lines.
    EXPECT_EQ(Kinds(*g), (QStringList{"RoundRectShape", "RectShape", "RectShape"})) << c.intervals << " " << c.max;
    // AllFinite checks that no NaN or infinity from a zero interval count or a zero range reaches
    // a shape.
    EXPECT_TRUE(charttest::AllFinite(*g));
  }
}

TEST(ChartGrid, OneIntervalASecondDrawAndNoTable) {
  Fixture f;
  f.grid.Setup(1);
  f.grid.ChartData = Data(0, 10);
  f.grid.Intervals = 1;
  f.grid.CalculateSize(0, 0, 500, 400, &f.graph);
  auto first = f.grid.Draw();
  // One interval gives two lines (k = 0 and k = 1), the base, the axis and a single label.
  EXPECT_EQ(Kinds(*first), (QStringList{"RoundRectShape", "FigureShape", "FigureShape", "RectShape", "RectShape",
                                        "StringShape"}));
  auto second = f.grid.Draw();
  EXPECT_NE(first, second);
  // Each Draw builds a new group and narrows the style again: 454 after the first call, 453 after
  // the second.
  EXPECT_DOUBLE_EQ(At<fw::RoundRectShape>(*second, 0)->Width, 454);  // narrowed by the first
  EXPECT_FLOAT_EQ(f.grid.Style->width, 453);

  Fixture n;
  n.grid.Setup(1);
  n.grid.Intervals = 2;
  n.grid.CalculateSize(0, 0, 500, 400, &n.graph);
  // With no ChartData, Draw throws NilObjectException.
  EXPECT_THROW(n.grid.Draw(), fw::NilObjectException);
  // The 1 pixel narrowing has already happened, so the style is changed even though Draw failed.
  EXPECT_FLOAT_EQ(n.grid.Style->x, 41);  // narrowed before the failure
}
