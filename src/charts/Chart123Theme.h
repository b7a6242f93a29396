#pragma once
// A chart theme: an in-memory XML document of named, nested styles whose properties are
// copied into style records. Names the theme lacks take the coloured styles in turn.

#include <QString>
#include <optional>
#include <variant>

#include "charts/ThemeStyle.h"
#include "framework/Xml.h"

namespace charts {

class Chart123;

// A property value; ThemeObject stands for a value that holds an object, written as the
// empty text.
struct ThemeObject {};
using ThemeValue = std::variant<ThemeObject, int32_t, bool, Color, QString>;

class Chart123Theme {
 public:
  virtual ~Chart123Theme() = default;

  fw::XmlDocumentPtr domTheme;
  QString ThemeName;
  Chart123* ChartObject = nullptr;

  virtual fw::XmlNode CreateStyle(const QString& name, const fw::XmlNode& parent);
  virtual void SetProperty(fw::XmlNode style, const QString& name, const ThemeValue& value);
  virtual fw::XmlDocumentPtr CreateTheme(const QString& name);
  virtual void SetThemeStyle(const fw::XmlNode& element, ThemeStyle& record);
  virtual void SetDefaultTheme();
  virtual void SetProperty(fw::XmlNode style, int32_t index, const ThemeValue& value);
  virtual void SetBlueTheme();
  virtual void GetProperty(const fw::XmlNode&, int32_t) {}
  virtual void GetProperty(const fw::XmlNode&, const QString&) {}
  virtual fw::XmlNode GetStyle(const QString& name);
  virtual void SetThemeStyle(const QString& name, ThemeStyle& record);
  virtual void SetPropertyInteger(int32_t, const fw::XmlNode&) {}
  virtual void LoadThemeXML(const fw::XmlDocumentPtr& document);
  virtual void SaveTheme() {}
  // XmlException when the file is no XML; the theme is then an empty document.
  virtual void LoadThemeXML(const QString& file);
  virtual void ApplyTheme() {}
  virtual void SetBlueTheme1();

  // "Align" for 0 up to "Visible" for 21; the empty text outside.
  static QString GetPropertyName(int32_t index);

  int32_t NotFoundCount() const { return StyleNotFoundCount; }

 private:
  struct RowColours {
    const char* name;
    Color fill;
    Color gradient;
  };
  template <size_t N>
  void BuildTheme(const QString& name, const RowColours (&rows)[N]);
  fw::XmlDocument& Document();

  int32_t StyleNotFoundCount = 0;
  std::optional<fw::XmlNodeList> XNotFoundResults;
};

using Chart123ThemePtr = std::shared_ptr<Chart123Theme>;

}  // namespace charts
