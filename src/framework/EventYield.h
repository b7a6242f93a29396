#pragma once
// Background-task yield: lets the event loop run what is pending (repaints, timers)
// between the steps of a long piece of work, without the user's clicks and keys, which
// wait in the queue until the work has ended.

#include <functional>

namespace fw {

void YieldToEventLoop();
// Tests: called at every yield, before the pending events run.
void SetYieldObserver(std::function<void()> observer);

}  // namespace fw
