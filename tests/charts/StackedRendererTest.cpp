// The stacked column and stacked bar renderers, read from the shapes they build.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/Chart123Graph.h"

using namespace charts;
using charttest::AllFinite;
using charttest::At;
using charttest::Kinds;

namespace {

// Series in one colour, filled at their own opacity of 80.
struct Stack : charttest::GraphFixture {
  using GraphFixture::GraphFixture;
  void Row(std::vector<double> values) { GraphFixture::Row("s", std::move(values), QColor(250, 72, 72), 0, 80); }
};

}  // namespace

TEST(StackedColumnChart, WorkedExampleFlatAnd3D) {
  for (bool threeD : {false, true}) {
    Stack t(50, 40, 300, 200);
    t.Row({3, 4, 10});
    t.Row({2, 0, 0});
    t.data->ColumnTitle[0] = "C0";
    t.graph.Style->Shadow = true;  // never honoured here
    auto g = t.Draw(threeD ? 11 : 2);
    auto lower = At<fw::RoundRectShape>(*g, 0);
    EXPECT_NEAR(lower->Width, 90, 1e-3);
    EXPECT_NEAR(lower->Height, 60, 1e-3);
    EXPECT_NEAR(lower->X, threeD ? 85 : 100, 1e-3);
    EXPECT_NEAR(lower->Y, threeD ? 230 : 210, 1e-3);
    EXPECT_EQ(lower->CornerWidth, 0);
    EXPECT_EQ(lower->Fill, 80);
    EXPECT_EQ(lower->Border, 100);
    if (!threeD) {
      EXPECT_EQ(Kinds(*g).mid(0, 5),
                (QStringList{"RoundRectShape", "StringShape", "RoundRectShape", "StringShape", "StringShape"}));
      EXPECT_NEAR(At<fw::StringShape>(*g, 1)->Y, 195, 1e-3);
      auto upper = At<fw::RoundRectShape>(*g, 2);
      EXPECT_NEAR(upper->Y, 160, 1e-3);
      EXPECT_NEAR(At<fw::StringShape>(*g, 3)->Y, 155, 1e-3);
      auto title = At<fw::StringShape>(*g, 4);
      EXPECT_EQ(title->Text, "C0");
      EXPECT_NEAR(title->X, 100, 1e-3);
    } else {
      // Side face only for the lower segment, top and side for the last series.
      EXPECT_EQ(Kinds(*g).mid(0, 7), (QStringList{"RoundRectShape", "FigureShape", "StringShape", "RoundRectShape",
                                                  "FigureShape", "FigureShape", "StringShape"}));
      EXPECT_NEAR(At<fw::RoundRectShape>(*g, 3)->Y, 180, 1e-3);
      auto title = At<fw::StringShape>(*g, 7);
      EXPECT_NEAR(title->X, 70, 1e-3);
      // Faces 15 deep and 18 high: the size is the segment's own width.
      auto side = At<fw::FigureShape>(*g, 1);
      EXPECT_NEAR(side->Segments()[0].x2 - side->Segments()[0].x1, 15, 1e-3);
      EXPECT_NEAR(side->Segments()[0].y1 - side->Segments()[0].y2, 18, 1e-3);
    }
  }
}

TEST(StackedBarChart, BandsAndWorkedExample) {
  Stack five(50, 100, 300, 200);
  five.Row({1, 1, 1, 1, 10});
  auto flat = five.Draw(4);
  const double centres[] = {118, 158, 198, 238, 278};
  for (int i = 0; i < 5; ++i) {
    auto seg = At<fw::RoundRectShape>(*flat, i * 3);
    EXPECT_NEAR(seg->Y, centres[i], 1e-3);
    EXPECT_NEAR(seg->Height, 36, 1e-3);
    auto title = At<fw::StringShape>(*flat, i * 3 + 2);
    EXPECT_NEAR(title->Y, 100 + 20 + 40 * i, 1e-3);
    EXPECT_DOUBLE_EQ(title->Rotation, -1.57);
  }
  auto deep = five.Draw(13);
  auto first = At<fw::RoundRectShape>(*deep, 0);
  EXPECT_NEAR(first->Height, 28, 1e-3);
  EXPECT_NEAR(first->Y, 142, 1e-3);

  Stack t(50, 40, 300, 200);
  t.Row({3, 10});
  t.Row({2, 0});
  auto g = t.Draw(4);
  auto a = At<fw::RoundRectShape>(*g, 0);
  EXPECT_NEAR(a->Width, 90, 1e-3);
  EXPECT_NEAR(a->X, 95, 1e-3);
  EXPECT_NEAR(At<fw::StringShape>(*g, 1)->X, 127, 1e-3);
  auto b = At<fw::RoundRectShape>(*g, 2);
  EXPECT_NEAR(b->X, 170, 1e-3);
  EXPECT_NEAR(At<fw::StringShape>(*g, 3)->X, 187, 1e-3);
}

