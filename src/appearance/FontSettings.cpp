#include "appearance/FontSettings.h"

#include <cmath>

namespace appearance {

float TextSizeOf(const QString& typed) {
  // The longest prefix that reads as a decimal number: blanks, a sign, digits with one
  // point, then an exponent only when digits follow it.
  const QString t = typed;
  int i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  const int start = i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  int digits = 0;
  while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) ++i, ++digits;
  }
  if (digits == 0) return 0;
  int end = i;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    int j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const int expStart = j;
    while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128) ++j;
    if (j > expStart) end = j;
  }
  bool ok = false;
  const double value = t.mid(start, end - start).toDouble(&ok);
  if (!ok || !std::isfinite(value) || value <= 0) return 0;
  return static_cast<float>(std::min(value, kLargestTextSize));
}

}  // namespace appearance
