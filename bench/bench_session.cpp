// Starting a study session over the whole bank of 20,000 questions: the contents
// window's level button pushed with "All" chosen, until the study window shows its first
// question; and the study window's own opening alone, driven as the contents window
// drives it.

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
#include <string>

#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "study/frmMain.h"

namespace {

constexpr int kQuestions = 20000;
constexpr int kChapters = 40;

std::string ReadAsset(const char* name) {
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
  std::ifstream in(root / "assets" / name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lays a bank of kQuestions questions over kChapters chapters at
// $HOME/Documents/"Larkspoint Data"/"KT9D.rsd".
bool LayBank(const QString& home) {
  const QString folder = home + "/Documents/Larkspoint Data";
  if (!QDir().mkpath(folder)) return false;
  const QString path = folder + "/KT9D.rsd";
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK)
    return false;
  const std::string script = ReadAsset("schema.sql") + ReadAsset("defaults.sql");
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  bool ok = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* ch = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES (?, 'E', '0', '0')", -1, &ch,
                     nullptr);
  for (int c = 1; c <= kChapters; ++c) {
    const std::string name = "Chapter " + std::to_string(c);
    sqlite3_bind_text(ch, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(ch);
    sqlite3_reset(ch);
  }
  sqlite3_finalize(ch);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, "
                     "Picture, Video, X, Elephant, E, Snoop, Remember, XX) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, '', '', '', '', '', '', 'R', '')",
                     -1, &st, nullptr);
  for (int i = 1; i <= kQuestions; ++i) {
    const std::string n = std::to_string(i);
    const std::string values[] = {
        "Generated question number " + n + " about pumps, hose, ladders and water supply?",
        "First answer " + n, "Second answer " + n, "Third answer " + n, "Fourth answer " + n,
        std::string(1, "ABCD"[i % 4]), "Chapter " + std::to_string(i % kChapters + 1),
        std::to_string(i / kChapters + 1), n, std::to_string(i % 3 + 1), i % 10 == 0 ? "NTQ" : "",
        "Teach text for question " + n};
    for (int k = 0; k < 12; ++k)
      sqlite3_bind_text(st, k + 1, values[k].c_str(), static_cast<int>(values[k].size()), SQLITE_TRANSIENT);
    ok = ok && sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ok;
}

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
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!LayBank(home.path())) return 1;
  QuietDialogs dialogs;
  fw::SetDialogResponder(&dialogs);
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fw::SetSpeechSink(nullptr);
  fw::SetDialogResponder(nullptr);
  return 0;
}
