#pragma once
// Popup arrows: a small triangle facing one way.

#include "framework/Control.h"

namespace fw {

class PopupArrow : public RectControl {
 public:
  PopupArrow();
  QString ClassName() const override { return "PopupArrow"; }
  // 0 up, 1 down, 2 right, 3 left... (the designs use 0 and 1)
  int Facing() const { return mFacing; }
  void SetFacing(int f);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  int mFacing = 0;
  friend class ArrowWidget;
};

}  // namespace fw
