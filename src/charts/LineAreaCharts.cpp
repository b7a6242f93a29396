// The line and area renderers (chart types 5, 14, 6 and 15).
#include <cmath>

#include "charts/Chart123Graph.h"
#include "charts/GraphShapes.h"
#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"

namespace charts {
namespace {

using graphshapes::FiniteShare;
using modThemeStyle::GetDarkerColor;

// The value axis of the line and area charts: the whole value range takes 95 % of the
// plot height, the smallest value (or 0) on the bottom edge. A zero or unusable range
// puts every point on the bottom edge.
struct ValueAxis {
  float k = 0;  // drawing units per value unit
  float o = 0;  // top reference: y, moved up by the negative part of the range
  float height = 0;
  // k spreads the range over 95% of the height. FiniteShare makes k 0 for a zero range, so Y then
  // returns Bottom for every value.
  ValueAxis(const ThemeStyle& plot, const Chart123Data& data) : height(plot.height) {
    k = float(FiniteShare(double(plot.height - plot.height * 0.05f), data.MaxValue - data.MinValue));
    // The double quotient can be finite yet too large for a float; the cast then gives infinity,
    // which is reset to 0 here.
    if (!std::isfinite(k)) k = 0;
    // Example: height 200, MinValue -10, MaxValue 30 give k = 4.75 and o = y - 47.5. Y(-10) is
    // then y + 200, the bottom edge, and Y(30) is y + 10, leaving the top 5% free.
    o = data.MinValue < 0 ? float(plot.y + data.MinValue * k) : plot.y;
  }
  float Y(double v) const { return float(double(o + height) - v * double(k)); }
  // Bottom equals Y(0): the height where the value 0 sits and along which the area charts close.
  float Bottom() const { return o + height; }
};

// The distance between neighbouring points; 0 when there are fewer than two.
float ColumnStep(float width, int32_t columns) { return columns >= 2 ? width / float(columns - 1) : 0.f; }

}  // namespace

// Each series is drawn as C - 1 segments between neighbouring categories, S apart. 3D mode follows
// Y3D rather than a parameter.
void Chart123Graph::DrawLineChart() {
  const ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  const int32_t C = data.Columns(), R = data.Rows();
  const float S = ColumnStep(plot.width, C);
  const ValueAxis axis(plot, data);
  const bool threeD = Y3D != 0;
  float dx = 0, dy = 0;
  for (int32_t r = 0; r <= R; ++r) {
    const Color colour = RowStyleOf(r).FillColor;
    const int32_t marker = data.RowDataPointer.at(size_t(r));
    // dx and dy only shift the category titles.
    if (threeD) dx = -30, dy = 20;
    float xL = threeD ? plot.x - 15 : plot.x;
    for (int32_t j = 0; j + 1 < C; ++j) {
      const double vL = data.Value(r, j), vR = data.Value(r, j + 1);
      const float yL = axis.Y(vL), yR = axis.Y(vR), xR = xL + S;
      auto seg = std::make_shared<fw::FigureShape>();
      if (!threeD) {
        seg->Border = 100;
        seg->BorderWidth = 1;
        seg->BorderColor = colour;
        seg->AddLine(xL, yL, xR, yR);
      } else {
        seg->Fill = 100;
        seg->BorderWidth = 1;
        seg->Border = 100;
        seg->BorderColor = RGB(0, 0, 0);
        // A rising segment keeps the series colour; a falling or flat one is darkened with -20.
        // Because both values are multiplied by k, k = 0 makes every segment flat.
        seg->FillColor = vL * axis.k < vR * axis.k ? colour : GetDarkerColor(colour, -20);
        // The ribbon's depth edge is offset X3D sideways except at its two outer ends. With four
        // categories: j 0 has sL 0 and sR X3D; j 1 has X3D on both sides; j 2 has sL X3D and sR 0.
        // With two categories the single segment counts only as first, so its sR is X3D.
        const bool first = j == 0, last = j == C - 2 && !first;
        const double sL = first ? 0 : X3D, sR = last ? 0 : X3D;
        seg->AddLine(xL, yL, xL + sL, double(yL) + Y3D);
        seg->AddLine(xL + sL, double(yL) + Y3D, xR + sR, double(yR) + Y3D);
        seg->AddLine(xR + sR, double(yR) + Y3D, xR, yR);
        seg->AddLine(xR, yR, xL, yL);
      }
      ChartObjs->Append(seg);
      // In 2D each segment's marker is drawn at its left point and appended after the segment. The
      // last point's marker follows the loop.
      if (!threeD)
        modThemeStyle::DrawDataPoint(*ChartObjs, marker, colour, RGB(255, 255, 255), fw::ToInt32(xL), fw::ToInt32(yL),
                                     12, 12, QString());
      xL = xR;
    }
    // A single category draws no segment and therefore no marker.
    if (!threeD && C >= 2)
      modThemeStyle::DrawDataPoint(*ChartObjs, marker, colour, RGB(255, 255, 255), fw::ToInt32(xL),
                                   fw::ToInt32(axis.Y(data.Value(r, C - 1))), 12, 12, QString());
  }
  for (int32_t c = 0; xAxis && c < C; ++c)
    ChartObjs->Append(graphshapes::Label(data.ColumnTitle.at(size_t(c)), double(xAxis->x) + double(c * S) + dx,
                                         double(xAxis->y) + dy));
}

// Series are drawn from last to first. Each area is a closed outline: the top edge, the right end
// down to the base, the base, and the left end back up.
void Chart123Graph::DrawAreaChart() {
  const ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  const int32_t C = data.Columns(), R = data.Rows();
  const float S = ColumnStep(plot.width, C);
  const ValueAxis axis(plot, data);
  const bool threeD = Y3D != 0;
  const double opacity = plot.FillTransparent;
  float dx = 0, dy = 0;
  for (int32_t r = R; r >= 0; --r) {
    const Color colour = RowStyleOf(r).FillColor;
    // 3D depth: -15 for the first series up to 0 for the last; a single series has no
    // step between the two ends and takes 0.
    int32_t d = 0;
    if (threeD) {
      dx = -30, dy = 20;
      // Example with R = 3: r 0 gives -15, r 1 gives -10, r 2 gives -5, and r 3 gives 0.
      d = R > 0 ? fw::ToInt32(15.0 / R * r - 15) : 0;
    }
    // dx and dy are set before this skip, so the titles still shift in 3D.
    if (C < 2) continue;  // no top edge: no area, ribbon or end face
    auto area = std::make_shared<fw::FigureShape>();
    // b lies one unit above Bottom, lowered by the depth: d = -15 puts it 14 below Bottom. xb is
    // where the base ends on the left.
    const float b = axis.Bottom() - 1 - float(d);
    const float xb = plot.x + float(d) + float(X3D);
    // p is the list size before this series' ribbons. Inserting the area at p therefore places it
    // ahead of those ribbons and the end face, but after earlier series' shapes.
    const int p = ChartObjs->Count();
    float xL = plot.x + float(d);
    for (int32_t j = 0; j + 1 < C; ++j) {
      const double vL = data.Value(r, j), vR = data.Value(r, j + 1);
      const float yL = axis.Y(vL), yR = axis.Y(vR), xR = xL + S;
      area->AddLine(xL, yL, xR, yR);
      if (threeD) {
        auto ribbon = std::make_shared<fw::FigureShape>();
        ribbon->BorderWidth = 1;
        ribbon->Border = 100;
        ribbon->BorderColor = RGB(0, 0, 0);
        // A rising ribbon is darkened with -15 and a falling or flat one with 20.
        ribbon->FillColor = vL * axis.k < vR * axis.k ? GetDarkerColor(colour, -15) : GetDarkerColor(colour, 20);
        ribbon->Fill = opacity;
        ribbon->AddLine(xL, yL, double(xL) + X3D, double(yL) + Y3D);
        ribbon->AddLine(double(xL) + X3D, double(yL) + Y3D, double(xR) + X3D, double(yR) + Y3D);
        ribbon->AddLine(double(xR) + X3D, double(yR) + Y3D, xR, yR);
        ribbon->AddLine(xR, yR, xL, yL);
        ChartObjs->Append(ribbon);
      }
      xL = xR;
    }
    const float xl = xL, yl = axis.Y(data.Value(r, C - 1));
    area->AddLine(xl, yl, xl, b);
    area->AddLine(xl, b, xb, b);
    // The left edge rises at xb from Bottom - 1, not from b, to the first point lowered by Y3D.
    area->AddLine(xb, axis.Bottom() - 1, xb, double(axis.Y(data.Value(r, 0))) + Y3D);
    area->Border = 100;
    area->FillColor = colour;
    area->Fill = opacity;
    area->BorderColor = RGB(0, 0, 0);
    ChartObjs->Insert(p, area);
    // The end face spans from the last point to its copy offset by X3D and Y3D, and down to b.
    if (threeD) {
      auto end = std::make_shared<fw::FigureShape>();
      end->BorderWidth = 1;
      end->Border = opacity;
      end->BorderColor = RGB(0, 0, 0);
      end->FillColor = GetDarkerColor(colour, 30);
      end->Fill = opacity;
      const double xs = double(xl) + X3D, ys = double(yl) + Y3D;
      end->AddLine(xs, ys, xl, yl);
      end->AddLine(xl, yl, xl, b);
      end->AddLine(xl, b, xs, b);
      end->AddLine(xs, b, xs, ys);
      ChartObjs->Append(end);
    }
  }
  for (int32_t c = 0; xAxis && c < C; ++c)
    ChartObjs->Append(graphshapes::Label(data.ColumnTitle.at(size_t(c)), double(xAxis->x) + double(c * S) + dx,
                                         double(xAxis->y) + dy, opacity));
}

}  // namespace charts
