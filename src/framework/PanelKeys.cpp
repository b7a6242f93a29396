#include "framework/PanelKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "framework/App.h"
#include "framework/ControlWidgets.h"
#include "framework/Window.h"

namespace fw {

namespace {

// The outermost container of a control; the control itself when it stands on the window.
RectControl* OutermostOf(RectControl* c) {
  while (c && c->Parent()) c = c->Parent();
  return c;
}

// The control that holds a widget: the nearest widget up the chain that carries the
// name of one of the window's controls.
RectControl* ControlOf(const Window& w, QWidget* widget) {
  for (QWidget* p = widget; p; p = p->parentWidget()) {
    if (p->objectName().isEmpty()) continue;
    auto* c = dynamic_cast<RectControl*>(w.Find(p->objectName()));
    if (c && c->Widget() == p) return c;
  }
  return nullptr;
}

class PanelKeyFilter : public QObject {
 public:
  PanelKeyFilter(Window* w, QObject* parent) : QObject(parent), mWindow(w) {}

  bool eventFilter(QObject* watched, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(ev);
    const int k = ke->key();
    const bool isReturn = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool isEscape = k == Qt::Key_Escape;
    if (!isReturn && !isEscape) return false;

    RectControl* focus = ControlOf(*mWindow, QApplication::focusWidget());
    RectControl* panel = focus ? OutermostOf(focus) : nullptr;
    for (int i = 0; i < mWindow->ControlCount(); ++i) {
      auto* b = dynamic_cast<PushButton*>(mWindow->Control(i));
      if (!b || !(isReturn ? b->Default() : b->Cancel())) continue;
      if (!b->IsShown() || !b->Widget()->isEnabled()) continue;
      if (b->Parent() && OutermostOf(b) != panel) continue;
      App::Instance().Dispatch(
          [b] {
            b->Push();
            return true;
          },
          true);
      return true;
    }
    // No button of this panel: the window's KeyDown, as for any other key.
    mWindow->NotifyKeyDown(KeyText(ke), false, false);
    return true;
  }

 private:
  Window* mWindow;
};

}  // namespace

void UsePanelDefaultButtons(Window& w) {
  QWidget* top = w.TopWidget();
  top->installEventFilter(new PanelKeyFilter(&w, top));
}

}  // namespace fw
