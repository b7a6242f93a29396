/*
 * Lays the text out once, in the constructor, on a 72-dots-per-inch image, so that every line's
 * top, bottom and ascent come out in points. The lines are kept with their wrapped text. DrawBlock
 * then draws lines from mNext onward and advances it, so repeated calls walk through the text
 * block by block until Eof. Each block is placed relative to the top of its own first line.
 */
#include "framework/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "framework/Graphics.h"
#include "framework/LineEnds.h"

namespace fw {

namespace {
// Lays text out in points: a device of 72 dots per inch.
QImage& PointDevice() {
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    // 72 dots per inch as dots per metre: 72 / 0.0254 ≈ 2834.6, rounded to 2835.
    const int dotsPerMeter = qRound(72 / 0.0254);
    img.setDotsPerMeterX(dotsPerMeter);
    img.setDotsPerMeterY(dotsPerMeter);
    return img;
  }();
  return device;
}
}  // namespace

StyledTextPrinter::StyledTextPrinter(Graphics& g, const QString& text, const QString& typeface, double size,
                                     const QColor& color, double width)
    : mG(g), mTypeface(typeface), mSize(size), mColor(color) {
  QTextDocument doc;
  // The paint device is set before the font and the text, so the layout measures them on the point
  // device.
  doc.documentLayout()->setPaintDevice(&PointDevice());
  doc.setDocumentMargin(0);
  doc.setDefaultFont(MakeFont(typeface, size, false, false, false));
  doc.setPlainText(WithLineBreaks(text));
  doc.setTextWidth(width);
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout) continue;
    // A line's y() is relative to its block, so the block's top is added to get the document
    // position.
    const double blockTop = doc.documentLayout()->blockBoundingRect(block).top();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double top = blockTop + line.y();
      QString piece = block.text().mid(line.textStart(), line.textLength());
      while (piece.endsWith(' ')) piece.chop(1);  // the blank a wrap ends on
      mLines.push_back({top, top + line.height(), line.ascent(), piece});
    }
  }
  // An empty text has nothing to print.
  if (text.isEmpty()) mLines.clear();
}

void StyledTextPrinter::DrawBlock(double x, double y, double height) {
  if (Eof()) return;
  const double sliceTop = mLines[mNext].top;
  mG.SetTextFont(mTypeface);
  mG.SetTextSize(mSize);
  mG.SetForeColor(mColor);
  bool first = true;
  // The first line is always taken; the others only while the slice stays within height. With
  // lines at 0–14, 14–28 and 28–42 and a height of 30, two lines are drawn, and the third opens
  // the next block.
  while (!Eof() && (first || mLines[mNext].bottom - sliceTop <= height)) {
    const Line& line = mLines[mNext++];
    // The baseline is the line's offset within the slice plus its ascent. An empty line draws
    // nothing but still takes its space.
    if (!line.text.isEmpty()) mG.DrawString(line.text, x, y + line.top - sliceTop + line.ascent, 0);
    first = false;
  }
}

}  // namespace fw
