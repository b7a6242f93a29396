// The study window's search field, the finders of tagged questions and the jump to a
// question picked in the contents window, on the fixture bank (Call 1..12: Pumps 1-4,
// Chief's Orders 5-7, Eclairage 8-9, Ladders 10-12; NTQ on 2 and 11, CodeRQ on 4, SCQ on
// 6 and 11) plus a few questions with awkward characters added here.

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "study/frmMain.h"

namespace {

class SearchTest : public StudyTestBase {
 protected:
  void SetUp() override {
    StudyTestBase::SetUp();
    if (HasFatalFailure()) return;
    // Questions whose texts carry an apostrophe, a percent sign and an underscore.
    ASSERT_TRUE(hwtest::RunSqlScript(
        mDb,
        "INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Picture, Video) VALUES "
        "('Which of the Chief''s aides keeps the log?', 'a', 'b', 'c', 'd', 'A', 'Ladders', '4', '13', '1', '', '', ''),"
        "('What is 50% of the rated flow?', 'a', 'b', 'c', 'd', 'B', 'Ladders', '5', '14', '1', '', '', ''),"
        "('Which outlet is marked FDC_1?', 'a', 'b', 'c', 'd', 'C', 'Ladders', '6', '15', '1', '', '', '')"));
  }

  // Opens the search field, types the text and presses Return.
  static void Search(frmMain& w, const QString& text) {
    w.cmdSearch->Push();
    w.txtInput->SetText(text);
    fw::EventArgs key;
    key.key = "\r";
    w.txtInput->Raise("KeyDown", key);
  }

  // Lets the deferred First after a search run.
  static void AwaitDeferredFirst(frmMain& w) {
    for (int i = 0; i < 200 && w.Timer5->Mode() != 0; ++i) Pump(10);
    Pump();
  }

  // The bank numbers (Call) of the displayed set, in order; the set's cursor is left
  // where it was.
  static QStringList Calls(frmMain& w) {
    QStringList calls;
    const int at = w.rs->Position();
    for (w.rs->MoveFirst(); !w.rs->Eof(); w.rs->MoveNext()) calls << w.rs->Field("Call");
    w.rs->MoveFirst();
    for (int i = 0; i < at; ++i) w.rs->MoveNext();
    return calls;
  }

  static QString MarkOf(frmMain& w, int id) {
    auto marks = w.KT9D.SQLSelect("SELECT XX FROM Mark WHERE ID = ?", QString::number(id));
    return marks ? marks->Field("XX") : QString("?");
  }
};

TEST_F(SearchTest, ReturnSearchesTheWholeBankWithWildcardsAndQuotesAsTyped) {
  struct Case {
    const char* typed;
    QStringList calls;
  };
  const Case cases[] = {
      {"cavitation", {"2"}},                  // a question text
      {"Fourth answer to 7", {"7"}},          // an answer
      {"CodeRQ", {"4"}},                      // the notes of a question of another chapter
      {"Chief's", {"13"}},                    // an apostrophe is a plain character
      {"50%", {"14"}},                        // the user's own "%" is a wildcard ...
      {"gauge%pump", {"1"}},                  // ... inside the text too
      {"c_vitation", {"2"}},                  // "_" matches one character
      {"FDC_1", {"15"}},
  };
  frmMain& w = OpenSession("Pumps", "3Ch");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Search(w, c.typed);
    AwaitDeferredFirst(w);
    EXPECT_EQ(Calls(w), c.calls);
    EXPECT_EQ(w.txtCall->Text(), c.calls.first());
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtCount->Text(), QString::number(c.calls.size()));
    EXPECT_EQ(w.txtInput->Text(), "");
    EXPECT_FALSE(w.txtInput->Visible());
    EXPECT_TRUE(w.cmdSearch->Enabled());
  }
}

// The same through the keyboard: keys typed into the field, then Return.
TEST_F(SearchTest, KeysTypedIntoTheFieldAndReturnRunTheSearch) {
  frmMain& w = OpenSession("Pumps", "3Ch");
  w.cmdSearch->Push();
  QWidget* field = w.txtInput->Widget();
  for (QChar ch : QString("halyard")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(field, &press);
  }
  EXPECT_EQ(w.txtInput->Text(), "halyard");
  EXPECT_EQ(w.txtCall->Text(), "1");  // typing moves nothing
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(field, &ret);
  AwaitDeferredFirst(w);
  EXPECT_EQ(w.txtCall->Text(), "12");
  EXPECT_EQ(w.txtCount->Text(), "1");
  EXPECT_FALSE(w.txtInput->Visible());
}

TEST_F(SearchTest, AnEmptySearchLoadsTheWholeBank) {
  frmMain& w = OpenSession("Pumps", "1Ch");
  Search(w, "");
  AwaitDeferredFirst(w);
  EXPECT_EQ(w.txtCount->Text(), "15");
  EXPECT_EQ(w.txtCall->Text(), "1");
}

