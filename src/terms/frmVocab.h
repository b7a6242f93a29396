#pragma once
// frmVocab: the builder of the student's vocabulary test. The library's terms on the
// left, the test's words (table Vocab) on the right; a double click moves a word across
// and stores or deletes its Vocab row at once, "Clear List" empties the test, "Help"
// speaks the instructions and "Print" hands over to the printing center.

#include <QString>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Window.h"

class frmVocab : public fw::Window {
 public:
  fw::RecordSetPtr rs;
  // The test's word count as the last addition worked it out.
  int32_t N = 0;
  fw::RecordSetPtr cs;
  fw::Database KT9D;

  // ---- controls, in creation order ----
  fw::TextField* txtK = nullptr;
  fw::TextArea* txtDef1 = nullptr;
  fw::TextField* txtTerms2 = nullptr;
  fw::TextArea* txtDef2 = nullptr;
  fw::TextField* txtTerms1 = nullptr;
  fw::GroupBox* GroupBox1 = nullptr;
  fw::ListBox* List1 = nullptr;
  fw::PushButton* cmdClear = nullptr;
  fw::TextField* txtCountWords = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::PushButton* cmdPirint = nullptr;
  fw::ListBox* List2 = nullptr;
  fw::TextField* txtCount = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::Canvas* Canvas1 = nullptr;
  fw::PushButton* cmdHelp = nullptr;
  fw::Label* StaticText3 = nullptr;
  fw::Label* StaticText4 = nullptr;
  fw::TextField* txtCheck = nullptr;

  // ---- handlers ----
  virtual void List1_Open();
  virtual void List1_DoubleClick();
  virtual void List1_Change();
  virtual void cmdClear_Action();
  virtual void cmdPirint_Action();
  virtual void List2_Change();
  virtual void List2_DoubleClick();
  virtual void cmdExit_Action();
  virtual void cmdHelp_Action();
  void Event_Open() override;
  // Kept from the design; they do nothing and nothing calls them.
  virtual void UpDateDisplay() {}
  virtual void UpDateDisplay2() {}

 protected:
  void Layout() override;
  void CreateControls() override;
};
