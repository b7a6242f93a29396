/*
 * Reports opens of chosen files through one nonblocking inotify descriptor, and finds this
 * process's POSIX locks by reading /proc/locks. The constructor maps each watch descriptor to a
 * file name. Opened drains every queued event and turns the open events back into those names.
 */
#include "OpenWatch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <vector>

OpenWatch::OpenWatch(const QStringList& paths) : mFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  for (const QString& path : paths) {
    if (mFd < 0 || !QFileInfo::exists(path)) continue;
    const int wd = inotify_add_watch(mFd, QFile::encodeName(path).constData(), IN_OPEN);
    if (wd <= 0) continue;
    while (mWatched.size() < wd) mWatched << QString();
    mWatched[wd - 1] = QFileInfo(path).fileName();
  }
}

OpenWatch::~OpenWatch() {
  if (mFd >= 0) ::close(mFd);
}

QStringList OpenWatch::Opened() {
  QStringList opened;
  // Without inotify the answer is a marker name and never an empty list, so a test that expects no
  // opens fails.
  if (mFd < 0) return {QStringLiteral("<no inotify>")};
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(mFd, buffer.data(), buffer.size());
    // The descriptor is nonblocking, so once the queue is empty read fails instead of waiting, and
    // the loop ends.
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      if ((event->mask & IN_OPEN) && event->wd > 0 && event->wd <= mWatched.size())
        opened << mWatched[event->wd - 1];
      // Each event is followed by len bytes of name, so the next event starts after both.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return opened;
}

bool ThisProcessLocks(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  // "1: POSIX  ADVISORY  READ 1234 08:02:131 128 128": the pid, the device and the inode.
  // The device is not compared: on a layered file system the lock lies on the file
  // beneath, whose device stat does not give.
  const QString pid = QString::number(::getpid());
  const QString inode = QString::number(st.st_ino);
  const QRegularExpression line(
      QStringLiteral("^\\d+:\\s+(?:->\\s+)?POSIX\\s+\\S+\\s+\\S+\\s+(\\d+)\\s+[0-9a-f]+:[0-9a-f]+:(\\d+)\\s"));
  QTextStream in(&locks);
  for (QString l = in.readLine(); !l.isNull(); l = in.readLine()) {
    const auto m = line.match(l);
    if (m.hasMatch() && m.captured(1) == pid && m.captured(2) == inode) return true;
  }
  return false;
}
