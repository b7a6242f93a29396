// Disclosure triangles.

#include "framework/DisclosureTriangle.h"

#include <QSignalBlocker>
#include <QToolButton>

#include "framework/LineEnds.h"

namespace fw {

DisclosureTriangle::DisclosureTriangle() : RectControl(new QToolButton) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  b->setCheckable(true);
  b->setArrowType(Qt::RightArrow);
  b->setAutoRaise(true);
  // The button's own click has already flipped the checked state, so the arrow only follows it
  // (down when open) and Action is raised as from the user.
  QObject::connect(b, &QToolButton::clicked, b, [this, b](bool on) {
    b->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    EventArgs a;
    RaiseFromUser(events::kAction, a);
  });
}

bool DisclosureTriangle::Value() const { return static_cast<QToolButton*>(mWidget.data())->isChecked(); }

void DisclosureTriangle::SetValue(bool v) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  // An unchanged value returns here, so no Action is raised.
  if (b->isChecked() == v) return;
  {
    // Signals stay blocked while the state and arrow change; Action is then raised once, not as
    // from the user.
    QSignalBlocker block(b);
    b->setChecked(v);
    b->setArrowType(v ? Qt::DownArrow : Qt::RightArrow);
  }
  Raise(events::kAction);
}

// A design Value sets state and arrow without raising Action; Facing is accepted and ignored; any
// other name goes to RectControl.
bool DisclosureTriangle::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Value") {
    QSignalBlocker block(mWidget);
    auto* b = static_cast<QToolButton*>(mWidget.data());
    b->setChecked(DesignBool(value));
    b->setArrowType(b->isChecked() ? Qt::DownArrow : Qt::RightArrow);
  } else if (name == "Facing") {
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
