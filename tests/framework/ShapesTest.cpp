// The layer's vector shapes, pictures of depth 24 and 32, XML documents and the one
// conversion of real numbers to whole numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <limits>

#include "PixelCompare.h"
#include "framework/Conversions.h"
#include "framework/Errors.h"
#include "framework/Shapes.h"
#include "framework/Xml.h"

using namespace fw;

TEST(Conversions, ToInt32TruncatesAndClamps) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    int32_t out;
  } cases[] = {{2.9, 2},         {-2.9, -2},        {0.0, 0},          {std::nan(""), 0},
               {inf, INT32_MAX}, {-inf, INT32_MIN}, {1e300, INT32_MAX}, {-1e12, INT32_MIN},
               {2147483647.0, INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(ToInt32(c.in), c.out) << c.in;
}

TEST(Conversions, NumberTextsAndValueTexts) {
  EXPECT_EQ(FormatWhole(99.5), "100");
  EXPECT_EQ(FormatWhole(-12.4), "12");
  EXPECT_EQ(FormatWhole(0), "0");
  EXPECT_EQ(FormatWhole(std::nan("")), "0");
  EXPECT_EQ(NumberText(40), "40");
  EXPECT_EQ(NumberText(5.5), "5.5");
  EXPECT_EQ(NumberText(-0.0), "0");
  for (QColor c : {QColor(0, 0, 0), QColor(255, 255, 255), QColor(1, 2, 3), QColor(250, 72, 72)})
    EXPECT_EQ(TextColor(ColorText(c)), c);
  EXPECT_EQ(ColorText(QColor(1, 2, 255)), "&h0102FF");
  EXPECT_TRUE(TextBool(BoolText(true)));
  EXPECT_FALSE(TextBool(BoolText(false)));
  EXPECT_EQ(TextInt32(QString::number(-2147483647 - 1)), INT32_MIN);
  EXPECT_EQ(TextInt32("1e40"), INT32_MAX);
  EXPECT_EQ(TextInt32("nonsense"), 0);
}

TEST(Shapes, GroupAppendInsertAndItems) {
  Group2D g;
  auto a = std::make_shared<RectShape>();
  auto b = std::make_shared<OvalShape>();
  auto c = std::make_shared<StringShape>();
  g.Append(a);
  g.Insert(0, b);   // rearmost
  g.Insert(99, c);  // beyond Count: appended
  ASSERT_EQ(g.Count(), 3);
  EXPECT_EQ(g.Item(0), b);
  EXPECT_EQ(g.Item(1), a);
  EXPECT_EQ(g.Item(2), c);
  EXPECT_THROW(g.Item(3), OutOfBoundsException);
  EXPECT_THROW(g.Item(-1), OutOfBoundsException);
  EXPECT_THROW(g.Append(nullptr), NilObjectException);
  EXPECT_EQ(g.ItemAs<OvalShape>(0), b);
  EXPECT_EQ(g.ItemAs<OvalShape>(1), nullptr);
  // Defaults, set once.
  RoundRectShape r;
  EXPECT_EQ(r.CornerWidth, RoundRectShape::kDefaultCorner);
  EXPECT_EQ(r.Fill, 100);
  EXPECT_EQ(r.Border, 100);
  FigureShape f;
  EXPECT_EQ(f.Fill, 100);
  EXPECT_EQ(StringShape().TextSize, StringShape::kDefaultTextSize);
}

TEST(Shapes, ShapeNumbersReachIntoGroups) {
  Group2D g;
  auto inner = std::make_shared<Group2D>();
  auto f = std::make_shared<FigureShape>();
  f->AddLine(0, 0, std::nan(""), 1);
  inner->Append(f);
  g.Append(inner);
  bool finite = true;
  for (double v : ShapeNumbers(g)) finite = finite && std::isfinite(v);
  EXPECT_FALSE(finite);
}

namespace {
// Paints one shape on a white picture and gives the picture.
PicturePtr PaintOne(const Object2DPtr& shape, int w = 40, int h = 40) {
  auto pic = Picture::New(w, h, 24);
  pic->Graphics().DrawObject(shape, 0, 0);
  return pic;
}
// The largest difference of any channel of any pixel between a picture and an image of
// its size.
int WorstDifference(const PicturePtr& ours, const QImage& want) {
  int worst = 0;
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      worst = std::max(worst, hwtest::ChannelDifference(ours->Pixel(x, y), want.pixelColor(x, y)));
  return worst;
}

// A white 40 x 40 image with the painter's own smoothed drawing, outlined one pixel wide
// in pen and filled with brush.
QImage ThePaintersOwn(const QColor& pen, const QColor& brush, const std::function<void(QPainter&)>& draw) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pen, 1));
  p.setBrush(brush);
  draw(p);
  return image;
}
}  // namespace

