// Boxes blended straight into a picture's memory must give the painter's own pixels, and
// the painter keeps every fill it alone can do right (a transform, a clip, an opacity).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "PixelCompare.h"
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

// The worst channel difference between the painter's picture of a case and ours, each
// painted with smoothing over the background.
template <class Want, class Ours>
int WorstOf(Want want, Ours ours) {
  QImage a = Background(QImage::Format_RGB32), b = Background(QImage::Format_RGB32);
  {
    QPainter p(&a);
    p.setRenderHint(QPainter::Antialiasing);
    want(p);
  }
  {
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    ours(p);
  }
  return hwtest::WorstChannel(a, b);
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

TEST(PixelFill, RoundedAreasMatchThePaintersSmoothFill) {
  // A rounded box, or the ring between two, blended by the share of each pixel it covers
  // must look as the painter's smoothed fill of the same outline: solid and see-through,
  // at whole and other positions, corners cut to a thin box, square corners, and boxes
  // reaching out of the picture.
  using Box = PixelTarget::RoundedBox;
  struct Case {
    const char* what;
    Box outer;
    bool holed;
    Box hole;
    int opacity;
  } cases[] = {
      {"solid", {2.3, 3.7, 19.6, 13.2, 5, 5}, false, {}, 100},
      {"see-through", {2, 2, 20, 12, 3, 4}, false, {}, 30},
      {"ring", {1.5, 1.5, 21.5, 14.5, 3, 3}, true, {2.5, 2.5, 20.5, 13.5, 2, 2}, 30},
      {"thin ring", {3.2, 5.5, 20.7, 8.1, 1.3, 1.3}, true, {4.2, 6.5, 19.7, 7.1, 0.5, 0.5}, 30},
      {"square corners", {2.25, 3.5, 18.75, 12.5, 0, 0}, false, {}, 60},
      {"out of the picture", {-4.5, -2.2, 8.3, 6.6, 4, 4}, true, {-3.5, -1.2, 7.3, 5.6, 3, 3}, 100},
      {"past the far corner", {15.5, 9.5, 30.5, 20.5, 5, 5}, false, {}, 100},
      // Rings as a chart's shadows paint them, many alike at whole and half pixels: the
      // rows of one are worked out once and met again in the next, wide ones for any width.
      {"long thin ring", {1.5, 5.5, 22.5, 9.5, 3, 2}, true, {2.5, 6.5, 21.5, 8.5, 2, 1}, 30},
      {"the same ring lower", {1.5, 8.5, 22.5, 12.5, 3, 2}, true, {2.5, 9.5, 21.5, 11.5, 2, 1}, 30},
      {"a shorter like ring", {4.5, 2.5, 17.5, 6.5, 3, 2}, true, {5.5, 3.5, 16.5, 5.5, 2, 1}, 30},
      {"a like ring at whole pixels", {3, 9, 21, 13, 3, 2}, true, {4, 10, 20, 12, 2, 1}, 30},
      {"a tall thin ring", {8.5, 1.5, 13.5, 14.5, 3, 3}, true, {9.5, 2.5, 12.5, 13.5, 2, 2}, 30},
      {"the same ring to the right", {14.5, 0.5, 19.5, 13.5, 3, 3}, true, {15.5, 1.5, 18.5, 12.5, 2, 2}, 30},
      {"a wide box cut short by the picture", {-6.3, 3.2, 20.6, 11.4, 4, 4}, false, {}, 100},
  };
  for (const Case& c : cases) {
    QColor colour(40, 90, 200);
    colour.setAlphaF(c.opacity / 100.0);
    const auto want = [&](QPainter& p) {
      QPainterPath path;
      path.setFillRule(Qt::OddEvenFill);
      const auto add = [&](const Box& b) {
        path.addRoundedRect(QRectF(b.left, b.top, b.right - b.left, b.bottom - b.top), b.rx, b.ry);
      };
      add(c.outer);
      if (c.holed) add(c.hole);
      p.fillPath(path, colour);
    };
    const auto ours = [&](QPainter& p) {
      EXPECT_TRUE(PixelTarget::Of(p)->FillRounded(c.outer, c.holed ? &c.hole : nullptr, colour)) << c.what;
    };
    EXPECT_LE(WorstOf(want, ours), 3) << c.what;
  }
}

TEST(PixelFill, BandsMatchThePaintersSmoothBoxFill) {
  // A box at other than whole pixels, as the one-pixel sides of outlines are filled: the
  // share of each pixel it covers, as the painter's smoothed box fill blends it.
  struct Case {
    const char* what;
    double left, top, width, height;
    int opacity;
  } cases[] = {
      {"level band", 2.3, 6.5, 17.4, 1, 100},
      {"upright band", 7.5, 1.25, 1, 13.5, 100},
      {"band on whole pixels", 3, 4, 12, 1, 100},
      {"band between rows", 1.5, 8.73, 20, 1, 60},
      {"short band in one pixel", 5.2, 5.3, 0.5, 0.4, 100},
      {"see-through box", 2.6, 3.1, 9.8, 7.7, 30},
      {"out of the picture", -3.4, 12.6, 40, 6, 100},
  };
  for (const Case& c : cases) {
    QColor colour(200, 60, 20);
    colour.setAlphaF(c.opacity / 100.0);
    const auto want = [&](QPainter& p) { p.fillRect(QRectF(c.left, c.top, c.width, c.height), colour); };
    const auto ours = [&](QPainter& p) {
      EXPECT_TRUE(PixelTarget::Of(p)->FillRounded({c.left, c.top, c.left + c.width, c.top + c.height, 0, 0}, nullptr,
                                                  colour))
          << c.what;
    };
    EXPECT_LE(WorstOf(want, ours), 3) << c.what;
  }
}

TEST(PixelFill, AGroupsTurnedShapeIsPaintedTurned) {
  // A group asks the painter for its picture once for all its shapes; a turned shape in
  // it must still be painted turned, by the painter, and the shapes after it straight.
  auto ring = std::make_shared<RoundRectShape>();
  ring->X = 12;
  ring->Y = 8;
  ring->Width = 14;
  ring->Height = 8;
  ring->CornerWidth = ring->CornerHeight = 5;
  ring->Fill = 0;
  ring->Border = 30;
  ring->BorderColor = QColor(20, 20, 20);
  ring->Rotation = 0.6;
  auto strip = std::make_shared<FigureShape>();
  strip->AddLine(2, 13, 21, 13);
  strip->BorderColor = QColor(200, 30, 30);
  Group2D group;
  group.Append(ring);
  group.Append(strip);
  QImage want = Background(QImage::Format_RGB32), ours = Background(QImage::Format_RGB32);
  {
    QPainter p(&want);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(12, 8);
    p.rotate(0.6 * 180 / M_PI);
    p.translate(-12, -8);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    // Corners of 2.5 cut to a quarter of the 8-pixel side: 2, the ring half a pixel either way.
    path.addRoundedRect(QRectF(4.5, 3.5, 15, 9), 2.5, 2.5);
    path.addRoundedRect(QRectF(5.5, 4.5, 13, 7), 1.5, 1.5);
    QColor grey(20, 20, 20);
    grey.setAlphaF(0.3);
    p.fillPath(path, grey);
    p.restore();
    p.fillRect(QRect(2, 13, 20, 1), QColor(200, 30, 30));
  }
  {
    QPainter p(&ours);
    p.setRenderHint(QPainter::Antialiasing);
    group.Paint(p, 0, 0);
  }
  EXPECT_EQ(Differences(want, ours), 0);
}

TEST(PixelFill, PolygonsMatchThePaintersSmoothFill) {
  // Three- and four-cornered outlines (a chart's 3D faces, and a one-pixel line's band)
  // blended by the share of each pixel they cover, as the painter's smoothed polygon fill;
  // outlines it alone fills right are left to it.
  struct Case {
    const char* what;
    std::vector<QPointF> corners;
    int opacity;
    bool ours;  // false: left to the painter
  } cases[] = {
      {"top face", {{3.4, 9.2}, {13.4, -2.8}, {17.3, -2.8}, {7.3, 9.2}}, 100, true},
      {"side face", {{7.3, 14.6}, {17.3, 2.6}, {17.3, 15.1}, {7.3, 27.1}}, 100, true},
      {"side face the other way round", {{7.3, 27.1}, {17.3, 15.1}, {17.3, 2.6}, {7.3, 14.6}}, 60, true},
      {"closed by its first corner again", {{2.5, 2.5}, {20.5, 4}, {12, 13.7}, {2.5, 2.5}}, 100, true},
      {"see-through triangle", {{1.2, 14.8}, {11.9, 0.3}, {22.7, 14.1}}, 35, true},
      {"box on whole pixels", {{4, 3}, {19, 3}, {19, 11}, {4, 11}}, 100, true},
      {"a line's band", {{2.1, 3.3}, {2.9, 2.7}, {21.9, 12.7}, {21.1, 13.3}}, 100, true},
      {"out of the picture", {{-6.5, -4.2}, {30.4, 3.3}, {28.2, 21.9}, {-3.3, 12.6}}, 100, true},
      {"no area", {{3, 3}, {9, 9}, {15, 15}, {6, 6}}, 100, true},
      {"crossing itself", {{3, 3}, {20, 12}, {20, 3}, {3, 12}}, 100, false},
      {"five corners", {{3, 3}, {12, 1}, {20, 6}, {15, 14}, {4, 11}}, 100, false},
  };
  for (const Case& c : cases) {
    QColor colour(30, 140, 60);
    colour.setAlphaF(c.opacity / 100.0);
    const auto want = [&](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPolygon(c.corners.data(), int(c.corners.size()));
    };
    const auto ours = [&](QPainter& p) {
      EXPECT_EQ(PixelTarget::Of(p)->FillPolygon(c.corners.data(), int(c.corners.size()), colour), c.ours) << c.what;
    };
    const int worst = WorstOf(want, ours);
    if (c.ours) {
      EXPECT_LE(worst, 3) << c.what;
    }
  }
}
