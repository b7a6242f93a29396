#pragma once
// A cursor over all rows of one table in storage (rowid) order that reads only the row
// it stands on.
//
// It walks like a record set of "select <columns> from <table>" (MoveFirst, MoveNext,
// MovePrevious, MoveLast, EOF, BOF, Field, Edit/SetField/Update), but never loads the
// table: each move selects the one row it lands on. That keeps a cursor over a large
// table of fixed rows (the session marks, one row per position) as cheap at row 20,000
// as at row 1. The number of rows is taken when the cursor opens; the table's rows are
// not added or removed while it lives. Field values are those of the row as it was read
// when the cursor arrived on it (or as this cursor last wrote them).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace fw {

struct Connection;
class Database;

class TableCursor {
 public:
  // Opens on the first row. A table that cannot be read gives an empty cursor
  // (EOF and BOF at once) and the connection's error says why.
  TableCursor(std::shared_ptr<Connection> conn, QString table, std::vector<QString> columns);
  ~TableCursor();
  TableCursor(const TableCursor&) = delete;
  TableCursor& operator=(const TableCursor&) = delete;

  // Positions as in a record set: 0..RecordCount()-1 stand on a row; -1 is before the
  // first (BOF), RecordCount() after the last (EOF). An empty table is at both ends.
  bool Eof() const { return mPos >= mCount; }
  bool Bof() const { return mPos < 0 || mCount == 0; }
  int RecordCount() const { return mCount; }
  int Position() const { return mPos; }
  void MoveFirst();
  void MoveNext();
  void MovePrevious();
  void MoveLast();
  // The same place as MoveFirst followed by MoveNext until the position is reached or
  // the end: 0 for a position below 0, the end for one beyond it.
  void MoveTo(int position);

  // The current row's value of a column (names without regard to case); "" when the
  // column is unknown, holds no value, or there is no current row.
  QString Field(const QString& name) const;

  // The same place as a walk from the first row that stops at the first row whose
  // column reads `text` (or at the end). True when such a row was found. The row is
  // read anew.
  bool FindFirst(const QString& column, const QString& text);
  // The same place as a walk forward from the current position (the current row
  // included) that stops at the first row whose column reads `text`. When there is
  // none the cursor is at the end and the result is false.
  bool FindForward(const QString& column, const QString& text);

  // Editing the current row: Edit begins, SetField collects, Update writes the row by
  // its rowid (inside any transaction the connection has open) and keeps the written
  // values. Without a current row nothing is stored and Update returns false.
  void Edit();
  void SetField(const QString& name, const QString& value);
  [[nodiscard]] bool Update();

 private:
  struct Row {
    std::int64_t rowid = 0;
    std::vector<QString> values;
  };
  int ColumnIndex(const QString& name) const;
  // Runs a prepared selection of "rowid, <columns>" and takes its first row.
  bool ReadRow(sqlite3_stmt* st, Row& row);
  sqlite3_stmt* Prepare(int slot, const QString& sql);
  std::int64_t CountBetween(std::int64_t fromExclusive, std::int64_t toExclusive);
  // Loads the row of a position (or clears the current row off the table).
  void Arrive();
  bool IsRowidColumn(int column) const { return column == mRowidAlias; }

  std::shared_ptr<Connection> mConn;
  QString mTable;
  std::vector<QString> mColumns;
  QString mColumnList;
  int mRowidAlias = -1;  // the column that is the table's rowid, when one is
  int mCount = 0;
  // The rowids run without gaps from mFirstRowid: position k is rowid mFirstRowid + k.
  bool mDense = false;
  std::int64_t mFirstRowid = 0;
  int mPos = 0;
  Row mRow;        // valid while the cursor stands on a row
  bool mOnRow = false;
  bool mEditing = false;
  std::vector<std::pair<int, QString>> mPending;
  std::vector<sqlite3_stmt*> mStatements;
  std::vector<std::pair<QByteArray, sqlite3_stmt*>> mUpdates;
};

using TableCursorPtr = std::shared_ptr<TableCursor>;

}  // namespace fw