TEST(Shapes, PaintingWhereTheLayerDecides) {
  // A rectangle with a negative height is measured upwards from its centre.
  auto bar = std::make_shared<RectShape>();
  bar->X = 20, bar->Y = 20, bar->Width = 10, bar->Height = -16, bar->BorderWidth = 0;
  bar->FillColor = QColor(200, 0, 0);
  auto pic = PaintOne(bar);
  EXPECT_EQ(pic->Pixel(20, 14), QColor(200, 0, 0));
  EXPECT_EQ(pic->Pixel(20, 26), QColor(200, 0, 0));
  EXPECT_EQ(bar->Height, -16);  // kept as set

  // A 50 % fill blends with the white below.
  auto half = std::make_shared<RectShape>();
  half->X = 20, half->Y = 20, half->Width = 20, half->Height = 20, half->BorderWidth = 0, half->Fill = 50;
  const QColor blended = PaintOne(half)->Pixel(20, 20);
  EXPECT_NEAR(blended.red(), 128, 2);

  // One segment is a line of its pixel row in the border colour.
  auto line = std::make_shared<FigureShape>();
  line->AddLine(5, 10, 30, 10);
  line->BorderColor = QColor(0, 0, 255);
  auto lp = PaintOne(line);
  EXPECT_EQ(lp->Pixel(15, 10), QColor(0, 0, 255));
  EXPECT_EQ(lp->Pixel(15, 12), QColor(255, 255, 255));

  // Several segments fill the polygon through their ends, joined or not.
  auto tri = std::make_shared<FigureShape>();
  tri->AddLine(0, 0, 39, 0);
  tri->AddLine(39, 39, 0, 39);  // does not join the first
  tri->FillColor = QColor(0, 150, 0);
  tri->Border = 0;
  EXPECT_EQ(PaintOne(tri)->Pixel(20, 20), QColor(0, 150, 0));

  // A string turned by a quarter runs downwards from its anchor.
  auto text = std::make_shared<StringShape>();
  text->Text = "IIIIIIIIII";
  text->TextSize = 14;
  text->Bold = true;
  text->X = 20, text->Y = 20, text->Rotation = M_PI / 2;
  auto tp = PaintOne(text);
  int darkRows = 0, darkColumns = 0;
  for (int i = 0; i < 40; ++i) {
    bool row = false, col = false;
    for (int j = 0; j < 40; ++j) {
      if (tp->Pixel(j, i).red() < 128) row = true;
      if (tp->Pixel(i, j).red() < 128) col = true;
    }
    darkRows += row, darkColumns += col;
  }
  EXPECT_GT(darkRows, darkColumns);

  // An arc from twelve o'clock turning a quarter clockwise covers the upper right.
  auto arc = std::make_shared<ArcShape>();
  arc->X = 20, arc->Y = 20, arc->Width = 36, arc->Height = 36, arc->BorderWidth = 0;
  arc->StartAngle = -M_PI / 2, arc->ArcAngle = M_PI / 2;
  arc->FillColor = QColor(0, 0, 0);
  auto ap = PaintOne(arc);
  EXPECT_EQ(ap->Pixel(26, 12), QColor(0, 0, 0));
  EXPECT_EQ(ap->Pixel(13, 12), QColor(255, 255, 255));
  EXPECT_EQ(ap->Pixel(26, 28), QColor(255, 255, 255));
}

TEST(Shapes, CornersRoundAQuarterOfTheSmallerSideAtMost) {
  // A narrow bar with the default corners keeps a flat top (a pill has none); a box large
  // enough for its corners keeps them as set; neither moves nor changes size.
  struct Case {
    double w, h, corner;
    int flatTop;  // fill-coloured pixels of the top row, at least
    bool cornerPixelFilled;
  } cases[] = {{12, 30, RoundRectShape::kDefaultCorner, 6, false},
               {8, 30, RoundRectShape::kDefaultCorner, 4, false},
               {30, 30, 12, 14, false},
               {30, 30, 0, 30, true}};
  const QColor fill(30, 90, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 x %2, corner %3").arg(c.w).arg(c.h).arg(c.corner).toStdString());
    auto bar = std::make_shared<RoundRectShape>();
    bar->X = 20, bar->Y = 20, bar->Width = c.w, bar->Height = c.h, bar->BorderWidth = 0;
    bar->CornerWidth = bar->CornerHeight = c.corner;
    bar->FillColor = fill;
    auto pic = PaintOne(bar);
    const int left = int(20 - c.w / 2), top = int(20 - c.h / 2);
    int flat = 0;
    for (int x = 0; x < 40; ++x) flat += hwtest::ChannelDifference(pic->Pixel(x, top), fill) <= 40;
    EXPECT_GE(flat, c.flatTop);
    EXPECT_EQ(pic->Pixel(left, top) == fill, c.cornerPixelFilled);
    // The box's extent stays: its middle row runs from its left to its right edge.
    EXPECT_EQ(pic->Pixel(left, 20), fill);
    EXPECT_EQ(pic->Pixel(left + int(c.w) - 1, 20), fill);
    EXPECT_EQ(pic->Pixel(left - 1, 20), QColor(Qt::white));
    EXPECT_EQ(pic->Pixel(left + int(c.w), 20), QColor(Qt::white));
  }
}

