// The chart kit's drawing routines, read from the shapes they append.
#include <gtest/gtest.h>


#include "ChartTestSupport.h"
#include "TestBase.h"
#include "charts/modThemeStyle.h"

using namespace charts;
using namespace charts::modThemeStyle;
using charttest::At;
using charttest::Rgb;

namespace {

// One drawn gradient line: its two ends and its colour as "r,g,b".
struct Strip {
  double x1, y1, x2, y2;
  QString colour;
};

// Reads every shape as a one-segment figure at full fill and border value whose border colour
// equals its fill colour; any other shape fails the expectations.
std::vector<Strip> Strips(const fw::Group2D& g) {
  std::vector<Strip> out;
  for (int i = 0; i < g.Count(); ++i) {
    auto f = At<fw::FigureShape>(g, i);
    EXPECT_EQ(f->Count(), 1);
    EXPECT_EQ(f->Fill, 100);
    EXPECT_EQ(f->Border, 100);
    EXPECT_EQ(f->BorderColor, f->FillColor);
    const fw::Segment& s = f->Segments()[0];
    out.push_back({s.x1, s.y1, s.x2, s.y2, Rgb(f->BorderColor)});
  }
  return out;
}

}  // namespace

TEST(ChartPrimitives, GradientRectBothDirections) {
  fw::Group2D g;
  // Centre 50, 50, width 20, height 12, direction 0: the box spans x 40..60 and y 44..56; rows 46
  // to 55 each run from 41 to 59, and ten rows make the colour step i / 9.
  GradientRect(g, RGB(0, 0, 0), RGB(90, 180, 255), 50, 50, 20, 12, 0);
  auto strips = Strips(g);
  ASSERT_EQ(strips.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(strips[size_t(i)].y1, 46 + i);
    EXPECT_EQ(strips[size_t(i)].y2, 46 + i);
    EXPECT_EQ(strips[size_t(i)].x1, 41);
    EXPECT_EQ(strips[size_t(i)].x2, 59);
  }
  EXPECT_EQ(strips.front().colour, "0,0,0");
  EXPECT_EQ(strips.back().colour, "90,180,255");
  EXPECT_EQ(strips[3].colour, "30,60,85");  // 3/9 of the way, truncated

  fw::Group2D v;
  // Direction 1 with width 12 and height 20 draws one vertical line per column from 45 to 55, each
  // from 42 down to 59; the last column takes the end colour.
  GradientRect(v, RGB(10, 10, 10), RGB(20, 20, 20), 50, 50, 12, 20, 1);
  auto cols = Strips(v);
  ASSERT_EQ(cols.size(), 11u);  // columns 45 .. 55
  EXPECT_EQ(cols.front().x1, 45);
  EXPECT_EQ(cols.front().y1, 42);
  EXPECT_EQ(cols.front().y2, 59);
  EXPECT_EQ(cols.back().colour, "20,20,20");

  fw::Group2D none;
  // Direction 2 draws no lines at all.
  GradientRect(none, RGB(0, 0, 0), RGB(1, 1, 1), 50, 50, 20, 12, 2);
  EXPECT_EQ(none.Count(), 0);
}

TEST(ChartPrimitives, GradientsOfTinyBoxesAndSpanZero) {
  fw::Group2D tiny;
  GradientRect(tiny, RGB(0, 0, 0), RGB(9, 9, 9), 50, 50, 20, 2, 0);  // height below 3
  EXPECT_EQ(tiny.Count(), 0);

  // Height 3 gives a span of 0: one strip in the first colour, no division by zero.
  fw::Group2D zero;
  // With y 50.5 the box still gives a single row.
  GradientRect(zero, RGB(7, 8, 9), RGB(200, 200, 200), 50, 50.5f, 20, 3, 0);
  ASSERT_EQ(zero.Count(), 1);
  EXPECT_EQ(Rgb(At<fw::FigureShape>(zero, 0)->BorderColor), "7,8,9");
  fw::Group2D zeroV;
  // A vertical box only 2 wide still draws one column, while a horizontal box 2 high draws none.
  GradientRect(zeroV, RGB(7, 8, 9), RGB(200, 200, 200), 50, 50, 2, 20, 1);
  ASSERT_EQ(zeroV.Count(), 1);
  EXPECT_EQ(Rgb(At<fw::FigureShape>(zeroV, 0)->BorderColor), "7,8,9");

  // Boxes beyond any finite size draw nothing instead of looping.
  fw::Group2D inf;
  // An infinite height and then a NaN centre each leave the group empty.
  GradientRect(inf, RGB(0, 0, 0), RGB(1, 1, 1), 0, 0, 10, std::numeric_limits<float>::infinity(), 0);
  GradientRect(inf, RGB(0, 0, 0), RGB(1, 1, 1), std::nanf(""), 0, 10, 10, 1);
  EXPECT_EQ(inf.Count(), 0);
}

