#pragma once
// The SQL database class of the layer, over the SQLite C API.
//
// A Database points at one file and connects read-write without ever creating it: a
// missing file, a file that is not an SQLite database or one without the study tables
// fails to connect. Every statement runs in autocommit (WAL journal, busy timeout), so
// several connections of the one process see each other's writes at once; a file found
// in rollback mode is switched to WAL by its first write, never by a session that only
// reads. Values go into statements as bound parameters only.
//
// SQLSelect returns a snapshot of the result standing on its first row. Its rows carry
// their rowid (added to the statement by the layer), so Edit/SetField/Update and
// DeleteRecord write the row back by rowid.

#include <QString>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fw {

struct Connection;  // the shared sqlite3 handle and the last error
class RecordSet;
class TableCursor;
using RecordSetPtr = std::shared_ptr<RecordSet>;

// A new row for InsertRecord: named columns set to texts (or colours).
class DatabaseRecord {
 public:
  void Column(const QString& name, const QString& value);
  void ColorColumn(const QString& name, std::uint32_t rgb);
  // Entries in the order they were set; a name set twice keeps its last value.
  struct Entry {
    QString name;
    QString text;
    std::optional<std::int64_t> integer;  // set for colours
  };
  const std::vector<Entry>& Entries() const { return mEntries; }

 private:
  Entry& Slot(const QString& name);
  std::vector<Entry> mEntries;
};

class Database {
 public:
  // The nine tables a study database must hold to be accepted.
  static const std::vector<QString>& RequiredTables();
  // The columns of those tables that the program's statements name: a file lacking one
  // is refused as a missing table is.
  static const std::vector<std::pair<QString, std::vector<QString>>>& RequiredColumns();

  Database() = default;
  explicit Database(const QString& path) : mPath(path) {}

  void SetDatabaseFile(const QString& path) { mPath = path; }
  QString DatabaseFile() const { return mPath; }

  // Opens the file read-write (never creating it) and checks that it is a study
  // database. False on any failure, with Error()/ErrorMessage() set.
  bool Connect();
  bool IsConnected() const;
  void Close();
  // Closes every connection of the program (record sets and copies of a Database
  // included), as the program ends: the engine then removes its -wal and -shm files,
  // and the study file is left alone in its folder.
  static void CloseAllConnections();

  // A snapshot of the result standing on its first row. A failed selection gives an
  // empty, read-only set, never nullptr; Error() tells why.
  RecordSetPtr SQLSelect(const QString& sql, const std::vector<QString>& params = {});
  // Makes the next Connect check the whole file's structure first; a damaged file then
  // fails to connect, untouched, and DamageFound says what is wrong.
  void SetVerifyOnConnect(bool verify) { mVerifyOnConnect = verify; }
  QString DamageFound() const { return mDamage; }
  // Tells the user that a file is damaged (a message box, or a reporter set by tests).
  static void ReportDamagedFile(const QString& path, const QString& problem);
  static void SetDamageReporter(std::function<void(const QString&, const QString&)> reporter);
  template <typename... A>
    requires(sizeof...(A) > 0 && (std::convertible_to<const A&, QString> && ...))
  RecordSetPtr SQLSelect(const QString& sql, const A&... values) {
    return SQLSelect(sql, std::vector<QString>{QString(values)...});
  }

  // A cursor over all rows of a table that reads only the row it stands on (see
  // TableCursor.h); the columns are read as text. An empty cursor when not connected.
  std::shared_ptr<TableCursor> OpenCursor(const QString& table, std::vector<QString> columns);

  // Runs a statement that changes rows; true on success.
  [[nodiscard]] bool SQLExecute(const QString& sql, const std::vector<QString>& params = {});
  template <typename... A>
    requires(sizeof...(A) > 0 && (std::convertible_to<const A&, QString> && ...))
  [[nodiscard]] bool SQLExecute(const QString& sql, const A&... values) {
    return SQLExecute(sql, std::vector<QString>{QString(values)...});
  }

  // Inserts one row naming only the record's columns; true on success.
  [[nodiscard]] bool InsertRecord(const QString& table, const DatabaseRecord& record);

  // Bulk work may open a transaction with Begin(); Commit() ends any open one. In
  // autocommit (no transaction open) Commit() has nothing to do and succeeds. Window
  // code uses the Transaction guard below rather than these.
  [[nodiscard]] bool Begin();
  [[nodiscard]] bool Commit();
  // Ends an open transaction storing nothing of it; false when that failed.
  [[nodiscard]] bool Rollback();
  // Whether a transaction is open on this connection.
  bool InTransaction() const;

  bool Error() const;
  int ErrorCode() const;
  QString ErrorMessage() const;
  std::int64_t LastRowID() const;

  // The raw handle, for measurements and diagnostics; nullptr when not connected.
  sqlite3* Handle() const;

