#pragma once
// frmReview: the narrative chapter reviews kept in table Recall: the list of titles, the
// chosen review's title and text, reading aloud, and adding, changing and deleting
// reviews behind the Lock/Unlock toggle. The first Recall row holds the program's
// settings (the student's name and the window-size mode); it is listed and shown like a
// review but this window never writes or deletes it.

#include <QString>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Window.h"
#include "terms/LibraryEditing.h"

class RedozUvudoriTA;

class frmReview : public fw::Window {
 public:
  fw::RecordSetPtr rs;
  fw::Database KT9D;

  // ---- controls, in creation order ----
  fw::ListBox* List1 = nullptr;
  RedozUvudoriTA* txtDef = nullptr;
  RedozUvudoriTA* txtTerm = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::TextField* txtK = nullptr;
  fw::Canvas* Canvas1 = nullptr;
  fw::Label* lblTerm = nullptr;
  fw::Label* lblDef = nullptr;
  fw::GroupBox* GroupBox1 = nullptr;
  fw::PushButton* cmdUnlock = nullptr;
  fw::PushButton* cmdNew = nullptr;
  fw::PushButton* cmdSave = nullptr;
  fw::PushButton* cmdDelete = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::TextField* txtLook = nullptr;
  fw::TextField* txtCount = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::Label* StaticText3 = nullptr;

  // ---- handlers ----
  void Event_Open() override;
  void Event_Close() override;
  virtual void UpDateDisplay();
  virtual void List1_Change();
  virtual void txtTerm_KeyUp();
  virtual void txtDef_KeyUp();
  virtual bool GroupBox1_KeyDown(fw::EventArgs& e);
  virtual void cmdUnlock_Action();
  virtual void cmdNew_Action();
  virtual void cmdSave_Action();
  virtual void cmdDelete_Action();
  virtual void PushButton1_Action();
  virtual void cmdExit_Action();
  virtual void cmdRead_Action();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void SelectAll();
  void AddReview();
  void ChangeReview();
  int64_t SettingsRow();
  void RemoveListRow(const QString& title);

  // The row the fields show (its rowid), -1 when none: what a change-Update writes.
  int64_t mShownRow = -1;
  bool mLeaving = false;
  bool mRemovingRow = false;
  terms::LibraryEditing mEdit;
};
