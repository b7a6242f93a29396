// The stacked area, scatter and pie renderers, read from the shapes they build.
#include <gtest/gtest.h>

#include <cmath>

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

TEST(StackedAreaChart, WorkedExampleFlat) {
  Graph t(100, 50, 300, 200);
  t.Row("lower", {1, 2, 1}, QColor(250, 72, 72), 0, 80);
  t.Row("upper", {1, 2, 2}, QColor(72, 72, 250), 0, 60);
  t.Titles({"A", "B", "C"});
  auto g = t.Draw(7);
  // Bands at the back (series 1 rearmost), the divider at position 4, the markers
  // series by series, the titles last.
  ASSERT_EQ(Kinds(*g), (QStringList{"FigureShape", "FigureShape", "OvalShape", "OvalShape", "FigureShape", "OvalShape",
                                    "OvalShape", "OvalShape", "OvalShape", "StringShape", "StringShape",
                                    "StringShape"}));
  auto upper = At<fw::FigureShape>(*g, 0), lower = At<fw::FigureShape>(*g, 1);
  ExpectPath(*lower, {{100, 200}, {250, 150}, {400, 200}, {400, 249}, {100, 249}, {100, 200}}, "lower band");
  ExpectSegments(*upper,
                 {{100, 150, 250, 50},
                  {250, 50, 400, 100},
                  {400, 100, 400, 200},
                  {400, 200, 250, 150},
                  {250, 150, 100, 200},
                  {100, 200, 100, 150}},
                 "upper band");
  EXPECT_EQ(Rgb(lower->FillColor), "250,72,72");
  EXPECT_EQ(lower->Fill, 80);
  EXPECT_EQ(upper->Fill, 60);
  EXPECT_EQ(Rgb(upper->BorderColor), "0,0,0");
  auto divider = At<fw::FigureShape>(*g, 4);
  ExpectSegments(*divider, {{250, 50, 250, 250}}, "divider");
  const double markers[][2] = {{100, 200}, {250, 150}, {400, 200}, {100, 150}, {250, 50}, {400, 100}};
  const int at[] = {2, 3, 5, 6, 7, 8};
  for (int i = 0; i < 6; ++i) {
    auto m = At<fw::OvalShape>(*g, at[i]);
    EXPECT_EQ(m->X, markers[i][0]) << i;
    EXPECT_EQ(m->Y, markers[i][1]) << i;
  }
  EXPECT_EQ(Texts(*g), (QStringList{"A", "B", "C"}));
  EXPECT_NEAR(At<fw::StringShape>(*g, 11)->X, 400, 1e-3);
}

TEST(StackedAreaChart, WorkedExample3DFacesAndNarrowerBox) {
  Graph t(100, 50, 300, 200);
  t.Row("lower", {1, 2, 1}, QColor(100, 150, 200), 0, 80);
  t.Row("upper", {1, 2, 2}, QColor(100, 150, 200), 0, 80);
  t.Titles({"A", "B", "C"});
  auto g = t.Draw(16);
  EXPECT_EQ(t.graph.Style->width, 292);
  // Bands, series 0's side face, series 1's two top faces and side face, the divider
  // at position 4, titles.
  ASSERT_EQ(Kinds(*g), (QStringList{"FigureShape", "FigureShape", "FigureShape", "FigureShape", "FigureShape",
                                    "FigureShape", "FigureShape", "StringShape", "StringShape", "StringShape"}));
  auto lower = At<fw::FigureShape>(*g, 1);
  ExpectPath(*lower, {{85, 215}, {231, 165}, {377, 215}, {377, 264}, {85, 264}, {85, 215}}, "lower band");
  auto side0 = At<fw::FigureShape>(*g, 2);
  ExpectPath(*side0, {{377, 215}, {377, 265}, {392, 250}, {392, 200}, {377, 215}}, "series 0 side face");
  EXPECT_EQ(Rgb(side0->FillColor), "130,180,230");
  auto top0 = At<fw::FigureShape>(*g, 3), top1 = At<fw::FigureShape>(*g, 5);
  ExpectPath(*top0, {{100, 150}, {246, 50}, {231, 65}, {85, 165}, {100, 150}}, "first top face");
  EXPECT_EQ(Rgb(top0->FillColor), "85,135,185");   // rising: 15 darker
  EXPECT_EQ(Rgb(top1->FillColor), "120,170,220");  // falling: 20 lighter
  EXPECT_EQ(top0->Fill, 80);
  ExpectSegments(*At<fw::FigureShape>(*g, 4), {{231, 65, 231, 265}}, "divider");
  auto side1 = At<fw::FigureShape>(*g, 6);
  EXPECT_NEAR(side1->Segments()[0].y2, 250 - 50 + 15, 1e-3);  // down to series 0's top
  const double titles[] = {70, 216, 362};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(At<fw::StringShape>(*g, 7 + i)->X, titles[i], 1e-3);
    EXPECT_NEAR(At<fw::StringShape>(*g, 7 + i)->Y, 285, 1e-3);
  }
}

