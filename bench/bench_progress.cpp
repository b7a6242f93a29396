// The progress window over 50 chapters with 100 sessions each (5,000 results stored
// interleaved, as sessions of different chapters follow each other): its whole opening
// (the chapter walk with every figure, the ranking, the graph, the whole bank's
// statistics recount of the contents window, the titles) and one choice of a chapter
// row (its last sessions, figures, fetch and heading). Each reference replays, on a raw
// connection with the same pragmas, the statements that very run made, reading every
// column of every row.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "progress/frmRemember.h"

namespace {

constexpr const char* kResults =
    "UPDATE Recall SET Chapter = 'Dana' WHERE rowid = 1;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
    "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) SELECT 'Chapter ' || i, '95', '10', '1' FROM n;"
    "WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < 4999) "
    "INSERT INTO Remember (Chapter, Date, Score) "
    "SELECT 'Chapter ' || (i % 50 + 1), '12/01/26', CAST((i * 37) % 101 AS TEXT) FROM s;";

void Run(const std::function<void()>& f) {
  fw::App::Instance().Dispatch([&] {
    f();
    return true;
  });
}

void CloseProgress() {
  Run([] {
    if (frmRemember* w = fw::Existing<frmRemember>()) w->Close();
  });
  QApplication::processEvents();
}

void BM_ProgressOpeningPair(benchmark::State& state) {
  Run([] { fw::Get<frmContents>(); });
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");
  bench::Pair pair("progress window opening, 50 chapters x 100 sessions");
  size_t statements = 0;
  for (auto _ : state) {
    CloseProgress();
    bench::SqlTrace::Start();
    pair.Ours([] { Run([] { fw::Get<frmRemember>(); }); });
    const std::vector<std::string> replay = bench::SqlTrace::Stop();
    statements = replay.size();
    long long values = 0;
    pair.Reference([&] { values = raw.Replay(replay); });
    if (values < 0) return state.SkipWithError("the replay failed");
  }
  frmRemember* w = fw::Existing<frmRemember>();
  if (!w || w->List1->ListCount() != 50 || w->List2->ListCount() != 50 || w->txtCount3->Text() != "5000")
    return state.SkipWithError("unexpected tables");
  pair.Report(state, std::to_string(statements) + " statements");
}
BENCHMARK(BM_ProgressOpeningPair)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ProgressRowChoicePair(benchmark::State& state) {
  Run([] { fw::Get<frmRemember>(); });
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");
  bench::Pair pair("progress window row choice");
  size_t statements = 0;
  int row = 0;
  for (auto _ : state) {
    bench::SqlTrace::Start();
    pair.Ours([&] { Run([&] { fw::Existing<frmRemember>()->List1->SetListIndex(row); }); });
    const std::vector<std::string> replay = bench::SqlTrace::Stop();
    statements = replay.size();
    long long values = 0;
    pair.Reference([&] { values = raw.Replay(replay); });
    if (values < 0) return state.SkipWithError("the replay failed");
    row = (row + 7) % 50;
  }
  frmRemember* w = fw::Existing<frmRemember>();
  if (!w || w->List2->ListCount() != 10 || w->txtCount3->Text() != "100")
    return state.SkipWithError("unexpected session list");
  pair.Report(state, std::to_string(statements) + " statements");
}
BENCHMARK(BM_ProgressRowChoicePair)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunQuietOnBank(argc, argv, {.answered = true, .chapterRows = 0, .extraSql = kResults});
}
