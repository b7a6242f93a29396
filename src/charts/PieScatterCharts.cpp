// The scatter renderer (chart type 9) and the pie renderer (chart types 8 and 17).
#include <algorithm>
#include <cmath>

#include "charts/Chart123Graph.h"
#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"

namespace charts {

void Chart123Graph::DrawScatterChart() {
  const Chart123Data& data = *ChartData;
  // Column 1 exists in the value table once there is at least one value column.
  if (data.Columns() < 1) return;
  for (int32_t r = 0; r <= data.Rows(); ++r)
    modThemeStyle::DrawDataPoint(*ChartObjs, data.RowDataPointer.at(size_t(r)), RowStyleOf(r).FillColor,
                                 RGB(255, 255, 255), fw::ToInt32(data.Value(r, 0)), fw::ToInt32(data.Value(r, 1)),
                                 12, 12, QString());
}

void Chart123Graph::DrawPieChart(bool threeD) {
  constexpr double kTwoPi = 6.283185307179586, kHalfPi = 1.5707963267948966;
  const ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  const int32_t C = data.Columns(), R = data.Rows();
  const int32_t b = threeD ? (C == 1 ? 12 : 8) : 0;
  const float m = threeD ? 14.f : 5.f;
  int32_t across = 0;
  float Lc = plot.width, Kc = plot.height, D = std::min(plot.height, plot.width);
  if (C >= 2) {
    const int32_t half = fw::ToInt32(std::ceil(C / 2.0));  // three pies make two cells
    const int32_t down = plot.width < plot.height ? half : 2;
    across = plot.width < plot.height ? 2 : half;
    Lc = plot.width / float(across);
    Kc = plot.height / float(down);
    D = std::min(Lc, Kc) - m;
  }
  double a = 0;
  int32_t column = 0, row = 0;
  for (int32_t c = 0; c < C; ++c) {
    const float Mx = plot.x + Lc * float(column) + Lc / 2;
    float My = plot.y + Kc * float(row) + Kc / 2;
    if (++column == across) column = 0, ++row;
    My -= float(b);
    double t = 0;
    for (int32_t r = 0; r <= R; ++r) t += data.Value(r, c);
    // A pie whose values sum to 0 has no shares: it is left out and the running angle
    // stays where it was.
    if (t == 0 || !std::isfinite(t)) continue;
    for (int32_t n = b; n >= 0; --n) {
      for (int32_t r = 0; r <= R; ++r) {
        const double v = data.Value(r, c);
        const Color colour = RowStyleOf(r).FillColor;
        auto slice = std::make_shared<fw::ArcShape>();
        double angle = kTwoPi / (100 / ((v / t) * 100));
        if (!std::isfinite(angle)) angle = 0;
        slice->ArcAngle = angle;
        slice->StartAngle = a - kHalfPi;
        a += angle;
        slice->X = Mx;
        slice->Y = My;
        slice->Width = D;
        slice->Height = D;
        if (n == 0) {
          slice->FillColor = colour;
        } else {
          slice->X = double(Mx) + n / 1.5;
          slice->Y = double(My) + n;
          slice->FillColor = modThemeStyle::GetDarkerColor(colour, -45);
        }
        slice->Fill = plot.FillTransparent;
        ChartObjs->Append(slice);
      }
    }
  }
}

}  // namespace charts
