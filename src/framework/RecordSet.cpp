// Record sets: snapshots of a selection's rows, read by field name or number, and the
// writes and deletes that go back to the row a set stands on.

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <optional>

#include "framework/Database.h"
#include "framework/DatabaseConnection.h"

namespace fw {

using internal::QuoteIdentifier;
using internal::ReadyForWrite;
using internal::SingleCharacter;
using internal::Spare;
using internal::Statement;

RecordSet::Store::~Store() {
  if (text.capacity() > Spare().text.capacity()) Spare().text = std::move(text);
  if (spans.capacity() > Spare().spans.capacity()) Spare().spans = std::move(spans);
}

namespace {
std::shared_ptr<RecordSet::Store> MakeStore(std::string text, std::vector<RecordSet::Span> spans,
                                            std::vector<std::int64_t> rowids, size_t width) {
  auto store = std::make_shared<RecordSet::Store>();
  store->text = std::move(text);
  store->spans = std::move(spans);
  store->rowids = std::move(rowids);
  store->width = width;
  return store;
}

std::vector<int> Identity(size_t n) {
  std::vector<int> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<int>(i);
  return v;
}
}  // namespace

RecordSet::RecordSet(std::shared_ptr<Connection> conn, QString table, std::vector<QString> columns,
                     std::string text, std::vector<Span> spans, std::vector<std::int64_t> rowids,
                     std::vector<QString> upperColumns)
    : RecordSet(std::move(conn), std::move(table), columns,
                MakeStore(std::move(text), std::move(spans), std::move(rowids), columns.size()),
                Identity(columns.size()), std::nullopt, std::move(upperColumns)) {}

RecordSet::RecordSet(std::shared_ptr<Connection> conn, QString table, std::vector<QString> columns,
                     std::shared_ptr<Store> store, std::vector<int> columnOf,
                     std::optional<std::vector<int>> rowOf, std::vector<QString> upperColumns)
    : mConn(std::move(conn)),
      mTable(std::move(table)),
      mColumns(std::move(columns)),
      mStore(std::move(store)),
      mColumnOf(std::move(columnOf)),
      mAllRows(!rowOf),
      mRowOf(rowOf ? std::move(*rowOf) : std::vector<int>{}),
      mRows(static_cast<int>(mAllRows ? mStore->rowids.size() : mRowOf.size())),
      mDeleted(static_cast<size_t>(mRows), 0) {
  if (upperColumns.size() == mColumns.size()) {
    mUpperColumns = std::move(upperColumns);
    return;
  }
  mUpperColumns.reserve(mColumns.size());
  for (const auto& c : mColumns) mUpperColumns.push_back(c.toUpper());
}

RecordSet::~RecordSet() {
  if (mConn) mConn->Forget(this);
}


void RecordSet::MoveFirst() { mPos = 0; mEditing = false; }
void RecordSet::MoveLast() { mPos = RecordCount() == 0 ? 0 : RecordCount() - 1; mEditing = false; }
void RecordSet::MoveNext() {
  if (mPos < RecordCount()) ++mPos;
  mEditing = false;
}
void RecordSet::MovePrevious() {
  if (mPos >= 0) --mPos;
  mEditing = false;
}

inline int RecordSet::ColumnIndex(const QString& name) const {
  // Fields are mostly read in the same order again and again: try the column after
  // the last one found, then the exact spelling, then without regard to case.
  const int n = static_cast<int>(mColumns.size());
  if (n == 0) return -1;
  const int next = mLastColumn + 1 < n ? mLastColumn + 1 : 0;
  // Names taken from FieldName share the column's text: a pointer test settles them.
  if (mColumns[next].constData() == name.constData()) return mLastColumn = next;
  return FindColumn(name, next);
}

int RecordSet::FindColumn(const QString& name, int next) const {
  const int n = static_cast<int>(mColumns.size());
  if (mColumns[next] == name) return mLastColumn = next;
  for (int i = 0; i < n; ++i)
    if (mColumns[i] == name) return mLastColumn = i;
  const QString upper = name.toUpper();
  for (size_t i = 0; i < mUpperColumns.size(); ++i)
    if (mUpperColumns[i] == upper) return static_cast<int>(i);
  return -1;
}

namespace {
enum class NameMatch { Same, Differs, Unsure };

// Whether a name written out in the code spells a column, exactly or with letters of
// either case. Plain ASCII is settled here; a character beyond it leaves the answer to
// the comparison of texts (whose upper-casing knows every script).
NameMatch CompareName(const QString& column, const char* name, bool anyCase) {
  const QChar* c = column.constData();
  const qsizetype n = column.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t unit = c[i].unicode();
    const auto byte = static_cast<unsigned char>(name[i]);
    if (unit >= 0x80 || byte >= 0x80) return anyCase ? NameMatch::Unsure : NameMatch::Differs;
    if (unit == byte) continue;
    if (!anyCase || byte == 0) return NameMatch::Differs;
    const auto lower = [](unsigned u) { return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u; };
    if (lower(unit) != lower(byte)) return NameMatch::Differs;
  }
  if (name[n] == '\0') return NameMatch::Same;
  return anyCase && static_cast<unsigned char>(name[n]) >= 0x80 ? NameMatch::Unsure : NameMatch::Differs;
}


// The common case of the above, kept small: the name spells the column exactly, in
// plain ASCII.
inline bool SameAsciiName(const QString& column, const char* name) {
  const char16_t* c = reinterpret_cast<const char16_t*>(column.constData());
  const qsizetype n = column.size();
  for (qsizetype i = 0; i < n; ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (c[i] != byte || byte >= 0x80) return false;  // a null ends the name early
  }
  return name[n] == '\0';
}
}  // namespace

