// The multi-chapter test builder: a panel over the question area on which the student
// moves chapters into a chosen list, types a number and picks a level; "Create Test"
// draws that many questions at random from the chosen chapters.

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

const QString kHelp = QStringLiteral("Help");
const QString kStop = QStringLiteral("Stop");

// Moves the chosen row of one list to the end of the other; true when a row moved.
bool MoveRow(fw::ListBox* from, fw::ListBox* to, const QString& text) {
  const int row = from->ListIndex();
  if (row < 0 || text.isEmpty()) return false;
  to->AddRow(text);
  from->RemoveRow(row);
  return true;
}

}  // namespace

bool frmMain::_RandomMultiple_Action() {
  cmdCancel2->Push();
  // Text dragged onto the chosen list is taken and dropped without a change: chapters
  // move only by double clicks.
  List12->AcceptTextDrop();
  canChapters->SetVisible(true);
  Canvas1->SetVisible(false);
  cmdLoadList->Push();
  return false;
}

// Fills the available list with every chapter in storage order. The chosen list is
// emptied too, so that the chapter count always equals its rows.
bool frmMain::cmdLoadList_Action(fw::EventArgs&) {
  List11->DeleteAllRows();
  List12->DeleteAllRows();
  fw::RecordSetPtr chapters = KT9D.SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid");
  for (chapters->MoveFirst(); !chapters->Eof(); chapters->MoveNext()) List11->AddRow(chapters->Field("Chapter"));
  NZ = 0;
  txtCount2->SetText("0");
  return false;
}

bool frmMain::cmdClear_Action(fw::EventArgs&) {
  List11->DeleteAllRows();
  List12->DeleteAllRows();
  cmdLoadList->Push();
  return false;
}

bool frmMain::List11_Change(fw::EventArgs&) {
  txtList->SetText(List11->ListIndex() >= 0 ? List11->Text() : QString());
  return false;
}

bool frmMain::List12_Change(fw::EventArgs&) {
  txtList->SetText(List12->ListIndex() >= 0 ? List12->Text() : QString());
  return false;
}

bool frmMain::List11_DoubleClick(fw::EventArgs&) {
  if (MoveRow(List11, List12, txtList->Text())) txtCount2->SetText(QString::number(++NZ));
  return false;
}

bool frmMain::List12_DoubleClick(fw::EventArgs&) {
  if (MoveRow(List12, List11, txtList->Text())) txtCount2->SetText(QString::number(--NZ));
  return false;
}

bool frmMain::List11_MouseEnter(fw::EventArgs&) {
  List11->SetMouseCursor(fw::cursors::kPointingFinger);
  return false;
}

bool frmMain::List12_MouseEnter(fw::EventArgs&) {
  List12->SetMouseCursor(fw::cursors::kPointingFinger);
  return false;
}

// Return builds the test here and is consumed, so the panel's default button does not
// build it a second time.
bool frmMain::txtNum_KeyDown(fw::EventArgs& e) {
  if (e.key != QString(QChar(13))) return false;
  cmdCreate->Push();
  return true;
}

bool frmMain::cmdCreate_Action(fw::EventArgs&) {
  const std::optional<int> count = data::ParseCount(txtNum->Text());
  if (!count) {
    fw::MsgBox("You must enter a numeric value.");
    txtNum->SetText("");
    txtNum->SetFocus();
    return false;
  }
  // One bound value per chosen chapter, trimmed and upper-cased; an empty chosen list
  // looks for the empty name, which no chapter has.
  std::vector<QString> params;
  for (int i = 0; i < List12->ListCount(); ++i) params.push_back(List12->List(i).trimmed().toUpper());
  if (params.empty()) params.push_back(QString());
  QStringList marks;
  for (size_t i = 0; i < params.size(); ++i) marks << QStringLiteral("?");
  const QString in = "(" + marks.join(',') + ")";
  const QString level = cmb3->Text();
  QString sql;
  if (study::SameText(level, data::kLevelName1))
    sql = "SELECT * FROM Questions WHERE UPPER(FF) = '1'  And UPPER(chapter) in " + in;
  else if (study::SameText(level, data::kLevelName2))
    sql = "SELECT * FROM Questions WHERE UPPER(FF) = '2'  And UPPER(chapter) in " + in;
  else
    sql = "select * from questions where UPPER(chapter) in " + in;
  sql += " order by random() limit ?";
  params.push_back(QString::number(*count));

  fw::RecordSetPtr test = KT9D.SQLSelect(sql, params);
  if (KT9D.Error()) {
    fw::MsgBox("Error: Record Set returns NIL");
    return false;
  }
  rs = test;
  UpdateDisplay();
  StandOnShownRow();
  Show();
  Canvas1->SetVisible(true);
  canChapters->SetVisible(false);
  return false;
}

bool frmMain::cmdHelp_Action(fw::EventArgs&) {
  if (cmdHelp->Text() == kStop) {
    fw::Speak(" ", true);
    cmdHelp->SetText(kHelp);
    return false;
  }
  fw::Speak(
      "To make a random test from multiple chapters, double click on a chapter title in the left list box and it "
      "will transfer to the right list box.",
      false);
  fw::Speak("Then enter the number of questions you would like to select from your chapters.", false);
  fw::Speak("Finally, click the Create Test Button.", false);
  cmdHelp->SetText(kStop);
  return false;
}

bool frmMain::cmdCancel1_Action(fw::EventArgs&) {
  canChapters->SetVisible(false);
  Canvas1->SetVisible(true);
  for (auto* a : {txtA, txtB, txtC, txtD}) a->SetVisible(true);
  return false;
}
