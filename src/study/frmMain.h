#pragma once
// frmMain: the main study window. Its controls are created from the design table in
// MainWindowDesign.cpp (eight runs in creation order) and reached as typed members; its
// event handlers, one per wired control event, live in files named for what the student
// does with them (Answering.cpp, SpellCheckCommand.cpp, ...).

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/TableCursor.h"
#include "shell/ElasticWindow.h"
#include "speller/RedozUvudoriTA.h"

class frmContents;

namespace study {
struct QuestionSelect;
}

class frmMain : public ElasticWindow {
 public:
  frmMain();
  ~frmMain() override;

  // ---- the window's state besides its controls ----
  // Record sets of the window's connection.
  fw::RecordSetPtr rs, cs, rs2, xc, cl;
  // The session marks: a cursor on the Mark table that reads only the row it stands on.
  fw::TableCursorPtr wq;
  // The window's own connection to the question bank.
  fw::Database KT9D;
  bool AddMode = false;
  // Stopwatch: elapsed and start time in whole seconds; SW is the pause arrow's switch
  // (0: its next click stops the stopwatch, 1: its next click starts it).
  int32_t elapsedTime = 0;
  int32_t startTime = 0;
  int32_t SW = 0;
  int32_t NZ = 0;

  // ---- controls, in creation order ----
  fw::PushButton* cmdPrint2 = nullptr;
  fw::PushButton* cmdReset = nullptr;
  fw::GroupBox* GroupBox1 = nullptr;
  fw::GroupBox* GroupBox3 = nullptr;
  fw::Label* txtTimer2 = nullptr;
  fw::ProgressBar* ProgressBar1 = nullptr;
  fw::GroupBox* GroupBox4 = nullptr;
  fw::Label* txtOption = nullptr;
  fw::GroupBox* GroupBox5 = nullptr;
  fw::Label* txtDate = nullptr;
  fw::Label* lblTime = nullptr;
  fw::Label* lblDate = nullptr;
  fw::Label* lbl2 = nullptr;
  fw::PopupArrow* PopupArrow1 = nullptr;
  fw::PopupArrow* PopupArrow2 = nullptr;
  fw::GroupBox* GroupBox6 = nullptr;
  fw::Label* lblLarkspoint = nullptr;
  fw::GroupBox* GroupBox8 = nullptr;
  fw::Label* lblX = nullptr;
  fw::GroupBox* GroupBox7 = nullptr;
  fw::Label* lblState = nullptr;
  fw::Label* txtSet = nullptr;
  fw::Label* lblB = nullptr;
  fw::TextField* txtN = nullptr;
  fw::PushButton* PushButton2 = nullptr;
  fw::TextField* txtTimer = nullptr;
  fw::GroupBox* grp1 = nullptr;
  fw::TextField* txtCorrect = nullptr;
  fw::Label* lblScore = nullptr;
  fw::Label* lblCount2 = nullptr;
  fw::Label* lblIncorrect = nullptr;
  fw::Label* lblCorrect = nullptr;
  fw::TextField* txtScore = nullptr;
  fw::TextField* txtCount1 = nullptr;
  fw::TextField* txtIncorrect = nullptr;
  fw::GroupBox* grp2 = nullptr;
  fw::TextField* txtX = nullptr;
  fw::TextField* txtElephant = nullptr;
  fw::TextField* txtSnoop = nullptr;
  fw::Label* sta11 = nullptr;
  fw::Label* sta12 = nullptr;
  fw::Label* lblSnoop = nullptr;
  fw::TextField* txtRemember = nullptr;
  fw::Label* StaticText14 = nullptr;
  fw::PushButton* cmdClearSnoop = nullptr;
  fw::PushButton* cmdClearMemory = nullptr;
  fw::PushButton* cmdClearElephant = nullptr;
  fw::PushButton* cmdResume = nullptr;
  fw::PushButton* cmdResume2 = nullptr;
  fw::PushButton* cmdReport = nullptr;
  fw::TextField* txtSnoop2 = nullptr;
  fw::PushButton* cmdUnanswered = nullptr;
  fw::PushButton* cmdCheat = nullptr;
  fw::GroupBox* GroupBox11 = nullptr;
  fw::PushButton* cmdTerms = nullptr;
  fw::PushButton* cmdBuild = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::PushButton* cmdNotes = nullptr;
  fw::PushButton* cmdTransfer = nullptr;
  fw::PushButton* cmdRecall = nullptr;
  fw::PushButton* cmdSearch = nullptr;
  fw::PushButton* cmdClone = nullptr;
  fw::PushButton* cmdReview1 = nullptr;
  fw::GroupBox* GroupBox13 = nullptr;
  fw::Label* lblChapter = nullptr;
  fw::TextField* txtChapter = nullptr;
  fw::Label* lblChapter1 = nullptr;
  fw::TextField* txtQNUM = nullptr;
  fw::Label* lblChapter2 = nullptr;
  fw::TextField* txtCall = nullptr;
  fw::Label* lblChapter3 = nullptr;
  fw::TextField* txtLevel = nullptr;
  fw::Label* lblLevel = nullptr;
  fw::TextField* txtCount = nullptr;
  fw::Label* lblCount = nullptr;
  fw::TextField* txtSqlCall = nullptr;
  fw::Label* lblTCount = nullptr;
  fw::Label* lblFont = nullptr;
  fw::TextField* txtIDKey = nullptr;
  fw::PopupMenu* cmb1 = nullptr;
  fw::TextField* txtK = nullptr;
  fw::PushButton* cmdElephant = nullptr;
  fw::PushButton* cmdPrint = nullptr;
  fw::PushButton* cmdInput = nullptr;
  fw::GroupBox* grpNotes = nullptr;
  fw::TextArea* txtPrintBox = nullptr;
  RedozUvudoriTA* txtNotes = nullptr;
  fw::GroupBox* grpQuizForge = nullptr;
  fw::ListBox* List1 = nullptr;
  fw::PushButton* cmdAdd = nullptr;
  fw::TextField* txtSelectChapter = nullptr;
  fw::Label* lblChapterName = nullptr;
  fw::Label* lblQuestionCount = nullptr;
  fw::TextField* txtQuestionCount = nullptr;
  fw::Label* lblDatabaseCount = nullptr;
  fw::TextField* txtDatabaseCount = nullptr;
  fw::PushButton* cmdCancel = nullptr;
  fw::TextField* txtAddData = nullptr;
  fw::TextField* txtAddChapter = nullptr;
  fw::TextField* txtMessage = nullptr;
  fw::Label* lblQuizForge = nullptr;
  fw::PushButton* cmdUpdateDatabase = nullptr;
  fw::TextField* txtImage = nullptr;
  fw::TextField* txtCloneNum = nullptr;
  fw::TextField* txtKey = nullptr;
  fw::GroupBox* GroupBox14 = nullptr;
  fw::Canvas* Canvas1 = nullptr;
  fw::Label* lblA = nullptr;
  fw::Label* lblB1 = nullptr;
  fw::Label* lblC = nullptr;
  fw::RadioButton* optC = nullptr;
  fw::Label* lblD = nullptr;
  fw::RadioButton* optD = nullptr;
  fw::RadioButton* optA = nullptr;
  fw::RadioButton* optB = nullptr;
  fw::Canvas* radB = nullptr;
  fw::Canvas* radC = nullptr;
  fw::Canvas* radD = nullptr;
  fw::Canvas* radA = nullptr;
  RedozUvudoriTA* txtA = nullptr;
  RedozUvudoriTA* txtB = nullptr;
  RedozUvudoriTA* txtC = nullptr;
  RedozUvudoriTA* txtD = nullptr;
  RedozUvudoriTA* txtQuestion = nullptr;
  fw::Canvas* canChapters = nullptr;
  fw::PushButton* cmdLoadList = nullptr;
  fw::PushButton* cmdCancel1 = nullptr;
  fw::PushButton* cmdClear = nullptr;
  fw::PushButton* cmdCreate = nullptr;
  fw::TextField* txtNum = nullptr;
  fw::Label* staQ = nullptr;
  fw::PushButton* cmdHelp = nullptr;
  fw::ListBox* List12 = nullptr;
  fw::ListBox* List11 = nullptr;
  fw::TextField* txtCount2 = nullptr;
  fw::Label* staC = nullptr;
  fw::Label* staI = nullptr;
  fw::TextField* txtList = nullptr;
  fw::Label* staChap = nullptr;
  fw::PopupMenu* cmb3 = nullptr;
  fw::GroupBox* GroupBox9 = nullptr;
  fw::PushButton* cmdFirst = nullptr;
  fw::PushButton* cmdPrevious = nullptr;
  fw::PushButton* cmdNext = nullptr;
  fw::PushButton* cmdLast = nullptr;
  fw::GroupBox* GroupBox10 = nullptr;
  fw::PushButton* cmdNew = nullptr;
  fw::PushButton* cmdSave = nullptr;
  fw::PushButton* cmdSave2 = nullptr;
  fw::PushButton* cmdDelete = nullptr;
  fw::PushButton* cmdAnswer2 = nullptr;
  fw::GroupBox* GroupBox12 = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::PushButton* cmdStop = nullptr;
  fw::CheckBox* chkSpeak = nullptr;
  fw::Label* lblSpeak = nullptr;
  fw::TextField* txtAnswer = nullptr;
  fw::TextField* txtSA = nullptr;
  fw::PushButton* cmdPicture = nullptr;
  fw::PushButton* cmdVideo = nullptr;
  fw::PushButton* cmdTeach2 = nullptr;
  fw::PushButton* cmdImage = nullptr;
  fw::PushButton* cmdSpell = nullptr;
  fw::PushButton* cmdTeach = nullptr;
  fw::Canvas* canFont = nullptr;
  fw::Timer* Timer1 = nullptr;
  fw::Timer* Timer2 = nullptr;
  fw::PushButton* cmdUpdate = nullptr;
  fw::GroupBox* GroupBox16 = nullptr;
  fw::Label* StaticText16 = nullptr;
  fw::TextField* txtFont = nullptr;
  fw::Label* StaticText17 = nullptr;
  fw::TextField* txtFontSize = nullptr;
  fw::Label* StaticText18 = nullptr;
  fw::Rectangle* recTextColor = nullptr;
  fw::PushButton* cmdOk = nullptr;
  fw::PushButton* cmdDefaults = nullptr;
  fw::TextField* txtColor = nullptr;
  fw::PushButton* cmdColor = nullptr;
  fw::ComboBox* cmb2 = nullptr;
  fw::TextField* txtP = nullptr;
  fw::TextField* txtE = nullptr;
  fw::Canvas* CanRecall = nullptr;
  fw::PushButton* cmdOldLoad = nullptr;
  fw::PushButton* cmdDelete2 = nullptr;
  fw::PushButton* cmdCancel2 = nullptr;
  fw::PushButton* cmdDeleteAll = nullptr;
  fw::TextField* txtID = nullptr;
  fw::TextField* txtChapter2 = nullptr;
  fw::Label* staID = nullptr;
  fw::Label* sta15 = nullptr;
  fw::Timer* Timer3 = nullptr;
  fw::Timer* Timer4 = nullptr;
  fw::Timer* Timer5 = nullptr;
  fw::TextField* txtLook = nullptr;
  fw::PushButton* cmdLoad = nullptr;
  fw::GroupBox* GroupBox15 = nullptr;
  fw::ListBox* List2 = nullptr;
  fw::Timer* Timer6 = nullptr;
  fw::Canvas* Canvas4 = nullptr;
  fw::PushButton* cmdCopy = nullptr;
  fw::TextField* txtLastClone = nullptr;
  fw::MoviePlayer* mov1 = nullptr;
  fw::PushButton* cmdReview = nullptr;
  fw::Timer* Timer7 = nullptr;
  fw::TextField* txtTemp = nullptr;
  fw::Timer* Timer8 = nullptr;
  fw::PushButton* cmdReport2 = nullptr;
  fw::PushButton* cmdResume3 = nullptr;
  fw::TextField* txtSkin = nullptr;
  fw::PushButton* cmdFindFast = nullptr;
  fw::TextField* txtTeach = nullptr;
  fw::TextField* txtChapterLook = nullptr;
  fw::TextField* txtVideo = nullptr;
  fw::TextField* txtQNUMLook = nullptr;
  fw::TextField* txtLastScore = nullptr;
  fw::TextField* txtCloneTell = nullptr;
  fw::Timer* Timer9 = nullptr;
  fw::TextField* txtSeconds = nullptr;
  fw::PushButton* cmdTime = nullptr;
  fw::TextField* txtMinutes = nullptr;
  fw::TextField* txtHours = nullptr;
  fw::TextField* txtHour2 = nullptr;
  fw::TextField* txtMinutes2 = nullptr;
  fw::TextField* txtSeconds2 = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::PushButton* cmdAnswer = nullptr;
  ElasticCanvas* Light1 = nullptr;
  fw::TextField* txtKL = nullptr;
  fw::TextField* txtInput = nullptr;

