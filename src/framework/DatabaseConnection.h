#pragma once
// The inside of a connection to a study database, shared by the database and its record
// sets. Only the layer's database files include this; window code sees Database.h.

#include <sqlite3.h>
#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/Database.h"

namespace fw {

// The columns of a selection: the engine's names and tables (each column's, when rows
// carry rowids), and what a record set makes of them.
struct SelectionColumns {
  std::vector<std::string> names;
  std::vector<std::optional<std::string>> tables;
  std::vector<QString> shown;
  std::vector<QString> upper;
  QString table;  // the one table every column comes from, or empty
};

struct Selection {
  QString ran;
  bool withRowid = false;
  SelectionColumns columns;
};

// One open study file: its handle, its last error and the statements kept for it.
struct Connection {
  Connection();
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
  // What SQLSelect made of a statement: the text it ran, whether rows carry rowids, and
  // its columns as last read.
  std::unordered_map<QString, Selection> selections;
  // The UPDATE statements of record sets, by their text, owned here and finalised when
  // the file closes: a set keeps only the text and finds the statement here at each
  // write, so no set holds a statement past the connection.
  std::unordered_map<QString, sqlite3_stmt*> updates;

  // What record sets and cursors wrote into their rows in memory inside the open
  // transaction, oldest first: each entry puts one write of one owner back. A rollback of
  // the transaction, by a statement or by the engine itself, runs them (newest first), so
  // that every set shows what the file holds; a commit forgets them. An owner that went
  // away leaves an empty entry.
  struct Written {
    const void* owner;
    std::function<void()> putBack;
  };
  std::vector<Written> written;
  // Where each owner's entries lie in `written`: an owner going away empties only its
  // own, at the cost of its own entries, however many others wrote in the transaction
  // (a walk that makes and ends a record set per row would otherwise go over the whole
  // record at every row).
  std::unordered_map<const void*, std::vector<size_t>> writtenBy;
  // Notes a write into memory; only one inside a transaction can be rolled back.
  void Wrote(const void* owner, std::function<void()> putBack) {
    if (!db || sqlite3_get_autocommit(db)) return;
    writtenBy[owner].push_back(written.size());
    written.push_back({owner, std::move(putBack)});
  }
  // An owner going away takes its entries with it.
  void Forget(const void* owner) {
    const auto own = writtenBy.find(owner);
    if (own == writtenBy.end()) return;
    for (const size_t at : own->second) written[at] = {nullptr, nullptr};
    writtenBy.erase(own);
  }
  void ForgetWritten() {
    written.clear();
    writtenBy.clear();
  }
  void PutBackWritten() {
    std::vector<Written> undo = std::move(written);
    ForgetWritten();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
      if (it->putBack) it->putBack();
  }

  // A transaction guard began the open transaction (see Transaction), and the change was
  // given up inside it: the transaction was rolled back, by a joined guard, by the
  // student's message or by the engine itself, and no statement that writes runs on this
  // connection until that guard ends, so nothing after the failed step is stored on its
  // own. The connection's rollback hook gives the change up, so every rollback counts.
  bool guarded = false;
  bool givenUp = false;
  int givenUpCode = SQLITE_OK;
  QString givenUpMessage;  // why the step was given up, told for every refused write
  bool givenUpWhy = false;  // the reason is still to come (the failing statement's error)
  // Called by the rollback hook; the failing statement's error, set once the engine
  // returns from it, becomes the reason when none is known yet.
  void RolledBack() {
    PutBackWritten();
    rollbackFailed = false;
    if (!guarded || givenUp) return;
    givenUp = true;
    givenUpWhy = code == SQLITE_OK;
    givenUpCode = givenUpWhy ? SQLITE_ABORT : code;
    givenUpMessage = givenUpWhy ? QStringLiteral("the change was given up after one of its steps failed") : message;
  }
  // A ROLLBACK that failed left the transaction open: nothing may join it, store into it
  // or commit it. Every write and every new change is refused, telling why, until a
  // rollback succeeds (each new change and each rollback tries again).
  bool rollbackFailed = false;
  int rollbackFailedCode = SQLITE_OK;
  QString rollbackFailedMessage;
  // Whether a write must be refused now; the error then tells why.
  bool RefusesWrites() {
    if (rollbackFailed) {
      code = rollbackFailedCode;
      message = rollbackFailedMessage;
      return true;
    }
    if (!givenUp) return false;
    code = givenUpCode;
    message = givenUpMessage;
    return true;
  }

  ~Connection();
  void FinalizeKept() {
    for (auto& entry : prepared) sqlite3_finalize(entry.second);
    prepared.clear();
    for (auto& entry : updates) sqlite3_finalize(entry.second);
    updates.clear();
  }
  QString path;
  // The file the engine opened, by device and inode, noted as the connection opened: the
  // file is known by them also through a link, after its folder was renamed or when
  // another file now lies at its path.
  std::optional<std::pair<dev_t, ino_t>> identity;
  bool damageReported = false;
  bool Fail(int rc) {
    code = rc;
    message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (givenUp && givenUpWhy) {
      givenUpWhy = false;
      givenUpCode = code;
      givenUpMessage = message;
    }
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

namespace internal {

// The stores of the last large record set that went away, kept for the next selection
// (on any connection: each window opens its own) so that reloading a large set reuses
// its memory instead of faulting in fresh pages. Why it stays: measured side by side
// (Release), loading and reading the whole bank takes 1.2 times its raw statements with
// it and 5.8 times without. It lives for the whole program (a set may go away after
// static destruction), used on the program's one thread.
struct SpareStores {
  std::string text;
  std::vector<RecordSet::Span> spans;
};
SpareStores& Spare();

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

// Before a write: a file in rollback mode goes to WAL, so that the several connections
// of the program never lose a write. Only a write switches it: a session that only
// reads leaves the file exactly as found. Inside a transaction the mode cannot change;
// the next write outside one tries again, as does the next write after a failure.
void ReadyForWrite(Connection& c);

// A name made safe to stand in a statement as an identifier, in double quotes.
QString QuoteIdentifier(const QString& name);

// One-character texts are most of a question row (flags, answer letter, level); they
// are views of a constant table (QString::fromRawData) instead of one allocation per
// cell.
inline QString SingleCharacter(char c) {
  static const auto table = [] {
    std::array<QChar, 128> t{};
    for (int i = 0; i < 128; ++i) t[i] = QChar(static_cast<char16_t>(i));
    return t;
  }();
  return QString::fromRawData(&table[static_cast<unsigned char>(c)], 1);
}

}  // namespace internal
}  // namespace fw
