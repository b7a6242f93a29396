// The graph renderer: dispatch by chart type, the stacked scale, and the column and bar
// renderers read from the shapes they build.
#include <gtest/gtest.h>

#include <QMap>
#include <cmath>
#include <map>

#include "ChartTestSupport.h"
#include "charts/Chart123Graph.h"
#include "charts/modThemeStyle.h"

using namespace charts;
using charttest::AllFinite;
using charttest::At;
using charttest::Kinds;
using charttest::Rgb;

using Graph = charttest::GraphFixture;
using charttest::Texts;

// Two series over two categories, one value negative.
TEST(GraphDispatch, TypesShiftsAndNewGroups) {
  Graph t(100, 50, 300, 200);
  t.Row("a", {10, 20});
  t.Row("b", {30, -5});
  // Kinds 0, 18 and -1 lie outside 1..17: they draw nothing and leave both 3D offsets at 0.
  for (int kind : {0, 18, -1}) {
    auto g = t.Draw(kind);
    EXPECT_EQ(g->Count(), 0) << kind;
    EXPECT_EQ(t.graph.X3D, 0);
    EXPECT_EQ(t.graph.Y3D, 0);
  }
  // Kind 15 sets X3D to -6 and Y3D to 12; the flat kind 6 then sets them back to 0, so the offsets
  // never carry over from one drawing to the next.
  t.Draw(15);
  EXPECT_EQ(t.graph.X3D, -6);
  EXPECT_EQ(t.graph.Y3D, 12);
  t.Draw(6);
  EXPECT_EQ(t.graph.X3D, 0);
  EXPECT_EQ(t.graph.Y3D, 0);
  // Each Draw builds a new group and stores it in ChartObjs, replacing the previous one.
  auto first = t.Draw(1), second = t.Draw(1);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Count(), second->Count());
  EXPECT_EQ(second, t.graph.ChartObjs);
  // The flat and 3D forms reach the same renderer: the 3D one adds faces.
  EXPECT_GT(t.Draw(10)->Count(), t.Draw(1)->Count());
  EXPECT_GT(t.Draw(12)->Count(), t.Draw(3)->Count());
  // Every kind from -1 to 18 draws only finite numbers.
  for (int kind = -1; kind <= 18; ++kind) EXPECT_TRUE(AllFinite(*t.Draw(kind))) << kind;
}

TEST(GraphDispatch, StackedScaleIgnoresItsFlag) {
  Graph t(0, 0, 100, 100);
  t.data->StackedMaxValue = 100;
  t.data->StackedMinValue = -50;
  // Range 100 - (-50) = 150, and 300 / 150 = 2 whatever the second argument.
  EXPECT_DOUBLE_EQ(t.graph.GetStackedScale(300, false), 2);
  EXPECT_DOUBLE_EQ(t.graph.GetStackedScale(300, true), 2);
}

TEST(ColumnChart, OneCategoryThreeSeriesFlat) {
  Graph t(100, 50, 300, 200);
  t.Row("Alpha", {10});
  t.Row("Beta", {20});
  t.Row("Gamma", {40});
  auto g = t.Draw(1);
  ASSERT_EQ(Kinds(*g), (QStringList{"RoundRectShape", "StringShape", "StringShape", "RoundRectShape", "StringShape",
                                    "StringShape", "RoundRectShape", "StringShape", "StringShape"}));
  // Each series gets a slot 300 / 3 = 100 wide; its bar is 90 wide, from slot left + 10 to the
  // slot's end, so its centre is 155, while its title sits at the slot's centre, 150; 200 / 40 = 5
  // per unit, so the largest value fills the height, and each label stands 20 below its bar's top.
  const double xs[] = {155, 255, 355}, heights[] = {50, 100, 200}, labelY[] = {220, 170, 70};
  for (int r = 0; r < 3; ++r) {
    auto bar = At<fw::RoundRectShape>(*g, r * 3);
    EXPECT_NEAR(bar->X, xs[r], 1e-3);
    EXPECT_NEAR(bar->Width, 90, 1e-3);
    EXPECT_NEAR(bar->Height, heights[r], 1e-3);
    // Y is the bar's centre, so its lower end lies on the bottom edge 250.
    EXPECT_NEAR(bar->Y + bar->Height / 2, 250, 1e-3);
    // Rows without a colour get fill 104,174,246 and border 1,1,1.
    EXPECT_EQ(Rgb(bar->FillColor), "104,174,246");
    EXPECT_EQ(Rgb(bar->BorderColor), "1,1,1");
    auto label = At<fw::StringShape>(*g, r * 3 + 1);
    EXPECT_NEAR(label->X, xs[r], 1e-3);
    EXPECT_NEAR(label->Y, labelY[r], 1e-3);
    auto title = At<fw::StringShape>(*g, r * 3 + 2);
    EXPECT_NEAR(title->X, 100 + 50 + r * 100, 1e-3);
    EXPECT_NEAR(title->Y, 270, 1e-3);
  }
  // Each series gives its value label, then its title.
  EXPECT_EQ(Texts(*g), (QStringList{"10", "Alpha", "20", "Beta", "40", "Gamma"}));
}

