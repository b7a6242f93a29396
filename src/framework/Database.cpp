#include "framework/Database.h"

#include <QDir>
#include <cstdlib>
#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "framework/Dialogs.h"
#include "framework/SqlFunctions.h"
#include "framework/TableCursor.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <sqlite3.h>
#include <unordered_map>

namespace fw {

struct Connection;

namespace {
// Every connection still open, so that the program's end can close them all: the engine
// removes its side files (-wal, -shm) only when the last connection to a file closes.
std::set<Connection*>& LiveConnections() {
  // Never destroyed: the closing at exit below may run after static destructors.
  static auto* live = new std::set<Connection*>;
  return *live;
}
}  // namespace

struct Connection {
  Connection() {
    // Also closed when the program ends by a path that skips main's own closing.
    static const bool registered = std::atexit([] { Database::CloseAllConnections(); }) == 0;
    (void)registered;
    LiveConnections().insert(this);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* db = nullptr;
  // The file is in WAL mode; one found in rollback mode is switched by its first write.
  bool wal = false;
  int code = SQLITE_OK;
  QString message;
  // Prepared statements kept for their next run, by their text; a statement in use is
  // out of the map, so a nested run of the same text prepares its own.
  std::unordered_map<QString, sqlite3_stmt*> prepared;
  // What SQLSelect made of a statement: the text it ran and whether rows carry rowids.
  std::unordered_map<QString, std::pair<QString, bool>> selections;
  // The UPDATE statements of record sets, by their text, kept while the file is open: a
  // set holds on to the one it ran last and runs it again without looking it up.
  std::unordered_map<QString, sqlite3_stmt*> updates;

  ~Connection() {
    LiveConnections().erase(this);
    FinalizeKept();
    if (db) sqlite3_close_v2(db);
  }
  void FinalizeKept() {
    for (auto& entry : prepared) sqlite3_finalize(entry.second);
    prepared.clear();
    for (auto& entry : updates) sqlite3_finalize(entry.second);
    updates.clear();
  }
  QString path;
  bool damageReported = false;
  bool Fail(int rc) {
    code = rc;
    message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    ReportDamage();
    return false;
  }
  // A damaged file is told to the user once per connection, in words, instead of
  // showing up later as empty lists and missing questions.
  void ReportDamage() {
    const int primary = code & 0xff;
    if (damageReported || (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB)) return;
    damageReported = true;
    Database::ReportDamagedFile(path, message);
  }
  void Clear() {
    code = SQLITE_OK;
    message.clear();
  }
};

namespace {

// The stores of the last large record set that went away, kept for the next selection
// (on any connection: each window opens its own) so that reloading a large set reuses
// its memory instead of faulting in fresh pages.
struct SpareStores {
  std::string text;
  std::vector<RecordSet::Span> spans;
};
SpareStores& Spare() {
  static SpareStores* spare = new SpareStores;  // never destroyed: sets may outlive statics
  return *spare;
}

// Before a store outgrows its memory: once it is large it moves into the spare one when
// that is larger (so the many small sets never hold it), or else it grows as usual.
// Fresh memory is costly here: every new page is a fault.
template <class Store>
void GrowIntoSpare(Store& store, Store& spare) {
  constexpr size_t kLarge = 65536;
  if (store.capacity() < kLarge / sizeof(typename Store::value_type) || spare.capacity() <= store.capacity()) {
    store.reserve(std::max<size_t>(store.capacity() * 2, 256));
    return;
  }
  spare.clear();
  spare.insert(spare.end(), store.begin(), store.end());
  store.swap(spare);
  spare = Store();
}

// A prepared statement for one call. Given the connection, it is taken from the
// connection's kept statements (or prepared and kept afterwards) and reset on scope
// exit, which also ends its read of the file; otherwise it is finalised.
class Statement {
 public:
  Statement(sqlite3* db, const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
  }
  Statement(Connection& conn, const QString& sql) : mConn(&conn), mSql(sql) {
    const auto kept = conn.prepared.find(sql);
    if (kept != conn.prepared.end()) {
      stmt = kept->second;
      conn.prepared.erase(kept);
      return;
    }
    const QByteArray utf8 = sql.toUtf8();
    rc = sqlite3_prepare_v3(conn.db, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                            &stmt, nullptr);
  }
  ~Statement() {
    if (mConn && stmt && rc == SQLITE_OK && mConn->prepared.size() < kKept) {
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
      if (mConn->prepared.emplace(mSql, stmt).second) return;
    }
    sqlite3_finalize(stmt);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Bind(const std::vector<QString>& params) {
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt)) {
      rc = SQLITE_RANGE;
      return false;
    }
    for (size_t i = 0; i < params.size(); ++i) {
      const QByteArray utf8 = params[i].toUtf8();
      rc = sqlite3_bind_text(stmt, static_cast<int>(i + 1), utf8.constData(),
                             static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
      if (rc != SQLITE_OK) return false;
    }
    return true;
  }
  sqlite3_stmt* stmt = nullptr;
  int rc = SQLITE_OK;

