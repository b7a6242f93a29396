// Hosewise: starts the application with its menu bar and shows the start-up window;
// from there on everything runs in event handlers on the event loop.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "framework/App.h"
#include "framework/Database.h"
#include "framework/SoundThread.h"
#include "framework/TerminationSignals.h"
#include "framework/Window.h"
#include "shell/MenuBars.h"
#include "shell/frmSplash.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Hosewise");
  QApplication::setOrganizationName("Larkspoint");

  fw::App::InitToolkit();
  // A logout, Ctrl+C or `kill` ends the program through the same shut-down as a Quit.
  fw::EndEventLoopOnTerminationSignals();
  fw::App& app = fw::App::Instance();
  // The application's bar, shown by every window that installs none of its own.
  app.SetDefaultMenuBar(MenuBar1());
  app.Dispatch([] {
    fw::Get<frmSplash>();
    return true;
  });
  // However the program ends (Quit, Exit, the last window closed, a termination signal,
  // the abort when the database cannot be opened), every connection is closed before it
  // returns, so no side file stays beside the study database.
  if (!app.Quitting()) app.RunEventLoop();
  app.DestroyOpenWindows();
  fw::Database::CloseAllConnections();
  // An audio back end that never answered still holds the sound thread, and its clean-up
  // at exit would wait for it: with every window and connection closed, the process ends
  // without the libraries' clean-up.
  if (!fw::SoundThread::End()) {
    std::fflush(nullptr);
    std::_Exit(app.ExitCode());
  }
  return app.ExitCode();
}
