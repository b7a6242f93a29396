#pragma once
// A job's yield: lets the event loop run what is pending (repaints, timers, the
// desktop's own calls) between the steps of a long piece of work. Every user command
// that reaches the program meanwhile (mouse, keys, close box, menus, accessible actions,
// every call of the desktop's accessibility bus) is dropped, not run later: it was given to a program that was busy, against a state
// that will be gone when the job ends.

#include <functional>

namespace fw {

void YieldToEventLoop();
// True while a yield runs the event loop: a user command arriving now is dropped.
bool UserCommandsHeld();
// Tests: called at every yield, before the pending events run.
void SetYieldObserver(std::function<void()> observer);

}  // namespace fw