  // ---- control event handlers: control_Event; true when the event was consumed ----
  bool cmdPrint2_Action(fw::EventArgs& e);
  bool cmdReset_Action(fw::EventArgs& e);
  bool GroupBox1_KeyDown(fw::EventArgs& e);
  bool PopupArrow1_MouseDown(fw::EventArgs& e);
  bool PopupArrow2_MouseDown(fw::EventArgs& e);
  bool lblState_MouseDown(fw::EventArgs& e);
  bool PushButton2_Action(fw::EventArgs& e);
  bool cmdClearSnoop_Action(fw::EventArgs& e);
  bool cmdClearMemory_Action(fw::EventArgs& e);
  bool cmdClearElephant_Action(fw::EventArgs& e);
  bool cmdResume_Action(fw::EventArgs& e);
  bool cmdResume2_Action(fw::EventArgs& e);
  bool cmdReport_Action(fw::EventArgs& e);
  bool cmdUnanswered_Action(fw::EventArgs& e);
  bool cmdCheat_Action(fw::EventArgs& e);
  bool cmdTerms_Action(fw::EventArgs& e);
  bool cmdBuild_Action(fw::EventArgs& e);
  bool cmdExit_Action(fw::EventArgs& e);
  bool cmdNotes_Action(fw::EventArgs& e);
  bool cmdTransfer_Action(fw::EventArgs& e);
  bool cmdRecall_Action(fw::EventArgs& e);
  bool cmdSearch_Action(fw::EventArgs& e);
  bool cmdClone_Action(fw::EventArgs& e);
  bool cmdReview1_Action(fw::EventArgs& e);
  bool txtLevel_KeyDown(fw::EventArgs& e);
  bool txtLevel_KeyUp(fw::EventArgs& e);
  bool lblFont_MouseDown(fw::EventArgs& e);
  bool cmb1_Change(fw::EventArgs& e);
  bool cmdElephant_Action(fw::EventArgs& e);
  bool cmdPrint_Action(fw::EventArgs& e);
  bool cmdInput_Action(fw::EventArgs& e);
  bool txtNotes_RedozUvudori_ConstructContextualMenu(fw::EventArgs& e);
  bool txtNotes_RedozUvudoriTA_KeyDown(fw::EventArgs& e);
  bool List1_Change(fw::EventArgs& e);
  bool cmdAdd_Action(fw::EventArgs& e);
  bool cmdCancel_Action(fw::EventArgs& e);
  bool cmdUpdateDatabase_Action(fw::EventArgs& e);
  bool lblA_MouseDown(fw::EventArgs& e);
  bool lblB1_KeyDown(fw::EventArgs& e);
  bool lblC_KeyDown(fw::EventArgs& e);
  bool optC_Action(fw::EventArgs& e);
  bool lblD_KeyDown(fw::EventArgs& e);
  bool optD_Action(fw::EventArgs& e);
  bool optA_Action(fw::EventArgs& e);
  bool optB_Action(fw::EventArgs& e);
  bool radB_MouseDown(fw::EventArgs& e);
  bool radC_MouseDown(fw::EventArgs& e);
  bool radD_MouseDown(fw::EventArgs& e);
  bool radA_MouseDown(fw::EventArgs& e);
  bool txtA_GotFocus(fw::EventArgs& e);
  bool txtA_RedozUvudoriTA_KeyDown(fw::EventArgs& e);
  bool txtB_GotFocus(fw::EventArgs& e);
  bool txtB_RedozUvudoriTA_KeyDown(fw::EventArgs& e);
  bool txtC_RedozUvudoriTA_KeyDown(fw::EventArgs& e);
  bool txtD_GotFocus(fw::EventArgs& e);
  bool txtD_RedozUvudoriTA_KeyDown(fw::EventArgs& e);
  bool txtQuestion_GotFocus(fw::EventArgs& e);
  bool txtQuestion_RedozUvudoriTA_KeyDown(fw::EventArgs& e);
  bool cmdLoadList_Action(fw::EventArgs& e);
  bool cmdCancel1_Action(fw::EventArgs& e);
  bool cmdClear_Action(fw::EventArgs& e);
  bool cmdCreate_Action(fw::EventArgs& e);
  bool txtNum_KeyDown(fw::EventArgs& e);
  bool cmdHelp_Action(fw::EventArgs& e);
  bool List12_Change(fw::EventArgs& e);
  bool List12_DoubleClick(fw::EventArgs& e);
  bool List12_MouseEnter(fw::EventArgs& e);
  bool List11_Change(fw::EventArgs& e);
  bool List11_DoubleClick(fw::EventArgs& e);
  bool List11_MouseEnter(fw::EventArgs& e);
  bool cmdFirst_Action(fw::EventArgs& e);
  bool cmdPrevious_Action(fw::EventArgs& e);
  bool cmdNext_Action(fw::EventArgs& e);
  bool cmdLast_Action(fw::EventArgs& e);
  bool cmdNew_Action(fw::EventArgs& e);
  bool cmdSave_Action(fw::EventArgs& e);
  bool cmdSave2_Action(fw::EventArgs& e);
  bool cmdDelete_Action(fw::EventArgs& e);
  bool cmdAnswer2_Action(fw::EventArgs& e);
  bool cmdRead_Action(fw::EventArgs& e);
  bool cmdStop_Action(fw::EventArgs& e);
  bool lblSpeak_MouseDown(fw::EventArgs& e);
  bool txtAnswer_KeyDown(fw::EventArgs& e);
  bool cmdPicture_Action(fw::EventArgs& e);
  bool cmdVideo_Action(fw::EventArgs& e);
  bool cmdTeach2_Action(fw::EventArgs& e);
  bool cmdImage_Action(fw::EventArgs& e);
  bool cmdSpell_Action(fw::EventArgs& e);
  bool cmdTeach_Action(fw::EventArgs& e);
  bool Timer1_Action(fw::EventArgs& e);
  bool Timer2_Action(fw::EventArgs& e);
  bool cmdUpdate_Action(fw::EventArgs& e);
  bool txtFontSize_KeyDown(fw::EventArgs& e);
  bool recTextColor_MouseDown(fw::EventArgs& e);
  bool cmdOk_Action(fw::EventArgs& e);
  bool cmdDefaults_Action(fw::EventArgs& e);
  bool cmdColor_Action(fw::EventArgs& e);
  bool cmb2_Open(fw::EventArgs& e);
  bool cmb2_Change(fw::EventArgs& e);
  bool CanRecall_MouseEnter(fw::EventArgs& e);
  bool cmdOldLoad_Action(fw::EventArgs& e);
  bool cmdDelete2_Action(fw::EventArgs& e);
  bool cmdCancel2_Action(fw::EventArgs& e);
  bool cmdDeleteAll_Action(fw::EventArgs& e);
  bool Timer3_Action(fw::EventArgs& e);
  bool Timer4_Action(fw::EventArgs& e);
  bool Timer5_Action(fw::EventArgs& e);
  bool cmdLoad_Action(fw::EventArgs& e);
  bool List2_Change(fw::EventArgs& e);
  bool List2_DoubleClick(fw::EventArgs& e);
  bool List2_MouseEnter(fw::EventArgs& e);
  bool Timer6_Action(fw::EventArgs& e);
  bool Canvas4_MouseDown(fw::EventArgs& e);
  bool cmdCopy_Action(fw::EventArgs& e);
  bool cmdReview_Action(fw::EventArgs& e);
  bool Timer7_Action(fw::EventArgs& e);
  bool Timer8_Action(fw::EventArgs& e);
  bool cmdReport2_Action(fw::EventArgs& e);
  bool cmdResume3_Action(fw::EventArgs& e);
  bool cmdFindFast_Action(fw::EventArgs& e);
  bool Timer9_Action(fw::EventArgs& e);
  bool cmdTime_Action(fw::EventArgs& e);
  bool cmdAnswer_Action(fw::EventArgs& e);
  bool txtInput_KeyDown(fw::EventArgs& e);
  bool txtInput_LostFocus(fw::EventArgs& e);