 private:
  static constexpr size_t kKept = 64;
  Connection* mConn = nullptr;
  QString mSql;
};

// The journal mode the file is in ("wal", "delete", ...), read without writing.
QString JournalMode(sqlite3* db) {
  Statement st(db, QStringLiteral("PRAGMA journal_mode"));
  if (st.rc != SQLITE_OK || sqlite3_step(st.stmt) != SQLITE_ROW) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0))).toLower();
}

// Before a write: a file in rollback mode goes to WAL, so that the several connections
// of the program never lose a write. Only a write switches it: a session that only
// reads leaves the file exactly as found. Inside a transaction the mode cannot change;
// the next write outside one tries again, as does the next write after a failure.
void ReadyForWrite(Connection& c) {
  if (c.wal || !c.db || !sqlite3_get_autocommit(c.db)) return;
  Statement st(c.db, QStringLiteral("PRAGMA journal_mode=WAL"));
  if (st.rc == SQLITE_OK && sqlite3_step(st.stmt) == SQLITE_ROW)
    c.wal = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0))).toLower() ==
            QStringLiteral("wal");
}

QString QuoteIdentifier(const QString& name) {
  QString q = name;
  q.replace('"', "\"\"");
  return '"' + q + '"';
}

// Unicode upper-casing with the same rules as the C++ side (QString::toUpper), so that
// UPPER(Chapter) = ? with a value upper-cased in code matches accented names.
void UnicodeUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int bytes = sqlite3_value_bytes(argv[0]);
  // Plain ASCII (nearly every flag and name) upper-cases byte by byte to the same text.
  char ascii[64];
  if (bytes <= static_cast<int>(sizeof ascii)) {
    bool plain = true;
    for (int i = 0; i < bytes && plain; ++i) {
      const char c = text[i];
      plain = static_cast<unsigned char>(c) < 0x80;
      ascii[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (plain) return sqlite3_result_text(ctx, ascii, bytes, SQLITE_TRANSIENT);
  }
  const QByteArray upper = QString::fromUtf8(text, bytes).toUpper().toUtf8();
  sqlite3_result_text(ctx, upper.constData(), static_cast<int>(upper.size()), SQLITE_TRANSIENT);
}

const QRegularExpression& SelectHead() {
  static const QRegularExpression re(QStringLiteral("^\\s*select\\s+(?!distinct\\b|all\\b)"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re;
}

// A plain selection of one table, optionally filtered, with nothing that orders,
// groups, limits or combines: such a statement gets "ORDER BY rowid" so that its rows
// come in storage order whatever plan the engine picks.
bool WantsStorageOrder(const QString& sql) {
  static const QRegularExpression plain(
      QStringLiteral("\\bfrom\\s+(\"?)\\w+\\1\\s*(\\bwhere\\b.*)?$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression ordering(
      QStringLiteral("\\b(order|group|limit|union|intersect|except|join|having)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  return plain.match(sql).hasMatch() && !ordering.match(sql).hasMatch();
}

QString TrimStatement(const QString& sql) {
  QString s = sql.trimmed();
  while (s.endsWith(';')) s.chop(1);
  return s;
}

const QString kRowidColumn = QStringLiteral("__rowid");

// One-character texts are most of a question row (flags, answer letter, level); they
// share one string each instead of allocating per cell.
// They point into a static table, as literal texts do, so handing one out counts no
// references.
QString SingleCharacter(char c) {
  static const auto table = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 128; ++i) t[2 * i] = static_cast<char16_t>(i);
    return t;
  }();
  return QString(QString::DataPointer(nullptr, const_cast<char16_t*>(&table[2 * static_cast<unsigned char>(c)]), 1));
}

}  // namespace

bool RegisterSqlFunctions(sqlite3* db) {
  return sqlite3_create_function_v2(db, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &UnicodeUpper,
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
}

// ---------------------------------------------------------------- DatabaseRecord

DatabaseRecord::Entry& DatabaseRecord::Slot(const QString& name) {
  for (auto& e : mEntries)
    if (e.name.compare(name, Qt::CaseInsensitive) == 0) return e;
  mEntries.push_back({name, {}, std::nullopt});
  return mEntries.back();
}

void DatabaseRecord::Column(const QString& name, const QString& value) {
  Entry& e = Slot(name);
  e.text = value;
  e.integer.reset();
}

void DatabaseRecord::ColorColumn(const QString& name, std::uint32_t rgb) {
  Entry& e = Slot(name);
  e.integer = static_cast<std::int64_t>(rgb & 0xFFFFFFu);
  e.text = QString::number(*e.integer);
}

// ---------------------------------------------------------------- Database

const std::vector<QString>& Database::RequiredTables() {
  static const std::vector<QString> tables = {"Questions", "Chapters", "Remember",
                                              "Settings1", "Recall",   "Clone",
                                              "Mark",      "Terms",    "Vocab"};
  return tables;
}

bool Database::Fail(int code, const QString& message) {
  mOwnError = code;
  mOwnMessage = message;
  return false;
}

bool Database::Connect() {
  Close();
  mOwnError = 0;
  mOwnMessage.clear();
  if (mPath.isEmpty()) return Fail(SQLITE_CANTOPEN, QStringLiteral("No database file given"));
  if (!QFileInfo(mPath).isFile())
    return Fail(SQLITE_CANTOPEN, QStringLiteral("The database file does not exist"));

  auto conn = std::make_shared<Connection>();
  conn->path = mPath;
  // Read-write and never create: without SQLITE_OPEN_CREATE a missing file is an error.
  const int rc = sqlite3_open_v2(QFile::encodeName(mPath).constData(), &conn->db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, conn->db ? sqlite3_errmsg(conn->db) : sqlite3_errstr(rc));
  if (sqlite3_db_readonly(conn->db, "main") == 1)
    return Fail(SQLITE_READONLY, QStringLiteral("The database file is read-only"));
  sqlite3_extended_result_codes(conn->db, 1);
  sqlite3_busy_timeout(conn->db, 5000);

  // Check the tables before anything writes: an empty or foreign file stays untouched.
  std::vector<QString> found;
  {
    Statement st(conn->db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (st.rc != SQLITE_OK) return Fail(st.rc, sqlite3_errmsg(conn->db));
    int step;
    while ((step = sqlite3_step(st.stmt)) == SQLITE_ROW)
      found.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0))));
    if (step != SQLITE_DONE) return Fail(step, sqlite3_errmsg(conn->db));
  }
  for (const QString& table : RequiredTables()) {
    bool present = false;
    for (const QString& f : found) present = present || f.compare(table, Qt::CaseInsensitive) == 0;
    if (!present) return Fail(SQLITE_NOTFOUND, QStringLiteral("The table %1 is missing").arg(table));
  }

  // The engine's structural check of the whole file, asked for by the caller, runs
  // before anything writes: a damaged file is left exactly as it was found.
  mDamage.clear();
  if (mVerifyOnConnect) {
    Statement st(conn->db, QStringLiteral("PRAGMA quick_check(1)"));
    QString result;
    const int step = st.rc == SQLITE_OK ? sqlite3_step(st.stmt) : st.rc;
    if (step == SQLITE_ROW)
      result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0)));
    else
      result = QString::fromUtf8(sqlite3_errmsg(conn->db));
    if (result.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0) {
      mDamage = result.isEmpty() ? QStringLiteral("the integrity check failed") : result;
      return Fail(SQLITE_CORRUPT, mDamage);
    }
  }

  // The journal mode is left as found here (see ReadyForWrite); the supplied file is
  // made in WAL mode, so opening it changes nothing.
  char* err = nullptr;
  if (sqlite3_exec(conn->db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, &err) != SQLITE_OK) {
    const QString message = QString::fromUtf8(err ? err : "synchronous");
    sqlite3_free(err);
    return Fail(SQLITE_ERROR, message);
  }
  conn->wal = JournalMode(conn->db) == QStringLiteral("wal");
  if (!RegisterSqlFunctions(conn->db)) return Fail(SQLITE_ERROR, sqlite3_errmsg(conn->db));

  mConn = std::move(conn);
  return true;
}

