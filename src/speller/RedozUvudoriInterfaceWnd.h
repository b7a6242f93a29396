#pragma once
// RedozUvudoriInterfaceWnd: the modal "Spell Check" dialog of the dialog check. It keeps
// no checking state of its own: the module's walk fills its controls and calls its three
// methods, and its buttons answer the word on show through the module.

#include "framework/Controls.h"
#include "framework/ProgressWheel.h"
#include "framework/Window.h"

class RedozUvudoriInterfaceWnd : public fw::Window {
 public:
  // True while the walk refills the suggestion list: the list's changes are not handled.
  bool gLoadingLst = false;

  fw::Label* suggestionFld = nullptr;
  fw::ListBox* suggestionsLst = nullptr;
  fw::Label* replaceFld = nullptr;
  fw::TextField* replacementEF = nullptr;
  fw::Label* foundFld = nullptr;
  fw::TextField* theWordEF = nullptr;
  fw::PushButton* replaceBtn = nullptr;
  fw::PushButton* skipBtn = nullptr;
  fw::DisclosureTriangle* DisclosureTriangle1 = nullptr;
  fw::Label* contextFld = nullptr;
  fw::PushButton* cancelBtn = nullptr;
  fw::BevelButton* addBtn = nullptr;
  fw::PushButton* ignoreBtn = nullptr;
  fw::Timer* dblClickTmr = nullptr;
  fw::ProgressWheel* activityWheel = nullptr;

  // The finished state: "spell check complete", Done in place of Cancel.
  void completeSpelling();
  // Enables or disables Cancel, Skip and Ignore, in this order.
  void toggleControlEnable(bool enable);
  // Shows or hides the activity wheel and paints it at once.
  void toggleProgress(bool show);

  void Event_Open() override;
  void Event_Close() override;

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  bool suggestionsLst_CellClick(int row, int column, int x, int y);
  void suggestionsLst_Change();
  void replacementEF_SelChange();
  void replaceBtn_Action();
  void skipBtn_Action();
  void DisclosureTriangle1_Action();
  void cancelBtn_Action();
  void addBtn_Action();
  void ignoreBtn_Action();
};
