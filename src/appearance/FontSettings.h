#pragma once
// The reading of a typed text size, shared by the study window's font panel and the
// printing center (the sizes themselves are kept in the settings row, data/SettingsRows.h).

#include <QColor>
#include <QString>

#include "framework/Database.h"

namespace appearance {

// The largest text size passed to a control; a larger typed size is shown at this one.
inline constexpr double kLargestTextSize = 512;

// The text size a typed size stands for: the leading decimal number (blanks before it,
// a sign, a fraction and an exponent allowed), as a single-precision size. No number,
// or one that is not finite, gives 0 (the system size); sizes beyond the largest are
// shown at the largest. The typed text itself is stored as it stands.
float TextSizeOf(const QString& typed);

}  // namespace appearance
