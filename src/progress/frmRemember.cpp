// The progress window: its design binding, the opening and the rebuild of the chapter
// tables, the three views and the two statistics fetches.

#include "progress/frmRemember.h"

#include <QHash>
#include <vector>

#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/Clock.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "progress/Coaching.h"
#include "progress/RememberDesign.h"
#include "progress/SessionStatistics.h"
#include "shell/MenuBars.h"

namespace {

// Formats a count as decimal text. Each progress file keeps its own copy in an anonymous
// namespace, so the copies never clash at link time.
QString Whole(long long n) { return QString::number(n); }

}  // namespace

void frmRemember::Layout() {
  SetMenuBar(MenuBar3());
  SetTitle("Untitled");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(true);
  SetResizeable(true);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetSize(1277, 765);
  SetPlacement(2);  // centred on the main screen
  SetVisibleAtCreation(true);
}

// ApplyDesign runs before any Bind. Every Bind and Wire string is a row name from
// RememberWindowDesign.
void frmRemember::CreateControls() {
  ApplyDesign(RememberWindowDesign());
  Bind(List1, "List1");
  Bind(cmdExit, "cmdExit");
  Bind(txtK, "txtK");
  Bind(txtChapter, "txtChapter");
  Bind(txtDate, "txtDate");
  Bind(txtScore, "txtScore");
  Bind(txtCount, "txtCount");
  Bind(Label1, "Label1");
  Bind(Label2, "Label2");
  Bind(Label3, "Label3");
  Bind(cmdCalculate, "cmdCalculate");
  Bind(List2, "List2");
  Bind(txtCount2, "txtCount2");
  Bind(txtAverage, "txtAverage");
  Bind(Chart123Canvas1, "Chart123Canvas1");
  Bind(lblGraph, "lblGraph");
  Bind(txt3, "txt3");
  Bind(txt2, "txt2");
  Bind(txt1, "txt1");
  Bind(cmdGraph1, "cmdGraph1");
  Bind(cmdNext, "cmdNext");
  Bind(txtMe, "txtMe");
  Bind(txtColNum, "txtColNum");
  Bind(txtNum, "txtNum");
  Bind(txtListCount, "txtListCount");
  Bind(txtTitle, "txtTitle");
  Bind(cmdGetChapter, "cmdGetChapter");
  Bind(cmdErase, "cmdErase");
  Bind(cmdWorst, "cmdWorst");
  Bind(Label4, "Label4");
  Bind(txtE, "txtE");
  Bind(lblHighScore, "lblHighScore");
  Bind(txtHighScore, "txtHighScore");
  Bind(lblLast10, "lblLast10");
  Bind(txtLast10, "txtLast10");
  Bind(lblLast101, "lblLast101");
  Bind(txtAllSessions, "txtAllSessions");
  Bind(cmdClearChapter, "cmdClearChapter");
  Bind(lblLast102, "lblLast102");
  Bind(txtLowScore, "txtLowScore");
  Bind(lblHighScore1, "lblHighScore1");
  Bind(txtLast5, "txtLast5");
  Bind(lblLast1022, "lblLast1022");
  Bind(txtUnder50, "txtUnder50");
  Bind(lblLast10211, "lblLast10211");
  Bind(lblLast1021, "lblLast1021");
  Bind(txtUnder70, "txtUnder70");
  Bind(lblName, "lblName");
  Bind(txtOver80, "txtOver80");
  Bind(lblLast102111, "lblLast102111");
  Bind(txtOver90, "txtOver90");
  Bind(lblLast1021111, "lblLast1021111");
  Bind(lblLast10211111, "lblLast10211111");
  Bind(txt100, "txt100");
  Bind(Seg1, "Seg1");
  Bind(staCount, "staCount");
  Bind(PushButton1, "PushButton1");
  Bind(cmdGetStuff, "cmdGetStuff");
  Bind(txtHours, "txtHours");
  Bind(txtMinutes, "txtMinutes");
  Bind(Timer100, "Timer100");
  Bind(cmdTime, "cmdTime");
  Bind(txtSeconds, "txtSeconds");
  Bind(cmdPrint, "cmdPrint");
  Bind(txtSession, "txtSession");
  Bind(lblTitle, "lblTitle");
  Bind(txtCount3, "txtCount3");
  Bind(Label5, "Label5");
  Bind(cmdRead, "cmdRead");
  Bind(Label6, "Label6");
  Bind(txtCoach, "txtCoach");
  Bind(PushButton2, "PushButton2");
  Bind(cmdChangeName, "cmdChangeName");
  Bind(txtChangeName, "txtChangeName");
  Bind(txtX, "txtX");

  Wire("List1", fw::events::kOpen, [this] { List1_Open(); });
  Wire("List1", fw::events::kChange, [this] { List1_Change(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("cmdCalculate", fw::events::kAction, [this] { cmdCalculate_Action(); });
  Wire("List2", fw::events::kOpen, [this] { List2_Open(); });
  Wire("List2", fw::events::kChange, [this] { List2_Change(); });
  // The handler's return value tells the list whether result was set. List2_CompareRows sets it
  // only for columns 0 and 2.
  Wire("List2", fw::events::kCompareRows,
       [this](fw::EventArgs& e) { return List2_CompareRows(e.row, e.row2, e.column, e.result); });
  Wire("cmdGraph1", fw::events::kAction, [this] { cmdGraph1_Action(); });
  Wire("cmdNext", fw::events::kAction, [this] { cmdNext_Action(); });
  Wire("cmdGetChapter", fw::events::kAction, [this] { cmdGetChapter_Action(); });
  Wire("cmdErase", fw::events::kAction, [this] { cmdErase_Action(); });
  Wire("cmdWorst", fw::events::kAction, [this] { cmdWorst_Action(); });
  Wire("cmdClearChapter", fw::events::kAction, [this] { cmdClearChapter_Action(); });
  Wire("Seg1", fw::events::kOpen, [this] { Seg1_Open(); });
  // Passes the chosen segment index to Seg1_Action and always reports the event as handled.
  Wire("Seg1", fw::events::kAction, [this](fw::EventArgs& e) {
    Seg1_Action(e.index);
    return true;
  });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
  Wire("cmdGetStuff", fw::events::kAction, [this] { cmdGetStuff_Action(); });
  Wire("Timer100", fw::events::kAction, [this] { Timer100_Action(); });
  Wire("cmdTime", fw::events::kAction, [this] { cmdTime_Action(); });
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });
  Wire("PushButton2", fw::events::kAction, [this] { PushButton2_Action(); });
  Wire("cmdChangeName", fw::events::kAction, [this] { cmdChangeName_Action(); });
  Wire("txtChangeName", fw::events::kKeyDown, [this](fw::EventArgs& e) { return txtChangeName_KeyDown(e.key); });
}

// Reads the contents window's name field on each call, so a changed name shows up at the next
// rebuild.
QString frmRemember::StudentName() const { return fw::Get<frmContents>().txtEnterName->Text(); }

void frmRemember::Connect() {
  fw::Database fresh;
  // Opens into a local first, so KT9D is replaced only after the open has returned.
  data::OpenStudyDatabase(fresh);  // on failure: the message, and the program quits
  KT9D = fresh;
}

// The date of the first session stored, of every chapter or of one; the empty text when
// there is none.
QString frmRemember::FirstDate() {
  // rowid order is storage order, so the first row is the oldest session stored. A null record set
  // yields the empty text.
  const fw::RecordSetPtr first = KT9D.SQLSelect("SELECT Date FROM Remember ORDER BY rowid LIMIT 1");
  return first ? first->Field("Date") : QString();
}

QString frmRemember::FirstDateOf(const QString& chapter) {
  const fw::RecordSetPtr first =
      KT9D.SQLSelect("SELECT Date FROM Remember WHERE UPPER(Chapter) = ? ORDER BY rowid LIMIT 1", chapter.toUpper());
  return first ? first->Field("Date") : QString();
}

// ---- the opening and the rebuild ----------------------------------------------------

void frmRemember::Open() {
  txtCount3->SetText("");
  ResizeMode(ResizeLive);
  const QString name = StudentName();
  txtTitle->SetText("Lowest Scored Chapters For " + name);
  // The connection must be open before the walk and FirstDate query it.
  Connect();
  // True only when at least one chapter row is not marked kNoResults. The walk fills List1, and
  // through cmdCalculate it fills List2.
  const bool listed = WalkChapters();
  const QString firstDate = FirstDate();
  lblName->SetText("This is a list of the top 10 worst scoring chapters for " + name);
  if (listed) {
    RankAndGraph();
  } else {
    // With nothing listed, cmdWorst is disabled so the empty rebuild cannot be started again.
    cmdWorst->SetEnabled(false);
    fw::Speak(name + " You have nothing to graph here yet.  Go back to the table of contents window and select a "
                     "chapter to work on.",
              false);
    lblGraph->SetText("No Results To Graph " + name);
    fw::MsgBox(name + " You have nothing to graph here sport. Go back to the Table Of Contents window and select a "
                      "chapter to work on.");
  }
  txtSeconds->SetText("0");
  txtMinutes->SetText("0");
  txtHours->SetText("0");
  frmContents& contents = fw::Get<frmContents>();
  contents.txtChapter->SetText(data::kAllChapters);
  FetchStatistics(data::kAllChapters);
  // The walk leaves txtK on the last listed chapter. Setting it back to the all-chapters value
  // makes CallTotalResultsAll and Seg1's coaching view treat the window as the all-chapters view.
  txtK->SetText(data::kAllChapters);
  CallTotalResultsAll();
  // Reads the contents window's totals after FetchStatistics above has pushed its cmdGet.
  const QString score = progress::ScopeScore(contents.txtDTotalAnswered->Text(), contents.txtDScoreAll->Text());
  lblTitle->SetText("Study Results For " + name + "  -  " + score + "%" + fw::EndOfLine +
                    " Between " + firstDate + " And " + fw::TodayShortDate());
}

// Clears both lists and restores List2's Avg. Score and Sessions headings, which cmdGetChapter
// replaces with Score and Date. It then rebuilds the tables as Open does, but without Open's
// branch for an empty walk.
void frmRemember::cmdWorst_Action() {
  fw::Speak(" ", true);
  txtCount3->SetText("");
  cmdClearChapter->SetEnabled(false);
  List1->DeleteAllRows();
  List2->DeleteAllRows();
  List2->SetHeading(3, "Sessions");
  List2->SetHeading(2, "Avg. Score");
  const QString name = StudentName();
  txtTitle->SetText("Lowest Scored Chapters For " + name);
  Connect();
  WalkChapters();
  RankAndGraph();
  frmContents& contents = fw::Get<frmContents>();
  contents.txtChapter->SetText(data::kAllChapters);
  FetchStatistics(data::kAllChapters);
  const QString firstDate = FirstDate();
  lblName->SetText("This is a list of the top 10 worst scoring chapters for " + name);
  lblTitle->SetText("Study Results For " + name + fw::EndOfLine + " Between " + firstDate + " And " +
                    fw::TodayShortDate());
  txtK->SetText(data::kAllChapters);
  CallTotalResultsAll();
  cmdClearChapter->SetEnabled(false);
}

// Walks the Chapters rows in storage order. Each row not marked kNoResults gets one List1 row of
// figures and, through cmdCalculate, one List2 ranking row. Returns whether any chapter was
// listed.
bool frmRemember::WalkChapters() {
  rm = KT9D.SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid");
  // The count of listed chapters starts at 0, so a walk that lists nothing never leaves
  // an older count for the coaching text.
  int listed = 0;
  txtNum->SetText("0");
  // Every session is read once, in storage order, and grouped by the upper-cased chapter
  // (the same upper-casing as the statements' UPPER), so each chapter's figures come from
  // its own rows without a scan of the table per chapter.
  const fw::RecordSetPtr sessions = KT9D.SQLSelect("SELECT Chapter, Date, Score FROM Remember ORDER BY rowid");
  // Example: sessions for Algebra, algebra and Geometry give rowsOf["ALGEBRA"] = {0, 1} and
  // rowsOf["GEOMETRY"] = {2}.
  QHash<QString, std::vector<int>> rowsOf;
  sessions->MoveFirst();
  // row advances together with MoveNext, so each index is a position in sessions.
  for (int row = 0; !sessions->Eof(); sessions->MoveNext(), ++row)
    rowsOf[sessions->Field("Chapter").toUpper()].push_back(row);
  for (rm->MoveFirst(); !rm->Eof(); rm->MoveNext()) {
    txtE->SetText(rm->Field("Line"));
    if (txtE->Text() == data::kNoResults) continue;
    ++listed;
    // txtNum is the rank number that cmdCalculate puts into List2's column 0, so listed chapters
    // are numbered 1 upward.
    txtNum->SetText(Whole(listed));
    const QString chapter = rm->Field("Chapter");
    txtK->SetText(chapter);
    // The chapter's sessions serve its figures and its ranking row.
    mWalkKey = chapter.toUpper();
    // A chapter with no sessions gets an empty row list from value(). Because txtK matches
    // mWalkKey, every figure method below reads this derived set through ChapterScores, and the
    // score list is built once for all of them.
    mWalkSessions = sessions->Derive({"Chapter", "Date", "Score"}, rowsOf.value(mWalkKey));
    GetLowScore();
    // The high score comes from the Chapters row's Line field; it is not computed from the scores.
    txtHighScore->SetText(rm->Field("Line"));
    Average10();
    Average5();
    CalculateAverage();
    Calculate50();
    Calculate70();
    Over80();
    Over90();
    Got100();
    // Must follow CalculateAverage, which sets txtCount2. It adds this chapter's count to the
    // running txtCount3, which Open and cmdWorst clear before the walk; for example, counts 3 and
    // 5 give 8.
    GetTotalSessionNumber();
    // The row goes in whole once its figures are known.
    List1->AddRow(QStringList{chapter, txtLowScore->Text(), txtHighScore->Text(), txtLast10->Text(),
                              txtLast5->Text(), txtAllSessions->Text(), txtUnder50->Text(), txtUnder70->Text(),
                              txtOver80->Text(), txtOver90->Text(), txt100->Text(), txtCount2->Text()});
    // cmdCalculate also calls ChapterScores, so it must run while mWalkSessions is still set.
    cmdCalculate->Push();
    // Cleared so that ChapterScores outside the walk selects the chapter's sessions from the
    // database again.
    mWalkSessions.reset();
    mWalkKey.clear();
  }
  return listed > 0;
}

void frmRemember::RankAndGraph() {
  // txtCount counts every Chapters row, including those marked kNoResults. It shows 0 when no walk
  // has set rm.
  txtCount->SetText(Whole(rm ? rm->RecordCount() : 0));
  List2->SetSortedColumn(2);
  // Sorts by the average score column, which List2_CompareRows compares by leading number, in the
  // opposite direction to CallSort's -1. cmdGraph1 then graphs the first 10 rows in that order.
  List2->SetColumnSortDirection(2, 1);
  List2->Sort();
  cmdGraph1->Push();
  // Set after the push, so this caption replaces whatever the graph action left.
  lblGraph->SetText("Lowest Scored Chapters For " + StudentName());
}

// ---- views and fetches -------------------------------------------------------------

void frmRemember::Seg1_Open() { Seg1->SetSelectedSegment(0); }

// Segment 0 shows the graph, 1 shows the coaching text refreshed for the current scope, and 2
// shows the statistics copied from the contents window. Any other index changes nothing.
void frmRemember::Seg1_Action(int itemIndex) {
  switch (itemIndex) {
    case 0:
      Chart123Canvas1->SetVisible(true);
      lblGraph->SetVisible(true);
      staCount->SetVisible(false);
      txtCoach->SetVisible(false);
      break;
    case 1:
      Chart123Canvas1->SetVisible(false);
      lblGraph->SetVisible(false);
      staCount->SetVisible(false);
      txtCoach->SetVisible(true);
      // The all-chapters value in txtK chooses the totals over the single-chapter results.
      if (txtK->Text() == data::kAllChapters)
        CallTotalResultsAll();
      else
        CallTotalResultsChapter();
      break;
    case 2:
      Chart123Canvas1->SetVisible(false);
      lblGraph->SetVisible(false);
      staCount->SetText(fw::Get<frmContents>().staCount->Text());
      staCount->SetVisible(true);
      txtCoach->SetVisible(false);
      break;
    default:
      break;
  }
}

// Points the contents window at the chapter, has it recount by pushing its cmdGet, then copies its
// statistics text. The copy stays hidden unless segment 2 is selected, so a fetch never covers the
// graph or the coaching view.
void frmRemember::FetchStatistics(const QString& chapter) {
  frmContents& contents = fw::Get<frmContents>();
  contents.txtK->SetText(chapter);
  contents.txtChapter->SetText(chapter);
  contents.cmdGet->Push();
  staCount->SetText(contents.staCount->Text());
  staCount->SetLeft(726);
  staCount->SetTop(391);
  staCount->SetVisible(Seg1->SelectedSegment() == 2);
}

void frmRemember::PushButton1_Action() { FetchStatistics(data::kAllChapters); }

// The title's first date is that chapter's oldest session, or the empty text when the chapter has
// none.
void frmRemember::cmdGetStuff_Action() {
  const QString chapter = txtK->Text();
  FetchStatistics(chapter);
  lblTitle->SetText("Chapter Results - " + chapter + " For " + StudentName() + fw::EndOfLine + " Between " +
                    FirstDateOf(chapter) + " And " + fw::TodayShortDate());
}