inline int RecordSet::ColumnIndex(const char* name) const {
  const int n = static_cast<int>(mColumns.size());
  if (n == 0 || !name) return -1;
  const int next = mLastColumn + 1 < n ? mLastColumn + 1 : 0;
  if (SameAsciiName(mColumns[next], name)) return mLastColumn = next;
  return FindColumn(name);
}

int RecordSet::FindColumn(const char* name) const {
  const int n = static_cast<int>(mColumns.size());
  for (int i = 0; i < n; ++i)
    if (CompareName(mColumns[i], name, false) == NameMatch::Same) return mLastColumn = i;
  for (int i = 0; i < n; ++i) {
    const NameMatch m = CompareName(mColumns[i], name, true);
    if (m == NameMatch::Same) return mLastColumn = i;
    if (m == NameMatch::Unsure) return ColumnIndex(QString::fromUtf8(name));
  }
  return -1;
}

QString RecordSet::FieldName(int index) const {
  if (index < 1 || index > FieldCount()) return {};
  return mColumns[index - 1];
}

inline QString RecordSet::Cell(int row, int col) const {
  const Span& span = SpanOf(row, col);
  if (span.length <= 0) return {};
  const char* value = mStore->text.data() + span.offset;
  if (span.length == 1 && static_cast<unsigned char>(value[0]) < 128) return SingleCharacter(value[0]);
  // Any other value is decoded afresh; faults become replacement characters. A leading
  // byte order mark is part of the value, which QString::fromUtf8 would drop.
  if (span.length >= 3 && std::memcmp(value, "\xEF\xBB\xBF", 3) == 0) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(value, span.length));
  }
  return QString::fromUtf8(value, span.length);
}

QString RecordSet::Field(const QString& name) const {
  if (!OnRow()) return {};
  const int c = ColumnIndex(name);
  return c < 0 ? QString() : Cell(mPos, c);
}

QString RecordSet::Field(const char* name) const {
  if (!OnRow()) return {};
  const int c = ColumnIndex(name);
  return c < 0 ? QString() : Cell(mPos, c);
}

QString RecordSet::IdxField(int index) const {
  if (!OnRow() || index < 1 || index > FieldCount()) return {};
  return Cell(mPos, index - 1);
}

bool RecordSet::FieldIsNull(const QString& name) const {
  if (!OnRow()) return true;
  const int c = ColumnIndex(name);
  return c < 0 || SpanOf(mPos, c).length < 0;
}