 private:
  bool mVerifyOnConnect = false;
  QString mDamage;
  static RecordSetPtr EmptySet(const std::shared_ptr<Connection>& conn);
  bool Fail(int code, const QString& message);
  QString mPath;
  std::shared_ptr<Connection> mConn;
  friend class Transaction;
  int mOwnError = 0;
  QString mOwnMessage;
};

// One write operation stored whole or not at all. The guard begins a transaction on
// the connection and rolls it back when it goes out of scope without Commit, so that
// an early return or an error leaves nothing half stored. A guard made while a
// transaction is already open joins it: its Commit leaves the storing to the outer
// guard, and its going out of scope uncommitted rolls the whole transaction back. Then
// the outer guard's Commit fails and every write on the connection is refused until the
// outer guard ends, so a failed step can never be stored by an outer one, neither with
// it nor on its own after it. The same holds for every rollback while a guard is on
// (the engine's own, the student's message), since the connection's rollback hook gives
// the change up. A rollback is never refused; one that failed leaves the connection
// refusing every write and every new change, telling why, until a rollback succeeds
// (each new guard tries again), so nothing joins or commits the transaction it left
// open. A rollback puts back what record sets and cursors wrote into their rows inside
// the transaction, so windows show what the file holds.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Whether the transaction began (or was joined) and is still open.
  [[nodiscard]] bool Open() const;
  // Stores the transaction; false when it never began, was already ended (the engine
  // ends a transaction on some failures by itself) or the commit failed, in which case
  // nothing of it is stored.
  [[nodiscard]] bool Commit();
  // Gives the transaction up now; false when the rollback itself failed.
  bool Rollback();

 private:
  void EndGuard();
  Database& mDb;
  std::shared_ptr<Connection> mGuarded;  // the connection this guard began a transaction on
  bool mOuter = false;  // this guard began the transaction
  bool mDone = false;   // committed or rolled back through this guard
};

// Whether the path names a file that a connection of the program has open, or one of its
// side files (-wal, -shm, -journal, also one not made yet), itself or through links
// (compared by device and inode, as noted when each connection opened).
// Code that opens a file the student picked or the database names refuses such a file
// as it refuses one it cannot read, without opening it: closing any descriptor of the
// study file drops every lock the program holds on it, and another program's SQLite
// would then take itself for the last user and delete the program's -wal and -shm;
// a file written over a side file would damage the log.
bool HeldByThisProgram(const QString& path);
// Whether a folder holds such a file, at any depth (the folder reached through links too):
// renaming, moving or deleting the folder would take the file from where the engine keeps
// it and its side files.
bool FolderHoldsHeldFile(const QString& folder);

// Tells the student that a write failed and nothing of it was stored (one message box,
// with the engine's reason). A transaction still open on the connection is rolled back
// first, so the file is never held while the message waits. Every window uses it for
// every failed write.
void TellWriteFailed(Database& db);
// The same, for a window that must show what the file holds again before the student is
// told: `putBack` runs after the rollback and after the engine's reason was taken, so its
// own reads neither see the given-up change nor clear the reason.
void TellWriteFailed(Database& db, const std::function<void()>& putBack);

// Stores one change whole: runs `step` (the change's statements; true when each of them
// succeeded) inside a transaction and commits it. When the transaction cannot begin, a
// statement fails or the commit fails, nothing of the change is stored and the student
// is told (TellWriteFailed). Returns whether the change was stored.
template <std::invocable Step>
bool StoreWhole(Database& db, Step&& step) {
  Transaction write(db);
  if (write.Open() && std::forward<Step>(step)() && write.Commit()) return true;
  TellWriteFailed(db);
  return false;
}

// The same, where the window shows the change only once it is stored: when it is not,
// `putBack` shows what the file holds before the student is told (see TellWriteFailed).
template <std::invocable Step>
bool StoreWhole(Database& db, Step&& step, const std::function<void()>& putBack) {
  Transaction write(db);
  if (write.Open() && std::forward<Step>(step)() && write.Commit()) return true;
  TellWriteFailed(db, putBack);
  return false;
}

class RecordSet {
 public:
  // Built by Database::SQLSelect.
  // Where a value lies in the set's UTF-8 text store; length -1 is no value (NULL).
  struct Span {
    std::uint32_t offset;
    std::int32_t length;
  };
  // spans holds the rows one after another, columns.size() values each.
  // upperColumns: the names upper-cased, when the caller has them at hand.
  RecordSet(std::shared_ptr<Connection> conn, QString table, std::vector<QString> columns,
            std::string text, std::vector<Span> spans, std::vector<std::int64_t> rowids,
            std::vector<QString> upperColumns = {});
  // The rows as read from the engine, shared by a set and the sets derived from it. The
  // text only grows (a written value is added at its end), so a span stays valid.
  struct Store {
    std::string text;
    std::vector<Span> spans;  // the rows one after another, width values each
    std::vector<std::int64_t> rowids;
    size_t width = 0;
    ~Store();
  };
  // A set over some rows and columns of a store (see Derive); every row of the store in
  // its order when rowOf is nullopt.
  RecordSet(std::shared_ptr<Connection> conn, QString table, std::vector<QString> columns,
            std::shared_ptr<Store> store, std::vector<int> columnOf, std::optional<std::vector<int>> rowOf,
            std::vector<QString> upperColumns = {});
  ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  // The cursor: 0..RecordCount()-1 stand on a row; -1 is before the first (BOF),
  // RecordCount() after the last (EOF). An empty set is at both ends.
  bool Eof() const { return mPos >= RecordCount(); }
  bool Bof() const { return mPos < 0 || RecordCount() == 0; }
  int RecordCount() const { return mRows; }
  int Position() const { return mPos; }
  void MoveFirst();
  void MoveNext();
  void MovePrevious();
  void MoveLast();

