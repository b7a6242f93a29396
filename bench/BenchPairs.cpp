/*
 * Times an operation of the program against a raw SQLite reference and reports the medians. Pair
 * collects wall and processor times for each side and Report turns them into counters and one
 * printed line. SqlTrace hooks each connection opened after Install and, between Start and Stop,
 * records each statement twice, as expanded text and as its connection with unexpanded text;
 * StopStatements pairs the two lists by index and reads the bound values back out. PreparedReplay
 * and RawConnection then rerun those statements themselves, reading every column of every row.
 */
#include "BenchPairs.h"

#include <sqlite3.h>

#include <QFile>

#include "framework/SqlFunctions.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace bench {

namespace {

// Checked by the trace callback for each statement, so connections stay traced but record nothing
// outside Start and Stop.
bool gRecording = false;
// Both lists grow together, one entry each per statement, and are matched by index.
struct Recording {
  std::vector<std::string> expanded;
  std::vector<std::pair<sqlite3*, std::string>> raw;  // the connection and the text with its marks
};
Recording& Recorded() {
  static Recording statements;
  return statements;
}

int OnStatement(unsigned, void*, void* p, void*) {
  if (!gRecording) return 0;
  auto* st = static_cast<sqlite3_stmt*>(p);
  char* sql = sqlite3_expanded_sql(st);
  // Statements of triggers come as comments: they run again with their own statement.
  if (sql && std::string_view(sql).substr(0, 2) != "--") {
    Recorded().expanded.emplace_back(sql);
    Recorded().raw.emplace_back(sqlite3_db_handle(st), sqlite3_sql(st));
  }
  // sqlite3_expanded_sql allocates its result, and sqlite3_free accepts a null one, so this runs
  // on both paths.
  sqlite3_free(sql);
  return 0;
}

// Reads a literal as the engine writes bound values into an expanded text: NULL, a
// number, a quoted text with its quotes doubled, x'..' for a blob. The position after it,
// or npos when there is none.
size_t ReadLiteral(const std::string& s, size_t at, SqlTrace::Value& v) {
  // With s = "'it''s', 4" and at 0, the text branch gathers it's and returns 7, just past the
  // closing quote; at 9 the number branch reads Integer 4 and returns 10. A number holding '.',
  // 'e' or 'E' is Real, so 2.5 is Real and -3 Integer. The caller keeps at below s.size().
  if (s.compare(at, 4, "NULL") == 0) {
    v.kind = SqlTrace::Value::Null;
    return at + 4;
  }
  if (s[at] == '\'') {
    v.kind = SqlTrace::Value::Text;
    for (size_t i = at + 1; i < s.size(); ++i) {
      if (s[i] != '\'') {
        v.bytes += s[i];
      } else if (i + 1 < s.size() && s[i + 1] == '\'') {
        v.bytes += '\'';
        ++i;
      } else {
        return i + 1;
      }
    }
    return std::string::npos;
  }
  if ((s[at] == 'x' || s[at] == 'X') && at + 1 < s.size() && s[at + 1] == '\'') {
    v.kind = SqlTrace::Value::Blob;
    size_t i = at + 2;
    // Two hex digits per byte until the closing quote; no closing quote gives npos.
    for (; i + 1 < s.size() && s[i] != '\''; i += 2) v.bytes += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
    return i < s.size() ? i + 1 : std::string::npos;
  }
  size_t end = at;
  bool real = false;
  while (end < s.size() && std::strchr("+-0123456789.eE", s[end])) {
    real = real || std::strchr(".eE", s[end]);
    ++end;
  }
  if (end == at) return std::string::npos;
  const std::string number = s.substr(at, end - at);
  v.kind = real ? SqlTrace::Value::Real : SqlTrace::Value::Integer;
  if (real)
    v.real = std::stod(number);
  else
    v.integer = std::stoll(number);
  return end;
}

// Walks a statement's text and its expanded text side by side; at each parameter mark
// ("?") the expanded text holds the bound value. Quoted parts are copied as they stand.
bool ReadValues(const std::string& sql, const std::string& expanded, std::vector<SqlTrace::Value>& values) {
  // i walks the statement's text and j the expanded one. For "SELECT ?1, 'a?'" against "SELECT 7,
  // 'a?'": plain characters match one for one, at ?1 the digits are skipped and ReadLiteral reads
  // 7, and the quoted 'a?' is compared whole, so its ? is not taken as a mark. Success needs both
  // texts used up.
  size_t i = 0, j = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    if (c == '?') {
      for (++i; i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i]));) ++i;
      SqlTrace::Value v;
      j = j < expanded.size() ? ReadLiteral(expanded, j, v) : std::string::npos;
      if (j == std::string::npos) return false;
      values.push_back(std::move(v));
      continue;
    }
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      const char close = c == '[' ? ']' : c;
      size_t end = sql.find(close, i + 1);
      // A doubled closing quote is part of the quoted run, so the search goes on past the pair;
      // brackets have no such doubling.
      while (end != std::string::npos && close != ']' && end + 1 < sql.size() && sql[end + 1] == close)
        end = sql.find(close, end + 2);
      if (end == std::string::npos) return false;
      const size_t n = end + 1 - i;
      if (expanded.compare(j, n, sql, i, n) != 0) return false;
      i += n;
      j += n;
      continue;
    }
    if (j >= expanded.size() || expanded[j] != c) return false;
    ++i;
    ++j;
  }
  return j == expanded.size();
}

