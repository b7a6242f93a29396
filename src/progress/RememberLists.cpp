// The progress window's two lists: the chapter results table and its row choice, the
// ranking rows, their order, the graph of List2's first rows and a chapter's last sessions.

#include <memory>
#include <vector>

#include "charts/Chart123Data.h"
#include "contents/frmContents.h"
#include "data/Numbers.h"
#include "framework/Speech.h"
#include "progress/SessionStatistics.h"
#include "progress/frmRemember.h"

namespace {

QString Whole(long long n) { return QString::number(n); }

}  // namespace

// ---- the chapter results table ------------------------------------------------------

void frmRemember::List1_Open() {
  List1->SetColumnWidths("390");
  for (int c = 1; c <= 11; ++c) List1->SetColumnAlignment(c, fw::AlignRight);
}

void frmRemember::List1_Change() {
  fw::Speak(" ", true);
  txtCount3->SetText("");
  cmdClearChapter->SetEnabled(true);
  lblName->SetText("This table shows the testing results for the last 10 sessions for the currently displayed chapter.");
  txtK->SetText(List1->Text());
  if (txtK->Text().isEmpty()) return;
  RecountChosenChapter();
  Over80();
  // The recount copies the contents window's study time into its statistics: that time
  // is loaded for the chosen chapter first, so they never show the chapter chosen before.
  frmContents& contents = fw::Get<frmContents>();
  contents.txtK->SetText(txtK->Text());
  contents.GetLastScore();
  cmdGetStuff->Push();
  // The coaching text reads the statistics the fetch has just recounted.
  CallTotalResultsChapter();
  const int row = List1->ListIndex();
  if (row >= 0) txtCount3->SetText(List1->Cell(row, 11));
}

// ---- the ranking list ---------------------------------------------------------------

void frmRemember::List2_Open() {
  List2->SetColumnWidths("30, 420");
  for (int c : {0, 2, 3}) List2->SetColumnAlignment(c, fw::AlignRight);
}

void frmRemember::cmdCalculate_Action() {
  const QStringList& scores = ChapterScores();
  txtCount2->SetText(Whole(rs->RecordCount()));
  if (scores.isEmpty()) {
    txtChapter->SetText(txtK->Text());  // a chapter without sessions is named as listed
  } else {
    // The walk over the rows ends on the newest one.
    rs->MoveLast();
    txtChapter->SetText(rs->Field("Chapter"));
    txtDate->SetText(rs->Field("Date"));
    txtScore->SetText(rs->Field("Score"));
  }
  txtAverage->SetText(Whole(progress::AverageAll(scores)));
  List2->AddRow(QString());
  const int row = List2->LastIndex();
  List2->SetCell(row, 0, txtNum->Text());
  List2->SetCell(row, 1, txtChapter->Text());
  List2->SetCell(row, 2, txtAverage->Text());
  List2->SetCell(row, 3, txtCount2->Text());
}

bool frmRemember::List2_CompareRows(int row1, int row2, int column, int& result) {
  if (column != 0 && column != 2) return false;
  result = progress::CompareLeadingNumbers(List2->Cell(row1, column), List2->Cell(row2, column));
  return true;
}

void frmRemember::List2_Change() { cmdGraph1->Push(); }

void frmRemember::cmdNext_Action() {
  // Past the last row (or in an empty list) the selection stays where it is.
  const int next = List2->ListIndex() + 1;
  if (next < List2->ListCount()) List2->SetListIndex(next);
}

// ---- the graph ------------------------------------------------------------------------

void frmRemember::cmdGraph1_Action() {
  const int n = List2->ListCount();
  txtListCount->SetText(Whole(n));
  auto chart = std::make_shared<charts::Chart123Data>();
  chart->SetColumns(1);
  chart->ColumnTitle.at(0) = "Sales";
  std::vector<double> value(1);
  for (int k = 0; k < 10 && k < n; ++k) {
    txtMe->SetText(List2->Cell(k, 2));
    txtColNum->SetText(List2->Cell(k, 0));
    value[0] = data::Val(txtMe->Text());
    chart->AddRow(txtColNum->Text(), "", value);
  }
  charts::Chart123& graph = *Chart123Canvas1->iChart123;
  graph.ChartType = 10;
  graph.ChartData = chart;
  // The value axis is laid out from the same data as the columns.
  graph.ChartGrid->ChartData = chart;
  Chart123Canvas1->Redraw();
}

// ---- the last sessions of a chapter ---------------------------------------------------

void frmRemember::cmdGetChapter_Action() {
  List2->SetHeading(3, "Date");
  List2->SetHeading(2, "Score");
  List2->DeleteAllRows();
  rm = KT9D.SQLSelect("SELECT * FROM Remember WHERE UPPER(Chapter) = ? ORDER BY rowid", txtK->Text().toUpper());
  SSS = 0;
  const int count = rm->RecordCount();
  txtCount2->SetText(Whole(count));
  const QString tail = txtK->Text() + " For  " + StudentName();
  if (count == 0) {
    // Nothing to list: no rows, a caption that says so and an empty graph.
    lblGraph->SetText("No Sessions For Chapter " + tail);
    cmdGraph1->Push();
    return;
  }
  rm->MoveLast();
  const int steps = std::min(count, 10);
  for (int k = 1; k <= steps; ++k) {
    if (k >= 2) rm->MovePrevious();
    lblGraph->SetText((k == 1 ? QString("Only Session For Chapter ")
                              : "Last " + Whole(k) + " Sessions For Chapter ") +
                      tail);
    txtChapter->SetText(rm->Field("Chapter"));
    txtDate->SetText(rm->Field("Date"));
    txtScore->SetText(rm->Field("Score"));
    txtNum->SetText(Whole(k));
    List2->AddRow(QString());
    const int row = List2->LastIndex();
    List2->SetCell(row, 0, txtNum->Text());
    List2->SetCell(row, 1, txtChapter->Text());
    List2->SetCell(row, 2, txtScore->Text());
    List2->SetCell(row, 3, txtDate->Text());
    CallSort();
  }
  cmdGraph1->Push();
}
