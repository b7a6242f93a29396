// The session opening reads the question table once and takes from that reading the
// whole bank (cs) and the session's set (rs): both must hold exactly the rows, columns
// and values that their own selections give, for every chapter and level code.

#include <sqlite3.h>

#include <QStringList>

#include "StudyTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

int gQuestionReads = 0;

int CountQuestionReads(unsigned, void*, void* p, void*) {
  const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))).toUpper();
  if (sql.contains("FROM QUESTIONS")) ++gQuestionReads;
  return 0;
}

int TraceConnection(sqlite3* db, char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &CountQuestionReads, nullptr);
  return SQLITE_OK;
}

// Every row of a set as texts: the column names, then each row's values with their
// missing values told apart from empty texts.
QStringList Rows(const fw::RecordSetPtr& rs) {
  QStringList out;
  QStringList names;
  for (int i = 1; i <= rs->FieldCount(); ++i) names << rs->FieldName(i);
  out << names.join('|');
  const int at = rs->Position();
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    QStringList values;
    for (const QString& n : names) values << (rs->FieldIsNull(n) ? "<null>" : rs->Field(n));
    out << values.join('|');
  }
  rs->MoveFirst();
  for (int i = 0; i < at; ++i) rs->MoveNext();
  return out;
}

class SessionSetsTest : public StudyTestBase {
 protected:
  void SetUp() override {
    StudyTestBase::SetUp();
    if (HasFatalFailure()) return;
    // Values that test the comparison: a missing level, a level in lower case, a
    // chapter in other letter case, an empty chapter.
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute(
        "INSERT INTO Questions (Question, Answer, Chapter, QNUM, Call, FF) VALUES "
        "('No level', 'A', 'Pumps', '9', '20', NULL), ('Lower case', 'B', 'pumps', '10', '21', '1'), "
        "('Empty chapter', 'C', '', '1', '22', '2'), ('Accented, other case', 'D', '\xC3\xA9" "clairage', '3', '23', '1')"));
  }
};

TEST_F(SessionSetsTest, TheOpeningReadsTheBankOnceAndEachSetIsItsOwnSelection) {
  struct Case {
    const char* chapter;
    const char* level;
  };
  const Case cases[] = {
      {"Pumps", "3Ch"}, {"Pumps", "1Ch"}, {"Pumps", "2Ch"}, {"PUMPS", "1Ch"},
      {"\xC3\x89" "clairage", "3Ch"}, {"\xC3\x89" "clairage", "1Ch"}, {"Chief's Orders", "2Ch"},
      {"All", "3All"}, {"All", "1All"}, {"All", "2All"}, {"Nowhere", "3Ch"},
  };
  fw::Database db(mDb);
  ASSERT_TRUE(db.Connect());
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&TraceConnection));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chapter) + " " + c.level);
    // What a level button does, with the count taken over the study window's opening.
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText(c.chapter);
    contents.txtChapter->SetText(c.chapter);
    contents.txtKL->SetText(c.level);
    gQuestionReads = 0;
    frmMain& m = fw::Get<frmMain>();
    m.Show();
    EXPECT_EQ(gQuestionReads, 1);
    const study::QuestionSelect select = study::QuestionSetSelect(m.txtK->Text(), c.level);
    EXPECT_EQ(Rows(m.rs), Rows(db.SQLSelect(select.sql, select.params)));
    EXPECT_EQ(Rows(m.cs), Rows(db.SQLSelect(
                              "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
                              "Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions")));
    EXPECT_EQ(m.rs->TableName(), "Questions");
    EXPECT_EQ(m.cs->TableName(), "Questions");
    m.Close();
    fw::App::Instance().ResetForTests();
  }
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&TraceConnection));
}

// The two sets taken from one reading are snapshots of their own: writing a row through
// one leaves the other as it was read.
TEST_F(SessionSetsTest, TheSetsTakenFromOneReadingStaySeparateSnapshots) {
  frmMain& m = OpenSession("All", "3All");
  const QString before = m.cs->Field("Snoop");
  m.rs->Edit();
  m.rs->SetField("Snoop", "D");
  ASSERT_TRUE(m.rs->Update());
  EXPECT_EQ(m.rs->Field("Snoop"), "D");
  EXPECT_EQ(m.cs->Field("Snoop"), before);
  fw::Database db(mDb);
  ASSERT_TRUE(db.Connect());
  EXPECT_EQ(db.SQLSelect("SELECT Snoop FROM Questions ORDER BY rowid")->Field("Snoop"), "D");
}

}  // namespace
