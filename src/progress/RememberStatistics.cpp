// The progress window's statistics methods: each reads the sessions of the chapter in
// txtK into rs and leaves one figure in its field. The figures come from the plain
// functions of SessionStatistics. They leave the row fields (txtChapter, txtDate,
// txtScore) alone: nothing reads what a walk would leave there.

#include "data/Vocabulary.h"
#include "progress/SessionStatistics.h"
#include "progress/frmRemember.h"

using progress::Band;

namespace {

QString Whole(long long n) { return QString::number(n); }

}  // namespace

fw::RecordSetPtr frmRemember::SelectChapterSessions() {
  return KT9D.SQLSelect("SELECT * FROM Remember WHERE UPPER(Chapter) = ? ORDER BY rowid", txtK->Text().toUpper());
}

const QStringList& frmRemember::ChapterScores() {
  if (mWalkSessions && txtK->Text().toUpper() == mWalkKey)
    rs = mWalkSessions;
  else
    rs = SelectChapterSessions();
  if (rs != mScoresSet) {
    mScores.clear();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) mScores << rs->Field("Score");
    mScoresSet = rs;
  }
  return mScores;
}

void frmRemember::GetLowScore() { txtLowScore->SetText(Whole(progress::LowScore(ChapterScores()))); }

void frmRemember::CalculateAverage() {
  const QStringList& scores = ChapterScores();
  txtCount2->SetText(Whole(rs->RecordCount()));
  txtAllSessions->SetText(Whole(progress::AverageAll(scores)));
}

void frmRemember::Average10() { txtLast10->SetText(Whole(progress::AverageRecent(ChapterScores(), 10))); }

void frmRemember::Average5() { txtLast5->SetText(Whole(progress::AverageRecent(ChapterScores(), 5))); }

void frmRemember::Calculate50() { txtUnder50->SetText(Whole(progress::CountInBand(ChapterScores(), Band::Under50))); }

void frmRemember::Calculate70() { txtUnder70->SetText(Whole(progress::CountInBand(ChapterScores(), Band::Under70))); }

void frmRemember::Over80() { txtOver80->SetText(Whole(progress::CountInBand(ChapterScores(), Band::From70To79))); }

void frmRemember::Over90() { txtOver90->SetText(Whole(progress::CountInBand(ChapterScores(), Band::From80To99))); }

void frmRemember::Got100() { txt100->SetText(Whole(progress::CountInBand(ChapterScores(), Band::Perfect))); }

void frmRemember::GetTotalSessionNumber() {
  txtCount3->SetText(Whole(progress::ScoreOf(txtCount3->Text()) + (long long)progress::ScoreOf(txtCount2->Text())));
}

void frmRemember::CallSort() {
  List2->SetSortedColumn(0);
  List2->SetColumnSortDirection(0, -1);
  List2->Sort();
}

void frmRemember::DoItBaby() {
  txtK->SetText(List1->Text());
  if (txtK->Text().isEmpty()) return;
  RecountChosenChapter();
}

void frmRemember::RecountChosenChapter() {
  rs = KT9D.SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY rowid", txtK->Text().toUpper());
  // A chapter without its row (renamed since the walk) has no high score to show.
  txtHighScore->SetText(rs->Field("Line"));
  cmdGetChapter->Push();
  CalculateAverage();
  GetLowScore();
  Average10();
  Average5();
  Calculate70();
  Calculate50();
}
