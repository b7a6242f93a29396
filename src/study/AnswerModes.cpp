// The five answer modes: the Options menu commands that choose one (stored at once in the
// settings row), the controls and menu items each mode shows or hides, the rule that
// shows only the correct answer, and the Cheat button of "Don't Tell Me How I'm Doing".

#include "data/SettingsRows.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "shell/MenuBars.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

using study::SameText;

namespace {

const QString kCheat = QStringLiteral("Cheat");
const QString kHideScore = QStringLiteral("Hide score?");

void ShowItem(const QString& name, bool shown) {
  if (fw::MenuItem* item = MenuBar2()->Child(name)) item->SetVisible(shown);
}

}  // namespace

// The controls of a mode. The menu bar outlives the window, so a session's opening first
// puts the four mode items back to their design state (all shown) before it applies the
// stored mode; the opening also leaves the score group alone in the first three modes
// and changes nothing for "Show Only Correct Answer" or an unknown value.
void frmMain::ApplyAnswerModeControls(const QString& mode, bool opening) {
  const QString items[] = {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"};
  const QString modes[] = {data::kModeUseAnswerButton, data::kModeBypassAnswerButton, data::kModeTurboAnswer,
                           data::kModeDontTellMe};
  int index = -1;
  for (int i = 0; i < 4; ++i)
    if (SameText(mode, modes[i])) index = i;
  const bool showOnly = SameText(mode, data::kModeShowOnlyCorrect);

  if (opening) {
    for (const QString& item : items) ShowItem(item, true);
    if (index < 0) return;
  } else if (index < 0 && !showOnly) {
    return;
  }
  for (int i = 0; i < 4; ++i) ShowItem(items[i], i != index);
  cmdAnswer2->SetVisible(index == 0);
  cmdCheat->SetVisible(index == 3);
  if (index == 3)
    grp1->SetVisible(false);
  else if (!opening)
    grp1->SetVisible(true);

  if (!opening) {
    if (showOnly)
      CallAnswerShow();
    else
      for (auto* a : {txtA, txtB, txtC, txtD}) a->SetVisible(true);
  }
}

// The mode field and the controls show a mode once the file holds it; a mode the file
// refuses leaves the window in the mode it had.
void frmMain::ChooseAnswerMode(const QString& mode) {
  data::Settings settings(KT9D);
  if (!fw::StoreWhole(KT9D, [&] { return settings.Write({{data::Settings::AnswerMode, mode.trimmed()}}); })) return;
  txtOption->SetText(settings.Text(data::Settings::AnswerMode));
  ApplyAnswerModeControls(mode, false);
}

bool frmMain::_mnuUserAnswerButton_Action() {
  ChooseAnswerMode(data::kModeUseAnswerButton);
  return false;
}
bool frmMain::_mnuBipassAnswerButton_Action() {
  ChooseAnswerMode(data::kModeBypassAnswerButton);
  return false;
}
bool frmMain::_OptionsTurboAnswer_Action() {
  ChooseAnswerMode(data::kModeTurboAnswer);
  return false;
}
bool frmMain::_OptionsDontTell_Action() {
  ChooseAnswerMode(data::kModeDontTellMe);
  return false;
}
bool frmMain::_OptionShowCorrect_Action() {
  ChooseAnswerMode(data::kModeShowOnlyCorrect);
  return false;
}

void frmMain::CallAnswerShow() {
  const QString letter = txtAnswer->Text();
  auto only = [this](fw::TextArea* shown) {
    for (auto* a : {txtA, txtB, txtC, txtD}) a->SetVisible(a == shown);
  };
  if (SameText(letter, "A")) {
    only(txtA);
  } else if (SameText(letter, "B")) {
    only(txtB);
  } else if (SameText(letter, "C")) {
    only(txtC);
  } else if (SameText(letter, "D")) {
    const QString d = txtD->Text();
    if (SameText(d, "All the above.") || SameText(d, "All of the above"))
      for (auto* a : {txtA, txtB, txtC, txtD}) a->SetVisible(true);
    else
      only(txtD);
  }
}

bool frmMain::cmdCheat_Action(fw::EventArgs&) {
  if (SameText(cmdCheat->Caption(), kHideScore)) {
    grp1->SetVisible(false);
    cmdCheat->SetCaption(kCheat);
    return false;
  }
  if (fw::AskYesNo("Its builds character to face the unknown. Do you really want to see how you are doing on this test? ")) {
    fw::MsgBox("I am disappointed");
    grp1->SetVisible(true);
    cmdCheat->SetCaption(kHideScore);
  } else {
    fw::MsgBox("You are truly bold?");
  }
  return false;
}

// A second Answer button that no command shows or pushes; it takes an answer on its own,
// counting every press.
bool frmMain::cmdAnswer_Action(fw::EventArgs&) {
  fw::Speak(" ", true);
  lblX->SetText(data::kFlagSet);
  cmdSave2->SetEnabled(true);
  cmdSave2->Push();
  cmdSave->SetEnabled(false);
  if (HasCurrentQuestion()) {
    // The press's writes are one answer: stored together, and counted only then.
    fw::Transaction answer(KT9D);
    const QString correct = txtCorrect->Text(), incorrect = txtIncorrect->Text();
    rs->Edit();
    txtRemember->SetText(data::kFlagSet);
    rs->SetField("Remember", txtRemember->Text().trimmed());
    bool stored = answer.Open() && rs->Update();
    const std::pair<fw::RadioButton*, QString> choices[] = {{optA, "A"}, {optB, "B"}, {optC, "C"}, {optD, "D"}};
    for (const auto& [choice, letter] : choices) {
      if (!stored || !choice->Value()) continue;
      rs->Edit();
      if (SameText(letter, txtAnswer->Text())) {
        txtCorrect->SetText(study::Incremented(txtCorrect->Text()));
        txtSA->SetText("Correct");
        txtX->SetText("");
        rs->SetField("X", txtX->Text().trimmed());
      } else {
        txtSA->SetText("Incorrect");
        txtIncorrect->SetText(study::Incremented(txtIncorrect->Text()));
        for (fw::TextField* f : {txtX, txtElephant, txtE}) f->SetText(data::kFlagSet);
        rs->SetField("X", txtX->Text().trimmed());
        rs->SetField("Elephant", txtElephant->Text().trimmed());
        rs->SetField("E", txtE->Text().trimmed());
      }
      stored = rs->Update();
      if (letter == "D") GetLights();
      rs->Edit();
      txtSnoop->SetText(letter);
      rs->SetField("snoop", txtSnoop->Text().trimmed());
      stored = stored && rs->Update();
    }
    if (!stored || !answer.Commit()) {
      txtCorrect->SetText(correct);
      txtIncorrect->SetText(incorrect);
      fw::TellWriteFailed(KT9D);
      return false;
    }
  }
  const QString mode = txtOption->Text();
  if (SameText(mode, data::kModeUseAnswerButton) || SameText(mode, data::kModeBypassAnswerButton)) {
    txtAnswer->SetVisible(true);
    txtSA->SetVisible(true);
  }
  txtCount1->SetText(study::Incremented(txtCount1->Text()));
  txtScore->SetText(study::ScoreText(txtCorrect->Text(), txtIncorrect->Text()));
  if (chkSpeak->Value()) CallSpeak();
  if (SameText(mode, data::kModeTurboAnswer)) txtSA->SetVisible(true);
  if (SameText(mode, data::kModeTurboAnswer) || SameText(mode, data::kModeDontTellMe)) cmdNext->Push();
  GetLights();
  return false;
}
