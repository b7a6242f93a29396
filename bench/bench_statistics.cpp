// The contents window's statistics recount over the whole bank of 20,000 questions (the
// full push of the hidden statistics button: counts, the list of incorrectly answered
// questions, level buttons, text and light). A third of the bank is answered and a tenth
// is in the question memory. Its reference replays, on a raw connection with the same
// pragmas, the statements that very recount ran, reading every column of every row.

#include <benchmark/benchmark.h>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/Statistics.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"

namespace {

void BM_StatisticsRecountAllPair(benchmark::State& state) {
  frmContents& w = bench::ChooseChapter("All");
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");
  bench::Pair pair("statistics recount on All");
  size_t statements = 0;
  for (auto _ : state) {
    bench::SqlTrace::Start();
    pair.Ours([&] { w.cmdGet->Push(); });
    const std::vector<std::string> replay = bench::SqlTrace::Stop();
    statements = replay.size();
    long long values = 0;
    pair.Reference([&] { values = raw.Replay(replay); });
    if (values < 0) return state.SkipWithError("the replay failed");
  }
  if (w.List2->ListCount() != 4000 || w.txtDTotalQuestions->Text() != "20000")
    state.SkipWithError("unexpected counts");
  pair.Report(state, std::to_string(statements) + " statements");
}
BENCHMARK(BM_StatisticsRecountAllPair)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  // A third of the bank answered, a tenth in the question memory, and study time on the
  // first chapter.
  return bench::RunOnBank(argc, argv,
                          {.answered = true,
                           .extraSql = "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) "
                                       "VALUES ('Chapter 1', 'E', '20', '1')"});
}
