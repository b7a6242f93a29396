#pragma once
// Lines between two points.

#include "framework/Control.h"

namespace fw {

// A line between two points; its rectangle is the one the points span.
class Line : public RectControl {
 public:
  Line();
  QString ClassName() const override { return "Line"; }
  int X1() const { return mX1; }
  int Y1() const { return mY1; }
  int X2() const { return mX2; }
  int Y2() const { return mY2; }
  void SetX1(int v);
  void SetY1(int v);
  void SetX2(int v);
  void SetY2(int v);
  QColor BorderColor() const { return mColor; }
  void SetBorderColor(const QColor& c);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void Place();
  int mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
  QColor mColor = Qt::black;
  friend class LineWidget;
};

}  // namespace fw