TEST(StackedAreaChart, DividersNegativeValuesAndLimits) {
  // Dividers at position 4 lie in reverse order; with fewer than four shapes in the
  // group they go to its front.
  Graph five(0, 0, 400, 200);
  five.Row("s", {1, 1, 1, 1, 1}, Qt::red, 2);  // a marker kind that draws nothing
  auto g = five.Draw(7);
  ASSERT_EQ(g->Count(), 1 + 3 + 5);
  EXPECT_NEAR(At<fw::FigureShape>(*g, 1)->Segments()[0].x1, 100, 1e-3);
  EXPECT_NEAR(At<fw::FigureShape>(*g, 2)->Segments()[0].x1, 200, 1e-3);
  EXPECT_NEAR(At<fw::FigureShape>(*g, 3)->Segments()[0].x1, 300, 1e-3);

  // A negative value dips below the band's base; the zero line stays at the bottom edge.
  Graph neg(0, 0, 200, 100);
  neg.Row("s", {2, -1});
  neg.Row("t", {1, 1});
  auto gn = neg.Draw(7);
  EXPECT_TRUE(AllFinite(*gn));
  EXPECT_GT(At<fw::FigureShape>(*gn, 1)->Segments()[0].y2, 100);  // below the plot box

  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
    int columns;
    int titles;
  } cases[] = {
      {"empty", {}, -2, 0},
      {"zero stacked range", {{0, 0, 0}, {0, 0, 0}}, -2, 3},
      {"columns summing to 0", {{2, -1, 3}, {-2, 1, -3}}, -2, 3},
      {"one category", {{4}, {2}}, -2, 1},
      {"no values", {{}}, -2, 0},
      {"categories without series", {}, 4, 4},
  };
  for (const Case& c : cases) {
    for (int kind : {7, 16}) {
      Graph t(10, 10, 300, 200);
      for (const auto& r : c.rows) t.Row("a", r);
      if (c.columns >= 0) t.data->SetColumns(c.columns);
      auto gc = t.Draw(kind);
      EXPECT_EQ(Kinds(*gc), QStringList(c.titles, "StringShape")) << c.name << " kind " << kind;
      EXPECT_TRUE(AllFinite(*gc)) << c.name;
    }
  }
}

TEST(ScatterChart, MarkersAtTheirValues) {
  Graph t(100, 50, 300, 200);
  t.Row("a", {40, 60}, QColor(250, 72, 72), 0);
  t.Row("b", {120.0, 30.0}, QColor(72, 72, 250), 1);
  t.Row("c", {500.7, -20.9, 99}, QColor(0, 0, 0), 3);  // outside the box, a third column
  t.Row("d", {1, 2}, QColor(0, 0, 0), 7);               // no marker of that kind
  auto g = t.Draw(9);
  ASSERT_EQ(Kinds(*g), (QStringList{"OvalShape", "RoundRectShape", "StringShape"}));
  auto oval = At<fw::OvalShape>(*g, 0);
  EXPECT_EQ(oval->X, 40);
  EXPECT_EQ(oval->Y, 60);
  EXPECT_EQ(oval->Width, 12);
  EXPECT_EQ(Rgb(oval->BorderColor), "250,72,72");
  EXPECT_EQ(Rgb(oval->FillColor), "255,255,255");
  auto square = At<fw::RoundRectShape>(*g, 1);
  EXPECT_EQ(square->X, 120);
  EXPECT_EQ(square->Y, 30);
  auto dollar = At<fw::StringShape>(*g, 2);
  EXPECT_EQ(dollar->X, 500);  // whole numbers toward zero
  EXPECT_EQ(dollar->Y, -20 + 6);

  // One value: column 1 holds 0. No values: nothing, and no cell outside the table read.
  Graph one(0, 0, 100, 100);
  one.Row("a", {25});
  auto g1 = one.Draw(9);
  ASSERT_EQ(g1->Count(), 1);
  EXPECT_EQ(g1->Item(0)->Y, 0);
  Graph none(0, 0, 100, 100);
  none.Row("a", {});
  none.Row("b", {});
  EXPECT_EQ(none.Draw(9)->Count(), 0);
  Graph empty(0, 0, 100, 100);
  EXPECT_EQ(empty.Draw(9)->Count(), 0);
}

