#include "framework/Database.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <cstdlib>
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "framework/DatabaseConnection.h"
#include "framework/Dialogs.h"
#include "framework/SqlFunctions.h"
#include "framework/TableCursor.h"

namespace fw {

namespace {
// Every connection still open, so that the program's end can close them all: the engine
// removes its side files (-wal, -shm) only when the last connection to a file closes.
std::set<Connection*>& LiveConnections() {
  // Never destroyed: the closing at exit below may run after static destructors.
  static auto* live = new std::set<Connection*>;
  return *live;
}
}  // namespace

Connection::Connection() {
  // Also closed when the program ends by a path that skips main's own closing.
  static const bool registered = std::atexit([] { Database::CloseAllConnections(); }) == 0;
  (void)registered;
  LiveConnections().insert(this);
}

Connection::~Connection() {
  LiveConnections().erase(this);
  FinalizeKept();
  if (db) sqlite3_close_v2(db);
}

namespace internal {

SpareStores& Spare() {
  static SpareStores* spare = new SpareStores;  // never destroyed: sets may outlive statics
  return *spare;
}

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

}  // namespace internal

using internal::QuoteIdentifier;
using internal::ReadyForWrite;
using internal::Spare;
using internal::Statement;


namespace {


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


// The journal mode the file is in ("wal", "delete", ...), read without writing.
QString JournalMode(sqlite3* db) {
  Statement st(db, QStringLiteral("PRAGMA journal_mode"));
  if (st.rc != SQLITE_OK || sqlite3_step(st.stmt) != SQLITE_ROW) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0))).toLower();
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