TEST(ChartPrimitives, GradientRoundedRectSpansTheFullWidth) {
  fw::RoundRectShape r;
  // X and Y are the centre: X 100 with width 40 gives edges 80 and 120, and the strips stop at
  // 118, the border width 2 short of the right edge.
  r.X = 100, r.Y = 50, r.Width = 40, r.Height = 20, r.BorderWidth = 2;
  fw::Group2D g;
  // Direction 0 draws rows from 41 (top 40 + 1) to 58 (bottom 60 - 2).
  GradientRoundedRect(g, RGB(0, 0, 0), RGB(170, 170, 170), r, 0);
  auto strips = Strips(g);
  ASSERT_EQ(strips.size(), 18u);  // rows 41 .. 58 (top 41, run 17)
  EXPECT_EQ(strips.front().y1, 41);
  EXPECT_EQ(strips.front().x1, 80);
  EXPECT_EQ(strips.front().x2, 118);
  EXPECT_EQ(strips.back().colour, "170,170,170");
  fw::Group2D h;
  // Direction 1 draws one column for each x from 80 to 118.
  GradientRoundedRect(h, RGB(0, 0, 0), RGB(170, 170, 170), r, 1);
  EXPECT_EQ(h.Count(), 39);  // columns 80 .. 118
  fw::Group2D none;
  // Direction 5 draws nothing.
  GradientRoundedRect(none, RGB(0, 0, 0), RGB(1, 1, 1), r, 5);
  EXPECT_EQ(none.Count(), 0);
}

TEST(ChartPrimitives, GradientRectAngleSlants) {
  struct Case {
    int slant;
    double rise;
  } cases[] = {{2, 0}, {12, 10}, {0, -2}};
  for (const Case& c : cases) {
    fw::Group2D down;
    // Here x 10 is the left edge and each strip is 30 long; height 4 with y 21 gives five rows
    // from 20 to 24.
    GradientRectAngle(down, c.slant, RGB(0, 0, 0), RGB(100, 0, 0), 10, 21, 30, 4, 0);
    auto s = Strips(down);
    ASSERT_EQ(s.size(), 5u);  // rows 20 .. 24
    EXPECT_EQ(s[0].x1, 10);
    EXPECT_EQ(s[0].y1, 20);
    EXPECT_EQ(s[0].x2, 40);
    EXPECT_EQ(s[0].y2, 20 - c.rise);
    EXPECT_EQ(s[4].colour, "100,0,0");

    fw::Group2D right;
    // Direction 1 also draws five slanted strips, 30 long, whose starts step right from 12 to 16
    // at y 20.
    GradientRectAngle(right, c.slant, RGB(0, 0, 0), RGB(100, 0, 0), 10, 21, 30, 4, 1);
    auto r = Strips(right);
    ASSERT_EQ(r.size(), 5u);  // columns 12 .. 16
    EXPECT_EQ(r[0].x1, 12);
    EXPECT_EQ(r[0].y1, 20);
    EXPECT_EQ(r[0].x2, 42);
    EXPECT_EQ(r[0].y2, 20 - c.rise);
  }
}

TEST(ChartPrimitives, ShadowRectIsTenOutlines) {
  fw::Group2D g;
  // Offset 4 right and down; each outline is 1 smaller and 10 darker grey, and Fill 0 leaves them
  // hollow.
  ShadowRect(g, 100, 50, 40, 20);
  ASSERT_EQ(g.Count(), 10);
  for (int i = 0; i < 10; ++i) {
    auto r = At<fw::RoundRectShape>(g, i);
    const int grey = 178 - 10 * i;
    EXPECT_EQ(Rgb(r->BorderColor), QString("%1,%1,%1").arg(grey));
    EXPECT_EQ(r->X, 104);
    EXPECT_EQ(r->Y, 54);
    EXPECT_EQ(r->Width, 42 - i);
    EXPECT_EQ(r->Height, 22 - i);
    EXPECT_EQ(r->CornerWidth, 5);
    EXPECT_EQ(r->CornerHeight, 5);
    EXPECT_EQ(r->Border, 30);
    EXPECT_EQ(r->Fill, 0);
  }
}

