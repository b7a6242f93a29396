// Opening a study session and moving through it, driven as the contents window starts
// a session: its chapter, level and skin fields are set, then the study window is used.

#include <QFile>
#include <QStringList>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "framework/Speech.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

class SessionOpenTest : public SpokenStudyTest {
 protected:
  // Fails the test at once, naming the script, when a setup statement does not run.
  void Sql(const QString& sql) { ASSERT_TRUE(hwtest::RunSqlScript(mDb, sql)) << sql.toStdString(); }

  // What a level button does: the contents window's fields, then the study window.
  frmMain& Start(const QString& chapter, const QString& level) { return OpenSession(chapter, level); }
  // The bank numbers of the loaded set, in order; leaves the set on its first row.
  static QStringList Calls(frmMain& m) {
    // The walk leaves rs on its first row, so a test that calls this right after opening still
    // sees question 1 on view.
    QStringList calls;
    for (m.rs->MoveFirst(); !m.rs->Eof(); m.rs->MoveNext()) calls << m.rs->Field("Call");
    m.rs->MoveFirst();
    return calls;
  }
  // Reads the first column of the first row through a connection of its own. A failed connection
  // or an empty select returns a text that can never equal an expected value, so the assertion
  // fails instead of dereferencing a null set.
  QString Query(const QString& sql) {
    fw::Database db(mDb);
    if (!db.Connect()) return "no connection";
    auto r = db.SQLSelect(sql);
    return r ? r->IdxField(1) : QString("no result");
  }
  // Looks the item up by name among MenuBar2's children. The bar is shared across sessions, so
  // this reads what the latest opening left.
  static bool ItemShown(const QString& name) { return MenuBar2()->Child(name)->Visible(); }
};

// calls is a comma-separated list of expected Call values in set order. Split with SkipEmptyParts,
// an empty list would mean no row.
struct LevelCase {
  const char* selector;
  const char* level;
  const char* calls;
};

class LevelTableTest : public SessionOpenTest, public ::testing::WithParamInterface<LevelCase> {};

// The loaded set must match the expected Calls exactly and in order. The count field, the progress
// bar maximum and the first Call shown must all follow its size. value(0) gives an empty text
// rather than failing on an empty list.
TEST_P(LevelTableTest, LoadsExactlyTheQuestionsOfChapterAndLevel) {
  const LevelCase& c = GetParam();
  // Selectors are UTF-8, so an accented chapter name in other letter case still meets the bank's
  // spelling.
  frmMain& m = Start(QString::fromUtf8(c.selector), c.level);
  const QStringList expected = QString(c.calls).split(',', Qt::SkipEmptyParts);
  EXPECT_EQ(Calls(m), expected);
  EXPECT_EQ(m.txtCount->Text(), QString::number(expected.size()));
  EXPECT_EQ(m.ProgressBar1->Maximum(), expected.size());
  EXPECT_EQ(m.txtCall->Text(), expected.value(0));
  EXPECT_EQ(m.txtSet->Text(), "1");
}

// Fixture bank (Call: chapter, level): 1-4 Pumps 1,2,3,1; 5-7 Chief's Orders 1,2,3;
// 8-9 Éclairage 1,2; 10-12 Ladders 1,2,3.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTableTest,
    ::testing::Values(LevelCase{"Pumps", "1Ch", "1,4"}, LevelCase{"Pumps", "2Ch", "2"},
                      LevelCase{"Pumps", "3Ch", "1,2,3,4"}, LevelCase{"pUMPS", "1Ch", "1,4"},
                      LevelCase{"Chief's Orders", "2Ch", "6"}, LevelCase{"\xC3\x89" "CLAIRAGE", "1Ch", "8"},
                      LevelCase{"Ladders", "1All", "10,11,12"}, LevelCase{"Ladders", "", "10,11,12"},
                      LevelCase{"Ladders", "Fire Fighter I", "10,11,12"}, LevelCase{"All", "1All", "1,4,5,8,10"},
                      LevelCase{"ALL", "2All", "2,6,9,11"}, LevelCase{"All", "3All", "1,2,3,4,5,6,7,8,9,10,11,12"},
                      LevelCase{"All", "1Ch", "1,2,3,4,5,6,7,8,9,10,11,12"}));

