#include "framework/TerminationSignals.h"

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "framework/App.h"

namespace fw {

namespace {

// A signal handler may do almost nothing: it writes the signal's number into a pipe, and
// the event loop, watching the pipe's other end, does the rest on the UI thread.
int gPipe[2] = {-1, -1};

void OnSignal(int sig) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  [[maybe_unused]] const ssize_t n = write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void EndEventLoopOnTerminationSignals() {
  if (gPipe[0] >= 0) return;
  if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    unsigned char bytes[16];
    while (read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    // The same end as a Quit: every event loop returns, the handlers still running
    // finish, and main's shut-down follows.
    App::Instance().RequestQuit(0);
  });
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  // Restarted calls keep a signal from failing a read or write on its way; the handler
  // goes back to the default after one signal, so a second one ends the program at once.
  sa.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    // A signal the program was started to ignore (nohup) stays ignored.
    struct sigaction old = {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
}

}  // namespace fw