RecordSetPtr RecordSet::Derive(const std::vector<QString>& columns, const std::vector<int>& rows) const {
  // The new set shares this set's store: only the maps of its rows and columns are made.
  std::vector<int> columnOf;
  columnOf.reserve(columns.size());
  for (const QString& name : columns) {
    const int c = ColumnIndex(name);
    if (c < 0) return nullptr;
    columnOf.push_back(mColumnOf[static_cast<size_t>(c)]);
  }
  std::vector<int> rowOf;
  std::vector<std::uint8_t> deleted;
  rowOf.reserve(rows.size());
  deleted.reserve(rows.size());
  bool same = mAllRows && static_cast<int>(rows.size()) == RecordCount();
  for (const int row : rows) {
    if (row < 0 || row >= RecordCount()) continue;
    same = same && row == static_cast<int>(rowOf.size());
    rowOf.push_back(mAllRows ? row : mRowOf[static_cast<size_t>(row)]);
    deleted.push_back(mDeleted[static_cast<size_t>(row)]);
  }
  same = same && static_cast<int>(rowOf.size()) == RecordCount();
  // Every row of the store in its order: the store's own rows serve.
  auto set = std::make_shared<RecordSet>(mConn, mTable, columns, mStore, std::move(columnOf),
                                         same ? std::nullopt : std::optional(std::move(rowOf)));
  set->mDeleted = std::move(deleted);
  set->mWritten = mWritten;
  return set;
}

std::uint32_t RecordSet::ColorField(const QString& name) const {
  bool ok = false;
  const qlonglong v = Field(name).toLongLong(&ok);
  return ok ? static_cast<std::uint32_t>(v) & 0xFFFFFFu : 0u;
}

void RecordSet::Edit() {
  mEditing = OnRow();
  mPending.clear();
}

void RecordSet::SetField(const QString& name, const QString& value) {
  if (!OnRow()) return;
  mEditing = true;
  for (auto& e : mPending)
    if (e.name.compare(name, Qt::CaseInsensitive) == 0) {
      e.text = value;
      e.integer.reset();
      return;
    }
  mPending.push_back({name, value, std::nullopt});
}

void RecordSet::SetColorField(const QString& name, std::uint32_t rgb) {
  SetField(name, QString::number(rgb & 0xFFFFFFu));
  for (auto& e : mPending)
    if (e.name.compare(name, Qt::CaseInsensitive) == 0) e.integer = static_cast<std::int64_t>(rgb & 0xFFFFFFu);
}

bool RecordSet::Update() {
  const bool editing = mEditing;
  mEditing = false;
  const bool ok = editing && WritePending();
  mPending.clear();  // keeps its room for the next row's values
  return ok;
}

namespace {
// Appends a text as UTF-8, as QString::toUtf8 makes it; plain ASCII (nearly every value
// written) goes byte by byte. Takes at most three bytes per unit of the text.
void AppendUtf8(std::string& out, const QString& value) {
  const auto* units = reinterpret_cast<const char16_t*>(value.constData());
  const size_t n = static_cast<size_t>(value.size());
  const size_t at = out.size();
  out.resize(at + n);
  char* to = out.data() + at;
  char16_t high = 0;
  for (size_t i = 0; i < n; ++i) {
    high |= units[i];
    to[i] = static_cast<char>(units[i]);
  }
  if (high < 0x80) return;
  out.resize(at);
  const QByteArray utf8 = value.toUtf8();
  out.append(utf8.constData(), static_cast<size_t>(utf8.size()));
}
}  // namespace

// The UPDATE of the pending columns: the text this set ran last when it names the same
// columns in the same order (a walk writes one column row after row), else one made for
// them. The connection owns the prepared statement: it keeps it under its text and
// finalises it when the file closes. The set keeps only the text and finds the statement
// there at each write, so it never holds a statement past its connection. nullptr when
// the connection is closed or the statement cannot be prepared (the connection tells
// why).
sqlite3_stmt* RecordSet::UpdateStatement() {
  if (!mConn->db) return nullptr;
  bool same = !mUpdateSql.isEmpty() && mUpdateNames.size() == mPending.size();
  for (size_t i = 0; same && i < mPending.size(); ++i) same = mPending[i].name == mUpdateNames[i];
  if (!same) {
    mUpdateNames.clear();
    mUpdateColumns.clear();
    QStringList sets;
    for (const auto& e : mPending) {
      sets << QuoteIdentifier(e.name) + QStringLiteral(" = ?");
      mUpdateNames.push_back(e.name);
      mUpdateColumns.push_back(ColumnIndex(e.name));
    }
    mUpdateSql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                     .arg(QuoteIdentifier(mTable), sets.join(QStringLiteral(", ")));
  }
  sqlite3_stmt*& kept = mConn->updates[mUpdateSql];
  if (!kept) {
    const QByteArray utf8 = mUpdateSql.toUtf8();
    const int rc = sqlite3_prepare_v3(mConn->db, utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &kept, nullptr);
    if (rc != SQLITE_OK) {
      mConn->Fail(rc);
      sqlite3_finalize(kept);
      mConn->updates.erase(mUpdateSql);
      mUpdateSql.clear();
      return nullptr;
    }
  }
  return kept;
}

