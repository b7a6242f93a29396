// Lines.

#include "framework/Line.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "framework/LineEnds.h"

namespace fw {

class LineWidget : public QWidget {
 public:
  explicit LineWidget(Line* l) : mLine(l) {}
  void paintEvent(QPaintEvent*) override;
  // The line's width in points (1 unless the design gives one); a wider line is centred on
  // the one-pixel line and the widget holds Pad pixels beside it on each side.
  int LineWidth() const { return mWidth; }
  void SetLineWidth(int w) { mWidth = std::max(w, 0); }
  int Pad() const { return std::max(mWidth, 1) / 2; }

 private:
  Line* mLine;
  int mWidth = 1;
};

Line::Line() : RectControl(new LineWidget(this)) { mWidget->setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::Place() {
  const int pad = static_cast<LineWidget*>(mWidget.data())->Pad();
  int l = std::min(mX1, mX2) - pad, t = std::min(mY1, mY2) - pad;
  RectControl::SetLeft(l);
  RectControl::SetTop(t);
  RectControl::SetWidth(std::abs(mX2 - mX1) + 1 + 2 * pad);
  RectControl::SetHeight(std::abs(mY2 - mY1) + 1 + 2 * pad);
  Refresh();
}

void Line::SetX1(int v) {
  mX1 = v;
  Place();
}
void Line::SetY1(int v) {
  mY1 = v;
  Place();
}
void Line::SetX2(int v) {
  mX2 = v;
  Place();
}
void Line::SetY2(int v) {
  mY2 = v;
  Place();
}
void Line::SetBorderColor(const QColor& c) {
  mColor = c;
  Refresh();
}

bool Line::ApplyProperty(const QString& name, const QString& value) {
  if (name == "BorderColor" || name == "LineColor") SetBorderColor(QColor(value));
  else if (name == "BorderWidth") {
    static_cast<LineWidget*>(mWidget.data())->SetLineWidth(value.toInt());
    Place();
  } else if (name == "X1") SetX1(value.toInt());
  else if (name == "Y1") SetY1(value.toInt());
  else if (name == "X2") SetX2(value.toInt());
  else if (name == "Y2") SetY2(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void LineWidget::paintEvent(QPaintEvent*) {
  if (mWidth <= 0) return;
  QPainter p(this);
  const int ox = std::min(mLine->X1(), mLine->X2()) - Pad(), oy = std::min(mLine->Y1(), mLine->Y2()) - Pad();
  if (mWidth == 1) {
    p.setPen(mLine->BorderColor());
    p.drawLine(mLine->X1() - ox, mLine->Y1() - oy, mLine->X2() - ox, mLine->Y2() - oy);
    return;
  }
  // A wider line runs through the centres of the thin line's end pixels out to their
  // outer edges, its ends square.
  const QPointF a(mLine->X1() - ox + 0.5, mLine->Y1() - oy + 0.5), b(mLine->X2() - ox + 0.5, mLine->Y2() - oy + 0.5);
  const QLineF centre(a, b);
  const QPointF half = centre.length() > 0 ? (b - a) / centre.length() * 0.5 : QPointF(0.5, 0);
  p.setPen(QPen(mLine->BorderColor(), mWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QLineF(a - half, b + half));
}

}  // namespace fw
