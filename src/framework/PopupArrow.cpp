// Popup arrows.

#include "framework/PopupArrow.h"

#include <QPainter>
#include <QWidget>

namespace fw {

// Paints its PopupArrow's triangle, reading the facing anew each time it paints.
class ArrowWidget : public QWidget {
 public:
  explicit ArrowWidget(PopupArrow* a) : mArrow(a) {}
  void paintEvent(QPaintEvent*) override;

 private:
  PopupArrow* mArrow;
};

PopupArrow::PopupArrow() : RectControl(new ArrowWidget(this)) {}

void PopupArrow::SetFacing(int f) {
  mFacing = f;
  Refresh();
}

bool PopupArrow::ApplyProperty(const QString& name, const QString& value) {
  // A value that is not a number reads as 0, facing up; other names go to RectControl.
  if (name == "Facing") SetFacing(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void ArrowWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const double w = width(), h = height();
  QPolygonF tri;
  // The triangle spans the whole widget across its facing and the middle half along it: at 10 by
  // 8, facing up runs from (0, 6) and (10, 6) to the tip (5, 2); any facing above 2 points left.
  switch (mArrow->Facing()) {
    case 0: tri << QPointF(0, h * 0.75) << QPointF(w, h * 0.75) << QPointF(w / 2, h * 0.25); break;   // up
    case 1: tri << QPointF(0, h * 0.25) << QPointF(w, h * 0.25) << QPointF(w / 2, h * 0.75); break;   // down
    case 2: tri << QPointF(w * 0.25, 0) << QPointF(w * 0.25, h) << QPointF(w * 0.75, h / 2); break;   // right
    default: tri << QPointF(w * 0.75, 0) << QPointF(w * 0.75, h) << QPointF(w * 0.25, h / 2); break;  // left
  }
  p.drawPolygon(tri);
}

}  // namespace fw
