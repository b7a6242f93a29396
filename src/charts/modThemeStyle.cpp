/*
 * Draws chart decoration into a caller's fw::Group2D: gradients built from one-pixel line strips
 * whose colour moves linearly from one end colour to the other, a shadow of ten nested rounded
 * outlines, data-point markers, and a ThemeStyle's box fill in one of its fill kinds. Strips does
 * the stepping and colouring for every gradient, while BoxStrips and GradientRectAngle only decide
 * where each strip's two ends lie. It also shifts colours, trims a style's box by its margins and
 * halves pictures. None of it keeps state between calls.
 */
#include "charts/modThemeStyle.h"

#include <algorithm>
#include <cmath>

#include "framework/Conversions.h"
#include "framework/Errors.h"

namespace charts::modThemeStyle {
namespace {

// Rounds through fw::ToInt32 and clamps to 0..255, so every mix and shadow grey becomes a valid
// colour channel.
int Channel(double v) { return std::clamp(fw::ToInt32(v), 0, 255); }

// One strip: a figure of a single segment in the strip's colour.
void AppendStrip(fw::Group2D& group, const Color& c, double x1, double y1, double x2, double y2) {
  auto strip = std::make_shared<fw::FigureShape>();
  // A single segment from (x1, y1) to (x2, y2); gradients lay these side by side, one unit apart.
  strip->AddLine(x1, y1, x2, y2);
  strip->BorderColor = c;
  strip->FillColor = c;
  strip->Fill = 100;
  strip->Border = 100;
  group.Append(std::move(strip));
}

// The channels of a gradient's two colours, read once for all of its strips.
struct GradientEnds {
  GradientEnds(const Color& c1, const Color& c2)
      : r1(c1.red()), g1(c1.green()), b1(c1.blue()), r2(c2.red()), g2(c2.green()), b2(c2.blue()) {}
  // The colour of strip i of a span: c1 at 0, c2 at the span (span neither 0 nor infinite).
  Color At(double i, double span) const {
    // Weighted mean of the two channels: with r1 0, r2 200 and span 4, strip 1 gives (1*200 +
    // 3*0)/4 = 50. i counts strips from the first one, not positions.
    const auto mix = [&](int a, int b) { return Channel((i * b + (span - i) * a) / span); };
    return RGB(mix(r1, r2), mix(g1, g2), mix(b1, b2));
  }
  int r1, g1, b1, r2, g2, b2;
};

// Strips at every whole position from first while position <= last; from, to give each
// strip's ends for its position.
template <class Ends>
void Strips(fw::Group2D& group, const Color& c1, const Color& c2, double first, double last, double span, Ends ends) {
  // An infinite last would never end the loop and a NaN compares false, so any non-finite input
  // draws nothing at all.
  if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(span)) return;
  const GradientEnds colours(c1, c2);
  long long i = 0;
  // With first 10, last 13 and span 3, positions 10 to 13 get i 0 to 3, giving four strips from c1
  // to c2. A negative span, from a box smaller than its insets, puts last below first and draws
  // none.
  for (long long pos = fw::ToInt32(first); double(pos) <= last; ++pos, ++i) {
    double x1, y1, x2, y2;
    ends(double(pos), x1, y1, x2, y2);
    // A span of 0 would divide by zero in At; callers then have last equal to first, so that
    // single strip takes c1.
    AppendStrip(group, span == 0 ? c1 : colours.At(double(i), span), x1, y1, x2, y2);
  }
}

// The strips of a box's gradient from (left, top) across runX and down runY: rows from
// top to bottom (direction 0) or columns from left to right (direction 1).
void BoxStrips(fw::Group2D& group, const Color& color1, const Color& color2, float left, float top, float runX,
               float runY, int32_t direction) {
  // Any direction other than 0 or 1 appends nothing.
  if (direction == 0) {
    Strips(group, color1, color2, top, double(top) + runY, runY,
           [&](double row, double& x1, double& y1, double& x2, double& y2) {
             x1 = left, y1 = row, x2 = double(left) + runX, y2 = row;
           });
  } else if (direction == 1) {
    Strips(group, color1, color2, left, double(left) + runX, runX,
           [&](double col, double& x1, double& y1, double& x2, double& y2) {
             x1 = col, y1 = top, x2 = col, y2 = double(top) + runY;
           });
  }
}

}  // namespace

