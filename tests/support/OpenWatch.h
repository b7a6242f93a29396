#pragma once
// Watches files for being opened (inotify's open events): a test shows that nothing of
// the program opened the study file or its side files outside the engine. And whether
// this process still holds a lock on a file (/proc/locks), as the engine's connection
// does on the study file while it is open.

#include <QString>
#include <QStringList>

class OpenWatch {
 public:
  // Watches each path that exists now; a path made later is not watched.
  explicit OpenWatch(const QStringList& paths);
  ~OpenWatch();
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;
  // The names opened since the last call (or since the watch began), one per open, in
  // order; empty when nothing was opened.
  QStringList Opened();

 private:
  int mFd = -1;
  QStringList mWatched;  // by watch descriptor - 1
};

// Whether this process holds a POSIX lock (of any kind, on any range) on the file.
bool ThisProcessLocks(const QString& path);
