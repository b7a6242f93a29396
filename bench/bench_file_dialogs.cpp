// The file dialogs on a folder of 5,000 files, from the call that opens one to its list of
// the folder filled and painted: the program's dialog against the toolkit's own dialog
// given the same folder, filter and type naming by file name, timed alternately in one
// run, while the program holds the study file as it does when it runs. Load Image's dialog
// (a JPEG filter) on a folder of 5,000 pictures, and Load Video's (no filter) on the study
// file's folder holding 5,000 videos. Then the resident memory after each of three
// openings of Load Image's dialog, and of the toolkit's.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "framework/Database.h"
#include "framework/FileDialogs.h"

namespace {

constexpr int kFiles = 5000;

struct Case {
  const char* name;
  QString title;
  QStringList filters;
  const char* suffix;  // of the files laid in the folder
  bool studyFolder;    // the folder is the study file's
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"Load Image on 5,000 pictures", QStringLiteral("Choose Picture"),
       {QStringLiteral("JPEG (*.jpg *.jpeg *.JPG *.JPEG *.Jpg *.Jpeg)")}, ".jpg", false},
      {"Load Video on the study file's folder of 5,000 videos", QString(), {}, ".mov", true},
  };
  return cases;
}

// Lays the files in a folder of their own, or beside the study file.
QString LaidFolder(const Case& c, const QString& home) {
  const QString folder = c.studyFolder ? home + "/Documents/Larkspoint Data" : home + "/Pictures";
  QDir().mkpath(folder);
  for (int i = 0; i < kFiles; ++i) {
    QFile f(QStringLiteral("%1/clip %2%3").arg(folder).arg(i, 4, 10, QLatin1Char('0')).arg(QLatin1String(c.suffix)));
    if (!f.exists() && f.open(QIODevice::WriteOnly)) f.write("x");
  }
  return folder;
}

// The entries a dialog shows in the folder: its files that pass the filter.
int Shown(const QString& folder, const QStringList& filters) {
  QStringList patterns;
  for (const QString& filter : filters) {
    const QString inside = filter.section('(', 1).section(')', 0, 0);
    patterns += inside.split(' ', Qt::SkipEmptyParts);
  }
  return int(QDir(folder).entryList(patterns, QDir::Files | QDir::NoDotAndDotDot).size());
}

// Inside the next modal file dialog's loop: waits until the dialog shows `folder` with
// `count` entries listed, has the dialog laid out and painted at once, notes the time since
// `start` and closes the dialog.
class PaintedThenClosed {
 public:
  PaintedThenClosed(QString folder, int count, std::chrono::steady_clock::time_point start, double cpuStart)
      : mFolder(std::move(folder)), mCount(count), mStart(start), mCpuStart(cpuStart) {
    mTimer.setInterval(0);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Check(); });
    mTimer.start();
  }
  double wall = -1;
  double cpu = -1;

 private:
  void Check() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog->directory().absolutePath() != mFolder) return;
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!model || model->rowCount(model->index(mFolder)) < mCount) return;
    dialog->repaint();  // lays out and paints the list with what it now holds
    wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count();
    cpu = bench::ProcessCpuMs() - mCpuStart;
    mTimer.stop();
    QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
  }
  QString mFolder;
  int mCount;
  std::chrono::steady_clock::time_point mStart;
  double mCpuStart;
  QTimer mTimer;
};

// Runs `open` (which shows a modal file dialog) until the dialog has painted the folder's
// list; false when it never did.
bool Timed(const QString& folder, int count, const std::function<void()>& open, double& wall, double& cpu) {
  const double cpuStart = bench::ProcessCpuMs();
  PaintedThenClosed waiter(folder, count, std::chrono::steady_clock::now(), cpuStart);
  open();
  wall = waiter.wall;
  cpu = waiter.cpu;
  return wall >= 0;
}

void OpenOurs(const Case& c, const QString& folder) { fw::ChooseFileToOpen(nullptr, c.title, c.filters, folder); }