bool Database::IsConnected() const { return mConn && mConn->db; }

void Database::Close() { mConn.reset(); }

void Database::CloseAllConnections() {
  for (Connection* c : LiveConnections()) {
    // Kept statements hold the file open: finalise them first so the close is real and
    // the write-ahead log is folded back and removed.
    c->FinalizeKept();
    if (c->db) sqlite3_close_v2(c->db);
    c->db = nullptr;
  }
}

sqlite3* Database::Handle() const { return mConn ? mConn->db : nullptr; }

bool Database::Error() const { return ErrorCode() != SQLITE_OK; }

int Database::ErrorCode() const {
  if (mOwnError != 0) return mOwnError;
  return mConn ? mConn->code : SQLITE_OK;
}

QString Database::ErrorMessage() const {
  if (mOwnError != 0) return mOwnMessage;
  return mConn ? mConn->message : QString();
}

std::int64_t Database::LastRowID() const {
  return mConn ? sqlite3_last_insert_rowid(mConn->db) : 0;
}

// A failed selection gives an empty, read-only set (Error() tells why): code that walks
// it finds no rows instead of dereferencing nothing.
RecordSetPtr Database::EmptySet(const std::shared_ptr<Connection>& conn) {
  return std::make_shared<RecordSet>(conn, QString(), std::vector<QString>{}, std::string(),
                                     std::vector<RecordSet::Span>{}, std::vector<std::int64_t>{});
}

