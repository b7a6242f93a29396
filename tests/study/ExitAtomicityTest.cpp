// A session is stored whole or not at all: a study program killed (SIGKILL) at any
// point of Exit leaves the file either exactly as before Exit or holding the whole
// session (marks emptied, settings summary, the chapter's high score and study time,
// the results row), and sound.
//
// A child copy of this test program opens a session on the fixture's "Pumps" chapter,
// gives it counts and a study time, and pushes Exit, killing itself at a chosen point:
// before or after the n-th statement the study window's connection runs, or at the n-th
// step of the engine's program inside a statement. The parent then reads the file.

#include <signal.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <random>

#include "KillPoints.h"
#include "StudyTestBase.h"
#include "contents/frmContents.h"
#include "framework/Database.h"
#include "study/frmMain.h"

namespace {

const char* const kHomeVar = "HW_EXIT_KILL_HOME";
const char* const kPointVar = "HW_EXIT_KILL_POINT";  // "stmt N", "done N" or "step N"

using killpoints::gStatements;
using killpoints::gSteps;
using killpoints::OnStep;
using killpoints::OnTrace;

class ExitKillChild : public StudyTestBase {};

// The child: runs only when the parent starts it with its home in the environment.
TEST_F(ExitKillChild, ExitsAPumpsSessionUntilKilled) {
  if (!killpoints::EnterChild(kHomeVar, kPointVar)) GTEST_SKIP() << "runs only as the kill test's child";

  frmMain& m = OpenSession("Pumps", "3Ch");
  fw::Get<frmContents>().GetLastScore();
  m.txtCorrect->SetText("3");
  m.txtIncorrect->SetText("1");
  m.txtScore->SetText("75");
  m.txtCount1->SetText("4");
  m.txtMinutes->SetText("20");
  // Counted on the study window's own connection, from Exit on.
  sqlite3_trace_v2(m.KT9D.Handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &OnTrace, nullptr);
  sqlite3_progress_handler(m.KT9D.Handle(), 1, &OnStep, nullptr);
  const long long stepsBefore = gSteps;
  m.cmdExit->Push();
  ASSERT_EQ(fw::Existing<frmMain>(), nullptr) << "Exit did not close the session";
  std::printf("statements %lld steps %lld\n", gStatements / 2, gSteps - stepsBefore);
  std::fflush(stdout);
}

class ExitAtomicityTest : public StudyTestBase {
 protected:
  // Runs the child on this test's home; whether it was killed.
  bool RunChild(const QString& point, QByteArray* out = nullptr) {
    QProcess child;
    child.setProcessEnvironment(killpoints::ChildEnvironment(Home(), kHomeVar, kPointVar, point));
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ExitKillChild.ExitsAPumpsSessionUntilKilled"});
    EXPECT_TRUE(child.waitForFinished(60000));
    if (out) *out = child.readAllStandardOutput();
    return child.exitStatus() == QProcess::CrashExit;
  }

  // What Exit stores, one entry per write, and whether the file is sound.
  struct Stored {
    QString marks, settings, chapter, results;
    bool sound = false;
    bool operator==(const Stored& o) const {
      return marks == o.marks && settings == o.settings && chapter == o.chapter && results == o.results;
    }
    std::string Text() const {
      return QString("marks %1, settings %2, chapter %3, results %4")
          .arg(marks, settings, chapter, results)
          .toStdString();
    }
  };
  Stored Read() {
    fw::Database db(mDb);
    EXPECT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
    auto value = [&](const char* sql) { return db.SQLSelect(sql)->IdxField(1); };
    Stored s;
    s.marks = value("SELECT COUNT(*) FROM Mark WHERE XX <> ''");
    s.settings = value("SELECT Correct || '|' || Incorrect || '|' || Score || '|' || Count || '|' || Chapter FROM Settings1");
    s.chapter = value("SELECT Line || '|' || Minutes || '|' || Hours FROM Chapters WHERE Chapter = 'Pumps'");
    s.results = value("SELECT COUNT(*) FROM Remember");
    s.sound = value("PRAGMA integrity_check") == "ok";
    return s;
  }
  void Restore(const QString& copy) {
    ASSERT_TRUE(QFile::remove(mDb));
    QFile::remove(mDb + "-wal");
    QFile::remove(mDb + "-shm");
    ASSERT_TRUE(QFile::copy(copy, mDb));
  }
};

TEST_F(ExitAtomicityTest, AKilledExitLeavesTheSessionStoredWholeOrNotAtAll) {
  {
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    // Every write of Exit changes something: marks to empty, a better score and time.
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID IN (1, 2)"));
    ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Line = '10', Minutes = '50', Hours = '1' WHERE Chapter = 'Pumps'"));
  }
  const Stored before = Read();
  ASSERT_TRUE(before.sound);
  const QString copy = Home() + "/pristine.rsd";
  ASSERT_TRUE(QFile::copy(mDb, copy));

  // A run to the end tells what Exit stores and how many points there are.
  QByteArray out;
  ASSERT_FALSE(RunChild("none 0", &out)) << out.toStdString();
  const QByteArray line = out.mid(out.indexOf("statements ")).split('\n').value(0);
  const QList<QByteArray> words = line.trimmed().split(' ');
  const long long statements = words.value(1).toLongLong();
  const long long steps = words.value(3).toLongLong();
  ASSERT_GT(statements, 4) << out.toStdString();
  ASSERT_GT(steps, statements) << out.toStdString();
  const Stored whole = Read();
  ASSERT_TRUE(whole.sound);
  EXPECT_EQ(whole.marks, "0");
  EXPECT_EQ(whole.settings, "3|1|75|4|Pumps");
  EXPECT_EQ(whole.chapter, "75|10|2");
  EXPECT_EQ(whole.results.toInt(), before.results.toInt() + 1);
  // A half-stored session differs from both in at least one write.
  EXPECT_NE(whole.marks, before.marks);
  EXPECT_NE(whole.settings, before.settings);
  EXPECT_NE(whole.chapter, before.chapter);

  std::mt19937 random(20261214);
  const char* kinds[] = {"stmt", "done", "step"};
  int wholeSeen = 0, noneSeen = 0;
  // Before the first statement and after the last come first, then random points.
  QStringList points = {"stmt 1", QString("done %1").arg(statements)};
  for (int trial = 0; trial < 30; ++trial) {
    const long long range = trial % 3 == 2 ? steps : statements;
    const long long at = 1 + static_cast<long long>(random() % static_cast<unsigned long>(range));
    points << QString("%1 %2").arg(kinds[trial % 3]).arg(at);
  }
  for (const QString& point : points) {
    Restore(copy);
    ASSERT_TRUE(RunChild(point)) << point.toStdString();
    const Stored after = Read();
    EXPECT_TRUE(after.sound) << "killed at " << point.toStdString();
    EXPECT_TRUE(after == before || after == whole) << "killed at " << point.toStdString() << ": " << after.Text();
    wholeSeen += after == whole;
    noneSeen += after == before;
  }
  EXPECT_GT(noneSeen, 0);
  EXPECT_GT(wholeSeen, 0);
}

}  // namespace
