// The line and area renderers, read from the shapes they build.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"

using namespace charts;
using charttest::AllFinite;
using charttest::At;
using charttest::ExpectPath;
using charttest::ExpectSegments;
using charttest::Kinds;
using charttest::Rgb;
using charttest::Texts;
using Graph = charttest::GraphFixture;

namespace {
// Three category titles for the three-value worked examples; each one is later matched against the
// text of its own string shape.
const QStringList kTitles = {"Jan", "Feb", "Mar"};
}

// Box left 100, top 50, width 300, height 200: three categories step 300 / 2 = 150 apart, 0 sits
// on the bottom edge 250 and the largest value, 10, sits 5 % of 200 below the top at 60, so one
// unit is 190 / 10 = 19 and the value 4 lands at 250 - 76 = 174.
TEST(LineChart, WorkedExampleFlat) {
  Graph t(100, 50, 300, 200);
  t.Row("s", {4, 10, 5}, QColor(250, 72, 72), 0);
  t.Titles(kTitles);
  auto g = t.Draw(5);
  // Each line segment is followed by the marker of its start point, and the last marker comes
  // after the last segment, so markers sit at 1, 3 and 4 and the titles start at 5.
  ASSERT_EQ(Kinds(*g), (QStringList{"FigureShape", "OvalShape", "FigureShape", "OvalShape", "OvalShape", "StringShape",
                                    "StringShape", "StringShape"}));
  auto first = At<fw::FigureShape>(*g, 0);
  ExpectSegments(*first, {{100, 174, 250, 60}}, "first line");
  EXPECT_EQ(Rgb(first->BorderColor), "250,72,72");
  EXPECT_EQ(first->Border, 100);
  EXPECT_EQ(first->BorderWidth, 1);
  ExpectSegments(*At<fw::FigureShape>(*g, 2), {{250, 60, 400, 155}}, "second line");
  const double markers[][2] = {{100, 174}, {250, 60}, {400, 155}};
  for (int i = 0; i < 3; ++i) {
    // Maps marker i onto those positions: 0 goes to 1, then 1 and 2 go to 3 and 4.
    auto m = At<fw::OvalShape>(*g, i == 0 ? 1 : i + 2);
    EXPECT_EQ(m->X, markers[i][0]);
    EXPECT_EQ(m->Y, markers[i][1]);
    EXPECT_EQ(m->Width, 12);
    EXPECT_EQ(Rgb(m->BorderColor), "250,72,72");
    EXPECT_EQ(Rgb(m->FillColor), "255,255,255");
  }
  for (int c = 0; c < 3; ++c) {
    auto title = At<fw::StringShape>(*g, 5 + c);
    EXPECT_EQ(title->Text, kTitles[c]);
    // Each title stands 20 below the bottom edge, at the x of its own point.
    EXPECT_NEAR(title->X, 100 + 150 * c, 1e-3);
    EXPECT_NEAR(title->Y, 270, 1e-3);
  }
}