namespace {
std::function<void(const QString&, const QString&)>& DamageReporter() {
  static std::function<void(const QString&, const QString&)> reporter;
  return reporter;
}
}  // namespace

void Database::SetDamageReporter(std::function<void(const QString&, const QString&)> reporter) {
  DamageReporter() = std::move(reporter);
}

void Database::ReportDamagedFile(const QString& path, const QString& problem) {
  if (DamageReporter()) {
    DamageReporter()(path, problem);
    return;
  }
  MsgBox("The database file is damaged and cannot be read: " + QDir::toNativeSeparators(path) + EndOfLine +
         EndOfLine + "(" + problem + ")" + EndOfLine + EndOfLine +
         "Nothing was changed. Put a good copy of the file in its place (keep the damaged one).");
}

RecordSetPtr Database::SQLSelect(const QString& sqlText, const std::vector<QString>& params) {
  if (!IsConnected()) {
    Fail(SQLITE_MISUSE, QStringLiteral("Not connected"));
    return EmptySet(nullptr);
  }
  mOwnError = 0;
  mConn->Clear();
  const QString sql = TrimStatement(sqlText);

  // Carry the rowid along so the rows can be written back; a statement where that
  // does not work (a join, DISTINCT, an aggregate) gives a read-only set.
  std::unique_ptr<Statement> st;
  bool withRowid = false;
  const auto made = mConn->selections.find(sql);
  if (made != mConn->selections.end()) {
    withRowid = made->second.second;
    st = std::make_unique<Statement>(*mConn, made->second.first);
  } else {
    const auto head = SelectHead().match(sql);
    QString ran = sql;
    if (head.hasMatch()) {
      QString rewritten = sql;
      rewritten.insert(head.capturedEnd(), QStringLiteral("rowid AS ") + kRowidColumn + ", ");
      if (WantsStorageOrder(sql)) rewritten += QStringLiteral(" ORDER BY rowid");
      st = std::make_unique<Statement>(*mConn, rewritten);
      withRowid = st->rc == SQLITE_OK;
      if (withRowid) ran = rewritten;
    }
    if (!withRowid) st = std::make_unique<Statement>(*mConn, sql);
    if (st->rc == SQLITE_OK && mConn->selections.size() < 256) mConn->selections.emplace(sql, std::make_pair(ran, withRowid));
  }
  if (st->rc != SQLITE_OK) {
    mConn->Fail(st->rc);
    return EmptySet(mConn);
  }
  if (!st->Bind(params)) {
    mConn->Fail(st->rc);
    if (st->rc == SQLITE_RANGE) mConn->message = QStringLiteral("Wrong number of values for the statement");
    return EmptySet(mConn);
  }

  sqlite3_stmt* s = st->stmt;
  const int total = sqlite3_column_count(s);
  const int first = withRowid ? 1 : 0;
  std::vector<QString> columns;
  columns.reserve(total - first);
  for (int c = first; c < total; ++c) columns.push_back(QString::fromUtf8(sqlite3_column_name(s, c)));

  // The table the rows come from, when every column comes from one table.
  QString table;
  if (withRowid) {
    const char* t0 = sqlite3_column_table_name(s, 0);
    if (t0) table = QString::fromUtf8(t0);
    for (int c = first; c < total && !table.isEmpty(); ++c) {
      const char* t = sqlite3_column_table_name(s, c);
      if (!t || table.compare(QString::fromUtf8(t), Qt::CaseInsensitive) != 0) table.clear();
    }
  }

  // A large selection grows into the stores of the last large set that went away.
  std::string text;
  std::vector<RecordSet::Span> spans;
  std::vector<std::int64_t> rowids;
  int rc;
  int row = 0;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    rowids.push_back(withRowid ? sqlite3_column_int64(s, 0) : row);
    if (spans.capacity() - spans.size() < static_cast<size_t>(total)) GrowIntoSpare(spans, Spare().spans);
    for (int c = first; c < total; ++c) {
      // The column's value is looked up once and asked for its text and length; its
      // text is nullptr for NULL, so one call tells both.
      sqlite3_value* cell = sqlite3_column_value(s, c);
      const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(cell));
      if (!value) {
        spans.push_back({0, -1});
        continue;
      }
      const int bytes = sqlite3_value_bytes(cell);
      if (text.capacity() - text.size() < static_cast<size_t>(bytes)) GrowIntoSpare(text, Spare().text);
      spans.push_back({static_cast<std::uint32_t>(text.size()), bytes});
      text.append(value, static_cast<size_t>(bytes));
    }
    ++row;
  }
  if (rc != SQLITE_DONE) {
    mConn->Fail(rc);
    return EmptySet(mConn);
  }
  if (text.size() > 0xFFFFFFFFu) {
    mConn->code = SQLITE_TOOBIG;
    mConn->message = QStringLiteral("The selection is too large");
    return EmptySet(mConn);
  }
  return std::make_shared<RecordSet>(mConn, table, std::move(columns), std::move(text),
                                     std::move(spans), std::move(rowids));
}

