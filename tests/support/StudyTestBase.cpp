/*
 * Sets up study-window tests with the fixture bank installed. Sessions begin by filling or pushing
 * the contents window's controls. LevelButtonStudyTest builds on HwTest directly: it opens its own
 * database connection and speech recording in SetUp and closes them in TearDown.
 */
#include "StudyTestBase.h"

#include "Fixtures.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "study/frmMain.h"

void StudyTestBase::SetUp() {
  HwTest::SetUp();
  mDb = hwtest::InstallFixtureDatabase();
  ASSERT_FALSE(mDb.isEmpty());
}

frmMain& StudyTestBase::OpenSession(const QString& chapter, const QString& level) {
  frmContents& contents = fw::Get<frmContents>();
  contents.txtK->SetText(chapter);
  contents.txtChapter->SetText(chapter);
  contents.txtKL->SetText(level);
  frmMain& w = fw::Get<frmMain>();
  w.Show();
  return w;
}

void SpokenStudyTest::SetUp() {
  StudyTestBase::SetUp();
  if (HasFatalFailure()) return;
  fw::SetSpeechSink(&mSpeech);
}

void SpokenStudyTest::TearDown() {
  StudyTestBase::TearDown();
  // The sink is cleared only after the base teardown, whose pumped events may still speak into
  // mSpeech.
  fw::SetSpeechSink(nullptr);
}

void LevelButtonStudyTest::SetUp() {
  HwTest::SetUp();
  hwtest::InstallFixtureDatabase();
  fw::SetSpeechSink(&speech);
  db.SetDatabaseFile(data::StudyDatabasePath());
  ASSERT_TRUE(db.Connect());
}

void LevelButtonStudyTest::TearDown() {
  db.Close();
  fw::SetSpeechSink(nullptr);
  HwTest::TearDown();
}

void LevelButtonStudyTest::ChooseInContents(const QString& chapter) {
  frmContents& c = fw::Get<frmContents>();
  if (chapter == "All") {
    c.txtK->SetText("All");
    c.txtChapter->SetText("All");
  } else {
    for (int i = 0; i < c.List1->ListCount(); ++i)
      if (c.List1->List(i) == chapter) c.List1->SetListIndex(i);
  }
}

frmMain& LevelButtonStudyTest::PushBothLevels() {
  fw::Get<frmContents>().cmdL3->Push();
  frmMain* m = fw::Existing<frmMain>();
  EXPECT_NE(m, nullptr);
  return *m;
}

QString LevelButtonStudyTest::Value(const QString& sql, const QString& param) {
  fw::RecordSetPtr r = param.isNull() ? db.SQLSelect(sql) : db.SQLSelect(sql, param);
  return r ? r->IdxField(1) : "<error>";
}
