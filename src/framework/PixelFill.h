#pragma once
// Boxes of whole pixels in one colour blended straight into a picture's memory.
//
// A chart paints tens of thousands of one-pixel gradient strips; handing each one to the
// painter costs far more than writing its pixels. Where the painter would fill such a box
// with nothing but a plain blend (a 32-bit picture, no transform, no clip, full opacity,
// normal blending), the same pixels are written here with the painter's own arithmetic.
//
// Why it stays: measured side by side (Release, one thread), the progress window's
// chart paints in 12 ms with it and 47 ms without (column chart: 10 ms and 152 ms),
// against one 16 ms frame. It reads and writes only the picture's memory through
// QImage's public API, on the painting thread; everything else goes to the painter.

#include <QColor>
#include <QtGlobal>
#include <optional>

class QPainter;
class QPointF;

namespace fw {

class PixelTarget {
 public:
  // The picture the painter paints, when a plain fill may bypass it; none otherwise.
  static std::optional<PixelTarget> Of(const QPainter& p);

  // Blends colour over the box from (left, top) to (right, bottom), both corners
  // included; pixels outside the picture are left out.
  void FillBox(int left, int top, int right, int bottom, const QColor& colour) const;

  // A box with corners rounded by (rx, ry); as with the painter's rounded rectangles,
  // corners larger than half the box are cut to it, and there are none when either is 0.
  struct RoundedBox {
    double left, top, right, bottom, rx, ry;
  };
  // Blends colour over the area of box less that of hole (inside it), each pixel by the
  // share of it that the area covers, as the painter's smoothed fill blends its edges.
  // False, painting nothing, for positions too far out for whole pixels.
  bool FillRounded(RoundedBox box, const RoundedBox* hole, const QColor& colour) const;

  // Blends colour over a polygon of three or four corners (a last corner repeating the
  // first is left out), each pixel by the share of it the polygon covers, as the
  // painter's smoothed polygon fill blends it. False, painting nothing, for other corner
  // counts, a four-cornered outline that crosses itself, or positions too far out.
  bool FillPolygon(const QPointF* corners, int count, const QColor& colour) const;

 private:
  static std::optional<PixelTarget> Ask(const QPainter& p);
  PixelTarget(uchar* bits, qsizetype stride, int width, int height)
      : mBits(bits), mStride(stride), mWidth(width), mHeight(height) {}
  uchar* mBits;
  qsizetype mStride;
  int mWidth;
  int mHeight;
};

// While a PixelScope lives on this thread, PixelTarget::Of(p) for its painter gives what
// it found when the scope began, without asking the painter again: a group's shapes each
// leave the painter as they found it, and a chart's group holds thousands of strips. A
// scope made with none gives no target (a shape that turns the painter, while it paints).
class PixelScope {
 public:
  explicit PixelScope(const QPainter& p, bool none = false);
  ~PixelScope();
  PixelScope(const PixelScope&) = delete;
  PixelScope& operator=(const PixelScope&) = delete;

 private:
  friend class PixelTarget;
  const QPainter* mPainter;
  std::optional<PixelTarget> mTarget;
  PixelScope* mOuter;
};

}  // namespace fw