bool Database::SQLExecute(const QString& sql, const std::vector<QString>& params) {
  if (!IsConnected()) return Fail(SQLITE_MISUSE, QStringLiteral("Not connected"));
  mOwnError = 0;
  mConn->Clear();
  Statement st(*mConn, TrimStatement(sql));
  if (st.rc != SQLITE_OK) return mConn->Fail(st.rc);
  if (!sqlite3_stmt_readonly(st.stmt)) ReadyForWrite(*mConn);
  if (!st.Bind(params)) {
    mConn->Fail(st.rc);
    if (st.rc == SQLITE_RANGE) mConn->message = QStringLiteral("Wrong number of values for the statement");
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) return mConn->Fail(rc);
  return true;
}

bool Database::InsertRecord(const QString& table, const DatabaseRecord& record) {
  if (!IsConnected()) return Fail(SQLITE_MISUSE, QStringLiteral("Not connected"));
  mOwnError = 0;
  mConn->Clear();
  QStringList names, marks;
  for (const auto& e : record.Entries()) {
    names << QuoteIdentifier(e.name);
    marks << QStringLiteral("?");
  }
  const QString sql = names.isEmpty()
                          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(table))
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(QuoteIdentifier(table), names.join(','), marks.join(','));
  ReadyForWrite(*mConn);
  Statement st(*mConn, sql);
  if (st.rc != SQLITE_OK) return mConn->Fail(st.rc);
  int i = 1;
  for (const auto& e : record.Entries()) {
    if (e.integer) {
      sqlite3_bind_int64(st.stmt, i++, *e.integer);
    } else {
      const QByteArray utf8 = e.text.toUtf8();
      sqlite3_bind_text(st.stmt, i++, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
  }
  const int rc = sqlite3_step(st.stmt);
  if (rc != SQLITE_DONE) return mConn->Fail(rc);
  return true;
}

bool Database::Begin() {
  if (mConn) ReadyForWrite(*mConn);
  return SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
}

bool Database::Commit() {
  if (!IsConnected()) return Fail(SQLITE_MISUSE, QStringLiteral("Not connected"));
  if (sqlite3_get_autocommit(mConn->db)) return true;
  return SQLExecute(QStringLiteral("COMMIT"));
}

void Database::Rollback() {
  if (IsConnected() && !sqlite3_get_autocommit(mConn->db)) SQLExecute(QStringLiteral("ROLLBACK"));
}

// ---------------------------------------------------------------- RecordSet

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
                     std::string text, std::vector<Span> spans, std::vector<std::int64_t> rowids)
    : RecordSet(std::move(conn), std::move(table), columns,
                MakeStore(std::move(text), std::move(spans), std::move(rowids), columns.size()),
                Identity(columns.size()), std::nullopt) {}

