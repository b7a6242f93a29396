// Answering: a choice writes the answer into the current question's row at once and
// counts it while the position carries no session mark; the answer step reveals the
// verdict as the answer mode wants, counts the position, rescores, marks the position,
// speaks and moves on.

#include <array>

#include "data/Vocabulary.h"
#include "framework/Speech.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

using study::SameText;

namespace {

const QString kCorrect = QStringLiteral("Correct");
const QString kIncorrect = QStringLiteral("Incorrect");

}  // namespace

// The choice of one letter: judge it, write the row's flags and the letter, count it
// while the position is unmarked once the row is written, and run the answer step unless
// the student presses Answer. An answer whose write fails is not counted: the student
// is told and the window stays on the question as it was.
void frmMain::AnswerChosen(const QString& letter) {
  // Without a current question (a chapter with none) there is no row to answer.
  if (!HasCurrentQuestion()) return;

  // One answer is one transaction: the row's flags, the letter and, in the modes that
  // answer at once, the session mark are stored together or not at all. The answer
  // step commits once the mark is written.
  fw::Transaction answer(KT9D);
  const std::array<fw::TextField*, 6> shown = {txtSA, txtX, txtElephant, txtE, txtSnoop, txtRemember};
  std::array<QString, 6> before;
  for (size_t i = 0; i < shown.size(); ++i) before[i] = shown[i]->Text();
  const QString correctBefore = txtCorrect->Text();
  const QString incorrectBefore = txtIncorrect->Text();
  const bool letterShown = txtAnswer->Visible(), verdictShown = txtSA->Visible();
  // Nothing of the choice was stored: the window shows the question as it was, with no
  // choice made, so the student can choose again.
  auto notCounted = [&] {
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->SetText(before[i]);
    txtCorrect->SetText(correctBefore);
    txtIncorrect->SetText(incorrectBefore);
    ClearAnswerControls(false);
    txtAnswer->SetVisible(letterShown);
    txtSA->SetVisible(verdictShown);
  };

  const bool right = SameText(txtAnswer->Text(), letter);
  const bool counts = lblX->Text().isEmpty();
  rs->Edit();
  if (right) {
    txtSA->SetText(kCorrect);
    txtX->SetText("");
    rs->SetField("X", txtX->Text().trimmed());
  } else {
    txtSA->SetText(kIncorrect);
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
  if (!answer.Open() || !rs->Update()) {
    notCounted();
    fw::TellWriteFailed(KT9D);
    return;
  }
  if (counts) {
    fw::TextField* count = right ? txtCorrect : txtIncorrect;
    count->SetText(study::Incremented(count->Text()));
  }

  if (SameText(txtOption->Text(), data::kModeUseAnswerButton)) {
    if (!answer.Commit()) {
      notCounted();
      fw::TellWriteFailed(KT9D);
    }
    return;
  }
  AnswerStep(answer, notCounted);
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
  fw::Transaction answer(KT9D);
  AnswerStep(answer);
  return false;
}

bool frmMain::AnswerStep(fw::Transaction& answer, const std::function<void()>& putBack) {
  fw::Speak(" ", true);
  const QString mode = txtOption->Text();
  // What the step shows, put back when the answer is not stored: the position's mark
  // above all, since the next choice at the position counts only while it is empty.
  const QString countBefore = txtCount1->Text();
  const QString scoreBefore = txtScore->Text();
  const QString markBefore = lblX->Text();
  const QString idKeyBefore = txtIDKey->Text();
  const bool letterShown = txtAnswer->Visible(), verdictShown = txtSA->Visible();
  if (SameText(mode, data::kModeUseAnswerButton) || SameText(mode, data::kModeBypassAnswerButton)) {
    txtAnswer->SetVisible(true);
    txtSA->SetVisible(true);
  }
  bool stored = answer.Open();
  // Only a shown question counts: an empty set has no position to answer.
  if (stored && HasCurrentQuestion()) {
    if (!SameText(lblX->Text(), data::kFlagSet)) {
      txtCount1->SetText(study::Incremented(txtCount1->Text()));
      txtScore->SetText(study::ScoreText(txtCorrect->Text(), txtIncorrect->Text()));
    }
    stored = UpDateMark();
  }
  // Ends the answer's transaction (the choice opened it) before the speech and the move.
  if (!stored || !answer.Commit()) {
    txtCount1->SetText(countBefore);
    txtScore->SetText(scoreBefore);
    lblX->SetText(markBefore);
    txtIDKey->SetText(idKeyBefore);
    txtAnswer->SetVisible(letterShown);
    txtSA->SetVisible(verdictShown);
    if (putBack) putBack();
    fw::TellWriteFailed(KT9D);
    return false;
  }
  if (chkSpeak->Value()) CallSpeak();
  if (SameText(mode, data::kModeTurboAnswer)) {
    txtSA->SetVisible(true);
    cmdNext->Push();
  }
  if (SameText(mode, data::kModeDontTellMe)) cmdNext->Push();
  GetLights();
  return true;
}

bool frmMain::UpDateMark() {
  // Without a Mark row under the position there is nothing to mark.
  if (!wq || wq->Eof() || wq->Bof()) return true;
  const QString before = lblX->Text();
  txtIDKey->SetText(txtKey->Text());
  fw::Transaction mark(KT9D);
  wq->Edit();
  lblX->SetText(data::kFlagSet);
  wq->SetField("XX", lblX->Text().trimmed());
  if (!wq->Update() || !mark.Commit()) {
    lblX->SetText(before);
    return false;
  }

  // The marks as stored: the cursor walks from the first row to the row of the copied ID.
  wq->FindFirst("ID", txtIDKey->Text());
  lblX->SetText(wq->Field("XX"));
  return true;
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
    const QString before = lblX->Text();
    fw::Transaction mark(KT9D);
    rs->Edit();
    lblX->SetText(data::kFlagSet);
    rs->SetField("XX", lblX->Text().trimmed());
    if (!rs->Update() || !mark.Commit()) {
      lblX->SetText(before);
      fw::TellWriteFailed(KT9D);
    }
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