TEST(ChartPrimitives, GetDarkerColorClamps) {
  struct Case {
    QColor in;
    int delta;
    QString out;
  } cases[] = {
      {RGB(250, 100, 20), 30, "255,105,25"}, {RGB(10, 200, 100), -60, "0,190,90"},
      {RGB(0, 0, 0), -40, "0,0,0"},          {RGB(255, 255, 255), 40, "255,255,255"},
      {RGB(255, 252, 3), -60, "252,249,0"},  {RGB(76, 147, 203), -60, "16,87,143"},
  };
  // All channels move by the same amount, and delta is cut so no channel leaves 0..255: 250,100,20
  // with +30 only fits +5, giving 255,105,25; 10,200,100 with -60 only fits -10.
  for (const Case& c : cases) EXPECT_EQ(Rgb(GetDarkerColor(c.in, c.delta)), c.out);
}

TEST(ChartPrimitives, DataPointKinds) {
  fw::Group2D g;
  // Kind 0 draws an oval, 1 a rounded rectangle, 2 nothing and 3 the string "$".
  for (int kind : {0, 1, 2, 3}) DrawDataPoint(g, kind, RGB(1, 2, 3), RGB(4, 5, 6), 30, 40, 12, 12, "ignored");
  ASSERT_EQ(charttest::Kinds(g), (QStringList{"OvalShape", "RoundRectShape", "StringShape"}));
  for (int i = 0; i < 2; ++i) {
    auto m = At<fw::RectShape>(g, i);
    EXPECT_EQ(m->X, 30);
    EXPECT_EQ(m->Y, 40);
    EXPECT_EQ(m->Width, 12);
    // Both markers get border width 4, the first colour as border and the second as fill.
    EXPECT_EQ(m->BorderWidth, 4);
    EXPECT_EQ(m->Border, 100);
    EXPECT_EQ(Rgb(m->BorderColor), "1,2,3");
    EXPECT_EQ(Rgb(m->FillColor), "4,5,6");
  }
  auto dollar = At<fw::StringShape>(g, 2);
  EXPECT_EQ(dollar->Text, "$");
  EXPECT_EQ(dollar->TextSize, 16);
  EXPECT_TRUE(dollar->Bold);
  // The "$" sits at 46, half the marker height below 40, and takes the first colour.
  EXPECT_EQ(dollar->Y, 46);
  EXPECT_EQ(Rgb(dollar->FillColor), "1,2,3");
}

TEST(ChartPrimitives, BufferObjectKeepsTheCentre) {
  ThemeStyle s;
  s.x = 10, s.width = 200, s.y = 0, s.height = 100;
  // Width 200 becomes 196 and x 10 becomes 12, 2 off each side, so the centre 110 stays; height
  // 100 becomes 98 and y 0 becomes 1.
  BufferObject(s);
  EXPECT_FLOAT_EQ(s.width, 196);
  EXPECT_FLOAT_EQ(s.x, 12);
  EXPECT_FLOAT_EQ(s.height, 98);
  EXPECT_FLOAT_EQ(s.y, 1);
  ThemeStyle z;
  z.x = 10, z.width = 200, z.BorderSpaceHorz = 0, z.BorderSpaceVert = -5, z.height = 50;
  // BorderSpaceHorz 0 and BorderSpaceVert -5 leave the whole box as it was.
  BufferObject(z);
  EXPECT_EQ(z.width, 200);
  EXPECT_EQ(z.x, 10);
  EXPECT_EQ(z.height, 50);
}

