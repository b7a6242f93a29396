#pragma once
// The start-up window: the start-up picture with its build and platform labels, the
// start-up sound, "Launch Program" and "Exit", and a single-shot timer that launches
// the program after 15 seconds without input. Its opening readies the spell checker's
// dictionary and opens a connection of its own to the study database.

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Window.h"

class frmSplash : public fw::Window {
 public:
  frmSplash();

  // The splash window's own connection to the study database.
  fw::Database KT9D;

  fw::PushButton* cmdLaunch = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::ImageWell* Canvas4 = nullptr;
  fw::Timer* Timer1 = nullptr;
  fw::MoviePlayer* MoviePlayer1 = nullptr;
  fw::Label* StaticText26 = nullptr;
  fw::Label* StaticText21 = nullptr;
  fw::PushButton* cmdEncrypt = nullptr;
  fw::PushButton* PushButton1 = nullptr;

  void Event_Open() override;
  void cmdLaunch_Action();
  void cmdExit_Action();
  void Timer1_Action();
  void cmdEncrypt_Action();
  void PushButton1_Action();

  // The name of the setting that holds the database key, in the preferences' data
  // folder. The program has no key of its own.
  static const QString kDatabaseKeySetting;

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void SetDatabaseKey(const QString& key);
  void StartChime();
};
