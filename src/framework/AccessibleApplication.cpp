#include "framework/AccessibleApplication.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QWindow>

namespace fw {

namespace {

// The objects of the windows shown to assistive tools: every top-level window but the
// desktop, and a popup only where its own interface names the application as its parent
// (a menu popped up on its own); other popups are listed by the control they belong to.
QObjectList Windows() {
  QObjectList list;
  for (QWindow* w : QGuiApplication::topLevelWindows()) {
    if (w->type() == Qt::Desktop) continue;
    QAccessibleInterface* root = w->accessibleRoot();
    if (!root || !root->object()) continue;
    if (w->type() == Qt::Popup) {
      if (!w->isVisible()) continue;
      QAccessibleInterface* parent = root->parent();
      if (!parent || parent->object() != QCoreApplication::instance()) continue;
    }
    list.append(root->object());
  }
  return list;
}

class ApplicationAccessible : public QAccessibleObject {
 public:
  ApplicationAccessible() : QAccessibleObject(QCoreApplication::instance()) {}

  QWindow* window() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return nullptr; }
  int childCount() const override { return int(Windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const QObjectList list = Windows();
    if (index < 0 || index >= list.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(Windows().indexOf(child->object())) : -1;
  }
  QAccessibleInterface* focusChild() const override {
    QWindow* w = QGuiApplication::focusWindow();
    return w ? w->accessibleRoot() : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QGuiApplication::applicationName();
    if (t == QAccessible::Description) return QGuiApplication::applicationFilePath();
    return {};
  }
  QAccessible::Role role() const override { return QAccessible::Application; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    return s;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || object != QCoreApplication::instance()) return nullptr;
  return new ApplicationAccessible;
}

}  // namespace

void InstallAccessibleApplication() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace fw