TEST(ChartPrimitives, ScalePictureHalfAverages) {
  auto src = fw::Picture::New(5, 3, 24);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) src->SetPixel(x, y, QColor(x * 10, y * 100, 255 - x - y));
  // 5 by 3 halves to 2 by 1: the odd last column and row are dropped, and each output pixel
  // averages one 2-by-2 block.
  auto half = ScalePictureHalf(src);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->Width(), 2);
  EXPECT_EQ(half->Height(), 1);
  // (0,0) (1,0) (0,1) (1,1): red 0 10 0 10, green 0 0 100 100, blue 255 254 254 253
  EXPECT_EQ(Rgb(half->Pixel(0, 0)), "5,50,254");
  // (2,0) (3,0) (2,1) (3,1): red 20 30 20 30, blue 253 252 252 251 (sum 1008 / 4)
  EXPECT_EQ(Rgb(half->Pixel(1, 0)), "25,50,252");
  EXPECT_EQ(ScalePictureHalf(nullptr), nullptr);
  EXPECT_EQ(ScalePictureHalf(fw::Picture::New(1, 7, 24)), nullptr);  // nothing left at half size
}

TEST(ChartPrimitives, DrawFillStyles) {
  auto picture = fw::Picture::New(8, 6, 32);
  // Box at 10, 20, size 100 by 50, so shapes centred on it sit at 60, 45.
  const auto style = [&](int fill, bool withPicture, int drawStyle = 0) {
    ThemeStyle s;
    s.x = 10, s.y = 20, s.width = 100, s.height = 50;
    s.FillStyle = fill;
    s.BorderWidth = 3;
    s.BorderTransparent = 100;
    s.FillColor = RGB(10, 20, 30);
    s.GradientColor = RGB(110, 120, 130);
    s.RoundCornerEdges = 6;
    s.ImageTransparent = 80;
    s.ImageDrawStyle = drawStyle;
    if (withPicture) s.Image = picture;
    return s;
  };
  struct Case {
    int fill;
    bool picture;
    QStringList kinds;
  } cases[] = {
      {0, true, {}},
      {1, false, {"RoundRectShape"}},
      {3, false, {}},
      {3, true, {"PixmapShape"}},
      {4, false, {}},
      {4, true, {"PixmapShape", "RoundRectShape"}},
      {5, true, {}},
      {-1, true, {}},
  };
  // Styles 1 and 2 draw without a picture; styles 3 and 4 need one and draw nothing without it; 0,
  // 5 and -1 draw nothing.
  for (const Case& c : cases) {
    fw::Group2D g;
    DrawFill(g, style(c.fill, c.picture));
    EXPECT_EQ(charttest::Kinds(g), c.kinds) << "fill style " << c.fill;
  }
  fw::Group2D box;
  DrawFill(box, style(1, false));
  auto r = At<fw::RoundRectShape>(box, 0);
  EXPECT_EQ(r->X, 60);
  EXPECT_EQ(r->Y, 45);
  EXPECT_EQ(r->Width, 100);
  // The corner comes from RoundCornerEdges, and Border from BorderTransparent.
  EXPECT_EQ(r->CornerWidth, 6);
  EXPECT_EQ(r->Border, 100);
  EXPECT_EQ(r->BorderWidth, 3);
  EXPECT_EQ(r->Fill, 100);

  fw::Group2D gradient;
  DrawFill(gradient, style(2, false));
  // Style 2 draws the rounded box and then gradient lines, the first in FillColor and the last in
  // GradientColor.
  ASSERT_GT(gradient.Count(), 2);
  EXPECT_EQ(gradient.Item(0)->Kind(), "RoundRectShape");
  EXPECT_EQ(Rgb(At<fw::FigureShape>(gradient, 1)->BorderColor), "10,20,30");
  EXPECT_EQ(Rgb(At<fw::FigureShape>(gradient, gradient.Count() - 1)->BorderColor), "110,120,130");

  fw::Group2D veil;
  DrawFill(veil, style(4, true));
  // Style 4 stretches the picture to the box width with opacity ImageTransparent 80, then covers
  // it with a box at Fill 30.
  EXPECT_EQ(At<fw::PixmapShape>(veil, 0)->Width, 100);
  EXPECT_EQ(At<fw::PixmapShape>(veil, 0)->Fill, 80);
  EXPECT_EQ(At<fw::RoundRectShape>(veil, 1)->Fill, 30);

  fw::Group2D own;
  // ImageDrawStyle 1 keeps the picture at its own 8 by 6 size, centred at x 60.
  DrawFill(own, style(3, true, 1));
  auto p = At<fw::PixmapShape>(own, 0);
  EXPECT_EQ(p->Width, 8);
  EXPECT_EQ(p->Height, 6);
  EXPECT_EQ(p->SourceWidth, 8);
  EXPECT_EQ(p->X, 60);
}
