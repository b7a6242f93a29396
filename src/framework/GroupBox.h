#pragma once
// Group boxes: a framed caption around other controls.

#include "framework/Control.h"

namespace fw {

class GroupBox : public RectControl {
 public:
  GroupBox();
  QString ClassName() const override { return "GroupBox"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
};

}  // namespace fw
