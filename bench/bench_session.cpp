// Starting a study session over the whole bank of 20,000 questions: the contents
// window's level button pushed with "All" chosen, until the study window shows its first
// question; and the study window's own opening alone, driven as the contents window
// drives it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "BenchBank.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "study/frmMain.h"

namespace {

using bench::kQuestions;

// Message boxes are answered at once; questions with Yes.
class QuietDialogs : public fw::DialogResponder {
 public:
  void MsgBox(const QString&) override {}
  bool AskYesNo(const QString&) override { return true; }
  std::optional<QColor> ChooseColor(const QString&, const QColor&) override { return std::nullopt; }
  QString OpenFile(const QString&, const QStringList&) override { return {}; }
  std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }
};

void CloseStudyWindow() {
  fw::App::Instance().Dispatch([] {
    if (frmMain* m = fw::Existing<frmMain>()) m->Close();
    return true;
  });
  QApplication::processEvents();
}

void BM_LevelButtonStartsSessionOverAllChapters(benchmark::State& state) {
  for (auto _ : state) {
    fw::App::Instance().Dispatch([] {
      frmContents& contents = fw::Get<frmContents>();
      contents.txtK->SetText("All");
      contents.txtChapter->SetText("All");
      contents.cmdL3->Push();
      return true;
    });
    frmMain* m = fw::Existing<frmMain>();
    if (!m || m->txtQuestion->Text().isEmpty() || m->txtCount->Text() != QString::number(kQuestions)) {
      state.SkipWithError("the session did not show the first of all questions");
      break;
    }
    state.PauseTiming();
    CloseStudyWindow();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelButtonStartsSessionOverAllChapters)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The study window's opening alone: the contents window's fields set, then the first
// use of the study window runs its opening.
void BM_StudyWindowOpensOnAllChapters(benchmark::State& state) {
  fw::App::Instance().Dispatch([] {
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText("All");
    contents.txtChapter->SetText("All");
    contents.txtKL->SetText("3All");
    return true;
  });
  for (auto _ : state) {
    fw::App::Instance().Dispatch([] {
      fw::Get<frmMain>().Show();
      return true;
    });
    frmMain* m = fw::Existing<frmMain>();
    if (!m || m->txtQuestion->Text().isEmpty()) {
      state.SkipWithError("the study window shows no question");
      break;
    }
    state.PauseTiming();
    CloseStudyWindow();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StudyWindowOpensOnAllChapters)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters})) return 1;
  QuietDialogs dialogs;
  fw::SetDialogResponder(&dialogs);
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  const int code = bench::RunBenchmarks(argc, argv);
  fw::SetSpeechSink(nullptr);
  fw::SetDialogResponder(nullptr);
  return code;
}
