// The progress window's statistics methods: each reads the sessions of the chapter in
// txtK into rs and leaves one figure in its field. The figures come from the plain
// functions of SessionStatistics; the row fields end on the last row a walk would read.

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

void frmRemember::CopyRowFields(int row, bool scoreOnly) {
  if (row < 0 || row >= rs->RecordCount()) return;
  rs->MoveLast();
  for (int i = rs->RecordCount() - 1; i > row; --i) rs->MovePrevious();
  if (!scoreOnly) {
    txtChapter->SetText(rs->Field("Chapter"));
    txtDate->SetText(rs->Field("Date"));
  }
  txtScore->SetText(rs->Field("Score"));
}

void frmRemember::GetLowScore() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(int(scores.size()) - 1, true);
  txtLowScore->SetText(Whole(progress::LowScore(scores)));
}

void frmRemember::CalculateAverage() {
  const QStringList& scores = ChapterScores();
  txtCount2->SetText(Whole(rs->RecordCount()));
  CopyRowFields(int(scores.size()) - 1, false);
  txtAllSessions->SetText(Whole(progress::AverageAll(scores)));
}

// The backward walk visits the newest rows, at most `count`, and stops at the first
// empty score: that row is the last one read.
static int LastVisited(const QStringList& scores, int count) {
  int visited = 0, row = -1;
  for (int i = int(scores.size()) - 1; i >= 0 && visited < count; --i) {
    row = i;
    if (scores[i].isEmpty()) break;
    ++visited;
  }
  return row;
}

void frmRemember::Average10() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(LastVisited(scores, 10), false);
  txtLast10->SetText(Whole(progress::AverageRecent(scores, 10)));
}

void frmRemember::Average5() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(LastVisited(scores, 5), false);
  txtLast5->SetText(Whole(progress::AverageRecent(scores, 5)));
}

static void CountBand(const QStringList& scores, Band band, fw::TextField* out) {
  out->SetText(Whole(progress::CountInBand(scores, band)));
}

void frmRemember::Calculate50() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(int(scores.size()) - 1, true);
  CountBand(scores, Band::Under50, txtUnder50);
}

void frmRemember::Calculate70() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(int(scores.size()) - 1, true);
  CountBand(scores, Band::Under70, txtUnder70);
}

void frmRemember::Over80() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(int(scores.size()) - 1, true);
  CountBand(scores, Band::From70To79, txtOver80);
}

void frmRemember::Over90() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(int(scores.size()) - 1, true);
  CountBand(scores, Band::From80To99, txtOver90);
}

void frmRemember::Got100() {
  const QStringList& scores = ChapterScores();
  CopyRowFields(int(scores.size()) - 1, true);
  CountBand(scores, Band::Perfect, txt100);
}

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
  txtHighScore->SetText(rs ? rs->Field("Line") : QString());
  cmdGetChapter->Push();
  CalculateAverage();
  GetLowScore();
  Average10();
  Average5();
  Calculate70();
  Calculate50();
}
