/*
 * Builds a chart's grid layer inside the box CalculateSize gives Style: background, alternating
 * bands, grid lines, axis lines and value labels, all collected in GridObjs. Setup must run first
 * so StackedValue, HideGrid, RowDirection and ThreeD match the chart kind, and CalculateSize must
 * run before Draw. Each DrawYAxis moves Style's left edge right by one and trims its width and
 * height by one. Labels use the data set's plain or stacked range, so MaxValue and MinValue, or
 * CalculateStackedMinMax, must be current.
 */
#include "charts/Chart123Grid.h"

#include <cmath>

#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"
#include "framework/Errors.h"

namespace charts {
namespace {

// X and Y are the centre of the rectangle, so a bar of width w starting at left edge a passes a +
// w / 2.
std::shared_ptr<fw::RectShape> Bar(double cx, double cy, double w, double h, const Color& c) {
  auto r = std::make_shared<fw::RectShape>();
  r->BorderWidth = 0;
  r->Width = w;
  r->Height = h;
  r->X = cx;
  r->Y = cy;
  r->FillColor = c;
  return r;
}

std::shared_ptr<fw::RectShape> Moved(const fw::RectShape& r, double dx, double dy) {
  auto copy = std::make_shared<fw::RectShape>(r);
  copy->X += dx;
  copy->Y += dy;
  return copy;
}

std::shared_ptr<fw::FigureShape> GridLine(double x1, double y1, double x2, double y2) {
  auto f = std::make_shared<fw::FigureShape>();
  f->BorderWidth = 1;
  f->Border = 100;
  f->BorderColor = RGB(0, 0, 0);
  f->AddLine(x1, y1, x2, y2);
  return f;
}

std::shared_ptr<fw::StringShape> Label(double x, double y, const QString& text) {
  auto s = std::make_shared<fw::StringShape>();
  s->X = x;
  s->Y = y;
  s->Text = text;
  return s;
}

}  // namespace

void Chart123Grid::Constructor() {
  Style = std::make_shared<ThemeStyle>();
  xAxis = std::make_shared<ThemeStyle>();
  yAxis = std::make_shared<ThemeStyle>();
}

void Chart123Grid::Setup(int32_t t) {
  HideGrid = false;
  // Kinds 2, 4, 7, 11, 13 and 16 stack; 8 and 17 draw no grid; 3, 4, 12 and 13 run values
  // rightwards; 10 to 17 are 3D.
  StackedValue = t == 2 || t == 4 || t == 7 || t == 11 || t == 13 || t == 16;
  HideGrid = t == 8 || t == 17;
  RowDirection = (t == 3 || t == 4 || t == 12 || t == 13) ? 0 : 1;
  ThreeD = t >= 10 && t <= 17;
}

void Chart123Grid::CalculateSize(float x, float y, float width, float height, Chart123Graph* graph) {
  if (!graph || !graph->Style) throw fw::NilObjectException("CalculateSize: no graph");
  // BorderSpaceHorz and BorderSpaceVert are percentages split over both sides: a width of 400 at
  // 10 loses 40, leaving 360 that starts 20 further right.
  const float dx = width * (Style->BorderSpaceHorz / 100);
  width = width - dx;
  x = x + dx / 2;
  const float dy = height * (Style->BorderSpaceVert / 100);
  height = height - dy;
  y = y + dy / 2;
  ThemeStyle& plot = *graph->Style;
  // Without a grid the graph gets the whole inner box, and the grid's own box and the axis strips
  // keep their old values.
  if (HideGrid) {
    plot.x = x, plot.y = y, plot.width = width, plot.height = height;
    return;
  }
  if (ThreeD) {
    width = width - 30;
    x = x + 30;
  }
  // The value strip, 35 wide, starts 10 inside the box, and the plot starts 35 in; the category
  // strip takes 35 off the bottom and also shortens the value strip.
  if (yAxis->Visible) {
    yAxis->x = x + 10;
    yAxis->y = y;
    yAxis->width = 35;
    yAxis->height = height;
    x = x + 35;
    width = width - 35;
  }
  if (xAxis->Visible) {
    xAxis->height = 35;
    xAxis->y = y + height - 15;
    xAxis->x = x;
    xAxis->width = width;
    height = height - 35;
    yAxis->height = yAxis->height - 35;
  }
  Style->x = x, Style->y = y, Style->width = width, Style->height = height;
  plot.x = x, plot.y = y, plot.width = width, plot.height = height;
  graph->xAxis = xAxis;
  graph->yAxis = yAxis;
}

fw::Group2DPtr Chart123Grid::Draw() {
  GridObjs = std::make_shared<fw::Group2D>();
  DrawBackground();
  DrawGrid();
  return GridObjs;
}

void Chart123Grid::DrawBackground() {
  Style->FillStyle = 1;
  if (Style->FillTransparent > 0) modThemeStyle::DrawFill(*GridObjs, *Style);
}

double Chart123Grid::Range() const {
  return StackedValue ? ChartData->StackedMaxValue - ChartData->StackedMinValue
                      : ChartData->MaxValue - ChartData->MinValue;
}

bool Chart123Grid::Degenerate(double intervalSize) const {
  if (Intervals < 1 || !std::isfinite(intervalSize)) return true;
  // With no data set the interval check alone decides, so DrawYAxis goes on to raise
  // NilObjectException.
  if (!ChartData) return false;  // the value labels will report the missing table
  const double r = Range();
  return r == 0 || !std::isfinite(r);
}

void Chart123Grid::DrawGrid() {
  const double px = Style->x, py = Style->y, pw = Style->width, ph = Style->height;
  const int32_t n = Intervals;
  const bool vertical = RowDirection == 1;
  // t is the length of one interval along the value axis: a plot 360 high with 18 intervals gives
  // t = 20.
  const float t = n >= 1 ? float((vertical ? ph : pw) / n) : 0.f;
  const double dx3 = ThreeD ? kDepthX : 0, dy3 = ThreeD ? kDepthY : 0;
  if (!Degenerate(t)) {
    // Odd intervals, counted from 0 at the bottom or at the right, get a band: with t = 20, a plot
    // 360 high and a border of 2, band 1 is centred 331 below the top, on the second interval up,
    // shifted down by half the border.
    for (int32_t i = 1; i < n; i += 2) {  // odd intervals are banded
      auto band = std::make_shared<fw::RoundRectShape>();
      band->FillColor = AltColor;
      band->Fill = AltColorTransparent;
      band->Border = 0;
      const double bw = Style->BorderWidth;
      if (vertical) {
        band->X = px + pw / 2;
        band->Y = py + (ph - i * double(t)) + bw / 2 - double(t) / 2;
        band->Width = pw - bw;
        band->Height = t;
      } else {
        band->X = px + (pw - i * double(t)) - double(t) / 2;
        band->Y = py + ph / 2;
        band->Width = t;
        band->Height = ph - bw;
      }
      // In 3D each band also gets a side face out to the depth offsets, and this face is added
      // even when a transparency of 0 skips the band.
      if (ThreeD) {
        auto piece = std::make_shared<fw::FigureShape>();
        piece->FillColor = AltColor;
        piece->Fill = AltColorTransparent;
        if (vertical) {
          const double d = band->Y - double(t) / 2;
          piece->AddLine(px + dx3, d + dy3, px, d);
          piece->AddLine(px, d, px, d + t);
          piece->AddLine(px, d + t, px + dx3, d + t + dy3);
        } else {
          const double e = band->X - double(t) / 2, b = py + ph;
          piece->AddLine(e + dx3, b + dy3, e, b);
          piece->AddLine(e, b, e + t, b);
          piece->AddLine(e + t, b, e + t + dx3, b + dy3);
        }
        GridObjs->Append(piece);
      }
      if (AltColorTransparent > 0) GridObjs->Append(band);
    }
    for (int32_t i = 0; i <= n; ++i) {
      if (vertical) {
        const double u = py + i * double(t);
        GridObjs->Append(GridLine(px, u, px + pw, u));
        if (ThreeD) GridObjs->Append(GridLine(px, u, px + dx3, u + dy3));
      } else {
        const double v = px + i * double(t);
        GridObjs->Append(GridLine(v, py, v, py + ph));
        if (ThreeD) GridObjs->Append(GridLine(v, py + ph, v + dx3, py + ph + dy3));
      }
    }
  }
  DrawYAxis();
}

void Chart123Grid::DrawYAxis() {
  const double px = Style->x, py = Style->y, pw = Style->width, ph = Style->height;
  const int32_t n = Intervals;
  const bool vertical = RowDirection == 1;
  const float t = n >= 1 ? float((vertical ? ph : pw) / n) : 0.f;
  const double dx3 = ThreeD ? kDepthX : 0, dy3 = ThreeD ? kDepthY : 0;
  const Color axis = Style->BorderColor;

  GridObjs->Append(Bar(px + pw / 2, py + ph - 1, pw, 1, axis));
  if (ThreeD) {
    auto depth = Bar(px + pw / 2 + dx3, py + ph - 1 + dy3, pw, 1, axis);
    depth->BorderWidth = 1;
    depth->BorderColor = axis;
    GridObjs->Append(depth);
  }
  Style->x = float(px + 1);
  Style->width = float(pw - 1);
  auto left = Bar(px + 0.5, py + ph / 2, 1, ph, axis);
  GridObjs->Append(left);
  if (ThreeD) GridObjs->Append(Moved(*left, dx3, dy3));

  // s is drawing units per value unit: a plot 360 high over a range of 180 gives s = 2.
  const double length = vertical ? ph : pw - 1;
  if (!ChartData) throw fw::NilObjectException("Grid: no data table");
  const double range = Range();
  const float s = float(length / range);
  const double minValue = ChartData->MinValue;
  const bool negatives = minValue < 0;
  if (!Degenerate(t) && std::isfinite(s) && s != 0) {
    for (int32_t k = negatives ? 0 : 1; k <= n; ++k) {
      // Label k shows k * t / s, offset by MinValue when values go negative: with t = 20 and s =
      // 2, k = 1 reads 10; with MinValue -40, labels start at k = 0 with -40, and k = 2 reads -20.
      const double value = k * double(t) / s + (negatives ? minValue : 0);
      QString text = fw::FormatWhole(value);
      // A minus is prefixed to negative values unless the number formats as 0.
      if (negatives && value < 0 && text != "0") text = "-" + text;
      const double lx = vertical ? yAxis->x : xAxis->x + k * double(t);
      const double ly = vertical ? yAxis->y + (n - k) * double(t) : xAxis->y;
      GridObjs->Append(Label(lx + dx3, ly + dy3, text));
    }
    if (negatives) {
      std::shared_ptr<fw::RectShape> zero;
      double labelX, labelY;
      if (vertical) {
        // The zero line sits |MinValue| * s in from the start of the axis: a MinValue of -40 at s
        // = 2 puts it 80 above the bottom of the value strip.
        const double z = double(yAxis->y) + yAxis->height - std::fabs(minValue) * s;
        labelX = yAxis->x, labelY = z;
        zero = Bar(px + 1 + (pw - 1) / 2, z + 1, pw - 1, 1, axis);
      } else {
        const double z = double(xAxis->x) + std::fabs(minValue) * s;
        labelX = z, labelY = xAxis->y;
        zero = Bar(z, py + ph / 2, 1, ph, axis);
      }
      GridObjs->Append(zero);
      if (ThreeD) GridObjs->Append(Moved(*zero, dx3, dy3));
      GridObjs->Append(Label(labelX + dx3, labelY + dy3, fw::FormatWhole(0)));
    }
  }
  Style->height = float(ph - 1);
}

}  // namespace charts
