// Modal windows: a nested event loop that ends when the window is closed or hidden.

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "framework/App.h"
#include "framework/NestedLoops.h"
#include "framework/Window.h"

namespace fw {

namespace {

std::function<void(Window&)> gModalObserver;

// Ends the loop when the watched window hides (Close hides it too).
class HideWatch : public QObject {
 public:
  HideWatch(QEventLoop* loop, QWidget* top) : mLoop(loop), mTop(top) {}
  bool eventFilter(QObject* watched, QEvent* ev) override {
    if (watched == mTop && ev->type() == QEvent::Hide) mLoop->quit();
    return false;
  }

 private:
  QEventLoop* mLoop;
  QWidget* mTop;
};

}  // namespace

void Window::SetModalObserver(std::function<void(Window&)> observer) { gModalObserver = std::move(observer); }

void Window::ShowModal() { RunModal(nullptr); }

void Window::ShowModalWithin(Window* parent) { RunModal(parent); }

void Window::RunModal(Window* parent) {
  if (mClosed) return;
  QWidget* top = TopWidget();
  if (parent && parent != this) {
    top->winId();  // the native window exists from here on
    if (QWindow* handle = top->windowHandle()) handle->setTransientParent(parent->TopWidget()->windowHandle());
  }
  QEventLoop loop;
  HideWatch watch(&loop, top);
  top->installEventFilter(&watch);
  App& app = App::Instance();
  app.EnterHandler();
  top->setWindowModality(Qt::ApplicationModal);
  Show();
  if (!mClosed && top->isVisible()) {
    if (gModalObserver) {
      auto observer = gModalObserver;
      QTimer::singleShot(0, &loop, [this, observer] { observer(*this); });
    }
    RunNestedLoop(loop);
  }
  // A closed window is deleted only from the outermost event loop, so its widget is still here.
  top->removeEventFilter(&watch);
  app.LeaveHandler();  // may run timer actions that close this window
}

}  // namespace fw
