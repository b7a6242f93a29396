// Boxes blended straight into a picture's memory must give the painter's own pixels, and
// the painter keeps every fill it alone can do right (a transform, a clip, an opacity).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "framework/PixelFill.h"
#include "framework/Shapes.h"

using namespace fw;

namespace {

// A background of many different colours, so that every blend reads a different pixel.
QImage Background(QImage::Format format) {
  QImage img(24, 16, format);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * 101 + y * 3) % 256));
  return img;
}

int Differences(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

TEST(PixelFill, BoxesMatchThePaintersFill) {
  struct Case {
    int left, top, right, bottom;
    QColor colour;
    double opacity;  // percent, as shapes give it
  } cases[] = {
      {2, 3, 20, 3, QColor(200, 40, 10), 100},     // a level strip
      {5, 0, 5, 15, QColor(10, 90, 250), 50},      // an upright strip, half see-through
      {1, 1, 22, 14, QColor(90, 90, 90), 30},      // a shadow's grey
      {3, 4, 9, 8, QColor(255, 255, 255), 1},      // barely there
      {3, 4, 9, 8, QColor(0, 0, 0), 99},           // nearly solid
      {3, 4, 9, 8, QColor(120, 7, 200), 0},        // not seen at all
      {-5, -3, 4, 2, QColor(0, 160, 0), 70},       // over the top left corner
      {18, 12, 40, 30, QColor(0, 160, 0), 100},    // over the bottom right corner
      {-9, 5, 50, 5, QColor(33, 66, 99), 45},      // wider than the picture
      {30, 2, 40, 6, QColor(200, 0, 0), 100},      // wholly right of it
      {2, -8, 6, -1, QColor(200, 0, 0), 100},      // wholly above it
      {23, 15, 23, 15, QColor(200, 0, 0), 60},     // the last pixel alone
  };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const Case& c : cases) {
      QColor colour = c.colour;
      colour.setAlphaF(c.opacity / 100.0);
      QImage want = Background(format), ours = Background(format);
      {
        QPainter p(&want);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRect(QPoint(c.left, c.top), QPoint(c.right, c.bottom)), colour);
      }
      {
        QPainter p(&ours);
        p.setRenderHint(QPainter::Antialiasing);
        const auto target = PixelTarget::Of(p);
        ASSERT_TRUE(target.has_value());
        target->FillBox(c.left, c.top, c.right, c.bottom, colour);
      }
      EXPECT_EQ(Differences(want, ours), 0)
          << "format " << format << " box " << c.left << "," << c.top << " to " << c.right << "," << c.bottom
          << " at " << c.opacity << " %";
    }
  }
}

TEST(PixelFill, ThePainterKeepsWhatItAloneDoes) {
  // Painter states a plain blend cannot follow: no direct target, and a gradient strip
  // painted under them still shows as the painter shows it.
  struct Case {
    const char* what;
    void (*set)(QPainter&);
  } cases[] = {
      {"moved", [](QPainter& p) { p.translate(3, 2); }},
      {"scaled", [](QPainter& p) { p.scale(2, 2); }},
      {"clipped", [](QPainter& p) { p.setClipRect(4, 4, 10, 6); }},
      {"faded", [](QPainter& p) { p.setOpacity(0.5); }},
      {"other blending", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
  };
  for (const Case& c : cases) {
    auto strip = std::make_shared<FigureShape>();
    strip->AddLine(1, 7, 22, 7);
    strip->BorderColor = QColor(200, 30, 30);
    QImage want = Background(QImage::Format_RGB32), ours = Background(QImage::Format_RGB32);
    {
      QPainter p(&want);  // an aliased one-pixel line, as the strip shows
      c.set(p);
      p.setPen(QPen(QColor(200, 30, 30), 1));
      p.drawLine(QPointF(1, 7), QPointF(22, 7));
    }
    {
      QPainter p(&ours);
      p.setRenderHint(QPainter::Antialiasing);
      c.set(p);
      EXPECT_FALSE(PixelTarget::Of(p).has_value()) << c.what;
      strip->Paint(p, 0, 0);
    }
    EXPECT_EQ(Differences(want, ours), 0) << c.what;
  }
  // Pictures of other kinds of pixels are painted by the painter too.
  QImage rgb888(8, 8, QImage::Format_RGB888);
  QPainter p(&rgb888);
  EXPECT_FALSE(PixelTarget::Of(p).has_value());
}
