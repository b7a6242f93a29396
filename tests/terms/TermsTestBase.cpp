/*
 * Each terms test gets the fixture bank with its Terms and Vocab rows replaced by the known
 * library and one test word, its own connection to that bank, and speech routed to the recorder.
 * TearDown undoes these steps in reverse order.
 */
#include "TermsTestBase.h"

#include "Fixtures.h"

namespace {

// Makes an SQL literal by doubling each apostrophe, so Firefighter's Helmet becomes
// 'Firefighter''s Helmet'.
QString Quoted(const QString& s) { return "'" + QString(s).replace("'", "''") + "'"; }

}  // namespace

const std::vector<std::pair<QString, QString>>& TermsTestBase::LibraryRows() {
  static const std::vector<std::pair<QString, QString>> rows = {
      {"Nozzle", "The fitting that shapes the stream."},
      {"Backdraft", "A sudden fire when air reaches a hot, starved room."},
      {"Firefighter's Helmet", "The crew's head protection."},
      {"Flashover", "Every surface in a room ignites at once."},
      {"FLASHOVER", "The capital letters of the same word."},
      {"  Pike Pole  ", "A pole with a hook for pulling ceilings."},
      {"Halyard", "The rope that raises a fly section."},
  };
  return rows;
}

void TermsTestBase::SetUp() {
  HwTest::SetUp();
  mPath = hwtest::InstallFixtureDatabase();
  ASSERT_FALSE(mPath.isEmpty());
  // Both tables are emptied first so that only these rows exist. The inserts follow LibraryRows,
  // so rowid order matches that list.
  QString sql = "DELETE FROM Terms; DELETE FROM Vocab;";
  for (const auto& [term, def] : LibraryRows())
    sql += "INSERT INTO Terms (terms, def, chapter) VALUES (" + Quoted(term) + ", " + Quoted(def) + ", '');";
  sql += "INSERT INTO Vocab (Terms, Def) VALUES ('Halyard', 'The rope that raises a fly section.');";
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, sql));
  db.SetDatabaseFile(mPath);
  ASSERT_TRUE(db.Connect());
  fw::SetSpeechSink(&speech);
}

void TermsTestBase::TearDown() {
  fw::SetSpeechSink(nullptr);
  db.Close();
  HwTest::TearDown();
}

int TermsTestBase::Count(const QString& table) {
  const QStringList n = Column("SELECT COUNT(*) FROM " + table);
  // -1 marks a query that returned no row.
  return n.isEmpty() ? -1 : n.first().toInt();
}

