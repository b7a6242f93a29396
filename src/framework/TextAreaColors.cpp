// A text area's colours set for the whole text at once: one colour for the text and
// another for some ranges (the spelling check's marks).

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "framework/TextArea.h"

namespace fw {

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// The ranges as [start, end) within the text, in order, overlapping ones joined.
Ranges Spans(const Ranges& ranges, int length) {
  Ranges spans;
  for (const auto& [start, n] : ranges) {
    const int a = std::clamp(start, 0, length);
    const int b = std::clamp(start + n, 0, length);
    if (a != b) spans.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(spans.begin(), spans.end());
  Ranges joined;
  for (const auto& s : spans) {
    if (!joined.empty() && s.first <= joined.back().second) joined.back().second = std::max(joined.back().second, s.second);
    else joined.push_back(s);
  }
  return joined;
}

bool HasColor(const QTextCharFormat& f, const QColor& c) {
  if (!f.hasProperty(QTextFormat::ForegroundBrush)) return false;
  const QBrush b = f.foreground();
  return b.style() == Qt::SolidPattern && b.color() == c;
}

// Whether every character already shows its colour, set as a colour of its own: `marked`
// inside the spans, `whole` elsewhere. Reads the runs of one format, not the characters.
bool ColouredSo(const QTextDocument* doc, const QColor& whole, const Ranges& spans, const QColor& marked) {
  size_t next = 0;  // the first span that does not end before the run
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment run = it.fragment();
      const int start = run.position();
      const int end = start + run.length();
      while (next < spans.size() && spans[next].second <= start) ++next;
      const bool inside = next < spans.size() && spans[next].first <= start;
      // A run partly inside a span is partly wrong, unless both colours are the same.
      const bool mixed = next < spans.size() && (inside ? spans[next].second < end : spans[next].first < end);
      if (mixed && whole != marked) return false;
      if (!HasColor(run.charFormat(), inside ? marked : whole)) return false;
    }
  }
  return true;
}

}  // namespace

void TextArea::SetRangeColors(const QColor& whole, const Ranges& ranges, const QColor& marked) {
  // Colours are no change of the text: TextChange stays quiet.
  CodeEdit own(this);
  FormatEdit formats(this);
  QSignalBlocker block(mWidget);
  QTextDocument* doc = Editor()->document();
  const int length = doc->characterCount() - 1;
  const Ranges spans = Spans(ranges, length);
  // Colours the text has already change nothing: no layout, no undo step (the spelling
  // check colours a field again each time it gets the focus).
  if (ColouredSo(doc, whole, spans, marked)) return;
  // One edit block: the toolkit lays the text out once when it ends, not once for each
  // range (a paragraph of 10,000 characters with 2,000 marks took seconds).
  QTextCursor c(doc);
  c.beginEditBlock();
  QTextCharFormat f;
  f.setForeground(whole);
  c.setPosition(0);
  c.setPosition(length, QTextCursor::KeepAnchor);
  c.mergeCharFormat(f);
  f.setForeground(marked);
  for (const auto& [start, end] : spans) {
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
  }
  c.endEditBlock();
}

}  // namespace fw
