/*
 * Builds the generated study database and the headless setting the benchmarks run in. WriteBank
 * runs the schema and defaults scripts from the source tree's assets, then lays the chapter rows,
 * the questions and the caller's extra SQL in one transaction; LayBankInHome writes that file
 * under the temporary home that BenchApp puts in HOME. The Run functions keep an order: tracing
 * installed first, so every later connection is traced, then the application, the toolkit and the
 * bank, and only then the benchmarks.
 */
#include "BenchBank.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QColor>
#include <QDir>
#include <optional>

#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include <QFile>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bench {

namespace {

std::string ReadAsset(const char* name) {
  // The source tree's own path, whatever folder the benchmark runs from.
  std::ifstream in(std::filesystem::path(HW_SOURCE_DIR) / "assets" / name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Inserts rows named "Chapter 1" up to "Chapter count" through one prepared statement that is
// bound, stepped and reset for each row; a count of 0 inserts nothing and gives true.
bool LayChapterRows(sqlite3* db, int count) {
  bool ok = true;
  sqlite3_stmt* ch = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES (?, 'E', '0', '0')", -1, &ch,
                     nullptr);
  for (int c = 1; c <= count; ++c) {
    const std::string name = "Chapter " + std::to_string(c);
    sqlite3_bind_text(ch, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    // Once a step fails, the && skips every later step, so no further rows are inserted.
    ok = ok && sqlite3_step(ch) == SQLITE_DONE;
    sqlite3_reset(ch);
  }
  sqlite3_finalize(ch);
  return ok;
}

// Each column follows the question number i. For i = 30: answer 'ABCD'[30 % 4] = 'C', chapter
// "Chapter 31", QNUM 30 / 40 + 1 = 1, FF 30 % 3 + 1 = 1, Memo "NTQ"; when answered, X and Remember
// are both "X". For i = 7 answered, X is empty and Remember "R".
bool LayQuestions(sqlite3* db, bool answered) {
  bool ok = true;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, "
                     "Picture, Video, X, Elephant, E, Snoop, Remember, XX) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, '', '', ?, '', '', '', ?, '')",
                     -1, &st, nullptr);
  for (int i = 1; i <= kQuestions; ++i) {
    const std::string n = std::to_string(i);
    const bool wrong = answered && i % 10 == 0;
    const bool right = answered && i % 3 == 0;
    // The fourteen values fill the fourteen ? marks in order; the other columns are fixed literals
    // in the statement.
    const std::string values[] = {
        "Generated question number " + n + " about pumps, hose, ladders and water supply?",
        "First answer " + n, "Second answer " + n, "Third answer " + n, "Fourth answer " + n,
        std::string(1, "ABCD"[i % 4]), "Chapter " + std::to_string(i % kChapters + 1),
        std::to_string(i / kChapters + 1), n, std::to_string(i % 3 + 1), i % 10 == 0 ? "NTQ" : "",
        "Teach text for question " + n, wrong ? "X" : "", wrong || right ? "X" : "R"};
    for (int k = 0; k < 14; ++k)
      sqlite3_bind_text(st, k + 1, values[k].c_str(), static_cast<int>(values[k].size()), SQLITE_TRANSIENT);
    ok = ok && sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  return ok;
}

}  // namespace

// False at once when the file cannot be opened; after that every stage runs even when an earlier
// one failed, because each call stands before "&& ok", and the result is true only if all of them
// succeeded.
bool WriteBank(const QString& path, const BankShape& shape) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  const std::string script = ReadAsset("schema.sql") + ReadAsset("defaults.sql");
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  bool ok = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = LayChapterRows(db, shape.chapterRows) && ok;
  ok = LayQuestions(db, shape.answered) && ok;
  ok = sqlite3_exec(db, shape.extraSql, nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ok;
}

bool LayBankInHome(const QString& home, const BankShape& shape) {
  const QString folder = home + "/Documents/Larkspoint Data";
  if (!QDir().mkpath(folder)) return false;
  return WriteBank(folder + "/KT9D.rsd", shape);
}

// mHome is constructed before this body runs, so its path can go into HOME; both variables are set
// before the QApplication is made.
BenchApp::BenchApp(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("HOME", QFile::encodeName(mHome.path()));
  mApp = std::make_unique<QApplication>(argc, argv);
}

int RunQuietBenchmarks(int& argc, char** argv) {
  QuietDialogs dialogs;
  return RunBenchmarksAnswering(argc, argv, dialogs);
}

// Both globals are reset before returning, so neither keeps pointing at speech, a local, or at the
// caller's responder after they end.
int RunBenchmarksAnswering(int& argc, char** argv, fw::DialogResponder& dialogs) {
  fw::SetDialogResponder(&dialogs);
  fw::RecordingSpeechSink speech;
  fw::SetSpeechSink(&speech);
  const int code = RunBenchmarks(argc, argv);
  fw::SetSpeechSink(nullptr);
  fw::SetDialogResponder(nullptr);
  return code;
}

int RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Unlike RunQuietOnBank, a bank that could not be laid does not stop the run, and the result is
// always RunBenchmarks' 0.
int RunOnBank(int& argc, char** argv, const BankShape& shape) {
  SqlTrace::Install();
  BenchApp app(argc, argv);
  fw::App::InitToolkit();
  LayBankInHome(app.Home(), shape);
  return RunBenchmarks(argc, argv);
}

int RunQuietOnBank(int& argc, char** argv, const BankShape& shape) {
  SqlTrace::Install();
  BenchApp app(argc, argv);
  fw::App::InitToolkit();
  if (!LayBankInHome(app.Home(), shape)) return 1;
  return RunQuietBenchmarks(argc, argv);
}

void Dispatched(const std::function<void()>& f) {
  fw::App::Instance().Dispatch([&] {
    f();
    return true;
  });
}

// txtK and txtChapter both get the chapter; an empty level leaves txtKL as it is.
frmContents& ChooseChapter(const QString& chapter, const QString& level) {
  frmContents& contents = fw::Get<frmContents>();
  contents.txtK->SetText(chapter);
  contents.txtChapter->SetText(chapter);
  if (!level.isEmpty()) contents.txtKL->SetText(level);
  return contents;
}

}  // namespace bench
