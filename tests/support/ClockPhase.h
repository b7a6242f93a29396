#pragma once
// Waiting for a point of the monotonic clock, the one the toolkit's timers run by, for the
// tests of a timer started wherever on the clock it falls.

#include <chrono>

namespace hwtest {

// Waits until the monotonic clock stands between `phase` and `phase` + 10 ms past a
// multiple of half a second. The toolkit's coarse timers move their time to such round
// marks: started there, a half-second timer would come due at the mark before its period
// ends.
inline void WaitForClockPhase(int phase) {
  using namespace std::chrono;
  for (;;) {
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % 500;
    if (ms >= phase && ms < phase + 10) return;
  }
}

}  // namespace hwtest
