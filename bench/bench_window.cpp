// The real study window built from its design (every control of its design table) and
// shown offscreen, through its opening on one chapter of 500 questions of the generated
// bank, paired in the same run with a bare Qt window of the same widgets: each control
// of the table as the plain Qt widget of its kind, at the same place and size, with its
// text, font and visibility, built and shown with its first paint. Both are closed
// between runs outside the timing.
//
// BM_FirstOpeningInAFreshProcess: the supplied bank in a fresh process, the contents
// window shown and left for 300 ms (a student reading it), "Both" pushed over all
// chapters to the study window shown and painted, the first opening beside
// the second in the same process (wall and process processor time), over fresh
// processes started one after another.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "BenchBank.h"
#include "BenchBare.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "study/frmMain.h"

namespace {

void BM_StudyWindowBuiltFromItsDesignAndShownPair(benchmark::State& state) {
  fw::App::Instance().Dispatch([] {
    bench::ChooseChapter("Chapter 1", "3Ch");
    return true;
  });
  std::vector<bench::Stand> table;
  QSize size;
  bench::Pair pair("study window built from its design and shown");
  for (auto _ : state) {
    int controls = 0;
    pair.Ours([&] {
      fw::App::Instance().Dispatch([&] {
        frmMain& m = fw::Get<frmMain>();
        m.Show();
        controls = m.ControlCount();
        return true;
      });
      QApplication::processEvents();  // the first paint
    });
    frmMain* m = fw::Existing<frmMain>();
    if (!m || !m->Visible() || controls < 200 || m->txtQuestion->Text().isEmpty())
      return state.SkipWithError("the study window was not shown with its controls");
    if (table.empty()) {
      table = bench::TableOf(*m);
      size = m->TopWidget()->size();
    }
    fw::App::Instance().Dispatch([] {
      fw::Existing<frmMain>()->Close();
      return true;
    });
    QApplication::processEvents();
    QWidget* bare = nullptr;
    pair.Reference([&] {
      bare = bench::BuildBare(table, size);
      QApplication::processEvents();
    });
    delete bare;
    QApplication::processEvents();
  }
  pair.Report(state, std::to_string(table.size()) + " controls");
}
BENCHMARK(BM_StudyWindowBuiltFromItsDesignAndShownPair)->Unit(benchmark::kMillisecond)->Iterations(20);

// In the fresh process: "Both" over all chapters of the supplied bank, twice; prints the
// first and the second opening.
int OpenTwice(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  // The program's pictures, as the program finds them beside itself.
  fw::App::Instance().SetApplicationFolder(HW_APP_DIR);
  const QString folder = app.Home() + "/Documents/Larkspoint Data";
  QDir().mkpath(folder);
  if (!QFile::copy(QString(HW_APP_DIR) + "/KT9D.rsd", folder + "/KT9D.rsd")) return 1;
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  bench::QuietDialogs dialogs;  // the fresh process answers message boxes at once
  fw::SetDialogResponder(&dialogs);
  bench::Dispatched([] { fw::Get<frmContents>().Show(); });
  // The student reads the contents window before choosing: its first paint and the work
  // it leaves for after that paint run before the click, as they do on screen.
  for (const auto shown = std::chrono::steady_clock::now();
       std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(300);) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    usleep(2000);
  }
  double wall[2], cpu[2];
  for (int k = 0; k < 2; ++k) {
    const double c0 = bench::ProcessCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    bench::Dispatched([] {
      bench::ChooseChapter("All").cmdL3->Push();
    });
    QApplication::processEvents();
    wall[k] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    cpu[k] = bench::ProcessCpuMs() - c0;
    frmMain* m = fw::Existing<frmMain>();
    if (!m || !m->Visible()) return 1;
    bench::Dispatched([] { fw::Existing<frmMain>()->Close(); });
    QApplication::processEvents();
  }
  std::printf("OPENINGS %.3f %.3f %.3f %.3f\n", wall[0], cpu[0], wall[1], cpu[1]);
  std::fflush(stdout);
  fw::SetDialogResponder(nullptr);
  fw::SetSpeechSink(nullptr);
  return 0;
}

void BM_FirstOpeningInAFreshProcess(benchmark::State& state) {
  std::vector<double> firstWall, firstCpu, secondWall, secondCpu;
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--open-twice"});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
      return state.SkipWithError("the fresh process did not open the study window");
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const qsizetype at = out.indexOf("OPENINGS ");
    if (at < 0) return state.SkipWithError("the fresh process printed no openings");
    const QStringList v = out.mid(at + 9).section('\n', 0, 0).split(' ');
    if (v.size() < 4) return state.SkipWithError("the fresh process printed no openings");
    firstWall.push_back(v[0].toDouble());
    firstCpu.push_back(v[1].toDouble());
    secondWall.push_back(v[2].toDouble());
    secondCpu.push_back(v[3].toDouble());
  }
  const double fw_ = bench::Median(firstWall), fc = bench::Median(firstCpu), sw = bench::Median(secondWall),
               sc = bench::Median(secondCpu);
  state.counters["first_ms"] = fw_;
  state.counters["second_ms"] = sw;
  state.counters["first_cpu_ms"] = fc;
  state.counters["second_cpu_ms"] = sc;
  std::printf("PAIR %-44s wall: first %9.3f ms  second %9.3f ms  ratio %5.2f | processor (process): first %9.3f ms  "
              "second %9.3f ms  ratio %5.2f  (%zu fresh processes, medians)\n",
              "first study window in a fresh process", fw_, sw, sw > 0 ? fw_ / sw : 0, fc, sc, sc > 0 ? fc / sc : 0,
              firstWall.size());
  std::fflush(stdout);
}
BENCHMARK(BM_FirstOpeningInAFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (QString(argv[i]) == "--open-twice") return OpenTwice(argc, argv);
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters})) return 1;
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  const int code = bench::RunBenchmarks(argc, argv);
  fw::SetSpeechSink(nullptr);
  return code;
}
