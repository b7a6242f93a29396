#pragma once
// Where a line of text may break when the toolkit wraps it at words: the places the
// Unicode line-breaking rules allow (after a blank or a hyphen, between ideographs, at
// a line end), as the toolkit's text layout finds them; never inside a run of letters
// nor at a blank that does not break. The layer's shortcuts around words longer than a
// line (a text area's overlong runs, a long label's cut caption) go by this one rule, so
// what they take for a word is what the toolkit wraps as one.

#include <QString>
#include <utility>
#include <vector>

namespace fw {

// The words of the text (a word runs from one place a line may break to the next, the
// blanks that end it left out) longer than `longest` characters, as [start, end), in order.
std::vector<std::pair<qsizetype, qsizetype>> WordsLongerThan(const QString& text, qsizetype longest);

// The first place strictly inside the text (after its first character, before its last)
// where a line may break; -1 when there is none. The characters around the text are not
// known: a piece of a longer text is read with at least one character on either side of
// the places that matter.
qsizetype FirstBreakInside(const QString& text);
// The last such place; -1 when there is none.
qsizetype LastBreakInside(const QString& text);

}  // namespace fw
