/*
 * Converts numbers, colours and Booleans to and from the texts the program shows and stores.
 */
#include "framework/Conversions.h"

#include <cmath>
#include <limits>

namespace fw {

QString FormatWhole(double v) {
  if (!std::isfinite(v)) return QStringLiteral("0");
  // The sign is dropped before rounding, so -2.5 and 2.5 both give "3", and 2.4 gives "2".
  const double rounded = std::floor(std::fabs(v) + 0.5);
  return QString::number(rounded, 'f', 0);
}

QString NumberText(double v) {
  if (std::isnan(v)) return QStringLiteral("0");
  if (v == 0) return QStringLiteral("0");  // no "-0"
  // Fifteen significant digits with trailing zeros dropped: 40 gives "40", 5.5 gives "5.5".
  return QString::number(v, 'g', 15);
}

QString ColorText(const QColor& c) {
  // Alpha is masked off. Upper-casing also turns the prefix into "&H", so replace restores "&h":
  // red gives "&hFF0000".
  return QStringLiteral("&h%1").arg(c.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper().replace("&H", "&h");
}

QColor TextColor(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith("&h", Qt::CaseInsensitive)) t = t.mid(2);
  else if (t.startsWith('#')) t = t.mid(1);
  bool ok = false;
  const uint v = t.toUInt(&ok, 16);
  // Empty or non-hex text lands here.
  if (!ok) return QColor(0, 0, 0);
  return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255);
}

QString BoolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

bool TextBool(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare("True", Qt::CaseInsensitive) == 0) return true;
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok && v != 0;
}

int32_t TextInt32(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  // "3.9" gives 3, "-3.9" gives -3.
  return ok ? ToInt32(v) : 0;
}

}  // namespace fw
