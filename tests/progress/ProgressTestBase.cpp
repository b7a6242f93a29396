/*
 * Lays a fixture bank for each progress test from chapter seeds, opens the progress window through
 * the contents window and reads back list cells and the graph's data table. SetUp sends speech to
 * the test's recorder and pins today to 12/13/26; TearDown closes the test's connection and
 * releases both. The tests call Seed before opening any window.
 */
#include "ProgressTestBase.h"

#include "Fixtures.h"
#include "WindowDriving.h"
#include "charts/Chart123Data.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Clock.h"
#include "progress/frmRemember.h"

void ProgressTestBase::SetUp() {
  HwTest::SetUp();
  fw::SetSpeechSink(&speech);
  fw::SetTodayForTests("12/13/26", "10:00 AM");
}

void ProgressTestBase::TearDown() {
  db.Close();
  HwTest::TearDown();
  fw::SetTodayForTests({});
  fw::SetSpeechSink(nullptr);
}

// Doubles apostrophes inside single quotes: Chief's becomes 'Chief''s'.
static QString Quoted(const QString& s) { return "'" + QString(s).replace("'", "''") + "'"; }

void ProgressTestBase::Seed(const std::vector<ChapterSeed>& chapters, const QString& name, const QString& extraSql) {
  mPath = hwtest::InstallFixtureDatabase();
  ASSERT_FALSE(mPath.isEmpty());
  // Both tables are emptied first, so only the seeds' rows remain, even for Seed({}).
  QString sql = "DELETE FROM Chapters; DELETE FROM Remember;";
  int day = 0;
  for (const ChapterSeed& c : chapters) {
    sql += "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES (" + Quoted(c.name) + ", " + Quoted(c.line) +
           ", '5', '1');";
    // Dates come from one counter shared by all chapters: the first score gets day 1 % 28 + 1 = 2,
    // so "01/02/26", and the 28th wraps to "01/01/26".
    for (const QString& s : c.scores)
      sql += "INSERT INTO Remember (Chapter, Date, Score) VALUES (" + Quoted(c.name) + ", " +
             Quoted(QString("01/%1/26").arg(++day % 28 + 1, 2, 10, QChar('0'))) + ", " + Quoted(s) + ");";
  }
  // Only the Recall row with the lowest rowid receives the student's name.
  sql += "UPDATE Recall SET Chapter = " + Quoted(name) + " WHERE rowid = (SELECT MIN(rowid) FROM Recall);";
  sql += extraSql;
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, sql));
  db.SetDatabaseFile(mPath);
  ASSERT_TRUE(db.Connect());
}

frmContents& ProgressTestBase::Contents() { return fw::Get<frmContents>(); }

frmRemember& ProgressTestBase::OpenThroughContents() {
  frmContents& c = Contents();
  // Without a name the hidden button asks for one; the prompt's OK opens the window.
  if (c.txtEnterName->Text().isEmpty())
    c.cmdOK->Push();
  else
    c.cmdCharts->Push();
  frmRemember* w = fw::Existing<frmRemember>();
  EXPECT_NE(w, nullptr);
  return *w;
}

void ProgressTestBase::ChooseChapter(frmRemember& w, const QString& chapter) {
  // Selects the first row whose column 0 equals the chapter.
  for (int i = 0; i < w.List1->ListCount(); ++i)
    if (w.List1->Cell(i, 0) == chapter) return w.List1->SetListIndex(i);
  ADD_FAILURE() << "no row " << chapter.toStdString();
}

QStringList ProgressTestBase::RowCells(fw::ListBox* list, int row) {
  QStringList out;
  for (int c = 0; c < list->ColumnCount(); ++c) out << list->Cell(row, c);
  return out;
}

QStringList ProgressTestBase::ColumnCells(fw::ListBox* list, int column) {
  QStringList out;
  for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, column);
  return out;
}

charts::Chart123Data& ProgressTestBase::Graph(frmRemember& w) { return *w.Chart123Canvas1->iChart123->ChartData; }

QStringList ProgressTestBase::GraphTitles(frmRemember& w) {
  QStringList out;
  // Rows() is the last row's index, hence <=; a Rows() of -1 gives an empty list.
  for (int r = 0; r <= Graph(w).Rows(); ++r) out << Graph(w).RowTitle.at(size_t(r));
  return out;
}

std::vector<double> ProgressTestBase::GraphValues(frmRemember& w) {
  std::vector<double> out;
  for (int r = 0; r <= Graph(w).Rows(); ++r) out.push_back(Graph(w).Value(r, 0));
  return out;
}

QStringList ProgressTestBase::Column(const QString& sql, const std::vector<QString>& params) {
  return hwtest::Column(db, sql, params);
}
