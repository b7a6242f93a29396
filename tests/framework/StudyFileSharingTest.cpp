// The study file shared with other programs: while the program has it open, another
// SQLite program (a backup tool, a browser, a second start of the program) may open, read
// and close it at any time. The program keeps its side files, every commit it made is in
// the file after it is killed, and two programs writing in turn lose nothing.
//
// The program's side is a child copy of this test executable driven line by line through
// its standard input: "connect" opens one more connection (as a window does), "close"
// closes the last one, "insert K" stores one row through a transaction guard, "raw SQL"
// runs statements on a plain SQLite connection of its own (kept open), "quit" closes
// everything as the program's end does. It answers each line with "ok ..." or
// "failed ...". The other program is hw_sql_probe, a plain SQLite client.

#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "KillPoints.h"
#include "OpenWatch.h"
#include "TestBase.h"
#include "Fixtures.h"
#include "framework/Database.h"
#include "framework/ExportPicture.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/MoviePlayer.h"
#include "framework/TextEncoding.h"
#include "framework/VirtualVolume.h"

namespace {

const char* const kHomeVar = "HW_SHARING_HOME";
const char* const kPointVar = "HW_SHARING_UNUSED";

QString StudyFile(const QString& home) { return home + "/Documents/Larkspoint Data/KT9D.rsd"; }

// The child: a program holding the study file, driven by its parent.
TEST(StudyFileSharingChild, ServesItsParent) {
  if (!killpoints::EnterChild(kHomeVar, kPointVar)) GTEST_SKIP() << "runs only as the sharing test's child";
  const QString path = StudyFile(qEnvironmentVariable("HOME"));
  std::vector<std::unique_ptr<fw::Database>> windows;
  std::string line;
  while (std::getline(std::cin, line)) {
    const QString command = QString::fromStdString(line).trimmed();
    QString answer;
    if (command == "connect") {
      windows.push_back(std::make_unique<fw::Database>(path));
      answer = windows.back()->Connect() ? "ok" : "failed " + windows.back()->ErrorMessage();
    } else if (command == "close" && !windows.empty()) {
      windows.pop_back();
      answer = "ok";
    } else if (command.startsWith("insert ") && !windows.empty()) {
      fw::Database& db = *windows.front();
      fw::Transaction write(db);
      const bool stored =
          write.Open() && db.SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES (?, 'shared')", command.mid(7)) &&
          write.Commit();
      answer = stored ? "ok " + command.mid(7) : "failed " + db.ErrorMessage();
    } else if (command.startsWith("raw ")) {
      static sqlite3* raw = nullptr;
      if (!raw) sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
      char* error = nullptr;
      answer = sqlite3_exec(raw, command.mid(4).toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK
                   ? "ok"
                   : "failed " + QString::fromUtf8(error ? error : "");
      sqlite3_free(error);
    } else if (command == "quit") {
      windows.clear();
      fw::Database::CloseAllConnections();
      std::printf("ok\n");
      std::fflush(stdout);
      return;
    } else {
      answer = "failed unknown command";
    }
    std::printf("%s\n", qPrintable(answer));
    std::fflush(stdout);
  }
}

// A program holding the study file, in a child process.
class Holder {
 public:
  explicit Holder(const QString& home) {
    mProcess.setProcessEnvironment(killpoints::ChildEnvironment(home, kHomeVar, kPointVar, "none 0"));
    mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mProcess.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=StudyFileSharingChild.ServesItsParent"});
    EXPECT_TRUE(mProcess.waitForStarted(30000));
  }
  ~Holder() {
    if (mProcess.state() != QProcess::NotRunning) Kill();
  }
  // Sends one line and returns the child's answer.
  QString Ask(const QString& line) {
    mProcess.write((line + "\n").toUtf8());
    mProcess.waitForBytesWritten(10000);
    while (!mProcess.canReadLine() && mProcess.state() == QProcess::Running) mProcess.waitForReadyRead(200);
    // Lines before the answer (the test framework's own) are passed over.
    while (mProcess.canReadLine()) {
      const QString got = QString::fromUtf8(mProcess.readLine()).trimmed();
      if (got.startsWith("ok") || got.startsWith("failed")) return got;
      if (!mProcess.canReadLine()) mProcess.waitForReadyRead(10000);
    }
    return "no answer";
  }
  void Quit() {
    EXPECT_EQ(Ask("quit"), "ok");
    EXPECT_TRUE(mProcess.waitForFinished(30000));
  }
  void Kill() {
    ::kill(static_cast<pid_t>(mProcess.processId()), SIGKILL);
    mProcess.waitForFinished(30000);
  }

 private:
  QProcess mProcess;
};

class StudyFileSharingTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    mFile = hwtest::InstallFixtureDatabase();
    ASSERT_FALSE(mFile.isEmpty());
  }
  // Another program opens the file, runs the statements and closes it: its output rows.
  QStringList Probe(const QStringList& statements) {
    bool ok = false;
    const QStringList rows = hwtest::ReadAsAnotherProgram(mFile, statements, &ok);
    EXPECT_TRUE(ok);
    return rows;
  }
  QStringList Stored() { return Probe({"SELECT Terms FROM Vocab WHERE Def = 'shared' ORDER BY rowid"}); }
  bool SideFiles() const { return QFileInfo::exists(mFile + "-wal") && QFileInfo::exists(mFile + "-shm"); }