TEST(ColumnChart, OneCategoryIn3DWithFaces) {
  Graph t(100, 50, 300, 200);
  t.Row("Alpha", {10}, RGB(100, 150, 200));
  t.Row("Beta", {20});
  t.Row("Gamma", {40});
  // Kind 10 draws, per series, the bar, its top face, its side face, the label and the title.
  auto g = t.Draw(10);
  ASSERT_EQ(Kinds(*g).mid(0, 5),
            (QStringList{"RoundRectShape", "FigureShape", "FigureShape", "StringShape", "StringShape"}));
  // The 3D bars stand 30 left of the flat ones and rise from 270, 20 below the edge; the tallest
  // is 220 high and reaches the top at 50, a scale of 220 / 40 = 5.5.
  const double xs[] = {125, 225, 325};
  for (int r = 0; r < 3; ++r) {
    auto bar = At<fw::RoundRectShape>(*g, r * 5);
    EXPECT_NEAR(bar->X, xs[r], 1e-3);
    EXPECT_NEAR(bar->Y + bar->Height / 2, 270, 1e-3);
  }
  auto tallest = At<fw::RoundRectShape>(*g, 10);
  EXPECT_NEAR(tallest->Height, 220, 1e-3);
  EXPECT_NEAR(tallest->Y - tallest->Height / 2, 50, 1e-3);
  auto first = At<fw::RoundRectShape>(*g, 0);
  auto top = At<fw::FigureShape>(*g, 1);
  auto side = At<fw::FigureShape>(*g, 2);
  // The top face starts at the bar's left edge, X less half of the width 90.
  const double left = first->X - 45, topY = first->Y - first->Height / 2;
  ASSERT_EQ(top->Count(), 3);
  EXPECT_NEAR(top->Segments()[0].x1, left, 1e-3);
  EXPECT_NEAR(top->Segments()[0].x2, left + 10, 1e-3);
  // The top face leans 10 right and rises 12.
  EXPECT_NEAR(top->Segments()[0].y2, topY - 12, 1e-3);
  EXPECT_EQ(Rgb(top->FillColor), "110,160,210");  // 10 lighter
  EXPECT_EQ(Rgb(side->FillColor), "40,90,140");   // 60 darker
  EXPECT_EQ(side->Fill, 100);
  // The side face lies along the bar's right edge, 90 + 10 from its left.
  EXPECT_NEAR(side->Segments()[1].x1, left + 90 + 10, 1e-3);
  EXPECT_TRUE(AllFinite(*g));
}

