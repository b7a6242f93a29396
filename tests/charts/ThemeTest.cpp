// XML chart themes: the built-in themes row by row, inheritance, the fallback turn for
// names a theme lacks, and the property table.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ChartTestSupport.h"
#include "charts/Chart123Theme.h"

using namespace charts;
using charttest::Rgb;

namespace {

// One expected lookup: a style name with its fill and gradient colour, each written as "r,g,b"
// text in the form Rgb returns.
struct RowCase {
  const char* name;
  QString fill, gradient;
};

// Each row starts from a fresh ThemeStyle whose FillTransparent is preset to 50, so reading 100
// afterwards shows the theme wrote the value rather than leaving the record's own.
void ExpectRows(Chart123Theme& theme, std::initializer_list<RowCase> rows) {
  for (const RowCase& r : rows) {
    ThemeStyle s;
    s.FillTransparent = 50;
    theme.SetThemeStyle(QString(r.name), s);
    EXPECT_EQ(Rgb(s.FillColor), r.fill) << r.name;
    EXPECT_EQ(Rgb(s.GradientColor), r.gradient) << r.name;
    EXPECT_EQ(s.FillTransparent, 100) << r.name;  // from "rowdata"
  }
}

}  // namespace

// Each Set call loads a whole theme and later lookups see only that theme's rows: the default
// theme answers row1 to row12, Blue row1 to row10 and BlueTheme1 row1 to row7. SetBlueTheme also
// writes its name into the document's root element, so the name is kept in the XML as well as in
// ThemeName.
TEST(ChartTheme, BuiltInThemesRowByRow) {
  Chart123Theme t;
  t.SetDefaultTheme();
  EXPECT_EQ(t.ThemeName, "default");
  ExpectRows(t, {{"row1", "209,232,249", "113,140,161"}, {"row2", "250,219,123", "165,129,17"},
                 {"row3", "189,215,113", "90,120,0"},    {"row4", "255,193,153", "165,92,45"},
                 {"row5", "115,193,193", "0,92,92"},     {"row6", "232,153,153", "139,45,45"},
                 {"row7", "192,152,192", "93,46,93"},    {"row8", "163,188,136", "57,86,24"},
                 {"row9", "212,207,114", "117,111,2"},   {"row10", "115,193,232", "0,92,139"},
                 {"row11", "201,119,122", "102,5,8"},    {"row12", "203,188,219", "104,87,123"}});
  t.SetBlueTheme();
  EXPECT_EQ(t.ThemeName, "Blue");
  EXPECT_EQ(t.domTheme->DocumentElement().GetAttribute("name"), "Blue");
  ExpectRows(t, {{"row1", "104,174,246", "252,249,0"}, {"row2", "199,199,199", "0,151,189"},
                 {"row3", "121,150,181", "0,84,148"},  {"row4", "255,231,117", "16,87,143"},
                 {"row5", "253,145,65", "252,249,0"},  {"row6", "86,182,80", "0,151,189"},
                 {"row7", "250,182,222", "0,84,148"},  {"row8", "255,225,70", "16,87,143"},
                 {"row9", "47,131,195", "0,84,148"},   {"row10", "249,72,72", "16,87,143"}});
  t.SetBlueTheme1();
  ExpectRows(t, {{"row1", "23,90,142", "0,67,119"},  {"row2", "29,108,167", "0,79,138"},
                 {"row3", "47,131,195", "0,84,148"}, {"row4", "102,205,18", "16,87,143"},
                 {"row5", "23,90,142", "0,67,119"},  {"row6", "29,108,167", "0,79,138"},
                 {"row7", "47,131,195", "0,84,148"}});
}

// SetThemeStyle writes only the properties the style names. FillStyle, x, Text and BorderColor
// keep what the caller set; "rowdata" then sets FillTransparent to 100 but leaves the 9,9,9 fill,
// so that style carries no fill colour.
TEST(ChartTheme, OnlyTheNamedFieldsChange) {
  Chart123Theme t;
  t.SetBlueTheme();
  ThemeStyle s;
  s.FillStyle = 3;
  s.x = 17;
  s.Text = "kept";
  s.BorderColor = RGB(1, 2, 3);
  t.SetThemeStyle(QString("row2"), s);
  EXPECT_EQ(s.FillStyle, 3);
  EXPECT_EQ(s.x, 17);
  EXPECT_EQ(s.Text, "kept");
  EXPECT_EQ(Rgb(s.BorderColor), "1,2,3");

  ThemeStyle r;
  r.FillTransparent = 20;
  r.FillColor = RGB(9, 9, 9);
  t.SetThemeStyle(QString("rowdata"), r);
  EXPECT_EQ(r.FillTransparent, 100);
  EXPECT_EQ(Rgb(r.FillColor), "9,9,9");
}

