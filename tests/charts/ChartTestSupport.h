#pragma once
// Small helpers of the chart tests: reading shapes out of groups and checking numbers.

#include <gtest/gtest.h>

#include <cmath>

#include "charts/Chart123Graph.h"
#include "framework/Graphics.h"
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

// A graph over a data set, with plot box and axis strips set as the chart model sets
// them: the x-axis strip 20 below the plot box, the y-axis strip 25 left of it.
struct GraphFixture {
  charts::Chart123Graph graph;
  charts::Chart123DataPtr data = std::make_shared<charts::Chart123Data>();
  std::unique_ptr<fw::Graphics> g = fw::Graphics::Recording(622, 332);
  GraphFixture(float x, float y, float w, float h) {
    graph.Constructor();
    graph.ChartData = data;
    graph.Style->x = x, graph.Style->y = y, graph.Style->width = w, graph.Style->height = h;
    graph.xAxis = std::make_shared<charts::ThemeStyle>();
    graph.yAxis = std::make_shared<charts::ThemeStyle>();
    graph.xAxis->x = x, graph.xAxis->y = y + h + 20;
    graph.yAxis->x = x - 25, graph.yAxis->y = y;
  }
  // A series in the given colour, marker kind and opacity of its own style.
  int32_t Row(const QString& title, std::vector<double> values, QColor fill = QColor(104, 174, 246), int32_t marker = 0,
              int32_t opacity = 100) {
    const int32_t r = data->AddRow(title, "", values);
    charts::ThemeStyle& s = *data->RowStyle[size_t(r)];
    s.FillColor = fill;
    s.BorderColor = QColor(1, 1, 1);
    s.GradientColor = QColor(0, 84, 148);
    s.FillTransparent = opacity;
    data->RowDataPointer[size_t(r)] = marker;
    return r;
  }
  void Titles(const QStringList& titles) {
    for (int i = 0; i < titles.size(); ++i) data->ColumnTitle.at(size_t(i)) = titles[i];
  }
  // Draws as the chart model does: the stacked range first.
  fw::Group2DPtr Draw(int kind) {
    data->CalculateStackedMinMax();
    return graph.Draw(*g, kind);
  }
};

inline QStringList Texts(const fw::Group2D& g) {
  QStringList out;
  for (int i = 0; i < g.Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<fw::StringShape>(g.Item(i))) out << s->Text;
  return out;
}

// The points of a figure: the start of its first segment, then every segment's end.
inline std::vector<std::pair<double, double>> Points(const fw::FigureShape& f) {
  std::vector<std::pair<double, double>> out;
  for (const fw::Segment& s : f.Segments()) {
    if (out.empty()) out.emplace_back(s.x1, s.y1);
    out.emplace_back(s.x2, s.y2);
  }
  return out;
}

// Expects the segments of a figure, each as x1, y1, x2, y2.
inline void ExpectSegments(const fw::FigureShape& f, const std::vector<fw::Segment>& want, const char* what) {
  ASSERT_EQ(f.Count(), int(want.size())) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    const fw::Segment& s = f.Segments()[i];
    EXPECT_NEAR(s.x1, want[i].x1, 1e-3) << what << " segment " << i;
    EXPECT_NEAR(s.y1, want[i].y1, 1e-3) << what << " segment " << i;
    EXPECT_NEAR(s.x2, want[i].x2, 1e-3) << what << " segment " << i;
    EXPECT_NEAR(s.y2, want[i].y2, 1e-3) << what << " segment " << i;
  }
}

// Expects a closed path: one segment from each point to the next, ending at the first.
inline void ExpectPath(const fw::FigureShape& f, const std::vector<std::pair<double, double>>& path,
                       const char* what) {
  std::vector<fw::Segment> want;
  for (size_t i = 0; i + 1 < path.size(); ++i)
    want.push_back({path[i].first, path[i].second, path[i + 1].first, path[i + 1].second});
  ExpectSegments(f, want, what);
}

}  // namespace charttest
