// A word-wrapped label holding a long text paints only the start of it that fills its box.

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "framework/ControlWidgets.h"
#include "framework/LineBreaks.h"

namespace fw {

namespace {

// Below this length the toolkit paints the whole text itself.
constexpr qsizetype kLongText = 2048;
// The longest start tried: a text that does not fill the box by then breaks into few and
// long lines (long words), and is painted whole.
constexpr qsizetype kLongestStart = 8192;

// The shortest start of the text, cut at a doubling of its length, that wraps to at
// least `needed` pixels in the box; the whole text when none does.
QString StartThatFills(const QString& text, const QFontMetrics& fm, const QRect& box, int flags, int needed) {
  for (qsizetype n = kLongText / 2; n < text.size() && n <= kLongestStart; n *= 2) {
    qsizetype cut = n;
    if (text[cut - 1].isHighSurrogate()) ++cut;  // a character is never cut in two
    const QString head = text.left(cut);
    const QRect wrapped = fm.boundingRect(QRect(box.left(), box.top(), box.width(), needed * 2), flags, head);
    if (wrapped.height() >= needed) return head;
  }
  return text;
}

// What a left-aligned box shows of a word longer than this is its start: so many
// characters are wider than any box, and the rest of the word lies beyond its right edge.
constexpr qsizetype kLongestWordShown = 1024;

// The text with every word longer than kLongestWordShown (LineBreaks.h) cut to its first
// kLongestWordShown characters. Such a word fills a line of its own whether whole or cut,
// so the lines and what the box shows of them stay; the toolkit would lay a word of
// 100,000 letters out whole at every paint. The text itself when no word is that long.
QString WithOverlongWordsCut(const QString& text) {
  const auto words = WordsLongerThan(text, kLongestWordShown);
  if (words.empty()) return text;
  QString cut;
  qsizetype kept = 0;  // the text up to here is in cut
  for (const auto& [start, end] : words) {
    qsizetype shownEnd = start + kLongestWordShown;
    if (text[shownEnd - 1].isHighSurrogate()) ++shownEnd;  // a character is never cut in two
    cut += QStringView(text).mid(kept, shownEnd - kept);
    kept = end;
  }
  cut += QStringView(text).mid(kept);
  return cut;
}

// The caption cut as WithOverlongWordsCut cuts it: the one kept while the caption is the
// same, else cut anew (the cut reads the whole caption).
const QString& CutOnce(const QString& text, CutCaption& kept) {
  if (kept.cut.isNull() || kept.of != text) {
    kept.of = text;
    kept.cut = WithOverlongWordsCut(text);
  }
  return kept.cut;
}

}  // namespace

// The toolkit lays a wrapped label's whole text out at every paint, also the lines far
// below its box: for a label that copies a field of 100,000 characters at every key,
// that is most of the key's time. Lines are laid out from the top, each from the text
// before its end and the next word, so a start of the text that reaches three lines below
// the box gives every line the box shows as the whole text gives it. Only for a plain,
// top-aligned, wrapped text without frame, margin, indent, picture or shortcut: what the
// toolkit then paints is the text in the contents rectangle, drawn by the style as here.
bool PaintStartOfLongWrappedText(QLabel* label, CutCaption& kept) {
  const QString& text = label->text();
  if (text.size() < kLongText || !label->wordWrap() || label->textFormat() != Qt::PlainText) {
    if (!kept.of.isNull()) kept = {};  // a long caption cut before is not kept
    return false;
  }
  if (!(label->alignment() & Qt::AlignTop) || label->frameWidth() != 0 || label->margin() != 0 ||
      label->indent() >= 0 || !label->pixmap().isNull() || label->buddy())
    return false;
  const QRect box = label->contentsRect();
  const QFontMetrics fm = label->fontMetrics();
  const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int flags = int(QStyle::visualAlignment(direction, label->alignment())) | Qt::TextWordWrap |
                    Qt::TextExpandTabs |
                    (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  // An overlong word's line shows the word's start only where the line starts at the box's
  // left edge.
  const bool leftAligned = (QStyle::visualAlignment(direction, label->alignment()) & Qt::AlignLeft) &&
                           direction == Qt::LeftToRight;
  const QString shown = StartThatFills(leftAligned ? CutOnce(text, kept) : text, fm, box, flags,
                                       box.height() + 3 * fm.lineSpacing());
  QPainter painter(label);
  QStyleOption opt;
  opt.initFrom(label);
  label->style()->drawItemText(&painter, box, flags, opt.palette, label->isEnabled(), shown,
                               label->foregroundRole());
  return true;
}

}  // namespace fw
