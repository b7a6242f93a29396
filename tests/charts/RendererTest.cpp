// The graph renderer: dispatch by chart type, the stacked scale, and the column and bar
// renderers read from the shapes they build.
#include <gtest/gtest.h>

#include <cmath>

#include "ChartTestSupport.h"
#include "charts/Chart123Graph.h"
#include "charts/modThemeStyle.h"

using namespace charts;
using charttest::AllFinite;
using charttest::At;
using charttest::Kinds;
using charttest::Rgb;

namespace {

// A graph over a data set with plot box and axis strips set as the chart model sets them.
struct Graph {
  Chart123Graph graph;
  Chart123DataPtr data = std::make_shared<Chart123Data>();
  std::unique_ptr<fw::Graphics> g = fw::Graphics::Recording(622, 332);
  Graph(float x, float y, float w, float h) {
    graph.Constructor();
    graph.ChartData = data;
    graph.Style->x = x, graph.Style->y = y, graph.Style->width = w, graph.Style->height = h;
    graph.xAxis = std::make_shared<ThemeStyle>();
    graph.yAxis = std::make_shared<ThemeStyle>();
    graph.xAxis->x = x, graph.xAxis->y = y + h + 20;
    graph.yAxis->x = x - 25, graph.yAxis->y = y;
  }
  void Row(const QString& title, std::vector<double> values, QColor fill = RGB(104, 174, 246)) {
    const int32_t r = data->AddRow(title, "", values);
    data->RowStyle[size_t(r)]->FillColor = fill;
    data->RowStyle[size_t(r)]->BorderColor = RGB(1, 1, 1);
    data->RowStyle[size_t(r)]->GradientColor = RGB(0, 84, 148);
  }
  fw::Group2DPtr Draw(int kind) {
    data->CalculateStackedMinMax();
    return graph.Draw(*g, kind);
  }
};

QStringList Texts(const fw::Group2D& g) {
  QStringList out;
  for (int i = 0; i < g.Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<fw::StringShape>(g.Item(i))) out << s->Text;
  return out;
}

}  // namespace

TEST(GraphDispatch, TypesShiftsAndNewGroups) {
  Graph t(100, 50, 300, 200);
  t.Row("a", {10, 20});
  t.Row("b", {30, -5});
  for (int kind : {0, 18, -1}) {
    auto g = t.Draw(kind);
    EXPECT_EQ(g->Count(), 0) << kind;
    EXPECT_EQ(t.graph.X3D, 0);
    EXPECT_EQ(t.graph.Y3D, 0);
  }
  t.Draw(15);
  EXPECT_EQ(t.graph.X3D, -6);
  EXPECT_EQ(t.graph.Y3D, 12);
  t.Draw(6);
  EXPECT_EQ(t.graph.X3D, 0);
  EXPECT_EQ(t.graph.Y3D, 0);
  auto first = t.Draw(1), second = t.Draw(1);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Count(), second->Count());
  EXPECT_EQ(second, t.graph.ChartObjs);
  // The flat and 3D forms reach the same renderer: the 3D one adds faces.
  EXPECT_GT(t.Draw(10)->Count(), t.Draw(1)->Count());
  EXPECT_GT(t.Draw(12)->Count(), t.Draw(3)->Count());
  for (int kind = -1; kind <= 18; ++kind) EXPECT_TRUE(AllFinite(*t.Draw(kind))) << kind;
}

TEST(GraphDispatch, StackedScaleIgnoresItsFlag) {
  Graph t(0, 0, 100, 100);
  t.data->StackedMaxValue = 100;
  t.data->StackedMinValue = -50;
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
  const double xs[] = {155, 255, 355}, heights[] = {50, 100, 200}, labelY[] = {220, 170, 70};
  for (int r = 0; r < 3; ++r) {
    auto bar = At<fw::RoundRectShape>(*g, r * 3);
    EXPECT_NEAR(bar->X, xs[r], 1e-3);
    EXPECT_NEAR(bar->Width, 90, 1e-3);
    EXPECT_NEAR(bar->Height, heights[r], 1e-3);
    EXPECT_NEAR(bar->Y + bar->Height / 2, 250, 1e-3);
    EXPECT_EQ(Rgb(bar->FillColor), "104,174,246");
    EXPECT_EQ(Rgb(bar->BorderColor), "1,1,1");
    auto label = At<fw::StringShape>(*g, r * 3 + 1);
    EXPECT_NEAR(label->X, xs[r], 1e-3);
    EXPECT_NEAR(label->Y, labelY[r], 1e-3);
    auto title = At<fw::StringShape>(*g, r * 3 + 2);
    EXPECT_NEAR(title->X, 100 + 50 + r * 100, 1e-3);
    EXPECT_NEAR(title->Y, 270, 1e-3);
  }
  EXPECT_EQ(Texts(*g), (QStringList{"10", "Alpha", "20", "Beta", "40", "Gamma"}));
}

TEST(ColumnChart, OneCategoryIn3DWithFaces) {
  Graph t(100, 50, 300, 200);
  t.Row("Alpha", {10}, RGB(100, 150, 200));
  t.Row("Beta", {20});
  t.Row("Gamma", {40});
  auto g = t.Draw(10);
  ASSERT_EQ(Kinds(*g).mid(0, 5),
            (QStringList{"RoundRectShape", "FigureShape", "FigureShape", "StringShape", "StringShape"}));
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
  const double left = first->X - 45, topY = first->Y - first->Height / 2;
  ASSERT_EQ(top->Count(), 3);
  EXPECT_NEAR(top->Segments()[0].x1, left, 1e-3);
  EXPECT_NEAR(top->Segments()[0].x2, left + 10, 1e-3);
  EXPECT_NEAR(top->Segments()[0].y2, topY - 12, 1e-3);
  EXPECT_EQ(Rgb(top->FillColor), "110,160,210");  // 10 lighter
  EXPECT_EQ(Rgb(side->FillColor), "40,90,140");   // 60 darker
  EXPECT_EQ(side->Fill, 100);
  EXPECT_NEAR(side->Segments()[1].x1, left + 90 + 10, 1e-3);
  EXPECT_TRUE(AllFinite(*g));
}

