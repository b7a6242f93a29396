/*
 * Reads the style of one character of a text area and gives a range of characters a style, both
 * working directly on the document of the area's editor, with TextChange kept quiet.
 */
#include "framework/TextAreaStyles.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>

#include "framework/Control.h"

namespace fw {

namespace {
QTextEdit* Edit(const TextArea& area) { return area.Editor(); }
}  // namespace

CharStyle StyleAt(const TextArea& area, int pos) {
  QTextEdit* edit = Edit(area);
  QTextCursor c(edit->document());
  // A cursor at pos + 1 reads the format of the character before it, which is the one at pos; in
  // an empty text the clamp gives position 0.
  c.setPosition(std::clamp(pos + 1, 0, edit->document()->characterCount() - 1));
  const QTextCharFormat f = c.charFormat();
  // Properties the run leaves unset are taken from the editor's own font.
  const QFont font = f.font().resolve(edit->font());
  CharStyle s;
  s.bold = font.bold();
  s.italic = font.italic();
  s.underline = font.underline();
  s.font = font.family();
  // A size given in pixels counts as points: the designs' sizes are pixels at 72 dpi.
  const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
  s.size = int(std::lround(size));
  s.color = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : area.TextColor();
  return s;
}

void SetRangeStyle(TextArea& area, int start, int length, const CharStyle& style) {
  QTextEdit* edit = Edit(area);
  QSignalBlocker block(edit);
  QTextCursor c(edit->document());
  c.setPosition(start);
  // The end stops at the last character, so the document's closing paragraph mark is never
  // included.
  c.setPosition(std::min(start + length, edit->document()->characterCount() - 1), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(style.italic);
  f.setFontUnderline(style.underline);
  f.setFontFamilies(QStringList{style.font});
  // A size of 0 leaves each character's size as it was.
  if (style.size > 0) f.setFontPointSize(style.size);
  f.setForeground(style.color);
  c.mergeCharFormat(f);
}

}  // namespace fw
