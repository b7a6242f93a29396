#pragma once
// The keyboard focus of a window as its controls see it: which control holds it, when a
// control gets GotFocus and LostFocus, and which control the Edit menu acts on. Each
// window has one keeper. Internal to the layer.
//
// The rule:
// - The holder is the control whose widget has the focus; it got its GotFocus when the
//   focus came and gets its LostFocus once when the focus goes. One control holds it:
//   when a GotFocus handler sends the focus on, the control it left is not told of a
//   focus it no longer has (its widget shows no caret).
// - A menu takes the keys only for a while: the menu bar, opened with the mouse or
//   entered with Alt (with or without a menu's letter), and a popup (a menu, a list that
//   drops down). While it has them, the holder keeps the focus: nothing is raised, and
//   the control keeps its selection (the toolkit's one-line editor would drop it when
//   the bar takes the keys). When the focus comes back to the holder, nothing is raised
//   either.
// - When the focus goes anywhere else, at once or after a menu (another control, the
//   window itself, another window), the holder gets LostFocus once, and a control that
//   takes the focus gets GotFocus.
// - A window made active again gives the keys to the control the student left, with its
//   selection, which gets GotFocus, whatever held them when the window was left: the
//   control itself or a menu.
// - The control the Edit menu and its shortcuts act on is the one a typed key reaches
//   now (KeyTarget): the holder while a menu holds the keys, none while the window itself
//   has the focus, and none that is hidden or disabled.
//
// A click on the menu bar gives the focus to no widget (the window takes it on a click
// elsewhere on it, not on its bar: see Window), so a menu opened with the mouse is a
// popup over the control that has the focus.

class QFocusEvent;
class QObject;
class QWidget;

namespace fw {

class RectControl;
class Window;

class FocusKeeper {
 public:
  explicit FocusKeeper(Window* w) : mWindow(w) {}
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

  // A focus event on a control's own widget, before the widget sees it; true when the
  // widget is not to see it.
  bool ControlFocusEvent(RectControl* c, QObject* widget, QFocusEvent* e);
  // The application's focus moved to `now` (null: to no widget of the program).
  void FocusMoved(QWidget* now);
  // The control that a typed key reaches now, the holder while a menu holds the keys;
  // null while the window itself has the focus or the control is hidden or disabled.
  RectControl* KeyTarget() const;

 private:
  // The holder lets the focus go: its LostFocus.
  void ReleaseHolder();

  Window* mWindow;
  RectControl* mHolder = nullptr;
};

}  // namespace fw
