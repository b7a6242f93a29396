// The start-up window: its design, its opening (dictionary, connection, sound), the two
// ways of launching the program, "Exit", and the hidden database-key buttons.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include "Fixtures.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "framework/FolderItem.h"
#include "framework/SoundThread.h"
#include "shell/MenuBars.h"
#include "shell/frmSplash.h"
#include "speller/RedozUvudori.h"

namespace {

// The files the splash looks for beside the program. The test program's folder stands
// for the application's folder: each test lays there only what it needs.
class SplashTest : public HwTest {
 protected:
  // Each test lays its own application folder, so the built one is never touched.
  void SetUp() override {
    HwTest::SetUp();
    ASSERT_TRUE(mAppDir.isValid());
    fw::App::Instance().SetApplicationFolder(mAppDir.path());
    RedozUvudori_reset();
    RemoveAppFiles();
  }
  void TearDown() override {
    HwTest::TearDown();
    RemoveAppFiles();
    RedozUvudori_reset();
    fw::App::Instance().SetApplicationFolder(HW_APP_DIR);
  }
  QTemporaryDir mAppDir;

  static fw::FolderItem AppFolder() { return fw::FolderItem::ApplicationFolder(); }
  static fw::FolderItem DictionaryFolder() { return AppFolder().Child(kBaseDictionaryFolder); }
  static QString SoundPath() { return AppFolder().Child("splash1.aif").Path(); }

  static void RemoveAppFiles() {
    QDir(DictionaryFolder().Path()).removeRecursively();
    QFile::remove(SoundPath());
  }
  static void LayDictionary() {
    ASSERT_TRUE(DictionaryFolder().CreateAsFolder());
    ASSERT_TRUE(fw::FolderItem(HW_SPELL_FIXTURE).CopyFileTo(DictionaryFolder().Child(kBaseDictionaryName)));
  }
  static void LaySound() {
    const QString built = QString(HW_APP_DIR) + "/splash1.aif";
    if (QFile::exists(built)) {
      ASSERT_TRUE(QFile::copy(built, SoundPath()));
    } else {
      QFile f(SoundPath());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("FORM");
    }
  }

