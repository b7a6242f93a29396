#pragma once
// The typefaces installed on the system, in the order the system lists them.

#include <QString>

namespace fw {

int FontCount();
// The name of font i; "" out of range.
QString Font(int index);

}  // namespace fw
