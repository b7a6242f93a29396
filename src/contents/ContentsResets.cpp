// The contents window's Question Memory reset ("Reset Stats"), the replacement of the
// database ("Replace Database With New Copy") and the name prompt before the progress
// window ("Tell Me How I'm Doing").

#include "contents/ChapterNames.h"
#include "contents/frmContents.h"
#include "data/SettingsRows.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"
#include "framework/SafeFiles.h"
#include "framework/Speech.h"
#include "progress/frmRemember.h"
#include "study/frmMain.h"

namespace {

const QString kCR = QStringLiteral("\r");

}  // namespace

// ---- Reset Stats ----

void frmContents::cmdReset_Action() {
  const QString chapter = txtK->Text();
  const bool wholeBank = data::IsAllChapters(chapter);
  const QString first = wholeBank ? "Are you sure you want to delete the Question Memory For The Entire Database? "
                                  : "Are you sure you want to delete the Question Memory For This Chapter? ";
  const QString explanation =
      "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
      "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
  if (fw::AskYesNo(first + kCR + kCR + explanation)) {
    SetMouseCursor(fw::cursors::kWait);
    fw::Transaction reset(KT9D);
    bool ok = reset.Open();
    if (ok && wholeBank) {
      ok = KT9D.SQLExecute("UPDATE Questions SET X = ?, Remember = ?", QString(), data::kFlagUnanswered);
    } else if (ok) {
      // Every spelling under which the questions keep this chapter.
      QStringList stored;
      if (fw::RecordSetPtr set = KT9D.SQLSelect("SELECT DISTINCT Chapter FROM Questions"))
        for (set->MoveFirst(); !set->Eof(); set->MoveNext()) stored << set->Field("Chapter");
      for (const QString& s : contents::MatchingChapterNames(stored, chapter))
        ok = ok && KT9D.SQLExecute("UPDATE Questions SET X = ?, Remember = ? WHERE Chapter = ?", QString(),
                                   data::kFlagUnanswered, s);
    }
    ok = ok && reset.Commit();
    SetMouseCursor(fw::cursors::kArrow);
    if (!ok) fw::TellWriteFailed(KT9D);
  }
  // A study window still open (a hidden one left by "Print") holds the old flags.
  if (frmMain* main = fw::Existing<frmMain>()) main->Close();
  cmdGet->Push();
}

// ---- Replace Database With New Copy ----

bool frmContents::_Options_Upgrade_Action() {
  if (!fw::AskYesNo("WARNING --- You are about to delete the current database and replace it with a new database of "
                    "questions.  You will lose all your current questions, and the database will be replaced with "
                    "the default database stored in your Applications Folder.  The process cannot be undone!! Are "
                    "You sure you want to do this???? ")) {
    fw::MsgBox("No Changes were made to you database.  Operation cancelled");
    return false;
  }
  KT9D.Close();
  // Only the program's own two places, each by its fixed name ("Larkspoint Data", never a
  // typed or stored name): the Library copy of the database goes to the trash, the
  // program's folder in the Preferences folder is removed. Neither is touched when a
  // link stands anywhere on its way.
  const fw::FolderItem library = fw::FolderItem::ApplicationSupportFolder();
  fw::MovePlainFileToTrash(library,
                           fw::FolderItem(library.Path() + "/" + data::kDataFolderName + "/" + data::kDatabaseFileName));
  const fw::FolderItem preferences = fw::FolderItem::PreferencesFolder();
  fw::DeletePlainFolder(preferences, fw::FolderItem(preferences.Path() + "/" + data::kDataFolderName));
  fw::MsgBox("The program will now close.  The application will close. Restart to complete the process.");
  fw::Quit(0);
}

// ---- the name prompt ----

void frmContents::cmdCharts_Action() {
  const QString name = txtEnterName->Text();
  if (name.isEmpty()) {
    fw::Speak("Greetings from Larkspoint Software.  Before we start I would like to know your name.  Please enter "
              "one in the box I have provided you",
              false);
    txtEnterName->SetVisible(true);
    cmdOK->SetVisible(true);
    cmdReport2->SetVisible(false);
    txtEnterName->SetFocus();
    return;
  }
  frmRemember& progress = fw::Get<frmRemember>();
  progress.txtTitle->SetText("Lowest Scored Chapters For " + name);
  progress.Show();
  cmdReport2->SetVisible(true);
}

bool frmContents::txtEnterName_KeyDown(fw::EventArgs& e) {
  if (e.key == QString(QChar(13))) cmdOK->Push();
  return false;
}

void frmContents::cmdOK_Action() {
  const QString name = txtEnterName->Text();
  fw::Speak("Thank you " + name + "_. I will make a note of that.", false);
  // Through an edited row, so the name is stored exactly as typed.
  data::RecallSettings recall(KT9D);
  if (recall.Exists()) {
    if (!fw::StoreWhole(KT9D, [&] { return recall.Write(data::RecallSettings::StudentName, name); })) return;
  }
  cmdOK->SetVisible(false);
  txtEnterName->SetVisible(false);
  fw::Get<frmRemember>().Show();
}