void GradientRect(fw::Group2D& group, const Color& color1, const Color& color2, float x, float y, float width,
                  float height, int32_t direction) {
  // Insets the box given by its centre: x 50, y 40, width 20 and height 10 give left 41, top 37,
  // runX 18 and runY 7. Direction 0 then draws rows 37 to 44, each from 41 to 59.
  const float left = x - width / 2 + 1;
  const float top = y - height / 2 + 2;
  const float runX = width - 2;
  const float runY = height - 3;
  BoxStrips(group, color1, color2, left, top, runX, runY, direction);
}

void ShadowRect(fw::Group2D& group, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Ten rounded outlines, each one unit smaller than the last: i 1 gives grey 178 and width + 2, i
  // 10 gives grey 88 and width - 7. The rings darken as they shrink.
  for (int i = 1; i <= 10; ++i) {
    auto r = std::make_shared<fw::RoundRectShape>();
    const int grey = Channel((i * 88.0 + (10 - i) * 188.0) / 10.0);
    r->BorderColor = RGB(grey, grey, grey);
    r->Border = 30;
    r->CornerHeight = 5;
    r->CornerWidth = 5;
    r->Fill = 0;
    // Every ring shares one point, offset by +4 on both axes from the given x and y.
    r->X = double(x) + 4;
    r->Y = double(y) + 4;
    r->Width = double(width) + 3 - i;
    r->Height = double(height) + 3 - i;
    group.Append(r);
  }
}

Color GetDarkerColor(const Color& colour, int32_t delta) {
  const int r = colour.red(), g = colour.green(), b = colour.blue();
  // The shift is bounded by the lowest and highest channel instead of clamping each channel, so
  // all three move by the same amount and their differences stay. For example, (100, 150, 30) with
  // delta -50 becomes (70, 120, 0). A positive delta lightens.
  const int lo = std::min({r, g, b}), hi = std::max({r, g, b});
  int d = delta;
  if (d < -lo) d = -lo;
  if (d > 255 - hi) d = 255 - hi;
  return RGB(r + d, g + d, b + d);
}

void DrawDataPoint(fw::Group2D& group, int32_t kind, const Color& border, const Color& fill, int32_t x, int32_t y,
                   int32_t width, int32_t height, const QString&) {
  std::shared_ptr<fw::RectShape> marker;
  // Kind 0 is an oval, 1 a rounded box and 3 a bold "$"; any other kind appends nothing.
  if (kind == 0) marker = std::make_shared<fw::OvalShape>();
  else if (kind == 1) marker = std::make_shared<fw::RoundRectShape>();
  if (marker) {
    marker->Height = height;
    marker->Width = width;
    marker->X = x;
    marker->Y = y;
    marker->BorderWidth = 4;
    marker->Border = 100;
    marker->BorderColor = border;
    marker->FillColor = fill;
    group.Append(marker);
  } else if (kind == 3) {
    auto s = std::make_shared<fw::StringShape>();
    s->Text = "$";
    // The sign is a third taller than the marker: height 12 gives text size 16, placed half the
    // height past y.
    s->TextSize = double(height) + double(height) / 3;
    s->Bold = true;
    s->FillColor = border;
    s->X = x;
    s->Y = double(y) + double(height) / 2;
    group.Append(s);
  }
}

void GradientRoundedRect(fw::Group2D& group, const Color& color1, const Color& color2,
                         const fw::RoundRectShape& shape, int32_t direction) {
  // Taking X and Y as the centre, the strips start at the shape's left edge and half a border
  // below its top. runX is one border width shorter than the shape and runY one border width plus
  // one, so the strips keep clear of the border.
  const float left = float(shape.X - shape.Width / 2);
  const float top = float(shape.Y - shape.Height / 2 + shape.BorderWidth / 2);
  const float runX = float(shape.Width - shape.BorderWidth);
  const float runY = float(shape.Height - shape.BorderWidth - 1);
  BoxStrips(group, color1, color2, left, top, runX, runY, direction);
}

void GradientRectAngle(fw::Group2D& group, int32_t slant, const Color& color1, const Color& color2, int32_t x,
                       float y, float run, float span, int32_t direction) {
  const float y1 = y - 1;
  // Each strip's far end sits slant - 2 below its near end in y: slant 10 makes every strip end at
  // a y 8 smaller than where it starts, which slants the band.
  const double rise = double(slant) - 2;
  if (direction == 0) {
    Strips(group, color1, color2, y1, double(y1) + span, span,
           [&](double row, double& ax, double& ay, double& bx, double& by) {
             ax = x, ay = row, bx = double(x) + run, by = row - rise;
           });
  } else if (direction == 1) {
    // Columns start at x + 2 and cover span; each runs from y - 1 over run, ending rise lower in
    // y.
    const double x1 = double(x) + 2;
    Strips(group, color1, color2, x1, x1 + span, span, [&](double col, double& ax, double& ay, double& bx, double& by) {
      ax = col, ay = y1, bx = col + run, by = double(y1) - rise;
    });
  }
}

