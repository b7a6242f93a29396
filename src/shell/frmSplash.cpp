#include "shell/frmSplash.h"

#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"
#include "speller/RedozUvudori.h"

const QString frmSplash::kDatabaseKeySetting = QStringLiteral("Database Key");

namespace {

// clang-format off
const fw::DesignTable kSplashDesign = {
  // name           type           container  left  top  width height text             shown  enabled handlers
  {"cmdLaunch",    "PushButton",  "",         13,  585, 122,  21,   "Launch Program", true,  true,  "Action"},
  {"cmdExit",      "PushButton",  "",         780, 585, 60,   21,   "Exit",           true,  true,  "Action"},
  {"Canvas4",      "ImageWell",   "",         0,   0,   858,  562,  "",               true,  true,  ""},
  {"Timer1",       "Timer",       "",         0,   0,   0,    0,    "",               true,  true,  "Action",
     {{"Period", "15000"}, {"Mode", "1"}}},
  {"MoviePlayer1", "MoviePlayer", "Canvas4",  214, 299, 93,   66,   "",               true,  true,  ""},
  {"StaticText26", "Label",       "Canvas4",  745, 94,  85,   18,   "Build 4.02 S",   true,  true,  "",
     {{"Bold", "1"}, {"Underline", "1"}, {"Alignment", "right"}, {"TextColor", "#ffffff"}}},
  {"StaticText21", "Label",       "Canvas4",  693, 69,  137,  21,   "Apple Macintosh", true, true,  "",
     {{"Bold", "1"}, {"Alignment", "right"}, {"TextColor", "#ffffff"}}},
  {"cmdEncrypt",   "PushButton",  "Canvas4",  568, 267, 74,   22,   "Encrypt",        false, true,  "Action"},
  {"PushButton1",  "PushButton",  "Canvas4",  485, 234, 139,  20,   "Decrypt",        false, true,  "Action"},
};
// clang-format on

}  // namespace

frmSplash::frmSplash() = default;

void frmSplash::Layout() {
  SetPlacement(2);
  SetSize(850, 626);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  // A floating start-up window without title or window buttons; no menu bar shows
  // while it is in front.
  SetFrame(FloatingNoTitle);
  SetBackColor(QColor(0xff, 0xff, 0xff));
  SetHasBackColor(false);
  SetTitle(QString());
  SetCloseButton(false);
  SetResizeable(false);
  SetMaximizeButton(false);
  SetMinimizeButton(false);
}

void frmSplash::CreateControls() {
  ApplyDesign(kSplashDesign);
  Bind(cmdLaunch, "cmdLaunch");
  Bind(cmdExit, "cmdExit");
  Bind(Canvas4, "Canvas4");
  Bind(Timer1, "Timer1");
  Bind(MoviePlayer1, "MoviePlayer1");
  Bind(StaticText26, "StaticText26");
  Bind(StaticText21, "StaticText21");
  Bind(cmdEncrypt, "cmdEncrypt");
  Bind(PushButton1, "PushButton1");

  Canvas4->SetImage(fw::Picture::FromResources("KT9-Mac1.jpg"));
  // The player only plays the start-up sound: no controller is shown.
  MoviePlayer1->SetController(false);

  Wire("cmdLaunch", fw::events::kAction, [this] { cmdLaunch_Action(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("Timer1", fw::events::kAction, [this] { Timer1_Action(); });
  Wire("cmdEncrypt", fw::events::kAction, [this] { cmdEncrypt_Action(); });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
}

void frmSplash::Event_Open() {
  // The dictionary's item is formed only inside a folder that is there: without the
  // "base dictionary" folder the checker stays without a dictionary and nothing is said.
  // A folder whose dictionary file is missing is the checker's to report.
  const fw::FolderItem folder = fw::FolderItem::ApplicationFolder().Child(kBaseDictionaryFolder);
  if (folder.Directory()) RedozUvudori_initialize(folder.Child(kBaseDictionaryName));
  RedozUvudori_maxSuggestions = 5;

  // The splash's own connection; its outcome is not acted upon here: a missing or
  // damaged database is reported by the contents window when it opens. The file is
  // checked as every window's first connection checks it, before the engine would lay
  // its side files beside a file that is then refused.
  data::TryOpenStudyDatabase(KT9D);

  // The chime starts once the splash is on screen; its audio output is readied on the
  // sound thread, so neither the window nor Launch ever waits for it.
  AfterFirstPaint([this] { StartChime(); });
}

void frmSplash::StartChime() {
  if (!Visible()) return;  // launched already
  // A missing sound leaves the player without a movie, an unplayable one is silent.
  const fw::FolderItem sound = fw::FolderItem::ApplicationFolder().Child("splash1.aif");
  if (sound.Exists() && MoviePlayer1->OpenSound(sound.Path())) MoviePlayer1->Play();
}

void frmSplash::cmdLaunch_Action() {
  fw::Get<frmContents>().Show();
  Hide();
  MoviePlayer1->Stop();
  // The timer cannot launch a second time.
  Timer1->SetMode(0);
}

void frmSplash::Timer1_Action() {
  cmdLaunch->Push();
  Close();
}

void frmSplash::cmdExit_Action() { fw::Quit(0); }

// The two hidden buttons encrypt the study database with the key of the setting, or
// remove an encryption. No code shows or pushes them.
void frmSplash::cmdEncrypt_Action() {
  const fw::FolderItem setting = fw::FolderItem::PreferencesFolder()
                                     .Child(data::kDataFolderName)
                                     .Child(kDatabaseKeySetting);
  bool ok = false;
  const QStringList lines = setting.ReadLines(&ok);
  if (!ok || lines.isEmpty() || lines.first().isEmpty()) {
    fw::MsgBox("No database key is set.");
    return;
  }
  SetDatabaseKey(lines.first());
}

void frmSplash::PushButton1_Action() { SetDatabaseKey(QString()); }

void frmSplash::SetDatabaseKey(const QString&) {
  // The SQLite library the program is built with has no encryption: the database is
  // left exactly as it is.
  fw::MsgBox("This database cannot be encrypted or decrypted: the database library has "
             "no encryption.");
}
