// Answering: a choice writes the answer into the current question's row at once and
// counts it while the position carries no session mark; the answer step reveals the
// verdict as the answer mode wants, counts the position, rescores, marks the position,
// speaks and moves on.

#include "data/Vocabulary.h"
#include "framework/Speech.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

using study::SameText;

namespace {

const QString kCorrect = QStringLiteral("Correct");
const QString kIncorrect = QStringLiteral("Incorrect");

}  // namespace

// The choice of one letter: judge it, count it while the position is unmarked, write the
// row's flags and the letter, and run the answer step unless the student presses Answer.
void frmMain::AnswerChosen(const QString& letter) {
  // Without a current question (a chapter with none) there is no row to answer.
  if (!HasCurrentQuestion()) return;

  // One answer is one transaction: the row's flags, the letter and, in the modes that
  // answer at once, the session mark are stored together or not at all. The answer
  // step commits once the mark is written.
  KT9D.Begin();
  rs->Edit();
  if (SameText(txtAnswer->Text(), letter)) {
    if (lblX->Text().isEmpty()) txtCorrect->SetText(study::Incremented(txtCorrect->Text()));
    txtSA->SetText(kCorrect);
    txtX->SetText("");
    rs->SetField("X", txtX->Text().trimmed());
  } else {
    txtSA->SetText(kIncorrect);
    if (lblX->Text().isEmpty()) txtIncorrect->SetText(study::Incremented(txtIncorrect->Text()));
    txtX->SetText(data::kFlagSet);
    rs->SetField("X", txtX->Text().trimmed());
    txtElephant->SetText(data::kFlagSet);
    rs->SetField("Elephant", txtElephant->Text().trimmed());
    txtE->SetText(data::kFlagSet);
    rs->SetField("E", txtE->Text().trimmed());
  }
  txtSnoop->SetText(letter);
  rs->SetField("snoop", txtSnoop->Text().trimmed());
  txtRemember->SetText(data::kFlagSet);
  rs->SetField("Remember", txtRemember->Text().trimmed());
  rs->Update();

  if (SameText(txtOption->Text(), data::kModeUseAnswerButton)) {
    KT9D.Commit();
  } else {
    cmdAnswer2->Push();
  }
}

bool frmMain::optA_Action(fw::EventArgs&) {
  AnswerChosen("A");
  return false;
}
bool frmMain::optB_Action(fw::EventArgs&) {
  AnswerChosen("B");
  return false;
}
bool frmMain::optC_Action(fw::EventArgs&) {
  AnswerChosen("C");
  return false;
}
bool frmMain::optD_Action(fw::EventArgs&) {
  AnswerChosen("D");
  return false;
}

bool frmMain::cmdAnswer2_Action(fw::EventArgs&) {
  fw::Speak(" ", true);
  const QString mode = txtOption->Text();
  if (SameText(mode, data::kModeUseAnswerButton) || SameText(mode, data::kModeBypassAnswerButton)) {
    txtAnswer->SetVisible(true);
    txtSA->SetVisible(true);
  }
  // Only a shown question counts: an empty set has no position to answer.
  if (HasCurrentQuestion()) {
    if (!SameText(lblX->Text(), data::kFlagSet)) {
      txtCount1->SetText(study::Incremented(txtCount1->Text()));
      txtScore->SetText(study::ScoreText(txtCorrect->Text(), txtIncorrect->Text()));
    }
    UpDateMark();
  }
  // Ends the answer's transaction (the choice opened it) before the speech and the move.
  KT9D.Commit();
  if (chkSpeak->Value()) CallSpeak();
  if (SameText(mode, data::kModeTurboAnswer)) {
    txtSA->SetVisible(true);
    cmdNext->Push();
  }
  if (SameText(mode, data::kModeDontTellMe)) cmdNext->Push();
  GetLights();
  return false;
}