  int FieldCount() const { return static_cast<int>(mColumns.size()); }
  QString FieldName(int index) const;  // 1-based, "" out of range
  // The current row's value of a column, names without regard to case; "" when the
  // column is unknown, has no value, or there is no current row.
  QString Field(const QString& name) const;
  // The same for a name written out in the code (UTF-8): found without making a text of it.
  QString Field(const char* name) const;
  QString IdxField(int index) const;  // 1-based
  bool FieldIsNull(const QString& name) const;
  // A colour column as 0xRRGGBB; 0 (black) when there is no value.
  std::uint32_t ColorField(const QString& name) const;

  // Editing the current row: Edit begins, SetField collects, Update writes the row by
  // its rowid and updates the snapshot. The write is stored as any statement is: at once
  // in autocommit, or with the open transaction, whose rollback puts the snapshot's
  // values back. With no current row nothing is stored and Update returns false.
  void Edit();
  void SetField(const QString& name, const QString& value);
  void SetColorField(const QString& name, std::uint32_t rgb);
  [[nodiscard]] bool Update();
  // Deletes the current row from its table. The snapshot keeps the row (a walk that
  // deletes row by row goes on with MoveNext), its values still readable.
  bool DeleteRecord();

  // A snapshot of some of this set's rows (by index, in the order given) with the named
  // columns (found without regard to case, named as given, in the order given), as if
  // selected at the same moment; it stands on its first row and writes back as this
  // set does. nullptr when a column is not in the set. One reading of a table can so
  // serve several selections of it.
  RecordSetPtr Derive(const std::vector<QString>& columns, const std::vector<int>& rows) const;

  // Whether the set can write its rows back (a single-table selection).
  bool Editable() const { return !mTable.isEmpty(); }
  QString TableName() const { return mTable; }
  void Close();

 private:
  bool OnRow() const { return mPos >= 0 && mPos < RecordCount(); }
  int ColumnIndex(const QString& name) const;
  int ColumnIndex(const char* name) const;
  int FindColumn(const char* name) const;
  int FindColumn(const QString& name, int next) const;
  QString Cell(int row, int col) const;
  // Where a cell of this set lies in the store, and its span there (as this set last
  // wrote it).
  size_t StoreIndex(int row, int col) const {
    const size_t r = mAllRows ? static_cast<size_t>(row) : static_cast<size_t>(mRowOf[row]);
    return r * mStore->width + static_cast<size_t>(mColumnOf[col]);
  }
  const Span& SpanOf(int row, int col) const {
    const size_t at = StoreIndex(row, col);
    if (!mWritten.empty()) {
      const auto written = mWritten.find(at);
      if (written != mWritten.end()) return written->second;
    }
    return mStore->spans[at];
  }
  std::int64_t RowidOf(int row) const {
    return mStore->rowids[mAllRows ? static_cast<size_t>(row) : static_cast<size_t>(mRowOf[row])];
  }

  std::shared_ptr<Connection> mConn;
  QString mTable;
  std::vector<QString> mColumns;
  std::vector<QString> mUpperColumns;
  // The values are kept as UTF-8 in one store and made into texts when read, which
  // keeps loading a large set to one allocation instead of one per value; a derived set
  // shares its source's store and maps its rows and columns onto it.
  std::shared_ptr<Store> mStore;
  std::vector<int> mColumnOf;  // this set's column -> the store's
  bool mAllRows = true;        // every row of the store, in its order
  std::vector<int> mRowOf;     // otherwise: this set's row -> the store's
  int mRows = 0;
  // Cells written through this set, by store index: the store itself is shared and
  // stays as read, so that every other set keeps its own snapshot.
  std::unordered_map<size_t, Span> mWritten;
  std::vector<std::uint8_t> mDeleted;
  int mPos = 0;
  mutable int mLastColumn = -1;
  bool mEditing = false;
  std::vector<DatabaseRecord::Entry> mPending;
  bool WritePending();
  sqlite3_stmt* UpdateStatement();
  // The text of the UPDATE this set ran last (the connection owns the statement), the
  // columns it names in their order and each one's place in the set (-1: not one of its
  // columns).
  QString mUpdateSql;
  std::vector<QString> mUpdateNames;
  std::vector<int> mUpdateColumns;
  std::vector<Span> mUpdateSpans;  // where the values being written lie in the store
};

}  // namespace fw
