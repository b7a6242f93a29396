// The database layer against the bare engine: loading a whole 20,000-question bank
// into a record set and reading every field, and one answer write (the question's row
// and the position's mark, committed).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/Database.h"

namespace {

constexpr int kQuestions = 20000;

std::string ReadAsset(const char* name) {
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
  std::ifstream in(root / "assets" / name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A bank of kQuestions questions over 40 chapters, built once per run.
const QString& BankPath() {
  static QTemporaryDir dir;
  static QString path;
  if (!path.isEmpty()) return path;
  path = dir.filePath("KT9D.rsd");
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const std::string script = ReadAsset("schema.sql") + ReadAsset("defaults.sql");
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, "
                     "Picture, Video, X, Elephant, E, Snoop, Remember, XX) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, '', '', '', '', '', '', 'R', '')",
                     -1, &st, nullptr);
  for (int i = 1; i <= kQuestions; ++i) {
    const std::string n = std::to_string(i);
    const std::string values[] = {
        "Generated question number " + n + " about pumps, hose, ladders and water supply?",
        "First answer " + n, "Second answer " + n, "Third answer " + n, "Fourth answer " + n,
        std::string(1, "ABCD"[i % 4]), "Chapter " + std::to_string(i % 40 + 1), std::to_string(i / 40 + 1), n,
        std::to_string(i % 3 + 1), i % 10 == 0 ? "NTQ" : "", "Teach text for question " + n};
    for (int k = 0; k < 12; ++k)
      sqlite3_bind_text(st, k + 1, values[k].c_str(), static_cast<int>(values[k].size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path;
}

const char* const kSelect =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, Elephant, "
    "Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";

void BM_RecordSetLoadAndReadEveryField(benchmark::State& state) {
  fw::Database db(BankPath());
  if (!db.Connect()) return state.SkipWithError("cannot connect");
  for (auto _ : state) {
    auto rs = db.SQLSelect(kSelect);
    std::vector<QString> names;
    for (int i = 1; i <= rs->FieldCount(); ++i) names.push_back(rs->FieldName(i));
    qsizetype chars = 0;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
      for (const QString& n : names) chars += rs->Field(n).size();
    benchmark::DoNotOptimize(chars);
    if (rs->RecordCount() != kQuestions) return state.SkipWithError("wrong count");
  }
  state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(BM_RecordSetLoadAndReadEveryField)->Unit(benchmark::kMillisecond);

void BM_RawStepReadEveryField(benchmark::State& state) {
  fw::Database db(BankPath());
  if (!db.Connect()) return state.SkipWithError("cannot connect");
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.Handle(), kSelect, -1, &st, nullptr);
    const int columns = sqlite3_column_count(st);
    long long bytes = 0;
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        bytes += sqlite3_column_bytes(st, c);
      }
      ++rows;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
    if (rows != kQuestions) return state.SkipWithError("wrong count");
  }
  state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(BM_RawStepReadEveryField)->Unit(benchmark::kMillisecond);

// One answer as the study window stores it: the current question's flags through its
// record set, then the position's session mark, then a commit.
void BM_AnswerWrite(benchmark::State& state) {
  fw::Database db(BankPath());
  if (!db.Connect()) return state.SkipWithError("cannot connect");
  auto rs = db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ?", QString("CHAPTER 7"));
  auto wq = db.SQLSelect("select ID, Key, XX from Mark");
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rs->Edit();
    rs->SetField("X", i % 2 ? "X" : "");
    rs->SetField("Elephant", "X");
    rs->SetField("snoop", "B");
    rs->SetField("Remember", "X");
    const bool ok1 = rs->Update();
    wq->Edit();
    wq->SetField("XX", "X");
    const bool ok2 = wq->Update();
    const bool ok3 = db.Commit();
    const auto stop = std::chrono::steady_clock::now();
    if (!ok1 || !ok2 || !ok3) return state.SkipWithError("write failed");
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    rs->MoveNext();
    wq->MoveNext();
    if (rs->Eof()) rs->MoveFirst();
    if (wq->Eof()) wq->MoveFirst();
    ++i;
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(BM_AnswerWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
