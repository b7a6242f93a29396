// The contents window's statistics recount over the whole bank of 20,000 questions:
// the counts alone, and the full push of the hidden statistics button (counts, the list
// of incorrectly answered questions, level buttons, text and light). A third of the bank
// is answered and a tenth is in the question memory, so the list holds 2,000 questions.

#include <benchmark/benchmark.h>

#include "BenchBank.h"
#include "contents/Statistics.h"
#include "contents/frmContents.h"
#include "framework/App.h"

namespace {

void BM_CountWholeBank(benchmark::State& state) {
  auto& w = fw::Get<frmContents>();
  for (auto _ : state) {
    const auto c = contents::CountQuestions(w.KT9D, "All");
    benchmark::DoNotOptimize(c.bank);
  }
}
BENCHMARK(BM_CountWholeBank)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StatisticsRecountAll(benchmark::State& state) {
  auto& w = fw::Get<frmContents>();
  w.txtK->SetText("All");
  w.txtChapter->SetText("All");
  for (auto _ : state) {
    w.cmdGet->Push();
    benchmark::DoNotOptimize(w.staCount->Text().size());
  }
  if (w.List2->ListCount() != 4000 || w.txtDTotalQuestions->Text() != "20000")
    state.SkipWithError("unexpected counts");
}
BENCHMARK(BM_StatisticsRecountAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  // A third of the bank answered, a tenth in the question memory, and study time on the
  // first chapter.
  bench::LayBankInHome(app.Home(),
                       {.answered = true,
                        .extraSql = "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) "
                                    "VALUES ('Chapter 1', 'E', '20', '1')"});
  return bench::RunBenchmarks(argc, argv);
}