  QString mFile;
};

// Two windows connected, a commit, another program opens and closes the file, a second
// commit, and the program is killed: both commits are in the file, and the side files
// stayed while the program ran.
TEST_F(StudyFileSharingTest, AnotherProgramReadingTheFileNeverCostsTheProgramACommit) {
  Holder program(Home());
  ASSERT_EQ(program.Ask("connect"), "ok");
  ASSERT_EQ(program.Ask("connect"), "ok");
  ASSERT_EQ(program.Ask("insert first"), "ok first");
  EXPECT_EQ(Stored(), QStringList{"first"});
  EXPECT_TRUE(SideFiles()) << "the other program's close removed the running program's log";
  ASSERT_EQ(program.Ask("connect"), "ok");  // a window opened after the other program came and went
  ASSERT_EQ(program.Ask("insert second"), "ok second");
  EXPECT_EQ(Stored(), (QStringList{"first", "second"}));
  ASSERT_EQ(program.Ask("insert third"), "ok third");
  EXPECT_TRUE(SideFiles());
  program.Kill();
  EXPECT_EQ(Stored(), (QStringList{"first", "second", "third"}));
  EXPECT_EQ(Probe({"PRAGMA integrity_check"}), QStringList{"ok"});
}

// Two starts of the program write in turn, windows opening and closing between; one
// ends by its Exit, the other goes on writing and is then killed. No commit is lost.
TEST_F(StudyFileSharingTest, TwoProgramsWritingInTurnLoseNothing) {
  Holder first(Home());
  Holder second(Home());
  ASSERT_EQ(first.Ask("connect"), "ok");
  ASSERT_EQ(second.Ask("connect"), "ok");
  QStringList expected;
  for (int round = 0; round < 6; ++round) {
    for (Holder* program : {&first, &second}) {
      ASSERT_EQ(program->Ask("connect"), "ok");  // a window opens
      const QString row = QString("%1-%2").arg(program == &first ? "a" : "b").arg(round);
      ASSERT_EQ(program->Ask("insert " + row), "ok " + row);
      expected << row;
      ASSERT_EQ(program->Ask("close"), "ok");  // and closes again
    }
  }
  first.Quit();
  for (const QString row : {"b-last", "b-after"}) {
    ASSERT_EQ(second.Ask(QString("insert ") + row), QString("ok ") + row);
    expected << row;
  }
  EXPECT_TRUE(SideFiles()) << "the first program's end removed the second one's log";
  second.Kill();
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(Probe({"PRAGMA integrity_check"}), QStringList{"ok"});
}

