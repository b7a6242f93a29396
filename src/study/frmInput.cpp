/*
 * Asks how many questions a random test should have and at which level. Opening it fills the level
 * popup with three names, with the first one chosen. OK reconnects to the study database, rejects
 * an empty or non-numeric count, and copies the level name into the study window. The hidden
 * txtTrace field then picks the test: "1" copies the count across, draws from the current chapter
 * and closes the prompt. "2" does the same over the whole bank. Any other value leaves the prompt
 * open.
 */
#include "study/frmInput.h"

#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "shell/MenuBars.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

// clang-format off
const fw::DesignTable kInputDesign = {
  // name        type          container left top  width height text        shown  enabled handlers
  {"lblTitle",  "Label",      "",        20,  22,  381, 25,    "lblTitle",  true,  true,   "",
     {{"Alignment", "center"}, {"TextColor", "#000000"}}},
  {"txtInput",  "TextField",  "",        179, 51,  62,  20,    "",          true,  true,   "",
     {{"Alignment", "center"}}},
  {"cmb3",      "PopupMenu",  "",        140, 83,  140, 20,    "",          true,  true,   ""},
  {"cmdOK",     "PushButton", "",        119, 197, 73,  20,    "Ok",        true,  true,   "Action",
     {{"Default", "1"}}},
  {"cmdCancel", "PushButton", "",        226, 197, 73,  20,    "Cancel",    true,  true,   "Action",
     {{"Cancel", "1"}}},
  {"txtTrace",  "TextField",  "",        391, 115, 30,  26,    "",          false, true,   "",
     {{"ReadOnly", "1"}}},
};
// clang-format on

const QString kChapterTest = QStringLiteral("1");
// These are the two values txtTrace is compared against in cmdOK_Action.
const QString kBankTest = QStringLiteral("2");

}  // namespace

void frmInput::Layout() {
  // No bar of its own: the application's bar shows, and its Quit item quits.
  SetMenuBar(MenuBar1());
  // Returning true reports the Quit item as handled.
  OnMenu("FileQuit", [] { fw::Quit(0); return true; });
  SetPlacement(2);  // centred on the main screen
  SetSize(421, 237);
  SetFrame(MovableModal);
  SetTitle("Larkspoint Software");
  SetCloseButton(true);
  SetResizeable(false);
  SetMaximizeButton(false);
  SetMinimizeButton(true);
}

void frmInput::CreateControls() {
  ApplyDesign(kInputDesign);
  Bind(lblTitle, "lblTitle");
  Bind(txtInput, "txtInput");
  Bind(cmb3, "cmb3");
  Bind(cmdOK, "cmdOK");
  Bind(cmdCancel, "cmdCancel");
  Bind(txtTrace, "txtTrace");
  Wire("cmdOK", fw::events::kAction, [this] { cmdOK_Action(); });
  Wire("cmdCancel", fw::events::kAction, [this] { cmdCancel_Action(); });
}

void frmInput::Event_Open() {
  txtInput->SetFocus();
  // With row 0 chosen, an untouched popup yields the both-levels name.
  cmb3->AddRow(data::kLevelNameBoth);
  cmb3->AddRow(data::kLevelName1);
  cmb3->AddRow(data::kLevelName2);
  cmb3->SetListIndex(0);
}

void frmInput::cmdOK_Action() {
  // The connection is opened on every OK, before the count is checked, even when the field is
  // empty.
  data::OpenStudyDatabase(KT9D);  // on failure: the message, and the program ends
  txtInput->SetFocus();
  // An empty count returns silently, without a message.
  if (txtInput->Text().isEmpty()) return;
  if (!data::ParseCount(txtInput->Text())) {
    fw::MsgBox("You must enter a numeric value.");
    return;
  }
  frmMain& main = fw::Get<frmMain>();
  // The level is copied before the mode is tested, so an unknown mode still changes txtKL.
  main.txtKL->SetText(cmb3->Text());
  if (txtTrace->Text() == kChapterTest) {
    main.txtInput->SetText(txtInput->Text());
    main.CallRandomChapter();
    Close();
  } else if (txtTrace->Text() == kBankTest) {
    main.txtInput->SetText(txtInput->Text());
    main.CallRandomAll();
    Close();
  }
}

void frmInput::cmdCancel_Action() { Close(); }
