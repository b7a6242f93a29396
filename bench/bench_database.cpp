// The database layer against the bare engine: loading the whole 20,000-question bank
// into a record set and reading every field (as texts, by column names written out as
// the program writes them), against a raw prepared statement stepped over the same
// rows reading every column's text and length. The two run alternately in one program.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>
#include <iterator>

#include "BenchBank.h"
#include "BenchPairs.h"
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

// Every column by name, written out as the program's code writes the names it reads.
const char* const kNames[] = {"ID",     "Question", "Answer",   "QNUM",  "A",     "B",     "C",        "D",
                              "Chapter", "Picture", "Call",     "E",     "picbox", "X",    "Memo",     "FF",
                              "Elephant", "Snoop",  "Photo",    "D_Strip1", "Video", "Teach", "Remember", "XX"};
constexpr int kColumns = static_cast<int>(std::size(kNames));

qsizetype LoadAndReadEveryField(fw::Database& db) {
  auto rs = db.SQLSelect(kSelect);
  if (rs->FieldCount() != kColumns) return -1;
  qsizetype chars = 0;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
    for (const char* name : kNames) chars += rs->Field(name).size();
  return rs->RecordCount() == kQuestions ? chars : -1;
}

void BM_RecordSetLoadAndReadEveryFieldPair(benchmark::State& state) {
  fw::Database db(BankPath());
  if (!db.Connect()) return state.SkipWithError("cannot connect");
  bench::RawConnection raw(BankPath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");
  bench::Pair pair("record set: load and read every field");
  for (auto _ : state) {
    qsizetype chars = 0;
    long long values = 0;
    pair.Ours([&] { chars = LoadAndReadEveryField(db); });
    pair.Reference([&] { values = raw.Replay({kSelect}); });
    if (chars < 0 || values != static_cast<long long>(kQuestions) * kColumns) return state.SkipWithError("wrong count");
  }
  pair.Report(state);
}
BENCHMARK(BM_RecordSetLoadAndReadEveryFieldPair)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