  // ---- session core: question display, answering, answer modes ----
  // Copies the current rows of rs and wq into the window's fields.
  void UpdateDisplay();
  // Copies the question columns of rs's current row into their fields (empty with no
  // set); the level, the remember mark and the counts are left to the caller.
  void ShowQuestionFields();
  // Sets the answer light from the letter last chosen and the correct one.
  void GetLights();
  // Re-selects the bank and the chapter and writes both counts.
  void UpDateCall();
  // Stores the session mark of the shown position; false when the write failed (the
  // mark then reads as before).
  [[nodiscard]] bool UpDateMark();
  // Opens the session-mark cursor on table Mark, standing on its first row.
  fw::TableCursorPtr OpenMarks();
  // The session opening's selections taken from one reading of the whole bank.
  fw::RecordSetPtr WholeBankFrom(const fw::RecordSetPtr& bank);
  fw::RecordSetPtr SessionSetFrom(const fw::RecordSetPtr& bank, const study::QuestionSelect& select);
  void UpDateXX();
  // Shows only the correct answer's text (the "Show Only Correct Answer" mode).
  void CallAnswerShow();
  bool _mnuUserAnswerButton_Action();
  bool _mnuBipassAnswerButton_Action();
  bool _OptionsTurboAnswer_Action();
  bool _OptionsDontTell_Action();
  bool _OptionShowCorrect_Action();
  // ---- skins and question fonts (src/appearance/StudySkin.cpp, FontPanel.cpp) ----
  void GetColors();
  void DrawMyCanvas();
  void CallFonts();
  void CallWhite();
  void CallBlack();
  void CallGray();
  void CallMixColors();
  bool _ChangeType_Action();
  // The apply step: the font panel's typeface, size and colour on the six text areas.
  void ApplyFontHolders();

