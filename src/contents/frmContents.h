#pragma once
// The contents window (table of contents): the home window of the program. Its controls
// come from ContentsWindowDesign() in creation order, each bound to the member of its
// name; every wired event goes to the method named after the control and the event.

#include <QString>
#include <cstdint>
#include <optional>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "shell/ElasticWindow.h"

class frmContents : public ElasticWindow {
 public:
  frmContents() = default;

  // The window's own connection to the study database, kept for the window's life.
  fw::Database KT9D;
  // Record sets of the window's handlers.
  fw::RecordSetPtr rs;
  fw::RecordSetPtr cs;
  fw::RecordSetPtr GR;
  fw::RecordSetPtr rs2;
  QString Screen;
  int32_t Wz = 0;

  // ---- controls, in creation order ----
  fw::GroupBox* GroupBox1 = nullptr;
  fw::Label* staCount = nullptr;
  fw::Label* lbl2 = nullptr;
  fw::PushButton* cmdReport2 = nullptr;
  ElasticCanvas* Light1 = nullptr;
  fw::Label* lblL1 = nullptr;
  fw::Label* lblL2 = nullptr;
  fw::PushButton* cmdL1 = nullptr;
  fw::PushButton* cmdL2 = nullptr;
  fw::Label* txtL1 = nullptr;
  fw::Label* txtL2 = nullptr;
  fw::Label* lblCurrent = nullptr;
  fw::Label* lblL3 = nullptr;
  fw::PushButton* cmdL3 = nullptr;
  fw::Label* txtL3 = nullptr;
  fw::TextField* txtN = nullptr;
  fw::GroupBox* grp1 = nullptr;
  fw::Label* staScores = nullptr;
  fw::Label* staScores2 = nullptr;
  fw::CheckBox* chkQuestions = nullptr;
  fw::Label* lbl1 = nullptr;
  fw::PushButton* cmdReLoad = nullptr;
  fw::Label* lbl5 = nullptr;
  fw::PushButton* cmdPrint = nullptr;
  fw::Label* txtChk = nullptr;
  fw::PopupMenu* cmbSkin = nullptr;
  fw::TextField* txtSkin1 = nullptr;
  fw::TextField* txtSkin = nullptr;
  fw::TextField* txtQNUMLook = nullptr;
  fw::TextField* txtTC = nullptr;
  fw::TextField* txtDate = nullptr;
  fw::TextField* txtIncorrect = nullptr;
  fw::GroupBox* GroupBox2 = nullptr;
  fw::PushButton* cmdTerms = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::GroupBox* GroupBox3 = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::PushButton* cmdLoadAll = nullptr;
  fw::PushButton* PushButton2 = nullptr;
  fw::PushButton* cmdLoadChapter = nullptr;
  fw::GroupBox* GroupBox4 = nullptr;
  fw::Label* lbl3 = nullptr;
  fw::ListBox* List2 = nullptr;
  fw::GroupBox* GroupBox5 = nullptr;
  fw::TextField* txtChapter = nullptr;
  fw::Label* lblChapter = nullptr;
  fw::ListBox* List1 = nullptr;
  fw::Label* Reset = nullptr;
  fw::Label* txtLastScore = nullptr;
  fw::Label* lblScore = nullptr;
  fw::Label* lblPercent = nullptr;
  fw::TextField* txtK = nullptr;
  fw::PushButton* cmdGet = nullptr;
  fw::TextField* txtCount = nullptr;
  fw::TextField* txtTime2 = nullptr;
  fw::TextField* txtScore = nullptr;
  fw::TextField* txtQuestion = nullptr;
  fw::TextField* txtUser = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::TextField* txtTime = nullptr;
  fw::Label* StaticText3 = nullptr;
  fw::TextField* txtChapterLook = nullptr;
  fw::Label* StaticText4 = nullptr;
  fw::TextField* txtCheck = nullptr;
  fw::Timer* Timer1 = nullptr;
  fw::TextField* txtUn = nullptr;
  fw::PushButton* cmdReview = nullptr;
  fw::PushButton* cmdFindNew = nullptr;
  fw::GroupBox* grpQuizForge = nullptr;
  fw::PushButton* cmdCancel = nullptr;
  fw::PushButton* cmdCopy = nullptr;
  fw::PushButton* cmdMerge = nullptr;
  fw::PushButton* cmdRename = nullptr;
  fw::PushButton* cmdSave = nullptr;
  fw::PushButton* cmdNew = nullptr;
  fw::Label* lbl4 = nullptr;
  fw::Label* lblSelect = nullptr;
  fw::Label* lblSource = nullptr;
  fw::TextField* txtNewChapter = nullptr;
  fw::Label* lblDes = nullptr;
  fw::TextField* txtRename = nullptr;
  fw::PushButton* cmdDelete = nullptr;
  fw::PushButton* cmdInput = nullptr;
  fw::TextField* txtDetect = nullptr;
  fw::TextField* txtWz = nullptr;
  fw::Timer* Timer2 = nullptr;
  fw::PushButton* cmdMistakes = nullptr;
  fw::PushButton* cmdChange = nullptr;
  fw::PushButton* cmdScene = nullptr;
  fw::PushButton* cmdSkill = nullptr;
  fw::PushButton* cmdNR = nullptr;
  fw::TextField* txtE = nullptr;
  fw::Label* txtHours = nullptr;
  fw::Label* txtMinutes = nullptr;
  fw::TextField* txtNewMinutes = nullptr;
  fw::Label* txtTotalHours = nullptr;
  fw::Label* txtTotalMinutes = nullptr;
  fw::TextField* txtNewHours = nullptr;
  fw::TextField* txtDMinutes = nullptr;
  fw::TextField* txtDHours = nullptr;
  fw::TextField* txtDScoreAll = nullptr;
  fw::TextField* txtDUnanswered = nullptr;
  fw::TextField* txtDTotalAnswered = nullptr;
  fw::TextField* txtDCorrect = nullptr;
  fw::TextField* txtDIncorrect = nullptr;
  fw::TextField* txtDTotalQuestions = nullptr;
  fw::TextField* txtDToatlQuestions = nullptr;
  fw::TextField* txtDChapterCount = nullptr;
  fw::TextField* txtDQuestionsChapter = nullptr;
  fw::PushButton* cmdReset = nullptr;
  fw::TextField* txtCorrect = nullptr;
  fw::TextField* txtXX = nullptr;
  fw::Label* StaticText5 = nullptr;
  fw::TextField* txtCC = nullptr;
  fw::PushButton* cmdCharts = nullptr;
  fw::TextField* txtEnterName = nullptr;
  fw::PushButton* cmdOK = nullptr;
  fw::TextField* txtKL = nullptr;

