#pragma once
// frmRemember: the progress window. A table of every chapter with results (List1), the
// chapters ranked by average score or the last sessions of one chapter (List2), a 3D
// column graph of List2's first ten rows, the statistics and coaching views, and the
// commands that clear results and change the student's name. Its controls come from
// RememberWindowDesign() in creation order, each bound to the member of its name.
//
// Files: frmRemember.cpp (design binding, opening and rebuild, views and fetches),
// RememberLists.cpp (the two lists, the graph, the last sessions), RememberStatistics.cpp
// (the statistics methods over SessionStatistics.h), RememberClearing.cpp (clearing, the
// name change, the stopwatch), CoachPanel.cpp (coaching texts and the Read, Exit and Load
// buttons).

#include <QString>
#include <QStringList>

#include "charts/Chart123Canvas.h"
#include "framework/Controls.h"
#include "framework/Database.h"
#include "shell/ElasticWindow.h"

class frmRemember : public ElasticWindow {
 public:
  frmRemember() = default;

  // The window's own connection, opened by the opening and replaced by every rebuild.
  fw::Database KT9D;
  // The current per-chapter query (statistics, averages, the chapter's row).
  fw::RecordSetPtr rs;
  // Declared; nothing uses it.
  fw::RecordSetPtr rs2;
  // The walk over the chapters, the rows reset or deleted by the clears, the sessions listed.
  fw::RecordSetPtr rm;
  // Set to 0 when a chapter's last sessions are listed; nothing reads it.
  int32_t SSS = 0;

  // ---- controls, in creation order ----
  fw::ListBox* List1 = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::TextField* txtK = nullptr;
  fw::TextField* txtChapter = nullptr;
  fw::TextField* txtDate = nullptr;
  fw::TextField* txtScore = nullptr;
  fw::TextField* txtCount = nullptr;
  fw::Label* Label1 = nullptr;
  fw::Label* Label2 = nullptr;
  fw::Label* Label3 = nullptr;
  fw::PushButton* cmdCalculate = nullptr;
  fw::ListBox* List2 = nullptr;
  fw::TextField* txtCount2 = nullptr;
  fw::TextField* txtAverage = nullptr;
  charts::Chart123Canvas* Chart123Canvas1 = nullptr;
  fw::Label* lblGraph = nullptr;
  fw::TextField* txt3 = nullptr;
  fw::TextField* txt2 = nullptr;
  fw::TextField* txt1 = nullptr;
  fw::PushButton* cmdGraph1 = nullptr;
  fw::PushButton* cmdNext = nullptr;
  fw::TextField* txtMe = nullptr;
  fw::TextField* txtColNum = nullptr;
  fw::TextField* txtNum = nullptr;
  fw::TextField* txtListCount = nullptr;
  fw::TextField* txtTitle = nullptr;
  fw::PushButton* cmdGetChapter = nullptr;
  fw::PushButton* cmdErase = nullptr;
  fw::PushButton* cmdWorst = nullptr;
  fw::Label* Label4 = nullptr;
  fw::TextField* txtE = nullptr;
  fw::Label* lblHighScore = nullptr;
  fw::TextField* txtHighScore = nullptr;
  fw::Label* lblLast10 = nullptr;
  fw::TextField* txtLast10 = nullptr;
  fw::Label* lblLast101 = nullptr;
  fw::TextField* txtAllSessions = nullptr;
  fw::PushButton* cmdClearChapter = nullptr;
  fw::Label* lblLast102 = nullptr;
  fw::TextField* txtLowScore = nullptr;
  fw::Label* lblHighScore1 = nullptr;
  fw::TextField* txtLast5 = nullptr;
  fw::Label* lblLast1022 = nullptr;
  fw::TextField* txtUnder50 = nullptr;
  fw::Label* lblLast10211 = nullptr;
  fw::Label* lblLast1021 = nullptr;
  fw::TextField* txtUnder70 = nullptr;
  fw::Label* lblName = nullptr;
  fw::TextField* txtOver80 = nullptr;
  fw::Label* lblLast102111 = nullptr;
  fw::TextField* txtOver90 = nullptr;
  fw::Label* lblLast1021111 = nullptr;
  fw::Label* lblLast10211111 = nullptr;
  fw::TextField* txt100 = nullptr;
  fw::SegmentedControl* Seg1 = nullptr;
  fw::Label* staCount = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::PushButton* cmdGetStuff = nullptr;
  fw::TextField* txtHours = nullptr;
  fw::TextField* txtMinutes = nullptr;
  fw::Timer* Timer100 = nullptr;
  fw::PushButton* cmdTime = nullptr;
  fw::TextField* txtSeconds = nullptr;
  fw::PushButton* cmdPrint = nullptr;
  fw::TextField* txtSession = nullptr;
  fw::Label* lblTitle = nullptr;
  fw::TextField* txtCount3 = nullptr;
  fw::Label* Label5 = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::Label* Label6 = nullptr;
  fw::TextArea* txtCoach = nullptr;
  fw::PushButton* PushButton2 = nullptr;
  fw::PushButton* cmdChangeName = nullptr;
  fw::TextField* txtChangeName = nullptr;
  fw::TextField* txtX = nullptr;

