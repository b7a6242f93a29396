/*
 * Prepares each practice test on a freshly installed fixture database. The setup seeds recall rows
 * and, for each of the six exam chapters, a Chapters row with Line 'E' plus two questions. It then
 * connects the shared db and routes speech to the test's recorder; TearDown undoes these steps in
 * reverse order before the base teardown.
 */
#include "PracticeTestBase.h"

#include "Fixtures.h"
#include "contents/frmContents.h"
#include "framework/App.h"

const QStringList& PracticeTestBase::ExamChapters() {
  static const QStringList chapters = {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
                                       "NR - Trauma", "NR - Medical And OB-Gyn", "NR - EMS Operations",
                                       "NR - All Categories"};
  return chapters;
}

void PracticeTestBase::SetUp() {
  HwTest::SetUp();
  mPath = hwtest::InstallFixtureDatabase();
  ASSERT_FALSE(mPath.isEmpty());
  // The doubled quote writes a single quote inside the value. The two flow chapters differ only in
  // letter case.
  QString sql =
      "INSERT INTO Recall (Chapter, Time) VALUES ('Water Supply', 'Supply text.'), ('Hydrant Flow', 'Flow text.'), "
      "('Crew''s Checklist', 'Check text.'), ('hydrant flow', 'Second flow text.');";
  for (const QString& chapter : ExamChapters()) {
    sql += "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('" + chapter + "', 'E', '', '');";
    for (int n = 1; n <= 2; ++n)
      sql += QString("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, FF, Remember) VALUES "
                     "('Exam question %1 of %2', 'a', 'b', 'c', 'd', 'A', '%2', '%1', '3', 'R');")
                 .arg(n)
                 .arg(chapter);
  }
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, sql));
  db.SetDatabaseFile(mPath);
  ASSERT_TRUE(db.Connect());
  fw::SetSpeechSink(&speech);
}

void PracticeTestBase::TearDown() {
  fw::SetSpeechSink(nullptr);
  db.Close();
  HwTest::TearDown();
}

frmContents& PracticeTestBase::Contents() {
  frmContents& c = fw::Get<frmContents>();
  // Messages raised so far, including any while the contents window opens, are cleared, so a test
  // sees only those raised after this call.
  responder().ClearMessages();
  return c;
}