// Reads the rows of a stepped statement, from the row it stands on, into a record set's
// stores; the last step's result.
int ReadRows(sqlite3_stmt* s, int rc, int first, int total, bool withRowid, std::string& text,
             std::vector<RecordSet::Span>& spans, std::vector<std::int64_t>& rowids) {
  int row = 0;
  for (; rc == SQLITE_ROW; rc = sqlite3_step(s)) {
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
  return rc;
}

// A selection's columns as the engine gives them: their names, and the table the rows
// come from when every column comes from one table.
SelectionColumns ReadColumns(sqlite3_stmt* s, int first, int total, bool withRowid) {
  SelectionColumns c;
  for (int i = first; i < total; ++i) {
    const char* name = sqlite3_column_name(s, i);
    c.names.emplace_back(name ? name : "");
    c.shown.push_back(QString::fromUtf8(name));
    c.upper.push_back(c.shown.back().toUpper());
  }
  if (!withRowid) return c;
  for (int i = 0; i < total; ++i) {
    const char* t = sqlite3_column_table_name(s, i);
    c.tables.push_back(t ? std::optional<std::string>(t) : std::nullopt);
  }
  if (c.tables[0]) c.table = QString::fromUtf8(*c.tables[0]);
  for (int i = first; i < total && !c.table.isEmpty(); ++i)
    if (!c.tables[i] || c.table.compare(QString::fromUtf8(*c.tables[i]), Qt::CaseInsensitive) != 0) c.table.clear();
  return c;
}

// Whether the engine gives a statement the columns read before.
bool SameColumns(const SelectionColumns& c, sqlite3_stmt* s, int first, int total, bool withRowid) {
  if (c.names.size() != static_cast<size_t>(total - first) || c.tables.size() != (withRowid ? size_t(total) : 0))
    return false;
  for (int i = first; i < total; ++i) {
    const char* name = sqlite3_column_name(s, i);
    if (!name || c.names[static_cast<size_t>(i - first)] != name) return false;
  }
  for (int i = 0; withRowid && i < total; ++i) {
    const char* t = sqlite3_column_table_name(s, i);
    const auto& kept = c.tables[static_cast<size_t>(i)];
    if (static_cast<bool>(t) != kept.has_value() || (t && *kept != t)) return false;
  }
  return true;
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

const std::vector<std::pair<QString, std::vector<QString>>>& Database::RequiredColumns() {
  static const std::vector<std::pair<QString, std::vector<QString>>> columns = {
      {"Questions", {"ID", "Question", "A", "B", "C", "D", "Answer", "Chapter", "QNUM", "Call", "FF", "Memo",
                     "Teach", "Picture", "Video", "X", "Elephant", "E", "Snoop", "Remember", "XX", "picbox",
                     "Photo", "D_Strip1"}},
      {"Chapters", {"ID", "Chapter", "Line", "Minutes", "Hours"}},
      {"Remember", {"Chapter", "Date", "Score"}},
      {"Settings1", {"ID", "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon", "skin",
                     "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count", "Total", "Chapter",
                     "Date1", "Time1", "User", "First"}},
      {"Recall", {"ID", "Count", "Chapter", "Time"}},
      // A resumed session answers and edits the saved rows themselves.
      {"Clone", {"ID", "Date", "Time", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Picture",
                 "Call", "X", "Memo", "FF", "Elephant", "Snoop", "E", "Right", "Wrong", "Bookmark", "Score",
                 "Video", "Teach", "Remember", "XX", "MarkLast"}},
      {"Mark", {"ID", "Key", "XX"}},
      {"Terms", {"ID", "terms", "def", "chapter"}},
      {"Vocab", {"ID", "Terms", "Def", "Extra"}},
  };
  return columns;
}

bool Database::Fail(int code, const QString& message) {
  mOwnError = code;
  mOwnMessage = message;
  return false;
}

namespace {

// What a check of a file found wrong: the engine's code and a message; code 0 when good.
struct Refusal {
  int code = 0;
  QString message;
  bool damage = false;  // the structural check failed
};

// The checks a file passes before anything writes: the nine tables, and, when asked, the
// engine's structural check of the whole file.
Refusal CheckFile(sqlite3* db, bool verify) {
  std::vector<QString> found;
  {
    Statement st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (st.rc != SQLITE_OK) return {st.rc, QString::fromUtf8(sqlite3_errmsg(db))};
    int step;
    while ((step = sqlite3_step(st.stmt)) == SQLITE_ROW)
      found.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0))));
    if (step != SQLITE_DONE) return {step, QString::fromUtf8(sqlite3_errmsg(db))};
  }
  for (const QString& table : Database::RequiredTables()) {
    bool present = false;
    for (const QString& f : found) present = present || f.compare(table, Qt::CaseInsensitive) == 0;
    if (!present) return {SQLITE_NOTFOUND, QStringLiteral("The table %1 is missing").arg(table)};
  }
  // A table without a column the program names would fail every statement naming it
  // later, one by one: such a file is refused here, as a missing table is.
  for (const auto& [table, columns] : Database::RequiredColumns()) {
    std::vector<QString> has;
    Statement st(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    if (st.rc != SQLITE_OK || !st.Bind({table})) return {st.rc, QString::fromUtf8(sqlite3_errmsg(db))};
    int step;
    while ((step = sqlite3_step(st.stmt)) == SQLITE_ROW)
      has.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0))));
    if (step != SQLITE_DONE) return {step, QString::fromUtf8(sqlite3_errmsg(db))};
    for (const QString& column : columns) {
      const bool present = std::any_of(has.begin(), has.end(), [&](const QString& h) {
        return h.compare(column, Qt::CaseInsensitive) == 0;
      });
      if (!present)
        return {SQLITE_NOTFOUND, QStringLiteral("The column %1 of table %2 is missing").arg(column, table)};
    }
  }
  if (!verify) return {};
  Statement st(db, QStringLiteral("PRAGMA quick_check(1)"));
  QString result;
  const int step = st.rc == SQLITE_OK ? sqlite3_step(st.stmt) : st.rc;
  if (step == SQLITE_ROW)
    result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0)));
  else
    result = QString::fromUtf8(sqlite3_errmsg(db));
  if (result.compare(QStringLiteral("ok"), Qt::CaseInsensitive) == 0) return {};
  return {SQLITE_CORRUPT, result.isEmpty() ? QStringLiteral("the integrity check failed") : result, true};
}