TEST_F(SearchTest, NothingFoundReloadsEveryLevelOfTheSessionAndShowsItsFirstQuestion) {
  struct Case {
    const char* chapter;
    const char* level;
    const char* typed;
    const char* count;
  };
  const Case cases[] = {
      {"Pumps", "1Ch", "no such words", "4"},  // level 1 opened, every level reloaded
      {"Chief's Orders", "2Ch", "zzz", "3"},   // a chapter name with an apostrophe
      {"All", "1All", "qqq", "15"},
      // A text made to end a quoted literal early: bound, it is only a text not found.
      {"Pumps", "3Ch", "x' OR '1'='1", "4"},
      {"Pumps", "3Ch", "'; DELETE FROM Questions; --", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    frmMain& w = OpenSession(c.chapter, c.level);
    w.cmdNext->Push();
    Search(w, c.typed);
    AwaitDeferredFirst(w);
    EXPECT_EQ(w.txtCount->Text(), c.count);
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtQNUM->Text(), "1");
    EXPECT_FALSE(w.txtQuestion->Text().isEmpty());
    EXPECT_TRUE(w.Visible());
    w.Close();
    fw::App::Instance().ResetForTests();
  }
  fw::Database db(mDb);
  ASSERT_TRUE(db.Connect());
  EXPECT_EQ(db.SQLSelect("SELECT * FROM Questions")->RecordCount(), 15);
}

TEST_F(SearchTest, TypingOrLeavingTheFieldMovesNothingAndKeepsTheText) {
  frmMain& w = OpenSession("Pumps", "3Ch");
  w.cmdNext->Push();
  w.cmdSearch->Push();
  EXPECT_TRUE(w.txtInput->Visible());
  EXPECT_FALSE(w.cmdSearch->Enabled());
  EXPECT_EQ(w.lblB->Text(), "2");  // the bookmark: the position on view

  w.txtInput->SetText("ladd");
  fw::EventArgs key;
  key.key = "a";
  w.txtInput->Raise("KeyDown", key);
  EXPECT_EQ(w.txtCall->Text(), "2");
  EXPECT_EQ(w.txtCount->Text(), "4");

  w.txtInput->Raise("LostFocus");
  EXPECT_FALSE(w.txtInput->Visible());
  EXPECT_TRUE(w.cmdSearch->Enabled());
  EXPECT_EQ(w.txtCall->Text(), "2");

  w.cmdSearch->Push();
  EXPECT_EQ(w.txtInput->Text(), "ladd");
}

// Leaving the field through the menu bar is leaving it: after Alt, a click into the
// question hides the field and lets Search be pressed again, as the click alone does.
// Alt and Escape come back to the field, which stays.
TEST_F(SearchTest, LeavingTheFieldAfterAltHidesItAndEnablesSearch) {
  frmMain& w = OpenSession("Pumps", "3Ch");
  w.Show();
  hwtest::RealClick(w.cmdSearch->Widget(), QPoint(10, 10));
  Pump();
  ASSERT_TRUE(w.txtInput->IsShown());
  ASSERT_FALSE(w.cmdSearch->Enabled());
  ASSERT_TRUE(w.txtInput->HasFocus());

  hwtest::RealKey(w.txtInput->Widget(), Qt::Key_Alt);
  hwtest::RealKey(QApplication::focusWidget(), Qt::Key_Escape);
  Pump();
  EXPECT_TRUE(w.txtInput->IsShown());
  EXPECT_FALSE(w.cmdSearch->Enabled());
  EXPECT_TRUE(w.txtInput->HasFocus());

  hwtest::RealKey(w.txtInput->Widget(), Qt::Key_Alt);
  ASSERT_FALSE(w.txtInput->HasFocus());  // the bar has the keys
  hwtest::RealClick(w.txtQuestion->Widget(), QPoint(20, 20));
  Pump();
  EXPECT_FALSE(w.txtInput->Visible());
  EXPECT_TRUE(w.cmdSearch->Enabled());
  EXPECT_TRUE(w.txtQuestion->HasFocus());
}