  // ---- handlers ----
  virtual void List1_Change();
  virtual void List1_Open();
  virtual void cmdExit_Action();
  virtual void cmdCalculate_Action();
  virtual void List2_Open();
  virtual void List2_Change();
  virtual bool List2_CompareRows(int row1, int row2, int column, int& result);
  virtual void cmdGraph1_Action();
  virtual void cmdNext_Action();
  virtual void cmdGetChapter_Action();
  virtual void cmdErase_Action();
  virtual void cmdWorst_Action();
  virtual void cmdClearChapter_Action();
  virtual void Seg1_Action(int itemIndex);
  virtual void Seg1_Open();
  virtual void PushButton1_Action();
  virtual void cmdGetStuff_Action();
  virtual void Timer100_Action();
  virtual void cmdTime_Action();
  virtual void cmdRead_Action();
  virtual void PushButton2_Action();
  virtual void cmdChangeName_Action();
  virtual bool txtChangeName_KeyDown(const QString& key);

  // ---- methods ----
  virtual void CalculateAverage();
  virtual void CallSort();
  virtual void Average10();
  virtual void Calculate70();
  virtual void Average5();
  virtual void Calculate50();
  virtual void GetLowScore();
  virtual void DoItBaby();
  virtual void Over80();
  virtual void Over90();
  virtual void Got100();
  // The coaching texts (CoachPanel.cpp).
  virtual void CallTotalResultsAll();
  virtual void CallTotalResultsChapter();
  virtual void GetTotalSessionNumber();

 protected:
  void Layout() override;
  void CreateControls() override;
  // The window's opening (raised by the resizing base before its first pass).
  void Open() override;

 private:
  // The Remember rows of the chapter in txtK, in storage order (bound, upper-cased name).
  fw::RecordSetPtr SelectChapterSessions();
  // The chapter's sessions into rs (the walk's reading when it is at that chapter) and
  // their score texts in storage order.
  const QStringList& ChapterScores();
  // For the chapter in txtK: its high score, its last sessions listed and graphed, and
  // the figures of its sessions (the shared steps of a row choice and DoItBaby).
  void RecountChosenChapter();
  // Connects KT9D anew (message and quit on failure).
  void Connect();
  // The chapter walk of the opening and the rebuild; true when a chapter was listed.
  bool WalkChapters();
  // Ranks List2 by average, graphs it and captions the graph.
  void RankAndGraph();
  // Writes the chapter into the contents window, has it recount and copies its text.
  void FetchStatistics(const QString& chapter);
  // The Date of the first Remember row, of all chapters or of one.
  QString FirstDate();
  QString FirstDateOf(const QString& chapter);
  QString StudentName() const;

  // The sessions of the chapter being walked, shared by its statistics and its ranking
  // row so the walk reads each chapter once; empty outside the walk.
  fw::RecordSetPtr mWalkSessions;
  QString mWalkKey;
  // The scores of the last set read (rs), with the set they belong to.
  QStringList mScores;
  fw::RecordSetPtr mScoresSet;
};