TEST(Shapes, PieSlicesAreBorderedInTheirOwnFill) {
  // Two slices side by side: along their seam and around their rim no pixel is darker
  // than the darker fill (a black border would draw a dark rim and seam); a slice given
  // a border colour keeps it.
  const QColor light(250, 200, 60), dark(60, 140, 220);
  auto pie = std::make_shared<Group2D>();
  for (int i = 0; i < 2; ++i) {
    auto slice = std::make_shared<ArcShape>();
    slice->X = 20, slice->Y = 20, slice->Width = 34, slice->Height = 34;
    slice->StartAngle = -M_PI / 2 + i * M_PI, slice->ArcAngle = M_PI;
    slice->FillColor = i == 0 ? light : dark;
    pie->Append(slice);
  }
  auto pic = PaintOne(pie);
  int darkest = 255;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const QColor c = pic->Pixel(x, y);
      darkest = std::min({darkest, c.red(), c.green(), c.blue()});
    }
  EXPECT_GE(darkest, 60 - 3);
  EXPECT_EQ(pic->Pixel(26, 8), light);

  auto ringed = std::make_shared<ArcShape>();
  ringed->X = 20, ringed->Y = 20, ringed->Width = 34, ringed->Height = 34, ringed->ArcAngle = 2 * M_PI;
  ringed->FillColor = light;
  ringed->BorderColor = QColor(0, 0, 0);
  ringed->BorderWidth = 2;
  auto rp = PaintOne(ringed);
  EXPECT_LT(rp->Pixel(20, 3).red(), 40);  // the black border shows on the rim
}

TEST(Pictures, DepthsPixelsAndClearing) {
  auto opaque = Picture::New(4, 3, 24);
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->Depth(), 24);
  EXPECT_EQ(opaque->Pixel(3, 2), QColor(255, 255, 255));
  opaque->SetPixel(1, 1, QColor(10, 20, 30));
  EXPECT_EQ(opaque->Pixel(1, 1), QColor(10, 20, 30));
  opaque->Graphics().ClearRect(0, 0, 8, 6);
  EXPECT_EQ(opaque->Pixel(1, 1), QColor(255, 255, 255));
  EXPECT_THROW(opaque->Pixel(4, 0), OutOfBoundsException);
  EXPECT_THROW(opaque->SetPixel(0, -1, Qt::red), OutOfBoundsException);

  auto clear = Picture::New(4, 3, 32);
  EXPECT_EQ(clear->Depth(), 32);
  EXPECT_EQ(clear->Pixel(0, 0).alpha(), 0);
  EXPECT_EQ(Picture::New(0, 3, 24), nullptr);

  auto rec = Graphics::Recording(10, 10);
  auto g = std::make_shared<Group2D>();
  rec->DrawObject(g, 3, 4);
  ASSERT_EQ(rec->DrawnObjects().size(), 1u);
  EXPECT_EQ(rec->Calls().back().args, (QStringList{"Group2D", "3", "4"}));
  EXPECT_THROW(rec->DrawObject(nullptr, 0, 0), NilObjectException);
}