TEST(ColumnChart, AZeroColumnsLabelStandsAboveItsTopClearOfItsTitle) {
  // Flat: bar, label, title per series; 3D: bar, top face, side face, label, title.
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "flat");
    Graph t(100, 50, 300, 200);
    t.Row("4", {0});
    t.Row("8", {40});
    t.Row("9", {0});
    auto g = t.Draw(threeD ? 10 : 1);
    const int per = threeD ? 5 : 3, label = threeD ? 3 : 1;
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(r);
      auto bar = At<fw::RoundRectShape>(*g, r * per);
      auto value = At<fw::StringShape>(*g, r * per + label);
      auto title = At<fw::StringShape>(*g, r * per + label + 1);
      const double top = bar->Y - bar->Height / 2;
      if (r == 1) {
        // The nonzero column's label stays 20 below its top, inside the column.
        EXPECT_NEAR(value->Y, top + 20, 1e-3);  // inside the column, near its top
        continue;
      }
      EXPECT_EQ(value->Text, "0");
      EXPECT_NEAR(value->X, bar->X, 1e-3);
      // Its baseline above the column's top, and in 3D above the top face 12 high.
      const double faceTop = threeD ? At<fw::FigureShape>(*g, r * per + 1)->Segments()[1].y1 : top;
      EXPECT_LT(value->Y, faceTop);
      EXPECT_GT(value->Y, faceTop - 10);
      EXPECT_GE(title->Y - value->Y, 20 + (threeD ? 12 : 0)) << "clear of the title";
    }
  }
}

TEST(ColumnChart, TwoCategoriesNegativeValuesAndTheOrderOfShadowAndGradient) {
  // Width 400 over two categories: each category L = 200 wide.
  Graph t(0, 0, 400, 200);
  t.Row("s0", {-10, 30});
  t.Row("s1", {20, 5});
  t.data->ColumnTitle[0] = "Q1";
  t.data->ColumnTitle[1] = "Q2";
  t.graph.Style->Shadow = true;
  t.graph.Style->Gradient = true;
  // Per series: ten shadow outlines, the bar, its gradient strips, then its label.
  auto g = t.Draw(1);
  // s = 200 / 40 = 5; the zero line lies 50 above the bottom edge.
  auto negative = At<fw::RoundRectShape>(*g, 10);  // after ten shadow outlines
  // The height is negative; Y, the centre, minus half of it reaches the bottom edge.
  EXPECT_NEAR(negative->Height, -50, 1e-3);
  EXPECT_NEAR(negative->Y + negative->Height / 2, 150, 1e-3);  // from the zero line
  EXPECT_NEAR(negative->Y - negative->Height / 2, 200, 1e-3);  // down to the bottom edge
  auto label = At<fw::StringShape>(*g, 11);  // a negative bar's gradient box has no lines
  EXPECT_EQ(label->Text, "-10");
  // The label of a negative bar stands 10 above the bottom edge.
  EXPECT_NEAR(label->Y, 200 - 10, 1e-3);
  EXPECT_EQ(g->Item(12)->Kind(), "RoundRectShape");  // the next series' shadow
  EXPECT_EQ(At<fw::RoundRectShape>(*g, 12)->Fill, 0);
  EXPECT_EQ(g->Item(22)->Kind(), "RoundRectShape");  // its bar, then gradient strips
  EXPECT_EQ(g->Item(23)->Kind(), "FigureShape");
  const QStringList texts = Texts(*g);
  // Each category gives its values, then its title.
  EXPECT_EQ(texts, (QStringList{"-10", "20", "Q1", "30", "5", "Q2"}));
  auto q2 = std::dynamic_pointer_cast<fw::StringShape>(g->Item(g->Count() - 1));
  EXPECT_NEAR(q2->X, 300, 1e-3);  // L / 2 + L
  EXPECT_EQ(q2->Fill, 100);
}

TEST(ColumnChart, LimitsDrawWithoutFailing) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
    int columns;  // set after the rows when >= 0
    QStringList texts;
  } cases[] = {
      {"empty", {}, -2, {}},
      {"all zero", {{0}, {0}}, -2, {"a", "a"}},
      {"categories without series", {}, 2, {"", ""}},
      {"one category, no series", {}, 1, {}},
  };
  // With every value 0 only the two series titles remain and no value label is drawn; with
  // categories but no series each title is empty.
  for (const Case& c : cases) {
    for (int kind : {1, 10, 3, 12}) {
      Graph t(10, 10, 300, 200);
      for (const auto& r : c.rows) t.Row("a", r);
      if (c.columns >= 0) t.data->SetColumns(c.columns);
      auto g = t.Draw(kind);
      EXPECT_EQ(Texts(*g), c.texts) << c.name << " kind " << kind;
      EXPECT_TRUE(AllFinite(*g)) << c.name << " kind " << kind;
    }
  }
}