// A file in WAL mode gets its -wal and -shm files beside it at the first read. While no
// connection has made them yet, a file that is then refused must not leave them behind.
// Reads the header with a descriptor of its own: only for a file no connection of this
// program holds. The engine keeps the side files beside the file itself, a symbolic
// link to it resolved (every link on the way), so they are looked for there.
bool WalFileWithoutSideFiles(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(20);
  if (head.size() < 20 || !head.startsWith(QByteArray("SQLite format 3\0", 16))) return false;
  if (head[18] != 2 && head[19] != 2) return false;
  const QString resolved = QFileInfo(path).canonicalFilePath();
  const QString beside = resolved.isEmpty() ? path : resolved;
  return !QFileInfo::exists(beside + "-wal") && !QFileInfo::exists(beside + "-shm");
}

// Checks the file as it lies, through a connection that creates no file and takes no
// lock (the engine's "immutable" reading); no connection of this program has it open.
Refusal CheckFileAsItLies(const QString& path, bool verify) {
  const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  Refusal r;
  if (rc != SQLITE_OK) r = {rc, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
  else r = CheckFile(db, verify);
  sqlite3_close_v2(db);
  return r;
}

using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> IdentityOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  return FileIdentity(st.st_dev, st.st_ino);
}

// The side files the engine keeps beside a file it opened.
const char* const kSideFileEndings[] = {"-wal", "-shm", "-journal"};

// Where a path leads, every symbolic link on the way resolved: for a path that does not
// exist (yet) the folder resolved with the name, and a dangling link followed to where
// it points, as a file made through it would lie there. Reads no file.
QString ResolvedPath(const QString& path) {
  QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  QString at = info.absoluteFilePath();
  for (int hops = 0; hops < 40 && QFileInfo(at).isSymLink(); ++hops) at = QFileInfo(at).symLinkTarget();
  const QFileInfo last(at);
  const QString folder = QFileInfo(last.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? last.absoluteFilePath() : folder + '/' + last.fileName();
}

}  // namespace

// Compared by device and inode (stat opens nothing) with those each connection noted as
// it opened, so another path to the same file counts too, and a file that now lies at a
// connection's path (or the file moved away from it) is told apart. A side file of such
// a file counts as the file: the engine keeps its log and its readers' marks there, and
// made later (a log, a journal) it lies beside the file the path resolves to. So a path
// whose resolved name ends as a side file's does is held when the file its name is made
// from is; one that is a side file under another name (a hard link) is held when it is
// the side file beside a held file now.
bool HeldByThisProgram(const QString& path) {
  if (path.isEmpty()) return false;
  std::vector<FileIdentity> held;
  for (const Connection* c : LiveConnections())
    if (c->db && c->identity) held.push_back(*c->identity);
  if (held.empty()) return false;
  const auto isHeld = [&](const std::optional<FileIdentity>& id) {
    return id && std::find(held.begin(), held.end(), *id) != held.end();
  };
  const std::optional<FileIdentity> wanted = IdentityOf(path);
  if (isHeld(wanted)) return true;
  const QString resolved = ResolvedPath(path);
  for (const char* ending : kSideFileEndings) {
    if (resolved.endsWith(QLatin1String(ending)) &&
        isHeld(IdentityOf(resolved.chopped(static_cast<qsizetype>(std::strlen(ending))))))
      return true;
  }
  if (!wanted) return false;
  for (const Connection* c : LiveConnections()) {
    const char* name = c->db ? sqlite3_db_filename(c->db, "main") : nullptr;
    if (!name || !*name) continue;
    for (const char* ending : kSideFileEndings)
      if (IdentityOf(QFile::decodeName(name) + QLatin1String(ending)) == wanted) return true;
  }
  return false;
}

bool FolderHoldsHeldFile(const QString& folder) {
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir()) return false;
  QString within = info.canonicalFilePath();
  if (within.isEmpty()) return false;
  if (!within.endsWith('/')) within += '/';
  for (const Connection* c : LiveConnections()) {
    const char* name = c->db && c->identity ? sqlite3_db_filename(c->db, "main") : nullptr;
    if (name && *name && ResolvedPath(QFile::decodeName(name)).startsWith(within)) return true;
  }
  return false;
}