// A mark left in Mark by an earlier session must survive the opening. lblX still shows X and
// exactly one X row remains, while every counter and timer field starts at zero.
TEST_F(SessionOpenTest, OpeningShowsTheFirstQuestionWithCountersAtZero) {
  Sql("UPDATE Mark SET XX = 'X' WHERE ID = 1");  // a mark left by a session ended without Exit
  frmMain& m = Start("Pumps", "3Ch");
  EXPECT_EQ(m.txtQuestion->Text(), "Which gauge shows the pressure leaving the pump?");
  EXPECT_EQ(m.txtAnswer->Text(), "B");
  EXPECT_FALSE(m.txtAnswer->Visible());
  EXPECT_EQ(m.txtChapter->Text(), "Pumps");
  EXPECT_EQ(m.txtLevel->Text(), "1");
  EXPECT_EQ(m.txtTeach->Text(), "Teach text 1");
  EXPECT_TRUE(m.cmdTeach2->Visible());
  EXPECT_FALSE(m.cmdPicture->Visible());
  EXPECT_EQ(m.txtSqlCall->Text(), "12");
  EXPECT_EQ(m.txtK->Text(), "Pumps");
  EXPECT_EQ(m.txtKL->Text(), "3Ch");
  for (auto* f : {m.txtCorrect, m.txtIncorrect, m.txtCount1, m.txtScore}) EXPECT_EQ(f->Text(), "0");
  for (auto* f : {m.txtSeconds, m.txtMinutes, m.txtHours}) EXPECT_EQ(f->Text(), "0");
  EXPECT_EQ(m.txtTimer2->Text(), "00:00");
  EXPECT_EQ(m.lblX->Text(), "X");  // the opening does not empty the marks
  EXPECT_EQ(m.txtKey->Text(), "1");
  EXPECT_EQ(m.lblState->Text(), "Locked");
  EXPECT_FALSE(m.cmdSave2->Visible());
  EXPECT_TRUE(m.cmdTransfer->Visible());
  EXPECT_FALSE(m.lblDate->Text().isEmpty());
  EXPECT_EQ(m.cmb1->List(0), "List Of Chapters");
  // The heading entry plus the four chapters of the fixture bank.
  EXPECT_EQ(m.cmb1->ListCount(), 5);
  EXPECT_EQ(m.cmb1->Text(), "Pumps");
  EXPECT_EQ(m.cmb3->ListCount(), 4);
  EXPECT_EQ(m.cmb3->List(1), "Both Levels");
  EXPECT_EQ(m.cmb3->List(3), "Fire Fighter II");
  // A chapter session renumbers question numbers and offers the chapter review.
  EXPECT_TRUE(ItemShown("RenumberQuestions"));
  EXPECT_FALSE(ItemShown("RenumberDatabase"));
  EXPECT_TRUE(ItemShown("OptionsReviewMode"));
  EXPECT_FALSE(ItemShown("QuestionsLockQuestions"));
  // The font settings are written back as read.
  EXPECT_EQ(Query("SELECT fontmain FROM Settings1"), "System");
  EXPECT_EQ(Query("SELECT fontbold FROM Settings1"), "0");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM Mark WHERE XX = 'X'"), "1");
  EXPECT_EQ(m.Light1->SourceImage(), fw::Picture::FromResources("blue_glass.png"));
}

