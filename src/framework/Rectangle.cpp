// Rectangles.

#include "framework/Rectangle.h"

#include <QPainter>
#include <QWidget>

#include "framework/LineEnds.h"

namespace fw {

// Paints its Rectangle, reading the colours and width at each paint through a pointer it does not
// own.
class RectangleWidget : public QWidget {
 public:
  explicit RectangleWidget(Rectangle* r) : mRect(r) {}
  void paintEvent(QPaintEvent*) override;

 private:
  Rectangle* mRect;
};

Rectangle::Rectangle() : RectControl(new RectangleWidget(this)) { mWidget->setFocusPolicy(Qt::ClickFocus); }

void Rectangle::SetFillColor(const QColor& c) {
  mFill = c;
  Refresh();
}
void Rectangle::SetBorderColor(const QColor& c) {
  mBorder = c;
  Refresh();
}
void Rectangle::SetBorderWidth(int w) {
  mBorderWidth = w;
  Refresh();
}

// True when one of the three names is handled here, otherwise the base decides; a width that toInt
// cannot parse becomes 0, which hides the border.
bool Rectangle::ApplyProperty(const QString& name, const QString& value) {
  if (name == "FillColor") SetFillColor(QColor(value));
  else if (name == "BorderColor") SetBorderColor(QColor(value));
  else if (name == "BorderWidth") SetBorderWidth(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void RectangleWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), mRect->FillColor());
  if (mRect->BorderWidth() > 0) {
    QPen pen(mRect->BorderColor());
    pen.setWidth(mRect->BorderWidth());
    p.setPen(pen);
    // Shrunk by a pixel on the right and bottom so a one-pixel outline stays inside: a 100×50
    // widget outlines (0,0) to (99,49).
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace fw
