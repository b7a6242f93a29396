#pragma once
// Return and Escape for windows whose panels each carry their own default or cancel
// button. The window's own rule takes the first shown default (cancel) button of the
// whole window; with several panels up at once that pushes a button of a panel the user
// is not working in. With the panel rule a key that no control consumed reaches only a
// shown, enabled default (cancel) button that lies in the same outermost container as
// the focused control, or that stands on the window itself. A key that finds no such
// button goes to the window's KeyDown as any other key.

namespace fw {

class Window;

// Installs the panel rule on a window (once, before it is shown).
void UsePanelDefaultButtons(Window& w);

}  // namespace fw