RecordSet::RecordSet(std::shared_ptr<Connection> conn, QString table, std::vector<QString> columns,
                     std::shared_ptr<Store> store, std::vector<int> columnOf,
                     std::optional<std::vector<int>> rowOf)
    : mConn(std::move(conn)),
      mTable(std::move(table)),
      mColumns(std::move(columns)),
      mStore(std::move(store)),
      mColumnOf(std::move(columnOf)),
      mAllRows(!rowOf),
      mRowOf(rowOf ? std::move(*rowOf) : std::vector<int>{}),
      mRows(static_cast<int>(mAllRows ? mStore->rowids.size() : mRowOf.size())),
      mDeleted(static_cast<size_t>(mRows), 0) {
  mUpperColumns.reserve(mColumns.size());
  for (const auto& c : mColumns) mUpperColumns.push_back(c.toUpper());
}

RecordSet::~RecordSet() { ReleaseArena(); }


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
  return Text(value, span.length);
}

QString RecordSet::Text(const char* value, std::int32_t length) const {
  // UTF-8 never takes fewer bytes than UTF-16 takes units; one more for the ending null
  // that every text's data carries.
  const qsizetype need = qsizetype(length) + 1;
  if (!mArena.d_ptr() || mArenaUsed + need > mArena.constAllocatedCapacity()) {
    constexpr qsizetype kBlock = 16384;
    auto [header, data] = QTypedArrayData<char16_t>::allocate(std::max(kBlock, need));
    if (!header) return QString::fromUtf8(value, length);
    ReleaseArena();
    mArena = QString::DataPointer(header, data, 0);
    mArenaUsed = 0;
  }
  char16_t* begin = mArena.data() + mArenaUsed;
  // Plain ASCII (nearly every value) widens byte by byte; anything else takes the same
  // conversion as QString::fromUtf8 (a byte order mark is kept, faults become
  // replacement characters).
  unsigned char high = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    high |= byte;
    begin[i] = byte;
  }
  char16_t* end = begin + length;
  if (high & 0x80) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    end = reinterpret_cast<char16_t*>(
        decoder.appendToBuffer(reinterpret_cast<QChar*>(begin), QByteArrayView(value, length)));
  }
  *end = u'\0';
  mArenaUsed += (end - begin) + 1;
  // Each text counts as a holder of the block. The counts are taken in batches, since
  // counting one by one costs a locked instruction per read.
  if (mArenaReserved == 0) {
    constexpr int kBatch = 1024;
    mArena.d_ptr()->ref_.fetchAndAddOrdered(kBatch);
    mArenaReserved = kBatch;
  }
  --mArenaReserved;
  return QString(QString::DataPointer(mArena.d_ptr(), begin, end - begin));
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

