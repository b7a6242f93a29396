// Creating a window of 230 controls from its design table, through Open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "BenchBank.h"
#include "framework/App.h"
#include "framework/Window.h"

namespace {

std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

// A design of 230 controls of the kinds a study window holds: group boxes with
// labels, fields and buttons inside, lists, popups, canvases and nine timers.
const fw::DesignTable& Design() {
  static fw::DesignTable table;
  if (!table.empty()) return table;
  static const char* kinds[] = {"Label", "TextField", "PushButton", "CheckBox", "RadioButton",
                                "Listbox", "PopupMenu", "Canvas", "TextArea", "ProgressBar"};
  auto& names = Names();
  names.reserve(230);
  for (int i = 0; i < 230; ++i) names.push_back("ctl" + std::to_string(i));
  for (int i = 0; i < 230; ++i) {
    const char* name = names[size_t(i)].c_str();
    if (i % 25 == 0) {
      table.push_back({name, "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}}});
    } else if (i % 10 == 1) {
      table.push_back({name, "GroupBox", "", (i * 7) % 1200, (i * 3) % 700, 120, 60, "", true, true, ""});
    } else {
      const char* container = (i % 10 > 1 && i % 3 == 0) ? names[size_t(i - i % 10 + 1)].c_str() : "";
      table.push_back({name, kinds[i % 10], container, (i * 7) % 1200, (i * 3) % 700, 80, 20, "Text", i % 4 != 0,
                       true, "Action", {{"TextSize", "12"}}});
    }
  }
  return table;
}

class wndBench : public fw::Window {
 protected:
  void Layout() override { SetSize(1277, 765); }
  void CreateControls() override { ApplyDesign(Design()); }
};

void BM_CreateWindowOf230Controls(benchmark::State& state) {
  for (auto _ : state) {
    auto& w = fw::Get<wndBench>();
    benchmark::DoNotOptimize(w.ControlCount());
    state.PauseTiming();
    fw::App::Instance().Dispatch([&] {
      w.Close();
      return true;
    });
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateWindowOf230Controls)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::RunBenchmarks(argc, argv);
}
