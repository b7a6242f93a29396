/*
 * Implements the clock arithmetic declared in TimeFormat.h. Sums and differences are worked in 64
 * bits and clamped back into the 32-bit range, so a count at a limit stays at that limit instead
 * of wrapping.
 */
#include "study/TimeFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace study {

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

// Saturates at the int32 bounds. For example, 2147483648 becomes 2147483647.
int32_t Clamp(int64_t v) { return static_cast<int32_t>(v > kMax ? kMax : v < kMin ? kMin : v); }

// At INT32_MAX the value stays at INT32_MAX, which is what keeps the study timer's counts from
// overflowing.
int32_t PlusOne(int32_t v) { return Clamp(int64_t{v} + 1); }

QString TwoDigits(int64_t v) { return QString::number(v).rightJustified(2, '0'); }

}  // namespace

int32_t WholeSeconds(double microseconds) {
  const double s = std::trunc(microseconds / 1000000.0);
  // Only NaN compares unequal to itself. The range checks that follow matter because casting an
  // out-of-range double, or an infinity, to int32_t is undefined.
  if (!(s == s)) return 0;  // not a number
  if (s >= static_cast<double>(kMax)) return static_cast<int32_t>(kMax);
  if (s <= static_cast<double>(kMin)) return static_cast<int32_t>(kMin);
  return static_cast<int32_t>(s);
}

// Example: a = INT32_MIN and b = 1 gives INT32_MIN, not a wrapped positive value.
int32_t SecondsBetween(int32_t a, int32_t b) { return Clamp(int64_t{a} - int64_t{b}); }

QString StopwatchText(int32_t elapsedSeconds) {
  const int64_t e = elapsedSeconds < 0 ? 0 : elapsedSeconds;
  // 65 gives "01:05". Minutes are not capped, so 6000 gives "100:00".
  return TwoDigits(e / 60) + ":" + TwoDigits(e % 60);
}

StudyTimerStepResult StudyTimerStep(StudyTime t) {
  StudyTimerStepResult r;
  t.seconds = PlusOne(t.seconds);
  // Equality only: a stored seconds count above 60 is never carried and keeps climbing.
  if (t.seconds == 60) {
    t.seconds = 0;
    t.minutes = PlusOne(t.minutes);
    r.minutesWritten = true;
  }
  // Example: 0:59:59 becomes 0:60:0 above, then 1:0:0 here, with both flags set.
  if (t.minutes == 60) {
    t.minutes = 0;
    t.hours = PlusOne(t.hours);
    r.minutesWritten = true;
    r.hoursWritten = true;
  }
  r.time = t;
  return r;
}

QString StudyTimerTitle(const QString& hours, const QString& minutes, const QString& seconds) {
  return "Hosewise Version 3.0  - Study Timer:  " + hours + " : " + minutes + " : " + seconds;
}

}  // namespace study
