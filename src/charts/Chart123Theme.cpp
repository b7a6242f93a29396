/*
 * Writes chart themes as XML and reads them back into ThemeStyle records. A theme is a root
 * element carrying a name, holding nested style elements. Each style holds property elements,
 * named from kPropertyNames, whose text is the value. BuildTheme creates a rowdata style with the
 * row styles inside it. SetThemeStyle copies a style into a record after its enclosing styles, so
 * inner properties override outer ones. CreateStyle, SetProperty, GetStyle and SetThemeStyle by
 * name raise NilObjectException until CreateTheme or LoadThemeXML has set a document.
 */
#include "charts/Chart123Theme.h"

#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"
#include "framework/Errors.h"

namespace charts {
namespace {

// A name's position in this table is the property index used by WriteProperty and by SetProperty
// with an index: 4 is FillColor, 5 FillTransparent and 13 GradientColor.
const char* const kPropertyNames[] = {
    "Align",         "BorderColor",   "BorderTransparent", "BorderWidth", "FillColor",        "FillTransparent",
    "FontBold",      "FontColor",     "FontItalic",        "FontName",    "FontSize",         "FontUnderline",
    "Gradient",      "GradientColor", "Image",             "ImageTransparent", "RoundCornerEdges", "Text",
    "TextFormat",    "TextRotation",  "Shadow",            "Visible"};
constexpr int32_t kPropertyCount = int32_t(sizeof(kPropertyNames) / sizeof(kPropertyNames[0]));

// Numbers are written in decimal, flags and colours through the framework's text forms and text as
// it is; a ThemeObject gives empty text.
QString ValueText(const ThemeValue& value) {
  struct {
    QString operator()(const ThemeObject&) const { return {}; }
    QString operator()(int32_t v) const { return QString::number(v); }
    QString operator()(bool v) const { return fw::BoolText(v); }
    QString operator()(const Color& v) const { return fw::ColorText(v); }
    QString operator()(const QString& v) const { return v; }
  } visit;
  return std::visit(visit, value);
}

// Writes one property's text into the record as the property table says.
void WriteProperty(const QString& name, const QString& text, ThemeStyle& r) {
  // An unknown name leaves index at -1, so the record stays unchanged.
  int32_t index = -1;
  for (int32_t i = 0; i < kPropertyCount; ++i)
    if (name == kPropertyNames[i]) index = i;
  switch (index) {
    case 0: r.Align = fw::TextInt32(text); break;
    case 1: r.BorderColor = fw::TextColor(text); break;
    case 2: r.BorderTransparent = fw::TextInt32(text); break;
    case 3: r.BorderWidth = fw::TextInt32(text); break;
    case 4: r.FillColor = fw::TextColor(text); break;
    case 5: r.FillTransparent = fw::TextInt32(text); break;
    case 6: r.fontbold = fw::TextBool(text); break;
    case 7: r.fontcolor = fw::TextColor(text); break;
    case 8: r.fontitalic = fw::TextBool(text); break;
    case 9: r.fontname = text; break;
    case 10: r.fontsize = fw::TextInt32(text); break;
    case 11: r.fontunderline = fw::TextBool(text); break;
    case 12: r.Gradient = fw::TextBool(text); break;
    case 13: r.GradientColor = fw::TextColor(text); break;
    case 14: break;  // a theme cannot supply a picture
    case 15: r.ImageTransparent = fw::TextInt32(text); break;
    case 16: r.RoundCornerEdges = fw::TextInt32(text); break;
    case 17: r.Text = text; break;
    case 18: r.TextFormat = text; break;
    case 19: r.TextRotation = fw::TextInt32(text); break;
    case 20: r.Shadow = fw::TextBool(text); break;
    case 21: r.Visible = fw::TextBool(text); break;
    default: break;
  }
}

QString StyleQuery(const QString& name) { return "//style[@name='" + name + "']"; }

}  // namespace

// Indexes outside the table give an empty name.
QString Chart123Theme::GetPropertyName(int32_t index) {
  if (index < 0 || index >= kPropertyCount) return {};
  return kPropertyNames[index];
}

fw::XmlDocument& Chart123Theme::Document() {
  if (!domTheme) throw fw::NilObjectException("Chart theme: no document");
  return *domTheme;
}

fw::XmlDocumentPtr Chart123Theme::CreateTheme(const QString& name) {
  auto doc = std::make_shared<fw::XmlDocument>();
  doc->LoadXml("<theme/>");
  domTheme = doc;
  // The theme's name is kept both on the root element and in ThemeName.
  doc->DocumentElement().SetAttribute("name", name);
  ThemeName = name;
  return doc;
}

fw::XmlNode Chart123Theme::CreateStyle(const QString& name, const fw::XmlNode& parent) {
  fw::XmlDocument& doc = Document();
  // A nil parent puts the style at the top of the theme; otherwise the style nests, and nested
  // styles inherit through SetThemeStyle.
  fw::XmlNode into = parent.IsNil() ? doc.DocumentElement() : parent;
  fw::XmlNode style = into.AppendElement("style");
  style.SetAttribute("name", name);
  return style;
}

void Chart123Theme::SetProperty(fw::XmlNode style, const QString& name, const ThemeValue& value) {
  // This call is made only for its check: without a document it raises NilObjectException before
  // the style is touched.
  Document();
  if (style.IsNil()) throw fw::NilObjectException("SetProperty: no style");
  // Each call appends a new property element, so setting a name twice keeps both; reading applies
  // them in order, and the later one wins.
  fw::XmlNode property = style.AppendElement("property");
  property.SetAttribute("name", name);
  property.AppendText(ValueText(value));
}

void Chart123Theme::SetProperty(fw::XmlNode style, int32_t index, const ThemeValue& value) {
  SetProperty(std::move(style), GetPropertyName(index), value);
}

fw::XmlNode Chart123Theme::GetStyle(const QString& name) {
  const fw::XmlNodeList found = Document().XQL(StyleQuery(name));
  // Only the first style with that name counts; when there is none, a nil node is returned.
  return found.Length() > 0 ? found.Item(0) : fw::XmlNode();
}

void Chart123Theme::SetThemeStyle(const fw::XmlNode& element, ThemeStyle& record) {
  if (element.IsNil()) throw fw::NilObjectException("SetThemeStyle: no style");
  const fw::XmlNode parent = element.Parent();
  // The enclosing style is applied first, so for row1 inside rowdata the record gets
  // FillTransparent 100 from rowdata and then row1's FillColor and GradientColor.
  if (!parent.IsNil() && parent.Name() == "style") SetThemeStyle(parent, record);
  if (element.Name() != "style") return;
  for (int i = 0; i < element.ChildCount(); ++i) {
    const fw::XmlNode child = element.Child(i);
    if (child.Name() != "property") continue;
    const fw::XmlNode text = child.FirstChild();
    if (text.IsNil()) continue;  // a property without a value sets nothing
    WriteProperty(child.GetAttribute("name"), text.Value(), record);
  }
}

void Chart123Theme::SetThemeStyle(const QString& name, ThemeStyle& record) {
  const fw::XmlNodeList found = Document().XQL(StyleQuery(name));
  if (found.Length() > 0) {
    SetThemeStyle(found.Item(0), record);
    StyleNotFoundCount = 0;
    return;
  }
  // The fallback list holds the styles that have a FillColor property; it is queried once, at the
  // first miss, and then kept.
  if (!XNotFoundResults)
    XNotFoundResults = Document().XQL("//style[property/@name = '" + GetPropertyName(4) + "' ]");
  if (XNotFoundResults->Length() > 0) {
    // Successive misses take items 0, 1, 2 and so on of the list, and wrap to item 0 once the
    // counter reaches its length, so with ten matching styles the eleventh miss uses item 0 again.
    // A found name resets the counter, and the counter also rises when the list is empty.
    if (StyleNotFoundCount >= XNotFoundResults->Length()) StyleNotFoundCount = 0;
    SetThemeStyle(XNotFoundResults->Item(StyleNotFoundCount), record);
  }
  ++StyleNotFoundCount;
}

void Chart123Theme::LoadThemeXML(const fw::XmlDocumentPtr& document) { domTheme = document; }

void Chart123Theme::LoadThemeXML(const QString& file) {
  auto doc = std::make_shared<fw::XmlDocument>();
  domTheme = doc;
  doc->LoadFile(file);
  LoadThemeXML(doc);
}

template <size_t N>
void Chart123Theme::BuildTheme(const QString& name, const RowColours (&rows)[N]) {
  // Each call replaces the whole document, so a theme is built from scratch; the row styles nest
  // inside rowdata and so inherit its FillTransparent of 100.
  CreateTheme(name);
  fw::XmlNode rowdata = CreateStyle("rowdata", fw::XmlNode());
  SetProperty(rowdata, 5, int32_t(100));
  for (const RowColours& row : rows) {
    fw::XmlNode style = CreateStyle(row.name, rowdata);
    SetProperty(style, 4, row.fill);
    SetProperty(style, 13, row.gradient);
  }
}

void Chart123Theme::SetDefaultTheme() {
  static const RowColours rows[] = {
      {"row1", RGB(209, 232, 249), RGB(113, 140, 161)}, {"row2", RGB(250, 219, 123), RGB(165, 129, 17)},
      {"row3", RGB(189, 215, 113), RGB(90, 120, 0)},    {"row4", RGB(255, 193, 153), RGB(165, 92, 45)},
      {"row5", RGB(115, 193, 193), RGB(0, 92, 92)},     {"row6", RGB(232, 153, 153), RGB(139, 45, 45)},
      {"row7", RGB(192, 152, 192), RGB(93, 46, 93)},    {"row8", RGB(163, 188, 136), RGB(57, 86, 24)},
      {"row9", RGB(212, 207, 114), RGB(117, 111, 2)},   {"row10", RGB(115, 193, 232), RGB(0, 92, 139)},
      {"row11", RGB(201, 119, 122), RGB(102, 5, 8)},    {"row12", RGB(203, 188, 219), RGB(104, 87, 123)},
  };
  BuildTheme("default", rows);
}

void Chart123Theme::SetBlueTheme() {
  using modThemeStyle::GetDarkerColor;
  // Each gradient colour comes from GetDarkerColor applied to a second listed colour.
  static const RowColours rows[] = {
      {"row1", RGB(104, 174, 246), GetDarkerColor(RGB(255, 252, 3), -60)},
      {"row2", RGB(199, 199, 199), GetDarkerColor(RGB(6, 157, 195), -60)},
      {"row3", RGB(121, 150, 181), GetDarkerColor(RGB(47, 131, 195), -60)},
      {"row4", RGB(255, 231, 117), GetDarkerColor(RGB(76, 147, 203), -60)},
      {"row5", RGB(253, 145, 65), GetDarkerColor(RGB(255, 252, 3), -60)},
      {"row6", RGB(86, 182, 80), GetDarkerColor(RGB(6, 157, 195), -60)},
      {"row7", RGB(250, 182, 222), GetDarkerColor(RGB(47, 131, 195), -60)},
      {"row8", RGB(255, 225, 70), GetDarkerColor(RGB(76, 147, 203), -60)},
      {"row9", RGB(47, 131, 195), GetDarkerColor(RGB(47, 131, 195), -60)},
      {"row10", RGB(249, 72, 72), GetDarkerColor(RGB(76, 147, 203), -60)},
  };
  BuildTheme("Blue", rows);
}

void Chart123Theme::SetBlueTheme1() {
  using modThemeStyle::GetDarkerColor;
  static const RowColours rows[] = {
      {"row1", RGB(23, 90, 142), GetDarkerColor(RGB(23, 90, 142), -60)},
      {"row2", RGB(29, 108, 167), GetDarkerColor(RGB(29, 108, 167), -60)},
      {"row3", RGB(47, 131, 195), GetDarkerColor(RGB(47, 131, 195), -60)},
      {"row4", RGB(102, 205, 18), GetDarkerColor(RGB(76, 147, 203), -60)},
      {"row5", RGB(23, 90, 142), GetDarkerColor(RGB(23, 90, 142), -60)},
      {"row6", RGB(29, 108, 167), GetDarkerColor(RGB(29, 108, 167), -60)},
      {"row7", RGB(47, 131, 195), GetDarkerColor(RGB(47, 131, 195), -60)},
  };
  // This theme also takes the name Blue, with seven row styles instead of ten.
  BuildTheme("Blue", rows);
}

}  // namespace charts
