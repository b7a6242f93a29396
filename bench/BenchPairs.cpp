#include "BenchPairs.h"

#include <sqlite3.h>

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

bool gRecording = false;
std::vector<std::string>& Recorded() {
  static std::vector<std::string> statements;
  return statements;
}

int OnStatement(unsigned, void*, void* p, void*) {
  if (!gRecording) return 0;
  auto* st = static_cast<sqlite3_stmt*>(p);
  char* sql = sqlite3_expanded_sql(st);
  if (sql && std::string_view(sql).substr(0, 2) != "--") Recorded().emplace_back(sql);
  sqlite3_free(sql);
  return 0;
}

int OnConnection(sqlite3* db, char**, const void*) {
  SqlTrace::Attach(db);
  return SQLITE_OK;
}

// The program's UPPER: Unicode upper-casing as the C++ side does it, plain ASCII byte by
// byte.
void Upper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int bytes = sqlite3_value_bytes(argv[0]);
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

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Pair::Report(benchmark::State& state, const std::string& note) const {
  const double ours = Median(mOurs);
  const double reference = Median(mReference);
  const double ratio = reference > 0 ? ours / reference : 0;
  state.counters["ours_ms"] = ours;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = ratio;
  std::printf("PAIR %-44s ours %9.3f ms   reference %9.3f ms   ratio %5.2f   (%zu + %zu runs, medians)%s%s\n",
              mName.c_str(), ours, reference, ratio, mOurs.size(), mReference.size(), note.empty() ? "" : "  ",
              note.c_str());
  std::fflush(stdout);
}

void SqlTrace::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnConnection));
}

void SqlTrace::Attach(sqlite3* db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &OnStatement, nullptr); }

void SqlTrace::Start() {
  Recorded().clear();
  gRecording = true;
}

std::vector<std::string> SqlTrace::Stop() {
  gRecording = false;
  return std::move(Recorded());
}

RawConnection::RawConnection(const QString& path, bool pragmas) {
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    sqlite3_close(mDb);
    mDb = nullptr;
    return;
  }
  sqlite3_busy_timeout(mDb, 5000);
  if (pragmas) sqlite3_exec(mDb, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(mDb, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &Upper, nullptr, nullptr,
                             nullptr);
}

RawConnection::~RawConnection() {
  if (mDb) sqlite3_close_v2(mDb);
}

long long RawConnection::Replay(const std::vector<std::string>& statements) {
  long long values = 0;
  for (const std::string& sql : statements) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(mDb, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) return -1;
    const int columns = sqlite3_column_count(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) {
        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++values;
      }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return -1;
  }
  return values;
}

}  // namespace bench
