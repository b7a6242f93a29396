// Writing rows back through record sets: Edit/SetField/Update write exactly the columns
// named, to exactly the row the set stands on, whatever the values hold, and a write that
// the engine refuses changes neither the file nor the set.

#include <gtest/gtest.h>

#include <QString>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ConnectedTest.h"
#include "Fixtures.h"
#include "framework/Database.h"

namespace {

using Value = std::optional<QString>;  // nullopt: NULL
using Row = std::map<QString, Value>;  // column (upper case) -> value

class RecordSetWriteTest : public ConnectedTest {
 protected:
  // Every row of a table as stored, by rowid, read on a connection of its own.
  std::map<qint64, Row> Stored(const QString& table) {
    fw::Database other(mPath);
    EXPECT_TRUE(other.Connect());
    auto rs = other.SQLSelect("SELECT rowid AS RowNumber, * FROM " + table);
    std::map<qint64, Row> rows;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
      Row& row = rows[rs->Field("RowNumber").toLongLong()];
      for (int c = 2; c <= rs->FieldCount(); ++c) {
        const QString name = rs->FieldName(c);
        row[name.toUpper()] = rs->FieldIsNull(name) ? Value() : Value(rs->Field(name));
      }
    }
    return rows;
  }
};

// Steps through several sets in turn, each step on one row with one list of columns; after
// every step each table in the file holds exactly what the steps so far wrote and nothing
// else, and the set reads back what it wrote. Consecutive steps name the same columns,
// other columns, the same ones in another order or spelling, so that a statement kept
// from an earlier write can never write the wrong columns or row.
TEST_F(RecordSetWriteTest, UpdateWritesTheNamedColumnsOfItsOwnRowWhateverTheValuesHold) {
  // Remember has no key column of its own: its rows are told apart by rowid alone, and
  // two of them are alike in every column.
  for (int i = 0; i < 3; ++i) {
    fw::DatabaseRecord r;
    r.Column("Chapter", i == 2 ? "Ladders" : "Pumps");
    r.Column("Date", "1/2/2025");
    r.Column("Score", "80");
    ASSERT_TRUE(db.InsertRecord("Remember", r));
  }
  const QString accented = QString::fromUtf8("d\xC3\xA9" "bit \xE2\x80\x94 \xF0\x9F\x9A\x92");
  const std::map<QString, QString> selects = {
      {"questions", "SELECT * FROM Questions"},
      {"some", "SELECT ID, B, Memo FROM Questions WHERE ID > 6"},  // Teach is not one of its columns
      {"remember", "SELECT * FROM Remember"},
  };
  struct Step {
    const char* set;
    int row;  // 0-based in the set
    std::vector<std::pair<QString, QString>> writes;
  };
  const std::vector<Step> steps = {
      {"questions", 0, {{"B", "plain"}}},
      {"questions", 1, {{"B", "O'Brien's \"quoted\" answer"}}},
      {"some", 0, {{"B", "100%_done %s %d ?1"}}},  // the same statement text from another set
      {"questions", 2, {{"B", "'); DROP TABLE Questions;--"}}},
      {"questions", 3, {{"A", ""}, {"B", QString()}}},  // empty and null texts are both stored empty
      {"questions", 3, {{"B", "second"}, {"A", "first"}}},
      {"questions", 4, {{"b", "spelt otherwise"}}},
      {"some", 1, {{"Memo", accented}, {"Teach", "not one of the set's columns"}}},
      {"questions", 5, {{"Memo", QString(5000, QChar('%'))}}},
      {"questions", 5, {{"Memo", "short again"}}},
      {"remember", 1, {{"Score", "95"}}},  // the middle one of the two alike
      {"remember", 2, {{"Chapter", "Hose"}, {"Score", ""}}},
      {"remember", 0, {{"Date", accented}}},
  };
  std::map<QString, fw::RecordSetPtr> sets;
  for (const auto& [name, sql] : selects) sets[name] = db.SQLSelect(sql);
  std::map<QString, std::map<qint64, Row>> expected = {{"Questions", Stored("Questions")},
                                                       {"Remember", Stored("Remember")}};
  ASSERT_EQ(expected["Remember"].size(), 3u);
  for (size_t k = 0; k < steps.size(); ++k) {
    const Step& step = steps[k];
    SCOPED_TRACE("step " + std::to_string(k + 1));
    fw::RecordSetPtr rs = sets[step.set];
    rs->MoveFirst();
    for (int i = 0; i < step.row; ++i) rs->MoveNext();
    ASSERT_FALSE(rs->Eof());
    // The row the step writes: a question by its ID (its rowid), a Remember row by its
    // place in storage order.
    const auto before = Stored(rs->TableName());
    qint64 rowid = rs->Field("ID").toLongLong();
    if (rs->TableName() == "Remember") rowid = std::next(before.begin(), step.row)->first;
    rs->Edit();
    for (const auto& [column, value] : step.writes) rs->SetField(column, value);
    ASSERT_TRUE(rs->Update()) << db.ErrorMessage().toStdString();
    EXPECT_FALSE(db.Error());
    for (const auto& [column, value] : step.writes) {
      expected[rs->TableName()][rowid][column.toUpper()] = value.isNull() ? QString("") : value;
      bool held = false;
      for (int c = 1; c <= rs->FieldCount(); ++c) held = held || rs->FieldName(c).toUpper() == column.toUpper();
      if (!held) continue;
      EXPECT_EQ(rs->Field(column), value) << column.toStdString();
      EXPECT_FALSE(rs->FieldIsNull(column)) << column.toStdString();
    }
    EXPECT_NE(Stored(rs->TableName()), before);
    for (const auto& [table, rows] : expected) EXPECT_EQ(Stored(table), rows) << table.toStdString();
  }
}

