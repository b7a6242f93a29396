#pragma once
// Labels: static text, cut down in size to fit its box unless it wraps.

#include "framework/Control.h"

namespace fw {

class Label : public RectControl {
 public:
  Label();
  QString ClassName() const override { return "Label"; }
  bool HasText() const override { return true; }
  QString Text() const override { return mText; }
  void SetText(const QString& t) override;
  // Alignment codes as for text fields (Align).
  int Alignment() const { return mAlignment; }
  void SetAlignment(int a);
  bool Multiline() const { return mMultiline; }
  void SetMultiline(bool m);
  void SetTextColor(const QColor& c) override;
  bool ApplyProperty(const QString& name, const QString& value) override;
  // How many times a label's caption has been measured against its box so far.
  static int FitsMeasuredForTests();

 private:
  QString mText;
  int mAlignment = 0;
  bool mMultiline = false;
};

}  // namespace fw
