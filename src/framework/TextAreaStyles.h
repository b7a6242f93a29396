#pragma once
// Styled runs of a text area, character by character: the style of one character and a
// style set on a range (Bold, Italic, Underline, Font, Size and TextColor, in this order).

#include <QColor>
#include <QString>

namespace fw {

class TextArea;

struct CharStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QString font;
  int size = 0;  // whole points
  QColor color;
};

// The style of the character at a 0-based position.
CharStyle StyleAt(const TextArea& area, int pos);
// Gives a range of characters the style; TextChange stays quiet (no text changes).
void SetRangeStyle(TextArea& area, int start, int length, const CharStyle& style);

}  // namespace fw
