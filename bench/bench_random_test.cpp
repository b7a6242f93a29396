// A whole-bank random test of 100 level-I questions over the generated 20,000-question
// bank: the question-count prompt's OK pushed until the study window shows the test's
// first question (the prompt's own connection included), against the same selection
// stepped on a bare engine connection reading every column of every row as text.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QString>

#include "BenchBank.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "shell/MenuBars.h"
#include "study/frmInput.h"
#include "study/frmMain.h"

namespace {

const char* const kStatement = "SELECT * FROM Questions WHERE UPPER(FF) = '1'  order by random() limit 100";

// A session over all chapters, opened once.
frmMain& Session() {
  fw::App::Instance().Dispatch([] {
    if (fw::Existing<frmMain>()) return true;
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText("All");
    contents.txtChapter->SetText("All");
    contents.cmdL3->Push();
    return true;
  });
  return *fw::Existing<frmMain>();
}

void BM_PromptOkShowsWholeBankLevelOneTest(benchmark::State& state) {
  frmMain& m = Session();
  for (auto _ : state) {
    state.PauseTiming();
    frmInput* prompt = nullptr;
    fw::App::Instance().Dispatch([&] {
      m.HandleMenu(MenuBar2()->Child("RandomAll"));
      prompt = fw::Existing<frmInput>();
      prompt->txtInput->SetText("100");
      prompt->cmb3->SetListIndex(1);  // "Fire Fighter I"
      return true;
    });
    m.txtQuestion->SetText("");
    state.ResumeTiming();
    fw::App::Instance().Dispatch([&] {
      prompt->cmdOK->Push();
      return true;
    });
    if (m.txtCount->Text() != "100" || m.txtQuestion->Text().isEmpty() || m.txtLevel->Text() != "1") {
      state.SkipWithError("the test's first question is not on show");
      break;
    }
    state.PauseTiming();
    QApplication::processEvents();  // the closed prompt goes
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PromptOkShowsWholeBankLevelOneTest)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

void BM_RawSelectReadEveryColumn(benchmark::State& state) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(data::StudyDatabasePath()).constData(), &db, SQLITE_OPEN_READWRITE,
                      nullptr) != SQLITE_OK)
    return state.SkipWithError("cannot open");
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kStatement, -1, &st, nullptr);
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
    if (rows != 100) return state.SkipWithError("wrong count");
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawSelectReadEveryColumn)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters})) return 1;
  return bench::RunQuietBenchmarks(argc, argv);
}
