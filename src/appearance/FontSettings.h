#pragma once
// The display and print settings of the settings row (typeface, sizes, colours), shared
// by the study window's font panel and the printing center: the one statement that
// selects the row, and the reading of a typed size.

#include <QColor>
#include <QString>

#include "framework/Database.h"

namespace appearance {

// Selects the settings row (every column the font panel and the printing center use)
// on a window's connection; the set stands on the row. nullptr when the select fails.
fw::RecordSetPtr SelectSettingsRow(fw::Database& db);

// The largest text size passed to a control; a larger typed size is shown at this one.
inline constexpr double kLargestTextSize = 512;

// The text size a typed size stands for: the leading decimal number (blanks before it,
// a sign, a fraction and an exponent allowed), as a single-precision size. No number,
// or one that is not finite, gives 0 (the system size); sizes beyond the largest are
// shown at the largest. The typed text itself is stored as it stands.
float TextSizeOf(const QString& typed);

// A colour column of the settings row as a colour.
QColor ColourOf(const fw::RecordSet& row, const QString& column);

}  // namespace appearance
