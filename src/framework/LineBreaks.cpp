// Where a line of text may break.

#include "framework/LineBreaks.h"

#include <QTextBoundaryFinder>

namespace fw {

namespace {

QTextBoundaryFinder LineFinder(const QString& text) { return QTextBoundaryFinder(QTextBoundaryFinder::Line, text); }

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

qsizetype FirstBreakInside(const QString& text) {
  if (text.size() < 2) return -1;
  QTextBoundaryFinder breaks = LineFinder(text);
  const qsizetype at = breaks.toNextBoundary();
  return at > 0 && at < text.size() ? at : -1;
}

qsizetype LastBreakInside(const QString& text) {
  if (text.size() < 2) return -1;
  QTextBoundaryFinder breaks = LineFinder(text);
  breaks.toEnd();
  const qsizetype at = breaks.toPreviousBoundary();
  return at > 0 && at < text.size() ? at : -1;
}

}  // namespace fw
