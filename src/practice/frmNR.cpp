/*
 * Runs the simulated exam window. It lists six exam chapters, fills each category's high score
 * from the Chapters table, and hands the chosen chapter to the contents window's txtK before
 * closing. Event_Open fills the list and calls GetScore. A list change copies the choice into
 * txtChapter and recomputes the scores, and Launch, from the button or a double click, needs that
 * copied text. GetScore reopens the study database on every call and keeps it in KT9D, with rs
 * holding its last lookup.
 */
#include "practice/frmNR.h"

#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/Graphics.h"
#include "framework/Speech.h"
#include "practice/PracticeDesigns.h"
#include "study/Scoring.h"
#include "study/StudyWindowAccess.h"
#include "study/frmMain.h"

void frmNR::Layout() {
  SetBackdrop(fw::Picture::FromResources("back1.jpg"));
  SetTitle("National Registry Simulated Exam");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(false);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetSize(996, 365);
  SetResizeable(false);
  SetPlacement(2);  // centred on the main screen
  SetVisibleAtCreation(true);
}

void frmNR::CreateControls() {
  ApplyDesign(ExamWindowDesign());
  Bind(List1, "List1");
  Bind(txtChapter, "txtChapter");
  Bind(cmdExit, "cmdExit");
  Bind(StaticText1, "StaticText1");
  Bind(StaticText2, "StaticText2");
  Bind(txtK, "txtK");
  Bind(txtLastScore, "txtLastScore");
  Bind(txtAir, "txtAir");
  Bind(txtHeart, "txtHeart");
  Bind(txtMed, "txtMed");
  Bind(txtEMS, "txtEMS");
  Bind(txt1, "txt1");
  Bind(txt2, "txt2");
  Bind(txt4, "txt4");
  Bind(txt5, "txt5");
  Bind(StaticText8, "StaticText8");
  Bind(txt3, "txt3");
  Bind(txtTra, "txtTra");
  Bind(txtAverage, "txtAverage");
  Bind(Line1, "Line1");
  Bind(txtScore, "txtScore");
  Bind(cmdLaunch, "cmdLaunch");
  Bind(txtRead, "txtRead");
  Bind(cmdRead, "cmdRead");
  Bind(txtAll, "txtAll");
  Bind(txtScore1, "txtScore1");
  Bind(txtAll1, "txtAll1");
  Bind(txtTotal, "txtTotal");
  Bind(Line2, "Line2");

  Wire("List1", fw::events::kChange, [this] { List1_Change(); });
  Wire("List1", fw::events::kDoubleClick, [this] { List1_DoubleClick(); });
  Wire("cmdLaunch", fw::events::kAction, [this] { cmdLaunch_Action(); });
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });

  SetFocusOrder({"List1", "txtChapter", "cmdExit", "txt1", "txt2", "txt4", "txt5", "txt3", "txtScore", "cmdLaunch",
                 "txtRead", "cmdRead", "txtScore1", "txtTotal"});
}

void frmNR::Event_Open() {
  // The same six strings as the design's labels, so a chosen row's text is also the name GetScore
  // looks up and the name Launch sends on.
  for (const char* chapter : {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
                              "NR - Trauma", "NR - Medical And OB-Gyn", "NR - EMS Operations", "NR - All Categories"})
    List1->AddRow(QString::fromUtf8(chapter));
  GetScore();
}

void frmNR::GetScore() {
  // Each call opens the study database afresh and keeps it in KT9D, which the lookups below, and
  // so rs, then use.
  fw::Database fresh;
  data::OpenStudyDatabase(fresh);  // on failure: the message, and the program quits
  KT9D = fresh;
  const std::pair<fw::Label*, fw::TextField*> chapters[] = {{txtAir, txt1}, {txtHeart, txt2}, {txtTra, txt3},
                                                            {txtMed, txt4}, {txtEMS, txt5},   {txtAll, txtScore1}};
  // Each pair ties a label to its score field. The label's uppercased text is the Chapters key, so
  // case is ignored, and the field takes the Line column of the matching row, the first in rowid
  // order.
  for (auto [label, field] : chapters) {
    // A chapter without a row (renamed or deleted) shows the empty text and counts 0.
    rs = KT9D.SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid", label->Text().toUpper());
    field->SetText(rs->Field("Line"));
  }
  int sum = 0;
  // Only the five categories feed the average: txtScore1, All Categories, stays out. Scores of 80,
  // 75, 90, 60 and 70 sum to 375, and 375 / 5.0 gives 75.
  for (fw::TextField* f : {txt1, txt2, txt3, txt4, txt5}) sum += data::ToInt(f->Text());
  const int average = data::ToWhole(sum / 5.0);
  txtScore->SetText(study::NumberText(average));
  // With no All Categories score the total is the average alone; otherwise it is their mean, so an
  // average of 75 with 85 gives 80.
  const int total =
      txtScore1->Text().isEmpty() ? average : data::ToWhole((double(average) + data::ToInt(txtScore1->Text())) / 2.0);
  txtTotal->SetText(study::NumberText(total));
}

void frmNR::List1_Change() {
  txtChapter->SetText(List1->Text());
  GetScore();
}

void frmNR::cmdLaunch_Action() { Launch(); }

// A double click launches the same way: without a chosen chapter it says so.
void frmNR::List1_DoubleClick() { Launch(); }

// txtChapter is set only by List1_Change, so launching is refused until a list row has been
// chosen.
void frmNR::Launch() {
  if (txtChapter->Text().isEmpty()) {
    fw::MsgBox("Please Select A Chapter");
    return;
  }
  // The contents window's txtK receives the chapter name before the study window is prepared and
  // this window closes.
  fw::Get<frmContents>().txtK->SetText(txtChapter->Text());
  // A study window left hidden (by a print from the contents window) would show its old
  // set; it is closed so the session opens on the exam chapter. One in use is only shown.
  study::StudyWindowForCommand();
  Close();
}

void frmNR::cmdRead_Action() { fw::Speak(txtRead->Text(), false); }

void frmNR::cmdExit_Action() {
  fw::Get<frmContents>().Show();
  Close();
}
