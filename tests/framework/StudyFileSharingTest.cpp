// The study file shared with other programs: while the program has it open, another
// SQLite program (a backup tool, a browser, a second start of the program) may open, read
// and close it at any time. The program keeps its side files, every commit it made is in
// the file after it is killed, and two programs writing in turn lose nothing.
//
// The program's side is a child copy of this test executable driven line by line through
// its standard input: "connect" opens one more connection (as a window does), "close"
// closes the last one, "insert K" stores one row through a transaction guard, "quit"
// closes everything as the program's end does. It answers each line with "ok ..." or
// "failed ...". The other program is hw_sql_probe, a plain SQLite client.

#include <sys/types.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "KillPoints.h"
#include "TestBase.h"
#include "Fixtures.h"
#include "framework/Database.h"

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

}  // namespace
