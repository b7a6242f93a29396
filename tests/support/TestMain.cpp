// Every test executable runs headless inside one QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "framework/App.h"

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