TEST(StackedCharts, LimitsDrawWithoutFailing) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
    int columns;
    int texts;
  } cases[] = {
      {"empty", {}, -2, 0},
      {"zero range", {{0, 0}, {0, 0}}, -2, 2},
      {"negative and zero", {{-5, 0}, {3, 7}}, -2, 6},
      {"categories without series", {}, 3, 3},
  };
  for (const Case& c : cases) {
    for (int kind : {2, 11, 4, 13}) {
      Stack t(10, 10, 300, 200);
      for (const auto& r : c.rows) t.Row(r);
      if (c.columns >= 0) t.data->SetColumns(c.columns);
      t.graph.Style->Gradient = true;
      auto g = t.Draw(kind);
      int texts = 0;
      for (int i = 0; i < g->Count(); ++i) texts += g->Item(i)->Kind() == "StringShape";
      EXPECT_EQ(texts, c.texts) << c.name << " kind " << kind;
      EXPECT_TRUE(AllFinite(*g)) << c.name << " kind " << kind;
    }
  }
}

namespace {
// The order of a drawing in short: R a box, F a face (a figure of several segments),
// g a run of gradient strips, S a text.
QString Order(const fw::Group2D& g) {
  QString out;
  for (int i = 0; i < g.Count(); ++i) {
    const QString kind = g.Item(i)->Kind();
    if (kind == "RoundRectShape") out += 'R';
    else if (kind == "StringShape") out += 'S';
    else if (auto f = std::dynamic_pointer_cast<fw::FigureShape>(g.Item(i)); f && f->Count() > 1) out += 'F';
    else if (!out.endsWith('g')) out += 'g';
  }
  return out;
}
}  // namespace

TEST(StackedCharts, GradientsFacesAndNegativeSegmentsInOrder) {
  struct Case {
    int kind;
    const char* order;  // series 0, then the last series, then the title
  } cases[] = {
      {2, "RgS" "RgS" "S"},
      {11, "RFgS" "RFgFgS" "S"},  // top face and its strips on the last series only
      {4, "RgS" "RgS" "S"},
      {13, "RFgS" "RFFgS" "S"},  // the end face's strips (and the segment's) with every segment
  };
  for (const Case& c : cases) {
    Stack t(50, 40, 300, 200);
    t.Row({3});
    t.Row({2});
    t.graph.Style->Gradient = true;
    auto g = t.Draw(c.kind);
    EXPECT_EQ(Order(*g), c.order) << c.kind;
  }
  // The 3D stacked bar's faces rise by a quarter of the thickness: Q = 140, dy = 35.
  Stack bar(50, 40, 300, 200);
  bar.Row({3});
  bar.Row({2});
  auto g = bar.Draw(13);
  auto top = At<fw::FigureShape>(*g, 1);
  EXPECT_NEAR(top->Segments()[0].y1 - top->Segments()[0].y2, 35, 1e-3);
  EXPECT_EQ(Kinds(*g).mid(3, 3), (QStringList{"RoundRectShape", "FigureShape", "FigureShape"}));

  // A negative segment lies below the current top of the stack, gets no gradient strips,
  // and its label stands 15 below its lower edge; the total falls.
  Stack neg(50, 40, 300, 200);
  neg.Row({4});
  neg.Row({-1});
  neg.Row({1});
  neg.graph.Style->Gradient = true;
  auto gn = neg.Draw(2);
  EXPECT_EQ(Order(*gn), "RgS" "RS" "RgS" "S");
  const double s = 200 / 4.0;  // the column sums to 4
  std::vector<std::shared_ptr<fw::RoundRectShape>> boxes;
  std::vector<std::shared_ptr<fw::StringShape>> labels;
  for (int i = 0; i < gn->Count(); ++i) {
    if (auto b = std::dynamic_pointer_cast<fw::RoundRectShape>(gn->Item(i))) boxes.push_back(b);
    if (auto l = std::dynamic_pointer_cast<fw::StringShape>(gn->Item(i))) labels.push_back(l);
  }
  ASSERT_EQ(boxes.size(), 3u);
  auto low = boxes[1];
  EXPECT_NEAR(low->Height, -s, 1e-3);
  EXPECT_NEAR(low->Y + low->Height / 2, 240 - 4 * s, 1e-3);  // its upper edge: the top of the first
  EXPECT_EQ(labels[1]->Text, "-1");
  EXPECT_NEAR(labels[1]->Y, 240 - 3 * s + 15, 1e-3);
  auto last = boxes[2];
  EXPECT_NEAR(last->Y - last->Height / 2, 240 - 4 * s, 1e-3);  // stands on the fallen total
}