  // ---- control events ----
  virtual void cmdReport2_Action();
  virtual void cmdL1_Action();
  virtual void cmdL2_Action();
  virtual void cmdL3_Action();
  virtual void cmdReLoad_Action();
  virtual void cmdPrint_Action();
  virtual void cmbSkin_Change();
  virtual void cmdTerms_Action();
  virtual void cmdExit_Action();
  virtual void PushButton1_Action();
  virtual void cmdLoadAll_Action();
  virtual void PushButton2_Action();
  virtual void cmdLoadChapter_Action();
  virtual void List2_DoubleClick();
  virtual bool List2_CellBackgroundPaint(fw::EventArgs& e);
  virtual bool List2_CellTextPaint(fw::EventArgs& e);
  virtual void List1_Change();
  virtual void List1_DoubleClick();
  virtual void List1_MouseEnter();
  virtual bool List1_CellBackgroundPaint(fw::EventArgs& e);
  virtual bool List1_CellTextPaint(fw::EventArgs& e);
  virtual bool Reset_MouseDown(fw::EventArgs& e);
  virtual void cmdGet_Action();
  virtual void cmdReview_Action();
  virtual void cmdFindNew_Action();
  virtual void cmdCancel_Action();
  virtual void cmdCopy_Action();
  virtual void cmdMerge_Action();
  virtual void cmdRename_Action();
  virtual void cmdSave_Action();
  virtual void cmdNew_Action();
  virtual void cmdDelete_Action();
  virtual void cmdInput_Action();
  virtual void Timer2_Action();
  virtual void cmdMistakes_Action();
  virtual void cmdChange_Action();
  virtual void cmdScene_Action();
  virtual void cmdSkill_Action();
  virtual void cmdNR_Action();
  virtual void cmdReset_Action();
  virtual void cmdCharts_Action();
  virtual bool txtEnterName_KeyDown(fw::EventArgs& e);
  virtual void cmdOK_Action();

