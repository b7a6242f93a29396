// The real study window built from its design (every control of its design table) and
// shown offscreen, through its opening on one chapter of 500 questions of the generated
// bank; closed between runs outside the timing.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchBank.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Speech.h"
#include "study/frmMain.h"

namespace {

void BM_StudyWindowBuiltFromItsDesignAndShown(benchmark::State& state) {
  fw::App::Instance().Dispatch([] {
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText("Chapter 1");
    contents.txtChapter->SetText("Chapter 1");
    contents.txtKL->SetText("3Ch");
    return true;
  });
  for (auto _ : state) {
    int controls = 0;
    fw::App::Instance().Dispatch([&] {
      frmMain& m = fw::Get<frmMain>();
      m.Show();
      controls = m.ControlCount();
      return true;
    });
    QApplication::processEvents();  // the first paint
    frmMain* m = fw::Existing<frmMain>();
    if (!m || !m->Visible() || controls < 200 || m->txtQuestion->Text().isEmpty())
      return state.SkipWithError("the study window was not shown with its controls");
    state.PauseTiming();
    fw::App::Instance().Dispatch([] {
      fw::Existing<frmMain>()->Close();
      return true;
    });
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StudyWindowBuiltFromItsDesignAndShown)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters})) return 1;
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  const int code = bench::RunBenchmarks(argc, argv);
  fw::SetSpeechSink(nullptr);
  return code;
}