void BufferObject(ThemeStyle& style) {
  if (style.BorderSpaceHorz > 0) {
    // Cuts the margin's percentage off the size and moves the origin by half of it, so the box
    // stays centred: width 200 at 2 percent loses 4 and x moves 2. A zero or negative margin
    // leaves that axis alone.
    const float d = style.width * (style.BorderSpaceHorz / 100);
    style.width = style.width - d;
    style.x = style.x + d / 2;
  }
  if (style.BorderSpaceVert > 0) {
    const float d = style.height * (style.BorderSpaceVert / 100);
    style.height = style.height - d;
    style.y = style.y + d / 2;
  }
}

fw::PicturePtr ScalePictureHalf(const fw::PicturePtr& picture) {
  if (!picture || picture->IsNull()) return nullptr;
  // Integer halving drops the last row or column of an odd-sized picture: 101 by 51 gives 50 by
  // 25.
  const int w = picture->Width() / 2, h = picture->Height() / 2;
  fw::PicturePtr out = fw::Picture::New(w, h, 32);
  if (!out) return nullptr;
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      const QColor a = picture->Pixel(2 * j, 2 * i), b = picture->Pixel(2 * j + 1, 2 * i);
      const QColor c = picture->Pixel(2 * j, 2 * i + 1), d = picture->Pixel(2 * j + 1, 2 * i + 1);
      // Each output pixel is the truncated average of a 2 x 2 block, channel by channel; only red,
      // green and blue are read.
      out->SetPixel(j, i,
                    QColor((a.red() + b.red() + c.red() + d.red()) / 4,
                           (a.green() + b.green() + c.green() + d.green()) / 4,
                           (a.blue() + b.blue() + c.blue() + d.blue()) / 4));
    }
  }
  return out;
}

// A shape over the style's box (a shape's X and Y are its centre) with the style's
// border.
template <class Shape>
void OverBoxWithBorder(Shape& shape, const ThemeStyle& style) {
  // The style keeps its box by its top-left corner and shapes are placed by centre, so half the
  // size is added.
  shape.X = double(style.x) + double(style.width) / 2;
  shape.Y = double(style.y) + double(style.height) / 2;
  shape.Width = style.width;
  shape.Height = style.height;
  shape.Border = style.BorderTransparent;
  shape.BorderColor = style.BorderColor;
  shape.BorderWidth = style.BorderWidth;
}

void DrawFill(fw::Group2D& group, const ThemeStyle& style) {
  auto r = std::make_shared<fw::RoundRectShape>();
  OverBoxWithBorder(*r, style);
  r->Fill = style.FillTransparent;
  r->FillColor = style.FillColor;
  r->CornerHeight = style.RoundCornerEdges;
  r->CornerWidth = style.RoundCornerEdges;
  // Fill kind 0 and any kind above 4 append nothing; r is appended only in kinds 1, 2 and 4.
  switch (style.FillStyle) {
    case 1:
      group.Append(r);
      break;
    case 2:
      group.Append(r);
      // The box is appended first and the strips after it, running from FillColor at the top to
      // GradientColor at the bottom inside r's border.
      GradientRoundedRect(group, style.FillColor, style.GradientColor, *r, 0);
      break;
    case 3:
    case 4: {
      // Without a picture, kinds 3 and 4 draw nothing, not even the veil.
      if (!style.Image) break;
      auto p = std::make_shared<fw::PixmapShape>(style.Image);
      OverBoxWithBorder(*p, style);
      p->Fill = style.ImageTransparent;
      // ImageDrawStyle 1 shows the whole picture at its own pixel size at the box's centre;
      // otherwise the pixmap takes the box's size.
      if (style.ImageDrawStyle == 1) {
        p->Width = style.Image->Width();
        p->Height = style.Image->Height();
        p->SourceTop = 0;
        p->SourceLeft = 0;
        p->SourceWidth = style.Image->Width();
        p->SourceHeight = style.Image->Height();
      }
      group.Append(p);
      if (style.FillStyle == 4) {
        // The same rounded box, now at fill 30, is appended after the picture as its veil; this
        // kind never appended it earlier, so it appears once.
        r->Fill = 30;
        group.Append(r);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace charts::modThemeStyle