TEST(ColumnChart, TwoCategoriesNegativeValuesAndTheOrderOfShadowAndGradient) {
  Graph t(0, 0, 400, 200);
  t.Row("s0", {-10, 30});
  t.Row("s1", {20, 5});
  t.data->ColumnTitle[0] = "Q1";
  t.data->ColumnTitle[1] = "Q2";
  t.graph.Style->Shadow = true;
  t.graph.Style->Gradient = true;
  auto g = t.Draw(1);
  // s = 200 / 40 = 5; the zero line lies 50 above the bottom edge.
  auto negative = At<fw::RoundRectShape>(*g, 10);  // after ten shadow outlines
  EXPECT_NEAR(negative->Height, -50, 1e-3);
  EXPECT_NEAR(negative->Y + negative->Height / 2, 150, 1e-3);  // from the zero line
  EXPECT_NEAR(negative->Y - negative->Height / 2, 200, 1e-3);  // down to the bottom edge
  auto label = At<fw::StringShape>(*g, 11);  // a negative bar's gradient box has no lines
  EXPECT_EQ(label->Text, "-10");
  EXPECT_NEAR(label->Y, 200 - 10, 1e-3);
  EXPECT_EQ(g->Item(12)->Kind(), "RoundRectShape");  // the next series' shadow
  EXPECT_EQ(At<fw::RoundRectShape>(*g, 12)->Fill, 0);
  EXPECT_EQ(g->Item(22)->Kind(), "RoundRectShape");  // its bar, then gradient strips
  EXPECT_EQ(g->Item(23)->Kind(), "FigureShape");
  const QStringList texts = Texts(*g);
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
  Graph t(50, 20, 400, 200);
  t.Row("s0", {10, 20});
  t.Row("s1", {30, 40});
  t.data->ColumnTitle[0] = "C0";
  t.data->ColumnTitle[1] = "C1";
  auto g = t.Draw(3);
  auto bar = At<fw::RoundRectShape>(*g, 0);  // series 1 of category 1 first
  EXPECT_NEAR(bar->Width, 400, 1e-3);
  EXPECT_NEAR(bar->Height, 39.4875, 1e-3);
  EXPECT_NEAR(bar->X, 250, 1e-3);
  EXPECT_NEAR(bar->Y, 190.38125, 1e-3);
  EXPECT_EQ(Rgb(bar->BorderColor), "0,0,0");
  auto label = At<fw::StringShape>(*g, 1);
  EXPECT_EQ(label->Text, "40");
  EXPECT_NEAR(label->X, 435, 1e-3);
  EXPECT_NEAR(label->Y, 207.125, 1e-3);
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
  auto g = t.Draw(12);
  auto bar = At<fw::RoundRectShape>(*g, 0);
  EXPECT_NEAR(bar->Width, 430, 1e-3);
  EXPECT_NEAR(bar->Height, 37.4625, 1e-3);
  EXPECT_NEAR(bar->X, 235, 1e-3);
  EXPECT_NEAR(bar->Y, 220.14375, 1e-3);
  auto end = At<fw::FigureShape>(*g, 1);
  auto top = At<fw::FigureShape>(*g, 2);
  const fw::Segment e0 = end->Segments()[0], e2 = end->Segments()[2];
  EXPECT_NEAR(e0.x1, 450, 1e-3);
  EXPECT_NEAR(e0.y1, 201.4125, 1e-3);
  EXPECT_NEAR(e0.x2, 465, 1e-3);
  EXPECT_NEAR(e0.y2, 189.4125, 1e-3);
  EXPECT_NEAR(e2.x1, 465, 1e-3);
  EXPECT_NEAR(e2.y1, 226.875, 1e-3);
  EXPECT_NEAR(e2.y2, 238.875, 1e-3);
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
      EXPECT_NEAR(s->X, 25 - 30, 1e-3);
      EXPECT_NEAR(s->Y, 20 + 158.75, 1e-3);
    }
}

TEST(BarChart, OneCategoryTitlesEachBar) {
  Graph t(50, 20, 400, 200);
  t.Row("first", {10});
  t.Row("second", {-20});
  auto g = t.Draw(3);
  EXPECT_EQ(Texts(*g), (QStringList{"-20", "second", "10", "first"}));
  // k = 400 / 30; the zero line lies 20 k right of the left edge.
  auto negative = At<fw::RoundRectShape>(*g, 0);
  EXPECT_NEAR(negative->X - negative->Width / 2, 50 + 20 * 400 / 30.0, 1e-3);
  EXPECT_NEAR(negative->X + negative->Width / 2, 50, 1e-3);
  auto label = At<fw::StringShape>(*g, 1);
  EXPECT_NEAR(label->X, 50 + 15, 1e-3);
  auto title = At<fw::StringShape>(*g, 2);
  EXPECT_NEAR(title->Y, 20 + 100 + 50, 1e-3);  // the middle of slot 1 (S = 100)
}
