#pragma once
// Vector shapes: a small model of groups, rectangles, ovals, arcs, figures, strings and
// pictures, drawn through Graphics::DrawObject. Tests read the shapes without drawing.
//
// Rectangle-like shapes are placed by their centre (X, Y) and sized by Width and
// Height (a negative size is kept as set and painted measured the other way). Fill and
// Border are opacities in percent. A figure's segments are in graphics coordinates.
// A string is centred on X with its baseline at Y, and turns by Rotation (radians,
// clockwise on screen) about that anchor.

#include <QColor>
#include <QString>
#include <memory>
#include <span>
#include <vector>

#include "framework/Graphics.h"

class QPainter;

namespace fw {

class Object2D {
 public:
  virtual ~Object2D() = default;
  virtual QString Kind() const = 0;
  // Paints the shape moved by (dx, dy).
  virtual void Paint(QPainter& p, double dx, double dy) const = 0;

  double X = 0;
  double Y = 0;
  double Fill = 100;    // fill opacity, percent
  double Border = 100;  // border opacity, percent
  QColor FillColor = QColor(0, 0, 0);
  QColor BorderColor = QColor(0, 0, 0);
  double BorderWidth = 1;
  double Rotation = 0;  // radians, about (X, Y)
};

using Object2DPtr = std::shared_ptr<Object2D>;

class Group2D : public Object2D {
 public:
  QString Kind() const override { return "Group2D"; }
  void Paint(QPainter& p, double dx, double dy) const override;

  void Append(Object2DPtr shape);
  // Counts from the back: 0 puts the shape rearmost; an index beyond Count appends.
  void Insert(int index, Object2DPtr shape);
  void Remove(int index);
  int Count() const { return int(mItems.size()); }
  // OutOfBoundsException outside 0 .. Count - 1.
  Object2DPtr Item(int index) const;
  template <class T>
  std::shared_ptr<T> ItemAs(int index) const {
    return std::dynamic_pointer_cast<T>(Item(index));
  }

 private:
  std::vector<Object2DPtr> mItems;
};

using Group2DPtr = std::shared_ptr<Group2D>;

class RectShape : public Object2D {
 public:
  QString Kind() const override { return "RectShape"; }
  void Paint(QPainter& p, double dx, double dy) const override;
  double Width = 0;
  double Height = 0;
};

// Corners are CornerWidth by CornerHeight ellipses, painted no larger than half the
// smaller side across (a quarter of it from each side).
class RoundRectShape : public RectShape {
 public:
  static constexpr double kDefaultCorner = 10;
  QString Kind() const override { return "RoundRectShape"; }
  void Paint(QPainter& p, double dx, double dy) const override;
  double CornerWidth = kDefaultCorner;
  double CornerHeight = kDefaultCorner;
};

class OvalShape : public RectShape {
 public:
  QString Kind() const override { return "OvalShape"; }
  void Paint(QPainter& p, double dx, double dy) const override;
};

// A slice of an ellipse: Width and Height are the whole ellipse's; the angles are in
// radians from +x, positive clockwise on screen. Its border takes its fill colour and
// opacity until a border colour is set.
class ArcShape : public RectShape {
 public:
  ArcShape() { BorderColor = QColor(); }
  QString Kind() const override { return "ArcShape"; }
  void Paint(QPainter& p, double dx, double dy) const override;
  double StartAngle = 0;
  double ArcAngle = 0;
};

struct Segment {
  double x1, y1, x2, y2;
};

// Line segments: one segment is a line in BorderColor; more are filled as the closed
// polygon through the segment ends in order, and outlined.
class FigureShape : public Object2D {
 public:
  QString Kind() const override { return "FigureShape"; }
  void Paint(QPainter& p, double dx, double dy) const override;
  void AddLine(double x1, double y1, double x2, double y2);
  std::span<const Segment> Segments() const {
    return mCount <= 1 ? std::span<const Segment>(&mFirst, size_t(mCount)) : std::span<const Segment>(mMore);
  }
  int Count() const { return mCount; }

 private:
  bool PaintStrip(QPainter& p, const Segment& s, double dx, double dy) const;
  // A figure of one segment (a chart's gradient strip, of which a chart holds tens of
  // thousands) keeps it here without an allocation; from the second on all are in mMore.
  Segment mFirst{};
  std::vector<Segment> mMore;
  int mCount = 0;
};

class StringShape : public Object2D {
 public:
  static constexpr double kDefaultTextSize = 12;
  QString Kind() const override { return "StringShape"; }
  void Paint(QPainter& p, double dx, double dy) const override;
  QString Text;
  QString TextFont = "System";
  double TextSize = kDefaultTextSize;
  bool Bold = false;
  bool Italic = false;
};

// A picture as a shape: the source rectangle (the whole picture unless set) scaled to
// Width by Height around the centre; Fill is the picture's opacity.
class PixmapShape : public RectShape {
 public:
  explicit PixmapShape(PicturePtr image);
  QString Kind() const override { return "PixmapShape"; }
  void Paint(QPainter& p, double dx, double dy) const override;
  PicturePtr Image;
  double SourceLeft = 0;
  double SourceTop = 0;
  double SourceWidth = 0;
  double SourceHeight = 0;
};

// Every number of a shape and of the shapes in a group, for checks that no shape holds
// a NaN or an infinite value.
std::vector<double> ShapeNumbers(const Object2D& shape);

}  // namespace fw
