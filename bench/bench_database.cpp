// The database layer against the bare engine: loading a whole 20,000-question bank
// into a record set and reading every field, and one answer write (the question's row
// and the position's mark, committed).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchBank.h"
#include "framework/Database.h"

namespace {

using bench::kQuestions;

// The generated bank in a temporary folder, built once per run.
const QString& BankPath() {
  static QTemporaryDir dir;
  static QString path;
  if (!path.isEmpty()) return path;
  path = dir.filePath("KT9D.rsd");
  bench::WriteBank(path);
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
