#pragma once
// Val: the framework's reading of a text as a real number (the one conversion of a real
// number to a whole number is data::ToWhole in Vocabulary.h).

#include <QString>

namespace data {

// The leading number of a text, fractions kept: blanks before it, an optional sign,
// digits with an optional decimal point and exponent. "10.5" is 10.5, "12abc" 12,
// "abc" and "" are 0.
double Val(const QString& text);

}  // namespace data
