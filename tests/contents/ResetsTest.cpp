// The contents window's "Reset Stats", "Replace Database With New Copy" (on a temporary
// home: what goes to the trash, what is removed, and that nothing else is touched) and
// the name prompt before the progress window.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "ContentsTestBase.h"
#include "Fixtures.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "framework/Speech.h"
#include "progress/frmRemember.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

// The carriage return joins the lines of a message.
const QString kCR = QStringLiteral("\r");

// Each test gets its own window, reached through w. Every question is flagged 'X' in four columns
// and every chapter's Line is set to 75, so any column a reset wrongly touches shows in the
// counts.
class ContentsResetsTest : public ContentsTestBase {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    OpenForEachTest(
        "UPDATE Questions SET X = 'X', Remember = 'X', Elephant = 'X', E = 'X'; "
        "UPDATE Chapters SET Line = '75';");
  }
  // Counts a chapter's questions in the state a Question Memory reset leaves: X emptied and
  // Remember set to 'R'.
  int Cleared(const QString& chapter) {
    return Count("SELECT COUNT(*) FROM Questions WHERE Chapter = ? AND X = '' AND Remember = 'R'", {chapter});
  }
  // Runs the step inside the application's Dispatch and returns what Dispatch returns.
  bool Run(const std::function<void()>& f) {
    return fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
};

// ---------------------------------------------------------------- Reset Stats

TEST_F(ContentsResetsTest, ResetStatsOfAChapterAnsweredBothWays) {
  // The explanation follows the question after two carriage returns. Its wording, typo included,
  // must match as shown.
  const QString explanation =
      kCR + kCR +
      "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
      "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
  // "No" clears nothing. "Yes" on Pumps clears its 4 questions. The "ALL" selector clears Pumps' 4
  // and Ladders' 3 as well.
  struct Case {
    QString selector;
    bool yes;
    QString question;
    int clearedPumps, clearedLadders;
  } cases[] = {
      {"Pumps", false, "Are you sure you want to delete the Question Memory For This Chapter? ", 0, 0},
      {"Pumps", true, "Are you sure you want to delete the Question Memory For This Chapter? ", 4, 0},
      {"ALL", true, "Are you sure you want to delete the Question Memory For The Entire Database? ", 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector.toStdString() + (c.yes ? " yes" : " no"));
    // Every question is re-flagged before each case, since the case before may have cleared some.
    ASSERT_TRUE(hwtest::RunSqlScript(mPath, "UPDATE Questions SET X = 'X', Remember = 'X';"));
    // A study window left open (hidden) by an earlier command holds the old flags.
    fw::Get<frmMain>();
    int recounts = 0;
    // Each push of cmdGet raises its Action event, so this counter shows how many times the reset
    // asked for the statistics recount.
    w->cmdGet->On("Action", [&] { ++recounts; });
    w->txtK->SetText(c.selector);
    responder().ClearMessages();
    responder().AnswerNext(c.yes);
    Run([&] { w->cmdReset->Push(); });
    EXPECT_EQ(responder().Messages(), QStringList{c.question + explanation});
    EXPECT_EQ(Cleared("Pumps"), c.clearedPumps);
    EXPECT_EQ(Cleared("Ladders"), c.clearedLadders);
    // Whatever the answer: the study window is closed and the statistics recounted.
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_EQ(recounts, 1);
    // Neither the Elephant memory nor the high scores are touched.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Elephant = 'X' AND E = 'X'"), hwtest::kFixtureQuestionCount);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Line = '75'"), 4);
  }
}

// The selector differs from the stored name in case and by a trailing blank, yet the reset must
// still find Chief's Orders' 3 questions and no others.
TEST_F(ContentsResetsTest, ResetStatsFindsTheChapterAsTheWritesStoreIt) {
  w->txtK->SetText("chief's orders ");
  responder().AnswerNext(true);
  Run([&] { w->cmdReset->Push(); });
  EXPECT_EQ(Cleared("Chief's Orders"), 3);
  EXPECT_EQ(Cleared("Pumps"), 0);
}