// The contents window is built while the file still exists; only then is the file removed. Show is
// run through Dispatch, so the failure path runs as it would from the event loop. It must leave
// exactly one message and the application quitting, with the study window either never built or
// hidden.
TEST_F(SessionOpenTest, MissingDatabaseEndsTheProgramBeforeTheWindowIsShown) {
  fw::Get<frmContents>();
  ASSERT_TRUE(QFile::remove(mDb));
  fw::App::Instance().Dispatch([] {
    fw::Get<frmMain>().Show();
    return true;
  });
  EXPECT_EQ(responder().Messages(), QStringList{"Cannot open the database.  Aborting."});
  EXPECT_TRUE(fw::App::Instance().Quitting());
  frmMain* m = fw::Existing<frmMain>();
  EXPECT_TRUE(m == nullptr || !m->Visible());
}

// Over all chapters the chapter list stays on its heading, and bank renumbering replaces the
// chapter items.
TEST_F(SessionOpenTest, SessionOverAllChaptersShowsBankMenus) {
  frmMain& m = Start("All", "3All");
  EXPECT_EQ(m.cmb1->Text(), "List Of Chapters");
  EXPECT_TRUE(ItemShown("RenumberDatabase"));
  EXPECT_FALSE(ItemShown("RenumberQuestions"));
  EXPECT_FALSE(ItemShown("OptionsReviewMode"));
  EXPECT_FALSE(ItemShown("bar3"));
}

// A chapter with no questions opens straight into adding one. The new question is numbered 1 in
// the chapter and takes Call 13, the one after the bank's twelve.
TEST_F(SessionOpenTest, EmptyChapterBeginsANewQuestionAndSurvivesEveryCommand) {
  Sql("INSERT INTO Chapters (Chapter, Line) VALUES ('Hose', 'E')");
  frmMain& m = Start("Hose", "1Ch");
  EXPECT_EQ(m.txtCount->Text(), "0");
  EXPECT_EQ(m.ProgressBar1->Maximum(), 0);
  EXPECT_EQ(m.txtChapter->Text(), "Hose");
  EXPECT_TRUE(m.AddMode);
  EXPECT_TRUE(m.txtAnswer->Visible());
  EXPECT_FALSE(m.txtQuestion->ReadOnly());
  EXPECT_EQ(m.txtQNUM->Text(), "1");
  EXPECT_EQ(m.txtCall->Text(), "13");
  EXPECT_EQ(m.Timer8->Mode(), 1);
  // Timer8 starts running on an empty chapter; stopping it keeps it from acting during the
  // commands below.
  m.Timer8->SetMode(0);

  // Nothing to answer or walk: no row is written, no count moves, Next and Last end.
  m.optA->SetValue(true);
  // On an empty set, Answer, Next, Last and Previous must write no mark and no Snoop, and must
  // move no counter. Next or Last still report the end.
  m.cmdAnswer2->Push();
  m.cmdNext->Push();
  m.cmdLast->Push();
  m.cmdPrevious->Push();
  EXPECT_EQ(m.txtCount1->Text(), "0");
  EXPECT_EQ(m.txtScore->Text(), "0");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM Mark WHERE XX = 'X'"), "0");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM Questions WHERE Snoop <> ''"), "0");
  EXPECT_TRUE(responder().Messages().contains("This is the last question."));
}