TEST(LineChart, WorkedExample3DRibbons) {
  Graph t(100, 50, 300, 200);
  t.Row("s", {4, 10, 5}, QColor(100, 150, 200), 0);
  t.Titles(kTitles);
  // Kind 14 moves the points 15 left to 85, 235 and 385; each ribbon runs from a point down 12 and
  // across to the next point, whose lower corner is also 6 further left, so (235, 60) pairs with
  // (229, 72).
  auto g = t.Draw(14);
  ASSERT_EQ(Kinds(*g), (QStringList{"FigureShape", "FigureShape", "StringShape", "StringShape", "StringShape"}));
  auto rising = At<fw::FigureShape>(*g, 0), falling = At<fw::FigureShape>(*g, 1);
  ExpectPath(*rising, {{85, 174}, {85, 186}, {229, 72}, {235, 60}, {85, 174}}, "rising ribbon");
  ExpectPath(*falling, {{235, 60}, {229, 72}, {385, 167}, {385, 155}, {235, 60}}, "falling ribbon");
  // A rising ribbon keeps the series colour and a falling one takes it 20 darker.
  EXPECT_EQ(Rgb(rising->FillColor), "100,150,200");
  EXPECT_EQ(Rgb(falling->FillColor), "80,130,180");  // 20 darker
  EXPECT_EQ(Rgb(rising->BorderColor), "0,0,0");
  EXPECT_EQ(rising->Fill, 100);
  // The 3D titles stand 30 left of the flat ones and 20 lower, at 290 instead of 270.
  EXPECT_NEAR(At<fw::StringShape>(*g, 2)->X, 100 - 30, 1e-3);
  EXPECT_NEAR(At<fw::StringShape>(*g, 4)->X, 400 - 30, 1e-3);
  EXPECT_NEAR(At<fw::StringShape>(*g, 4)->Y, 290, 1e-3);

  // Two categories: straight below the first point, shifted below the second; a level
  // segment takes the darker colour.
  Graph two(100, 50, 300, 200);
  two.Row("s", {5, 5}, QColor(100, 150, 200));
  // Row "t" makes 10 the largest value, so 5 lands at 155, the same height as in the
  // three-category example.
  two.Row("t", {0, 10});
  auto g2 = two.Draw(14);
  auto level = At<fw::FigureShape>(*g2, 0);
  ExpectPath(*level, {{85, 155}, {85, 167}, {379, 167}, {385, 155}, {85, 155}}, "level ribbon");
  // A level segment is not rising, so it takes the falling ribbon's darker colour.
  EXPECT_EQ(Rgb(level->FillColor), "80,130,180");
}

TEST(LineChart, ShapeCountsByMarkerKind) {
  struct Case {
    int series, categories, marker;
    bool threeD;
    int count;
  } cases[] = {
      {1, 3, 0, false, 1 * 5 + 3}, {3, 4, 1, false, 3 * 7 + 4}, {2, 2, 3, false, 2 * 3 + 2},
      {2, 4, 2, false, 2 * 3 + 4},  // kind 2 draws no marker, the lines all the same
      {3, 4, 0, true, 3 * 3 + 4},   {1, 2, 1, true, 1 + 2},
  };
  // Flat: per series one line per pair of neighbouring points plus one marker per point (none for
  // kind 2); 3D: ribbons only; then one title per category, drawn even with no titles set.
  for (const Case& c : cases) {
    Graph t(10, 10, 300, 200);
    // Every series holds the same value r + 1 in all its categories, so only the counts vary.
    for (int r = 0; r < c.series; ++r) t.Row("s", std::vector<double>(size_t(c.categories), r + 1.0), Qt::red, c.marker);
    auto g = t.Draw(c.threeD ? 14 : 5);
    EXPECT_EQ(g->Count(), c.count) << c.series << "x" << c.categories << " kind " << c.marker;
    if (c.marker == 3 && !c.threeD) {
      // The kind 3 marker is a "$" string, and the first one follows the first line segment.
      EXPECT_EQ(At<fw::StringShape>(*g, 1)->Text, "$");
    }
  }
}

TEST(LineAndAreaCharts, ValueAxisEnds) {
  // Non-negative values: 0 on the bottom edge, the largest 5 % below the top edge.
  // With a negative value the smallest lies on the bottom edge. Every value 0: every
  // point on the bottom edge.
  struct Case {
    std::vector<double> values;
    double firstY, secondY;
  } cases[] = {{{0, 10}, 250, 60}, {{-10, 10}, 250, 60}, {{0, 0}, 250, 250}, {{-5, -5}, 250, 250}};
  // Segment 0 joins the first two points in both the line (5) and the area (6) kinds; in the cases
  // where every value is equal the value range is 0, and AllFinite shows no NaN or infinity comes
  // out of the scale.
  for (const Case& c : cases) {
    for (int kind : {5, 6}) {
      Graph t(100, 50, 300, 200);
      t.Row("s", c.values);
      auto g = t.Draw(kind);
      auto f = At<fw::FigureShape>(*g, 0);
      EXPECT_NEAR(f->Segments()[0].y1, c.firstY, 1e-3) << c.values[0] << " kind " << kind;
      EXPECT_NEAR(f->Segments()[0].y2, c.secondY, 1e-3) << c.values[0] << " kind " << kind;
      EXPECT_TRUE(AllFinite(*g));
    }
  }
}

