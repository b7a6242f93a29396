/*
 * Formats the current date and the current time of day in the default locale's long format.
 */
#include "framework/LongDate.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace fw {

QString TodayLongDate() { return QLocale().toString(QDate::currentDate(), QLocale::LongFormat); }

QString NowLongTime() { return QLocale().toString(QTime::currentTime(), QLocale::LongFormat); }

}  // namespace fw