void RecordSet::ReleaseArena() const {
  // The counts taken ahead and not handed out go back; the set's own one stays until
  // mArena lets go of the block, so the block never ends here.
  if (mArenaReserved > 0) mArena.d_ptr()->ref_.fetchAndSubOrdered(mArenaReserved);
  mArenaReserved = 0;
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

// The UPDATE of the pending columns: the one this set ran last when it names the same
// columns in the same order (a walk writes one column row after row), else the
// connection's statement of that text, prepared on its first use. nullptr when it cannot
// be prepared (the connection tells why).
sqlite3_stmt* RecordSet::UpdateStatement() {
  bool same = mUpdate && mUpdateNames.size() == mPending.size();
  for (size_t i = 0; same && i < mPending.size(); ++i) same = mPending[i].name == mUpdateNames[i];
  if (same) return mUpdate;
  mUpdate = nullptr;
  mUpdateNames.clear();
  mUpdateColumns.clear();
  QStringList sets;
  for (const auto& e : mPending) sets << QuoteIdentifier(e.name) + QStringLiteral(" = ?");
  const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(QuoteIdentifier(mTable), sets.join(QStringLiteral(", ")));
  sqlite3_stmt*& kept = mConn->updates[sql];
  if (!kept) {
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(mConn->db, utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &kept, nullptr);
    if (rc != SQLITE_OK) {
      mConn->Fail(rc);
      sqlite3_finalize(kept);
      mConn->updates.erase(sql);
      return nullptr;
    }
  }
  mUpdate = kept;
  for (const auto& e : mPending) {
    mUpdateNames.push_back(e.name);
    mUpdateColumns.push_back(ColumnIndex(e.name));
  }
  return mUpdate;
}

bool RecordSet::WritePending() {
  if (!OnRow() || !mConn || !mConn->db) return false;
  if (mPending.empty()) return true;
  if (mTable.isEmpty() || mDeleted[mPos]) {
    mConn->code = SQLITE_MISUSE;
    mConn->message = QStringLiteral("This row cannot be written back");
    return false;
  }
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
  for (size_t k = 0; k < mPending.size(); ++k)
    if (mUpdateColumns[k] >= 0) mWritten[StoreIndex(mPos, mUpdateColumns[k])] = mUpdateSpans[k];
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
  mConn->Clear();
  ReadyForWrite(*mConn);
  Statement st(*mConn, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(mTable)));
  if (st.rc != SQLITE_OK) return mConn->Fail(st.rc);
  sqlite3_bind_int64(st.stmt, 1, RowidOf(mPos));
  const int rc = sqlite3_step(st.stmt);
  if (rc != SQLITE_DONE) return mConn->Fail(rc);
  mDeleted[mPos] = 1;
  return true;
}

void RecordSet::Close() {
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

// ---------------------------------------------------------------- TableCursor

sqlite3* ConnectionHandle(const std::shared_ptr<Connection>& conn) { return conn ? conn->db : nullptr; }

void ConnectionFailed(const std::shared_ptr<Connection>& conn, int rc) {
  if (conn) conn->Fail(rc);
}

std::shared_ptr<TableCursor> Database::OpenCursor(const QString& table, std::vector<QString> columns) {
  if (IsConnected()) {
    mOwnError = 0;
    mConn->Clear();
  }
  return std::make_shared<TableCursor>(mConn, table, std::move(columns));
}

std::optional<int> ParseWholeNumber(const QString& text, int max) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 10) return std::nullopt;
  for (QChar ch : t)
    if (ch < '0' || ch > '9') return std::nullopt;
  const qlonglong v = t.toLongLong();
  if (v > max) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace fw
