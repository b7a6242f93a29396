// The stacked area renderer (chart types 7 and 16).
#include <cmath>
#include <vector>

#include "charts/Chart123Graph.h"
#include "charts/GraphShapes.h"
#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"

namespace charts {

// Series stack upward. Each band's top is its scaled values added to the running tops in T, and
// its lower edge follows the previous tops saved in B.
void Chart123Graph::DrawStackedAreaChart() {
  ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  const bool threeD = Y3D != 0;
  // The width is reduced in the Style record itself, not in a copy, before d is derived from it.
  if (threeD) plot.width -= 8;  // the faces reach back into this strip
  const int32_t C = data.Columns(), R = data.Rows();
  const float d = C >= 2 ? plot.width / float(C - 1) : 0.f;
  const float s = float(GetStackedScale(plot.height, false));
  // A zero stacked range has no scale: the chart keeps its titles only. Fewer than two
  // categories give no band.
  const bool drawable = std::isfinite(s) && C >= 2;
  const float L = threeD ? plot.x - 15 : plot.x;
  const float e = threeD ? 15.f : 0.f;
  const float bottom = plot.y + plot.height;
  const auto X = [&](int32_t c) { return L + float(c) * d; };
  // Y converts a stacked height into a screen y: plot.y + height - t, lowered by e in 3D.
  const auto Y = [&](double t) { return double(plot.y) + (double(plot.height) - t) + e; };
  // T[c] holds the running top of category c, and B[c] holds the top before the current series was
  // added.
  std::vector<float> T(size_t(std::max(C, 0)) + 2, 0.f), B(T.size(), 0.f);

  for (int32_t r = 0; drawable && r <= R; ++r) {
    const ThemeStyle& series = RowStyleOf(r);
    const int32_t marker = data.RowDataPointer.at(size_t(r));
    const auto Marker = [&](int32_t c, double t) {
      modThemeStyle::DrawDataPoint(*ChartObjs, marker, series.FillColor, RGB(255, 255, 255), fw::ToInt32(X(c)),
                                   fw::ToInt32(double(plot.y) + (double(plot.height) - t)), 12, 12, QString());
    };
    auto band = std::make_shared<fw::FigureShape>();
    double tn = 0;  // the stacked height of the last category
    for (int32_t c = 0; c + 1 < C; ++c) {
      // Example: with s = 2, T[c] = 40 and a value of 10, t0 is 60 above the bottom edge.
      const double t0 = data.Value(r, c) * s + T[size_t(c)];
      const double t1 = data.Value(r, c + 1) * s + T[size_t(c) + 1];
      band->AddLine(X(c), Y(t0), X(c + 1), Y(t1));
      // Only the last series, the top of the stack, gets top faces. A face rising from left to
      // right is shaded -15, otherwise 20.
      if (threeD && r == R) {
        auto top = graphshapes::ClosedFigure({{double(X(c)) + 15, Y(t0) - 15},
                                              {double(X(c + 1)) + 15, Y(t1) - 15},
                                              {X(c + 1), Y(t1)},
                                              {X(c), Y(t0)}});
        top->BorderWidth = 1;
        top->Border = 100;
        top->BorderColor = RGB(0, 0, 0);
        top->Fill = series.FillTransparent;
        top->FillColor = modThemeStyle::GetDarkerColor(series.FillColor, t0 < t1 ? -15 : 20);
        ChartObjs->Append(top);
      }
      if (!threeD) Marker(c, t0);
      // T[c] is overwritten only after t0 has been read. T[c + 1] still holds the previous series'
      // top, which the next pass needs for its t0. The last category is updated after the loop.
      B[size_t(c)] = T[size_t(c)];
      T[size_t(c)] = float(t0);
      tn = t1;
    }
    const int32_t n = C - 1;
    if (!threeD) Marker(n, tn);
    B[size_t(n)] = T[size_t(n)];
    T[size_t(n)] = float(tn);
    // Every series gets a side face at the last category, from its top down to the previous top,
    // reaching 15 right and 15 up.
    if (threeD) {
      const double xn = X(n), yt = Y(tn), yb = double(bottom) - B[size_t(n)] + 15;
      auto side = graphshapes::ClosedFigure({{xn, yt}, {xn, yb}, {xn + 15, yb - 15}, {xn + 15, yt - 15}});
      side->BorderWidth = 1;
      side->Border = 100;
      side->BorderColor = RGB(0, 0, 0);
      side->FillColor = modThemeStyle::GetDarkerColor(series.FillColor, 30);
      side->Fill = series.FillTransparent;
      ChartObjs->Append(side);
    }
    const double xn = X(n);
    // B[0] is 0 for the first series, whose band closes along the bottom edge. A later band
    // instead retraces the previous series' tops from right to left.
    if (B[0] == 0) {
      const double base = double(bottom) - 1 + e;
      band->AddLine(xn, Y(tn), xn, base);
      band->AddLine(xn, base, L, base);
      band->AddLine(L, base, L, double(plot.y) + (double(plot.height) - data.Value(r, 0) * s) + e);
    } else {
      const auto Base = [&](int32_t c) { return double(bottom) - B[size_t(c)] + e; };
      band->AddLine(xn, Y(tn), xn, Base(n));
      for (int32_t c = n; c >= 1; --c) band->AddLine(X(c), Base(c), X(c - 1), Base(c - 1));
      band->AddLine(L, Base(0), L, double(bottom) - T[0] + e);
    }
    band->FillColor = series.FillColor;
    band->Fill = series.FillTransparent;
    band->Border = 100;
    band->BorderColor = RGB(0, 0, 0);
    // Inserting each band at 0 puts later series earlier in ChartObjs and every band ahead of the
    // faces and markers.
    ChartObjs->Insert(0, band);
  }

  // Dividers at the inner categories, from the top of the stack to the bottom edge. A
  // group of fewer than four shapes takes them at its front.
  for (int32_t k = 1; drawable && k <= C - 2; ++k) {
    // This is the same x as X(k): plot.x + k·d, 15 further left in 3D.
    const double xk = double(plot.x + float(k) * d) - (threeD ? 15 : 0);
    auto divider = graphshapes::Figure({{xk, double(bottom) - T[size_t(k)] + e, xk, double(bottom) + e}});
    divider->BorderColor = RGB(0, 0, 0);
    divider->BorderWidth = 1;
    divider->Border = 100;
    ChartObjs->Insert(4, divider);
  }
  for (int32_t k = 0; xAxis && k < C; ++k)
    ChartObjs->Append(graphshapes::Label(data.ColumnTitle.at(size_t(k)),
                                         double(xAxis->x) + double(float(k) * d) - (threeD ? 30 : 0),
                                         double(xAxis->y) + (threeD ? 15 : 0)));
}

}  // namespace charts
