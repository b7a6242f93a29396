// Resuming a saved session of 2,000 questions from a Clone table of 20,000 rows (ten
// sessions, each saved on its last question): the saved-sessions panel's Load pushed,
// its question answered Yes, until the resume point is on show. Its reference runs the
// same selection of the session's rows on a raw engine connection (same pragmas and
// UPPER), reading every column of every row as text, in the same run.
//
// Also the saving of that resumed session (no goal): "CL" pushed until the save is done,
// which shows each of its 2,000 questions as it copies it, beside a floor that does the
// same work bare: the statements it ran replayed on the same connection, each text
// prepared once, and each question's texts set on a bare shown Qt window standing for
// the study window's shown fields (plain Qt widgets at the same places, sizes and
// fonts), the session's rows read beforehand as the study window holds them.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QString>
#include <functional>

#include "BenchBank.h"
#include "BenchBare.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

constexpr int kSessions = 10;
constexpr int kSessionSize = bench::kQuestions / kSessions;
static_assert(kSessionSize == 2000, "the saved sessions below are laid 2,000 rows each");
// The session resumed: one from the middle of the table.
constexpr int kResumed = 5;
const QString kResumePoint = QString::number(kResumed * kSessionSize);

// Ten sessions of 2,000 questions each, in saving order, each with its counts and its
// resume point on its own last question (the Call of the question equals its row).
const char* const kSavedSessions =
    "INSERT INTO Clone (Date, Time, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, Memo, Right, "
    "Wrong, Score, Bookmark, MarkLast, Video, Teach) "
    "SELECT '12/13/2026', '10:15:00 PM', Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, Memo, "
    "'1400', '600', '70', CAST((rowid - 1) / 2000 + 1 AS TEXT), CAST(((rowid - 1) / 2000 + 1) * 2000 AS TEXT), "
    "Video, Teach FROM Questions ORDER BY rowid";

using bench::Dispatched;

// A study window over all chapters, opened once.
frmMain& StudyWindow() {
  Dispatched([] {
    if (fw::Existing<frmMain>()) return;
    bench::ChooseChapter("All").cmdL3->Push();
  });
  return *fw::Existing<frmMain>();
}

// The saved-sessions panel opened on the resumed session's row of its list.
bool ChooseResumedSession(frmMain& m) {
  Dispatched([&] { m.cmdRecall->Push(); });
  for (int row = 0; row < m.List2->ListCount(); ++row)
    if (m.List2->Cell(row, 0) == QString::number(kResumed)) {
      Dispatched([&] { m.List2->SetListIndex(row); });
      return m.cmdLoad->Enabled();
    }
  return false;
}

bool OnResumePoint(const frmMain& m) {
  return m.txtCount->Text() == QString::number(kSessionSize) && m.txtCall->Text() == kResumePoint &&
         m.txtSet->Text() == QString::number(kSessionSize) && !m.CanRecall->Visible();
}

void BM_LoadResumesSavedSessionPair(benchmark::State& state) {
  frmMain& m = StudyWindow();
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");
  const std::string select =
      "SELECT * FROM Clone WHERE UPPER(Bookmark) = '" + std::to_string(kResumed) + "' ORDER BY rowid";
  bench::Pair pair("Load: a 2,000-question saved session resumed");
  size_t statements = 0;
  for (auto _ : state) {
    if (!ChooseResumedSession(m)) return state.SkipWithError("the saved session is not in the list");
    bench::SqlTrace::Start();
    pair.Ours([&] { Dispatched([&] { m.cmdLoad->Push(); }); });
    statements = bench::SqlTrace::Stop().size();
    if (!OnResumePoint(m)) return state.SkipWithError("the resume point is not on show");
    long long values = 0;
    pair.Reference([&] { values = raw.Replay({select}); });
    if (values != static_cast<long long>(kSessionSize) * 33) return state.SkipWithError("the select read wrong");
  }
  pair.Report(state, std::to_string(statements) + " statement(s)");
}
BENCHMARK(BM_LoadResumesSavedSessionPair)->Unit(benchmark::kMillisecond)->Iterations(25);

void BM_SaveResumedSessionPair(benchmark::State& state) {
  frmMain& m = StudyWindow();
  if (!ChooseResumedSession(m)) return state.SkipWithError("the saved session is not in the list");
  Dispatched([&] { m.cmdLoad->Push(); });
  if (!OnResumePoint(m)) return state.SkipWithError("the resume point is not on show");
  sqlite3* db = m.KT9D.Handle();
  const QString next = QString::number(kSessions + 1);
  auto dropSaved = [&] {
    return sqlite3_exec(db, "DELETE FROM Clone WHERE Bookmark = '11'", nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  // The fields each question is shown in, as the copy shows them, and the session's
  // rows read beforehand (the study window holds them in its set).
  const std::pair<const char*, fw::RectControl*> shownFields[] = {
      {"Question", m.txtQuestion}, {"A", m.txtA},           {"B", m.txtB},         {"C", m.txtC},
      {"D", m.txtD},               {"Answer", m.txtAnswer}, {"Chapter", m.txtChapter}, {"QNUM", m.txtQNUM},
      {"Call", m.txtCall},         {"Memo", m.txtNotes},    {"Picture", m.txtImage},   {"Video", m.txtVideo},
      {"Teach", m.txtTeach},
  };
  std::vector<fw::Control*> shown;
  std::vector<QString> columns;
  for (const auto& [column, field] : shownFields)
    if (field->Widget()->isVisible()) {
      shown.push_back(field);
      columns.push_back(QString::fromUtf8(column));
    }
  std::vector<std::vector<QString>> rows;
  for (m.rs->MoveFirst(); !m.rs->Eof(); m.rs->MoveNext()) {
    rows.emplace_back();
    for (const QString& c : columns) rows.back().push_back(m.rs->Field(c));
  }
  Dispatched([&] { m.rs->MoveFirst(); });
  bench::BareWindow bare(m, shown);
  bench::PreparedReplay replay;
  bench::Pair pair("CL: the resumed session saved");
  size_t statements = 0;
  for (auto _ : state) {
    bench::SqlTrace::Start();
    pair.Ours([&] { Dispatched([&] { m.cmdClone->Push(); }); });
    std::vector<bench::SqlTrace::Statement> ran;
    if (const char* wrong = bench::SqlTrace::StopStatementsOn(db, ran)) return state.SkipWithError(wrong);
    statements = ran.size();
    if (m.txtCloneNum->Text() != next || !dropSaved()) return state.SkipWithError("the session was not saved");
    long long values = 0;
    pair.Reference([&] {
      values = replay.Run(ran);
      for (const std::vector<QString>& row : rows)
        for (int k = 0; k < bare.Count(); ++k) bare.SetText(k, row[size_t(k)]);
    });
    if (values < 0 || !dropSaved()) return state.SkipWithError("the replay failed");
  }
  pair.Report(state, std::to_string(statements) + " statements, " + std::to_string(rows.size()) + " questions shown on " +
                         std::to_string(shown.size()) + " fields (no goal)");
}
BENCHMARK(BM_SaveResumedSessionPair)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunQuietOnBank(argc, argv, {.chapterRows = bench::kChapters, .extraSql = kSavedSessions});
}