// Menu items hidden by one session must come back in the next. Don't Tell hides its own item and
// the score group. A later Show Only Correct session must show all five mode items, and an empty
// chapter's Lock/Unlock swap must be undone by the next chapter with questions.
TEST_F(SessionOpenTest, EachSessionStartsFromTheDesignWhateverTheLastOneLeft) {
  Sql("UPDATE Settings1 SET state = 'Don''t Tell Me How I''m Doing'");
  frmMain& first = Start("Pumps", "3Ch");
  EXPECT_FALSE(ItemShown("OptionsDontTell"));
  EXPECT_FALSE(first.grp1->Visible());
  first.Close();
  Pump();

  // The menu bar outlives the window: a new session in another mode lists every mode.
  Sql("UPDATE Settings1 SET state = 'Show Only Correct Answer'");
  frmMain& second = Start("Ladders", "3Ch");
  for (const char* item : {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell",
                           "OptionShowCorrect"})
    EXPECT_TRUE(ItemShown(item)) << item;
  EXPECT_TRUE(second.grp1->Visible());
  EXPECT_TRUE(second.cmdCheat->Visible());
  EXPECT_EQ(second.cmb3->ListCount(), 4);
  EXPECT_EQ(second.txtCount->Text(), "3");
  second.Close();
  Pump();

  // A session on an empty chapter unlocks the editor in the menu; the next session on a
  // chapter with questions offers "Unlock Questions" again and hides "Lock Questions".
  Sql("INSERT INTO Chapters (Chapter, Line) VALUES ('Hose', 'E')");
  frmMain& empty = Start("Hose", "3Ch");
  // Stops Timer8, which an empty chapter's session starts.
  empty.Timer8->SetMode(0);
  EXPECT_FALSE(ItemShown("QuestionsUnlockQuestions"));
  EXPECT_TRUE(ItemShown("QuestionsLockQuestions"));
  empty.Close();
  Pump();
  Start("Pumps", "3Ch");
  EXPECT_TRUE(ItemShown("QuestionsUnlockQuestions"));
  EXPECT_FALSE(ItemShown("QuestionsLockQuestions"));
}

// Each mode hides its own menu item. Only Use Answer Button shows the Answer button. The cheat
// button shows in Don't Tell, Show Only Correct and any unknown state, and the score group hides
// only in Don't Tell. Something Else shows the handling of an unrecognised state.
TEST_F(SessionOpenTest, OpeningModeTableSetsButtonsAndScoreGroup) {
  struct Case {
    const char* state;
    bool answerButton, cheat, scoreGroup;
    const char* hiddenItem;
  } cases[] = {
      {"Use Answer Button", true, false, true, "mnuUserAnswerButton"},
      {"Bypass Answer Button", false, false, true, "mnuBipassAnswerButton"},
      {"Turbo-Answer", false, false, true, "OptionsTurboAnswer"},
      {"Don't Tell Me How I'm Doing", false, true, false, "OptionsDontTell"},
      {"Show Only Correct Answer", false, true, true, ""},
      {"Something Else", false, true, true, ""},
  };
  for (const Case& c : cases) {
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    // Bound as a parameter, so the apostrophes in the Don't Tell state need no doubling.
    ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET state = ?", QString(c.state)));
    frmMain& m = Start("Pumps", "3Ch");
    EXPECT_EQ(m.txtOption->Text(), c.state);
    EXPECT_EQ(m.cmdAnswer2->Visible(), c.answerButton) << c.state;
    EXPECT_EQ(m.cmdCheat->Visible(), c.cheat) << c.state;
    EXPECT_EQ(m.grp1->Visible(), c.scoreGroup) << c.state;
    for (const char* item : {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"})
      EXPECT_EQ(ItemShown(item), QString(item) != c.hiddenItem) << c.state << " " << item;
    // Only the correct answer (B) on view in its mode; all four otherwise.
    const bool onlyCorrect = QString(c.state) == "Show Only Correct Answer";
    EXPECT_EQ(m.txtA->Visible(), !onlyCorrect) << c.state;
    EXPECT_TRUE(m.txtB->Visible()) << c.state;
    m.Close();
    Pump();
  }
}

// Questions and marks move together: the X set on ID 2 appears on reaching position 2. Previous on
// the first question stays there. Next at the end adds exactly one message and moves neither the
// position nor the Call.
TEST_F(SessionOpenTest, NavigationMovesQuestionsAndMarksTogether) {
  Sql("UPDATE Mark SET XX = 'X' WHERE ID = 2");
  frmMain& m = Start("Pumps", "3Ch");
  m.cmdNext->Push();
  EXPECT_EQ(m.txtSet->Text(), "2");
  EXPECT_EQ(m.txtCall->Text(), "2");
  EXPECT_EQ(m.txtKey->Text(), "2");
  EXPECT_EQ(m.lblX->Text(), "X");
  EXPECT_EQ(m.ProgressBar1->Value(), 2);
  m.cmdPrevious->Push();
  m.cmdPrevious->Push();  // stays on the first
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.txtCall->Text(), "1");
  EXPECT_EQ(m.txtKey->Text(), "1");
  m.cmdNext->Push();
  m.cmdLast->Push();
  EXPECT_EQ(m.txtSet->Text(), "4");
  EXPECT_EQ(m.txtCall->Text(), "4");
  EXPECT_EQ(m.txtKey->Text(), "4");
  EXPECT_TRUE(m.cmdPicture->Visible() == false);

  m.cmdNext->Push();  // at the end: the message, nothing moves
  EXPECT_EQ(responder().Messages(), QStringList{"This is the last question."});
  EXPECT_EQ(m.txtSet->Text(), "4");
  EXPECT_EQ(m.txtCall->Text(), "4");
  m.cmdFirst->Push();
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.txtKey->Text(), "1");
  m.cmdNext->Push();
  m.cmdNext->Push();
  EXPECT_EQ(m.txtCall->Text(), "3");
  EXPECT_TRUE(m.cmdPicture->Visible());  // question 3 has a picture
}