TEST(Xml, TreesQueriesAndLifetimes) {
  XmlNodeList kept;
  {
    auto doc = std::make_shared<XmlDocument>();
    doc->LoadXml("<theme name='t'/>");
    XmlNode root = doc->DocumentElement();
    EXPECT_EQ(root.Name(), "theme");
    EXPECT_TRUE(root.Parent().IsNil());
    XmlNode a = root.AppendElement("style");
    a.SetAttribute("name", "a");
    XmlNode b = a.AppendElement("style");
    b.SetAttribute("name", "b");
    XmlNode p = b.AppendElement("property");
    p.SetAttribute("name", "FillColor");
    XmlNode text = p.AppendText("&h010203");
    EXPECT_EQ(text.Name(), "#text");
    EXPECT_EQ(text.Value(), "&h010203");
    EXPECT_EQ(p.ChildCount(), 1);
    EXPECT_EQ(b.Parent(), a);
    EXPECT_TRUE(root.Child(5).IsNil());
    EXPECT_EQ(doc->XQL("//style[@name='b']").Length(), 1);
    kept = doc->XQL("//style[property/@name = 'FillColor' ]");
    doc->LoadXml("<other/>");  // the list keeps the old tree alive
  }
  ASSERT_EQ(kept.Length(), 1);
  EXPECT_EQ(kept.Item(0).GetAttribute("name"), "b");
  EXPECT_EQ(kept.Item(0).Parent().GetAttribute("name"), "a");
  EXPECT_THROW(kept.Item(1), OutOfBoundsException);

  XmlDocument bad;
  EXPECT_THROW(bad.LoadXml("<unclosed>"), XmlException);
  EXPECT_THROW(bad.XQL("//["), XmlException);
  EXPECT_THROW(XmlNode().Name(), NilObjectException);
}

TEST(Shapes, LevelAndUprightStripsCoverTheLinesPixels) {
  // A one-segment figure paints exactly the pixels of an aliased one-pixel line, also
  // where it takes the quick way of level and upright strips.
  const Segment cases[] = {{5, 10, 30, 10},     {5.3, 10.2, 30.4, 10.2}, {5.7, 10.7, 29.6, 10.7}, {30, 9.5, 5, 9.5},
                           {12, 3, 12, 33},     {12.6, 3.4, 12.6, 30.5}, {12.2, 30, 12.2, 3},     {0, 0, 39, 0},
                           {-3.5, 20, 50, 20},  {20, -4, 20, 45},        {8, 8, 30, 25}};
  for (const Segment& c : cases) {
    auto line = std::make_shared<FigureShape>();
    line->AddLine(c.x1, c.y1, c.x2, c.y2);
    line->BorderColor = QColor(0, 0, 0);
    auto ours = PaintOne(line);
    QImage want(40, 40, QImage::Format_RGB32);
    want.fill(Qt::white);
    {
      QPainter p(&want);
      p.setPen(QPen(QColor(0, 0, 0), 1));
      p.drawLine(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2));
    }
    int differ = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) differ += ours->Pixel(x, y) != want.pixelColor(x, y);
    EXPECT_EQ(differ, 0) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST(Shapes, SeeThroughBordersLookAsTheirWholeRing) {
  // A see-through border (a chart's soft shadow) is filled in parts: level and upright
  // bands and the corners. It must look as the whole ring between the outline grown and
  // shrunk by half the border width filled at once, at whole and half positions, with
  // round corners and without, and with a rotation.
  struct Case {
    double x, y, w, h, corner, rotation;
  } cases[] = {{20, 20, 24, 30, 5, 0},   {20.5, 19.5, 23, 29, 5, 0}, {20, 20, 25, 31, 5, 0},
               {20, 20, 24, 30, 0, 0},   {20, 20, 6, 6, 5, 0},       {20, 20, 24, 30, 12, 0},
               {20, 20, 24, 30, 5, 0.3}, {20, 20, 3, 40, 5, 0}};
  for (const Case& c : cases) {
    auto box = std::make_shared<RoundRectShape>();
    box->X = c.x, box->Y = c.y, box->Width = c.w, box->Height = c.h;
    box->CornerWidth = box->CornerHeight = c.corner;
    box->Rotation = c.rotation;
    box->Fill = 0;
    box->Border = 30;
    box->BorderColor = QColor(90, 90, 90);
    auto ours = PaintOne(box);
    QImage want(40, 40, QImage::Format_RGB32);
    want.fill(Qt::white);
    {
      QPainter p(&want);
      p.setRenderHint(QPainter::Antialiasing);
      p.translate(c.x, c.y);
      p.rotate(c.rotation * 180 / 3.14159265358979);
      QColor pen(90, 90, 90);
      pen.setAlphaF(0.3);
      const double r = std::min(c.corner / 2, std::min(c.w, c.h) / 4);  // a quarter of the smaller side at most
      QPainterPath ring;
      ring.setFillRule(Qt::OddEvenFill);
      ring.addRoundedRect(QRectF(-c.w / 2 - 0.5, -c.h / 2 - 0.5, c.w + 1, c.h + 1), r > 0 ? r + 0.5 : 0, r > 0 ? r + 0.5 : 0);
      ring.addRoundedRect(QRectF(-c.w / 2 + 0.5, -c.h / 2 + 0.5, c.w - 1, c.h - 1), std::max(0.0, r - 0.5),
                          std::max(0.0, r - 0.5));
      p.fillPath(ring, pen);
    }
    int worst = 0, shown = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        worst = std::max(worst, hwtest::ChannelDifference(ours->Pixel(x, y), want.pixelColor(x, y)));
        shown += want.pixelColor(x, y) != QColor(Qt::white);
      }
    EXPECT_GT(shown, 0);
    EXPECT_LE(worst, 6) << c.x << "," << c.y << " " << c.w << "x" << c.h << " corner " << c.corner;
  }
}

