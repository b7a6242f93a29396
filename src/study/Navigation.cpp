// Moving through the loaded question set: First, Back, Next and Last move the question
// set and the session marks together, show the new question, clear the traces of the
// previous answer and set the buttons for the new question.

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

using study::SameText;

void frmMain::ClearAnswerControls(bool hideVerdict) {
  for (fw::RadioButton* o : {optA, optB, optC, optD}) o->SetValue(false);
  txtAnswer->SetVisible(false);
  if (hideVerdict) txtSA->SetVisible(false);
  const fw::PicturePtr off = fw::Picture::FromResources("radOff.jpg");
  for (fw::Canvas* r : {radA, radB, radC, radD}) r->SetBackdrop(off);
}

void frmMain::ShowQuestionButtons() {
  cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());
  if (chkSpeak->Value()) cmdRead->Push();
  Canvas4->SetVisible(false);
  cmdPicture->SetVisible(!txtImage->Text().isEmpty());
  mov1->SetVisible(false);
  cmdVideo->SetVisible(!txtVideo->Text().isEmpty());
}

// The steps every move ends with: the progress, the buttons of the new question and the
// answer texts the mode shows.
void frmMain::FinishMove() {
  ShowQuestionButtons();
  if (SameText(txtOption->Text(), data::kModeShowOnlyCorrect)) {
    CallAnswerShow();
  } else {
    for (auto* a : {txtA, txtB, txtC, txtD}) a->SetVisible(true);
  }
}

bool frmMain::cmdNext_Action(fw::EventArgs&) {
  txtAnswer->SetVisible(false);
  if (cmdVideo->Visible()) {
    Refresh();  // clears what the video left on the window
    cmb1->SetFocus();
    cmdNext->SetFocus();
  }
  txtCount->SetText(study::NumberText(rs ? rs->RecordCount() : 0));

  // The end of the set: also when the position stands beyond the count (an empty set,
  // or a set re-selected smaller), so Next never walks past the last row.
  if (data::ToInt(txtSet->Text()) >= data::ToInt(txtCount->Text())) {
    fw::MsgBox("This is the last question.");
    if (SameText(txtOption->Text(), data::kModeDontTellMe)) {
      cmdCheat->SetVisible(false);
      grp1->SetVisible(true);
    }
  } else {
    txtSet->SetText(study::Incremented(txtSet->Text()));
    if (wq) wq->MoveNext();
    if (rs) rs->MoveNext();
    UpdateDisplay();
  }
  ProgressBar1->SetValue(data::ToInt(txtSet->Text()));

  if (SameText(txtOption->Text(), data::kModeTurboAnswer)) {
    ClearAnswerControls(false);  // the verdict stays on view over the next question
  } else {
    Timer4->SetMode(1);
  }
  FinishMove();
  return false;
}

bool frmMain::cmdFirst_Action(fw::EventArgs&) {
  txtAnswer->SetVisible(false);
  if (cmdVideo->Visible()) {
    Refresh();  // clears what the video left on the window
    cmb1->SetFocus();
    cmdNext->SetFocus();
  }
  txtSet->SetText("1");
  if (rs) rs->MoveFirst();
  if (wq) wq->MoveFirst();
  UpdateDisplay();
  ProgressBar1->SetValue(data::ToInt(txtSet->Text()));
  ClearAnswerControls(true);
  FinishMove();
  return false;
}

bool frmMain::cmdPrevious_Action(fw::EventArgs&) {
  txtAnswer->SetVisible(false);
  if (cmdVideo->Visible()) {
    Refresh();  // clears what the video left on the window
    cmb1->SetFocus();
    cmdNext->SetFocus();
  }
  if (data::ToInt(txtSet->Text()) > 1) {
    txtSet->SetText(study::NumberText(data::ToInt(txtSet->Text()) - 1));
    if (rs) rs->MovePrevious();
    if (wq) wq->MovePrevious();
  }
  UpdateDisplay();
  ProgressBar1->SetValue(data::ToInt(txtSet->Text()));
  ClearAnswerControls(true);
  FinishMove();
  return false;
}

bool frmMain::cmdLast_Action(fw::EventArgs&) {
  txtAnswer->SetVisible(false);
  if (cmdVideo->Visible()) {
    Refresh();  // clears what the video left on the window
    cmb1->SetFocus();
    cmdNext->SetFocus();
  }
  txtSet->SetText(txtCount->Text());
  if (rs) rs->MoveLast();
  if (!SameText(txtK->Text(), data::kAllChapters) && wq) {
    // Walk the marks forward to the row of the last position. When no row ahead has
    // that ID (an empty set, or marks already beyond it) the marks stay where they were.
    const int start = wq->Position();
    if (!wq->FindForward("ID", txtCount->Text())) wq->MoveTo(start);
    txtKey->SetText(wq->Field("ID"));
  }
  UpdateDisplay();
  ProgressBar1->SetValue(data::ToInt(txtSet->Text()));
  ClearAnswerControls(true);
  FinishMove();
  return false;
}

bool frmMain::Timer5_Action(fw::EventArgs&) {
  cmdFirst->Push();
  return false;
}
