#pragma once
// frmRemember: the progress window. For now it is the window with its title field, which
// the contents window's name prompt fills before showing it; the results table, the
// statistics and the graph come with the progress window's own work.

#include "framework/Control.h"
#include "shell/ElasticWindow.h"

class frmRemember : public ElasticWindow {
 public:
  // Below the visible area: "Lowest Scored Chapters For " and the student's name.
  fw::TextField* txtTitle = nullptr;

 protected:
  void Layout() override;
  void CreateControls() override;
};