TEST(Shapes, SolidOutlinesLookAsThePaintersStroke) {
  // A rounded box with a solid one-pixel outline is painted in parts (its straight sides
  // as bands, its corner arcs stroked). It must look as the painter's own rounded box with
  // that pen, at whole, half and other positions and sizes, and where the corners fill the
  // box's whole height or are cut to a thin box (a bar of a chart with many series), and a
  // box of no width (a bar of value 0).
  struct Case {
    double x, y, w, h, corner;
  } cases[] = {{20, 20, 24, 30, 10}, {20.5, 19.5, 23, 29, 10}, {20.3, 20.7, 25.4, 12.2, 10},
               {20, 20, 30, 10, 10}, {20.25, 20, 6, 6, 6},     {20, 20.5, 33, 14, 5},
               {20, 20.3, 30, 1.6, 10}, {20.4, 20, 0, 12, 10}};
  for (const Case& c : cases) {
    auto box = std::make_shared<RoundRectShape>();
    box->X = c.x, box->Y = c.y, box->Width = c.w, box->Height = c.h;
    box->CornerWidth = box->CornerHeight = c.corner;
    box->FillColor = QColor(230, 120, 40);
    box->BorderColor = QColor(20, 20, 60);
    auto ours = PaintOne(box);
    const QImage want = ThePaintersOwn(QColor(20, 20, 60), QColor(230, 120, 40), [&](QPainter& p) {
      const double r = std::min(c.corner / 2, std::min(c.w, c.h) / 4);  // a quarter of the smaller side at most
      p.drawRoundedRect(QRectF(c.x - c.w / 2, c.y - c.h / 2, c.w, c.h), r, r);
    });
    const int worst = WorstDifference(ours, want);
    EXPECT_LE(worst, 3) << c.x << "," << c.y << " " << c.w << "x" << c.h << " corner " << c.corner;
  }
}

TEST(Shapes, SolidFigureOutlinesLookAsThePaintersStroke) {
  // A filled figure with a solid one-pixel outline has its level and upright edges filled
  // as bands and its other edges stroked in runs. It must look as the painter's own
  // polygon with that pen: 3D faces at whole and other positions, a figure of slanted
  // edges only, one of level and upright edges only, and an area's outline whose slanted
  // edges follow one another across the polygon's start.
  struct Case {
    const char* what;
    std::vector<QPointF> points;
  } cases[] = {
      {"top face", {{4, 20}, {19, 8}, {35, 8}, {20, 20}}},
      {"top face, fractions", {{4.3, 20.7}, {19.3, 8.7}, {35.6, 8.7}, {20.6, 20.7}}},
      {"side face", {{20.5, 30}, {30.5, 18}, {30.5, 6}, {20.5, 18}}},
      {"triangle", {{5, 30}, {20.4, 6.2}, {34.7, 28.9}}},
      {"box", {{6.5, 6.5}, {30.5, 6.5}, {30.5, 20}, {6.5, 20}}},
      {"area", {{12.3, 14.6}, {21.7, 25.1}, {30, 9.4}, {30, 34}, {4, 34}, {4, 20}}},
  };
  for (const Case& c : cases) {
    auto figure = std::make_shared<FigureShape>();
    for (size_t i = 0; i < c.points.size(); ++i) {
      const QPointF a = c.points[i], b = c.points[(i + 1) % c.points.size()];
      if (i + 1 < c.points.size()) figure->AddLine(a.x(), a.y(), b.x(), b.y());
    }
    figure->FillColor = QColor(60, 170, 90);
    figure->BorderColor = QColor(10, 10, 10);
    auto ours = PaintOne(figure);
    const QImage want = ThePaintersOwn(QColor(10, 10, 10), QColor(60, 170, 90), [&](QPainter& p) {
      p.drawPolygon(QPolygonF(QList<QPointF>(c.points.begin(), c.points.end())));
    });
    const int worst = WorstDifference(ours, want);
    EXPECT_LE(worst, 3) << c.what;
  }
}
