// Hosewise: starts the application with its menu bar and shows the start-up window;
// from there on everything runs in event handlers on the event loop.

#include <QApplication>

#include "framework/App.h"
#include "framework/Window.h"
#include "shell/MenuBars.h"
#include "shell/frmSplash.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Hosewise");
  QApplication::setOrganizationName("Larkspoint");

  fw::App::InitToolkit();
  fw::App& app = fw::App::Instance();
  // The application's bar, shown by every window that installs none of its own.
  app.SetDefaultMenuBar(MenuBar1());
  app.Dispatch([] {
    fw::Get<frmSplash>();
    return true;
  });
  if (app.Quitting()) return app.ExitCode();
  qapp.exec();
  return app.ExitCode();
}
