// Every test executable runs headless inside one QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "framework/App.h"

// The sanitizers' settings, however a test executable is started (by CTest or by hand).
// Leaks fail a test, except what tests/leaks.supp names as left behind on purpose by the
// system's libraries. Thread-local storage is not scanned for pointers (use_tls=0): in
// processes that loaded plugins with thread-local data, the C library's table of those
// blocks holds an entry that reads as a range of 32 GB at a low address, and LeakSanitizer's
// thread-stopping crashes on it at exit ("Tracer caught signal 11"). Blocks reachable only
// from thread-local storage are therefore named in the suppressions file.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }
extern "C" const char* __lsan_default_options() {
  return "suppressions=" HW_LEAK_SUPPRESSIONS ":print_suppressions=0:use_tls=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The offscreen platform cannot raise windows; that note says nothing about a test.
static void QuietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (msg.contains("does not support raise()") || msg.contains("does not support activateWindow")) return;
  fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
}

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietHandler);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The application folder is the built one, so the supplied files are found.
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Hosewise");
  fw::App::InitToolkit();
  // The supplied files (pictures, chime, dictionary) are in the built application folder.
  fw::App::Instance().SetApplicationFolder(HW_APP_DIR);
  return RUN_ALL_TESTS();
}
