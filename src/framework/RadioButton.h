#pragma once
// Radio buttons: those of one container form one group.

#include "framework/Control.h"

namespace fw {

class RadioButton : public RectControl {
 public:
  RadioButton();
  QString ClassName() const override { return "RadioButton"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
  bool Value() const;
  // On: switches the others of its container off and raises Action. Off: raises nothing.
  void SetValue(bool v);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void SwitchOffSiblings();
  // The window's radio buttons in creation order, found among its first mControlsSeen.
  std::vector<RadioButton*> mWindowRadios;
  int mControlsSeen = 0;
  friend class RectControl;
};

}  // namespace fw
