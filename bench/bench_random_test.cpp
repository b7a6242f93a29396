// A whole-bank random test of 100 level-I questions over the generated 20,000-question
// bank: the question-count prompt's OK pushed until the study window shows the test's
// first question (the prompt's own connection included), against the statements that
// very run traced, replayed on a raw engine connection (same pragmas and UPPER) reading
// every column of every row as text, in the same run, with the ratio printed.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <string>
#include <vector>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "shell/MenuBars.h"
#include "study/frmInput.h"
#include "study/frmMain.h"

namespace {

// A session over all chapters, opened once.
frmMain& Session() {
  fw::App::Instance().Dispatch([] {
    if (fw::Existing<frmMain>()) return true;
    bench::ChooseChapter("All").cmdL3->Push();
    return true;
  });
  return *fw::Existing<frmMain>();
}

void BM_PromptOkShowsWholeBankLevelOneTestPair(benchmark::State& state) {
  frmMain& m = Session();
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");
  bench::Pair pair("random test: prompt OK to the first question shown");
  size_t statements = 0;
  for (auto _ : state) {
    frmInput* prompt = nullptr;
    fw::App::Instance().Dispatch([&] {
      m.HandleMenu(MenuBar2()->Child("RandomAll"));
      prompt = fw::Existing<frmInput>();
      prompt->txtInput->SetText("100");
      prompt->cmb3->SetListIndex(1);  // "Fire Fighter I"
      return true;
    });
    m.txtQuestion->SetText("");
    bench::SqlTrace::Start();
    pair.Ours([&] {
      fw::App::Instance().Dispatch([&] {
        prompt->cmdOK->Push();
        return true;
      });
    });
    const std::vector<std::string> ran = bench::SqlTrace::Stop();
    statements = ran.size();
    if (m.txtCount->Text() != "100" || m.txtQuestion->Text().isEmpty() || m.txtLevel->Text() != "1") {
      state.SkipWithError("the test's first question is not on show");
      break;
    }
    QApplication::processEvents();  // the closed prompt goes
    long long values = 0;
    pair.Reference([&] { values = raw.Replay(ran); });
    if (values <= 0) return state.SkipWithError("the replay failed");
  }
  pair.Report(state, std::to_string(statements) + " statements traced");
}
BENCHMARK(BM_PromptOkShowsWholeBankLevelOneTestPair)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  bench::SqlTrace::Install();
  bench::BenchApp app(argc, argv);
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters})) return 1;
  return bench::RunQuietBenchmarks(argc, argv);
}