// A write refused by the engine says so and leaves the file and the set as they were; the
// same set then goes on writing, also with the statement that was refused.
TEST_F(RecordSetWriteTest, ARefusedWriteFailsAndChangesNothing) {
  ASSERT_TRUE(db.SQLExecute("CREATE TRIGGER NoRefused BEFORE UPDATE ON Questions WHEN NEW.B = 'refused' "
                            "BEGIN SELECT RAISE(ABORT, 'refused by the bank'); END"));
  auto rs = db.SQLSelect("SELECT * FROM Questions");
  struct Case {
    const char* what;
    std::vector<std::pair<QString, QString>> writes;
    bool written;
  };
  const std::vector<Case> cases = {
      {"accepted", {{"B", "first"}}, true},
      {"refused by a trigger", {{"B", "refused"}}, false},
      {"the same statement once more", {{"B", "second"}}, true},
      {"refused among other columns", {{"A", "kept out"}, {"B", "refused"}}, false},
      {"a column the table lacks", {{"A", "kept out"}, {"NoSuchColumn", "x"}}, false},
      {"two columns accepted", {{"A", "third"}, {"B", "third"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs->MoveNext();
    const QString id = rs->Field("ID");
    const QString a = rs->Field("A"), b = rs->Field("B");
    rs->Edit();
    for (const auto& [column, value] : c.writes) rs->SetField(column, value);
    EXPECT_EQ(rs->Update(), c.written);
    EXPECT_EQ(db.Error(), !c.written);
    if (c.what == std::string("refused by a trigger")) {
      EXPECT_TRUE(db.ErrorMessage().contains("refused by the bank"));
    }
    auto stored = db.SQLSelect("SELECT A, B FROM Questions WHERE ID = ?", id);
    for (const auto& [column, value] : c.writes) {
      if (column == "NoSuchColumn") continue;
      const QString was = column == "A" ? a : b;
      EXPECT_EQ(rs->Field(column), c.written ? value : was) << column.toStdString();
      EXPECT_EQ(stored->Field(column), c.written ? value : was) << column.toStdString();
    }
  }
}

}  // namespace
