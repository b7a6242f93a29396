// Editing the generated 20,000-question bank through the study window: Update of one
// question (write, reselect, find, show), Renumber Question Numbers on a chapter of 500,
// Renumber Database over all chapters, and Delete in the middle of a chapter. Each is
// timed from the same state of the bank as its reference, which runs the statements the
// window ran, on the window's own connection and in the same transactions, each text
// prepared once with its values bound, every column of every row read as text.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

const QString kChapter = QStringLiteral("Chapter 7");
constexpr int kChapterSize = bench::kQuestions / bench::kChapters;
constexpr int kMiddle = kChapterSize / 2;

using bench::Dispatched;

bool Menu(frmMain& m, const char* item) {
  bool handled = false;
  Dispatched([&] { handled = m.HandleMenu(MenuBar2()->Child(QString::fromUtf8(item))); });
  return handled;
}

// A study window on the chapter (or "All"), opened as the level button opens it; a window
// on another selection is closed first.
frmMain* Session(const QString& chapter) {
  auto onChapter = [&] {
    frmMain* open = fw::Existing<frmMain>();
    return open && !open->IsClosed() && open->txtK->Text() == chapter;
  };
  Dispatched([&] {
    frmMain* open = fw::Existing<frmMain>();
    if (open && !open->IsClosed() && !onChapter()) open->Close();
  });
  QApplication::processEvents();
  Dispatched([&] {
    if (onChapter()) return;
    bench::ChooseChapter(chapter).cmdL3->Push();
  });
  frmMain* m = fw::Existing<frmMain>();
  const int size = chapter == "All" ? bench::kQuestions : kChapterSize;
  return m && m->txtCount->Text() == QString::number(size) ? m : nullptr;
}

// Moves the window to a 1-based position with Next, as the student does.
void GoTo(frmMain& m, int position) {
  Dispatched([&] {
    m.cmdFirst->Push();
    for (int i = 1; i < position; ++i) m.cmdNext->Push();
  });
}

long long Number(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  long long n = -1;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return n;
}

