// Kill points for the killed-writer tests: a child process counts the statements and
// engine steps of one connection and kills itself with SIGKILL at the point its parent
// names ("stmt N", "done N" or "step N"), so the parent can check what the file kept.
#pragma once

#include <csignal>
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <sqlite3.h>

namespace killpoints {

struct KillPoint {
  QByteArray kind;
  long long at = 0;
  long long count = 0;
};
inline KillPoint gPoint;
inline long long gStatements = 0;
inline long long gSteps = 0;

inline int OnTrace(unsigned type, void*, void*, void*) {
  ++gStatements;
  const bool due = (type == SQLITE_TRACE_STMT && gPoint.kind == "stmt") ||
                   (type == SQLITE_TRACE_PROFILE && gPoint.kind == "done");
  if (due && ++gPoint.count == gPoint.at) raise(SIGKILL);
  return 0;
}

inline int OnStep(void*) {
  ++gSteps;
  if (gPoint.kind == "step" && gSteps == gPoint.at) raise(SIGKILL);
  return 0;
}

// In the parent: the child's environment, naming the home it works in and its kill point.
// The child's own temporary folders go inside that home: a killed child removes none of
// them, the parent's test removes its home with everything in it.
inline QProcessEnvironment ChildEnvironment(const QString& home, const char* homeVar, const char* pointVar,
                                            const QString& point) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(homeVar, home);
  env.insert(pointVar, point);
  const QString temp = home + "/child-temp";
  QDir().mkpath(temp);
  env.insert("TMPDIR", temp);
  return env;
}

// In the child: takes the home and the kill point its parent put in the environment.
// False when the test runs on its own (not as a child).
inline bool EnterChild(const char* homeVar, const char* pointVar) {
  const QByteArray home = qgetenv(homeVar);
  if (home.isEmpty()) return false;
  qputenv("HOME", home);
  qputenv("XDG_DATA_HOME", home + "/.local/share");
  qputenv("XDG_CONFIG_HOME", home + "/.config");
  const QList<QByteArray> point = qgetenv(pointVar).split(' ');
  gPoint = {point.value(0), point.value(1).toLongLong(), 0};
  return true;
}

}  // namespace killpoints
