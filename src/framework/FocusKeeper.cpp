#include "framework/FocusKeeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QPointer>

#include "framework/Control.h"
#include "framework/Window.h"

namespace fw {

namespace {

// Whether a menu holds the keys now, `focus` having the focus: the menu bar (entered with
// Alt or a menu's letter) or a popup.
bool MenuHolds(QWidget* focus) {
  if (QApplication::activePopupWidget()) return true;
  return focus && (qobject_cast<QMenuBar*>(focus) || focus->window()->windowType() == Qt::Popup);
}

}  // namespace

void FocusKeeper::ReleaseHolder() {
  RectControl* held = mHolder;
  mHolder = nullptr;
  EventArgs a;
  held->RaiseFromUser(events::kLostFocus, a);
}

bool FocusKeeper::ControlFocusEvent(RectControl* c, QObject* widget, QFocusEvent* e) {
  const Control::Watch control(c);
  const QPointer<QObject> alive(widget);
  auto ended = [&] { return !alive || control.Ended(); };
  // A handler may have sent the focus on: the widget is then not told of a focus it no
  // longer has (it would show a caret beside the control that has it).
  auto sentOn = [&] { return QApplication::focusWidget() != c->Widget(); };
  const Qt::FocusReason why = e->reason();
  if (e->type() == QEvent::FocusOut) {
    if (why == Qt::MenuBarFocusReason) {
      // The bar takes the keys for a while, as a popup does: the widget is told it is a
      // popup's turn, for which the toolkit's one-line editor keeps its selection.
      QFocusEvent forPopup(QEvent::FocusOut, Qt::PopupFocusReason);
      QCoreApplication::sendEvent(widget, &forPopup);
      return true;
    }
    if (why == Qt::PopupFocusReason || mHolder != c) return false;
    ReleaseHolder();
    return ended();
  }
  // The focus comes to c: back from a menu (nothing to tell), or from elsewhere.
  if (mHolder == c) return false;
  if (mHolder) {
    // It went to a menu first, and comes to another control after it.
    ReleaseHolder();
    if (ended() || sentOn()) return true;
  }
  mHolder = c;
  EventArgs a;
  c->RaiseFromUser(events::kGotFocus, a);
  return ended() || sentOn();
}

void FocusKeeper::FocusMoved(QWidget* now) {
  if (!mHolder || MenuHolds(now)) return;
  QWidget* top = mWindow->TopWidget();
  if (now && now->window() == top && mWindow->ControlOfWidget(now) == mHolder) return;
  // The focus went from a menu to the window itself, another window or none.
  RectControl* left = mHolder;
  const Control::Watch watch(left);
  ReleaseHolder();
  // Left for another window while its menu bar held the keys, the window would give them
  // to the bar when it is active again: its focus goes back to the control the student
  // left, which takes it (with its GotFocus) when the window is active again.
  if (watch.Ended() || top->isActiveWindow() || !qobject_cast<QMenuBar*>(top->focusWidget())) return;
  left->Widget()->setFocus(Qt::ActiveWindowFocusReason);
}

RectControl* FocusKeeper::KeyTarget() const {
  QWidget* focus = mWindow->TopWidget()->focusWidget();
  if (!focus) return nullptr;
  RectControl* target = nullptr;
  if (qobject_cast<QMenuBar*>(focus)) {
    target = mHolder;
  } else {
    QWidget* content = mWindow->ContentWidget();
    if (focus == content || !content->isAncestorOf(focus)) return nullptr;
    target = mWindow->ControlOfWidget(focus);
  }
  // A handler may have hidden or disabled the holder while a menu held the keys.
  if (!target || !target->Widget()->isVisible() || !target->Widget()->isEnabled()) return nullptr;
  return target;
}

}  // namespace fw