// ---------------------------------------------------------------- study time resets

// After a reset the next session adds its time to nothing, not to the time the window
// held before the reset.
TEST_F(ContentsResetsTest, AStudyTimeResetIsNotUndoneByTheNextSession) {
  for (const char* item : {"mnuResetTimeCurrentChapter", "mnuDeleteStudyAllChapters"}) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(hwtest::RunSqlScript(mPath, "UPDATE Chapters SET Minutes = '30', Hours = '1';"));
    // Finds the list row of Pumps by its text, since the list keeps database order.
    const int row = [&] {
      for (int i = 0; i < w->List1->ListCount(); ++i)
        if (w->List1->List(i) == "Pumps") return i;
      return -1;
    }();
    ASSERT_GE(row, 0);
    // Deselecting first makes reselecting Pumps raise a fresh selection. That reloads the
    // just-written 30 minutes into txtMinutes.
    w->List1->SetListIndex(-1);
    w->List1->SetListIndex(row);
    ASSERT_EQ(w->txtMinutes->Text(), "30");
    responder().AnswerNext(true);
    Run([&] { w->HandleMenu(MenuBar1()->Child(item)); });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Pumps' AND Minutes = '' AND Hours = ''"), 1);
    // The session that follows hands over 5 minutes.
    w->txtNewMinutes->SetText("5");
    w->txtNewHours->SetText("0");
    Run([&] { EXPECT_TRUE(w->AddTimes(w->KT9D)); });
    // 5 minutes and 0 hours, not 35 and 1: the window's held time must have been cleared along
    // with the stored time.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Pumps' AND Minutes = '5' AND Hours = '0'"), 1);
  }
}

// ---------------------------------------------------------------- replacing the database

class ReplaceDatabaseTest : public ContentsResetsTest {
 protected:
  // The temporary home gets these folders. A library folder holds the database copy and an
  // unrelated note. A preferences folder holds files and a subfolder. Alongside sit an outside
  // folder and another program's settings.
  void SetUp() override {
    ContentsResetsTest::SetUp();
    home = QDir(Home());
    library = home.filePath(".local/share/Larkspoint Data");
    prefs = home.filePath(".config/Larkspoint Data");
    ASSERT_TRUE(QDir().mkpath(library));
    ASSERT_TRUE(QDir().mkpath(prefs + "/Sessions"));
    ASSERT_TRUE(QDir().mkpath(home.filePath("outside")));
    ASSERT_TRUE(QDir().mkpath(home.filePath(".config/Other")));
    Write(library + "/KT9D.rsd", "library copy");
    Write(library + "/notes.txt", "kept");
    Write(prefs + "/prefs.txt", "gone");
    Write(prefs + "/Sessions/one.txt", "gone");
    Write(home.filePath("outside/precious.txt"), "kept");
    Write(home.filePath(".config/Other/settings.txt"), "kept");
    // A link inside the program's folder that points out of it.
    ASSERT_TRUE(QFile::link(home.filePath("outside"), prefs + "/Shortcut"));
    // The database at mPath must not be rewritten, so its size is kept to compare later.
    mDocumentsSize = QFileInfo(mPath).size();
  }
  // A failed ASSERT returns only from this helper, and the test goes on.
  static void Write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  bool Exists(const QString& relative) const { return QFileInfo::exists(home.filePath(relative)); }
  void ExpectUntouched() {
    EXPECT_TRUE(Exists("outside/precious.txt"));
    EXPECT_TRUE(Exists(".config/Other/settings.txt"));
    EXPECT_TRUE(Exists(".local/share/Larkspoint Data/notes.txt"));
    EXPECT_EQ(QFileInfo(mPath).size(), mDocumentsSize);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions"), hwtest::kFixtureQuestionCount);
  }
  const QString kWarning =
      "WARNING --- You are about to delete the current database and replace it with a new database of questions.  "
      "You will lose all your current questions, and the database will be replaced with the default database stored "
      "in your Applications Folder.  The process cannot be undone!! Are You sure you want to do this???? ";

  QDir home;
  QString library, prefs;
  qint64 mDocumentsSize = 0;
};

