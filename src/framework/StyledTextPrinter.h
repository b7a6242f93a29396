#pragma once
// The styled-text printer of a text area: its text (CR as line break) laid out in one
// typeface and size at a width in points, and put on page graphics in blocks of at most
// a given height, each block ending at a whole line, while text is left.

#include <QColor>
#include <QString>
#include <vector>

namespace fw {

class Graphics;

class StyledTextPrinter {
 public:
  StyledTextPrinter(Graphics& g, const QString& text, const QString& typeface, double size, const QColor& color,
                    double width);
  // No text left to draw.
  bool Eof() const { return mNext >= mLines.size(); }
  // Draws the next block at (x, y): the lines that fit in the height from there (at
  // least one line, so a line taller than the block still moves on).
  void DrawBlock(double x, double y, double height);

 private:
  struct Line {
    double top, bottom, ascent;
    QString text;
  };
  Graphics& mG;
  QString mTypeface;
  double mSize;
  QColor mColor;
  std::vector<Line> mLines;
  size_t mNext = 0;
};

}  // namespace fw
