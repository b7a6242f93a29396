// Radio buttons.

#include "framework/RadioButton.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "framework/LineEnds.h"
#include "framework/Window.h"

namespace fw {

RadioButton::RadioButton() : RectControl(new QRadioButton) {
  auto* b = static_cast<QRadioButton*>(mWidget.data());
  // The toolkit's grouping by parent widget is off; SwitchOffSiblings groups the buttons by their
  // container instead.
  b->setAutoExclusive(false);
  QObject::connect(b, &QRadioButton::clicked, b, [this, b](bool checked) {
    // Clicking a checked button makes the toolkit uncheck it: it is checked again with signals
    // blocked, and no Action is raised.
    if (!checked) {  // a click never switches a radio button off
      QSignalBlocker block(b);
      b->setChecked(true);
      return;
    }
    SwitchOffSiblings();
    EventArgs a;
    RaiseFromUser(events::kAction, a);
  });
}
QString RadioButton::Caption() const { return static_cast<QRadioButton*>(mWidget.data())->text(); }
void RadioButton::SetCaption(const QString& c) { static_cast<QRadioButton*>(mWidget.data())->setText(c); }
bool RadioButton::Value() const { return static_cast<QRadioButton*>(mWidget.data())->isChecked(); }

void RadioButton::SetValue(bool v) {
  {
    // Signals are blocked so that only the Action below is raised, and only when set on, even if
    // the button was already on.
    QSignalBlocker block(mWidget);
    static_cast<QRadioButton*>(mWidget.data())->setChecked(v);
  }
  if (v) {
    SwitchOffSiblings();
    Raise(events::kAction);
  }
}

void RadioButton::SwitchOffSiblings() {
  Window* w = Owner();
  if (!w) return;
  // A window's controls are only ever added, never taken away: only those added since
  // the last look need to be checked for radio buttons.
  for (; mControlsSeen < w->ControlCount(); ++mControlsSeen)
    if (auto* r = dynamic_cast<RadioButton*>(w->Control(mControlsSeen))) mWindowRadios.push_back(r);
  for (RadioButton* r : mWindowRadios) {
    // Only buttons with the same container are switched off, and this one is skipped.
    if (r == this || r->Parent() != Parent()) continue;
    // Switching a sibling off raises nothing from it.
    QSignalBlocker block(r->mWidget);
    static_cast<QRadioButton*>(r->mWidget.data())->setChecked(false);
  }
}

bool RadioButton::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Value") {
    QSignalBlocker block(mWidget);
    // A design value sets the button alone: others are not switched off and no Action is raised.
    static_cast<QRadioButton*>(mWidget.data())->setChecked(DesignBool(value));
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
