// A word-wrapped label holding a long text paints only the start of it that fills its box.

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "framework/ControlWidgets.h"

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

}  // namespace

// The toolkit lays a wrapped label's whole text out at every paint, also the lines far
// below its box: for a label that copies a field of 100,000 characters at every key,
// that is most of the key's time. Lines are laid out from the top, each from the text
// before its end and the next word, so a start of the text that reaches three lines below
// the box gives every line the box shows as the whole text gives it. Only for a plain,
// top-aligned, wrapped text without frame, margin, indent, picture or shortcut: what the
// toolkit then paints is the text in the contents rectangle, drawn by the style as here.
bool PaintStartOfLongWrappedText(QLabel* label) {
  const QString& text = label->text();
  if (text.size() < kLongText || !label->wordWrap() || label->textFormat() != Qt::PlainText) return false;
  if (!(label->alignment() & Qt::AlignTop) || label->frameWidth() != 0 || label->margin() != 0 ||
      label->indent() >= 0 || !label->pixmap().isNull() || label->buddy())
    return false;
  const QRect box = label->contentsRect();
  const QFontMetrics fm = label->fontMetrics();
  const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int flags = int(QStyle::visualAlignment(direction, label->alignment())) | Qt::TextWordWrap |
                    Qt::TextExpandTabs |
                    (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  const QString shown = StartThatFills(text, fm, box, flags, box.height() + 3 * fm.lineSpacing());
  QPainter painter(label);
  QStyleOption opt;
  opt.initFrom(label);
  label->style()->drawItemText(&painter, box, flags, opt.palette, label->isEnabled(), shown,
                               label->foregroundRole());
  return true;
}

}  // namespace fw
