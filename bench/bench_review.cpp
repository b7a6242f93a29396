// Composing the numbered review of a 2,000-question chapter (every item handed to the
// speech queue, recorded) against, alternately in the same run, a walk of the same set
// that only shows each row and ends on the first row: the floor the review stands on.

#include <benchmark/benchmark.h>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Speech.h"
#include "printing/PageLayout.h"
#include "review/frmRead.h"
#include "study/frmMain.h"

namespace {

constexpr int kReviewed = 2000;

void BM_NumberedReviewPair(benchmark::State& state, fw::RecordingSpeechSink& speech) {
  frmMain* main = nullptr;
  frmRead* reader = nullptr;
  fw::App::Instance().Dispatch([&] {
    bench::ChooseChapter("Long Chapter", "3Ch");
    main = &fw::Get<frmMain>();
    main->rs = main->KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = 'LONG CHAPTER' ORDER BY rowid");
    reader = &fw::Get<frmRead>();
    return true;
  });
  if (!main->rs || main->rs->RecordCount() != kReviewed) return state.SkipWithError("no chapter of 2,000 questions");
  bench::Pair pair("numbered review of 2,000 questions");
  for (auto _ : state) {
    speech.Clear();
    pair.Ours([&] { reader->cmdYes->Push(); });
    if (speech.Calls().size() != size_t(kReviewed) + 1) return state.SkipWithError("not every item was spoken");
    pair.Reference([&] {
      main->rs->MoveFirst();
      while (!main->rs->Eof()) {
        main->UpdateDisplay();
        main->rs->MoveNext();
      }
      main->UpdateDisplay();
      printing::WalkEnd(*main);
    });
  }
  if (main->txtN->Text() != QString::number(kReviewed)) state.SkipWithError("the review did not number every item");
  pair.Report(state);
}

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  // The bank's first 2,000 questions make one chapter of their own.
  if (!bench::LayBankInHome(app.Home(), {.extraSql = "UPDATE Questions SET Chapter = 'Long Chapter' WHERE rowid <= 2000; "
                                                     "UPDATE Questions SET Teach = 'Teach text ' || rowid "
                                                     "WHERE rowid % 3 = 0"}))
    return 1;
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  benchmark::RegisterBenchmark("BM_NumberedReviewPair",
                               [&](benchmark::State& s) { BM_NumberedReviewPair(s, speech); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(15);
  const int code = bench::RunBenchmarks(argc, argv);
  fw::SetSpeechSink(nullptr);
  return code;
}
