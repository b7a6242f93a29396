#pragma once
// Time arithmetic and texts of the study window's two clocks: the stopwatch (minutes and
// seconds since the session opened, pausable) and the study timer (hours, minutes and
// seconds the window has existed, shown in its title). Pure functions, no window.

#include <QString>
#include <cstdint>

namespace study {

// Whole seconds of a microsecond reading, truncated and kept within 32 bits.
int32_t WholeSeconds(double microseconds);

// The difference a - b of two 32-bit second counts, kept within 32 bits.
int32_t SecondsBetween(int32_t a, int32_t b);

// The stopwatch display: minutes with at least two digits, ":", seconds with two digits
// ("00:00", "01:05", "100:00"). A negative count shows "00:00".
QString StopwatchText(int32_t elapsedSeconds);

// One tick of the study timer.
struct StudyTime {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
};
// Adds one second: 60 seconds make a minute, 60 minutes make an hour. The minute test
// runs on every step, also when no minute was carried. Counts never overflow: a count
// at the 32-bit limit stays there. The flags say which counts the step rewrote.
struct StudyTimerStepResult {
  StudyTime time;
  bool minutesWritten = false;
  bool hoursWritten = false;
};
StudyTimerStepResult StudyTimerStep(StudyTime t);

// The window title while the study timer runs.
QString StudyTimerTitle(const QString& hours, const QString& minutes, const QString& seconds);

}  // namespace study
