#pragma once
// The program's one conversion of real numbers to whole numbers and its number texts.
// A bare C++ cast of NaN, an infinity or a value beyond the Int32 range is undefined:
// here NaN gives 0, values beyond the range are clamped, the rest truncate toward zero.

#include <QColor>
#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fw {

// Inline: a chart converts each of its thousands of gradient strips' colours with it.
inline int32_t ToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(v));
}

// Format(v, "#"): the value rounded half up to a whole number, without a sign (callers
// that show negative values put the minus in front themselves).
QString FormatWhole(double v);

// A number as the program shows it: 40 gives "40", 5.5 gives "5.5".
QString NumberText(double v);

// Texts that read back exactly: colours as "&hRRGGBB", Booleans as "True"/"False",
// integers in decimal digits.
QString ColorText(const QColor& c);
QColor TextColor(const QString& text);  // black when the text is no colour
QString BoolText(bool b);
bool TextBool(const QString& text);  // "True" (any case) or a non-zero number
int32_t TextInt32(const QString& text);  // 0 when the text is no number; clamped

}  // namespace fw