bool Execute(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Rows of Questions as they are stored now, to be put back exactly so (by their ID, the
// rowid) after a step changed or deleted them.
class SavedRows {
 public:
  SavedRows(sqlite3* db, const std::string& where) : mDb(db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM Questions WHERE " + where).c_str(), -1, &st, nullptr) != SQLITE_OK)
      return;
    mColumns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < mColumns; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        mValues.push_back(text ? std::optional<std::string>(text) : std::nullopt);
      }
    sqlite3_finalize(st);
  }
  bool PutBack() const {
    if (mColumns == 0) return false;
    std::string marks = "?";
    for (int c = 1; c < mColumns; ++c) marks += ", ?";
    sqlite3_stmt* st = nullptr;
    bool ok = Execute(mDb, "BEGIN") &&
              sqlite3_prepare_v2(mDb, ("INSERT OR REPLACE INTO Questions VALUES (" + marks + ")").c_str(), -1, &st,
                                 nullptr) == SQLITE_OK;
    for (size_t at = 0; ok && at < mValues.size(); at += mColumns) {
      for (int c = 0; c < mColumns; ++c) {
        const auto& v = mValues[at + c];
        if (v)
          sqlite3_bind_text(st, c + 1, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
        else
          sqlite3_bind_null(st, c + 1);
      }
      ok = sqlite3_step(st) == SQLITE_DONE;
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return Execute(mDb, ok ? "COMMIT" : "ROLLBACK") && ok;
  }

 private:
  sqlite3* mDb;
  int mColumns = 0;
  std::vector<std::optional<std::string>> mValues;
};

// One editing step and how to check and undo it. Every hook runs outside the timing.
struct Step {
  std::function<bool()> before;    // readies the window and the bank for the step
  std::function<void()> push;      // the step through the window (timed)
  std::function<bool()> shown;     // the window shows the step's result
  std::function<bool()> undo;      // puts the bank back as the step found it
  std::function<bool()> stored;    // the bank holds the step's result
};

void Measure(benchmark::State& state, frmMain& m, const std::string& name, const Step& step) {
  sqlite3* db = m.KT9D.Handle();
  bench::PreparedReplay replay;
  bench::Pair pair(name);
  size_t statements = 0;
  for (auto _ : state) {
    if (!step.before()) return state.SkipWithError("the window or the bank was not ready");
    bench::SqlTrace::Start();
    pair.Ours(step.push);
    std::vector<bench::SqlTrace::Statement> ran;
    if (const char* wrong = bench::SqlTrace::StopStatementsOn(db, ran)) return state.SkipWithError(wrong);
    statements = ran.size();
    if (!step.shown() || !step.stored()) return state.SkipWithError("the window's step did not do its work");
    if (!step.undo()) return state.SkipWithError("the bank could not be put back");
    long long values = 0;
    pair.Reference([&] { values = replay.Run(ran); });
    if (values < 0 || !step.stored()) return state.SkipWithError("the replay failed");
    if (!step.undo()) return state.SkipWithError("the bank could not be put back");
  }
  pair.Report(state, std::to_string(statements) + " statements");
}

std::string Quoted(const QString& s) {
  std::string quoted(1, '\'');
  quoted += s.toStdString();
  quoted += '\'';
  return quoted;
}

void BM_UpdateOneQuestionPair(benchmark::State& state) {
  frmMain* m = Session(kChapter);
  if (!m) return state.SkipWithError("no session on the chapter");
  sqlite3* db = m->KT9D.Handle();
  Menu(*m, "QuestionsLockQuestions");
  GoTo(*m, kMiddle);
  Menu(*m, "QuestionsUnlockQuestions");
  const std::string id = m->rs->Field("ID").toStdString();
  std::optional<SavedRows> was;
  QString text;
  int i = 0;
  Measure(state, *m, "Update of one question (write, reselect, find, show)",
          {.before =
               [&] {
                 text = QString("A changed second answer, take %1").arg(++i);
                 Dispatched([&] {
                   m->txtB->SetText(text);
                   fw::EventArgs key;
                   key.key = "x";
                   m->txtB->Raise("KeyDown", key);
                 });
                 was.emplace(db, "ID = " + id);
                 return m->cmdSave2->Visible() && m->cmdSave2->Enabled();
               },
           .push = [&] { Dispatched([&] { m->cmdSave2->Push(); }); },
           .shown = [&] { return m->txtB->Text() == text && m->txtSet->Text() == QString::number(kMiddle); },
           .undo = [&] { return was->PutBack(); },
           .stored = [&] { return Number(db, "SELECT COUNT(*) FROM Questions WHERE ID = " + id + " AND B = " +
                                                 Quoted(text)) == 1; }});
}
BENCHMARK(BM_UpdateOneQuestionPair)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_RenumberQuestionNumbersPair(benchmark::State& state) {
  frmMain* m = Session(kChapter);
  if (!m) return state.SkipWithError("no session on the chapter");
  sqlite3* db = m->KT9D.Handle();
  // Every number out of place, so that the step rewrites each row of the chapter.
  const std::string scramble =
      "UPDATE Questions SET QNUM = CAST(QNUM AS INTEGER) + 1000 WHERE Chapter = " + Quoted(kChapter);
  const std::string numbered = "SELECT COUNT(*) FROM (SELECT QNUM, row_number() OVER (ORDER BY rowid) AS n FROM "
                               "Questions WHERE Chapter = " + Quoted(kChapter) + ") WHERE QNUM = CAST(n AS TEXT)";
  Measure(state, *m, "Renumber Question Numbers on a chapter of 500",
          {.before = [&] { return Execute(db, scramble); },
           .push = [&] { Menu(*m, "RenumberQuestions"); },
           .shown = [&] { return m->txtQNUM->Text() == "1" && m->txtSet->Text() == "1"; },
           .undo = [&] { return Execute(db, scramble); },
           .stored = [&] { return Number(db, numbered) == kChapterSize; }});
}
BENCHMARK(BM_RenumberQuestionNumbersPair)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DeleteMidChapterPair(benchmark::State& state) {
  frmMain* m = Session(kChapter);
  if (!m) return state.SkipWithError("no session on the chapter");
  sqlite3* db = m->KT9D.Handle();
  const SavedRows chapter(db, "Chapter = " + Quoted(kChapter));
  const std::string rows = "SELECT COUNT(*) FROM Questions WHERE Chapter = " + Quoted(kChapter);
  Measure(state, *m, "Delete in the middle of a chapter of 500",
          {.before =
               [&] {
                 if (!chapter.PutBack()) return false;
                 Menu(*m, "QuestionsLockQuestions");
                 Menu(*m, "QuestionsOrderQuestions");
                 GoTo(*m, kMiddle);
                 Menu(*m, "QuestionsUnlockQuestions");
                 return m->txtSet->Text() == QString::number(kMiddle) && m->cmdDelete->Enabled();
               },
           .push = [&] { Dispatched([&] { m->cmdDelete->Push(); }); },
           .shown = [&] { return m->txtCount->Text() == QString::number(kChapterSize - 1) &&
                                 m->txtSet->Text() == QString::number(kMiddle); },
           .undo = [&] { return chapter.PutBack(); },
           .stored = [&] { return Number(db, rows) == kChapterSize - 1; }});
  chapter.PutBack();
  Menu(*m, "QuestionsLockQuestions");
}
BENCHMARK(BM_DeleteMidChapterPair)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RenumberDatabasePair(benchmark::State& state) {
  frmMain* m = Session("All");
  if (!m) return state.SkipWithError("no session over all chapters");
  sqlite3* db = m->KT9D.Handle();
  const std::string scramble = "UPDATE Questions SET Call = CAST(Call AS INTEGER) + 100000";
  const std::string numbered =
      "SELECT COUNT(*) FROM (SELECT Call, row_number() OVER (ORDER BY rowid) AS n FROM Questions) "
      "WHERE Call = CAST(n AS TEXT)";
  Measure(state, *m, "Renumber Database over 20,000 questions",
          {.before = [&] { return Execute(db, scramble); },
           .push = [&] { Menu(*m, "RenumberDatabase"); },
           .shown = [&] { return m->txtCall->Text() == "1" && m->txtSet->Text() == "1"; },
           .undo = [&] { return Execute(db, scramble); },
           .stored = [&] { return Number(db, numbered) == bench::kQuestions; }});
}
BENCHMARK(BM_RenumberDatabasePair)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunQuietOnBank(argc, argv, {.chapterRows = bench::kChapters});
}
