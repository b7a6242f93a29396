#pragma once
// frmNR: the simulated registry exam. Lists the six exam chapters, shows their high
// scores with the average of the five categories and a total, reads its explanation
// aloud and starts a study session on the chosen chapter.

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Window.h"

class frmNR : public fw::Window {
 public:
  fw::Database KT9D;
  fw::RecordSetPtr rs;

  // ---- controls, in creation order ----
  fw::ListBox* List1 = nullptr;
  fw::TextField* txtChapter = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::TextField* txtK = nullptr;
  fw::TextField* txtLastScore = nullptr;
  fw::Label* txtAir = nullptr;
  fw::Label* txtHeart = nullptr;
  fw::Label* txtMed = nullptr;
  fw::Label* txtEMS = nullptr;
  fw::TextField* txt1 = nullptr;
  fw::TextField* txt2 = nullptr;
  fw::TextField* txt4 = nullptr;
  fw::TextField* txt5 = nullptr;
  fw::Label* StaticText8 = nullptr;
  fw::TextField* txt3 = nullptr;
  fw::Label* txtTra = nullptr;
  fw::Label* txtAverage = nullptr;
  fw::Line* Line1 = nullptr;
  fw::TextField* txtScore = nullptr;
  fw::PushButton* cmdLaunch = nullptr;
  fw::TextArea* txtRead = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::Label* txtAll = nullptr;
  fw::TextField* txtScore1 = nullptr;
  fw::Label* txtAll1 = nullptr;
  fw::TextField* txtTotal = nullptr;
  fw::Line* Line2 = nullptr;

  // ---- handlers ----
  void Event_Open() override;
  virtual void GetScore();
  virtual void List1_Change();
  virtual void List1_DoubleClick();
  virtual void cmdLaunch_Action();
  virtual void cmdRead_Action();
  virtual void cmdExit_Action();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void Launch();
};