 private:
  void ChooseAnswerMode(const QString& mode);
  void ApplyAnswerModeControls(const QString& mode, bool opening);
  void AnswerChosen(const QString& letter);
  // The answer step on the transaction that holds the answer: counts the position,
  // marks it and stores the answer, then speaks and moves on. False when the answer
  // could not be stored (the student has been told; the window stays on the question).
  // putBack, when given, undoes what the caller showed of the answer; it runs before the
  // student is told that the answer was not stored.
  bool AnswerStep(fw::Transaction& answer, const std::function<void()>& putBack = {});
  void ClearAnswerControls(bool hideVerdict);
  void ShowQuestionButtons();
  void FinishMove();
  void RegisterSessionMenus();
  // The steps of opening a session, in their order.
  void SizeLikeContents(frmContents& contents);
  void OpenMarksAndSkin(frmContents& contents);
  void FillChapterPopup(frmContents& contents);
  void StartClocks();
  void ShowRenumberItemForScope();
  void LoadSessionQuestions();
  void BeginFirstQuestionOfEmptyChapter();
  void ShowAnswersAndReviewItems(frmContents& contents);
  void ResetCountersAndLists();

 public:
  // ---- stopwatch, study timer, speech, chapter switching and leaving ----
  void StartStopWatch();
  void StopStopWatch();
  void UpdateStopWatch();
  // Zero, start, stop: the stopwatch ends stopped at "00:00", running or not before.
  void ResetStopWatch();
  // Speaks the verdict of the last answer and, after a wrong one, the correct answer.
  void CallSpeak();
  void ReloadChapter();
  void ReloadDatabase();
  void GetDataBaseNumber();
  // Appends the results row of the session being left.
  [[nodiscard]] bool RememberScore();
  bool _FileExit_Action();
  bool _OptionsStartStopwatch_Action();
  bool _OptionsStopStopwatch_Action();
  bool _OptionsResetStopwatch_Action();
  void RegisterTimerAndExitMenus();

