#pragma once
// frmTerms: the terminology library. The list of every term, the chosen term shown large
// over its picture with its definition, a search as the student types, reading aloud,
// and the editing of table Terms behind the Lock/Unlock toggle. Each list choice opens
// the window's connection anew; the statements bind their texts.

#include <QString>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "shell/ElasticWindow.h"
#include "terms/LibraryEditing.h"

class RedozUvudoriTA;

class frmTerms : public ElasticWindow {
 public:
  // The window's own connection, replaced at every choice in the list.
  fw::Database KT9D;
  // The rows selected last; the display shows its current row.
  fw::RecordSetPtr rs;

  // ---- controls, in creation order ----
  fw::ListBox* List1 = nullptr;
  RedozUvudoriTA* txtDef = nullptr;
  RedozUvudoriTA* txtTerm = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::TextField* txtK = nullptr;
  fw::Canvas* Canvas1 = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::Label* lblTerm = nullptr;
  fw::Label* lblDef = nullptr;
  fw::GroupBox* GroupBox1 = nullptr;
  fw::PushButton* cmdUnlock = nullptr;
  fw::PushButton* cmdNew = nullptr;
  fw::PushButton* cmdSave = nullptr;
  fw::PushButton* cmdDelete = nullptr;
  fw::TextField* txtLook = nullptr;
  fw::Canvas* Canvas2 = nullptr;
  fw::PushButton* cmdCreate = nullptr;
  fw::TextField* txtCount = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::TextField* txtSearch = nullptr;
  fw::Label* lblSearch = nullptr;

  // ---- handlers ----
  virtual void List1_Change();
  virtual void txtDef_KeyUp();
  virtual void txtTerm_KeyUp();
  virtual void cmdExit_Action();
  virtual void cmdRead_Action();
  virtual bool GroupBox1_KeyDown(fw::EventArgs& e);
  virtual void cmdUnlock_Action();
  virtual void cmdNew_Action();
  virtual void cmdSave_Action();
  virtual void cmdDelete_Action();
  virtual void cmdCreate_Action();
  virtual void PushButton1_Action();
  virtual void txtSearch_KeyUp();
  virtual bool lblSearch_MouseDown(fw::EventArgs& e);
  virtual void UpDateDisplay();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Open() override;

 private:
  void InsertTerm();
  void ChangeTerm();
  void RemoveDeletedListRow(const QString& term);

  // Whether the current row of rs is the shown term's row, so that a change-Update may
  // write it. A confirmed Delete leaves rs on the whole table, not on the shown term.
  bool mShownRowCurrent = true;
  bool mRemovingRow = false;
  terms::LibraryEditing mEdit;
};