  // ---- opening, chapter choice, statistics, last session and study time ----
  // The last session from the settings row: panel, hidden copies, skin, chapter choice.
  void GetScore();
  // High score and study time of the chapter in txtK.
  void GetLastScore();
  // Stores txtLastScore as the high score of the chapter in txtK; false when the write
  // failed. Through another window's connection when that window's operation holds a
  // transaction the write belongs to.
  [[nodiscard]] bool SaveLastScore();
  [[nodiscard]] bool SaveLastScore(fw::Database& db);
  // Adds txtNewMinutes/txtNewHours to the held time of the chapter in txtChapter and
  // stores it; false when the write failed.
  [[nodiscard]] bool AddTimes(fw::Database& db);
  // Sums every chapter's study time into txtTotalMinutes/txtTotalHours.
  void GetTotalTime();
  // Binds the menu items of this window to their handlers.
  void AddMenuHandlers();
  bool _FileQuit_Action();
  bool _FileEnd_Action();
  bool _mnuDeleteStudyAllChapters_Action();
  bool _mnuResetTimeCurrentChapter_Action();
  bool _AccessC_Action();
  bool _Help_User_Guide_Action();
  bool _HelpAccessInstructionVideos_Action();
  bool _HelpAboutTallowmere_Action();
  // ---- skins and the window-size mode (src/appearance/ContentsSkin.cpp) ----
  // The label colour schemes.
  void CallWhite();
  void CallBlack();
  void CallGray();
  void CallMixColors();
  // The opening's steps: the stored skin's backdrop and scheme; the size-mode items'
  // enabling for the mode in txtDetect.
  void ApplyStoredSkin();
  void ApplySizeModeItems();
  bool _mnuMax_Action();
  bool _mnuNormal_Action();
  // Draws the skin's picture stretched over the whole window.
  void Event_Paint(fw::Graphics& g) override;
  void Resized() override;
  void Resizing() override;

  // ---- chapter management, resets, database replacement, name prompt ----
  // The Copy operation of the panel (run by Commit).
  void CallCopy();
  // Looks the destination (txtRename) up in Chapters; the stored name goes to txtCheck.
  void CheckList();
  // Refills List1 from Chapters.
  void LoadList();
  // Deletes / renames the results rows of the chapter chosen in the list.
  void DeleteRemember();
  void RenameRemember();
  // "Replace Database With New Copy".
  bool _Options_Upgrade_Action();

 private:
  // Chapter-panel helpers (ChapterManagement.cpp).
  QString ChosenListChapter() const;
  bool RunRename();
  bool RunMerge();
  bool RunCopy();
  bool CreateDestination(fw::PushButton* modeButton);
  // The checks a merge and a copy share: a chosen chapter (noChapterText otherwise) and
  // a typed destination; a destination not on the list is offered for creation. Empty
  // to go on, else what the command returns.
  std::optional<bool> CheckDestination(const QString& chapter, const QString& destination,
                                       const QString& noChapterText, fw::PushButton* modeButton);
  // Whether the last Commit completed its operation (read by the creation path).
  bool mChapterOpDone = false;
  // Cleared when a row statement of the running chapter command fails.
  bool mRowsOk = true;
  // The row the skin list shows, and whether the list is being put back to the row it
  // showed before a skin the file refused (its Change then does nothing).
  int mSkinRow = 0;
  bool mSkinPuttingBack = false;

 public:

 protected:
  void Layout() override;
  void CreateControls() override;
  void Open() override;

 private:
  void BindControls();
  void WireHandlers();
};
