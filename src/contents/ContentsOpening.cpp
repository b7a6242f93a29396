// The contents window's opening, the chapter choice (list, "Select All Chapters", double
// click) and its menu commands.

#include "appearance/Skins.h"
#include "contents/frmContents.h"
#include "data/SettingsRows.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Web.h"
#include "shell/frmAbout.h"
#include "study/frmMain.h"

void frmContents::Open() {
  ResizeMode(ResizeLive);
  AddMenuHandlers();
  // Shows "Cannot open the database.  Aborting." and quits when the file cannot be used.
  data::OpenStudyDatabase(KT9D);
  grpQuizForge->SetVisible(true);

  rs = KT9D.SQLSelect("select * from Chapters");
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) List1->AddRow(rs->Field("Chapter"));

  GetTotalTime();
  GetScore();

  for (const QString& name : appearance::SkinNames()) cmbSkin->AddRow(name);
  ApplyStoredSkin();

  GetLastScore();

  const data::RecallSettings recall(KT9D);
  txtDetect->SetText(recall.Text(data::RecallSettings::SizeMode));
  SetTitle(Title() + " - " + txtDetect->Text());
  txtEnterName->SetText(recall.Text(data::RecallSettings::StudentName));

  ApplySizeModeItems();

  cmdGet->Push();
  AfterFirstPaint([this] { appearance::ReadStudyPictures(txtSkin->Text()); });
}

void frmContents::AddMenuHandlers() {
  OnMenu("FileQuit", [this] { return _FileQuit_Action(); });
  OnMenu("FileEnd", [this] { return _FileEnd_Action(); });
  OnMenu("mnuMax", [this] { return _mnuMax_Action(); });
  OnMenu("mnuNormal", [this] { return _mnuNormal_Action(); });
  OnMenu("mnuDeleteStudyAllChapters", [this] { return _mnuDeleteStudyAllChapters_Action(); });
  OnMenu("mnuResetTimeCurrentChapter", [this] { return _mnuResetTimeCurrentChapter_Action(); });
  OnMenu("Options_Upgrade", [this] { return _Options_Upgrade_Action(); });
  OnMenu("AccessC", [this] { return _AccessC_Action(); });
  OnMenu("Help_User_Guide", [this] { return _Help_User_Guide_Action(); });
  OnMenu("HelpAccessInstructionVideos", [this] { return _HelpAccessInstructionVideos_Action(); });
  OnMenu("HelpAboutTallowmere", [this] { return _HelpAboutTallowmere_Action(); });
}

void frmContents::List1_Change() {
  // A list left without a chosen row (the user deselected it with Ctrl+click or
  // Ctrl+Space, the list was refilled, the chosen chapter was deleted) chooses the whole
  // bank: the chapter selector never turns empty, so no command opens a session on no
  // chapter. The source field names no chapter, and the high score and study time are
  // the whole bank's (none), so neither shows a chapter that is no longer chosen.
  if (List1->ListIndex() < 0) {
    txtNewChapter->SetText("");
    cmdDelete->SetEnabled(false);
    fw::EventArgs none;
    Reset_MouseDown(none);
    GetLastScore();
    return;
  }
  const QString row = List1->Text();
  txtChapter->SetText(row);
  txtNewChapter->SetText(row);
  cmdDelete->SetEnabled(!txtChapter->Text().isEmpty());
  cmdLoadChapter->SetEnabled(!data::IsAllChapters(txtChapter->Text()));
  txtK->SetText(row);
  txtNewMinutes->SetText("");
  txtNewHours->SetText("");
  txtKL->SetText("");
  lblCurrent->SetText("");
  GetLastScore();
  cmdGet->Push();
}

bool frmContents::Reset_MouseDown(fw::EventArgs&) {
  txtKL->SetText("");
  cmdLoadChapter->SetEnabled(false);
  txtK->SetText(data::kAllChapters);
  txtChapter->SetText(data::kAllChapters);
  GetTotalTime();
  cmdGet->Push();
  return false;
}

void frmContents::List1_DoubleClick() {
  // A study window left behind by an earlier command would be shown without opening on
  // this choice; a session always starts in a fresh one.
  if (frmMain* leftover = fw::Existing<frmMain>()) leftover->CloseUnsaved();
  fw::Get<frmMain>().Show();
  txtNewMinutes->SetText("");
  txtNewHours->SetText("");
  Hide();
}

bool frmContents::_FileQuit_Action() { fw::Quit(0); }

bool frmContents::_FileEnd_Action() { fw::Quit(0); }

bool frmContents::_AccessC_Action() {
  fw::ShowURL(fw::kMakerSite);
  return false;
}

bool frmContents::_Help_User_Guide_Action() {
  fw::ShowURL(fw::kMakerSite + "/UserGuide.pdf");
  return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action() {
  fw::ShowURL(fw::kMakerSite + "/video1");
  return false;
}

bool frmContents::_HelpAboutTallowmere_Action() {
  fw::Get<frmAbout>().Show();
  return false;
}
