// The row-at-a-time table cursor against the record set it stands in for: every walk
// (First, Next, Back, Last, the jump to a position, the walks that look for an ID or a
// mark) must leave it on the same row and position as the same walk over a loaded
// snapshot of "select ID, Key, XX from Mark", on tables with rows in one run, with gaps
// in their rowids, with one row and with none.

#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "ConnectedTest.h"
#include "Fixtures.h"
#include "framework/Database.h"
#include "framework/TableCursor.h"

namespace {

const QString kMarks = QStringLiteral("select ID, Key, XX from Mark ORDER BY rowid");

// The walks as the study window wrote them over a loaded record set.
struct Reference {
  fw::RecordSetPtr rs;
  void To(int position) {
    rs->MoveFirst();
    for (int k = 0; k < position && !rs->Eof(); ++k) rs->MoveNext();
  }
  bool Find(const QString& column, const QString& text) {
    while (!rs->Eof() && rs->Field(column) != text) rs->MoveNext();
    return !rs->Eof();
  }
};

enum class Op { First, Next, Back, Last, To, FindFirstId, FindForwardId, FindForwardMark };

struct Step {
  Step(Op o, int n = 0, QString t = {}) : op(o), number(n), text(std::move(t)) {}
  Op op;
  int number;
  QString text;
};

QString Describe(const Step& s) {
  static const char* names[] = {"First", "Next", "Back", "Last", "To", "FindFirst ID", "FindForward ID",
                                "FindForward XX"};
  return QString("%1 %2 '%3'").arg(names[static_cast<int>(s.op)]).arg(s.number).arg(s.text);
}

class TableCursorTest : public ConnectedTest {
 protected:
  TableCursorTest() : ConnectedTest(false) {}

  // Runs the steps on both and compares after each one.
  void Compare(const std::vector<Step>& steps, const QString& shape) {
    Reference ref{db.SQLSelect(kMarks)};
    fw::TableCursorPtr cur = db.OpenCursor("Mark", {"ID", "Key", "XX"});
    ASSERT_EQ(ref.rs->RecordCount(), cur->RecordCount()) << shape.toStdString();
    QString trail = shape;
    auto same = [&] {
      ASSERT_EQ(ref.rs->Position(), cur->Position()) << trail.toStdString();
      ASSERT_EQ(ref.rs->Eof(), cur->Eof()) << trail.toStdString();
      ASSERT_EQ(ref.rs->Bof(), cur->Bof()) << trail.toStdString();
      for (const char* column : {"ID", "Key", "XX", "xx", "Other"})
        ASSERT_EQ(ref.rs->Field(column), cur->Field(column)) << trail.toStdString() << " column " << column;
    };
    same();
    for (const Step& s : steps) {
      trail += " | " + Describe(s);
      switch (s.op) {
        case Op::First: ref.rs->MoveFirst(); cur->MoveFirst(); break;
        case Op::Next: ref.rs->MoveNext(); cur->MoveNext(); break;
        case Op::Back: ref.rs->MovePrevious(); cur->MovePrevious(); break;
        case Op::Last: ref.rs->MoveLast(); cur->MoveLast(); break;
        case Op::To: ref.To(s.number); cur->MoveTo(s.number); break;
        case Op::FindFirstId:
          ref.rs->MoveFirst();
          ASSERT_EQ(ref.Find("ID", s.text), cur->FindFirst("ID", s.text)) << trail.toStdString();
          break;
        case Op::FindForwardId: {
          // The walk of Last: forward to the ID, else back where it started.
          const int start = ref.rs->Position();
          ASSERT_EQ(start, cur->Position());
          if (!ref.Find("ID", s.text)) ref.To(start);
          if (!cur->FindForward("ID", s.text)) cur->MoveTo(start);
          break;
        }
        case Op::FindForwardMark:
          ASSERT_EQ(ref.Find("XX", s.text), cur->FindForward("XX", s.text)) << trail.toStdString();
          break;
      }
      same();
    }
  }
};

// Shapes of the Mark table: the supplied run of 20,000 rows with some marks; rows with
// gaps in their rowids, values missing and the same mark text twice; one row; none.
struct Shape {
  const char* name;
  const char* sql;
};
const Shape kShapes[] = {
    {"20000 rows in one run", "UPDATE Mark SET XX = 'X' WHERE ID IN (2, 5, 19999); UPDATE Mark SET Key = 'k' || ID"},
    {"rows with gaps",
     "DELETE FROM Mark WHERE ID > 12 OR ID IN (1, 4, 5, 9); UPDATE Mark SET XX = 'X' WHERE ID IN (3, 10);"
     "UPDATE Mark SET XX = NULL WHERE ID = 6; UPDATE Mark SET Key = 'a' WHERE ID > 7"},
    {"one row", "DELETE FROM Mark WHERE ID <> 7"},
    {"no rows (an emptied table)", "DELETE FROM Mark"},
};

TEST_F(TableCursorTest, EveryWalkMatchesTheLoadedSnapshot) {
  const std::vector<std::vector<Step>> fixed = {
      // Session road: First, Next through the chapter, Back, Last on the count.
      {{Op::First}, {Op::Next}, {Op::Next}, {Op::Back}, {Op::FindForwardId, 0, "5"}, {Op::FindForwardId, 0, "5"}},
      // Ends: Back before the first row, Next past the last, Last and on.
      {{Op::Back}, {Op::Back}, {Op::Next}, {Op::Last}, {Op::Next}, {Op::Next}, {Op::Back}, {Op::FindForwardId, 0, "3"}},
      // Last's walk from before the first row and from beyond the count.
      {{Op::Back}, {Op::FindForwardId, 0, "8"}, {Op::Last}, {Op::Next}, {Op::FindForwardId, 0, "2"}},
      // The jump to positions, in and out of range.
      {{Op::To, 3}, {Op::To, 0}, {Op::To, -2}, {Op::To, 11}, {Op::To, 25000}, {Op::Back}, {Op::To, 1}},
      // The mark update's walk from the first row: IDs present, absent, odd spellings.
      {{Op::FindFirstId, 0, "1"}, {Op::FindFirstId, 0, "12"}, {Op::FindFirstId, 0, "20000"},
       {Op::FindFirstId, 0, "05"}, {Op::FindFirstId, 0, " 6"}, {Op::FindFirstId, 0, ""},
       {Op::FindFirstId, 0, "abc"}, {Op::FindFirstId, 0, "99999999999999999999"}, {Op::FindFirstId, 0, "6"}},
      // Walks over the marks column, values missing included.
      {{Op::FindForwardMark, 0, "X"}, {Op::Next}, {Op::FindForwardMark, 0, "X"}, {Op::First},
       {Op::FindForwardMark, 0, ""}, {Op::Next}, {Op::FindForwardMark, 0, ""}},
  };
  const char* texts[] = {"1", "2", "3", "6", "7", "8", "10", "12", "20000", "", "X", "0", "-1"};
  std::mt19937 random(12);
  for (const Shape& shape : kShapes) {
    ASSERT_TRUE(db.SQLExecute(shape.sql)) << shape.name;
    for (const auto& steps : fixed) Compare(steps, shape.name);
    // And walks drawn at random over every kind of step.
    for (int walk = 0; walk < 40; ++walk) {
      std::vector<Step> steps;
      for (int i = 0; i < 25; ++i) {
        const Op op = static_cast<Op>(random() % 8);
        steps.push_back({op, static_cast<int>(random() % 16) - 2, texts[random() % std::size(texts)]});
      }
      Compare(steps, QString("%1, random walk %2").arg(shape.name).arg(walk));
    }
    // Shapes build on a fresh table each time.
    ASSERT_TRUE(db.SQLExecute("DELETE FROM Mark"));
    ASSERT_TRUE(db.SQLExecute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                              "INSERT INTO Mark (ID, XX) SELECT i, '' FROM n"));
  }
}