// A "no" answer shows the warning and the cancel notice, keeps the connection, and moves and
// removes nothing.
TEST_F(ReplaceDatabaseTest, AnsweredNoTouchesNothing) {
  responder().AnswerNext(false);
  Run([&] { w->_Options_Upgrade_Action(); });
  EXPECT_EQ(responder().Messages(), QStringList({kWarning, "No Changes were made to you database.  Operation cancelled"}));
  EXPECT_FALSE(fw::App::Instance().Quitting());
  EXPECT_TRUE(w->KT9D.IsConnected());
  EXPECT_TRUE(Exists(".local/share/Larkspoint Data/KT9D.rsd"));
  EXPECT_TRUE(Exists(".config/Larkspoint Data/prefs.txt"));
  EXPECT_FALSE(Exists(".local/share/Trash"));
  ExpectUntouched();
}

// A "yes" answer sends only the library database copy to the trash and removes the preferences
// folder. It then shows the closing notice and quits, and everything outside stays untouched.
TEST_F(ReplaceDatabaseTest, AnsweredYesTrashesTheLibraryCopyRemovesTheOwnFolderAndQuits) {
  responder().AnswerNext(true);
  Run([&] { w->_Options_Upgrade_Action(); });
  EXPECT_EQ(responder().Messages(),
            QStringList({kWarning, "The program will now close.  The application will close. Restart to complete the "
                                   "process."}));
  EXPECT_TRUE(fw::App::Instance().Quitting());
  EXPECT_FALSE(Exists(".local/share/Larkspoint Data/KT9D.rsd"));
  EXPECT_TRUE(Exists(".local/share/Trash/files/KT9D.rsd"));
  // The trash must hold just that file, nothing else from the library folder.
  EXPECT_EQ(QDir(home.filePath(".local/share/Trash/files")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{"KT9D.rsd"});
  EXPECT_FALSE(Exists(".config/Larkspoint Data"));
  ExpectUntouched();
}

// When both places are links, the links themselves stay. Nothing at their targets is moved to the
// trash or removed.
TEST_F(ReplaceDatabaseTest, LinksOnTheWayAreNeverFollowed) {
  // Both places are links to folders elsewhere: nothing there is moved or removed.
  ASSERT_TRUE(QDir(library).removeRecursively());
  ASSERT_TRUE(QDir(prefs).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(home.filePath("elsewhere")));
  Write(home.filePath("elsewhere/KT9D.rsd"), "someone else's");
  ASSERT_TRUE(QFile::link(home.filePath("elsewhere"), library));
  ASSERT_TRUE(QFile::link(home.filePath("outside"), prefs));
  // A folder of another spelling is not the program's.
  ASSERT_TRUE(QDir().mkpath(home.filePath(".config/larkspoint data")));
  responder().AnswerNext(true);
  Run([&] { w->_Options_Upgrade_Action(); });
  EXPECT_TRUE(fw::App::Instance().Quitting());
  EXPECT_TRUE(Exists("elsewhere/KT9D.rsd"));
  EXPECT_TRUE(Exists("outside/precious.txt"));
  EXPECT_TRUE(Exists(".config/larkspoint data"));
  EXPECT_TRUE(QFileInfo(prefs).isSymLink());
  EXPECT_FALSE(Exists(".local/share/Trash/files/KT9D.rsd"));
}

// The menu item carries this caption, and the window has a handler for it. A "no" answer gives the
// same two messages as calling the command directly.
TEST_F(ReplaceDatabaseTest, TheMenuItemRunsTheReplacement) {
  fw::MenuItem* item = MenuBar1()->Child("Options_Upgrade");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Caption(), "Replace Database With New Copy");
  ASSERT_TRUE(w->HasMenuHandler("Options_Upgrade"));
  responder().AnswerNext(false);
  Run([&] { w->HandleMenu(item); });
  EXPECT_EQ(responder().Messages().size(), 2);
}

// ---------------------------------------------------------------- the name prompt

