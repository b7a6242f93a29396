#pragma once
// Push buttons and bevel buttons (a push button with a picture that can stay pressed).

#include "framework/Control.h"

namespace fw {

class PushButton : public RectControl {
 public:
  PushButton();
  QString ClassName() const override { return "PushButton"; }
  bool HasText() const override { return true; }
  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const override { return Caption(); }
  void SetText(const QString& t) override { SetCaption(t); }
  // Runs the Action handler at once, nested in the caller, whatever the button's state.
  void Push();
  // How many times any button has been pushed, by code or by the user: the key routes
  // tell from it whether a control's key handler answered a key with a button.
  static unsigned PushCount();
  bool Default() const { return mDefault; }
  void SetDefault(bool d);
  bool Cancel() const { return mCancel; }
  void SetCancel(bool c) { mCancel = c; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 protected:
  explicit PushButton(QWidget* w);

 private:
  bool mDefault = false;
  bool mCancel = false;
};

class BevelButton : public PushButton {
 public:
  BevelButton();
  QString ClassName() const override { return "BevelButton"; }
  bool Value() const;
  void SetValue(bool v);
  void SetIcon(PicturePtr p);
  bool ApplyProperty(const QString& name, const QString& value) override;
};

}  // namespace fw