void frmMain::UpDateMark() {
  // Without a Mark row under the position there is nothing to mark.
  if (!wq || wq->Eof() || wq->Bof()) return;
  txtIDKey->SetText(txtKey->Text());
  wq->Edit();
  lblX->SetText(data::kFlagSet);
  wq->SetField("XX", lblX->Text().trimmed());
  wq->Update();
  KT9D.Commit();

  // The marks as stored: the cursor walks from the first row to the row of the copied ID.
  wq->FindFirst("ID", txtIDKey->Text());
  lblX->SetText(wq->Field("XX"));
}

fw::TableCursorPtr frmMain::OpenMarks() { return KT9D.OpenCursor("Mark", {"ID", "Key", "XX"}); }

bool frmMain::Timer4_Action(fw::EventArgs&) {
  ClearAnswerControls(true);
  return false;
}

// ---- the letters beside the choices ----

namespace {
void PickDrawn(frmMain& w, fw::Canvas* on, fw::RadioButton* choice) {
  const fw::PicturePtr onPic = fw::Picture::FromResources("radOn.jpg");
  const fw::PicturePtr offPic = fw::Picture::FromResources("radOff.jpg");
  for (fw::Canvas* r : {w.radA, w.radB, w.radC, w.radD}) r->SetBackdrop(r == on ? onPic : offPic);
  if (!choice->Value()) choice->SetValue(true);
}
}  // namespace

bool frmMain::lblA_MouseDown(fw::EventArgs&) {
  PickDrawn(*this, radA, optA);
  return false;
}
bool frmMain::lblB1_KeyDown(fw::EventArgs&) {
  PickDrawn(*this, radB, optB);
  return false;
}
bool frmMain::lblC_KeyDown(fw::EventArgs&) {
  PickDrawn(*this, radC, optC);
  return false;
}
bool frmMain::lblD_KeyDown(fw::EventArgs&) {
  PickDrawn(*this, radD, optD);
  return false;
}

// ---- the drawn answer buttons (hidden by design; kept working) ----

namespace {
void PressDrawn(frmMain& w, fw::Canvas* pressed) {
  const fw::PicturePtr onPic = fw::Picture::FromResources("radOn.jpg");
  const fw::PicturePtr offPic = fw::Picture::FromResources("radOff.jpg");
  if (pressed->Backdrop() == offPic) {
    for (fw::Canvas* r : {w.radA, w.radB, w.radC, w.radD}) r->SetBackdrop(r == pressed ? onPic : offPic);
  }
  w.Timer3->SetMode(1);
}
}  // namespace

bool frmMain::radA_MouseDown(fw::EventArgs&) {
  PressDrawn(*this, radA);
  return false;
}
bool frmMain::radB_MouseDown(fw::EventArgs&) {
  PressDrawn(*this, radB);
  return false;
}
bool frmMain::radC_MouseDown(fw::EventArgs&) {
  PressDrawn(*this, radC);
  return false;
}
bool frmMain::radD_MouseDown(fw::EventArgs&) {
  PressDrawn(*this, radD);
  return false;
}

bool frmMain::Timer3_Action(fw::EventArgs&) {
  const fw::PicturePtr onPic = fw::Picture::FromResources("radOn.jpg");
  const std::pair<fw::Canvas*, fw::RadioButton*> pairs[] = {{radA, optA}, {radB, optB}, {radC, optC}, {radD, optD}};
  for (const auto& [canvas, choice] : pairs)
    if (canvas->Backdrop() && canvas->Backdrop() == onPic && !choice->Value()) choice->SetValue(true);
  return false;
}

// Marks the shown question as answered in its own row and reloads its chapter at it.
void frmMain::UpDateXX() {
  lblB->SetText(study::NumberText(data::ToInt(txtQNUM->Text())));
  if (HasCurrentQuestion()) {
    rs->Edit();
    lblX->SetText(data::kFlagSet);
    rs->SetField("XX", lblX->Text().trimmed());
    rs->Update();
    KT9D.Commit();
  }
  const int call = data::ToInt(txtCall->Text());
  fw::RecordSetPtr chapter =
      KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", txtChapter->Text().toUpper());
  if (chapter) {
    rs = chapter;
    while (!rs->Eof() && rs->Field("QNUM") != lblB->Text()) rs->MoveNext();
  }
  UpdateDisplay();
  lblB->SetText(study::NumberText(call));
}
