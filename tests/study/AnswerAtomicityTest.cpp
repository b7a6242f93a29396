// One answer is one transaction: a study program killed (SIGKILL) at any point of an
// answer leaves each question either fully answered (its flags, its letter and its
// position's session mark) or exactly as it was, never half.
//
// A child copy of this test program answers the four questions of the fixture's
// "Pumps" chapter in Bypass mode (choice, verdict, Next) and kills itself at a chosen
// point: before or after the n-th statement its connection runs, or at the n-th step of
// the engine's program inside a statement. The parent then reads the bank.

#include <signal.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <random>

#include "KillPoints.h"
#include "StudyTestBase.h"
#include "data/Vocabulary.h"
#include "framework/Database.h"
#include "study/frmMain.h"

namespace {

const char* const kHomeVar = "HW_ANSWER_KILL_HOME";
const char* const kPointVar = "HW_ANSWER_KILL_POINT";  // "stmt N", "done N" or "step N"

using killpoints::gStatements;
using killpoints::gSteps;
using killpoints::OnStep;
using killpoints::OnTrace;

class AnswerKillChild : public StudyTestBase {};

// The child: runs only when the parent starts it with its home in the environment.
TEST_F(AnswerKillChild, AnswersPumpsUntilKilled) {
  if (!killpoints::EnterChild(kHomeVar, kPointVar)) GTEST_SKIP() << "runs only as the kill test's child";

  frmMain& m = OpenSession("Pumps", "3Ch");
  ASSERT_EQ(m.txtCount->Text(), "4");
  // Counted on the study window's own connection, from the first choice on.
  sqlite3_trace_v2(m.KT9D.Handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &OnTrace, nullptr);
  sqlite3_progress_handler(m.KT9D.Handle(), 1, &OnStep, nullptr);
  for (int position = 1; position <= 4; ++position) {
    m.optA->SetValue(true);
    m.cmdNext->Push();
    for (int i = 0; i < 100 && m.optA->Value(); ++i) Pump(5);  // the deferred clearing
    ASSERT_FALSE(m.optA->Value());
  }
  sqlite3_progress_handler(m.KT9D.Handle(), 0, nullptr, nullptr);
  std::printf("statements %lld steps %lld\n", gStatements / 2, gSteps);
  std::fflush(stdout);
}

class AnswerAtomicityTest : public StudyTestBase {
 protected:
  // Runs the child on this test's home; its standard output.
  QByteArray RunChild(const QString& point, bool* killed) {
    QProcess child;
    child.setProcessEnvironment(killpoints::ChildEnvironment(Home(), kHomeVar, kPointVar, point));
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=AnswerKillChild.AnswersPumpsUntilKilled"});
    EXPECT_TRUE(child.waitForFinished(60000));
    *killed = child.exitStatus() == QProcess::CrashExit;
    return child.readAllStandardOutput();
  }

  struct Row {
    QStringList flags;  // X, Elephant, E, Snoop, Remember
    QString mark;
  };
  // The four Pumps questions in storage order with the marks of positions 1 to 4.
  std::vector<Row> Read() {
    fw::Database db(mDb);
    EXPECT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
    std::vector<Row> rows;
    auto q = db.SQLSelect("SELECT X, Elephant, E, Snoop, Remember FROM Questions WHERE Chapter = 'Pumps' ORDER BY rowid");
    auto marks = db.SQLSelect("SELECT XX FROM Mark WHERE ID <= 4 ORDER BY ID");
    for (; !q->Eof(); q->MoveNext(), marks->MoveNext()) {
      Row r;
      for (int i = 1; i <= 5; ++i) r.flags << q->IdxField(i);
      r.mark = marks->IdxField(1);
      rows.push_back(r);
    }
    return rows;
  }
};

TEST_F(AnswerAtomicityTest, AKilledAnswerLeavesTheQuestionFullyAnsweredOrUntouched) {
  {
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET state = ?", data::kModeBypassAnswerButton));
  }
  const std::vector<Row> before = Read();
  ASSERT_EQ(before.size(), 4u);
  const QString copy = Home() + "/pristine.rsd";
  ASSERT_TRUE(QFile::copy(mDb, copy));

  // A run to the end tells what a full answer writes and how many points there are.
  bool killed = false;
  const QByteArray out = RunChild("none 0", &killed);
  ASSERT_FALSE(killed);
  const QByteArray line = out.mid(out.indexOf("statements ")).split('\n').value(0);
  const QList<QByteArray> words = line.trimmed().split(' ');
  const long long statements = words.value(1).toLongLong();
  const long long steps = words.value(3).toLongLong();
  ASSERT_GT(statements, 8) << out.toStdString();
  ASSERT_GT(steps, statements) << out.toStdString();
  const std::vector<Row> answered = Read();
  ASSERT_EQ(answered.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(answered[k].mark, "X");
    EXPECT_EQ(answered[k].flags.value(3), "A");
    EXPECT_NE(answered[k].flags, before[k].flags);
  }

  std::mt19937 random(20260612);
  const char* kinds[] = {"stmt", "done", "step"};
  for (int trial = 0; trial < 12; ++trial) {
    ASSERT_TRUE(QFile::remove(mDb));
    QFile::remove(mDb + "-wal");
    QFile::remove(mDb + "-shm");
    ASSERT_TRUE(QFile::copy(copy, mDb));
    const char* kind = kinds[trial % 3];
    const long long range = trial % 3 == 2 ? steps : statements;
    const long long at = 1 + static_cast<long long>(random() % static_cast<unsigned long>(range));
    const QString point = QString("%1 %2").arg(kind).arg(at);
    RunChild(point, &killed);
    ASSERT_TRUE(killed) << point.toStdString();

    const std::vector<Row> after = Read();
    ASSERT_EQ(after.size(), 4u) << point.toStdString();
    bool untouchedSeen = false;
    for (size_t k = 0; k < 4; ++k) {
      const bool full = after[k].flags == answered[k].flags && after[k].mark == answered[k].mark;
      const bool untouched = after[k].flags == before[k].flags && after[k].mark == before[k].mark;
      EXPECT_TRUE(full || untouched) << "killed at " << point.toStdString() << ", position " << k + 1 << ": "
                                     << after[k].flags.join(',').toStdString() << " mark '"
                                     << after[k].mark.toStdString() << "'";
      // Answers are stored in order: nothing answered after an untouched position.
      EXPECT_FALSE(untouchedSeen && full && !untouched) << point.toStdString();
      untouchedSeen = untouchedSeen || (untouched && !full);
    }
  }
}

}  // namespace
