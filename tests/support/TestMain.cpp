// Every test executable runs headless inside one QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "framework/App.h"

// The sanitizers' settings, however a test executable is started (by CTest or by hand).
// Leak detection is still off: LeakSanitizer's own thread-stopping crashes at exit
// ("Tracer caught signal 11") in the processes that ran the speech and sound back ends,
// and the sound back ends (PulseAudio, GLib) leave blocks behind. With detect_leaks=1
// the suppressions file below names what may be left behind on purpose.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:abort_on_error=0"; }
extern "C" const char* __lsan_default_options() {
  return "suppressions=" HW_LEAK_SUPPRESSIONS ":print_suppressions=0";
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
