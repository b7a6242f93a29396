#pragma once
// Small helpers of the chart tests: reading shapes out of groups and checking numbers.

#include <gtest/gtest.h>

#include <cmath>

#include "charts/Chart123Graph.h"
#include "framework/Shapes.h"

namespace charttest {

template <class T>
std::shared_ptr<T> At(const fw::Group2D& g, int i) {
  auto s = std::dynamic_pointer_cast<T>(g.Item(i));
  EXPECT_NE(s, nullptr) << "shape " << i << " is a " << g.Item(i)->Kind().toStdString();
  return s;
}

inline QStringList Kinds(const fw::Group2D& g) {
  QStringList out;
  for (int i = 0; i < g.Count(); ++i) out << g.Item(i)->Kind();
  return out;
}

inline bool AllFinite(const fw::Object2D& shape) {
  for (double v : fw::ShapeNumbers(shape))
    if (!std::isfinite(v)) return false;
  return true;
}

inline QString Rgb(const QColor& c) { return QString("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()); }

// A graph that fills its plot box with the first row's fill colour.
class FakeGraph : public charts::Chart123Graph {
 public:
  int draws = 0;
  std::vector<int32_t> kinds;
  fw::Group2DPtr Draw(fw::Graphics& g, int32_t kind) override {
    ++draws;
    kinds.push_back(kind);
    auto group = Chart123Graph::Draw(g, kind);
    auto box = std::make_shared<fw::RectShape>();
    box->X = Style->x + Style->width / 2.0;
    box->Y = Style->y + Style->height / 2.0;
    box->Width = Style->width;
    box->Height = Style->height;
    box->BorderWidth = 0;
    if (ChartData && ChartData->Rows() >= 0 && ChartData->RowStyle[0]) box->FillColor = ChartData->RowStyle[0]->FillColor;
    group->Append(box);
    return group;
  }
};

}  // namespace charttest
