#pragma once
// Event loops nested in the program's own: a modal window's loop of the layer's own, and
// the end of every loop nested now when the program is asked to end while its own loop
// does not run (see App::RequestQuit).

class QEventLoop;

namespace fw {

// Runs a loop of the layer's own (a modal window's) until it exits or the program is asked
// to end; none runs once the program is ending.
void RunNestedLoop(QEventLoop& loop);

// Ends every loop nested now: the layer's own with the code, a menu's and a modal dialog's
// as the menu or the dialog closes (a dialog ends as cancelled). The toolkit's exit does
// the same inside its application loop, but outside it keeps its request for good, and
// every loop started later, a dialog's included, returns at once.
void EndNestedLoops(int code);

}  // namespace fw