class NamePromptTest : public ContentsResetsTest {
 protected:
  void SetUp() override {
    ContentsResetsTest::SetUp();
    // The recording sink captures what would be spoken. TearDown removes it before the base
    // teardown, so nothing outlives the test's sink.
    fw::SetSpeechSink(&speech);
  }
  void TearDown() override {
    fw::SetSpeechSink(nullptr);
    ContentsResetsTest::TearDown();
  }
  // Reads the name stored in the Recall row's Chapter column through a separate connection to the
  // file. It returns "?" when the connection or the query fails.
  QString StoredName() {
    fw::Database db(mPath);
    if (!db.Connect()) return "?";
    fw::RecordSetPtr rs = db.SQLSelect("select * from Recall");
    return rs ? rs->Field("Chapter") : "?";
  }
  // Raises KeyDown with the given key inside Dispatch and expects the handler to return false.
  void Key(const QString& key) {
    fw::EventArgs e;
    e.key = key;
    Run([&] { EXPECT_FALSE(w->txtEnterName->Raise("KeyDown", e)); });
  }
  fw::RecordingSpeechSink speech;
};

// With no name known, the first press speaks the greeting once and shows the entry field and OK.
// The progress window does not open yet.
TEST_F(NamePromptTest, AsksForTheNameStoresItAsTypedAndOpensTheProgressWindow) {
  w->txtEnterName->SetText("");
  Run([&] { w->cmdCharts->Push(); });
  ASSERT_EQ(speech.Calls().size(), 1u);
  EXPECT_EQ(speech.Calls()[0].first,
            "Greetings from Larkspoint Software.  Before we start I would like to know your name.  Please enter one "
            "in the box I have provided you");
  EXPECT_FALSE(speech.Calls()[0].second);
  EXPECT_TRUE(w->txtEnterName->Visible());
  EXPECT_TRUE(w->cmdOK->Visible());
  EXPECT_FALSE(w->cmdReport2->Visible());
  EXPECT_EQ(fw::Existing<frmRemember>(), nullptr);

  // Keys other than Return are typed; Return presses OK.
  w->txtEnterName->SetText(" Sean O'Neil");
  Key("a");
  EXPECT_TRUE(w->cmdOK->Visible());
  // Character 13 is Return, which presses OK. An ordinary key ("a") left the prompt open.
  Key(QString(QChar(13)));
  // The name is spoken, with its leading blank, between a doubled blank and an underscore. It is
  // stored exactly as typed.
  EXPECT_EQ(speech.Calls().back().first, "Thank you  Sean O'Neil_. I will make a note of that.");
  EXPECT_EQ(StoredName(), " Sean O'Neil");
  EXPECT_FALSE(w->txtEnterName->Visible());
  EXPECT_FALSE(w->cmdOK->Visible());
  EXPECT_FALSE(w->cmdReport2->Visible());
  ASSERT_NE(fw::Existing<frmRemember>(), nullptr);
  EXPECT_TRUE(fw::Existing<frmRemember>()->Visible());

  // With a name known the progress window opens at once, titled with it.
  Run([&] { w->cmdCharts->Push(); });
  EXPECT_EQ(fw::Get<frmRemember>().txtTitle->Text(), "Lowest Scored Chapters For  Sean O'Neil");
  EXPECT_TRUE(w->cmdReport2->Visible());
  EXPECT_EQ(speech.Calls().size(), 2u);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

// OK with an empty field still stores the empty name and opens the progress window. The next press
// treats the name as unknown and speaks the prompt again, the third call after prompt and thanks.
TEST_F(NamePromptTest, AnEmptyNameIsStoredAndAskedForAgain) {
  w->txtEnterName->SetText("");
  Run([&] { w->cmdCharts->Push(); });
  Run([&] { w->cmdOK->Push(); });
  EXPECT_EQ(StoredName(), "");
  EXPECT_TRUE(fw::Existing<frmRemember>()->Visible());
  Run([&] { w->cmdCharts->Push(); });
  EXPECT_TRUE(w->txtEnterName->Visible());  // asked again
  EXPECT_EQ(speech.Calls().size(), 3u);
}

}  // namespace
