// One answer through the study window on the 20,000-question bank, in Bypass mode: the
// choice (verdict, the question's flags and letter, the session mark) and Next, until
// the next question is painted, the deferred actions included (the clearing of the
// choice). Its reference is the honest floor of the same work: the statements that very
// answer ran, replayed on a raw connection with the same pragmas, each text prepared
// once and kept, reading every column of every row; then the same visible changes made
// on a bare shown Qt window of the study window's widgets (every control as the plain Qt
// widget of its kind at the same place, size, font and visibility, the group boxes
// behind the fields included): the chosen answer's button checked and the new texts of
// the shown controls the answer changed set, painted; the button cleared, painted.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <memory>

#include "BenchBank.h"
#include "BenchBare.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

void BM_OneAnswerPair(benchmark::State& state) {
  frmMain* m = nullptr;
  fw::App::Instance().Dispatch([&] {
    bench::ChooseChapter("All", "3All");
    m = &fw::Get<frmMain>();
    m->Show();
    return true;
  });
  QApplication::processEvents();
  if (!m || m->txtCount->Text() != QString::number(bench::kQuestions))
    return state.SkipWithError("no session over the whole bank");
  bench::RawConnection raw(data::StudyDatabasePath(), true);
  if (!raw.ok()) return state.SkipWithError("no raw connection");

  fw::RadioButton* const choices[] = {m->optA, m->optB, m->optC, m->optD};
  int i = 0;
  // One answer to the next question painted, its statements traced.
  auto answer = [&] {
    fw::RadioButton* choice = choices[i++ % 4];
    fw::App::Instance().Dispatch([&] {
      choice->SetValue(true);
      m->cmdNext->Push();
      return true;
    });
    // The move clears the choice from a timer one period later: the events are waited
    // for, not spun through (a quiet machine spins through any count of them before the
    // period has passed), until the choice is cleared or a second has gone by.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(1000);
    while (choice->Value() && giveUp.isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    bench::PaintPending();
    return !choice->Value();
  };

  // A first answer names the shown controls whose text an answer changes.
  const auto before = bench::ShownTexts(*m);
  if (!answer()) return state.SkipWithError("the choice was never cleared");
  const auto after = bench::ShownTexts(*m);
  std::vector<fw::Control*> changing;
  for (const auto& [control, text] : after)
    for (const auto& [was, old] : before)
      if (was == control && old != text) changing.push_back(control);
  const std::vector<bench::Stand> table = bench::TableOf(*m);
  auto indexOf = [&](const fw::Control* c) {
    for (size_t k = 0; k < table.size(); ++k)
      if (table[k].control == c) return int(k);
    return -1;
  };
  std::vector<QWidget*> changingStandIns, choiceStandIns;
  std::unique_ptr<QWidget> bare(bench::BuildBare(table, m->TopWidget()->size()));
  for (fw::Control* c : changing) changingStandIns.push_back(bench::BareStandIn(bare.get(), indexOf(c)));
  for (fw::RadioButton* c : choices) choiceStandIns.push_back(bench::BareStandIn(bare.get(), indexOf(c)));
  bench::PaintPending();

  bench::Pair pair("one answer (choice, Next, deferred actions, painted)");
  bench::PreparedReplay replay;
  size_t statements = 0;
  for (auto _ : state) {
    auto* chosen = static_cast<QAbstractButton*>(choiceStandIns[size_t(i % 4)]);
    const QString call = m->txtCall->Text();
    bench::SqlTrace::Start();
    bool cleared = false;
    pair.Ours([&] { cleared = answer(); });
    std::vector<bench::SqlTrace::Statement> ran;
    bool ok = false;
    ran = bench::SqlTrace::StopStatements(ok);
    if (!ok) return state.SkipWithError("a traced statement could not be read back");
    statements = ran.size();
    if (!cleared || m->txtCall->Text() == call) return state.SkipWithError("Next showed no new question");
    std::vector<QString> texts;
    for (fw::Control* c : changing) texts.push_back(static_cast<fw::RectControl*>(c)->Text());
    long long values = 0;
    pair.Reference([&] {
      chosen->setChecked(true);
      values = replay.Run(ran);
      for (size_t k = 0; k < changingStandIns.size(); ++k) bench::SetBareText(changingStandIns[k], texts[k]);
      bench::PaintPending();
      chosen->setChecked(false);
      bench::PaintPending();
    });
    if (values < 0) return state.SkipWithError("the replay failed");
  }
  pair.Report(state, std::to_string(statements) + " statements, " + std::to_string(changing.size()) +
                         " shown texts per answer");
}
BENCHMARK(BM_OneAnswerPair)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunQuietOnBank(argc, argv, {.chapterRows = bench::kChapters,
                                            .extraSql = "UPDATE Settings1 SET state = 'Bypass Answer Button'"});
}
