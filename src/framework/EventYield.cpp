#include "framework/EventYield.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace fw {

namespace {
std::function<void()> gObserver;
int gHeld = 0;

// Drops the user's input while a yield runs the event loop. Close requests from the
// window system are dropped; a window the job itself closes is not.
class DropUserInput : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverEnter:
      case QEvent::HoverMove:
      case QEvent::HoverLeave:
        e->ignore();
        return true;
      case QEvent::Close:
        if (!e->spontaneous()) return false;
        e->ignore();
        return true;
      case QEvent::MetaCall:
        // A call from the desktop's accessibility bus (a screen reader setting a field's
        // text, choosing a list row or a menu entry, pressing a control) reaches the
        // program as a call event to the bus's object. Calls that read cannot be told
        // from calls that act without the toolkit's private classes, so every bus call
        // is dropped while the job yields; the bus then answers the caller with an
        // error at once, as for a call that was never delivered. Every other call event
        // (queued signals, deferred actions) runs.
        return receiver->inherits("QDBusVirtualObject");
      default:
        return false;
    }
  }
};
}  // namespace

void YieldToEventLoop() {
  if (gObserver) gObserver();
  auto* app = QCoreApplication::instance();
  if (!app) return;
  struct Hold {
    DropUserInput drop;
    explicit Hold(QCoreApplication* app) : app(app) {
      app->installEventFilter(&drop);
      ++gHeld;
    }
    ~Hold() {
      --gHeld;
      app->removeEventFilter(&drop);
    }
    QCoreApplication* app;
  } hold(app);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool UserCommandsHeld() { return gHeld > 0; }

void SetYieldObserver(std::function<void()> observer) { gObserver = std::move(observer); }

}  // namespace fw
