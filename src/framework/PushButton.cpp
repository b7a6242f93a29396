// Push buttons and bevel buttons.

#include "framework/PushButton.h"

#include <QPushButton>
#include <QToolButton>

#include "framework/LineEnds.h"

namespace fw {

namespace {
// Counts every push, by the user or by Push; unsigned, so past its maximum it wraps to 0.
unsigned gPushes = 0;
}  // namespace

unsigned PushButton::PushCount() { return gPushes; }

PushButton::PushButton() : PushButton(new QPushButton) {}

// Any widget is accepted, but only a QAbstractButton is wired to raise Action; TabFocus lets Tab
// reach it but not a mouse click.
PushButton::PushButton(QWidget* w) : RectControl(w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setFocusPolicy(Qt::TabFocus);
    QObject::connect(b, &QAbstractButton::clicked, b, [this] {
      ++gPushes;
      EventArgs a;
      // A click goes through RaiseFromUser; Push raises through Raise. Both add to the count.
      RaiseFromUser(events::kAction, a);
    });
  }
}

QString PushButton::Caption() const {
  QString t = static_cast<QAbstractButton*>(mWidget.data())->text();
  // The toolkit reads a single & as a mnemonic mark, so SetCaption doubles each one and this
  // halves them again: "A&B" is held as "A&&B" and read back as "A&B".
  return t.replace("&&", "&");
}

void PushButton::SetCaption(const QString& c) {
  QString t = c;
  static_cast<QAbstractButton*>(mWidget.data())->setText(t.replace("&", "&&"));
}

void PushButton::Push() {
  ++gPushes;
  Raise(events::kAction);
}

void PushButton::SetDefault(bool d) {
  mDefault = d;
  // Only a QPushButton has a default flag; a BevelButton's QToolButton keeps the value in mDefault
  // alone.
  if (auto* b = qobject_cast<QPushButton*>(mWidget.data())) b->setDefault(d);
}

bool PushButton::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Default") SetDefault(DesignBool(value));
  else if (name == "Cancel") SetCancel(DesignBool(value));
  else return RectControl::ApplyProperty(name, value);
  return true;
}

BevelButton::BevelButton() : PushButton(new QToolButton) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setAutoRaise(false);
}

bool BevelButton::Value() const { return static_cast<QToolButton*>(mWidget.data())->isChecked(); }

void BevelButton::SetValue(bool v) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  // The button becomes checkable only at its first SetValue; before that it is never checked and
  // Value is false.
  b->setCheckable(true);
  b->setChecked(v);
}

void BevelButton::SetIcon(PicturePtr p) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  b->setIcon(p ? QIcon(QPixmap::fromImage(p->Image())) : QIcon());
  // The icon is shown at the picture's own size; a null picture clears the icon but leaves the
  // icon size as it was.
  if (p) b->setIconSize(QSize(p->Width(), p->Height()));
}

bool BevelButton::ApplyProperty(const QString& name, const QString& value) {
  // Icon and Backdrop both set the one icon.
  if (name == "Icon" || name == "Backdrop") SetIcon(Picture::FromResources(value));
  else return PushButton::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
