#pragma once
// Today's date and the time of day in the system's long formats, as the study window
// keeps a session's start.

#include <QString>

namespace fw {

QString TodayLongDate();
QString NowLongTime();

}  // namespace fw
