// The current question on view: UpdateDisplay copies the current rows of the question
// set and of the session marks into the window's fields (many of them hidden, read by
// the window's other commands and by other windows), GetLights sets the answer light.

#include "framework/Graphics.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {
const QString kClone = QStringLiteral("Clone");
}

void frmMain::ShowQuestionFields() {
  auto field = [this](const QString& column) { return rs ? rs->Field(column) : QString(); };
  txtQuestion->SetText(field("Question"));
  txtA->SetText(field("A"));
  txtB->SetText(field("B"));
  txtC->SetText(field("C"));
  txtD->SetText(field("D"));
  txtAnswer->SetText(field("Answer"));
  txtChapter->SetText(field("Chapter"));
  txtQNUM->SetText(field("QNUM"));
  txtCall->SetText(field("Call"));
  txtNotes->SetText(field("Memo"));
  txtX->SetText(field("X"));
  txtElephant->SetText(field("Elephant"));
  txtE->SetText(field("E"));
  txtSnoop->SetText(field("Snoop"));
  txtTeach->SetText(field("Teach"));
  txtImage->SetText(field("Picture"));
  txtVideo->SetText(field("Video"));
}

void frmMain::UpdateDisplay() {
  ShowQuestionFields();
  auto field = [this](const QString& column) { return rs ? rs->Field(column) : QString(); };
  txtLevel->SetText(field("FF"));
  txtRemember->SetText(field("Remember"));
  txtCount->SetText(study::NumberText(rs ? rs->RecordCount() : 0));

  CallFonts();

  lblX->SetText(wq ? wq->Field("XX") : QString());
  txtKey->SetText(wq ? wq->Field("ID") : QString());

  // A resumed saved session brings back its counts once, from its first row shown.
  if (study::SameText(txtCloneTell->Text(), kClone)) {
    txtCorrect->SetText(field("Right"));
    txtIncorrect->SetText(field("Wrong"));
    txtScore->SetText(field("Score"));
    txtLastClone->SetText(field("MarkLast"));
  }
  txtCloneTell->SetText("");

  GetLights();
}

void frmMain::GetLights() {
  const study::Light light = study::AnswerLight(txtSnoop->Text(), txtAnswer->Text());
  Light1->SetSourceImage(fw::Picture::FromResources(study::LightPicture(light)));
  Light1->Refresh();
}

void frmMain::UpDateCall() {
  cs = KT9D.SQLSelect(study::kWholeBankInOrder);
  txtSqlCall->SetText(study::NumberText(cs->RecordCount()));
  rs = KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", txtK->Text().toUpper());
  txtCount->SetText(study::NumberText(rs->RecordCount()));
}
