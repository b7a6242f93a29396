// The add-questions panel: the question the editor shows copied to the end of another
// chapter, numbered after that chapter's and the bank's last questions.

#include <QColor>

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

void SetStatus(fw::TextField* status, const QString& text, QColor colour) {
  status->SetText(text);
  status->SetBackColor(colour);
}

void Ready(fw::TextField* status) { SetStatus(status, "Ready", QColor(64, 128, 0)); }

}  // namespace

const QString& frmMain::SaveNewQuestionFirstMessage() {
  static const QString text = QStringLiteral("Please save the new question first.");
  return text;
}

bool frmMain::cmdTransfer_Action(fw::EventArgs&) {
  List1->DeleteAllRows();
  grpQuizForge->SetVisible(!grpQuizForge->Visible());
  for (fw::RecordSetPtr chapters = KT9D.SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid");
       !chapters->Eof(); chapters->MoveNext())
    List1->AddRow(chapters->Field("Chapter"));
  return false;
}

bool frmMain::List1_Change(fw::EventArgs&) {
  Ready(txtMessage);
  txtSelectChapter->SetText(List1->Text());
  xc = KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid",
                      txtSelectChapter->Text().toUpper());
  txtQuestionCount->SetText(study::NumberText(xc->RecordCount()));
  txtDatabaseCount->SetText(txtSqlCall->Text());
  cmdAdd->SetEnabled(true);
  return false;
}

bool frmMain::cmdAdd_Action(fw::EventArgs&) {
  // The copy goes into a chapter that exists: an empty or mistyped name would make
  // questions that no chapter lists.
  const QString typed = txtSelectChapter->Text().trimmed();
  fw::RecordSetPtr chapter =
      KT9D.SQLSelect("SELECT Chapter FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid", typed.toUpper());
  if (!HasCurrentQuestion() && !AddMode) {
    fw::MsgBox("There is no question on view to add to another chapter.");
    return false;
  }
  if (chapter->Eof()) {
    fw::MsgBox("Please choose a chapter from the list to add the question to.");
    return false;
  }
  // A typed name stands for the chapter it matched: the copy is counted in that chapter
  // and stored under the chapter's own spelling, which the contents window's commands
  // look for exactly.
  txtSelectChapter->SetText(chapter->Field("Chapter"));
  Timer2->SetMode(1);
  SetStatus(txtMessage, "Working", QColor(0, 128, 255));
  // Counted afresh, so the numbers follow the chapter and the bank as they are now.
  GetDataBaseNumber();
  if (txtQuestionCount->Text().isEmpty()) txtQuestionCount->SetText("0");
  txtAddChapter->SetText(study::NumberText(static_cast<long long>(data::ToInt(txtQuestionCount->Text())) + 1));
  txtAddData->SetText(study::NumberText(static_cast<long long>(data::ToInt(txtSqlCall->Text())) + 1));

  fw::DatabaseRecord r;
  r.Column("Question", txtQuestion->Text().trimmed());
  r.Column("Answer", txtAnswer->Text().trimmed());
  r.Column("QNUM", txtAddChapter->Text().trimmed());
  r.Column("Call", txtAddData->Text().trimmed());
  r.Column("A", txtA->Text().trimmed());
  r.Column("B", txtB->Text().trimmed());
  r.Column("C", txtC->Text().trimmed());
  r.Column("D", txtD->Text().trimmed());
  r.Column("Chapter", txtSelectChapter->Text().trimmed());
  r.Column("Memo", txtNotes->Text().trimmed());
  r.Column("FF", txtLevel->Text().trimmed());
  r.Column("Teach", txtTeach->Text().trimmed());
  r.Column("Remember", data::kFlagUnanswered);
  if (!fw::StoreWhole(KT9D, [&] { return KT9D.InsertRecord("Questions", r); })) return false;
  GetDataBaseNumber();
  cmdSave2->Push();
  return false;
}

bool frmMain::cmdCancel_Action(fw::EventArgs&) {
  grpQuizForge->SetVisible(false);
  return false;
}

bool frmMain::cmdUpdateDatabase_Action(fw::EventArgs&) {
  if (AddMode) {
    fw::MsgBox(SaveNewQuestionFirstMessage());
    return false;
  }
  UpdateShownQuestion(true);
  cmdLast->Push();
  return false;
}

bool frmMain::Timer2_Action(fw::EventArgs&) {
  Ready(txtMessage);
  return false;
}
