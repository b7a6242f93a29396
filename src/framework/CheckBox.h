/*
 * A check box over the toolkit's own: its caption serves as the control's text. Action is raised
 * both when the user clicks it and when code changes its Value.
 */
#pragma once
// Check boxes.

#include "framework/Control.h"

namespace fw {

class CheckBox : public RectControl {
 public:
  CheckBox();
  QString ClassName() const override { return "CheckBox"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
  bool Value() const;
  void SetValue(bool v);  // raises Action
  bool ApplyProperty(const QString& name, const QString& value) override;
};

}  // namespace fw
