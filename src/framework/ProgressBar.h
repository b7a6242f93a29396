#pragma once
// Progress bars.

#include "framework/Control.h"

namespace fw {

class ProgressBar : public RectControl {
 public:
  ProgressBar();
  QString ClassName() const override { return "ProgressBar"; }
  int Value() const { return mValue; }
  void SetValue(int v);
  int Maximum() const { return mMaximum; }
  // A maximum of 0 shows an empty bar, never a busy one.
  void SetMaximum(int m);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  void Update();
  int mValue = 0;
  int mMaximum = 100;
};

}  // namespace fw
