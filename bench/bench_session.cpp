// Starting a study session over the whole bank: the contents window's level button
// pushed with "All" chosen, until the study window shows its first question, with the
// bank at 20,000 questions and then cut to its first 2,000. Its reference opens a raw
// connection and replays the statements that very start ran, reading every column of
// every row, then builds and paints a bare Qt window of the study window's widgets
// (each control as the plain Qt widget of its kind, with its text, place, font and
// visibility): the floor of the same visible work. The replay alone is printed beside.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <sqlite3.h>

#include "BenchBank.h"
#include "BenchBare.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

using bench::kQuestions;

void CloseStudyWindow() {
  fw::App::Instance().Dispatch([] {
    if (frmMain* m = fw::Existing<frmMain>()) m->Close();
    return true;
  });
  QApplication::processEvents();
}

// How often the question table's rows were read: selections over Questions without a
// WHERE narrower than the whole bank.
int WholeBankReads(const std::vector<std::string>& statements) {
  int reads = 0;
  for (const std::string& s : statements) {
    QString sql = QString::fromStdString(s).toUpper();
    if (sql.startsWith("SELECT") && sql.contains("FROM QUESTIONS") && !sql.contains("WHERE")) ++reads;
  }
  return reads;
}

// Leaves the bank's first count questions (the bank only shrinks: the sizes run largest
// first).
bool CutBankTo(int count) {
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return false;
  const std::string sql = "DELETE FROM Questions WHERE rowid > " + std::to_string(count);
  return sqlite3_exec(raw.db(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_LevelButtonOnAllPair(benchmark::State& state) {
  const int questions = static_cast<int>(state.range(0));
  if (!CutBankTo(questions)) return state.SkipWithError("the bank could not be cut");
  fw::App::Instance().Dispatch([] {
    bench::ChooseChapter("All");
    return true;
  });
  bench::Pair pair("level button on All, " + std::to_string(questions) + " questions");
  size_t statements = 0;
  int reads = 0;
  std::vector<bench::Stand> table;
  QSize size;
  std::vector<double> replayMs;
  for (auto _ : state) {
    bench::SqlTrace::Start();
    pair.Ours([] {
      fw::App::Instance().Dispatch([] {
        fw::Get<frmContents>().cmdL3->Push();
        return true;
      });
    });
    const std::vector<std::string> replay = bench::SqlTrace::Stop();
    statements = replay.size();
    reads = WholeBankReads(replay);
    frmMain* m = fw::Existing<frmMain>();
    if (!m || m->txtQuestion->Text().isEmpty() || m->txtCount->Text() != QString::number(questions))
      return state.SkipWithError("the session did not show the first of all questions");
    if (table.empty()) {
      table = bench::TableOf(*m);
      size = m->TopWidget()->size();
    }
    CloseStudyWindow();
    long long values = 0;
    QWidget* bare = nullptr;
    double replayed = 0;
    pair.Reference([&] {
      // The study window opens its own connection: so does the reference.
      const double c0 = bench::ThreadCpuMs();
      {
        bench::RawConnection raw(data::StudyDatabasePath(), false);
        values = raw.ok() ? raw.Replay(replay) : -1;
      }
      replayed = bench::ThreadCpuMs() - c0;
      bare = bench::BuildBare(table, size);
      QApplication::processEvents();  // its first paint
    });
    replayMs.push_back(replayed);
    delete bare;
    QApplication::processEvents();
    if (values < 0) return state.SkipWithError("the replay failed");
  }
  char replayNote[96];
  std::snprintf(replayNote, sizeof replayNote, "; the replay alone %.3f ms of processor time (median)",
                bench::Median(replayMs));
  pair.Report(state, std::to_string(statements) + " statements, the question table read " + std::to_string(reads) +
                         " time(s), " + std::to_string(table.size()) + " controls" + replayNote);
}
BENCHMARK(BM_LevelButtonOnAllPair)->Unit(benchmark::kMillisecond)->Arg(kQuestions)->Arg(2000)->Iterations(25);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunQuietOnBank(argc, argv, {.chapterRows = bench::kChapters});
}
