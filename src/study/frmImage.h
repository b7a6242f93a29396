#pragma once
// frmImage: attaches a picture or a video to the question the study window shows, or
// removes it. Only the file's bare name is kept, in the question's row; the files stay
// where they are.

#include <QString>

#include "framework/Controls.h"
#include "framework/Window.h"

class frmImage : public fw::Window {
 public:
  // The file last chosen in either dialog ("" after a cancel).
  QString mFile;

  // ---- controls, in creation order ----
  fw::Canvas* Canvas3 = nullptr;
  fw::TextField* txtImage = nullptr;
  fw::PushButton* cmdLoad = nullptr;
  fw::Canvas* Canvas1 = nullptr;
  fw::PushButton* cmdDelete = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::PushButton* cmdLoadVideo = nullptr;
  fw::TextField* txtVideo = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::MoviePlayer* mov1 = nullptr;
  fw::PushButton* cmdDeleteVideo = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::PushButton* cmdExit = nullptr;

  // ---- handlers ----
  void Event_Open() override;
  virtual void cmdLoad_Action();
  virtual void cmdDelete_Action();
  virtual void cmdLoadVideo_Action();
  virtual void cmdDeleteVideo_Action();
  virtual void cmdRead_Action();
  virtual void cmdExit_Action();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  // Stores a name in the shown question's column and hands the question to Update.
  void WriteName(const QString& column, fw::TextField* field, bool mirror);
};
