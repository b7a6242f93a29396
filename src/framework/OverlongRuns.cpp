// The runs of a text area's text too long to wrap at words, kept change by change.

#include "framework/OverlongRuns.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace fw {

namespace {

// Whether a line may break at the character: a blank, a line or paragraph end, but no
// blank that does not break.
bool Breaks(QChar c) { return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202F); }

// The document's characters [from, to) (a paragraph's end reads as U+2029).
QString Chars(const QTextDocument* doc, int from, int to) {
  if (to <= from) return {};
  OverlongRuns::charsRead += to - from;
  QTextCursor c(const_cast<QTextDocument*>(doc));
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  return c.selectedText();
}

// The start of the run that ends at `at` (at itself when the character before it breaks),
// read backwards a piece at a time.
int RunStart(const QTextDocument* doc, int at) {
  for (int piece = 64; at > 0; piece *= 2) {
    const int from = std::max(0, at - piece);
    const QString t = Chars(doc, from, at);
    qsizetype i = t.size();
    while (i > 0 && !Breaks(t[i - 1])) --i;
    if (i > 0) return from + int(i);
    at = from;
  }
  return 0;
}

// The end of the run that starts at `at`, read forwards a piece at a time.
int RunEnd(const QTextDocument* doc, int at, int length) {
  for (int piece = 64; at < length; piece *= 2) {
    const int to = std::min(length, at + piece);
    const QString t = Chars(doc, at, to);
    qsizetype i = 0;
    while (i < t.size() && !Breaks(t[i])) ++i;
    if (i < t.size()) return at + int(i);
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

  // Letters typed into an overlong run, or deleted from inside one, only move its end.
  for (auto it = mRuns.begin(); it != mRuns.end(); ++it) {
    if (position < it->first || oldEnd > it->second) continue;
    if (removed == 0) {
      const QString typed = Chars(doc, position, std::min(position + added, length));
      if (std::any_of(typed.begin(), typed.end(), Breaks)) break;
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

  // Otherwise the runs the change reached or touched are read again, from the start of the
  // run before the change to the end of the run after it; the others stay, moved.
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
  from = RunStart(doc, from);
  to = RunEnd(doc, to, length);
  const QString t = Chars(doc, from, to);
  qsizetype start = 0;
  for (qsizetype i = 0; i <= t.size(); ++i) {
    if (i < t.size() && !Breaks(t[i])) continue;
    if (i - start > kLongest) runs.emplace_back(from + int(start), from + int(i));
    start = i + 1;
  }
  std::sort(runs.begin(), runs.end());
  mRuns = std::move(runs);
}

}  // namespace fw
