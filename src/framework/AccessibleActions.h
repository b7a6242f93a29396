#pragma once
// The desktop accessibility interface's actions on buttons (press, toggle) are user
// input like a click: they reach the control by the mouse's own path, a press and a
// release on the button, so that the same events run in the same order (MouseDown,
// MouseUp, then Action, with a radio button's group switched over and a segment
// chosen). A command the mouse could not give at that moment (a disabled button, a
// window behind a modal one, any command while a job yields) is dropped.

class QWidget;

namespace fw {

// Serves the accessibility interface of the layer's buttons. Called once at start.
void InstallAccessibleActions();

// A left click on the widget (at the centre of where a click takes), by the mouse's path:
// a press and a release posted to it, run from the event loop. False when dropped.
bool ClickLikeTheMouse(QWidget* widget);

}  // namespace fw
