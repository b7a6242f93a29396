/*
 * Opens the contents window on a freshly installed fixture bank, changed first by a test's SQL
 * when given, and reads numbers back from that bank. Open only records failures and goes on, while
 * OpenForEachTest stops the set-up at the first failing step.
 */
#include "ContentsTestBase.h"

#include "Fixtures.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"

frmContents& ContentsTestBase::Open(const QString& sql) {
  mPath = hwtest::InstallFixtureDatabase();
  if (!sql.isEmpty()) {
    EXPECT_TRUE(hwtest::RunSqlScript(mPath, sql));
  }
  return fw::Get<frmContents>();
}

void ContentsTestBase::OpenForEachTest(const QString& sql) {
  mPath = hwtest::InstallFixtureDatabase();
  ASSERT_FALSE(mPath.isEmpty());
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, sql));
  w = &fw::Get<frmContents>();
  responder().ClearMessages();
}

void ContentsTestBase::Choose(frmContents& w, const QString& chapter) {
  for (int i = 0; i < w.List1->ListCount(); ++i)
    if (w.List1->List(i) == chapter) return w.List1->SetListIndex(i);
  ADD_FAILURE() << "no row " << chapter.toStdString();
}

int ContentsTestBase::Count(const QString& sql, const std::vector<QString>& params) const {
  fw::Database db(mPath);
  if (!db.Connect()) return -1;
  fw::RecordSetPtr rs = db.SQLSelect(sql, params);
  // A query that yields no record set gives -1, the same as a failed connection.
  return rs ? rs->IdxField(1).toInt() : -1;
}
