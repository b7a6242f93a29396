#pragma once
// frmBuild: the printing center. For now the window opens its own connection and reads
// the print settings row; the print jobs come with the printing center's own work.

#include "framework/Database.h"
#include "shell/ElasticWindow.h"

class frmBuild : public ElasticWindow {
 public:
  fw::Database KT9D;
  // The settings row that holds the print settings.
  fw::RecordSetPtr rs2;

 protected:
  void Layout() override;
  void Open() override;
};