TEST(PieChart, OneCategoryFlatAnd3D) {
  Graph t(0, 0, 400, 300);
  t.Row("a", {1}, QColor(100, 150, 200));
  t.Row("b", {1});
  t.Row("c", {2});
  t.graph.Style->FillTransparent = 70;
  auto g = t.Draw(8);
  ASSERT_EQ(g->Count(), 3);
  const double start[] = {-M_PI / 2, 0, M_PI / 2}, sweep[] = {M_PI / 2, M_PI / 2, M_PI};
  for (int i = 0; i < 3; ++i) {
    auto slice = At<fw::ArcShape>(*g, i);
    EXPECT_NEAR(slice->StartAngle, start[i], 1e-9) << i;
    EXPECT_NEAR(slice->ArcAngle, sweep[i], 1e-9) << i;
    EXPECT_EQ(slice->X, 200);
    EXPECT_EQ(slice->Y, 150);
    EXPECT_EQ(slice->Width, 300);
    EXPECT_EQ(slice->Height, 300);
    EXPECT_EQ(slice->Fill, 70);
  }
  EXPECT_EQ(Rgb(At<fw::ArcShape>(*g, 0)->FillColor), "100,150,200");

  auto g3 = t.Draw(17);
  ASSERT_EQ(g3->Count(), 13 * 3);  // layers 12 down to 0, three slices each
  auto deepest = At<fw::ArcShape>(*g3, 0);
  EXPECT_NEAR(deepest->X, 208, 1e-9);
  EXPECT_NEAR(deepest->Y, 150, 1e-9);
  EXPECT_EQ(Rgb(deepest->FillColor), "55,105,155");  // 45 darker
  auto layer1 = At<fw::ArcShape>(*g3, 11 * 3);
  EXPECT_NEAR(layer1->X, 200 + 1 / 1.5, 1e-5);
  EXPECT_NEAR(layer1->Y, 139, 1e-9);
  auto top = At<fw::ArcShape>(*g3, 12 * 3);
  EXPECT_EQ(top->X, 200);
  EXPECT_EQ(top->Y, 138);
  EXPECT_EQ(Rgb(top->FillColor), "100,150,200");
  // Every layer starts again at twelve o'clock.
  EXPECT_NEAR(std::remainder(top->StartAngle + M_PI / 2, 2 * M_PI), 0, 1e-9);
}

TEST(PieChart, GridsForWideAndTallBoxes) {
  struct Case {
    float width, height;
    int categories;
    bool threeD;
    double diameter;
    std::vector<std::pair<double, double>> centres;
  } cases[] = {
      {400, 300, 2, false, 145, {{200, 75}, {200, 225}}},
      {300, 400, 2, false, 145, {{75, 200}, {225, 200}}},
      {400, 300, 3, false, 145, {{100, 75}, {300, 75}, {100, 225}}},  // two across: Ceil(3 / 2)
      {300, 500, 5, false, 145, {{75, 500 / 6.0}, {225, 500 / 6.0}, {75, 250}, {225, 250}, {75, 2500 / 6.0}}},
      {400, 300, 3, true, 136, {{100, 67}, {300, 67}, {100, 217}}},  // depth 8, margin 14
  };
  for (const Case& c : cases) {
    Graph t(0, 0, c.width, c.height);
    t.Row("a", std::vector<double>(size_t(c.categories), 1));
    t.Row("b", std::vector<double>(size_t(c.categories), 3));
    auto g = t.Draw(c.threeD ? 17 : 8);
    const int perPie = c.threeD ? 9 * 2 : 2;
    ASSERT_EQ(g->Count(), perPie * c.categories) << c.categories;
    for (size_t p = 0; p < c.centres.size(); ++p) {
      auto top = At<fw::ArcShape>(*g, int(p) * perPie + perPie - 2);  // the top layer's first slice
      EXPECT_NEAR(top->X, c.centres[p].first, 1e-3) << c.categories << " pie " << p;
      EXPECT_NEAR(top->Y, c.centres[p].second, 1e-3) << c.categories << " pie " << p;
      EXPECT_NEAR(top->Width, c.diameter, 1e-3);
      EXPECT_NEAR(top->StartAngle + M_PI / 2 - std::floor((top->StartAngle + M_PI / 2) / (2 * M_PI) + 0.5) * 2 * M_PI,
                  0, 1e-6);
      EXPECT_NEAR(top->ArcAngle, M_PI / 2, 1e-9);
    }
  }
}

TEST(PieChart, ZeroNegativeAndLimits) {
  // A pie summing to 0 is left out and the running angle stays: the next pie starts at
  // twelve o'clock. A value of 0 gives a slice of angle 0; a negative one turns back.
  Graph t(0, 0, 400, 300);
  t.Row("a", {1, 2, 0});
  t.Row("b", {-1, 0, 0});
  t.Row("c", {0, -3, 0});
  auto g = t.Draw(8);
  ASSERT_EQ(g->Count(), 3);  // the first and third pies sum to 0
  EXPECT_NEAR(At<fw::ArcShape>(*g, 0)->StartAngle, -M_PI / 2, 1e-9);
  EXPECT_NEAR(At<fw::ArcShape>(*g, 0)->ArcAngle, 2 * M_PI * 2 / -1, 1e-9);
  EXPECT_EQ(At<fw::ArcShape>(*g, 1)->ArcAngle, 0);
  EXPECT_NEAR(At<fw::ArcShape>(*g, 2)->ArcAngle, 2 * M_PI * -3 / -1, 1e-9);
  EXPECT_TRUE(AllFinite(*g));

  for (int kind : {8, 17}) {
    Graph empty(0, 0, 400, 300);
    EXPECT_EQ(empty.Draw(kind)->Count(), 0);
    Graph noSeries(0, 0, 400, 300);
    noSeries.data->SetColumns(3);
    EXPECT_EQ(noSeries.Draw(kind)->Count(), 0);
    Graph tiny(0, 0, 3, 2);
    tiny.Row("a", {1, 2});
    EXPECT_TRUE(AllFinite(*tiny.Draw(kind)));
  }
}