 public:
  // ---- pictures, search and jumps, menu commands ----
  // Show the first question of the bank whose notes carry the tag NTQ, CodeRQ or SCQ.
  void FindNew();
  void FindChange();
  void FindScene();
  // The Help and Edit items of the window's menu bar, registered when it is created.
  void AddMenuHandlers();
  bool _EditSelectAll_Action();
  bool _HelpLarkspointWebsite_Action();
  bool _HelpDownloadLarkspointUserGuide_Action();
  bool _Help_Videos_Action();
  bool _HelpAboutVentra_Action();

  // ---- question bank editing ----
  // The editor's lock state and the buttons of a pending change.
  void LockStuff();
  void UnlockStuff();
  bool _QuestionsUnlockQuestions_Action();
  bool _QuestionsLockQuestions_Action();
  bool _RenumberQuestions_Action();
  bool _RenumberDatabase_Action();
  bool _SpellCheck_Action();
  // The spell-check command of the Spell button and Edit > Spell Check.
  void CheckSpellingOfQuestion();
  void RegisterEditingMenus();
  // The refusal of editing in a session over all chapters.
  static const QString& NoEditingOverAllMessage();
  // The refusal of the commands that write the shown question while a new one is open.
  static const QString& SaveNewQuestionFirstMessage();
  bool HasCurrentQuestion();
  // The session's set selected anew (the chapter of every level, or the whole bank).
  void ReselectSessionSet();
  // The position label, progress bar and marks cursor brought to the row shown.
  void KeepPositionInStep();