// Run by SQLite for each new connection once Install has registered it; SQLITE_OK lets the open go
// on.
int OnConnection(sqlite3* db, char**, const void*) {
  SqlTrace::Attach(db);
  return SQLITE_OK;
}

// Steps a statement to its end as a program that wants the texts does: each value's
// text and length, and its bytes looked at (summed here, so that none of it can be
// skipped). Counts the values read; the last step's result.
int StepReading(sqlite3_stmt* st, long long& values) {
  const int columns = sqlite3_column_count(st);
  unsigned sum = 0;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW)
    for (int c = 0; c < columns; ++c) {
      const auto* text = sqlite3_column_text(st, c);
      const int bytes = sqlite3_column_bytes(st, c);
      for (int i = 0; i < bytes; ++i) sum += text[i];
      ++values;
    }
  // DoNotOptimize keeps the sum, and so the byte reads, from being dropped by the compiler.
  benchmark::DoNotOptimize(sum);
  return rc;
}

}  // namespace

// Sorts a copy: {3, 1, 2} gives 2, {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5, and no values give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Pair::Report(benchmark::State& state, const std::string& note) const {
  const double ours = Median(mOurs);
  const double reference = Median(mReference);
  // A reference median of 0, as with no reference runs, gives ratio 0 instead of a division by
  // zero.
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
  // Registers the auto-extension once however often it is called; it reaches only connections
  // opened afterwards.
  static bool installed = false;
  if (installed) return;
  installed = true;
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnConnection));
}

void SqlTrace::Attach(sqlite3* db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &OnStatement, nullptr); }

void SqlTrace::Start() {
  Recorded() = {};
  gRecording = true;
}

std::vector<std::string> SqlTrace::Stop() {
  gRecording = false;
  // HW_BENCH_SQL=1 lists the statements of the first recording, to check a replay by eye.
  static bool listed = false;
  if (!listed && qEnvironmentVariableIsSet("HW_BENCH_SQL")) {
    listed = true;
    for (const std::string& sql : Recorded().expanded) std::printf("SQL %s\n", sql.substr(0, 300).c_str());
  }
  // Moving out and resetting the global lets the next Start begin empty while the caller owns the
  // texts.
  Recording recorded = std::move(Recorded());
  Recorded() = {};
  return std::move(recorded.expanded);
}

std::vector<SqlTrace::Statement> SqlTrace::StopStatements(bool& ok) {
  // raw is taken before Stop, which resets the whole recording; pairing needs both lists of equal
  // length.
  const auto raw = std::move(Recorded().raw);
  const std::vector<std::string> expanded = Stop();
  ok = raw.size() == expanded.size();
  std::vector<Statement> statements;
  for (size_t k = 0; ok && k < raw.size(); ++k) {
    Statement st{raw[k].first, raw[k].second, {}};
    ok = ReadValues(st.sql, expanded[k], st.values);
    statements.push_back(std::move(st));
  }
  return statements;
}

const char* SqlTrace::StopStatementsOn(sqlite3* db, std::vector<Statement>& statements) {
  bool read = false;
  statements = StopStatements(read);
  if (!read) return "a statement's values could not be read back";
  for (const Statement& s : statements)
    if (s.db != db) return "a statement ran on another connection";
  return nullptr;
}

PreparedReplay::~PreparedReplay() {
  for (auto& kept : mKept) sqlite3_finalize(kept.second);
}

long long PreparedReplay::Run(const std::vector<SqlTrace::Statement>& statements) {
  long long values = 0;
  for (const SqlTrace::Statement& s : statements) {
    // operator[] makes a null entry for a new connection and text, so each pair is prepared once
    // and kept until the destructor finalizes it.
    sqlite3_stmt*& st = mKept[{s.db, s.sql}];
    if (!st && sqlite3_prepare_v3(s.db, s.sql.c_str(), static_cast<int>(s.sql.size()), SQLITE_PREPARE_PERSISTENT,
                                  &st, nullptr) != SQLITE_OK)
      return -1;
    for (size_t k = 0; k < s.values.size(); ++k) {
      const SqlTrace::Value& v = s.values[k];
      const int at = static_cast<int>(k + 1);
      switch (v.kind) {
        case SqlTrace::Value::Null: sqlite3_bind_null(st, at); break;
        case SqlTrace::Value::Integer: sqlite3_bind_int64(st, at, v.integer); break;
        case SqlTrace::Value::Real: sqlite3_bind_double(st, at, v.real); break;
        case SqlTrace::Value::Text:
          // SQLITE_STATIC points straight into the caller's values, which must outlive the step;
          // clear_bindings below drops those pointers before the statement is reused.
          sqlite3_bind_text(st, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC);
          break;
        case SqlTrace::Value::Blob:
          sqlite3_bind_blob(st, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_STATIC);
          break;
      }
    }
    const int rc = StepReading(st, values);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // Reset and cleared before the check, so a kept statement is ready for its next use even after
    // a failure.
    if (rc != SQLITE_DONE) return -1;
  }
  return values;
}

RawConnection::RawConnection(const QString& path, bool pragmas) {
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // The handle SQLite may give back on failure is closed and set to null, which ok() then
    // reports.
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

// Unlike PreparedReplay, each text is prepared and finalized afresh, with its values already
// written into it.
long long RawConnection::Replay(const std::vector<std::string>& statements) {
  long long values = 0;
  for (const std::string& sql : statements) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(mDb, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) return -1;
    const int rc = StepReading(st, values);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return -1;
  }
  return values;
}

}  // namespace bench
