#pragma once
// The program as the desktop's accessibility interface sees it: the application at the
// top, its windows below it. The toolkit's own application interface lists no popup
// window, as it takes every popup for a menu of a menu bar or a list of a combo box,
// which their owners list. A contextual menu has no owner: it is listed here, so a
// screen reader finds it and its items and can choose one.

namespace fw {

// Serves the application's accessibility interface. Called once at start, before
// anything asks for that interface.
void InstallAccessibleApplication();

}  // namespace fw
