#pragma once
// Numbers read from texts: Val, the framework's reading of a text as a real number, and
// the program's one conversion of a real number to a whole number.

#include <QString>

namespace data {

// The leading number of a text, fractions kept: blanks before it, an optional sign,
// digits with an optional decimal point and exponent. "10.5" is 10.5, "12abc" 12,
// "abc" and "" are 0.
double Val(const QString& text);

// A real number as a whole number: truncated toward zero, NaN gives 0, values beyond
// the int range are clamped to it.
int ToWhole(double v);

}  // namespace data
