#pragma once
// What the real dialogs show a person: the text of a message box, a question or a text
// prompt as its label draws it, read while the dialog is open, and a watchdog for tests
// whose texts name a named pipe.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QLabel;

// What a label shows: a plain text as it is (with a buddy, its "&" marks taken for
// shortcuts), a text the toolkit takes for markup as its document's text.
QString ShownLabelText(const QLabel* label);

// Runs show(), which opens a real message box, question or text prompt, and gives what the
// dialog's text label shows; the dialog is closed with No (Cancel).
QString ShownByRealDialog(const std::function<void()>& show);

// A named pipe still read past a time limit gets its other end opened and closed again
// and again, so that a reader blocked on it comes free with nothing read: the test then
// fails instead of hanging for good.
class PipeWatchdog {
 public:
  PipeWatchdog(const QByteArray& path, std::chrono::milliseconds limit);
  ~PipeWatchdog();
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;
  // Ends the watch: whether the limit passed first (the pipe was being read).
  bool Stop();

 private:
  std::mutex mMutex;
  std::condition_variable mCv;
  bool mDone = false;
  bool mFired = false;
  std::thread mThread;
};
