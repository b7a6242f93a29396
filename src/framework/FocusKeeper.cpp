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
    if (ended()) return true;
    // Its handler may have sent the focus on again.
    if (QApplication::focusWidget() != c->Widget()) return false;
  }
  mHolder = c;
  EventArgs a;
  c->RaiseFromUser(events::kGotFocus, a);
  return ended();
}

void FocusKeeper::FocusMoved(QWidget* now) {
  if (!mHolder || MenuHolds(now)) return;
  if (now && now->window() == mWindow->TopWidget() && mWindow->ControlOfWidget(now) == mHolder) return;
  // The focus went from a menu to the window itself, another window or none.
  ReleaseHolder();
}

RectControl* FocusKeeper::KeyTarget() const {
  QWidget* focus = mWindow->TopWidget()->focusWidget();
  if (!focus) return nullptr;
  if (qobject_cast<QMenuBar*>(focus)) return mHolder;
  QWidget* content = mWindow->ContentWidget();
  if (focus == content || !content->isAncestorOf(focus)) return nullptr;
  return mWindow->ControlOfWidget(focus);
}

}  // namespace fw