TEST(BarChart, WorkedExampleFlat) {
  // Kind 3 draws flat bars lying along the x axis, in a box at 50, 20, 400 by 200.
  Graph t(50, 20, 400, 200);
  t.Row("s0", {10, 20});
  t.Row("s1", {30, 40});
  t.data->ColumnTitle[0] = "C0";
  t.data->ColumnTitle[1] = "C1";
  auto g = t.Draw(3);
  // Categories and series come in reverse: series 1 of category 1 is drawn first.
  auto bar = At<fw::RoundRectShape>(*g, 0);  // series 1 of category 1 first
  // 400 / 40 = 10 per unit, so 40 spans the whole width from 50 to 450, centred at 250.
  EXPECT_NEAR(bar->Width, 400, 1e-3);
  EXPECT_NEAR(bar->Height, 39.4875, 1e-3);
  EXPECT_NEAR(bar->X, 250, 1e-3);
  EXPECT_NEAR(bar->Y, 190.38125, 1e-3);
  EXPECT_EQ(Rgb(bar->BorderColor), "0,0,0");
  auto label = At<fw::StringShape>(*g, 1);
  EXPECT_EQ(label->Text, "40");
  // The label stands 15 inside the bar's right end at 450.
  EXPECT_NEAR(label->X, 435, 1e-3);
  EXPECT_NEAR(label->Y, 207.125, 1e-3);
  // Each category draws its bars and labels first, then its title, 25 left of the box and turned
  // by -1.57.
  auto title = At<fw::StringShape>(*g, 4);
  EXPECT_EQ(title->Text, "C1");
  EXPECT_NEAR(title->Y, 20 + 146.25, 1e-3);
  EXPECT_NEAR(title->X, 25, 1e-3);
  EXPECT_DOUBLE_EQ(title->Rotation, -1.57);
  EXPECT_EQ(Texts(*g), (QStringList{"40", "20", "C1", "30", "10", "C0"}));
}

TEST(BarChart, WorkedExample3D) {
  Graph t(50, 20, 400, 200);
  t.Row("s0", {10, 20});
  t.Row("s1", {30, 40}, RGB(100, 150, 200));
  t.data->ColumnTitle[0] = "C0";
  t.data->ColumnTitle[1] = "C1";
  t.graph.Style->Gradient = true;
  // Kind 12 is the 3D bar form, here with gradients on.
  auto g = t.Draw(12);
  auto bar = At<fw::RoundRectShape>(*g, 0);
  // Width 430 centred at 235 runs from 20 to 450.
  EXPECT_NEAR(bar->Width, 430, 1e-3);
  EXPECT_NEAR(bar->Height, 37.4625, 1e-3);
  EXPECT_NEAR(bar->X, 235, 1e-3);
  EXPECT_NEAR(bar->Y, 220.14375, 1e-3);
  auto end = At<fw::FigureShape>(*g, 1);
  auto top = At<fw::FigureShape>(*g, 2);
  const fw::Segment e0 = end->Segments()[0], e2 = end->Segments()[2];
  // The end face starts at the bar's right end, 450, and leans 15 right and 12 up.
  EXPECT_NEAR(e0.x1, 450, 1e-3);
  EXPECT_NEAR(e0.y1, 201.4125, 1e-3);
  EXPECT_NEAR(e0.x2, 465, 1e-3);
  EXPECT_NEAR(e0.y2, 189.4125, 1e-3);
  EXPECT_NEAR(e2.x1, 465, 1e-3);
  EXPECT_NEAR(e2.y1, 226.875, 1e-3);
  EXPECT_NEAR(e2.y2, 238.875, 1e-3);
  // The end face is 30 darker than 100,150,200, and the top face 10 lighter.
  EXPECT_EQ(Rgb(end->FillColor), "70,120,170");
  EXPECT_NEAR(top->Segments()[0].x1, 20, 1e-3);
  EXPECT_NEAR(top->Segments()[1].x2, 465, 1e-3);
  EXPECT_EQ(Rgb(top->FillColor), "110,160,210");
  EXPECT_EQ(g->Item(3)->Kind(), "FigureShape");  // the end face's gradient lines follow
  int label = 3;
  while (g->Item(label)->Kind() != "StringShape") ++label;
  EXPECT_NEAR(At<fw::StringShape>(*g, label)->X, 435, 1e-3);
  EXPECT_NEAR(At<fw::StringShape>(*g, label)->Y, 235.875, 1e-3);
  QStringList texts = Texts(*g);
  EXPECT_EQ(texts.indexOf("C1"), 2);
  for (int i = 0; i < g->Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<fw::StringShape>(g->Item(i)); s && s->Text == "C1") {
      // The 3D titles stand 30 further left than the flat ones, at -5.
      EXPECT_NEAR(s->X, 25 - 30, 1e-3);
      EXPECT_NEAR(s->Y, 20 + 158.75, 1e-3);
    }
}

