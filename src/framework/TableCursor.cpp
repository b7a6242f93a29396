/*
 * Gives a cursor over chosen columns of one table, addressed by a position from 0 to the count,
 * where the count itself means past the end. The row count and the rowid range are read once, at
 * opening. When the rowids form one gapless run, a position maps straight to a rowid; otherwise
 * OFFSET queries, or steps to the neighbouring rowid, are used. Statements are prepared on first
 * use, one per slot, and kept until the cursor goes. Edit and SetField gather changes that Update
 * writes, and Update hands the connection a way to restore the shown values.
 */
#include "framework/TableCursor.h"

#include <sqlite3.h>

#include <QStringList>
#include <algorithm>
#include <limits>

#include "framework/Database.h"
#include "framework/DatabaseConnection.h"

namespace fw {

// The connection's handle and its error slot (kept in Database.cpp).
sqlite3* ConnectionHandle(const std::shared_ptr<Connection>& conn);
void ConnectionFailed(const std::shared_ptr<Connection>& conn, int rc);

namespace {

// Each value indexes mStatements; kSlots is their count and sizes the vector.
enum Slot { kByRowid, kAfter, kBefore, kFirst, kLast, kAtOffset, kCountBetween, kSlots };

// Inner quotes are doubled: my"t becomes "my""t".
QString Quoted(const QString& name) {
  QString q = name;
  q.replace('"', "\"\"");
  return '"' + q + '"';
}

QString ColumnText(sqlite3_stmt* st, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  // Passing the byte count keeps the whole text. A NULL value gives a null QString, which compares
  // equal to "".
  return text ? QString::fromUtf8(text, sqlite3_column_bytes(st, column)) : QString();
}

// A text that is exactly how the engine writes a whole number.
bool WholeNumberText(const QString& text, std::int64_t& value) {
  bool ok = false;
  value = text.toLongLong(&ok);
  // The round trip rejects texts such as "007" or "+7": they parse to 7, but 7 prints as "7".
  return ok && QString::number(value) == text;
}

}  // namespace

TableCursor::TableCursor(std::shared_ptr<Connection> conn, QString table, std::vector<QString> columns)
    : mConn(std::move(conn)), mTable(std::move(table)), mColumns(std::move(columns)), mStatements(kSlots, nullptr) {
  QStringList list;
  for (const QString& c : mColumns) list << Quoted(c);
  mColumnList = list.join(", ");
  sqlite3* db = ConnectionHandle(mConn);
  if (!db) return;

  // The column that is the table's rowid (a lone INTEGER PRIMARY KEY) is found by its
  // number instead of by a scan.
  {
    sqlite3_stmt* info = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(mTable)).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &info, nullptr) == SQLITE_OK) {
      int keys = 0;
      QString keyName, keyType;
      while (sqlite3_step(info) == SQLITE_ROW) {
        // In table_info, column 5 is the column's place in the primary key (0 when not part of
        // it), column 1 is its name and column 2 its declared type.
        if (sqlite3_column_int(info, 5) > 0) {
          ++keys;
          keyName = ColumnText(info, 1);
          keyType = ColumnText(info, 2);
        }
      }
      // Only a single-column key declared INTEGER counts; composite keys give keys > 1 and are
      // skipped.
      if (keys == 1 && keyType.compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0)
        for (size_t i = 0; i < mColumns.size(); ++i)
          if (mColumns[i].compare(keyName, Qt::CaseInsensitive) == 0) mRowidAlias = static_cast<int>(i);
    }
    sqlite3_finalize(info);
  }

  sqlite3_stmt* count = nullptr;
  const QString t = Quoted(mTable);
  const QByteArray sql =
      QStringLiteral("SELECT (SELECT count(*) FROM %1), (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)")
          .arg(t)
          .toUtf8();
  int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &count, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(count);
  if (rc == SQLITE_ROW) {
    const std::int64_t rows = sqlite3_column_int64(count, 0);
    // Clamped to the largest int, since positions are ints.
    mCount = static_cast<int>(std::min<std::int64_t>(rows, 0x7fffffff));
    mFirstRowid = sqlite3_column_int64(count, 1);
    // Rowids 5..9 with 5 rows give 9 - 5 + 1 == 5, so the rowids are dense and position 2 is rowid
    // 7. An empty table is never dense.
    mDense = rows > 0 && sqlite3_column_int64(count, 2) - mFirstRowid + 1 == rows;
  } else {
    ConnectionFailed(mConn, rc);
  }
  sqlite3_finalize(count);
  // Puts the cursor on the first row, if there is one.
  MoveFirst();
}

