#pragma once
// frmTerms: the terminology library. For now the window lists the library's terms
// from its own connection; searching, speech and editing come with the library's own
// work.

#include "framework/Control.h"
#include "framework/Database.h"
#include "shell/ElasticWindow.h"

class frmTerms : public ElasticWindow {
 public:
  fw::Database KT9D;
  fw::RecordSetPtr rs;
  fw::ListBox* List1 = nullptr;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Open() override;
};
