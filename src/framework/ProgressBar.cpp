// Progress bars.

#include "framework/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>

namespace fw {

ProgressBar::ProgressBar() : RectControl(new QProgressBar) {
  static_cast<QProgressBar*>(mWidget.data())->setTextVisible(false);
  Update();
}
void ProgressBar::SetValue(int v) {
  mValue = v;
  Update();
}
void ProgressBar::SetMaximum(int m) {
  mMaximum = m;
  Update();
}
void ProgressBar::Update() {
  auto* p = static_cast<QProgressBar*>(mWidget.data());
  if (mMaximum <= 0) {
    // The toolkit would show a busy bar for an empty range: show an empty one.
    p->setRange(0, 1);
    p->setValue(0);
  } else {
    p->setRange(0, mMaximum);
    p->setValue(std::clamp(mValue, 0, mMaximum));
  }
}
bool ProgressBar::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Maximum") SetMaximum(value.toInt());
  else if (name == "Value") SetValue(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