TableCursor::~TableCursor() {
  if (mConn) mConn->Forget(this);
  for (sqlite3_stmt* st : mStatements) sqlite3_finalize(st);
  for (const auto& entry : mUpdates) sqlite3_finalize(entry.second);
}

sqlite3_stmt* TableCursor::Prepare(int slot, const QString& tail) {
  // A reference into the slot, so a prepared statement stays there. Later calls return the kept
  // statement and ignore tail, so a slot must always be given the same SQL.
  sqlite3_stmt*& st = mStatements[static_cast<size_t>(slot)];
  if (st) return st;
  sqlite3* db = ConnectionHandle(mConn);
  if (!db) return nullptr;
  const QByteArray sql = tail.toUtf8();
  const int rc = sqlite3_prepare_v3(db, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  if (rc != SQLITE_OK) {
    ConnectionFailed(mConn, rc);
    // On failure the slot is left null, so the next call tries to prepare again.
    sqlite3_finalize(st);
    st = nullptr;
  }
  return st;
}

bool TableCursor::ReadRow(sqlite3_stmt* st, Row& row) {
  if (!st) return false;
  const int rc = sqlite3_step(st);
  const bool found = rc == SQLITE_ROW;
  if (found) {
    // Column 0 is the rowid; columns 1 onward are the chosen columns in their order.
    row.rowid = sqlite3_column_int64(st, 0);
    row.values.resize(mColumns.size());
    for (size_t c = 0; c < mColumns.size(); ++c) row.values[c] = ColumnText(st, static_cast<int>(c) + 1);
  } else if (rc != SQLITE_DONE) {
    ConnectionFailed(mConn, rc);
  }
  // A statement left open would hold a read snapshot and hide later writes.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return found;
}

std::int64_t TableCursor::CountBetween(std::int64_t fromExclusive, std::int64_t toExclusive) {
  // Dense rowids: between 3 and 7 lie 4, 5 and 6, so 7 - 3 - 1 = 3. Adjacent or reversed bounds
  // give 0.
  if (mDense) return std::max<std::int64_t>(0, toExclusive - fromExclusive - 1);
  sqlite3_stmt* st =
      Prepare(kCountBetween, QStringLiteral("SELECT count(*) FROM %1 WHERE rowid > ? AND rowid < ?").arg(Quoted(mTable)));
  if (!st) return 0;
  sqlite3_bind_int64(st, 1, fromExclusive);
  sqlite3_bind_int64(st, 2, toExclusive);
  std::int64_t n = 0;
  if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
  sqlite3_reset(st);
  return n;
}

void TableCursor::Arrive() {
  mEditing = false;
  mPending.clear();
  mOnRow = false;
  // Before the first row (-1) or at the end (count), no row is read and mOnRow stays false.
  if (mPos < 0 || mPos >= mCount) return;
  const QString select = QStringLiteral("SELECT rowid, %1 FROM %2 ").arg(mColumnList, Quoted(mTable));
  sqlite3_stmt* st = nullptr;
  if (mDense) {
    st = Prepare(kByRowid, select + QStringLiteral("WHERE rowid = ?"));
    // Dense rowids: the rowid is the first rowid plus the position.
    if (st) sqlite3_bind_int64(st, 1, mFirstRowid + mPos);
  } else {
    // OFFSET has to walk past every earlier row; MoveNext and MovePrevious avoid it by stepping
    // from the row just left.
    st = Prepare(kAtOffset, select + QStringLiteral("ORDER BY rowid LIMIT 1 OFFSET ?"));
    if (st) sqlite3_bind_int64(st, 1, mPos);
  }
  mOnRow = ReadRow(st, mRow);
}

void TableCursor::MoveFirst() {
  mPos = 0;
  Arrive();
}

void TableCursor::MoveLast() {
  mPos = mCount == 0 ? 0 : mCount - 1;
  Arrive();
}

void TableCursor::MoveNext() {
  if (mPos >= mCount) return;
  const bool was = mOnRow;
  const std::int64_t from = mRow.rowid;
  ++mPos;
  // Arrive is used when the cursor was off a row (there is no rowid to step from), when it has
  // passed the end, or when the rowids are dense and a direct lookup suffices.
  if (!was || mPos >= mCount || mDense) return Arrive();
  mEditing = false;
  mPending.clear();
  sqlite3_stmt* st = Prepare(kAfter, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid > ? ORDER BY rowid LIMIT 1")
                                         .arg(mColumnList, Quoted(mTable)));
  if (st) sqlite3_bind_int64(st, 1, from);
  mOnRow = ReadRow(st, mRow);
}

void TableCursor::MovePrevious() {
  // The position can drop to -1 (before the first row), but no lower.
  if (mPos < 0) return;
  const bool was = mOnRow;
  const std::int64_t from = mRow.rowid;
  --mPos;
  if (!was || mPos < 0 || mDense) return Arrive();
  mEditing = false;
  mPending.clear();
  sqlite3_stmt* st =
      Prepare(kBefore, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid < ? ORDER BY rowid DESC LIMIT 1")
                           .arg(mColumnList, Quoted(mTable)));
  if (st) sqlite3_bind_int64(st, 1, from);
  mOnRow = ReadRow(st, mRow);
}

void TableCursor::MoveTo(int position) {
  // Clamped to 0..count, where the count means past the end.
  mPos = position <= 0 ? 0 : std::min(position, mCount);
  Arrive();
}

int TableCursor::ColumnIndex(const QString& name) const {
  for (size_t i = 0; i < mColumns.size(); ++i)
    if (mColumns[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

QString TableCursor::Field(const QString& name) const {
  // Off a row, every field reads as a null string.
  if (!mOnRow || mPos < 0 || mPos >= mCount) return {};
  const int c = ColumnIndex(name);
  return c < 0 ? QString() : mRow.values[static_cast<size_t>(c)];
}

bool TableCursor::FindFirst(const QString& column, const QString& text) {
  // Over one run of rowids, the row whose rowid column reads a number in the run stands
  // where the number puts it: the walk from the first row ends there, and only that row
  // needs to be read.
  const int c = ColumnIndex(column);
  std::int64_t wanted = 0;
  // With rowids 10..14 (count 5), the text "12" goes straight to position 2, while "15" (15 - 10
  // is not below 5) falls back to the walk.
  if (mDense && c >= 0 && IsRowidColumn(c) && WholeNumberText(text, wanted) && wanted >= mFirstRowid &&
      wanted - mFirstRowid < mCount) {
    MoveTo(static_cast<int>(wanted - mFirstRowid));
    if (mOnRow) return true;
    // Arrive at the count clears the row.
    mPos = mCount;  // the row is gone after all: the walk ends at the end
    Arrive();
    return false;
  }
  MoveFirst();
  return FindForward(column, text);
}

bool TableCursor::FindForward(const QString& column, const QString& text) {
  if (mPos >= mCount) return false;
  if (Field(column) == text) return true;  // also "" before the first row
  const int c = ColumnIndex(column);
  const bool fromStart = mPos < 0;
  // An unknown column, or standing past a row that is no longer read, ends the search at the end.
  if (c < 0 || (!fromStart && !mOnRow)) {
    mPos = mCount;
    Arrive();
    return false;
  }
  // From before the first row, any rowid is after.
  const std::int64_t after = fromStart ? std::numeric_limits<std::int64_t>::min() : mRow.rowid;
  const QString select = QStringLiteral("SELECT rowid, %1 FROM %2 ").arg(mColumnList, Quoted(mTable));
  Row found;
  bool hit = false;
  std::int64_t wanted = 0;
  if (IsRowidColumn(c) && !text.isEmpty()) {
    // A row whose rowid column reads the text has that number as its rowid.
    if (WholeNumberText(text, wanted) && wanted > after) {
      sqlite3_stmt* st = Prepare(kByRowid, select + QStringLiteral("WHERE rowid = ?"));
      if (st) sqlite3_bind_int64(st, 1, wanted);
      hit = ReadRow(st, found);
    }
  } else {
    // Compared as the cursor reads it: the value's text, no value reading "".
    sqlite3_stmt* st = nullptr;
    const QByteArray sql =
        (select + QStringLiteral("WHERE rowid > ? AND coalesce(CAST(%1 AS TEXT), '') = ? ORDER BY rowid LIMIT 1")
                      .arg(Quoted(mColumns[static_cast<size_t>(c)])))
            .toUtf8();
    // The column differs from call to call, so this statement is prepared each time and finalised,
    // not kept in a slot.
    if (sqlite3_prepare_v2(ConnectionHandle(mConn), sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_int64(st, 1, after);
      const QByteArray utf8 = text.toUtf8();
      sqlite3_bind_text(st, 2, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
      hit = ReadRow(st, found);
    }
    sqlite3_finalize(st);
  }
  if (!hit) {
    mPos = mCount;
    Arrive();
    return false;
  }
  // Position = current + 1 + the rows skipped. From the start with dense rowids, first rowid 10
  // and found rowid 13: skipped = 3, so the position is -1 + 1 + 3 = 3.
  const std::int64_t skipped = fromStart ? (mDense ? found.rowid - mFirstRowid : CountBetween(after, found.rowid))
                                         : CountBetween(after, found.rowid);
  const std::int64_t position = static_cast<std::int64_t>(mPos) + 1 + skipped;
  mEditing = false;
  mPending.clear();
  // A row added after opening can have a rowid that puts it past the stored count.
  if (position >= mCount) {  // a row beyond the count taken at the opening
    mPos = mCount;
    mOnRow = false;
    return false;
  }
  mPos = static_cast<int>(position);
  mRow = std::move(found);
  mOnRow = true;
  return true;
}

void TableCursor::Edit() {
  // An edit only begins while the cursor stands on a row.
  mEditing = mOnRow;
  mPending.clear();
}

void TableCursor::SetField(const QString& name, const QString& value) {
  if (!mOnRow) return;
  const int c = ColumnIndex(name);
  if (c < 0) return;
  mEditing = true;
  // Setting a column twice keeps one entry, holding the last value.
  for (auto& [column, text] : mPending)
    if (column == c) {
      text = value;
      return;
    }
  mPending.emplace_back(c, value);
}

bool TableCursor::Update() {
  // The edit state is taken and cleared first, so every exit, successful or not, ends the edit.
  const bool editing = mEditing;
  mEditing = false;
  auto pending = std::move(mPending);
  mPending.clear();
  if (!mOnRow || !editing) return false;
  // An edit with no fields set succeeds without writing.
  if (pending.empty()) return true;
  sqlite3* db = ConnectionHandle(mConn);
  if (!db || mConn->RefusesWrites()) return false;
  QStringList sets;
  // The order of the pending fields shapes the SQL text, so the same columns set in another order
  // make a second kept statement.
  for (const auto& [column, text] : pending) sets << Quoted(mColumns[static_cast<size_t>(column)]) + " = ?";
  const QByteArray sql =
      QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Quoted(mTable), sets.join(", ")).toUtf8();
  // The same columns are written again and again: their statement is kept.
  sqlite3_stmt* st = nullptr;
  int rc = SQLITE_OK;
  // Kept statements are found by comparing their full SQL text.
  for (const auto& [text, kept] : mUpdates)
    if (text == sql) st = kept;
  if (!st) {
    rc = sqlite3_prepare_v3(db, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc == SQLITE_OK) mUpdates.emplace_back(sql, st);
  }
  if (rc == SQLITE_OK) {
    int i = 1;
    // SQLITE_STATIC needs the bytes to live until the step; the vector holds them, and reserve
    // avoids any reallocation while binding.
    std::vector<QByteArray> keep;
    keep.reserve(pending.size());
    for (const auto& entry : pending) {
      keep.push_back(entry.second.toUtf8());
      sqlite3_bind_text(st, i++, keep.back().constData(), static_cast<int>(keep.back().size()), SQLITE_STATIC);
    }
    // The rowid is the last parameter, after one per pending field.
    sqlite3_bind_int64(st, i, mRow.rowid);
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  } else {
    sqlite3_finalize(st);
  }
  if (rc != SQLITE_DONE) {
    ConnectionFailed(mConn, rc);
    return false;
  }
  for (const auto& [column, text] : pending) {
    // Inside a transaction, its rollback gives the row the value it showed before, while
    // the cursor still stands on it (a row it arrives on later is read from the file).
    const size_t c = static_cast<size_t>(column);
    // Captures the value shown before the write. The restore applies only while the cursor still
    // stands on that same rowid.
    mConn->Wrote(this, [this, rowid = mRow.rowid, c, shown = mRow.values[c]] {
      if (mOnRow && mRow.rowid == rowid) mRow.values[c] = shown;
    });
    // The cursor shows the new value without reading the row again.
    mRow.values[c] = text;
  }
  return true;
}

}  // namespace fw
