#pragma once
// Time sources of the platform: a microsecond counter that only moves forward (time
// since the computer started) and today's date in the system's short date format.
// Tests replace both so that timing code is checked without waiting.

#include <QString>
#include <functional>

namespace fw {

// Microseconds since the computer started, as a real number.
double Microseconds();
// Installs a source in place of the system counter (tests); an empty function restores it.
void SetMicrosecondsSource(std::function<double()> source);

// Today's date written in the system's short date format.
QString TodayShortDate();
// The time of day in the system's short time format.
QString NowShortTime();
// Installs fixed texts for today and now (tests); empty texts restore the system's.
void SetTodayForTests(const QString& date, const QString& time = {});

}  // namespace fw