TEST(BarChart, OneCategoryTitlesEachBar) {
  Graph t(50, 20, 400, 200);
  // With one category each bar gets its own slot and title; the range -20..10 is 30, so k = 400 /
  // 30.
  t.Row("first", {10});
  t.Row("second", {-20});
  auto g = t.Draw(3);
  EXPECT_EQ(Texts(*g), (QStringList{"-20", "second", "10", "first"}));
  // k = 400 / 30; the zero line lies 20 k right of the left edge.
  auto negative = At<fw::RoundRectShape>(*g, 0);
  // A negative bar has a negative width: its left end is the zero line and its right end lies on
  // the box's left edge at 50.
  EXPECT_NEAR(negative->X - negative->Width / 2, 50 + 20 * 400 / 30.0, 1e-3);
  EXPECT_NEAR(negative->X + negative->Width / 2, 50, 1e-3);
  auto label = At<fw::StringShape>(*g, 1);
  // The label sits 15 right of the box's left edge.
  EXPECT_NEAR(label->X, 50 + 15, 1e-3);
  auto title = At<fw::StringShape>(*g, 2);
  EXPECT_NEAR(title->Y, 20 + 100 + 50, 1e-3);  // the middle of slot 1 (S = 100)
}

namespace {
// The shapes of a drawing by kind, with marks for turned strings, bars at the series'
// own opacity and square corners.
QString Summary(const fw::Group2D& g) {
  // QMap keeps its keys in order, so the kinds are listed alphabetically.
  QMap<QString, int> counts;
  bool turned = false;
  for (int i = 0; i < g.Count(); ++i) {
    counts[g.Item(i)->Kind()]++;
    // Any rotated string adds "rot".
    if (g.Item(i)->Kind() == "StringShape" && g.Item(i)->Rotation != 0) turned = true;
  }
  QStringList out;
  for (auto it = counts.begin(); it != counts.end(); ++it) out << QString("%1:%2").arg(it.key()).arg(it.value());
  if (turned) out << "rot";
  // Only the first rounded rectangle is read: "fill80" when it carries the series opacity 80, "sq"
  // when its corners are square.
  for (int i = 0; i < g.Count(); ++i)
    if (auto bar = std::dynamic_pointer_cast<fw::RoundRectShape>(g.Item(i))) {
      if (bar->Fill == 80) out << "fill80";
      if (bar->CornerWidth == 0) out << "sq";
      break;
    }
  return out.join(' ');
}
}  // namespace