TEST_F(SearchTest, FindersShowTheTaggedQuestionsOfTheWholeBankFromPositionOne) {
  struct Case {
    void (frmMain::*finder)();
    const char* name;
    QStringList calls;
  };
  const Case cases[] = {
      {&frmMain::FindNew, "NTQ", {"2", "11"}},
      {&frmMain::FindChange, "CodeRQ", {"4"}},
      {&frmMain::FindScene, "SCQ", {"6", "11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmMain& w = OpenSession("Ladders", "3Ch");
    w.cmdNext->Push();
    w.cmdNext->Push();
    ASSERT_EQ(w.txtSet->Text(), "3");
    (w.*c.finder)();
    EXPECT_EQ(Calls(w), c.calls);
    EXPECT_EQ(w.txtCall->Text(), c.calls.first());
    EXPECT_EQ(w.txtCount->Text(), QString::number(c.calls.size()));
    // Position and session mark follow the question on view.
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtKey->Text(), "1");
    // Next walks the found set.
    w.cmdNext->Push();
    if (c.calls.size() > 1) {
      EXPECT_EQ(w.txtCall->Text(), c.calls[1]);
    }
    w.Close();
    fw::App::Instance().ResetForTests();
  }
}

TEST_F(SearchTest, AFinderThatFindsNothingShowsEmptyFieldsAndBothWindowsStay) {
  ASSERT_TRUE(hwtest::RunSqlScript(mDb, "UPDATE Questions SET Memo = ''"));
  frmMain& w = OpenSession("Pumps", "3Ch");
  frmContents& contents = fw::Get<frmContents>();
  contents.Show();
  w.FindNew();
  EXPECT_EQ(w.txtCount->Text(), "0");
  EXPECT_EQ(w.txtQuestion->Text(), "");
  EXPECT_EQ(w.txtSet->Text(), "0");
  EXPECT_FALSE(w.cmdPicture->Visible());
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(contents.Visible());
}

TEST_F(SearchTest, TheJumpSetsPositionAndMarkSoTheNextAnswerMarksTheQuestionOnView) {
  frmMain& w = OpenSession("Pumps", "3Ch");
  w.cmdNext->Push();  // position 2
  fw::Get<frmContents>().txtQuestion->SetText("Where is the intake strainer fitted?");
  w.cmdFindFast->Push();
  EXPECT_EQ(w.txtCall->Text(), "4");
  EXPECT_EQ(w.txtSet->Text(), "4");
  EXPECT_EQ(w.txtKey->Text(), "4");
  EXPECT_EQ(w.ProgressBar1->Value(), 4);

  // Answer it (the fixture's answer mode uses the Answer button).
  w.optD->SetValue(true);
  w.cmdAnswer2->Push();
  EXPECT_EQ(MarkOf(w, 4), "X");
  EXPECT_EQ(MarkOf(w, 2), "");
}

TEST_F(SearchTest, InShowOnlyCorrectModeTheJumpShowsTheNewQuestionsCorrectAnswer) {
  ASSERT_TRUE(hwtest::RunSqlScript(mDb, "UPDATE Settings1 SET state = 'Show Only Correct Answer'"));
  frmMain& w = OpenSession("Pumps", "3Ch");
  ASSERT_TRUE(w.txtB->Visible());  // question 1: B is correct
  ASSERT_FALSE(w.txtD->Visible());
  fw::Get<frmContents>().txtQuestion->SetText("Where is the intake strainer fitted?");
  w.cmdFindFast->Push();
  EXPECT_EQ(w.txtAnswer->Text(), "D");
  EXPECT_TRUE(w.txtD->Visible());
  EXPECT_FALSE(w.txtA->Visible());
  EXPECT_FALSE(w.txtB->Visible());
  EXPECT_FALSE(w.txtC->Visible());
}

TEST_F(SearchTest, TheJumpLooksOnlyForwardAndStaysPutWhenItFindsNothing) {
  ASSERT_TRUE(hwtest::RunSqlScript(
      mDb, "UPDATE Questions SET Question = 'Which gauge shows the pressure leaving the pump?' WHERE Call = '3'"));
  frmMain& w = OpenSession("Pumps", "3Ch");
  frmContents& contents = fw::Get<frmContents>();
  w.cmdNext->Push();  // position 2: the first copy (Call 1) lies behind

  contents.txtQuestion->SetText("Which gauge shows the pressure leaving the pump?");
  w.cmdFindFast->Push();
  EXPECT_EQ(w.txtCall->Text(), "3");  // the first copy after the current row
  EXPECT_EQ(w.txtSet->Text(), "3");

  // The question text is compared as every other text of the program is: letter case
  // aside.
  w.cmdPrevious->Push();
  contents.txtQuestion->SetText("WHICH GAUGE SHOWS THE PRESSURE LEAVING THE PUMP?");
  w.cmdFindFast->Push();
  EXPECT_EQ(w.txtCall->Text(), "3");
  EXPECT_EQ(w.txtSet->Text(), "3");

  // Not found from here on (behind, or another chapter): the question on view stays.
  for (const char* text : {"What does cavitation sound like in a pump?", "Who gives the order to withdraw?"}) {
    SCOPED_TRACE(text);
    contents.txtQuestion->SetText(text);
    w.cmdFindFast->Push();
    EXPECT_EQ(w.txtCall->Text(), "3");
    EXPECT_EQ(w.txtSet->Text(), "3");
    EXPECT_EQ(w.txtKey->Text(), "3");
  }
}

}  // namespace
