#include "BenchPairs.h"

#include <sqlite3.h>

#include <QFile>

#include "framework/SqlFunctions.h"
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
  const double oursCpu = Median(mOursCpu);
  const double referenceCpu = Median(mReferenceCpu);
  const double cpuRatio = referenceCpu > 0 ? oursCpu / referenceCpu : 0;
  state.counters["ours_ms"] = ours;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = ratio;
  state.counters["ours_cpu_ms"] = oursCpu;
  state.counters["reference_cpu_ms"] = referenceCpu;
  state.counters["cpu_ratio"] = cpuRatio;
  std::printf("PAIR %-44s wall: ours %9.3f ms  reference %9.3f ms  ratio %5.2f | processor: ours %9.3f ms  "
              "reference %9.3f ms  ratio %5.2f  (%zu + %zu runs, medians)%s%s\n",
              mName.c_str(), ours, reference, ratio, oursCpu, referenceCpu, cpuRatio, mOurs.size(), mReference.size(),
              note.empty() ? "" : "  ", note.c_str());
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
  // HW_BENCH_SQL=1 lists the statements of the first recording, to check a replay by eye.
  static bool listed = false;
  if (!listed && qEnvironmentVariableIsSet("HW_BENCH_SQL")) {
    listed = true;
    for (const std::string& sql : Recorded()) std::printf("SQL %s\n", sql.substr(0, 300).c_str());
  }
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
  fw::RegisterSqlFunctions(mDb);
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
    // What a program that wants the texts does: each value's text and length, and its
    // bytes looked at (summed here, so that none of it can be skipped).
    unsigned sum = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) {
        const auto* text = sqlite3_column_text(st, c);
        const int bytes = sqlite3_column_bytes(st, c);
        for (int i = 0; i < bytes; ++i) sum += text[i];
        ++values;
      }
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return -1;
  }
  return values;
}

}  // namespace bench
