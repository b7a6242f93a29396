// The runs of a text area's text too long to wrap at words, kept change by change.

#include "framework/OverlongRuns.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "framework/LineBreaks.h"

namespace fw {

namespace {

// The document's characters [from, to) (a paragraph's end reads as U+2029).
QString Chars(const QTextDocument* doc, int from, int to) {
  if (to <= from) return {};
  QTextCursor c(const_cast<QTextDocument*>(doc));
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  return c.selectedText();
}

// The last place at or before `at` where a line may break (the text's start when there is
// none), read backwards a piece at a time. Whether a line may break at a place depends on
// the characters on both sides of it, so each piece holds the one after `at` too.
int WordStart(const QTextDocument* doc, int at, int length) {
  const int to = std::min(length, at + 1);
  for (int piece = 64; at > 0; piece *= 2) {
    const int from = std::max(0, at - piece);
    const qsizetype inside = LastBreakInside(Chars(doc, from, to));
    if (inside >= 0) return from + int(inside);
    at = from;
  }
  return 0;
}

// The first place at or after `at` where a line may break (the text's end when there is
// none), read forwards a piece at a time, each piece with the character before `at`.
int WordEnd(const QTextDocument* doc, int at, int length) {
  const int from = std::max(0, at - 1);
  for (int piece = 64; at < length; piece *= 2) {
    const int to = std::min(length, at + piece);
    const qsizetype inside = FirstBreakInside(Chars(doc, from, to));
    if (inside >= 0) return from + int(inside);
    at = to;
  }
  return length;
}

}  // namespace

void OverlongRuns::Changed(const QTextDocument* doc, int position, int removed, int added) {
  // The text's length: the end of the last paragraph is no character of it. A text set
  // whole reports that end too.
  const int length = doc->characterCount() - 1;
  const int delta = added - removed;
  const int oldEnd = position + removed;

  // Letters typed into an overlong run that give a line no new place to break, or deleted
  // from inside one, only move its end.
  for (auto it = mRuns.begin(); it != mRuns.end(); ++it) {
    if (position < it->first || oldEnd > it->second) continue;
    if (removed == 0) {
      // The typed letters with the one before and the one after them.
      const int from = std::max(0, position - 1), to = std::min(length, position + added + 1);
      if (FirstBreakInside(Chars(doc, from, to)) >= 0) break;
    } else if (added != 0) {
      break;
    }
    it->second += delta;
    for (auto later = it + 1; later != mRuns.end(); ++later) {
      later->first += delta;
      later->second += delta;
    }
    if (it->second - it->first <= kLongest) mRuns.erase(it);
    return;
  }

  // Otherwise the words the change reached or touched are read again, from the place to
  // break before the change to the one after it; the other runs stay, moved.
  int from = std::clamp(position, 0, length);
  int to = std::clamp(position + added, from, length);
  std::vector<std::pair<int, int>> runs;
  for (const auto& [start, end] : mRuns) {
    if (end < position) {
      runs.emplace_back(start, end);
    } else if (start > oldEnd) {
      runs.emplace_back(start + delta, end + delta);
    } else {
      // What is left of a reached run lies at the ends of what is read again.
      if (start < position) from = std::min(from, start);
      if (end > oldEnd) to = std::clamp(end + delta, to, length);
    }
  }
  from = WordStart(doc, from, length);
  to = WordEnd(doc, to, length);
  // A run kept may lie in what is read again (its blanks reached): it is found there.
  std::erase_if(runs, [&](const std::pair<int, int>& r) { return r.second > from && r.first < to; });
  for (const auto& [start, end] : WordsLongerThan(Chars(doc, from, to), kLongest))
    runs.emplace_back(from + int(start), from + int(end));
  std::sort(runs.begin(), runs.end());
  mRuns = std::move(runs);
}

}  // namespace fw