// A name with no style takes the next coloured style in turn. In Blue: row3 matches; row11 is the
// first miss and gets row1, row12 gets row2; eight more misses take row3 to row10; "eleventh"
// wraps to row1 and "twelfth" takes row2. The match on row5 sets the miss count back to 0, so
// "other" starts again at row1.
TEST(ChartTheme, FallbackTakesTheColouredStylesInTurn) {
  Chart123Theme t;
  t.SetBlueTheme();
  const auto fill = [&](const QString& name) {
    ThemeStyle s;
    t.SetThemeStyle(name, s);
    return Rgb(s.FillColor);
  };
  EXPECT_EQ(fill("row3"), "121,150,181");
  EXPECT_EQ(fill("row11"), "104,174,246");  // row1's colours
  EXPECT_EQ(fill("row12"), "199,199,199");  // row2's
  // i runs from 3 to 10: eight misses that use up row3 through row10.
  for (int i = 3; i <= 10; ++i) fill("nothing");
  EXPECT_EQ(fill("eleventh"), "104,174,246");  // wrapped around
  EXPECT_EQ(fill("twelfth"), "199,199,199");
  EXPECT_EQ(fill("row5"), "253,145,65");  // a match starts the turn again
  EXPECT_EQ(t.NotFoundCount(), 0);
  EXPECT_EQ(fill("other"), "104,174,246");
}

// The coloured styles were gathered from the Blue document at the first miss and are kept after
// CreateTheme drops that document. The second miss therefore takes row2's colour from the old
// theme, with FillTransparent at 100 as for a named row.
TEST(ChartTheme, FallbackListOutlivesANewTheme) {
  Chart123Theme t;
  t.SetBlueTheme();
  ThemeStyle s;
  t.SetThemeStyle(QString("missing"), s);
  t.CreateTheme("fresh");  // the old document is dropped by the theme
  ThemeStyle after;
  t.SetThemeStyle(QString("missing"), after);
  EXPECT_EQ(Rgb(after.FillColor), "199,199,199");  // row2 of the old "Blue"
  EXPECT_EQ(after.FillTransparent, 100);
}

// A theme with no coloured style has nothing to fall back on: each miss leaves the record as it
// was and adds one to the count, so two misses read 2.
TEST(ChartTheme, NoColouredStyleLeavesTheRecord) {
  Chart123Theme t;
  t.CreateTheme("bare");
  ThemeStyle s;
  s.FillColor = RGB(5, 5, 5);
  t.SetThemeStyle(QString("row1"), s);
  t.SetThemeStyle(QString("row2"), s);
  EXPECT_EQ(Rgb(s.FillColor), "5,5,5");
  EXPECT_EQ(t.NotFoundCount(), 2);
}

