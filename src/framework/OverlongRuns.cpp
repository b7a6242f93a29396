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

bool LatinLetters(QStringView s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

// The last settled break (LineBreaks.h) whose deciding characters all lie before `limit`
// (the text's start when there is none), read backwards a piece at a time.
int SettledBreakBefore(const QTextDocument* doc, int limit) {
  for (int piece = 64, from = limit; from > 0; piece *= 2) {
    from = std::max(0, limit - piece);
    const QString chars = Chars(doc, from, limit);
    for (qsizetype at = chars.size() - 1; at > 0; --at)
      if (SettledBreakContext(chars, at) >= 0) return from + int(at);
  }
  return 0;
}

// The first settled break whose deciding characters all lie at or after `limit` (the
// text's end when there is none), read forwards a piece at a time.
int SettledBreakAfter(const QTextDocument* doc, int limit, int length) {
  for (int piece = 64, to = limit; to < length; piece *= 2) {
    to = std::min(length, limit + piece);
    const QString chars = Chars(doc, limit, to);
    for (qsizetype at = 1; at < chars.size(); ++at)
      if (SettledBreakContext(chars, at) >= 0) return limit + int(at);
  }
  return length;
}

}  // namespace

bool OverlongRuns::ResizeRun(const QTextDocument* doc, int position, int removed, int added, int length) {
  if ((removed == 0) == (added == 0) || position < 2) return false;
  const int oldEnd = position + removed;
  const auto run = std::find_if(mRuns.begin(), mRuns.end(),
                                [&](const std::pair<int, int>& r) { return r.first <= position && oldEnd <= r.second; });
  if (run == mRuns.end() || position - 2 < run->first) return false;
  // The changed characters with the two before them and the one after them (none at the
  // text's end). After two letters the rule reads on as it does after any letter (the
  // first is no line end, so the second ends its reading of a number), and it reads no
  // letter further than the one beside it: letters typed there, or deleted from between
  // letters, add or take away no place to break.
  const QString chars = Chars(doc, position - 2, std::min(length, position + added + 1));
  const QStringView typed = QStringView(chars).mid(2, added), after = QStringView(chars).mid(2 + added);
  if (!LatinLetters(QStringView(chars).left(2))) return false;
  if (added > 0 && !LatinLetters(typed)) return false;
  // Letters deleted from inside the run, with a letter after them, or at the text's end.
  if (removed > 0 && (oldEnd < run->second ? after.isEmpty() || !LatinLetters(after) : !after.isEmpty())) return false;
  const int delta = added - removed;
  run->second += delta;
  for (auto later = run + 1; later != mRuns.end(); ++later) {
    later->first += delta;
    later->second += delta;
  }
  if (run->second - run->first <= kLongest) mRuns.erase(run);
  return true;
}

void OverlongRuns::Changed(const QTextDocument* doc, int position, int removed, int added) {
  // The text's length: the end of the last paragraph is no character of it. A text set
  // whole reports that end too.
  const int length = doc->characterCount() - 1;
  position = std::clamp(position, 0, length);
  // Letters typed into an overlong run, or deleted from inside one, only move its end.
  if (ResizeRun(doc, position, removed, added, length)) return;

  // Otherwise the text is read again from the settled break before the change to the one
  // after it: the places to break outside them are those the text had, moved, and so are
  // the runs there. The breaks the change may have moved or taken away inside them, even
  // a word or more from the change (a bracket before blanks, a number), are found again.
  const int delta = added - removed;
  const int from = SettledBreakBefore(doc, position);
  const int to = SettledBreakAfter(doc, std::clamp(position + added, from, length), length);
  std::vector<std::pair<int, int>> runs;
  for (const auto& [start, end] : mRuns) {
    if (end <= from)
      runs.emplace_back(start, end);
    else if (start >= to - delta)
      runs.emplace_back(start + delta, end + delta);
  }
  for (const auto& [start, end] : WordsLongerThan(Chars(doc, from, to), kLongest))
    runs.emplace_back(from + int(start), from + int(end));
  std::sort(runs.begin(), runs.end());
  mRuns = std::move(runs);
}

}  // namespace fw