// A position of 9 against a set of 4 counts as past the end. Next reports the last question and
// changes nothing on view.
TEST_F(SessionOpenTest, NextStopsWhenThePositionIsBeyondTheCount) {
  frmMain& m = Start("Pumps", "3Ch");
  m.txtSet->SetText("9");  // a stale position after the set was re-selected smaller
  m.cmdNext->Push();
  EXPECT_EQ(m.txtSet->Text(), "9");
  EXPECT_EQ(responder().Messages(), QStringList{"This is the last question."});
  EXPECT_EQ(m.txtCall->Text(), "1");
}

// Six moves from mark 1 put the marks on 7, beyond the set's last position of 4. Last then moves
// only the questions.
TEST_F(SessionOpenTest, LastWalksTheMarksOnlyWhileThereAreMarks) {
  frmMain& m = Start("Pumps", "3Ch");
  // The marks already stand beyond the last position: the walk ends, the marks stay.
  for (int i = 0; i < 6; ++i) m.wq->MoveNext();
  m.UpdateDisplay();
  ASSERT_EQ(m.txtKey->Text(), "7");
  m.cmdLast->Push();
  EXPECT_EQ(m.txtSet->Text(), "4");
  EXPECT_EQ(m.txtKey->Text(), "7");
  EXPECT_EQ(m.txtCall->Text(), "4");

  // Over all chapters Last moves the questions alone.
  m.Close();
  Pump();
  // Over all chapters Last reaches question 12 while the mark stays on 1.
  frmMain& all = Start("All", "3All");
  all.cmdLast->Push();
  EXPECT_EQ(all.txtSet->Text(), "12");
  EXPECT_EQ(all.txtCall->Text(), "12");
  EXPECT_EQ(all.txtKey->Text(), "1");
}

// Setting Timer5 to mode 1 requests the deferred First. The loop allows up to 300 pumps of 10 ms
// for it to run.
TEST_F(SessionOpenTest, DeferredFirstReturnsToTheStart) {
  frmMain& m = Start("Pumps", "3Ch");
  m.cmdNext->Push();
  m.Timer5->SetMode(1);
  for (int i = 0; i < 300 && m.txtSet->Text() != "1"; ++i) Pump(10);
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.txtCall->Text(), "1");
}

// With speech on, Next must fire cmdRead's Action for the question it brings into view.
TEST_F(SessionOpenTest, VoiceAssistReadsEachNewQuestion) {
  frmMain& m = Start("Pumps", "3Ch");
  bool read = false;
  m.cmdRead->On("Action", [&read] { read = true; });
  m.chkSpeak->SetValue(true);
  m.cmdNext->Push();
  EXPECT_TRUE(read);
}

}  // namespace
