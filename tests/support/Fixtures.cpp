/*
 * Builds fixture study databases with the raw SQLite C interface: the schema and default rows read
 * from the source tree's assets, then optionally the twelve-question bank in four chapters and
 * three glossary terms. MakeFixtureDatabase does the building. InstallFixtureDatabase points it at
 * the documents folder, RunSqlScript runs further SQL on a file, and ReadAsAnotherProgram reads a
 * file through a separate probe process.
 */
#include "Fixtures.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace hwtest {

namespace {

QString ReadAsset(const QString& name) {
  QFile f(QStringLiteral(HW_SOURCE_DIR) + "/assets/" + name);
  // A missing or unreadable asset gives an empty text, which MakeFixtureDatabase treats as
  // failure.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

struct FixtureQuestion {
  const char* chapter;
  const char* ff;
  const char* question;
  const char* answer;
  const char* memo;
  const char* picture;
};

// Four chapters, storage order matters to the tests (Call 1..12).
const FixtureQuestion kQuestions[] = {
    {"Pumps", "1", "Which gauge shows the pressure leaving the pump?", "B", "", ""},
    {"Pumps", "2", "What does cavitation sound like in a pump?", "C", "NTQ", ""},
    {"Pumps", "3", "Which valve relieves excess discharge pressure?", "A", "", "pump.png"},
    {"Pumps", "1", "Where is the intake strainer fitted?", "D", "CodeRQ", ""},
    {"Chief's Orders", "1", "Who gives the order to withdraw?", "A", "", ""},
    {"Chief's Orders", "2", "When is a personnel count taken?", "B", "SCQ", ""},
    {"Chief's Orders", "3", "Who holds command at a single-unit call?", "C", "", ""},
    {"\xC3\x89" "clairage", "1", "Which light suits a smoky stairwell?", "D", "", ""},
    {"\xC3\x89" "clairage", "2", "How far should a scene light stand from the crew?", "A", "", ""},
    {"Ladders", "1", "At what angle is a ground ladder climbed?", "C", "", ""},
    {"Ladders", "2", "How many rungs above the roof edge should a ladder reach?", "B", "NTQ SCQ", ""},
    {"Ladders", "3", "Which ladder part carries the halyard?", "A", "", ""},
};

// The chapters are inserted in this order, the order in which they first appear in kQuestions.
const char* const kChapters[] = {"Pumps", "Chief's Orders", "\xC3\x89" "clairage", "Ladders"};

bool InsertBank(sqlite3* db) {
  sqlite3_stmt* ch = nullptr;
  // Each chapter gets Line 'E' and empty Minutes and Hours. SQLITE_STATIC suffices because the
  // names are string literals.
  sqlite3_prepare_v2(db, "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES (?, 'E', '', '')", -1, &ch, nullptr);
  for (const char* name : kChapters) {
    sqlite3_bind_text(ch, 1, name, -1, SQLITE_STATIC);
    // On a failed step the comma expression finalizes the statement and returns false in one
    // return.
    if (sqlite3_step(ch) != SQLITE_DONE) return sqlite3_finalize(ch), false;
    // Reset lets the one prepared statement be stepped again with the next name.
    sqlite3_reset(ch);
  }
  sqlite3_finalize(ch);

  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, "
                     "Teach, Picture, Video, X, Elephant, E, Snoop, Remember) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '', '', 'R')",
                     -1, &q, nullptr);
  int call = 0;
  QString lastChapter;
  int qnum = 0;
  for (const auto& f : kQuestions) {
    const QString chapter = QString::fromUtf8(f.chapter);
    // QNUM restarts at 1 with each new chapter, while Call counts through the whole bank: the
    // fifth entry, the first of the second chapter, gets QNUM 1 and Call 5. FF is taken from the
    // table as it stands, so the fourth Pumps entry has QNUM 4 but FF 1.
    qnum = chapter == lastChapter ? qnum + 1 : 1;
    lastChapter = chapter;
    ++call;
    // The thirteen texts follow the placeholders in order. The four choices and the teach text are
    // made from the call number, so Call 3 gets "First answer to 3".
    const QByteArray texts[] = {
        QByteArray(f.question),
        "First answer to " + QByteArray::number(call),
        "Second answer to " + QByteArray::number(call),
        "Third answer to " + QByteArray::number(call),
        "Fourth answer to " + QByteArray::number(call),
        f.answer, f.chapter, QByteArray::number(qnum), QByteArray::number(call), f.ff, f.memo,
        "Teach text " + QByteArray::number(call), f.picture};
    for (int i = 0; i < 13; ++i)
      sqlite3_bind_text(q, i + 1, texts[i].constData(), static_cast<int>(texts[i].size()), SQLITE_TRANSIENT);
    if (sqlite3_step(q) != SQLITE_DONE) return sqlite3_finalize(q), false;
    sqlite3_reset(q);
  }
  sqlite3_finalize(q);
  // The terms go in last, and the result is true only if this insert succeeds as well.
  return sqlite3_exec(db,
                      "INSERT INTO Terms (terms, def) VALUES ('Backdraft', 'A sudden fire when air reaches a "
                      "hot, starved room.'), ('Halyard', 'The rope that raises a fly section.'), "
                      "('Nozzle', 'The fitting that shapes the stream.')",
                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

bool RunSqlScript(const QString& path, const QString& sql, bool create) {
  sqlite3* db = nullptr;
  // Without `create`, a missing file fails to open instead of being made.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can hand back a handle even when it fails, so it is closed here too.
    sqlite3_close(db);
    return false;
  }
  // sqlite3_exec runs the statements in order and stops at the first failure, keeping what the
  // earlier ones did.
  const bool ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

QString MakeFixtureDatabase(const QString& folder, bool bank) {
  if (!QDir().mkpath(folder)) return {};
  const QString path = QDir(folder).filePath(QStringLiteral("KT9D.rsd"));
  // An older file is removed first, so each call starts from a new database.
  QFile::remove(path);
  const QString schema = ReadAsset(QStringLiteral("schema.sql"));
  const QString defaults = ReadAsset(QStringLiteral("defaults.sql"));
  if (schema.isEmpty() || defaults.isEmpty()) return {};
  // The schema and defaults run as one script, and the file is created here.
  if (!RunSqlScript(path, schema + "\n" + defaults, true)) return {};
  if (bank) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool ok = InsertBank(db);
    sqlite3_close(db);
    if (!ok) return {};
  }
  return path;
}

QString InstallFixtureDatabase(bool bank) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return MakeFixtureDatabase(documents + QStringLiteral("/Larkspoint Data"), bank);
}

QStringList ReadAsAnotherProgram(const QString& path, const QStringList& statements, bool* ok) {
  QProcess probe;
  probe.start(HW_SQL_PROBE, QStringList{path} + statements);
  // Success needs the probe to end normally within 60 s with exit code 0.
  const bool ran = probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
  if (ok) *ok = ran;
  if (!ran) qWarning("the other program failed: %s", probe.readAllStandardError().constData());
  // The output is returned even on failure, and empty lines are dropped.
  return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace hwtest
