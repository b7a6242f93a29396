#include "framework/AccessibleActions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "framework/EventYield.h"

namespace fw {

namespace {

// A button as the desktop's assistive tools see it: its name, role and state as the
// toolkit gives them, and actions that click it.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QAbstractButton* b) : QAccessibleWidget(b, RoleOf(b)) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) {
      s = Button()->text();
      // A caption's "&&" shows one "&"; a single "&" marks no shortcut here.
      s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(1), '&');
    }
    return s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const QAbstractButton* b = Button();
    if (b->isCheckable() || qobject_cast<const QRadioButton*>(b)) {
      s.checkable = true;
      s.checked = b->isChecked();
    }
    if (b->isDown()) s.pressed = true;
    if (auto* p = qobject_cast<const QPushButton*>(b); p && p->isDefault()) s.defaultButton = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (Button()->isEnabled()) {
      if (Button()->isCheckable() || qobject_cast<const QRadioButton*>(Button())) names << toggleAction();
      if (!qobject_cast<const QRadioButton*>(Button())) names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == pressAction() || name == toggleAction()) {
      ClickLikeTheMouse(Button());
      return;
    }
    if (UserCommandsHeld()) return;
    QAccessibleWidget::doAction(name);
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

  static QAccessible::Role RoleOf(QAbstractButton* b) {
    if (qobject_cast<QRadioButton*>(b)) return QAccessible::RadioButton;
    if (qobject_cast<QCheckBox*>(b)) return QAccessible::CheckBox;
    return QAccessible::Button;
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Only the toolkit's own button classes: a class of the toolkit that derives from
  // them (a dialog's, a menu's) keeps its own interface.
  static const QStringList kButtons{QStringLiteral("QPushButton"), QStringLiteral("QToolButton"),
                                    QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox")};
  if (!kButtons.contains(className) || !object->isWidgetType()) return nullptr;
  if (object->metaObject()->className() != className) return nullptr;
  return new ButtonAccessible(static_cast<QAbstractButton*>(object));
}

// Where a click takes: a check box or radio button only on its mark and caption (a field
// beyond a short caption is no part of it), any other widget anywhere.
QRect ClickArea(QWidget* widget) {
  auto* box = qobject_cast<QCheckBox*>(widget);
  auto* radio = qobject_cast<QRadioButton*>(widget);
  if (!box && !radio) return widget->rect();
  auto* b = static_cast<QAbstractButton*>(widget);
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  const QRect area = b->style()->subElementRect(box ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                                                &opt, b);
  return area.isEmpty() ? widget->rect() : area;
}

}  // namespace

void InstallAccessibleActions() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

bool ClickLikeTheMouse(QWidget* widget) {
  if (!widget || !widget->isEnabled() || UserCommandsHeld()) return false;
  // The mouse reaches no window that a modal window blocks.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    QWidget* top = widget->window();
    bool reachable = false;
    for (QWidget* w = top; w && !reachable; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
      reachable = w == modal;
    if (!reachable) return false;
  }
  // Posted, as the window system's events are: the click runs from the event loop once
  // the caller (the desktop's accessibility bus waiting for its answer) has returned.
  const QPointF local = QRectF(ClickArea(widget)).center();
  const QPointF global = widget->mapToGlobal(local);
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, local, local, global,
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  return true;
}

}  // namespace fw