TEST(AreaChart, WorkedExampleFlat) {
  Graph t(100, 50, 300, 200);
  t.Row("s", {4, 10, 5}, QColor(100, 150, 200));
  t.Titles(kTitles);
  auto g = t.Draw(6);
  ASSERT_EQ(Kinds(*g), (QStringList{"FigureShape", "StringShape", "StringShape", "StringShape"}));
  auto area = At<fw::FigureShape>(*g, 0);
  // The area runs through the points, drops to a base at 249, one above the bottom edge, and
  // closes back at its start.
  ExpectPath(*area, {{100, 174}, {250, 60}, {400, 155}, {400, 249}, {100, 249}, {100, 174}}, "area");
  EXPECT_EQ(Rgb(area->FillColor), "100,150,200");
  EXPECT_EQ(Rgb(area->BorderColor), "0,0,0");
  EXPECT_EQ(area->Border, 100);
  EXPECT_EQ(At<fw::StringShape>(*g, 3)->X, 400);

  // Several series: the last one's area first, so the first series lies in front.
  Graph three(100, 50, 300, 200);
  // The red channel, 10 r, tags each series so its drawing position can be read back.
  for (int r = 0; r < 3; ++r) three.Row(QString::number(r), {1.0 + r, 2, 3}, QColor(10 * r, 0, 0));
  auto g3 = three.Draw(6);
  ASSERT_EQ(g3->Count(), 3 + 3);
  // Shape i belongs to series 2 - i.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(At<fw::FigureShape>(*g3, i)->FillColor.red(), 10 * (2 - i));
}

TEST(AreaChart, WorkedExample3DWithDepthsRibbonsAndEndFaces) {
  Graph t(100, 50, 300, 200);
  t.Row("front", {4, 10, 5}, QColor(100, 150, 200));
  t.Row("back", {4, 10, 5}, QColor(100, 150, 200));
  t.Titles(kTitles);
  // Two series with equal values and colour: the front one gets depth -15, the back one depth 0.
  auto g = t.Draw(15);
  // Per series: area, two ribbons, end face; the back series first; then the titles.
  ASSERT_EQ(g->Count(), 2 * 4 + 3);
  auto back = At<fw::FigureShape>(*g, 0);
  EXPECT_NEAR(back->Segments()[0].x1, 100, 1e-3);   // depth 0
  EXPECT_NEAR(back->Segments()[3].y1, 249, 1e-3);   // its base line
  auto area = At<fw::FigureShape>(*g, 4);
  // The front area starts 15 left at 85, its base lies 15 lower at 264 and runs left to 79, and
  // its left edge at 79 climbs to 186, 12 below the first point.
  ExpectSegments(*area,
                 {{85, 174, 235, 60}, {235, 60, 385, 155}, {385, 155, 385, 264}, {385, 264, 79, 264},
                  {79, 249, 79, 186}},
                 "front area");
  auto rising = At<fw::FigureShape>(*g, 5), falling = At<fw::FigureShape>(*g, 6), end = At<fw::FigureShape>(*g, 7);
  // Here the first ribbon's lower corner is already 6 to the left, at 79, unlike the line chart's
  // first ribbon, which starts straight below its point.
  ExpectPath(*rising, {{85, 174}, {79, 186}, {229, 72}, {235, 60}, {85, 174}}, "rising ribbon");
  ExpectPath(*falling, {{235, 60}, {229, 72}, {379, 167}, {385, 155}, {235, 60}}, "falling ribbon");
  // The end face closes the right side, from the last ribbon's lower corner down to the 264 base.
  ExpectPath(*end, {{379, 167}, {385, 155}, {385, 264}, {379, 264}, {379, 167}}, "end face");
  EXPECT_EQ(Rgb(rising->FillColor), "85,135,185");   // 15 darker
  EXPECT_EQ(Rgb(falling->FillColor), "120,170,220");  // 20 lighter
  EXPECT_EQ(Rgb(end->FillColor), "130,180,230");      // 30 lighter
  auto title = At<fw::StringShape>(*g, 8);
  EXPECT_NEAR(title->X, 70, 1e-3);
  EXPECT_NEAR(title->Y, 290, 1e-3);
}