// A crash leaves the log beside the study file, the side files beside the file itself;
// here the log holds a table the file itself lacks yet. The file reached through a
// symbolic link opens whole, with every commit the log holds, as through its real path:
// links to it, a link to a link, a relative link.
TEST_F(StudyFileSharingTest, AFileReachedThroughALinkOpensWithTheLogACrashLeft) {
  const QString elsewhere = Home() + "/Elsewhere";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  const struct {
    const char* what;
    std::function<QString()> link;  // makes the link; the path to open
  } cases[] = {
      {"a link in another folder",
       [&] { return QFile::link(mFile, elsewhere + "/Study.rsd") ? elsewhere + "/Study.rsd" : QString(); }},
      {"a link to a link",
       [&] {
         return QFile::link(elsewhere + "/Study.rsd", elsewhere + "/Again.rsd") ? elsewhere + "/Again.rsd" : QString();
       }},
      {"a relative link",
       [&] {
         const QString target = QDir(elsewhere).relativeFilePath(mFile);
         return QFile::link(target, elsewhere + "/Relative.rsd") ? elsewhere + "/Relative.rsd" : QString();
       }},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString row = QString("crash-%1").arg(++round);
    Probe({"DROP TABLE Vocab"});
    {
      Holder program(Home());
      ASSERT_EQ(program.Ask("raw PRAGMA journal_mode=WAL; CREATE TABLE Vocab (ID INTEGER PRIMARY KEY, Terms TEXT, Def TEXT, Extra TEXT); "
                            "INSERT INTO Vocab (Terms, Def) VALUES ('" + row + "', 'shared')"),
                "ok");
      program.Kill();
    }
    ASSERT_TRUE(QFileInfo::exists(mFile + "-wal")) << "the crash left its log";
    const QString link = c.link();
    ASSERT_FALSE(link.isEmpty());
    fw::Database linked(link);
    ASSERT_TRUE(linked.Connect()) << linked.ErrorMessage().toStdString();
    EXPECT_EQ(linked.SQLSelect("SELECT Terms FROM Vocab WHERE Def = 'shared' ORDER BY rowid DESC")->Field("Terms"),
              row);
    linked.Close();
    EXPECT_EQ(Stored(), QStringList{row});
  }
  EXPECT_EQ(Probe({"PRAGMA integrity_check"}), QStringList{"ok"});
}