bool Database::Connect() {
  Close();
  mOwnError = 0;
  mOwnMessage.clear();
  mDamage.clear();
  if (mPath.isEmpty()) return Fail(SQLITE_CANTOPEN, QStringLiteral("No database file given"));
  if (!QFileInfo(mPath).isFile())
    return Fail(SQLITE_CANTOPEN, QStringLiteral("The database file does not exist"));

  // Check the tables, and the structure when asked, before anything writes: an empty,
  // foreign or damaged file stays untouched, and in WAL mode without side files yet it
  // is checked before a connection that would make them.
  // A file this program already holds has its side files already, and must not be
  // opened outside the engine: it is checked through the new connection below.
  const bool checkedFirst = !HeldByThisProgram(mPath) && WalFileWithoutSideFiles(mPath);
  if (checkedFirst) {
    const Refusal r = CheckFileAsItLies(mPath, mVerifyOnConnect);
    if (r.damage) mDamage = r.message;
    if (r.code != 0) return Fail(r.code, r.message);
  }

  auto conn = std::make_shared<Connection>();
  conn->path = mPath;
  // Read-write and never create: without SQLITE_OPEN_CREATE a missing file is an error.
  const int rc = sqlite3_open_v2(QFile::encodeName(mPath).constData(), &conn->db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, conn->db ? sqlite3_errmsg(conn->db) : sqlite3_errstr(rc));
  if (sqlite3_db_readonly(conn->db, "main") == 1)
    return Fail(SQLITE_READONLY, QStringLiteral("The database file is read-only"));
  // The file the engine opened, under the name it opened (links resolved).
  struct stat opened {};
  const char* name = sqlite3_db_filename(conn->db, "main");
  if (name && *name && ::stat(name, &opened) == 0) conn->identity = std::pair(opened.st_dev, opened.st_ino);
  sqlite3_extended_result_codes(conn->db, 1);
  sqlite3_busy_timeout(conn->db, 5000);
  // Every rollback, by a statement or by the engine, puts back what record sets wrote
  // inside the transaction and gives up the change of a guard that is still on.
  sqlite3_rollback_hook(
      conn->db, [](void* c) { static_cast<Connection*>(c)->RolledBack(); }, conn.get());

  if (!checkedFirst) {
    const Refusal r = CheckFile(conn->db, mVerifyOnConnect);
    if (r.damage) mDamage = r.message;
    if (r.code != 0) return Fail(r.code, r.message);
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
  Selection* selection = nullptr;
  const auto made = mConn->selections.find(sql);
  if (made != mConn->selections.end()) {
    selection = &made->second;
    withRowid = selection->withRowid;
    st = std::make_unique<Statement>(*mConn, selection->ran);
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
    if (st->rc == SQLITE_OK && mConn->selections.size() < 256)
      selection = &mConn->selections.emplace(sql, Selection{ran, withRowid, {}}).first->second;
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
  // The first step comes before the columns are read: a kept statement whose tables
  // changed since is prepared anew by it, with the columns they have now.
  int rc = sqlite3_step(s);
  const int total = sqlite3_column_count(s);
  const int first = withRowid ? 1 : 0;
  // The names as the last run of the same text read them, while the engine still gives
  // those (a statement prepared anew after a change of its tables may not).
  SelectionColumns fresh;
  SelectionColumns& names = selection ? selection->columns : fresh;
  if (!SameColumns(names, s, first, total, withRowid)) names = ReadColumns(s, first, total, withRowid);

  // A large selection grows into the stores of the last large set that went away.
  std::string text;
  std::vector<RecordSet::Span> spans;
  std::vector<std::int64_t> rowids;
  rc = ReadRows(s, rc, first, total, withRowid, text, spans, rowids);
  if (rc != SQLITE_DONE) {
    mConn->Fail(rc);
    return EmptySet(mConn);
  }
  if (text.size() > 0xFFFFFFFFu) {
    mConn->code = SQLITE_TOOBIG;
    mConn->message = QStringLiteral("The selection is too large");
    return EmptySet(mConn);
  }
  return std::make_shared<RecordSet>(mConn, names.table, names.shown, std::move(text), std::move(spans),
                                     std::move(rowids), names.upper);
}

bool Database::SQLExecute(const QString& sql, const std::vector<QString>& params) {
  if (!IsConnected()) return Fail(SQLITE_MISUSE, QStringLiteral("Not connected"));
  mOwnError = 0;
  if (mConn->RefusesWrites()) return false;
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
  if (mConn->RefusesWrites()) return false;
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
  if (mConn->RefusesWrites()) return false;
  if (sqlite3_get_autocommit(mConn->db)) return true;
  if (!SQLExecute(QStringLiteral("COMMIT"))) return false;
  // A failed commit leaves the transaction open (or the engine rolled it back, which put
  // the writes back already); only a stored one ends their record.
  if (sqlite3_get_autocommit(mConn->db)) mConn->ForgetWritten();
  return true;
}

bool Database::Rollback() {
  if (!IsConnected()) return true;
  Connection& c = *mConn;
  if (sqlite3_get_autocommit(c.db)) {
    c.rollbackFailed = false;
    return true;
  }
  // Never refused, also when the change was given up: it is what ends it. The reason the
  // transaction is given up stays the error to tell.
  const int code = c.code;
  const QString message = c.message;
  int rc;
  {
    Statement st(c, QStringLiteral("ROLLBACK"));
    rc = st.rc == SQLITE_OK ? sqlite3_step(st.stmt) : st.rc;
  }
  if (rc == SQLITE_DONE || sqlite3_get_autocommit(c.db)) {
    c.rollbackFailed = false;
    c.code = code;
    c.message = message;
    return true;
  }
  // The transaction is still open: nothing may store into it or commit it.
  c.Fail(rc);
  c.rollbackFailed = true;
  c.rollbackFailedCode = c.code;
  c.rollbackFailedMessage = QStringLiteral("the change could not be rolled back (%1), so no change is stored until it is")
                                .arg(c.message);
  c.message = c.rollbackFailedMessage;
  return false;
}

bool Database::InTransaction() const { return IsConnected() && !sqlite3_get_autocommit(mConn->db); }

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db) : mDb(db) {
  if (db.InTransaction()) {
    // A transaction left open by a rollback that failed is nobody's change: it is rolled
    // back before a new one begins, and while that still fails, no change begins.
    if (!db.mConn->rollbackFailed) return;  // joins the open one
    if (!db.Rollback()) {
      mDone = true;
      return;
    }
  }
  mOuter = db.Begin();
  mDone = !mOuter;
  if (mOuter) {
    mGuarded = mDb.mConn;
    mGuarded->guarded = true;
  }
}

Transaction::~Transaction() {
  if (!mDone) Rollback();
  EndGuard();
}

// The guard that began the transaction is over: writes run again on the connection.
void Transaction::EndGuard() {
  if (!mGuarded) return;
  mGuarded->guarded = false;
  mGuarded->givenUp = false;
  mGuarded->givenUpWhy = false;
  mGuarded.reset();
}

bool Transaction::Open() const { return !mDone && mDb.InTransaction(); }

bool Transaction::Commit() {
  if (!Open()) {
    mDone = true;
    return false;
  }
  if (!mOuter) {
    mDone = true;  // the outer guard stores it
    return true;
  }
  mDone = true;
  if (mDb.Commit()) {
    EndGuard();
    return true;
  }
  // A commit that failed leaves the transaction open: nothing of it is stored.
  (void)mDb.Rollback();
  return false;
}

bool Transaction::Rollback() {
  mDone = true;
  // A step given up inside another guard's change: the rollback hook gives the whole
  // change up, so the rest of it is not stored either, not even on its own.
  const bool ok = mDb.Rollback();
  // The guard that began the change ends with it; a rollback that failed keeps the
  // connection refusing writes until one succeeds.
  if (mOuter) EndGuard();
  return ok;
}

void TellWriteFailed(Database& db) { TellWriteFailed(db, {}); }

void TellWriteFailed(Database& db, const std::function<void()>& putBack) {
  (void)db.Rollback();  // a failed rollback leaves its own reason to tell
  QString text = QStringLiteral("The database could not save this change, so nothing of it was stored.");
  const QString reason = db.ErrorMessage();
  if (!reason.isEmpty()) text += EndOfLine + EndOfLine + "(" + reason + ")";
  if (putBack) putBack();
  MsgBox(text);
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

}  // namespace fw
