/*
 * Sets up printing tests on top of StudyTestBase. Once the fixture bank is installed, a connection
 * of the test's own opens on the study database. The helpers reach the printing center and flatten
 * recorded texts into strings that are easy to compare.
 */
#include "PrintTestBase.h"

#include "data/StudyDatabase.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

void PrintTestBase::SetUp() {
  StudyTestBase::SetUp();
  // A fatal failure in the base setup means there is no bank, so no connection is tried.
  if (HasFatalFailure()) return;
  db.SetDatabaseFile(data::StudyDatabasePath());
  ASSERT_TRUE(db.Connect());
}

void PrintTestBase::TearDown() {
  db.Close();
  StudyTestBase::TearDown();
}

frmBuild& PrintTestBase::OpenCenter(const QString& chapter, const QString& level) {
  frmMain& w = OpenSession(chapter, level);
  w.cmdBuild->Push();
  frmBuild* b = fw::Existing<frmBuild>();
  if (!b) ADD_FAILURE() << "Print opened no printing center";
  return *b;
}

QString PrintTestBase::Value(const QString& sql) {
  fw::RecordSetPtr r = db.SQLSelect(sql);
  if (!r || r->Eof()) return "<none>";
  return r->IdxField(1);
}

void PrintTestBase::Exec(const QString& sql) { ASSERT_TRUE(db.SQLExecute(sql)) << sql.toStdString(); }

QStringList PrintTestBase::Placed(const fw::Graphics& g) {
  QStringList out;
  for (const fw::DrawnText& t : g.Texts())
    out << QString("%1|%2|%3|%4").arg(t.page).arg(t.x).arg(t.y).arg(t.text);
  return out;
}

QStringList PrintTestBase::Texts(const fw::Graphics& g) {
  QStringList out;
  for (const fw::DrawnText& t : g.Texts()) out << t.text;
  return out;
}

QStringList PrintTestBase::Body(const fw::Graphics& g) {
  QStringList out;
  for (const fw::DrawnText& t : g.Texts())
    if (t.x == 50 && t.y >= 50 && t.y != 730) out << t.text;
  return out;
}