TEST(GraphDispatch, EveryTypeReachesItsRendererInItsForm) {
  // Kinds 2, 4, 11 and 13 give bars the series opacity, 2 and 11 with square corners; 3, 4, 12 and
  // 13 turn their titles; each 3D column or bar kind adds two or one faces per bar.
  const std::map<int, QString> expected = {
      {1, "RoundRectShape:6 StringShape:9"},
      {2, "RoundRectShape:6 StringShape:9 fill80 sq"},
      {3, "RoundRectShape:6 StringShape:9 rot"},
      {4, "RoundRectShape:6 StringShape:9 rot fill80"},
      {5, "FigureShape:4 OvalShape:6 StringShape:3"},
      {6, "FigureShape:2 StringShape:3"},
      {7, "FigureShape:3 OvalShape:6 StringShape:3"},
      {8, "ArcShape:6"},
      {9, "OvalShape:2"},
      {10, "FigureShape:12 RoundRectShape:6 StringShape:9"},
      {11, "FigureShape:9 RoundRectShape:6 StringShape:9 fill80 sq"},
      {12, "FigureShape:12 RoundRectShape:6 StringShape:9 rot"},
      {13, "FigureShape:9 RoundRectShape:6 StringShape:9 rot fill80"},
      {14, "FigureShape:4 StringShape:3"},
      {15, "FigureShape:8 StringShape:3"},
      {16, "FigureShape:7 StringShape:3"},
      {17, "ArcShape:54"},  // depth 8 for several pies: nine layers
  };
  for (const auto& [kind, summary] : expected) {
    Graph t(60, 20, 500, 260);
    // The last argument, 80, comes back as Fill 80 on the bars of kinds 2, 4, 11 and 13.
    t.Row("a", {1, 2, 3}, Qt::red, 0, 80);
    t.Row("b", {3, 2, 1}, Qt::blue, 0, 80);
    auto g = t.Draw(kind);
    EXPECT_EQ(Summary(*g), summary) << kind;
    // Only kinds 14 to 16 set the 3D offsets on the graph.
    const bool shifted = kind >= 14 && kind <= 16;
    EXPECT_EQ(t.graph.X3D, shifted ? -6 : 0) << kind;
    EXPECT_EQ(t.graph.Y3D, shifted ? 12 : 0) << kind;
    EXPECT_EQ(t.graph.Style->width, kind == 16 ? 492 : 500) << kind;  // the 3D stacked area takes 8 off
  }
}

TEST(GraphDispatch, NoShapeHoldsANaNOrInfiniteNumberAtAnyLimit) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
    int columns;  // set after the rows when >= 0
  } cases[] = {
      {"empty", {}, -2},
      {"categories without series", {}, 3},
      {"one category, no series", {}, 1},
      {"no values", {{}, {}}, -2},
      {"one category", {{4}, {-2}}, -2},
      {"one series", {{4, 0, 7}}, -2},
      {"every value 0", {{0, 0, 0}, {0, 0, 0}}, -2},
      {"columns summing to 0", {{5, -2}, {-5, 2}}, -2},
      {"all negative", {{-5, -2, -9}}, -2},
      {"huge values", {{1e300, -1e300, 3e38}, {1e300, 1, -3e38}}, -2},
      {"tiny values", {{1e-300, 0, -1e-300}}, -2},
  };
  // Each case draws every kind from 1 to 17, once plain and once with both gradient and shadow on.
  for (const Case& c : cases) {
    for (bool effects : {false, true}) {
      for (int kind = 1; kind <= 17; ++kind) {
        Graph t(40, 20, 540, 270);
        for (const auto& r : c.rows) t.Row("a", r);
        if (c.columns >= 0) t.data->SetColumns(c.columns);
        t.graph.Style->Gradient = effects;
        t.graph.Style->Shadow = effects;
        auto g = t.Draw(kind);
        EXPECT_TRUE(AllFinite(*g)) << c.name << " kind " << kind;
        auto picture = fw::Picture::New(622, 332, 24);
        // Painting the drawing must succeed, not only produce finite numbers.
        picture->Graphics().DrawObject(g, 0, 0);  // and it paints
      }
    }
  }
}