// With three series the depth step is 15 / (3 - 1) = 7.5; the middle series takes -7, so it starts
// at 100 - 7 = 93.
TEST(AreaChart, DepthShiftsOpacityAndASingleSeriesIn3D) {
  // Three series: depths -15, -7 (from -7.5) and 0.
  Graph t(100, 50, 300, 200);
  for (int r = 0; r < 3; ++r) t.Row("s", {1, 2, 3});
  // FillTransparent 50 comes out as Fill 50 on the areas, the ribbons, the end faces and the
  // titles.
  t.graph.Style->FillTransparent = 50;
  auto g = t.Draw(15);
  const double starts[] = {100, 93, 85};  // drawn back to front: series 2, 1, 0
  for (int i = 0; i < 3; ++i) {
    auto area = At<fw::FigureShape>(*g, i * 4);
    EXPECT_NEAR(area->Segments()[0].x1, starts[i], 1e-3) << i;
    EXPECT_EQ(area->Fill, 50);
    EXPECT_EQ(At<fw::FigureShape>(*g, i * 4 + 1)->Fill, 50);    // ribbon
    EXPECT_EQ(At<fw::FigureShape>(*g, i * 4 + 1)->Border, 100);  // its border stays opaque
    EXPECT_EQ(At<fw::FigureShape>(*g, i * 4 + 3)->Border, 50);   // the end face's does not
  }
  EXPECT_NEAR(At<fw::FigureShape>(*g, 8)->Segments()[2].y2, 250 - 1 + 15, 1e-3);  // base 14 below the edge
  // The first title follows three series of four shapes each.
  EXPECT_EQ(At<fw::StringShape>(*g, 12)->Fill, 50);

  // One series in 3D has no depth step: it takes depth 0.
  Graph one(100, 50, 300, 200);
  one.Row("s", {1, 2, 3});
  auto g1 = one.Draw(15);
  ASSERT_EQ(g1->Count(), 4 + 3);  // area, two ribbons, end face; titles
  EXPECT_NEAR(At<fw::FigureShape>(*g1, 0)->Segments()[0].x1, 100, 1e-3);
  EXPECT_TRUE(AllFinite(*g1));
}

TEST(LineAndAreaCharts, LimitsDrawWithoutFailing) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
    int columns;  // set after the rows when >= 0
    int flatCount, count3D;
    double titleX3D;  // of the first title
  } cases[] = {
      {"empty", {}, -2, 0, 0, 0},
      {"one category", {{5}, {7}}, -2, 1, 1, 100 - 30},
      {"no values", {{}, {}}, -2, 0, 0, 0},
      {"categories without series", {}, 3, 3, 3, 100},  // no series: no 3D offsets
  };
  // In each of these cases no series has two points, so no line or area is drawn and only category
  // titles remain.
  for (const Case& c : cases) {
    for (int kind : {5, 14, 6, 15}) {
      Graph t(100, 50, 300, 200);
      for (const auto& r : c.rows) t.Row("a", r);
      // SetColumns after the rows sets a category count even when there are no series.
      if (c.columns >= 0) t.data->SetColumns(c.columns);
      auto g = t.Draw(kind);
      // The kinds above 10 (14 and 15) are the 3D forms.
      const bool threeD = kind > 10;
      EXPECT_EQ(g->Count(), threeD ? c.count3D : c.flatCount) << c.name << " kind " << kind;
      EXPECT_TRUE(AllFinite(*g)) << c.name << " kind " << kind;
      for (int i = 0; i < g->Count(); ++i) EXPECT_EQ(g->Item(i)->Kind(), "StringShape") << c.name;
      if (g->Count() > 0 && threeD) {
        EXPECT_NEAR(At<fw::StringShape>(*g, 0)->X, c.titleX3D, 1e-3) << c.name;
      }
    }
  }
}
