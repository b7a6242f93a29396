#pragma once
// Where the pictures go and how long a window stays on view after each one.

#include <QDir>
#include <QString>
#include <QtGlobal>

namespace shots {

inline QString Folder() {
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR", QStringLiteral("."));
  QDir().mkpath(dir);
  return dir;
}

inline int HoldMs() { return qEnvironmentVariableIntValue("HW_SCREENSHOT_HOLD_MS"); }

}  // namespace shots