TEST_F(TableCursorTest, UpdateWritesTheRowAndReadsBackWhatWasWritten) {
  fw::TableCursorPtr cur = db.OpenCursor("Mark", {"ID", "Key", "XX"});
  cur->MoveTo(9);
  cur->Edit();
  cur->SetField("xx", "X");
  ASSERT_TRUE(cur->Update()) << db.ErrorMessage().toStdString();
  EXPECT_EQ(cur->Field("XX"), "X");
  EXPECT_EQ(db.SQLSelect("SELECT XX FROM Mark WHERE ID = 10")->Field("XX"), "X");
  EXPECT_EQ(db.SQLSelect("SELECT count(*) AS n FROM Mark WHERE XX = 'X'")->Field("n"), "1");

  // A write from elsewhere is seen when the cursor arrives on the row again.
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = ''"));
  cur->MoveNext();
  cur->MovePrevious();
  EXPECT_EQ(cur->Field("XX"), "");

  // Without a current row nothing is written.
  cur->MoveTo(30000);
  cur->Edit();
  cur->SetField("XX", "X");
  EXPECT_FALSE(cur->Update());
  EXPECT_EQ(db.SQLSelect("SELECT count(*) AS n FROM Mark WHERE XX = 'X'")->Field("n"), "0");
}

TEST_F(TableCursorTest, AMissingTableGivesAnEmptyCursorAndTheError) {
  fw::TableCursorPtr cur = db.OpenCursor("NoSuchTable", {"ID"});
  EXPECT_TRUE(cur->Eof());
  EXPECT_TRUE(cur->Bof());
  EXPECT_EQ(cur->Field("ID"), "");
  EXPECT_TRUE(db.Error());
  cur->MoveNext();
  cur->MoveLast();
  EXPECT_FALSE(cur->FindFirst("ID", "1"));

  fw::Database closed;
  fw::TableCursorPtr none = closed.OpenCursor("Mark", {"ID"});
  EXPECT_TRUE(none->Eof());
  EXPECT_EQ(none->Field("ID"), "");
}

}  // namespace