 private:
  std::array<fw::TextEdit*, 8> EditFields() const;
  void SetEditFieldsReadOnly(bool readOnly);
  bool NotesShown() const;
  void ApplyCopyRule();
  void UnlockEditor();
  void LockEditor();
  bool EditFieldKeyDown();
  // Writes the fields back into the shown question's row; false when that failed.
  [[nodiscard]] bool WriteBackShownQuestion(bool fullColumns);
  void UpdateShownQuestion(bool fullColumns);
  [[nodiscard]] bool NumberChapterThrough();
 public:
  // ---- study modes: drills, level filters, order, review, resets, resume, random tests ----
  // The one position step after the shown set was re-selected or walked: the position
  // label, the marks cursor with the mark shown and (unless the caller sets it itself)
  // the progress bar follow the row on show; an empty set stands at position 1.
  void StandOnShownRow(bool setProgress = true);
  // Closes the window without keeping the session: the session marks are emptied first,
  // nothing else is stored.
  void CloseUnsaved();
  // The same, with the contents window shown first.
  void LeaveUnsaved();
  // The random tests the question-count prompt starts, from txtInput (count) and txtKL
  // (level name).
  void CallRandomChapter();
  void CallRandomAll();
  // Whether the window was already in view when the contents window's command that
  // showed it began (study::StudyWindowForCommand sets it).
  bool InViewBeforeCommand = false;
  bool _QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
  bool _QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
  bool _QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
  bool _QuestionsAllElephant_Action();
  bool _QuestionsDisplayLevel1QuestionsOnly_Action();
  bool _QuestionsDisplayLevel2QuestionsOnly_Action();
  bool _QuestionsResetToDisplayBothLevels_Action();
  bool _QuestionsOrderQuestions_Action();
  bool _QuestionsRamdomizeQuestions_Action();
  bool _OptionsReviewMode_Action();
  bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
  bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
  bool _ClearAllElephantMemory_Action();
  bool _ClearElephantChapter_Action();
  bool _ClearMarkers_Action();
  bool _RandomFromCurrent_Action();
  bool _RandomAll_Action();
  // The multi-chapter test builder's panel.
  bool _RandomMultiple_Action();

 private:
  void RegisterStudyModeMenus();
  void RunSelection(int command);
  void ShowReviewUnlessAllChapters();
  void RunStatementReset(int command);
  void RunRowWalk(int command);
  void ResumeLastTest(const QString& question, bool closeOnNo);
  void OpenCountPrompt(const QString& mode);
  void ShowRandomTest(const QString& sql, const std::vector<QString>& params);

 protected:
  void Layout() override;
  void CreateControls() override;

  // Window events.
  void Open() override;
  void Resized() override;
  void Resizing() override;
  void Rescaled() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_Paint(fw::Graphics& g) override;
  // The teach-text and picture windows act on this window's question: they go with it.
  void Event_Close() override;

 private:
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void _CreateControls4();
  void _CreateControls5();
  void _CreateControls6();
  void _CreateControls7();
};
