// The stacked column renderer (chart types 2 and 11).
#include <cmath>
#include <vector>

#include "charts/Chart123Graph.h"
#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"

namespace charts {

// Each category is one column, built from the series' segments stacked from the bottom up.
// totals[c] holds how high column c has grown so far.
void Chart123Graph::DrawStackedColumnChart(bool threeD) {
  const ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  const int32_t C = data.Columns(), R = data.Rows();
  if (C < 1) return;
  std::vector<float> totals(size_t(C), 0.f);
  // Example: width 400 and four columns give G = 100, gap = 10 and W = 90.
  const float G = plot.width / float(C);
  const float gap = G * 0.1f;
  const float W = G - gap;
  // GetStackedScale gives drawing units per value unit. A non-finite scale stops the segments, but
  // the titles are still drawn.
  const double s = GetStackedScale(plot.height, threeD);
  const bool drawable = std::isfinite(s);  // a zero stacked range leaves the titles only
  const float moveX = threeD ? -15.f : 0.f, moveY = threeD ? 20.f : 0.f;
  for (int32_t c = 0; c < C; ++c) {
    for (int32_t r = 0; drawable && r <= R; ++r) {
      const double v = data.Value(r, c);
      const ThemeStyle& series = RowStyleOf(r);
      auto seg = std::make_shared<fw::RoundRectShape>();
      seg->Width = W;
      seg->Height = v * s;
      seg->X = double(float(plot.x + W / 2 + c * G)) + gap / 2.0;
      // A segment's lower edge sits at plot.y + height - totals. Example: height 200, totals 60
      // and Height 40 put the centre at y + 120, spanning y + 100 to y + 140.
      seg->Y = double(plot.y) + plot.height - totals[size_t(c)] - seg->Height / 2;
      seg->Border = 100;
      seg->BorderColor = RGB(0, 0, 0);
      seg->FillColor = series.FillColor;
      seg->Fill = series.FillTransparent;
      seg->X += moveX;
      seg->Y += moveY;
      seg->CornerHeight = 0;
      seg->CornerWidth = 0;
      ChartObjs->Append(seg);
      // Only the last series gets a top face. size W equals the width, so the faces are 15 by 18.
      if (threeD) MakeRect3D(*seg, W, r != R);
      if (plot.Gradient)
        modThemeStyle::GradientRect(*ChartObjs, seg->FillColor, modThemeStyle::GetDarkerColor(seg->FillColor, -60),
                                    float(seg->X), float(seg->Y), float(seg->Width), float(seg->Height), 0);
      auto label = std::make_shared<fw::StringShape>();
      label->Text = fw::NumberText(v);
      label->X = seg->X;
      // The label stands 15 below the segment's top.
      label->Y = seg->Y - seg->Height / 2 + 15;
      ChartObjs->Append(label);
      // totals grows by the signed Height, so a negative value lowers the segment that follows.
      totals[size_t(c)] = float(totals[size_t(c)] + seg->Height);
    }
    if (xAxis) {
      auto title = std::make_shared<fw::StringShape>();
      title->Text = data.ColumnTitle.at(size_t(c));
      // The title is centred on its group and shifts 30 left in 3D, not by moveX.
      title->X = double(float(xAxis->x + c * G)) + G / 2.0 + (threeD ? -30 : 0);
      title->Y = double(xAxis->y) + moveY;
      ChartObjs->Append(title);
    }
  }
}

}  // namespace charts

namespace charts {

// Each category is one horizontal bar, built from the series' segments stacked left to right.
// totals[i] holds how far bar i has grown.
void Chart123Graph::DrawStackedBarChart(bool threeD) {
  const ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  const int32_t C = data.Columns(), R = data.Rows();
  if (C < 1) return;
  std::vector<float> totals(size_t(C), 0.f);
  // P is a group's height, rounded to whole units. Q, the bar thickness, is 90% of P, and in 3D a
  // further 20% of P less: P = 50 gives Q = 45, or 35 in 3D.
  const int32_t P = fw::ToInt32(double(plot.height) / C);
  int32_t Q = fw::ToInt32(P - P * 0.1);
  if (threeD) Q = fw::ToInt32(Q - P * 0.2);
  // top is the centre y of the first category's bar.
  const int32_t top = fw::ToInt32(plot.y + Q / 2.0);
  const double s = GetStackedScale(plot.width, threeD);
  const bool drawable = std::isfinite(s);  // a zero stacked range leaves the titles only
  for (int32_t i = 0; i < C; ++i) {
    for (int32_t j = 0; drawable && j <= R; ++j) {
      const double v = data.Value(j, i);
      const ThemeStyle& series = RowStyleOf(j);
      auto seg = std::make_shared<fw::RoundRectShape>();
      seg->Height = Q;
      seg->Width = v * s;
      seg->Y = double(top) + double(P) * i;
      // The centre is half the width past the running total, so the segment's left edge falls at
      // plot.x + totals[i].
      seg->X = double(plot.x) + seg->Width / 2 + totals[size_t(i)];
      seg->Border = 100;
      seg->BorderColor = RGB(0, 0, 0);
      seg->FillColor = series.FillColor;
      seg->Fill = series.FillTransparent;
      if (threeD) {
        seg->X -= 30;
        seg->Y += 20;
        // The extra P * 0.2 shift down matches the 20% of P taken off the thickness in 3D.
        seg->Y += P * 0.2;
      }
      ChartObjs->Append(seg);
      // size Q equals the Height, so the faces are Q/4 high. Only the last series draws an end
      // face.
      if (threeD) MakeRect3DHorz(*seg, float(Q), j != R);
      if (plot.Gradient)
        modThemeStyle::GradientRect(*ChartObjs, modThemeStyle::GetDarkerColor(seg->FillColor, -60), seg->FillColor,
                                    float(seg->X), float(seg->Y), float(seg->Width), float(seg->Height), 1);
      auto label = std::make_shared<fw::StringShape>();
      label->Text = fw::NumberText(v);
      // The label sits 13 back from the segment's end at X + Width/2.
      label->X = seg->X + seg->Width / 2 - 13;
      label->Y = seg->Y;
      ChartObjs->Append(label);
      totals[size_t(i)] = float(totals[size_t(i)] + seg->Width);
    }
    if (yAxis) {
      auto title = std::make_shared<fw::StringShape>();
      title->Text = data.ColumnTitle.at(size_t(i));
      title->Y = double(yAxis->y) + double(P) * i + P / 2.0 + (threeD ? 20 : 0);
      title->X = double(yAxis->x) + (threeD ? -30 : 0);
      title->Rotation = -1.57;
      ChartObjs->Append(title);
    }
  }
}

}  // namespace charts
