// Check boxes.

#include "framework/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "framework/LineEnds.h"

namespace fw {

// The clicked signal comes from a user click, not from setChecked. Its handler raises Action by
// the user's path (RaiseFromUser).
CheckBox::CheckBox() : RectControl(new QCheckBox) {
  auto* b = static_cast<QCheckBox*>(mWidget.data());
  QObject::connect(b, &QCheckBox::clicked, b, [this] {
    EventArgs a;
    RaiseFromUser(events::kAction, a);
  });
}
QString CheckBox::Caption() const { return static_cast<QCheckBox*>(mWidget.data())->text(); }
void CheckBox::SetCaption(const QString& c) { static_cast<QCheckBox*>(mWidget.data())->setText(c); }
bool CheckBox::Value() const { return static_cast<QCheckBox*>(mWidget.data())->isChecked(); }
// Setting the value the box already has raises nothing. Otherwise the box changes with its signals
// blocked, so clicked stays silent, and Action is raised once through Raise, not as user input.
void CheckBox::SetValue(bool v) {
  if (v == Value()) return;
  {
    QSignalBlocker block(mWidget);
    static_cast<QCheckBox*>(mWidget.data())->setChecked(v);
  }
  Raise(events::kAction);
}
// A design's Value sets the box silently and raises no Action. Every other property goes to
// RectControl.
bool CheckBox::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Value") {
    QSignalBlocker block(mWidget);
    static_cast<QCheckBox*>(mWidget.data())->setChecked(DesignBool(value));
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