bool RecordSet::WritePending() {
  if (!OnRow() || !mConn || !mConn->db) return false;
  if (mPending.empty()) return true;
  if (mTable.isEmpty() || mDeleted[mPos]) {
    mConn->code = SQLITE_MISUSE;
    mConn->message = QStringLiteral("This row cannot be written back");
    return false;
  }
  if (mConn->RefusesWrites()) return false;
  mConn->Clear();
  ReadyForWrite(*mConn);
  sqlite3_stmt* st = UpdateStatement();
  if (!st) return false;
  // Each value is made UTF-8 once, at the end of the store where the snapshot will read
  // it, and bound where it lies: the room is made first, so nothing moves meanwhile.
  std::string& text = mStore->text;
  const size_t start = text.size();
  size_t most = 0;
  for (const auto& e : mPending) most += 3 * static_cast<size_t>(e.text.size());
  if (text.capacity() - start < most) text.reserve(std::max(text.capacity() * 2, start + most));
  mUpdateSpans.clear();
  int i = 1;
  for (const auto& e : mPending) {
    const size_t at = text.size();
    AppendUtf8(text, e.text);
    const auto bytes = static_cast<std::int32_t>(text.size() - at);
    mUpdateSpans.push_back({static_cast<std::uint32_t>(at), bytes});
    if (e.integer)
      sqlite3_bind_int64(st, i++, *e.integer);
    else
      sqlite3_bind_text(st, i++, text.data() + at, bytes, SQLITE_STATIC);
  }
  sqlite3_bind_int64(st, i, RowidOf(mPos));
  const int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) mConn->Fail(rc);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (rc != SQLITE_DONE) {
    text.resize(start);
    return false;
  }
  for (size_t k = 0; k < mPending.size(); ++k) {
    if (mUpdateColumns[k] < 0) continue;
    const size_t at = StoreIndex(mPos, mUpdateColumns[k]);
    // Inside a transaction, its rollback gives the cell back the value it showed before.
    const auto before = mWritten.find(at);
    const std::optional<Span> shown = before == mWritten.end() ? std::nullopt : std::optional(before->second);
    mConn->Wrote(this, [this, at, shown] {
      if (shown)
        mWritten[at] = *shown;
      else
        mWritten.erase(at);
    });
    mWritten[at] = mUpdateSpans[k];
  }
  return true;
}

bool RecordSet::DeleteRecord() {
  mEditing = false;
  mPending.clear();
  if (!OnRow() || !mConn || !mConn->db || mDeleted[mPos]) return false;
  if (mTable.isEmpty()) {
    mConn->code = SQLITE_MISUSE;
    mConn->message = QStringLiteral("This row cannot be deleted");
    return false;
  }
  if (mConn->RefusesWrites()) return false;
  mConn->Clear();
  ReadyForWrite(*mConn);
  Statement st(*mConn, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(mTable)));
  if (st.rc != SQLITE_OK) return mConn->Fail(st.rc);
  sqlite3_bind_int64(st.stmt, 1, RowidOf(mPos));
  const int rc = sqlite3_step(st.stmt);
  if (rc != SQLITE_DONE) return mConn->Fail(rc);
  const size_t row = static_cast<size_t>(mPos);
  mDeleted[row] = 1;
  mConn->Wrote(this, [this, row] { mDeleted[row] = 0; });
  return true;
}

void RecordSet::Close() {
  if (mConn) mConn->Forget(this);
  mStore = MakeStore({}, {}, {}, mColumns.size());
  mColumnOf = Identity(mColumns.size());
  mAllRows = true;
  mRowOf.clear();
  mRows = 0;
  mWritten.clear();
  mDeleted.clear();
  mPos = 0;
  mEditing = false;
}

}  // namespace fw
