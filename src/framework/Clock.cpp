/*
 * Time and date sources that tests can replace. Microseconds asks an installed source when one is
 * set, and otherwise reads the steady clock. The date and time texts return a fixed test text when
 * it is non-empty, and otherwise the system locale's short format.
 */
#include "framework/Clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <chrono>

namespace fw {

namespace {
std::function<double()> gSource;
QString gToday;
QString gNow;
}  // namespace

double Microseconds() {
  if (gSource) return gSource();
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

void SetMicrosecondsSource(std::function<double()> source) { gSource = std::move(source); }

QString TodayShortDate() {
  if (!gToday.isEmpty()) return gToday;
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString NowShortTime() {
  if (!gNow.isEmpty()) return gNow;
  return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
}

// Date and time are set together, so a call that gives only a date also clears any fixed time back
// to the system's.
void SetTodayForTests(const QString& date, const QString& time) {
  gToday = date;
  gNow = time;
}

}  // namespace fw
