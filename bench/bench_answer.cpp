// One answer through the study window on the 20,000-question bank, in Bypass mode: the
// choice (verdict, the question's flags and letter, the session mark) and Next, until
// the next question is shown. Its reference replays, on a raw connection with the same
// pragmas, the statements that very answer ran, reading every column of every row.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

void BM_OneAnswerPair(benchmark::State& state) {
  frmMain* m = nullptr;
  fw::App::Instance().Dispatch([&] {
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText("All");
    contents.txtChapter->SetText("All");
    contents.txtKL->SetText("3All");
    m = &fw::Get<frmMain>();
    m->Show();
    return true;
  });
  QApplication::processEvents();
  if (!m || m->txtCount->Text() != QString::number(bench::kQuestions))
    return state.SkipWithError("no session over the whole bank");
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");

  bench::Pair pair("one answer (choice, verdict, Next shown)");
  fw::RadioButton* const choices[] = {m->optA, m->optB, m->optC, m->optD};
  size_t statements = 0;
  int i = 0;
  for (auto _ : state) {
    fw::RadioButton* choice = choices[i % 4];
    const QString before = m->txtCall->Text();
    bench::SqlTrace::Start();
    pair.Ours([&] {
      fw::App::Instance().Dispatch([&] {
        choice->SetValue(true);
        m->cmdNext->Push();
        return true;
      });
    });
    const std::vector<std::string> replay = bench::SqlTrace::Stop();
    statements = replay.size();
    if (m->txtCall->Text() == before) return state.SkipWithError("Next showed no new question");
    // The deferred clearing of the choice, outside the timing.
    for (int k = 0; k < 50 && choice->Value(); ++k) QApplication::processEvents(QEventLoop::AllEvents, 5);
    long long values = 0;
    pair.Reference([&] { values = raw.Replay(replay); });
    if (values < 0) return state.SkipWithError("the replay failed");
    ++i;
  }
  pair.Report(state, std::to_string(statements) + " statements per answer");
}
BENCHMARK(BM_OneAnswerPair)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
  bench::SqlTrace::Install();
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters,
                                         .extraSql = "UPDATE Settings1 SET state = 'Bypass Answer Button'"}))
    return 1;
  return bench::RunQuietBenchmarks(argc, argv);
}
