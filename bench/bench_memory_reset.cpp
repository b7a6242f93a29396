// "Clear Memory Of All Incorrectly Answered Questions - This Chapter" over one chapter of
// 20,000 questions: the study window walks the chapter in one transaction, clearing each
// question's memory through its fields and showing each question as it is cleared (a
// settings record set made and ended per row). Its reference runs the statements the
// walk ran, on the window's own connection (the same pragmas) and in the same
// transaction, each text prepared once and kept, its values bound, every column of every
// row read as text. Both are timed from the same state of the bank; the process's
// processor time is read, as well as the wall clock.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QString>
#include <string>
#include <vector>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

using bench::Dispatched;

const QString kChapter = QStringLiteral("Chapter 1");

long long Number(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  long long n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return n;
}

// Every tenth question answered wrongly again, so that the walk has a memory to clear.
bool Remember(sqlite3* db) {
  return sqlite3_exec(db, "UPDATE Questions SET X = 'X', Remember = 'W' WHERE rowid % 10 = 0", nullptr, nullptr,
                      nullptr) == SQLITE_OK;
}

bool Cleared(sqlite3* db) {
  return Number(db, "SELECT COUNT(*) FROM Questions WHERE X = '' AND Remember = 'R'") == bench::kQuestions;
}

void BM_ClearChapterMemoryPair(benchmark::State& state) {
  Dispatched([] { bench::ChooseChapter(kChapter).cmdL3->Push(); });
  frmMain* m = fw::Existing<frmMain>();
  if (!m || m->txtCount->Text() != QString::number(bench::kQuestions))
    return state.SkipWithError("no session on the chapter of 20,000 questions");
  sqlite3* db = m->KT9D.Handle();
  bench::PreparedReplay replay;
  bench::Pair pair("Clear Memory - This Chapter over 20,000 questions", bench::Pair::Cpu::Process);
  size_t statements = 0;
  for (auto _ : state) {
    if (!Remember(db)) return state.SkipWithError("the bank could not be readied");
    bench::SqlTrace::Start();
    pair.Ours([&] {
      Dispatched([&] {
        m->HandleMenu(MenuBar2()->Child(QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter")));
      });
    });
    std::vector<bench::SqlTrace::Statement> ran;
    if (const char* wrong = bench::SqlTrace::StopStatementsOn(db, ran)) return state.SkipWithError(wrong);
    statements = ran.size();
    if (!Cleared(db)) return state.SkipWithError("the walk did not clear the chapter");
    if (!Remember(db)) return state.SkipWithError("the bank could not be put back");
    long long values = 0;
    pair.Reference([&] { values = replay.Run(ran); });
    if (values < 0 || !Cleared(db)) return state.SkipWithError("the replay failed");
  }
  pair.Report(state, std::to_string(statements) + " statements");
}
BENCHMARK(BM_ClearChapterMemoryPair)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The whole bank is one chapter, answered as a student leaves it.
  return bench::RunQuietOnBank(argc, argv,
                               {.answered = true,
                                .chapterRows = 1,
                                .extraSql = "UPDATE Questions SET Chapter = 'Chapter 1'"});
}
