/*
 * Tells whether the latest mouse press was contextual. An application-wide event filter records,
 * on each press or double-click, whether it was the right button or the left one with Control
 * held, and IsContextualClick reads that flag.
 */
#include "framework/ContextualClick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>

namespace fw {

namespace {

// Notes the buttons and keys of every mouse press before any widget handles it.
class PressWatcher : public QObject {
 public:
  using QObject::QObject;
  bool contextual = false;

 protected:
  // As an application filter it sees the press before the target widget, so the flag is set when a
  // MouseDown handler asks. Other events leave the flag as the last press set it.
  bool eventFilter(QObject* watched, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) {
      auto* me = static_cast<QMouseEvent*>(ev);
      contextual = me->button() == Qt::RightButton ||
                   (me->button() == Qt::LeftButton && me->modifiers().testFlag(Qt::ControlModifier));
    }
    return QObject::eventFilter(watched, ev);
  }
};

PressWatcher* gWatcher = nullptr;

}  // namespace

void WatchContextualClicks() {
  // With no application object nothing is installed, and IsContextualClick stays false.
  if (gWatcher || !qApp) return;
  gWatcher = new PressWatcher(qApp);
  qApp->installEventFilter(gWatcher);
}

bool IsContextualClick() { return gWatcher && gWatcher->contextual; }

}  // namespace fw
