/*
 * Declares a control drawn as a box filled with mFill and outlined in mBorder, mBorderWidth pixels
 * wide; each setter stores its value and calls Refresh, and named properties arrive through
 * ApplyProperty.
 */
#pragma once
// Rectangles: a filled box with a border.

#include "framework/Control.h"

namespace fw {

class Rectangle : public RectControl {
 public:
  Rectangle();
  QString ClassName() const override { return "Rectangle"; }
  QColor FillColor() const { return mFill; }
  void SetFillColor(const QColor& c);
  QColor BorderColor() const { return mBorder; }
  void SetBorderColor(const QColor& c);
  int BorderWidth() const { return mBorderWidth; }
  void SetBorderWidth(int w);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  QColor mFill = Qt::white;
  QColor mBorder = Qt::black;
  // Zero or less hides the border when painting.
  int mBorderWidth = 1;
  friend class RectangleWidget;
};

}  // namespace fw
