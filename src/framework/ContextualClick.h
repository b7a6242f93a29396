#pragma once
// Whether the mouse-down being handled is a contextual click: the secondary button, or
// the primary button with the Control key held.

namespace fw {

// Starts watching the mouse presses of the application (once; later calls do nothing).
// A window that asks IsContextualClick in its MouseDown calls this when it is created.
void WatchContextualClicks();

// True while the press being handled (the latest one) is a contextual click.
bool IsContextualClick();

}  // namespace fw
