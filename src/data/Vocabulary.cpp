/*
 * Turns typed or stored text into int, clamping out-of-range values instead of overflowing; each
 * reader trims the text first.
 */
#include "data/Vocabulary.h"

#include <climits>
#include <cmath>

#include "framework/Conversions.h"
#include "framework/Database.h"

namespace data {

int ToInt(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  long long value = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    value = value * 10 + (t[i].unicode() - '0');
    // Capping at INT_MAX+1 keeps the long long from overflowing and lets "-2147483648" reach
    // INT_MIN, while "+2147483648" clamps to INT_MAX.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) return value > INT_MAX ? INT_MIN : -static_cast<int>(value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int ToWhole(double value) { return fw::ToInt32(value); }

std::optional<int> ParseCount(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  long long value = 0;
  for (const QChar ch : t) {
    // Any non-digit rejects the whole text, so "12 3" or "-5" gives nullopt.
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
    // Saturates: once past INT_MAX the count is the largest whatever digits follow.
    if (value <= INT_MAX) value = value * 10 + (ch.unicode() - '0');
  }
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace data
