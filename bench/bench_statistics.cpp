// The contents window's statistics recount over the whole bank of 20,000 questions:
// the counts alone, and the full push of the hidden statistics button (counts, the list
// of incorrectly answered questions, level buttons, text and light). A third of the bank
// is answered and a tenth is in the question memory, so the list holds 2,000 questions.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "contents/Statistics.h"
#include "contents/frmContents.h"
#include "framework/App.h"

namespace {

constexpr int kQuestions = 20000;

std::string ReadAsset(const char* name) {
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
  std::ifstream in(root / "assets" / name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lays the generated bank where the program looks for it, under a temporary home.
QString MakeBank(const QString& home) {
  const QString folder = home + "/Documents/Larkspoint Data";
  QDir().mkpath(folder);
  const QString path = folder + "/KT9D.rsd";
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const std::string script = ReadAsset("schema.sql") + ReadAsset("defaults.sql");
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, "
                     "Picture, Video, X, Elephant, E, Snoop, Remember, XX) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, '', '', ?, '', '', '', ?, '')",
                     -1, &st, nullptr);
  for (int i = 1; i <= kQuestions; ++i) {
    const std::string n = std::to_string(i);
    const std::string values[] = {
        "Generated question number " + n + " about pumps, hose, ladders and water supply?",
        "First answer " + n, "Second answer " + n, "Third answer " + n, "Fourth answer " + n,
        std::string(1, "ABCD"[i % 4]), "Chapter " + std::to_string(i % 40 + 1), std::to_string(i / 40 + 1), n,
        std::to_string(i % 3 + 1), i % 10 == 0 ? "NTQ" : "", "Teach text for question " + n,
        i % 10 == 0 ? "X" : "", i % 3 == 0 || i % 10 == 0 ? "X" : "R"};
    for (int k = 0; k < 14; ++k)
      sqlite3_bind_text(st, k + 1, values[k].c_str(), static_cast<int>(values[k].size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Chapter 1', 'E', '20', '1')",
               nullptr, nullptr, nullptr);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path;
}

void BM_CountWholeBank(benchmark::State& state) {
  auto& w = fw::Get<frmContents>();
  for (auto _ : state) {
    const auto c = contents::CountQuestions(w.KT9D, "All");
    benchmark::DoNotOptimize(c.bank);
  }
}
BENCHMARK(BM_CountWholeBank)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StatisticsRecountAll(benchmark::State& state) {
  auto& w = fw::Get<frmContents>();
  w.txtK->SetText("All");
  w.txtChapter->SetText("All");
  for (auto _ : state) {
    w.cmdGet->Push();
    benchmark::DoNotOptimize(w.staCount->Text().size());
  }
  if (w.List2->ListCount() != 4000 || w.txtDTotalQuestions->Text() != "20000")
    state.SkipWithError("unexpected counts");
}
BENCHMARK(BM_StatisticsRecountAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  fw::App::InitToolkit();
  MakeBank(home.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
