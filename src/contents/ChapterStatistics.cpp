// The statistics of the chosen chapter or of the whole bank: counts, incorrectly
// answered questions, level counts and buttons, the statistics text and the score light.

#include "contents/Statistics.h"
#include "contents/frmContents.h"
#include "data/Vocabulary.h"
#include "framework/Graphics.h"

using contents::FormatWhole;

// Counts the questions for the chapter in txtK, or for the whole bank when txtK holds its
// selector. It then fills the incorrect list, the level fields and buttons, the detail fields, the
// statistics text and the score light.
void frmContents::cmdGet_Action() {
  const bool wholeBank = data::IsAllChapters(txtK->Text());
  const contents::QuestionCounts c = contents::CountQuestions(KT9D, txtK->Text());

  List2->DeleteAllRows();
  QStringList rows;
  rows.reserve(c.incorrect.size() * 2);
  // Each incorrect question is followed by an empty row, which List2_DoubleClick ignores.
  for (const QString& question : c.incorrect) rows << question << QString();
  List2->AddRows(rows);

  txtL1->SetText(FormatWhole(c.level1));
  txtL2->SetText(FormatWhole(c.level2));
  txtL3->SetText(FormatWhole(c.level3));
  // A level button is enabled only when its count is not "0".
  cmdL1->SetEnabled(txtL1->Text() != "0");
  cmdL2->SetEnabled(txtL2->Text() != "0");
  cmdL3->SetEnabled(txtL3->Text() != "0");

  // Nothing answered leaves the score at 0 and shows no score line: no division.
  const int score = contents::ScorePercent(c.Correct(), c.Incorrect());
  txtCC->SetText(FormatWhole(c.answered));
  txtXX->SetText(FormatWhole(score));
  txtTC->SetText(FormatWhole(c.Correct()));
  txtN->SetText(FormatWhole(c.Incorrect()));

  // For the whole bank, the chapter count field keeps its previous text.
  if (!wholeBank) txtDQuestionsChapter->SetText(FormatWhole(c.chapter));
  txtDIncorrect->SetText(txtN->Text());
  txtDCorrect->SetText(txtTC->Text());
  txtDTotalAnswered->SetText(txtCC->Text());
  txtUn->SetText(FormatWhole(c.unanswered));
  txtDUnanswered->SetText(FormatWhole(c.unanswered));
  // With nothing answered, the score field keeps its previous text.
  if (c.answered != 0) txtDScoreAll->SetText(txtXX->Text());

  GetTotalTime();
  // This choice reads txtChapter, not txtK, so the hours shown can belong to a different scope
  // from the counts.
  const bool totalTime = data::IsAllChapters(txtChapter->Text());
  const QString hours = totalTime ? txtTotalHours->Text() : txtHours->Text();
  const QString minutes = totalTime ? txtTotalMinutes->Text() : txtMinutes->Text();
  txtDHours->SetText(hours);
  txtDMinutes->SetText(minutes);
  txtDTotalQuestions->SetText(FormatWhole(c.bank));

  contents::StatisticsFigures f;
  f.chapterShown = txtChapter->Text();
  f.wholeBank = wholeBank;
  f.count = wholeBank ? c.bank : c.chapter;
  f.incorrect = txtN->Text();
  f.correct = txtTC->Text();
  f.answered = txtCC->Text();
  f.unanswered = c.unanswered;
  f.answeredCount = c.answered;
  f.score = txtXX->Text();
  f.hours = hours;
  f.minutes = minutes;
  f.bank = c.bank;
  staCount->SetText(contents::StatisticsText(f));

  // The light picture is chosen from the answered count and the score together.
  Light1->SetSourceImage(fw::Picture::FromResources(contents::LightPicture(contents::LightFor(c.answered, score))));
  Light1->Refresh();
}
