#pragma once
// frmRead: the chapter review reader. For now it is the window titled with the chapter
// under review; composing the review text, reading it aloud and printing it come with
// the reader's own work.

#include "shell/ElasticWindow.h"

class frmRead : public ElasticWindow {
 protected:
  void Layout() override;
  void Open() override;
};
