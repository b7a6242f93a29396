#pragma once
// The platform's numeric reading of a text: the leading decimal number (blanks before
// it, a sign, digits, a fraction, an exponent), 0 when the text does not begin with one.
// Only decimal: "inf", "nan" and "0x..." read as 0 (and "12abc" as 12). Plain C++ so
// that the build-time dictionary packer applies the same rule.

#include <cstdlib>
#include <string>
#include <string_view>

namespace fw {

inline double ValOf(std::u16string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
  std::string number;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) number += char(s[i++]);
  bool digits = false;
  while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
    number += char(s[i++]);
    digits = true;
  }
  if (i < s.size() && s[i] == u'.') {
    number += '.';
    ++i;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
      number += char(s[i++]);
      digits = true;
    }
  }
  if (!digits) return 0;
  if (i + 1 < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent += char(s[j++]);
    if (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
      while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') exponent += char(s[j++]);
      number += exponent;
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace fw
