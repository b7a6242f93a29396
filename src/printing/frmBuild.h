#pragma once
// frmBuild: the printing center. Its controls come from BuildWindowDesign() in creation
// order, each bound to the member of its name; every wired event goes to the method
// named after the control and the event. The window keeps the print settings in its
// controls (PrintSettings.cpp) and runs the print jobs on the page layout of
// PageLayout.h (PrintedTests.cpp and the files of the other printouts).

#include <QString>

#include "data/SettingsRows.h"
#include "framework/Controls.h"
#include "framework/Database.h"
#include "shell/ElasticWindow.h"

namespace printing {
struct PageJob;
}

class frmBuild : public ElasticWindow {
 public:
  // The window's own connection, kept for its life, and the record set its handlers
  // work on (the settings row after opening and after every settings write).
  fw::Database KT9D;
  fw::RecordSetPtr rs;

  // ---- controls, in creation order ----
  fw::Label* StaticText11 = nullptr;
  fw::GroupBox* GroupBox1 = nullptr;
  fw::RadioButton* optNoAnswers = nullptr;
  fw::RadioButton* optAnswers = nullptr;
  fw::RadioButton* optNotes = nullptr;
  fw::RadioButton* optNotesAnswers = nullptr;
  fw::PushButton* cmdBuild = nullptr;
  fw::Line* Line1 = nullptr;
  fw::PushButton* cmdAnswers = nullptr;
  fw::PushButton* cmdAnswerSheet = nullptr;
  fw::PushButton* cmdCorrection = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::PushButton* cmdPrintPictures = nullptr;
  fw::Label* StaticText9 = nullptr;
  fw::GroupBox* GroupBox5 = nullptr;
  fw::Label* StaticText10 = nullptr;
  fw::GroupBox* GroupBox2 = nullptr;
  fw::RadioButton* optDefaultTitle = nullptr;
  fw::RadioButton* optCustomTitle = nullptr;
  fw::Label* StaticText1 = nullptr;
  fw::TextField* txtTestTitle = nullptr;
  fw::Label* StaticText6 = nullptr;
  fw::Label* StaticText7 = nullptr;
  fw::Rectangle* recTitleColor = nullptr;
  fw::Rectangle* recTextColor = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::Label* StaticText3 = nullptr;
  fw::Label* StaticText8 = nullptr;
  fw::TextField* txtFont = nullptr;
  fw::TextField* txtPrintFont = nullptr;
  fw::TextField* txtFontSize = nullptr;
  fw::PopupMenu* popFont = nullptr;
  fw::PushButton* cmdChange = nullptr;
  fw::PushButton* cmdRestore = nullptr;
  fw::Label* StaticText12 = nullptr;
  fw::GroupBox* GroupBox3 = nullptr;
  fw::PushButton* cmCustomTest = nullptr;
  fw::PushButton* cmdCustomJeopardy = nullptr;
  fw::PushButton* cmdGlossary = nullptr;
  fw::CheckBox* chkNumbered = nullptr;
  fw::PushButton* cmdTermTest = nullptr;
  fw::TextField* txtRanTest = nullptr;
  fw::Label* StaticText4 = nullptr;
  fw::PushButton* cmdRanJep = nullptr;
  fw::TextField* txtJep = nullptr;
  fw::Label* StaticText5 = nullptr;
  fw::Label* StaticText13 = nullptr;
  fw::GroupBox* GroupBox4 = nullptr;
  fw::PushButton* cmdFlash1 = nullptr;
  fw::PushButton* cmdFlash2 = nullptr;
  fw::PushButton* cmdRead = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::TextField* txtTerms = nullptr;
  fw::TextField* txtDef = nullptr;
  fw::TextField* txtN = nullptr;
  fw::TextField* txtP = nullptr;
  fw::PushButton* cmdTitleColor = nullptr;
  fw::PushButton* cmdTextColor = nullptr;

  // ---- control event handlers ----
  void optNoAnswers_Action();
  void optAnswers_Action();
  void optNotes_Action();
  void optNotesAnswers_Action();
  void cmdAnswers_Action();
  void cmdBuild_Action();
  void cmdAnswerSheet_Action();
  void cmdCorrection_Action();
  void cmdExit_Action();
  void cmdPrintPictures_Action();
  void cmCustomTest_Action();
  void cmdCustomJeopardy_Action();
  void cmdGlossary_Action();
  void cmdTermTest_Action();
  void cmdRanJep_Action();
  void cmdFlash1_Action();
  void cmdFlash2_Action();
  void cmdRead_Action();
  void optDefaultTitle_Action();
  void optCustomTitle_Action();
  bool recTitleColor_MouseDown(fw::EventArgs& e);
  bool recTextColor_KeyDown(fw::EventArgs& e);
  bool recTextColor_MouseDown(fw::EventArgs& e);
  void popFont_Open();
  void popFont_Change();
  void cmdRestore_Action();
  void txtFontSize_LostFocus();
  void cmdChange_Action();
  void cmdTitleColor_Action();
  void cmdTextColor_Action();
  void PushButton1_Action();

  // ---- window events ----
  void Event_Paint(fw::Graphics& g) override;

  // ---- the printed tests; PrintAnswersAndNotes is also run by other windows ----
  void PrintAnswersAndNotes();
  void PrintNotesNoAnswers();
  void PrintAnswers();
  void PrintQuestions();
  // A one-column answer sheet on the standard layout; no control runs it.
  void AnswerSheet();
  // The answer key, blank answer sheet and correction key: lines in four columns of 25.
  enum class Sheet { AnswerKey, Blank, CorrectionKey };

 protected:
  void Layout() override;
  void CreateControls() override;
  void Open() override;
  void Resized() override;
  void Resizing() override;

 private:
  void BindControls();
  void WireHandlers();
  // Print settings: the load at opening and the one way every setting is stored.
  void LoadPrintSettings();
  bool StoreSettings(const std::vector<std::pair<data::Settings::Column, QString>>& columns,
                     const std::function<void()>& putBack = {});
  void ChooseColor(fw::Rectangle* swatch, data::Settings::Column column);
  // The printed tests: one layout, with or without the answer and notes lines.
  void PrintTest(bool answerLine, bool notesLine);
  void PrintColumns(Sheet sheet);
  // The terminology jobs: the rows in rs printed one item each, with or without the
  // write-in line, on the page layout with the printing center's own counters.
  enum class TermItem { Term, Jeopardy, Glossary };
  void RandomTermTest(fw::TextField* countField, const QString& defaultTitle, TermItem item);
  void UseDefaultTitle(const QString& title);
  void PrintTermRows(TermItem item, bool writeIn, int reserve);
  // Flash cards: side 1 the questions, side 2 their correct answers, four to a page.
  void PrintFlashCards(bool answerSide);
};
