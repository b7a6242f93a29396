#pragma once
// The style record of one chart element: its box, fill, border, picture, text, font,
// placement code, corner size, inner margins and fill kind. Records are shared by
// reference: an owner that hands its record on shares it.

#include <QColor>
#include <QString>
#include <memory>

#include "framework/Graphics.h"

namespace charts {

using Color = QColor;
inline Color RGB(int r, int g, int b) { return QColor(r, g, b); }

struct ThemeStyle {
  Color FillColor = RGB(0, 0, 0);
  int32_t FillTransparent = 100;  // fill opacity in percent (100 opaque)
  QString TextFormat;
  int32_t BorderWidth = 0;
  Color BorderColor = RGB(0, 0, 0);
  int32_t BorderTransparent = 0;  // border opacity in percent
  fw::PicturePtr Image;
  int32_t ImageTransparent = 0;
  float x = 0;
  float y = 0;
  float height = 0;
  float width = 0;
  bool Visible = true;
  QString Text;
  int32_t TextRotation = 0;
  bool Gradient = false;
  bool Shadow = false;
  QString StyleName;
  QString fontname;
  int32_t fontsize = 10;
  Color fontcolor = RGB(0, 0, 0);
  bool fontbold = false;
  bool fontunderline = false;
  bool fontitalic = false;
  int32_t Align = 0;  // legend side: 0 left, 1 right, 2 top, 3 bottom
  Color GradientColor = RGB(0, 0, 0);
  int32_t RoundCornerEdges = 0;
  bool ThreeD = false;
  int32_t GradientDirection = 0;
  int32_t SizePercent = 0;
  float BorderSpaceHorz = 2.0f;  // inner margins in percent of the box
  float BorderSpaceVert = 2.0f;
  int32_t FillStyle = 0;  // 0 none, 1 box, 2 gradient box, 3 picture, 4 picture under a veil
  int32_t ImageDrawStyle = 0;  // 1 the picture at its own size, else stretched
};

using ThemeStylePtr = std::shared_ptr<ThemeStyle>;

}  // namespace charts