// Of two styles with one name, GetStyle returns the one created first, and lookups read from it.
// Within one style, a property set twice reads its later value. "all" is created under "outer":
// outer's BorderWidth 7 gives way to all's 3 and its FontSize 30 to 14.
TEST(ChartTheme, DuplicatesNestingAndEveryProperty) {
  Chart123Theme t;
  t.CreateTheme("custom");
  fw::XmlNode first = t.CreateStyle("dup", fw::XmlNode());
  t.SetProperty(first, "FillColor", RGB(1, 1, 1));
  t.SetProperty(first, "FillColor", RGB(2, 2, 2));  // the later one wins
  fw::XmlNode second = t.CreateStyle("dup", fw::XmlNode());
  t.SetProperty(second, "FillColor", RGB(3, 3, 3));
  ThemeStyle d;
  t.SetThemeStyle(QString("dup"), d);
  EXPECT_EQ(Rgb(d.FillColor), "2,2,2");
  EXPECT_EQ(t.GetStyle("dup"), first);
  EXPECT_TRUE(t.GetStyle("absent").IsNil());

  fw::XmlNode outer = t.CreateStyle("outer", fw::XmlNode());
  fw::XmlNode all = t.CreateStyle("all", outer);
  t.SetProperty(outer, "BorderWidth", int32_t(7));
  t.SetProperty(outer, "FontSize", int32_t(30));
  const ThemeValue values[] = {int32_t(2),          RGB(10, 11, 12), int32_t(40), int32_t(3),  RGB(20, 21, 22),
                               int32_t(60),         true,            RGB(30, 31, 32), true,    QString("Serif"),
                               int32_t(14),         true,            true,            RGB(40, 41, 42), ThemeObject{},
                               int32_t(70),         int32_t(9),      QString("Hi"),   QString("0.0"), int32_t(90),
                               true,                false};
  // Index i follows the property table, from 0 "Align" to 21 "Visible", and values[i] lines up
  // with the expectations below; index 14 is Image, set from an empty ThemeObject.
  for (int i = 0; i < 22; ++i) t.SetProperty(all, i, values[i]);
  t.SetProperty(all, "Unknown", int32_t(5));
  ThemeStyle s;
  t.SetThemeStyle(all, s);
  EXPECT_EQ(s.Align, 2);
  EXPECT_EQ(Rgb(s.BorderColor), "10,11,12");
  EXPECT_EQ(s.BorderTransparent, 40);
  EXPECT_EQ(s.BorderWidth, 3);  // the inner style overrides the outer
  EXPECT_EQ(Rgb(s.FillColor), "20,21,22");
  EXPECT_EQ(s.FillTransparent, 60);
  EXPECT_TRUE(s.fontbold);
  EXPECT_EQ(Rgb(s.fontcolor), "30,31,32");
  EXPECT_TRUE(s.fontitalic);
  EXPECT_EQ(s.fontname, "Serif");
  EXPECT_EQ(s.fontsize, 14);
  EXPECT_TRUE(s.fontunderline);
  EXPECT_TRUE(s.Gradient);
  EXPECT_EQ(Rgb(s.GradientColor), "40,41,42");
  // The ThemeObject set at index 14 comes back as a null Image.
  EXPECT_EQ(s.Image, nullptr);
  EXPECT_EQ(s.ImageTransparent, 70);
  EXPECT_EQ(s.RoundCornerEdges, 9);
  EXPECT_EQ(s.Text, "Hi");
  EXPECT_EQ(s.TextFormat, "0.0");
  EXPECT_EQ(s.TextRotation, 90);
  EXPECT_TRUE(s.Shadow);
  EXPECT_FALSE(s.Visible);
  // An object value is written as an empty text.
  fw::XmlNodeList images = t.domTheme->XQL("//style[@name='all']/property[@name='Image']");
  ASSERT_EQ(images.Length(), 1);
  EXPECT_EQ(images.Item(0).FirstChild().Value(), "");

  // A style with a nil parent inherits nothing.
  fw::XmlNode loose = t.CreateStyle("loose", fw::XmlNode());
  // "loose" has a nil parent, so neither outer's BorderWidth 7 nor its FontSize 30 reaches it.
  ThemeStyle l;
  t.SetThemeStyle(loose, l);
  EXPECT_EQ(l.BorderWidth, 0);
  EXPECT_EQ(l.fontsize, 10);
}

// The table holds indices 0 to 21; 22 and -1 fall outside it and give empty text.
TEST(ChartTheme, PropertyNamesAtTheirEnds) {
  EXPECT_EQ(Chart123Theme::GetPropertyName(0), "Align");
  EXPECT_EQ(Chart123Theme::GetPropertyName(21), "Visible");
  EXPECT_EQ(Chart123Theme::GetPropertyName(22), "");
  EXPECT_EQ(Chart123Theme::GetPropertyName(-1), "");
}

// Before any theme is set there is no document, so every lookup or style creation throws
// NilObjectException. A broken file throws XmlException after the theme has already swapped in a
// new, empty document. A good file then loads into that document, and ThemeName stays unchanged.
TEST(ChartTheme, NoDocumentAndBadFiles) {
  Chart123Theme t;
  ThemeStyle s;
  EXPECT_THROW(t.SetThemeStyle(QString("row1"), s), fw::NilObjectException);
  EXPECT_THROW(t.CreateStyle("x", fw::XmlNode()), fw::NilObjectException);
  EXPECT_THROW(t.GetStyle("x"), fw::NilObjectException);

  QTemporaryDir dir;
  const QString bad = dir.filePath("bad.xml");
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<theme><style name='a'>");
  f.close();
  // Blue is set first so that the nil root checked below shows the Blue document was replaced, not
  // merely never loaded.
  t.SetBlueTheme();
  EXPECT_THROW(t.LoadThemeXML(bad), fw::XmlException);
  ASSERT_NE(t.domTheme, nullptr);
  EXPECT_TRUE(t.domTheme->DocumentElement().IsNil());  // left with the new, empty document

  const QString good = dir.filePath("good.xml");
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write("<theme name='file'><style name='row1'><property name='FontName'>Mono</property></style></theme>");
  g.close();
  t.LoadThemeXML(good);
  t.SetThemeStyle(QString("row1"), s);
  EXPECT_EQ(s.fontname, "Mono");
  EXPECT_EQ(t.ThemeName, "Blue");  // loads leave the name
}
