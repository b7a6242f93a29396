// Where a line of text may break.

#include "framework/LineBreaks.h"

#include <QTextBoundaryFinder>

namespace fw {

namespace {

QTextBoundaryFinder LineFinder(const QString& text) { return QTextBoundaryFinder(QTextBoundaryFinder::Line, text); }

bool LatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The ideographs of the first block of them, each breakable on either side.
bool Ideograph(QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5; }

bool LineEnd(QChar c) {
  return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

}  // namespace

std::vector<std::pair<qsizetype, qsizetype>> WordsLongerThan(const QString& text, qsizetype longest) {
  std::vector<std::pair<qsizetype, qsizetype>> words;
  if (text.size() <= longest) return words;
  QTextBoundaryFinder breaks = LineFinder(text);
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype to = breaks.toNextBoundary();
    if (to < 0) to = text.size();
    qsizetype end = to;  // the blanks after the word are no part of it
    while (end > from && text[end - 1].isSpace()) --end;
    if (end - from > longest) words.emplace_back(from, end);
    from = to;
  }
  return words;
}

qsizetype SettledBreakContext(QStringView text, qsizetype at) {
  if (at < 2 || at >= text.size()) return -1;
  // Where the characters that settle the break begin. The rule reads the first character
  // after a line end as it reads the first of a text, and leaves the rest of that reading
  // to the next one (a number before the line end may go on there): the first of them may
  // not follow a line end.
  auto settledFrom = [&](qsizetype first) { return first >= 1 && !LineEnd(text[first - 1]) ? first - 1 : -1; };
  const QChar before = text[at - 1], after = text[at];
  if (Ideograph(before) && Ideograph(after)) return settledFrom(at - 1);
  if (!LatinLetter(after)) return -1;
  if (before == u'-') return LatinLetter(text[at - 2]) ? settledFrom(at - 2) : -1;
  if (before != u' ') return -1;
  qsizetype spaces = at - 1;  // the first of the spaces
  while (spaces > 0 && text[spaces - 1] == u' ') --spaces;
  return spaces >= 1 && LatinLetter(text[spaces - 1]) ? settledFrom(spaces - 1) : -1;
}

}  // namespace fw
