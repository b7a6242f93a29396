#include "framework/Shapes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "framework/Errors.h"
#include "framework/PixelFill.h"

namespace fw {
namespace {

QColor WithOpacity(const QColor& c, double percent) {
  QColor out = c;
  out.setAlphaF(std::clamp(percent, 0.0, 100.0) / 100.0);
  return out;
}

void UsePenAndBrush(QPainter& p, const Object2D& s) {
  if (s.BorderWidth > 0 && s.Border > 0) {
    QPen pen(WithOpacity(s.BorderColor, s.Border));
    pen.setWidthF(s.BorderWidth);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  if (s.Fill > 0) p.setBrush(WithOpacity(s.FillColor, s.Fill));
  else p.setBrush(Qt::NoBrush);
}

PixelTarget::RoundedBox Rounded(const QRectF& r, double rx, double ry) {
  return {r.left(), r.top(), r.right(), r.bottom(), rx, ry};
}

// A box filled smoothly, as the painter's fillRect fills one at other than whole pixels:
// straight into a picture's memory where the painter allows it (the painter's own
// smoothed box fill costs many times more).
void FillSmoothBox(QPainter& p, const std::optional<PixelTarget>& target, const QRectF& box, const QColor& colour) {
  if (target && target->FillRounded(Rounded(box, 0, 0), nullptr, colour)) return;
  p.fillRect(box, colour);
}

// The ring a border of width 2h covers around a box, corners rounded by (rx, ry), as one path.
void FillWholeRing(QPainter& p, const QRectF& box, double rx, double ry, double h, const QColor& colour) {
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addRoundedRect(box.adjusted(-h, -h, h, h), rx > 0 ? rx + h : 0, ry > 0 ? ry + h : 0);
  const QRectF hole = box.adjusted(h, h, -h, -h);
  if (hole.width() > 0 && hole.height() > 0) ring.addRoundedRect(hole, std::max(0.0, rx - h), std::max(0.0, ry - h));
  p.fillPath(ring, colour);
}

// Whether the ring may be filled in parts (below): on an unturned painter, with round
// corners no smaller than h, and bands that do not run backwards.
bool RingPartsFit(const QPainter& p, const QRectF& box, double rx, double ry, double h) {
  const double l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
  if (!p.transform().isIdentity() || h <= 0 || rx < h || ry < h || !std::isfinite(l + t + r + b + rx + ry + h))
    return false;
  if (std::max({std::abs(l), std::abs(t), std::abs(r), std::abs(b)}) > 1e8) return false;
  return std::ceil(l + rx) <= std::floor(r - rx) && std::ceil(t + ry) <= std::floor(b - ry);
}

// The same ring in parts, which Qt fills far faster than a curved outline: four level and
// upright bands (boxes) between whole pixel positions, and the four corners, each an arc of
// the outer and inner outline (which share their centres) drawn out to the bands' ends. No
// pixel is touched by two parts, so each is blended once, as in the whole ring.
void FillRingInParts(QPainter& p, const QRectF& box, double rx, double ry, double h, const QColor& colour) {
  const double l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
  const double x0 = std::ceil(l + rx), x1 = std::floor(r - rx), y0 = std::ceil(t + ry), y1 = std::floor(b - ry);
  if (x0 < x1) {
    p.fillRect(QRectF(x0, t - h, x1 - x0, 2 * h), colour);
    p.fillRect(QRectF(x0, b - h, x1 - x0, 2 * h), colour);
  }
  if (y0 < y1) {
    p.fillRect(QRectF(l - h, y0, 2 * h, y1 - y0), colour);
    p.fillRect(QRectF(r - h, y0, 2 * h, y1 - y0), colour);
  }
  // Each corner: from the band end on the upright side, the quarter of the outer ellipse
  // about the corner's centre to the level side and on to that band's end, then back along
  // the inner outline, as short chords (the corners are a few pixels across).
  constexpr int kChords = 8;
  static const auto quarter = [] {
    std::array<QPointF, kChords + 1> q;
    for (int i = 0; i <= kChords; ++i) {
      const double a = std::numbers::pi / 2 * i / kChords;
      q[size_t(i)] = QPointF(std::cos(a), std::sin(a));
    }
    return q;
  }();
  const double ox = rx + h, oy = ry + h, ix = rx - h, iy = ry - h;
  // Centres, the signs that point each corner outwards, and where its bands begin.
  const struct {
    double cx, cy, sx, sy, ex, ey;
  } corners[] = {{l + rx, t + ry, -1, -1, x0, y0},
                 {r - rx, t + ry, 1, -1, x1, y0},
                 {r - rx, b - ry, 1, 1, x1, y1},
                 {l + rx, b - ry, -1, 1, x0, y1}};
  QPainterPath parts;
  for (const auto& c : corners) {
    parts.moveTo(c.cx + c.sx * ox, c.ey);
    for (int i = 0; i <= kChords; ++i)
      parts.lineTo(c.cx + c.sx * ox * quarter[size_t(i)].x(), c.cy + c.sy * oy * quarter[size_t(i)].y());
    parts.lineTo(c.ex, c.cy + c.sy * oy);
    parts.lineTo(c.ex, c.cy + c.sy * iy);
    for (int i = kChords; i >= 0; --i)
      parts.lineTo(c.cx + c.sx * ix * quarter[size_t(i)].x(), c.cy + c.sy * iy * quarter[size_t(i)].y());
    parts.lineTo(c.cx + c.sx * ix, c.ey);
    parts.closeSubpath();
  }
  p.fillPath(parts, colour);
}

// Whether a solid outline one pixel wide may be painted in parts (below): on an unturned
// painter, with round corners, around a box of some size (the painter strokes a box of no
// width as two lines on one another).
bool OutlinePartsFit(const QPainter& p, const QRectF& box, double rx, double ry) {
  return p.transform().isIdentity() && rx > 0 && ry > 0 && box.width() > 0 && box.height() > 0 &&
         std::isfinite(box.left() + box.top() + box.width() + box.height() + rx + ry);
}

// A solid outline one pixel wide around a rounded box, as the painter strokes it: Qt
// draws such a pen pixel by pixel, a long straight side at many times the cost of filling
// the one-pixel band it covers. So the straight sides are filled as bands and only the
// corner arcs are stroked (the bands' ends meet the arcs' ends square, as the outline runs).
// Corners larger than half the box are cut to it, as the painter cuts them.
void StrokeOutlineInParts(QPainter& p, const std::optional<PixelTarget>& target, const QRectF& box, double rx,
                          double ry, const QColor& colour) {
  rx = std::min(rx, box.width() / 2);
  ry = std::min(ry, box.height() / 2);
  const double l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
  if (box.width() > 2 * rx) {
    FillSmoothBox(p, target, QRectF(l + rx, t - 0.5, box.width() - 2 * rx, 1), colour);
    FillSmoothBox(p, target, QRectF(l + rx, b - 0.5, box.width() - 2 * rx, 1), colour);
  }
  if (box.height() > 2 * ry) {
    FillSmoothBox(p, target, QRectF(l - 0.5, t + ry, 1, box.height() - 2 * ry), colour);
    FillSmoothBox(p, target, QRectF(r - 0.5, t + ry, 1, box.height() - 2 * ry), colour);
  }
  QPainterPath arcs;
  const double dx = 2 * rx, dy = 2 * ry;
  arcs.arcMoveTo(l, t, dx, dy, 180);
  arcs.arcTo(l, t, dx, dy, 180, -90);
  arcs.arcMoveTo(r - dx, t, dx, dy, 90);
  arcs.arcTo(r - dx, t, dx, dy, 90, -90);
  arcs.arcMoveTo(r - dx, b - dy, dx, dy, 0);
  arcs.arcTo(r - dx, b - dy, dx, dy, 0, -90);
  arcs.arcMoveTo(l, b - dy, dx, dy, 270);
  arcs.arcTo(l, b - dy, dx, dy, 270, -90);
  p.setPen(QPen(colour, 1, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arcs);
}

// A box, its corners rounded by (rx, ry). A see-through border is filled as the ring
// between the box grown and shrunk by half the border width, which looks as the stroke
// does: Qt strokes a see-through pen through a much slower path (a chart's soft shadow is
// ten such outlines per bar). A solid one-pixel outline of a rounded box is painted in
// parts.
void PaintBox(QPainter& p, const Object2D& s, const QRectF& box, double rx, double ry) {
  const bool border = s.BorderWidth > 0 && s.Border > 0;
  const bool seeThrough = border && s.Border < 100;
  const QColor ringColour = border ? WithOpacity(s.BorderColor, s.Border) : QColor();
  const std::optional<PixelTarget> target = PixelTarget::Of(p);
  const auto fillInside = [&] {
    if (s.Fill <= 0) return;
    const QColor colour = WithOpacity(s.FillColor, s.Fill);
    if (target && target->FillRounded(Rounded(box, rx, ry), nullptr, colour)) return;
    QPainterPath inside;
    inside.addRoundedRect(box, rx, ry);
    p.fillPath(inside, colour);
  };
  if (seeThrough && target) {
    // The ring's pixels straight into the picture: the outline grown and shrunk by half the
    // border width, as FillWholeRing makes it.
    const double h = s.BorderWidth / 2;
    const QRectF inner = box.adjusted(h, h, -h, -h);
    const PixelTarget::RoundedBox hole = Rounded(inner, std::max(0.0, rx - h), std::max(0.0, ry - h));
    const bool holed = inner.width() > 0 && inner.height() > 0;
    fillInside();
    if (!target->FillRounded(Rounded(box.adjusted(-h, -h, h, h), rx > 0 ? rx + h : 0, ry > 0 ? ry + h : 0),
                             holed ? &hole : nullptr, ringColour))
      FillWholeRing(p, box, rx, ry, h, ringColour);
    return;
  }
  if (seeThrough && RingPartsFit(p, box, rx, ry, s.BorderWidth / 2)) {
    fillInside();
    FillRingInParts(p, box, rx, ry, s.BorderWidth / 2, ringColour);
    return;
  }
  if (border && !seeThrough && s.BorderWidth == 1 && OutlinePartsFit(p, box, rx, ry)) {
    fillInside();
    StrokeOutlineInParts(p, target, box, rx, ry, ringColour);
    return;
  }
  if (!seeThrough) {
    UsePenAndBrush(p, s);
    if (rx > 0 || ry > 0) p.drawRoundedRect(box, rx, ry);
    else p.drawRect(box);
    return;
  }
  fillInside();
  FillWholeRing(p, box, rx, ry, s.BorderWidth / 2, ringColour);
}

// Turns the painter by the shape's rotation about (cx, cy) for the shape's painting.
// Every shape sets its own pen and brush, so a shape that is not turned leaves nothing to
// restore and the painter's state is not saved for it (charts paint thousands of strips).
class Turned {
 public:
  Turned(QPainter& p, double rotation, double cx, double cy) : mPainter(p), mSaved(rotation != 0) {
    if (!mSaved) return;
    mNoTarget.emplace(p, true);
    p.save();
    p.translate(cx, cy);
    p.rotate(rotation * 180.0 / std::numbers::pi);
    p.translate(-cx, -cy);
  }
  ~Turned() {
    if (mSaved) mPainter.restore();
  }
  Turned(const Turned&) = delete;
  Turned& operator=(const Turned&) = delete;

 private:
  QPainter& mPainter;
  bool mSaved;
  std::optional<PixelScope> mNoTarget;  // a turned painter has no direct target
};

QRectF Box(const RectShape& s, double dx, double dy) {
  return QRectF(s.X + dx - s.Width / 2, s.Y + dy - s.Height / 2, s.Width, s.Height).normalized();
}

}  // namespace

// ---- Group2D ---------------------------------------------------------------------------

void Group2D::Paint(QPainter& p, double dx, double dy) const {
  const PixelScope scope(p);  // each shape leaves the painter as it found it
  for (const auto& s : mItems) s->Paint(p, dx + X, dy + Y);
}

void Group2D::Append(Object2DPtr shape) {
  if (!shape) throw NilObjectException("Group2D.Append: no shape");
  mItems.push_back(std::move(shape));
}

void Group2D::Insert(int index, Object2DPtr shape) {
  if (!shape) throw NilObjectException("Group2D.Insert: no shape");
  if (index < 0) index = 0;
  if (index >= Count()) {
    mItems.push_back(std::move(shape));
    return;
  }
  mItems.insert(mItems.begin() + index, std::move(shape));
}

void Group2D::Remove(int index) {
  if (index < 0 || index >= Count()) throw OutOfBoundsException(QString("Group2D.Remove %1").arg(index));
  mItems.erase(mItems.begin() + index);
}

Object2DPtr Group2D::Item(int index) const {
  if (index < 0 || index >= Count())
    throw OutOfBoundsException(QString("Group2D.Item %1 of %2").arg(index).arg(Count()));
  return mItems[size_t(index)];
}

// ---- rectangle-like shapes --------------------------------------------------------------

void RectShape::Paint(QPainter& p, double dx, double dy) const {
  const Turned turned(p, Rotation, X + dx, Y + dy);
  PaintBox(p, *this, Box(*this, dx, dy), 0, 0);
}

void RoundRectShape::Paint(QPainter& p, double dx, double dy) const {
  const Turned turned(p, Rotation, X + dx, Y + dy);
  // A corner rounds no more than a quarter of the smaller side, so that a narrow bar keeps
  // its flat ends instead of turning into a pill.
  const double most = std::min(std::abs(Width), std::abs(Height)) / 4;
  PaintBox(p, *this, Box(*this, dx, dy), std::min(std::max(0.0, CornerWidth / 2), most),
           std::min(std::max(0.0, CornerHeight / 2), most));
}

void OvalShape::Paint(QPainter& p, double dx, double dy) const {
  const Turned turned(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  p.drawEllipse(Box(*this, dx, dy));
}

void ArcShape::Paint(QPainter& p, double dx, double dy) const {
  const Turned turned(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  if (!BorderColor.isValid() && BorderWidth > 0 && Border > 0) {
    // A slice without a border colour of its own is bordered in its fill: the slices of a
    // pie, and the layers of a deep one, meet without a rim between them.
    QPen pen(WithOpacity(FillColor, std::min(Border, Fill)));
    pen.setWidthF(BorderWidth);
    p.setPen(pen);
  }
  // Qt counts angles anticlockwise in sixteenths of a degree.
  const auto sixteenths = [](double radians) {
    const double v = -radians * 180.0 / std::numbers::pi * 16.0;
    return std::isfinite(v) ? int(std::clamp(v, -1e9, 1e9)) : 0;
  };
  p.drawPie(Box(*this, dx, dy), sixteenths(StartAngle), sixteenths(ArcAngle));
}

// ---- FigureShape ------------------------------------------------------------------------

namespace {

bool AxisEdge(const QPointF& a, const QPointF& b) { return a != b && (a.x() == b.x() || a.y() == b.y()); }

// Whether the closed polygon has a level or upright edge.
bool HasAxisEdge(const QPolygonF& poly) {
  for (qsizetype i = 0; i < poly.size(); ++i)
    if (AxisEdge(poly[i], poly[(i + 1) % poly.size()])) return true;
  return false;
}

// The solid one-pixel outline of a closed polygon, as the painter strokes it: Qt draws
// such a pen pixel by pixel, so level and upright edges (the long sides of a chart's 3D
// faces) are filled as the one-pixel bands they cover, and each run of other edges between
// them is stroked as one line, its ends square where they meet the bands.
void OutlinePolygonInParts(QPainter& p, const std::optional<PixelTarget>& target, const QPolygonF& poly,
                           const QColor& colour) {
  const qsizetype n = poly.size();
  qsizetype start = 0;
  while (start < n && !AxisEdge(poly[start], poly[(start + 1) % n])) ++start;
  QPainterPath runs;
  bool open = false;
  for (qsizetype k = 0; k < n; ++k) {
    const QPointF& a = poly[(start + k) % n];
    const QPointF& b = poly[(start + k + 1) % n];
    if (a == b) continue;
    if (a.y() == b.y()) {
      FillSmoothBox(p, target, QRectF(std::min(a.x(), b.x()), a.y() - 0.5, std::abs(b.x() - a.x()), 1), colour);
      open = false;
    } else if (a.x() == b.x()) {
      FillSmoothBox(p, target, QRectF(a.x() - 0.5, std::min(a.y(), b.y()), 1, std::abs(b.y() - a.y())), colour);
      open = false;
    } else {
      if (!open) runs.moveTo(a);
      runs.lineTo(b);
      open = true;
    }
  }
  if (runs.isEmpty()) return;
  p.setPen(QPen(colour, 1, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(runs);
}

}  // namespace


// A level or upright one-pixel line (a gradient strip) on an untransformed painter fills
// the pixels an aliased line covers, from the row or column of the floor of its position,
// between the floors of its ends: a filled box paints them at a fraction of a line's cost.
// False when the line is not such a strip.
bool FigureShape::PaintStrip(QPainter& p, const Segment& s, double dx, double dy) const {
  if (BorderWidth != 1) return false;
  // A picture's memory to write to comes only with an unturned painter.
  const std::optional<PixelTarget> target = PixelTarget::Of(p);
  if (!target && !p.transform().isIdentity()) return false;
  const double x1 = s.x1 + dx, y1 = s.y1 + dy, x2 = s.x2 + dx, y2 = s.y2 + dy;
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) return false;
  if (y1 != y2 && x1 != x2) return false;
  if (Border <= 0) return true;  // no pen: nothing shows
  const double left = std::floor(std::min(x1, x2)), top = std::floor(std::min(y1, y2));
  const double right = std::floor(std::max(x1, x2)), bottom = std::floor(std::max(y1, y2));
  const QColor colour = Border >= 100 && BorderColor.alpha() == 255 ? BorderColor : WithOpacity(BorderColor, Border);
  // Whole pixels are blended straight into a picture's memory where nothing else of the
  // painter applies, or take Qt's plain box fill; positions beyond a whole number's range
  // keep the real box.
  constexpr double kWhole = 1e8;
  if (std::max({std::abs(left), std::abs(top), std::abs(right), std::abs(bottom)}) >= kWhole) {
    p.fillRect(QRectF(left, top, right - left + 1, bottom - top + 1), colour);
  } else if (target) {
    target->FillBox(int(left), int(top), int(right), int(bottom), colour);
  } else {
    p.fillRect(QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))), colour);
  }
  return true;
}

void FigureShape::AddLine(double x1, double y1, double x2, double y2) {
  const Segment s{x1, y1, x2, y2};
  if (mCount == 0) {
    mFirst = s;
  } else {
    if (mCount == 1) mMore.push_back(mFirst);
    mMore.push_back(s);
  }
  ++mCount;
}

void FigureShape::Paint(QPainter& p, double dx, double dy) const {
  const std::span<const Segment> segments = Segments();
  if (segments.empty()) return;
  if (segments.size() == 1 && Rotation == 0 && PaintStrip(p, segments.front(), dx, dy)) return;
  const Turned turned(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  if (segments.size() == 1) {
    // A one-pixel line covers its own pixel row or column, as the gradient strips need.
    const Segment& s = segments.front();
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    if (smooth) p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(s.x1 + dx, s.y1 + dy), QPointF(s.x2 + dx, s.y2 + dy));
    if (smooth) p.setRenderHint(QPainter::Antialiasing, true);
  } else {
    QPolygonF poly;
    for (const Segment& s : segments) {
      const QPointF a(s.x1 + dx, s.y1 + dy), b(s.x2 + dx, s.y2 + dy);
      if (poly.isEmpty() || poly.back() != a) poly << a;
      poly << b;
    }
    if (BorderWidth == 1 && Border >= 100 && p.transform().isIdentity() && HasAxisEdge(poly)) {
      // Filled without the pen (straight into the picture where the painter allows it),
      // then outlined in parts (see OutlinePolygonInParts).
      p.setPen(Qt::NoPen);
      const std::optional<PixelTarget> target = PixelTarget::Of(p);
      if (Fill > 0 &&
          (!target || !target->FillPolygon(poly.constData(), int(poly.size()), WithOpacity(FillColor, Fill))))
        p.drawPolygon(poly);
      OutlinePolygonInParts(p, target, poly, WithOpacity(BorderColor, Border));
    } else {
      p.drawPolygon(poly);
    }
  }
}

// ---- StringShape ------------------------------------------------------------------------

void StringShape::Paint(QPainter& p, double dx, double dy) const {
  if (Text.isEmpty()) return;
  const QFont font = MakeFont(TextFont, TextSize, Bold, Italic, false);
  const double width = QFontMetricsF(font).horizontalAdvance(Text);
  p.save();
  p.translate(X + dx, Y + dy);
  p.rotate(Rotation * 180.0 / std::numbers::pi);
  p.setFont(font);
  p.setPen(WithOpacity(FillColor, Fill));
  p.drawText(QPointF(-width / 2, 0), Text);
  p.restore();
}

// ---- PixmapShape ------------------------------------------------------------------------

PixmapShape::PixmapShape(PicturePtr image) : Image(std::move(image)) {
  if (!Image) throw NilObjectException("PixmapShape: no picture");
  Width = Image->Width();
  Height = Image->Height();
  SourceWidth = Image->Width();
  SourceHeight = Image->Height();
}

void PixmapShape::Paint(QPainter& p, double dx, double dy) const {
  if (!Image) return;
  const Turned turned(p, Rotation, X + dx, Y + dy);
  const double opacity = p.opacity();
  p.setOpacity(opacity * std::clamp(Fill, 0.0, 100.0) / 100.0);
  const QRectF box = Box(*this, dx, dy);
  p.drawImage(box, Image->Image(), QRectF(SourceLeft, SourceTop, SourceWidth, SourceHeight));
  p.setOpacity(opacity);
  if (BorderWidth > 0 && Border > 0) {
    QPen pen(WithOpacity(BorderColor, Border));
    pen.setWidthF(BorderWidth);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
  }
}

// ---- reading shapes -----------------------------------------------------------------------

std::vector<double> ShapeNumbers(const Object2D& shape) {
  std::vector<double> v = {shape.X, shape.Y, shape.Fill, shape.Border, shape.BorderWidth, shape.Rotation};
  if (auto* g = dynamic_cast<const Group2D*>(&shape)) {
    for (int i = 0; i < g->Count(); ++i) {
      auto inner = ShapeNumbers(*g->Item(i));
      v.insert(v.end(), inner.begin(), inner.end());
    }
  }
  if (auto* r = dynamic_cast<const RectShape*>(&shape)) v.insert(v.end(), {r->Width, r->Height});
  if (auto* r = dynamic_cast<const RoundRectShape*>(&shape)) v.insert(v.end(), {r->CornerWidth, r->CornerHeight});
  if (auto* a = dynamic_cast<const ArcShape*>(&shape)) v.insert(v.end(), {a->StartAngle, a->ArcAngle});
  if (auto* f = dynamic_cast<const FigureShape*>(&shape))
    for (const Segment& s : f->Segments()) v.insert(v.end(), {s.x1, s.y1, s.x2, s.y2});
  if (auto* s = dynamic_cast<const StringShape*>(&shape)) v.push_back(s->TextSize);
  if (auto* px = dynamic_cast<const PixmapShape*>(&shape))
    v.insert(v.end(), {px->SourceLeft, px->SourceTop, px->SourceWidth, px->SourceHeight});
  return v;
}

// ---- Graphics.DrawObject ------------------------------------------------------------------

void Graphics::DrawObject(const std::shared_ptr<Object2D>& shape, double x, double y) {
  if (!shape) throw NilObjectException("DrawObject: no shape");
  if (mRecording) {
    Record("DrawObject", {shape->Kind(), QString::number(x), QString::number(y)});
    mObjects.push_back(shape);
    return;
  }
  if (!mPainter) return;
  mPainter->save();
  shape->Paint(*mPainter, x, y);
  mPainter->restore();
}

}  // namespace fw
