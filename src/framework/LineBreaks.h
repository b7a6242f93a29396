#pragma once
// Where a line of text may break when the toolkit wraps it at words: the places the
// Unicode line-breaking rules allow (after a blank or a hyphen, between ideographs, at
// a line end), as the toolkit's text layout finds them; never inside a run of letters
// nor at a blank that does not break. The layer's shortcuts around words longer than a
// line (a text area's overlong runs, a long label's cut caption) go by this one rule, so
// what they take for a word is what the toolkit wraps as one.

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace fw {

// The words of the text (a word runs from one place a line may break to the next, the
// blanks that end it left out) longer than `longest` characters, as [start, end), in order.
std::vector<std::pair<qsizetype, qsizetype>> WordsLongerThan(const QString& text, qsizetype longest);

// A settled break: a place `at` where a line may break that a few characters before it
// decide, from the one SettledBreakContext gives up to the one at `at`, whatever the text
// holds before and after them, and past which the rule reads the text as it reads a text
// that begins at `at`. Reading a piece of a text from one settled break to another (or
// to the text's start or end) therefore finds the places to break that the whole text
// has there, and a change outside those characters keeps the break. Most places to break
// are not settled: the rule reads back across a run of blanks to an opening bracket or
// quote before it, along a number and its signs and separators, past a line end to a
// number before it, into a script it breaks by a dictionary, and so on. The settled ones
// known here, each decided by characters the first of which follows no line end, are
//   - between two ideographs;
//   - after a hyphen between two letters of the Latin alphabet;
//   - before a Latin letter after a run of spaces that follows a Latin letter (the rule
//     reads back across the spaces to it).
// Gives where those characters begin when `at` is a settled break, else -1 (also when
// they would reach back past the start of `text`).
qsizetype SettledBreakContext(QStringView text, qsizetype at);

}  // namespace fw