// The toolkit's own dialog as its static open function makes it, never the desktop's,
// naming types as the program's does.
void OpenToolkits(const Case& c, const QString& folder) {
  QFileDialog dialog(nullptr, c.title, folder);
  dialog.setOptions(QFileDialog::DontUseNativeDialog);
  fw::NameTypesByFileName(dialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!c.filters.isEmpty()) dialog.setNameFilters(c.filters);
  dialog.exec();
}

QString gHome;

void BM_FileDialogShowsAFolder(benchmark::State& state, const Case& c) {
  const QString folder = LaidFolder(c, gHome);
  fw::Database held(gHome + "/Documents/Larkspoint Data/KT9D.rsd");  // as the running program holds it
  if (!held.Connect()) return state.SkipWithError("the study file did not open");
  const int count = Shown(folder, c.filters);
  bench::Pair pair(std::string(c.name), bench::Pair::Cpu::Process);
  const auto ours = [&] {
    double wall = 0, cpu = 0;
    if (!Timed(folder, count, [&] { OpenOurs(c, folder); }, wall, cpu)) return false;
    pair.AddOurs(wall, cpu);
    return true;
  };
  const auto toolkits = [&] {
    double wall = 0, cpu = 0;
    if (!Timed(folder, count, [&] { OpenToolkits(c, folder); }, wall, cpu)) return false;
    pair.AddReference(wall, cpu);
    return true;
  };
  bool oursFirst = true;  // each goes first every other time: neither finds the other's caches warmer
  for (auto _ : state) {
    if (!(oursFirst ? ours() && toolkits() : toolkits() && ours()))
      return state.SkipWithError("a dialog did not list the folder");
    oursFirst = !oursFirst;
  }
  pair.Report(state);
}

// The resident set in MB, from the kernel's account of the process.
double ResidentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

// Three openings of one dialog, the resident memory after each.
void BM_ResidentAfterThreeOpenings(benchmark::State& state, bool ours) {
  const Case& c = Cases()[0];
  const QString folder = LaidFolder(c, gHome);
  fw::Database held(gHome + "/Documents/Larkspoint Data/KT9D.rsd");
  if (!held.Connect()) return state.SkipWithError("the study file did not open");
  const int count = Shown(folder, c.filters);
  std::string sizes;
  for (auto _ : state) {
    sizes.clear();
    for (int i = 0; i < 3; ++i) {
      double wall = 0, cpu = 0;
      const bool shown = ours ? Timed(folder, count, [&] { OpenOurs(c, folder); }, wall, cpu)
                              : Timed(folder, count, [&] { OpenToolkits(c, folder); }, wall, cpu);
      if (!shown) return state.SkipWithError("the dialog did not list the folder");
      QApplication::processEvents();
      char mb[32];
      std::snprintf(mb, sizeof mb, "%s%.1f", i ? " -> " : "", ResidentMb());
      sizes += mb;
      state.counters["rss_mb_" + std::to_string(i + 1)] = ResidentMb();
    }
  }
  std::printf("RSS %-9s after three openings of Load Image's dialog: %s MB\n", ours ? "ours" : "toolkit's",
              sizes.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  gHome = app.Home();
  if (!bench::LayBankInHome(app.Home())) return 1;
  // Memory first, in a process that has shown no dialog yet: ours, then the toolkit's.
  benchmark::RegisterBenchmark("BM_ResidentAfterThreeOpenings/ours",
                               [](benchmark::State& s) { BM_ResidentAfterThreeOpenings(s, true); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("BM_ResidentAfterThreeOpenings/toolkit",
                               [](benchmark::State& s) { BM_ResidentAfterThreeOpenings(s, false); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  for (const Case& c : Cases())
    benchmark::RegisterBenchmark((std::string("BM_FileDialogShowsAFolder/") + c.name).c_str(),
                                 [&c](benchmark::State& s) { BM_FileDialogShowsAFolder(s, c); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(25);
  return bench::RunBenchmarks(argc, argv);
}
