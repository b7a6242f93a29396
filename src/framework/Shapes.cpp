#include "framework/Shapes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/Errors.h"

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

// Turns the painter by the shape's rotation about (cx, cy).
void Rotate(QPainter& p, double rotation, double cx, double cy) {
  if (rotation == 0) return;
  p.translate(cx, cy);
  p.rotate(rotation * 180.0 / std::numbers::pi);
  p.translate(-cx, -cy);
}

QRectF Box(const RectShape& s, double dx, double dy) {
  return QRectF(s.X + dx - s.Width / 2, s.Y + dy - s.Height / 2, s.Width, s.Height).normalized();
}

}  // namespace

// ---- Group2D ---------------------------------------------------------------------------

void Group2D::Paint(QPainter& p, double dx, double dy) const {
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
  p.save();
  Rotate(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  p.drawRect(Box(*this, dx, dy));
  p.restore();
}

void RoundRectShape::Paint(QPainter& p, double dx, double dy) const {
  p.save();
  Rotate(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  p.drawRoundedRect(Box(*this, dx, dy), std::max(0.0, CornerWidth / 2), std::max(0.0, CornerHeight / 2));
  p.restore();
}

void OvalShape::Paint(QPainter& p, double dx, double dy) const {
  p.save();
  Rotate(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  p.drawEllipse(Box(*this, dx, dy));
  p.restore();
}

void ArcShape::Paint(QPainter& p, double dx, double dy) const {
  p.save();
  Rotate(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  // Qt counts angles anticlockwise in sixteenths of a degree.
  const auto sixteenths = [](double radians) {
    const double v = -radians * 180.0 / std::numbers::pi * 16.0;
    return std::isfinite(v) ? int(std::clamp(v, -1e9, 1e9)) : 0;
  };
  p.drawPie(Box(*this, dx, dy), sixteenths(StartAngle), sixteenths(ArcAngle));
  p.restore();
}

// ---- FigureShape ------------------------------------------------------------------------

void FigureShape::Paint(QPainter& p, double dx, double dy) const {
  if (mSegments.empty()) return;
  p.save();
  Rotate(p, Rotation, X + dx, Y + dy);
  UsePenAndBrush(p, *this);
  if (mSegments.size() == 1) {
    // A one-pixel line covers its own pixel row or column, as the gradient strips need.
    const Segment& s = mSegments.front();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(s.x1 + dx, s.y1 + dy), QPointF(s.x2 + dx, s.y2 + dy));
  } else {
    QPolygonF poly;
    for (const Segment& s : mSegments) {
      const QPointF a(s.x1 + dx, s.y1 + dy), b(s.x2 + dx, s.y2 + dy);
      if (poly.isEmpty() || poly.back() != a) poly << a;
      poly << b;
    }
    p.drawPolygon(poly);
  }
  p.restore();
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
  p.save();
  Rotate(p, Rotation, X + dx, Y + dy);
  p.setOpacity(std::clamp(Fill, 0.0, 100.0) / 100.0);
  const QRectF box = Box(*this, dx, dy);
  p.drawImage(box, Image->Image(), QRectF(SourceLeft, SourceTop, SourceWidth, SourceHeight));
  p.setOpacity(1);
  if (BorderWidth > 0 && Border > 0) {
    QPen pen(WithOpacity(BorderColor, Border));
    pen.setWidthF(BorderWidth);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
  }
  p.restore();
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