// A file the student picks (a picture, a video, any file chosen in a dialog) or the
// database names may be the study file itself, one of its side files (the log, the
// readers' marks, a journal not made yet), or a link to one of them. Every way the
// program opens such a file refuses it as it refuses a file it cannot read, without
// opening or making it: the program keeps its locks, so another program's open and close
// leaves its log and its commits alone. The file is known by what the connection opened,
// also after its folder was renamed; a file that now lies at its old path is another file.
TEST_F(StudyFileSharingTest, AFilePickedThatIsTheStudyFileIsRefusedWithoutOpeningIt) {
  const QString elsewhere = Home() + "/Elsewhere";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  ASSERT_TRUE(QFile::link(mFile, elsewhere + "/Picked.png"));
  ASSERT_TRUE(QFile::link(mFile + "-shm", elsewhere + "/Marks.png"));
  ASSERT_TRUE(QFile::link(mFile + "-journal", elsewhere + "/Journal.png"));
  const fw::TextEncoding utf8(fw::TextEncoding::Kind::Utf8);
  const struct {
    const char* what;
    std::function<bool(const QString&)> refused;
  } openers[] = {
      {"a picture", [](const QString& p) { return fw::Picture::Open(p) == nullptr; }},
      {"a video", [](const QString& p) { return !fw::MoviePlayer().OpenFile(p); }},
      {"a sound", [](const QString& p) { return !fw::MoviePlayer().OpenSound(p); }},
      {"lines read", [](const QString& p) {
         bool ok = true;
         fw::FolderItem(p).ReadLines(&ok);
         return !ok;
       }},
      {"lines read in an encoding", [&](const QString& p) {
         bool ok = true;
         fw::ReadTextLines(fw::FolderItem(p), utf8, &ok);
         return !ok;
       }},
      {"a line added", [](const QString& p) { return !fw::FolderItem(p).AppendLine("added"); }},
      {"a line added in an encoding",
       [&](const QString& p) { return !fw::AppendTextLine(fw::FolderItem(p), "added", utf8); }},
      {"lines written", [](const QString& p) { return !fw::FolderItem(p).WriteLines({"written"}); }},
      {"a copy", [this](const QString& p) {
         const fw::FolderItem copy(Home() + "/Copy.rsd");
         const bool refused = !fw::FolderItem(p).CopyFileTo(copy);
         QFile::remove(copy.Path());
         return refused;
       }},
      {"a packed volume", [](const QString& p) { return fw::VirtualVolume::Open(fw::FolderItem(p)) == nullptr; }},
      {"a picture saved", [this](const QString& p) {
         responder().NextSaveFile(p);
         return !fw::ExportPicture(std::make_shared<fw::Picture>(4, 4));
       }},
  };
  const QString folder = QFileInfo(mFile).absolutePath();
  const QString moved = folder + " moved";
  const QString hardLink = elsewhere + "/Marks again.png";
  const struct {
    const char* what;
    QString path;
    bool renamed;  // the study file's folder is renamed while the file is open
  } paths[] = {
      {"the file itself", mFile, false},
      {"a link to it", elsewhere + "/Picked.png", false},
      {"the file after its folder was renamed", moved + "/KT9D.rsd", true},
      {"its log", mFile + "-wal", false},
      {"its readers' marks", mFile + "-shm", false},
      {"a link to its readers' marks", elsewhere + "/Marks.png", false},
      {"its readers' marks under another name", hardLink, false},
      {"its readers' marks after its folder was renamed", moved + "/KT9D.rsd-shm", true},
      {"its journal, not made yet", mFile + "-journal", false},
      {"a link to its journal, not made yet", elsewhere + "/Journal.png", false},
  };
  int round = 0;
  for (const auto& where : paths) {
    for (const auto& opener : openers) {
      // A picture is saved under a name ending in .png: the file itself is not one.
      if (QString(opener.what) == "a picture saved" && !where.path.endsWith(".png")) continue;
      SCOPED_TRACE(std::string(opener.what) + " from " + where.what);
      const QString row = QString("kept-%1").arg(++round);
      fw::Database window(mFile);
      ASSERT_TRUE(window.Connect()) << window.ErrorMessage().toStdString();
      ASSERT_TRUE(window.SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES (?, 'shared')", row));
      // The engine made the readers' marks as it connected: a second name for them (a
      // hard link) is made now.
      QFile::remove(hardLink);
      ASSERT_EQ(::link(QFile::encodeName(mFile + "-shm").constData(), QFile::encodeName(hardLink).constData()), 0);
      if (where.renamed) {
        ASSERT_TRUE(QDir().rename(folder, moved));
      }
      const QString inFolder = where.renamed ? moved + "/KT9D.rsd" : mFile;
      OpenWatch watch({inFolder, inFolder + "-wal", inFolder + "-shm"});
      EXPECT_TRUE(opener.refused(where.path));
      EXPECT_EQ(watch.Opened(), QStringList{}) << "opened outside the engine";
      EXPECT_FALSE(QFileInfo::exists(inFolder + "-journal")) << "a journal was made outside the engine";
      EXPECT_TRUE(ThisProcessLocks(inFolder)) << "the program's lock on the file is gone";
      EXPECT_TRUE(ThisProcessLocks(inFolder + "-shm")) << "the program's lock on its readers' marks is gone";
      if (where.renamed) {
        // Another file at the study file's old path is not the study file.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(fw::FolderItem(mFile).WriteLines({"not the study file"}));
        bool ok = false;
        EXPECT_EQ(fw::FolderItem(mFile).ReadLines(&ok), QStringList{"not the study file"});
        EXPECT_TRUE(ok);
        ASSERT_TRUE(QFile::remove(mFile));
        ASSERT_TRUE(QDir().rmdir(folder));
        ASSERT_TRUE(QDir().rename(moved, folder));
      }
      ASSERT_EQ(Stored().size(), round) << "another program read the file";
      EXPECT_TRUE(SideFiles()) << "another program's close removed the program's log";
      window.Close();
    }
  }
  // The file picked by its path: the side files the program made go as it closes.
  EXPECT_FALSE(QFileInfo::exists(mFile + "-wal"));
  EXPECT_EQ(Probe({"PRAGMA integrity_check"}), QStringList{"ok"});
}

}  // namespace
