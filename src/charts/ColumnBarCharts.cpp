// The column and bar renderers (chart types 1, 10, 3 and 12) and their 3D faces.
#include <cmath>

#include "charts/Chart123Graph.h"
#include "charts/GraphShapes.h"
#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"
#include "framework/Errors.h"

namespace charts {
namespace {

using graphshapes::Figure;
using modThemeStyle::GetDarkerColor;

// Every label in this file goes through this helper, so the plot's FillTransparent (or 100 for
// column titles) becomes the label's Fill.
std::shared_ptr<fw::StringShape> Text(const QString& text, double x, double y, double fill) {
  return graphshapes::Label(text, x, y, fill);
}

// How far a zero column's label stands above the column's top (its baseline).
constexpr double kZeroLabelGap = 4;

// The quotient is narrowed to float for the layout arithmetic and is 0 when parts is 0. For
// example, Share(400, 4) is 100 and Share(400, 0) is 0, so an empty table gives zero widths
// instead of infinities.
float Share(double total, double parts) { return float(graphshapes::FiniteShare(total, parts)); }

}  // namespace

// Each category (column c) gets a group of bars, one for each series r from 0 to R inclusive, so R
// + 1 bars per group. A bar's X and Y are its centre: MakeRect3D and the label arithmetic take
// half its width and height off them.
void Chart123Graph::DrawColumnChart(bool threeD) {
  const ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  // In 3D everything moves 30 left and 20 down, because the faces reach right and up from each
  // bar.
  const float moveX = threeD ? -30.f : 0.f, moveY = threeD ? 20.f : 0.f;
  const int32_t C = data.Columns(), R = data.Rows();
  // L is a group's width and K the gap inside it; U is one series' slot and W its gap, so a bar is
  // U - W wide. Example: width 420, two columns, three series (R = 2) give L = 210, K = 21, U =
  // 63, W = 6.3 and a bar width of 56.7.
  const float L = C == 1 ? plot.width : Share(threeD ? plot.width - 20.0 : plot.width, C);
  const float K = C == 1 ? 0.f : L * 0.1f;
  const float U = Share(double(L) - K, double(R) + 1);
  const float W = U * 0.1f;
  const double range = data.MaxValue - data.MinValue;
  // s is drawing units per value unit. A zero range divides by 0 and gives an infinite or
  // undefined s, which drawable catches.
  const float s = float((threeD ? plot.height + 20.0 : double(plot.height)) / range);
  const bool drawable = range != 0 && std::isfinite(s);  // a zero range leaves the titles only
  // J lifts the zero line above the bottom edge by the negative part of the range. With MinValue
  // -10 and s 5 it sits 50 higher, leaving room for negative bars below it.
  const float J = data.MinValue < 0 ? float(plot.y + data.MinValue * s) : plot.y;

  for (int32_t c = 0; c < C; ++c) {
    for (int32_t r = 0; r <= R; ++r) {
      if (drawable) {
        const double v = data.Value(r, c);
        const ThemeStyle& series = RowStyleOf(r);
        auto bar = std::make_shared<fw::RoundRectShape>();
        bar->Width = double(U) - W;
        bar->Height = v * s;
        bar->X = double(plot.x) + U / 2.0 + c * double(L) + K / 2.0 + r * double(U) + W / 2.0 + moveX;
        // The bar's edge on the zero line is J + plot.height for either sign. A positive Height
        // puts the centre above that line, and a negative Height puts it below.
        bar->Y = double(J) + plot.height - bar->Height / 2 + moveY;
        bar->Border = plot.FillTransparent;
        bar->Fill = plot.FillTransparent;
        bar->FillColor = series.FillColor;
        bar->BorderColor = series.BorderColor;
        // The shadow is appended before the bar itself, so it comes earlier in ChartObjs.
        if (plot.Shadow)
          modThemeStyle::ShadowRect(*ChartObjs, fw::ToInt32(bar->X), fw::ToInt32(bar->Y), fw::ToInt32(bar->Width),
                                    fw::ToInt32(bar->Height));
        ChartObjs->Append(bar);
        // The faces follow the bar. The slot U passed as size never equals the bar width U - W, so
        // columns always get the smaller 10 by 12 faces.
        if (threeD) MakeRect3D(*bar, U, false);
        if (plot.Gradient)
          modThemeStyle::GradientRect(*ChartObjs, bar->FillColor, GetDarkerColor(bar->FillColor, -60), float(bar->X),
                                      float(bar->Y), float(bar->Width), float(bar->Height), 0);
        // A positive value puts the label 20 below the column's top, inside it. A negative one
        // puts it 10 above the lower end, since Y - Height/2 is that end when Height is negative.
        double labelY = bar->Y - bar->Height / 2 + (v >= 0 ? 20 : -10);
        // A column of 0 has no height to hold its label: 20 below its top would put the
        // label on the title under the axis. It stands just above the column's top
        // instead, in 3D above the top face (a column chart's faces are 12 high).
        if (v == 0) labelY = bar->Y - (threeD ? 12 : 0) - kZeroLabelGap;
        ChartObjs->Append(Text(fw::NumberText(v), bar->X, labelY, plot.FillTransparent));
      }
      // With a single column, each series title stands under its own bar; with several columns,
      // one title is drawn per group instead.
      if (C == 1 && xAxis)
        ChartObjs->Append(Text(data.RowTitle.at(size_t(r)), double(xAxis->x) + U / 2.0 + r * double(U) + moveX,
                               double(xAxis->y) + moveY, plot.FillTransparent));
    }
    if (C > 1 && xAxis) {
      // The title is centred on its group and takes a fixed fill of 100, not the plot's
      // transparency.
      auto title = Text(data.ColumnTitle.at(size_t(c)), double(xAxis->x) + c * double(L) + L / 2.0 + moveX,
                        double(xAxis->y) + moveY, 100);
      ChartObjs->Append(title);
    }
  }
}

// Adds a top face and a right side face, each an open figure of three segments offset dx right and
// dy up from the rectangle's edges, taking shape.X and Y as its centre.
void Chart123Graph::MakeRect3D(const fw::RoundRectShape& shape, float size, bool noTop) {
  const double w = shape.Width, h = std::fabs(shape.Height);
  const double left = shape.X - w / 2, top = shape.Y - h / 2, right = left + w, bottom = top + h;
  // full holds only when size equals the width exactly, as in the stacked column chart where both
  // are W. The faces are then 15 by 18, otherwise 10 by 12. The w != 0 test keeps the quotient
  // finite.
  const bool full = w != 0 && double(size) / w == 1;
  const int32_t dx = full ? 15 : 10, dy = full ? 18 : 12;
  // noTop lets a stacked segment skip the top face, since the segment above it sits there.
  if (!noTop) {
    auto face = Figure({{left, top, left + dx, top - dy}, {left + dx, top - dy, left + dx + w, top - dy},
                      {left + dx + w, top - dy, right, top}});
    face->Border = shape.Border;
    face->BorderColor = shape.BorderColor;
    // The top face takes GetDarkerColor with 10 and the side face -60, so the front and the two
    // faces are each shaded differently.
    face->FillColor = GetDarkerColor(shape.FillColor, 10);
    face->Fill = shape.Fill;
    ChartObjs->Append(face);
    if (Style->Gradient)
      modThemeStyle::GradientRectAngle(*ChartObjs, dy, face->FillColor, GetDarkerColor(face->FillColor, -60),
                                       fw::ToInt32(left), float(top), float(dx), float(w), 1);
  }
  auto side = Figure({{right, top, right + dx, top - dy}, {right + dx, top - dy, right + dx, bottom - dy},
                    {right + dx, bottom - dy, right, bottom}});
  side->Border = shape.Border;
  side->BorderColor = shape.BorderColor;
  side->FillColor = GetDarkerColor(shape.FillColor, -60);
  ChartObjs->Append(side);
}

// This is DrawColumnChart turned on its side: groups run down the plot, bars grow right from the
// zero line, and X, Y are centres. Both loops run backwards, so the last series of the last
// category is appended first and the first series of the first category last.
void Chart123Graph::DrawBarChart(bool threeD) {
  const ThemeStyle& plot = *Style;
  const Chart123Data& data = *ChartData;
  const float moveX = threeD ? -30.f : 0.f, moveY = threeD ? 20.f : 0.f;
  const int32_t C = data.Columns(), R = data.Rows();
  // B is a group's height and g its gap; S is a series' slot and s its gap, so bars are S - s
  // high. Example: height 305, five columns, two series (R = 1) give B = 60, g = 6, S = 27, s =
  // 2.7.
  const float B = C == 1 ? plot.height : Share(threeD ? plot.height - 15.0 : plot.height - 5.0, C);
  const float g = C == 1 ? 0.f : B * 0.1f;
  const float S = Share(double(B) - g, double(R) + 1);
  const float s = S * 0.1f;
  const double range = data.MaxValue - data.MinValue;
  // k is drawing units per value unit across the width, 30 wider in 3D. A zero range is caught by
  // drawable.
  const double k = double(threeD ? plot.width + 30.f : plot.width) / range;
  const bool drawable = range != 0 && std::isfinite(k);  // a zero range leaves the titles only
  // A negative minimum moves the zero line right: MinValue -20 with k 3 puts zero at plot.x + 60.
  const float z = data.MinValue < 0 ? float(plot.x - data.MinValue * k) : plot.x;

  for (int32_t c = C - 1; c >= 0; --c) {
    for (int32_t r = R; r >= 0; --r) {
      if (drawable) {
        const double v = data.Value(r, c);
        const ThemeStyle& series = RowStyleOf(r);
        auto bar = std::make_shared<fw::RoundRectShape>();
        bar->Height = double(S) - s;
        bar->Width = v * k;
        bar->Y = float(plot.y + S / 2 + c * B + g / 2 + r * S) + s / 2.0;
        // Because X is the centre, a negative Width puts the bar to the left of the zero line.
        bar->X = double(z) + bar->Width / 2;
        bar->X += moveX;
        bar->Y += moveY;
        bar->Border = plot.FillTransparent;
        bar->Fill = plot.FillTransparent;
        bar->BorderColor = RGB(0, 0, 0);
        bar->FillColor = series.FillColor;
        if (plot.Shadow)
          modThemeStyle::ShadowRect(*ChartObjs, fw::ToInt32(bar->X), fw::ToInt32(bar->Y), fw::ToInt32(bar->Width),
                                    fw::ToInt32(bar->Height));
        // The shadow was already placed at the unshifted Y. This moves only the bar, its faces,
        // its gradient and its label, down by 20% of a group's height.
        if (threeD && C > 1) bar->Y += B * 0.2;
        ChartObjs->Append(bar);
        if (threeD) MakeRect3DHorz(*bar, S, false);
        if (plot.Gradient)
          modThemeStyle::GradientRect(*ChartObjs, series.GradientColor, bar->FillColor, float(bar->X), float(bar->Y),
                                      float(bar->Width), float(bar->Height), 1);
        // The label sits 15 inside the bar's far end. Width/2 from the centre reaches that end for
        // either sign, and the ±15 points back toward the zero line.
        const double labelX = bar->X + bar->Width / 2 + (v >= 0 ? -15 : 15);
        ChartObjs->Append(Text(fw::NumberText(v), labelX, bar->Y + bar->Height / 2 - 3, plot.FillTransparent));
      }
      if (C == 1 && yAxis)
        ChartObjs->Append(Text(data.RowTitle.at(size_t(r)), double(yAxis->x) + moveX,
                               double(float(yAxis->y + r * S)) + S / 2.0 + moveY, plot.FillTransparent));
    }
    if (C > 1 && yAxis) {
      auto title = Text(data.ColumnTitle.at(size_t(c)), double(yAxis->x) + moveX,
                        double(float(yAxis->y + c * B)) + B / 2.0 + moveY, plot.FillTransparent);
      // -1.57 radians turns each column title about a quarter turn.
      title->Rotation = -1.57;
      ChartObjs->Append(title);
    }
  }
}

// Adds an end face at the rectangle's right edge and a top face along its top, both reaching 15
// right and dy up from the edges.
void Chart123Graph::MakeRect3DHorz(const fw::RoundRectShape& shape, float size, bool noEnd) {
  const double w = std::fabs(shape.Width), h = std::fabs(shape.Height);
  const double l = shape.X - w / 2, t = shape.Y - h / 2, e = l + w;
  const double dx = 15;
  // The signed Height is compared with size. The stacked bar chart passes Q equal to the height,
  // so dy is Q/4 (10 for Q = 40). The bar chart passes S for bars S - s high, so dy is a third of
  // the height.
  const bool full = shape.Height != 0 && double(size) / shape.Height == 1;
  const int32_t dy = fw::ToInt32(full ? shape.Height / 4 : shape.Height / 3);
  // noEnd lets a stacked segment skip the end face, since the next segment starts there.
  if (!noEnd) {
    auto end = Figure({{e, t, e + dx, t - dy}, {e + dx, t - dy, e + dx, t + h - dy}, {e + dx, t + h - dy, e, t + h}});
    end->Border = shape.Border;
    end->BorderColor = shape.BorderColor;
    end->FillColor = GetDarkerColor(shape.FillColor, -30);
    ChartObjs->Append(end);
  }
  auto top = Figure({{l, t, l + dx, t - dy}, {l + dx, t - dy, l + dx + w, t - dy}, {l + dx + w, t - dy, e, t}});
  top->Border = shape.Border;
  top->BorderColor = shape.BorderColor;
  top->Fill = shape.Fill;
  top->FillColor = GetDarkerColor(shape.FillColor, 10);
  ChartObjs->Append(top);
  // The gradient covers the end face's strip at e, 15 wide and h high, slanted by dy.
  if (Style->Gradient)
    modThemeStyle::GradientRectAngle(*ChartObjs, dy, shape.FillColor, GetDarkerColor(shape.FillColor, -50),
                                     fw::ToInt32(e), float(t), 15, float(h), 0);
}

}  // namespace charts