  // Every file below the test's home with its size and time: "nothing written" means
  // this stays the same.
  QStringList HomeSnapshot() const {
    QStringList out;
    QDirIterator it(Home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo fi(it.next());
      out << fi.filePath() + " " + QString::number(fi.size()) + " " +
                 QString::number(fi.lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
  }

  frmSplash& Splash() { return fw::Get<frmSplash>(); }
  // Lets the event loop run until the splash's chime has started (at most three seconds).
  static bool AwaitChime(frmSplash& s) {
    for (int i = 0; i < 300 && s.MoviePlayer1->Source().isEmpty(); ++i) Pump(10);
    return !s.MoviePlayer1->Source().isEmpty();
  }
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
};

TEST_F(SplashTest, DesignGivesTheWindowAndItsNineControls) {
  LayDictionary();
  frmSplash& s = Splash();
  EXPECT_EQ(s.Width(), 850);
  EXPECT_EQ(s.Height(), 626);
  EXPECT_EQ(s.Placement(), 2);
  EXPECT_EQ(s.FrameKind(), fw::Window::FloatingNoTitle);
  EXPECT_EQ(s.Title(), "");
  EXPECT_FALSE(s.CloseButton());
  EXPECT_FALSE(s.Resizeable());
  EXPECT_EQ(s.GetMenuBar(), nullptr);  // no menu bar while it is in front
  EXPECT_TRUE(s.Visible());

  struct Row {
    const char* name;
    const char* type;
    const char* container;
    int left, top, width, height;
    const char* text;
    bool visible;
  };
  const Row rows[] = {
      {"cmdLaunch", "PushButton", "", 13, 585, 122, 21, "Launch Program", true},
      {"cmdExit", "PushButton", "", 780, 585, 60, 21, "Exit", true},
      {"Canvas4", "ImageWell", "", 0, 0, 858, 562, "", true},
      {"Timer1", "Timer", "", 0, 0, 0, 0, "", true},
      {"MoviePlayer1", "MoviePlayer", "Canvas4", 214, 299, 93, 66, "", true},
      {"StaticText26", "Label", "Canvas4", 745, 94, 85, 18, "Build 4.02 S", true},
      {"StaticText21", "Label", "Canvas4", 693, 69, 137, 21, "Apple Macintosh", true},
      {"cmdEncrypt", "PushButton", "Canvas4", 568, 267, 74, 22, "Encrypt", false},
      {"PushButton1", "PushButton", "Canvas4", 485, 234, 139, 20, "Decrypt", false},
  };
  ASSERT_EQ(s.ControlCount(), 9);
  for (int i = 0; i < 9; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    fw::Control* c = s.Control(i);
    EXPECT_EQ(c->Name(), r.name);
    EXPECT_EQ(c->ClassName(), r.type);
    auto* rc = dynamic_cast<fw::RectControl*>(c);
    if (!rc) continue;
    EXPECT_EQ(rc->Parent() ? rc->Parent()->Name() : QString(), r.container);
    EXPECT_EQ(rc->Left(), r.left);
    EXPECT_EQ(rc->Top(), r.top);
    EXPECT_EQ(rc->Width(), r.width);
    EXPECT_EQ(rc->Height(), r.height);
    EXPECT_EQ(rc->Text(), r.text);
    EXPECT_EQ(rc->Visible(), r.visible);
  }
  for (fw::Label* l : {s.StaticText26, s.StaticText21}) {
    EXPECT_TRUE(l->Bold());
    EXPECT_EQ(l->Alignment(), 3);
    EXPECT_EQ(l->TextColor(), QColor("#ffffff"));
  }
  EXPECT_TRUE(s.StaticText26->Underline());
  EXPECT_FALSE(s.StaticText21->Underline());
  EXPECT_EQ(s.Timer1->Mode(), 1);
  EXPECT_EQ(s.Timer1->Period(), 15000);
  EXPECT_FALSE(s.MoviePlayer1->Controller());
  EXPECT_TRUE(s.cmdLaunch->IsShown());
  EXPECT_TRUE(s.cmdExit->IsShown());
  // Neither hidden button can be seen or reached.
  EXPECT_FALSE(s.cmdEncrypt->IsShown());
  EXPECT_FALSE(s.PushButton1->IsShown());
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(SplashTest, OpeningReadiesTheDictionaryAndCreatesAnEmptyUserDictionary) {
  LayDictionary();
  Splash();
  EXPECT_TRUE(responder().Messages().isEmpty());
  EXPECT_EQ(RedozUvudori_maxSuggestions, 5);
  EXPECT_TRUE(RedozUvudoriDB);
  EXPECT_FALSE(wordSpelledWrong("nozzle", false));
  EXPECT_FALSE(wordSpelledWrong("Ladder", false));
  EXPECT_TRUE(wordSpelledWrong("nozle", false));
  const fw::FolderItem user = DictionaryFolder().Child(kUserDictionaryName);
  EXPECT_TRUE(user.Exists());
  EXPECT_EQ(user.Length(), 0);
}

TEST_F(SplashTest, UserDictionaryWordsCountAsSpelledRight) {
  LayDictionary();
  ASSERT_TRUE(DictionaryFolder().Child(kUserDictionaryName).WriteLines({"Tervane"}));
  Splash();
  EXPECT_FALSE(wordSpelledWrong("Tervane", false));
  EXPECT_TRUE(wordSpelledWrong("Tervan", false));
  EXPECT_EQ(DictionaryFolder().Child(kUserDictionaryName).ReadLines(), QStringList{"Tervane"});
}

// Without the "base dictionary" folder no item can be formed: the checker stays without
// a dictionary and nothing is said. A folder whose dictionary cannot be read is reported.
TEST_F(SplashTest, UnreadableDictionaryIsReportedAndTheSplashGoesOn) {
  struct Case {
    const char* what;
    std::function<void()> lay;
    QStringList messages;
  };
  const QStringList reported{"The spelling database could not be opened."};
  const Case cases[] = {
      {"no folder", [] {}, {}},
      {"a file where the folder should be",
       [] {
         QFile f(DictionaryFolder().Path());
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       {}},
      {"folder without the file", [] { ASSERT_TRUE(DictionaryFolder().CreateAsFolder()); }, reported},
      {"a file that is no word list",
       [] {
         ASSERT_TRUE(DictionaryFolder().CreateAsFolder());
         ASSERT_TRUE(DictionaryFolder().Child(kBaseDictionaryName).WriteLines({"hose"}));
       },
       reported},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveAppFiles();
    QFile::remove(DictionaryFolder().Path());
    RedozUvudori_reset();
    responder().ClearMessages();
    c.lay();
    frmSplash& s = Splash();
    EXPECT_EQ(responder().Messages(), c.messages);
    EXPECT_FALSE(RedozUvudoriDB);
    EXPECT_EQ(RedozUvudori_maxSuggestions, 5);
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.Timer1->Mode(), 1);
    s.Close();
  }
  QFile::remove(DictionaryFolder().Path());
}

TEST_F(SplashTest, StartupSoundPlaysFromTheApplicationFolderAndAMissingOneIsSilent) {
  LayDictionary();
  {
    frmSplash& s = Splash();
    Pump(50);
    EXPECT_TRUE(s.MoviePlayer1->Source().isEmpty());
    EXPECT_FALSE(s.MoviePlayer1->IsPlaying());
    EXPECT_TRUE(responder().Messages().isEmpty());
    s.Close();
  }
  LaySound();
  frmSplash& s = Splash();
  ASSERT_TRUE(AwaitChime(s));
  EXPECT_EQ(QFileInfo(s.MoviePlayer1->Source()).fileName(), "splash1.aif");
  EXPECT_TRUE(responder().Messages().isEmpty());
}

// The splash shows at once; the chime (whose media back-end takes long to ready the
// first time) starts only once the window has been drawn on screen.
TEST_F(SplashTest, TheSplashIsShownBeforeTheChimeStarts) {
  LayDictionary();
  LaySound();
  frmSplash& s = Splash();
  // The opening has returned with the window shown and nothing of the chime begun.
  EXPECT_TRUE(s.Visible());
  EXPECT_TRUE(s.MoviePlayer1->Source().isEmpty());
  EXPECT_FALSE(s.MoviePlayer1->IsPlaying());
  ASSERT_TRUE(AwaitChime(s));
  EXPECT_TRUE(s.TopWidget()->windowHandle() && s.TopWidget()->windowHandle()->isExposed());
  EXPECT_TRUE(s.MoviePlayer1->IsPlaying());

  // Launched before it was drawn: the chime never starts behind the contents window.
  s.Close();
  hwtest::InstallFixtureDatabase();
  frmSplash& again = Splash();
  Run([&] { again.cmdLaunch->Push(); });
  Pump(100);
  EXPECT_TRUE(again.MoviePlayer1->Source().isEmpty());
  EXPECT_FALSE(again.MoviePlayer1->IsPlaying());
}

// The chime's audio output is readied on a thread of its own: it plays, Launch opens the
// contents window while a slow set-up is still running, and a chime readied after Launch
// is never heard.
TEST_F(SplashTest, LaunchNeverWaitsForTheChimesSetUp) {
  LayDictionary();
  LaySound();
  hwtest::InstallFixtureDatabase();
  auto await = [](const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) Pump(10);
    return done();
  };
  {
    const int started = fw::SoundThread::SoundsStartedForTests();
    frmSplash& s = Splash();
    ASSERT_TRUE(AwaitChime(s));
    EXPECT_TRUE(await([&] { return fw::SoundThread::SoundsStartedForTests() == started + 1; }));
    EXPECT_TRUE(s.MoviePlayer1->IsPlaying());
    QPointer<QWidget> top(s.TopWidget());
    s.Close();
    // The closed window goes on a later turn of the event loop, its sound with it.
    EXPECT_TRUE(await([&] { return top.isNull(); }));
  }

  struct SlowSetUp {
    SlowSetUp() { fw::SoundThread::HoldSetUpsForTests(true); }
    ~SlowSetUp() { fw::SoundThread::HoldSetUpsForTests(false); }
  } slow;
  const int started = fw::SoundThread::SoundsStartedForTests();
  const int ended = fw::SoundThread::SetUpsEndedForTests();
  frmSplash& s = Splash();
  ASSERT_TRUE(AwaitChime(s));
  Run([&] { s.cmdLaunch->Push(); });
  frmContents* contents = fw::Existing<frmContents>();
  ASSERT_NE(contents, nullptr);
  EXPECT_TRUE(contents->Visible());
  EXPECT_FALSE(s.Visible());
  EXPECT_FALSE(s.MoviePlayer1->IsPlaying());
  // The set-up was still running when the contents window opened.
  EXPECT_EQ(fw::SoundThread::SetUpsEndedForTests(), ended);
  fw::SoundThread::HoldSetUpsForTests(false);
  ASSERT_TRUE(await([&] { return fw::SoundThread::SetUpsEndedForTests() == ended + 1; }));
  Pump(50);
  EXPECT_EQ(fw::SoundThread::SoundsStartedForTests(), started);
  EXPECT_FALSE(s.MoviePlayer1->IsPlaying());
}

// An audio back end that never answers holds the chime's set-up for good. The child: a
// copy of this test program that opens the start-up window with the set-up held and
// never released, pushes Exit and then ends as the program does (the application
// object taken down with the sound thread).
const char* const kStuckChimeChildVar = "HW_STUCK_CHIME_CHILD";

class SplashStuckChimeChild : public SplashTest {};

TEST_F(SplashStuckChimeChild, ExitsWhileTheChimesSetUpNeverReturns) {
  if (qgetenv(kStuckChimeChildVar).isEmpty()) GTEST_SKIP() << "runs only as the stuck-chime test's child";
  LayDictionary();
  LaySound();
  hwtest::InstallFixtureDatabase();
  fw::SoundThread::HoldSetUpsForTests(true);  // never released: the back end never answers
  frmSplash& s = Splash();
  ASSERT_TRUE(AwaitChime(s));
  Pump(50);  // the sound thread is inside the set-up
  Run([&] { s.cmdExit->Push(); });
  ASSERT_TRUE(fw::App::Instance().Quitting());
  std::printf("EXIT PUSHED\n");
  std::fflush(stdout);
}

TEST_F(SplashTest, ExitEndsTheProgramWhileTheChimesSetUpNeverReturns) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kStuckChimeChildVar, "1");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=SplashStuckChimeChild.ExitsWhileTheChimesSetUpNeverReturns"});
  QByteArray out;
  for (int i = 0; i < 600 && !out.contains("EXIT PUSHED") && child.state() != QProcess::NotRunning; ++i) {
    child.waitForReadyRead(100);
    out += child.readAllStandardOutput();
  }
  ASSERT_TRUE(out.contains("EXIT PUSHED")) << out.toStdString() << child.readAllStandardError().toStdString();
  QElapsedTimer ending;
  ending.start();
  // The end of the test program (its leak check included) takes well under this; a
  // thread joined without a deadline never lets it end.
  const bool ended = child.waitForFinished(10000);
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  ASSERT_TRUE(ended) << "the program was still running 10 s after Exit";
  out += child.readAllStandardOutput();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString() << child.readAllStandardError().toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
  std::printf("ended %lld ms after Exit\n", static_cast<long long>(ending.elapsed()));
}

TEST_F(SplashTest, OpeningConnectsToTheStudyDatabaseAndIgnoresAFailure) {
  LayDictionary();
  {
    frmSplash& s = Splash();
    EXPECT_FALSE(s.KT9D.IsConnected());
    EXPECT_EQ(s.KT9D.DatabaseFile(), data::StudyDatabasePath());
    EXPECT_TRUE(responder().Messages().isEmpty());
    s.Close();
  }
  hwtest::InstallFixtureDatabase(false);
  EXPECT_TRUE(Splash().KT9D.IsConnected());
}

// A damaged file in WAL mode is refused by the splash's connection before the engine
// lays its side files (-wal, -shm) beside it: the folder stays as it was, the file too.
TEST_F(SplashTest, ADamagedFileIsRefusedAndItsFolderLeftAsItWas) {
  LayDictionary();
  const QString path = hwtest::InstallFixtureDatabase();
  ASSERT_TRUE(hwtest::RunSqlScript(path, "PRAGMA journal_mode=WAL;"));
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 8192);
    for (qsizetype i = 4096 + 8; i < bytes.size(); ++i) bytes[i] = char(0xAB);  // the schema stays readable
    f.seek(0);
    f.write(bytes);
  }
  const QDir folder = QFileInfo(path).absoluteDir();
  const QStringList files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  f.close();

  frmSplash& s = Splash();
  EXPECT_FALSE(s.KT9D.IsConnected());
  EXPECT_TRUE(responder().Messages().isEmpty());
  EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), files) << "while the splash is open";
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(SplashTest, LaunchShowsContentsHidesSplashStopsSoundAndStopsTheTimer) {
  LayDictionary();
  LaySound();
  hwtest::InstallFixtureDatabase();
  frmSplash& s = Splash();
  Run([&] { s.cmdLaunch->Push(); });
  frmContents* contents = fw::Existing<frmContents>();
  ASSERT_NE(contents, nullptr);
  EXPECT_TRUE(contents->Visible());
  EXPECT_EQ(contents->GetMenuBar(), MenuBar1());
  // Hidden, not closed: the instance and its connection stay.
  EXPECT_EQ(fw::Existing<frmSplash>(), &s);
  EXPECT_FALSE(s.Visible());
  EXPECT_FALSE(s.MoviePlayer1->IsPlaying());
  EXPECT_EQ(s.Timer1->Mode(), 0);
  // The timer's time passing later launches nothing more.
  Pump(50);
  EXPECT_EQ(fw::Existing<frmContents>(), contents);
  EXPECT_EQ(fw::Existing<frmSplash>(), &s);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(SplashTest, TimerLaunchesAndClosesTheSplash) {
  LayDictionary();
  hwtest::InstallFixtureDatabase();
  frmSplash& s = Splash();
  Run([&] { s.Timer1->Fire(); });
  frmContents* contents = fw::Existing<frmContents>();
  ASSERT_NE(contents, nullptr);
  EXPECT_TRUE(contents->Visible());
  EXPECT_EQ(fw::Existing<frmSplash>(), nullptr);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(SplashTest, TimerDoesNotFireInsideTheDictionaryMessage) {
  hwtest::InstallFixtureDatabase();
  // A dictionary folder without its file: the spell checker's message box opens during
  // the splash's opening.
  ASSERT_TRUE(DictionaryFolder().CreateAsFolder());
  // The timer comes due while it is open; its action waits until the opening is done.
  bool contentsWhileOpen = true;
  responder().WhileMsgBoxOpen([&] {
    frmSplash* s = fw::Existing<frmSplash>();
    ASSERT_NE(s, nullptr);
    s->Timer1->SetPeriod(1);
    Pump(60);
    contentsWhileOpen = fw::Existing<frmContents>() != nullptr;
  });
  // As at start-up, the splash is made inside a running handler.
  Run([&] { Splash(); });
  EXPECT_EQ(responder().Messages(), QStringList{"The spelling database could not be opened."});
  EXPECT_FALSE(contentsWhileOpen);
  Pump(20);
  EXPECT_NE(fw::Existing<frmContents>(), nullptr);
  EXPECT_EQ(fw::Existing<frmSplash>(), nullptr);
}

TEST_F(SplashTest, ExitQuitsWithCodeZeroAndWritesNothing) {
  LayDictionary();
  hwtest::InstallFixtureDatabase();
  frmSplash& s = Splash();
  const QStringList before = HomeSnapshot();
  Run([&] { s.cmdExit->Push(); });
  EXPECT_TRUE(fw::App::Instance().Quitting());
  EXPECT_EQ(fw::App::Instance().ExitCode(), 0);
  EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
  EXPECT_EQ(HomeSnapshot(), before);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

// The supplied file, started on and left through "Exit", is byte for byte as it was,
// and once the program has ended (every connection closed) it stands alone in its
// folder.
TEST_F(SplashTest, ExitLeavesTheSuppliedFileByteForByteAndAloneInItsFolder) {
  LayDictionary();
  const QString path = data::StudyDatabasePath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  ASSERT_TRUE(QFile::copy(QString(HW_APP_DIR) + "/KT9D.rsd", path)) << "build hosewise_assets first";
  auto bytes = [&] {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  ASSERT_GT(before.size(), 100);
  EXPECT_EQ(int(before[18]), 2) << "the supplied file is made in WAL mode";

  frmSplash& s = Splash();
  ASSERT_TRUE(s.KT9D.IsConnected());
  Run([&] { s.cmdExit->Push(); });
  ASSERT_TRUE(fw::App::Instance().Quitting());
  fw::Database::CloseAllConnections();  // what the program does as it ends

  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"KT9D.rsd"});
}

TEST_F(SplashTest, MissingDatabaseIsReportedAtLaunchAndTheProgramEnds) {
  LayDictionary();
  frmSplash& s = Splash();
  EXPECT_TRUE(responder().Messages().isEmpty());
  Run([&] { s.cmdLaunch->Push(); });
  EXPECT_EQ(responder().Messages(), QStringList{"Cannot open the database.  Aborting."});
  EXPECT_TRUE(fw::App::Instance().Quitting());
}

TEST_F(SplashTest, HiddenKeyButtonsNeverChangeTheDatabase) {
  LayDictionary();
  const QString db = hwtest::InstallFixtureDatabase();
  frmSplash& s = Splash();
  QFile f(db);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  f.close();

  // Without a key in the settings nothing is tried.
  Run([&] { s.cmdEncrypt->Push(); });
  EXPECT_EQ(responder().Messages(), QStringList{"No database key is set."});

  const fw::FolderItem settings =
      fw::FolderItem::PreferencesFolder().Child(data::kDataFolderName);
  ASSERT_TRUE(settings.CreateAsFolder());
  ASSERT_TRUE(settings.Child(frmSplash::kDatabaseKeySetting).WriteLines({"tallowroot42"}));
  responder().ClearMessages();
  Run([&] { s.cmdEncrypt->Push(); });
  Run([&] { s.PushButton1->Push(); });
  ASSERT_EQ(responder().Messages().size(), 2);
  EXPECT_TRUE(responder().Messages()[0].contains("cannot be encrypted"));
  s.Close();
  Pump();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
}

}  // namespace
