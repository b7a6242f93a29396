// An idle study window: a question shown and nothing touched, the stopwatch ticking every
// millisecond and writing its caption at each tick. Paired side by side with a bare Qt
// window of the same widgets (each control as the plain Qt widget of its kind, with its
// text, place, font and visibility) whose own 1 ms timer sets the stopwatch's stand-in
// label to the same stopwatch text. Each runs in a process of its own, both at once, so a
// busy machine weighs on both alike; the processor time each spends over the same wall
// time is read from /proc (user and system time of the whole process).
//
// BM_IdleStudyWindowBesideABareWindow: 60 s by default (HW_IDLE_SECONDS to change it),
// one run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "BenchBank.h"
#include "BenchBare.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Clock.h"
#include "framework/Speech.h"
#include "framework/Timer.h"
#include "study/TimeFormat.h"
#include "study/frmMain.h"

namespace {

// The study window on the first question of "Chapter 1" of the generated bank, as the
// contents window's level button opens it.
bool OpenStudyWindow() {
  bench::Dispatched([] { bench::ChooseChapter("Chapter 1").cmdL3->Push(); });
  QApplication::processEvents();
  frmMain* m = fw::Existing<frmMain>();
  return m && m->Visible() && !m->txtQuestion->Text().isEmpty() && m->Timer1->Mode() == 2;
}

// A child: opens the study window, then either leaves it idle ("ours") or closes it and
// shows the bare window beside its own 1 ms timer ("bare"); says READY and runs the event
// loop until killed.
int Idle(int argc, char** argv, bool ours) {
  bench::BenchApp app(argc, argv);
  fw::App::InitToolkit();
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters})) return 1;
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  bench::QuietDialogs dialogs;
  fw::SetDialogResponder(&dialogs);
  if (!OpenStudyWindow()) return 2;
  std::unique_ptr<QWidget> bare;
  QTimer tick;
  if (!ours) {
    frmMain* m = fw::Existing<frmMain>();
    const std::vector<bench::Stand> table = bench::TableOf(*m);
    const QSize size = m->TopWidget()->size();
    int watch = -1;
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].control == m->txtTimer2) watch = int(i);
    if (watch < 0) return 3;
    bench::Dispatched([] { fw::Existing<frmMain>()->Close(); });
    bench::Dispatched([] {
      if (frmContents* c = fw::Existing<frmContents>()) c->Close();
    });
    QApplication::processEvents();
    bare.reset(bench::BuildBare(table, size));
    QWidget* label = bench::BareStandIn(bare.get(), watch);
    const int32_t start = study::WholeSeconds(fw::Microseconds());
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, label, [label, start] {
      bench::SetBareText(label, study::StopwatchText(study::SecondsBetween(study::WholeSeconds(fw::Microseconds()), start)));
    });
    tick.start();
  }
  // The first paints and what the opening left for later run before the measured time.
  for (const auto t0 = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - t0 < std::chrono::seconds(2);)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  std::printf("READY\n");
  std::fflush(stdout);
  return QApplication::exec();
}

// The processor time (user and system) a process has used so far, in milliseconds.
double ProcessCpuMsOf(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = f.readAll();
  // The fields after the command's name, which ends with the last ')'.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  const double ticks = fields[11].toDouble() + fields[12].toDouble();  // utime, stime
  return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

bool AwaitReady(QProcess& p) {
  QByteArray out;
  for (int i = 0; i < 1200 && !out.contains("READY"); ++i) {
    if (p.state() == QProcess::NotRunning) return false;
    p.waitForReadyRead(100);
    out += p.readAllStandardOutput();
  }
  return out.contains("READY");
}

void BM_IdleStudyWindowBesideABareWindow(benchmark::State& state) {
  const int seconds = qEnvironmentVariableIsSet("HW_IDLE_SECONDS") ? qEnvironmentVariableIntValue("HW_IDLE_SECONDS") : 60;
  for (auto _ : state) {
    QProcess ours, bare;
    ours.start(QCoreApplication::applicationFilePath(), {"--idle-ours"});
    bare.start(QCoreApplication::applicationFilePath(), {"--idle-bare"});
    if (!AwaitReady(ours) || !AwaitReady(bare)) return state.SkipWithError("a window did not open");
    const double ours0 = ProcessCpuMsOf(ours.processId()), bare0 = ProcessCpuMsOf(bare.processId());
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double oursMs = ProcessCpuMsOf(ours.processId()) - ours0, bareMs = ProcessCpuMsOf(bare.processId()) - bare0;
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ours.kill();
    bare.kill();
    ours.waitForFinished();
    bare.waitForFinished();
    state.counters["ours_cpu_ms"] = oursMs;
    state.counters["bare_cpu_ms"] = bareMs;
    state.counters["cpu_ratio"] = bareMs > 0 ? oursMs / bareMs : 0;
    std::printf("PAIR %-44s over %.1f s: processor (process): ours %9.1f ms (%.2f %% of a core)  bare %9.1f ms "
                "(%.2f %%)  ratio %5.2f\n",
                "idle study window beside a bare window", wallMs / 1000, oursMs, 100 * oursMs / wallMs, bareMs,
                100 * bareMs / wallMs, bareMs > 0 ? oursMs / bareMs : 0);
    std::fflush(stdout);
  }
}
BENCHMARK(BM_IdleStudyWindowBesideABareWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (QString(argv[i]) == "--idle-ours") return Idle(argc, argv, true);
    if (QString(argv[i]) == "--idle-bare") return Idle(argc, argv, false);
  }
  QCoreApplication app(argc, argv);
  return bench::RunBenchmarks(argc, argv);
}
