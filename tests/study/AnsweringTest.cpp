// Answering in a study session: the question's flags written at each choice, the counts
// and score kept once per position and visit, and what each answer mode reveals and
// where it goes next.

#include <sqlite3.h>

#include <QPixmap>
#include <QStringList>
#include <functional>
#include <vector>
#include <QWidget>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/Database.h"
#include "framework/Speech.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

class AnsweringTest : public SpokenStudyTest {
 protected:
  void SetMode(const QString& mode) {
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET state = ?", mode));
  }
  // Pumps at both levels: Call 1..4, correct letters B, C, A, D.
  frmMain& Start(const QString& mode) {
    SetMode(mode);
    return OpenSession("Pumps", "3Ch");
  }
  // The flags of a question as stored: X, Elephant, E, Snoop, Remember.
  QStringList Flags(int call) {
    fw::Database db(mDb);
    if (!db.Connect()) return {"no connection"};
    auto r = db.SQLSelect("SELECT X, Elephant, E, Snoop, Remember FROM Questions WHERE Call = ?", QString::number(call));
    QStringList f;
    for (int i = 1; i <= 5; ++i) f << r->IdxField(i);
    return f;
  }
  QString Mark(int id) {
    fw::Database db(mDb);
    if (!db.Connect()) return "no connection";
    return db.SQLSelect("SELECT XX FROM Mark WHERE ID = ?", QString::number(id))->IdxField(1);
  }
  static void Choose(fw::RadioButton* o) {
    if (!o->Value()) o->SetValue(true);  // selecting the chosen button runs nothing
  }
  // Lets the event loop run until the condition holds (a deferred step has run), for at
  // most three seconds.
  static bool WaitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) Pump(10);
    return done();
  }
  static bool NoChoice(frmMain& m) {
    return !m.optA->Value() && !m.optB->Value() && !m.optC->Value() && !m.optD->Value();
  }
  static QStringList Counts(frmMain& m) {
    return {m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtCount1->Text(), m.txtScore->Text()};
  }
};

TEST_F(AnsweringTest, RightAndWrongAnswersWriteTheQuestionsFlags) {
  frmMain& m = Start("Bypass Answer Button");
  Choose(m.optB);  // right
  EXPECT_EQ(m.txtSA->Text(), "Correct");
  EXPECT_EQ(Flags(1), (QStringList{"", "", "", "B", "X"}));
  EXPECT_EQ(Mark(1), "X");
  EXPECT_EQ(m.lblX->Text(), "X");
  EXPECT_EQ(m.Light1->SourceImage(), fw::Picture::FromResources("green_glass.png"));

  m.cmdNext->Push();
  Choose(m.optA);  // wrong: C is right
  EXPECT_EQ(m.txtSA->Text(), "Incorrect");
  EXPECT_EQ(Flags(2), (QStringList{"X", "X", "X", "A", "X"}));
  EXPECT_EQ(m.Light1->SourceImage(), fw::Picture::FromResources("red_glass.png"));

  // A right answer after a wrong one clears the question memory only.
  Choose(m.optC);
  EXPECT_EQ(Flags(2), (QStringList{"", "X", "X", "C", "X"}));
  EXPECT_EQ(Flags(3), (QStringList{"", "", "", "", "R"}));  // untouched
}

TEST_F(AnsweringTest, CountsAndScoreChangeOnlyForTheFirstAnswerAtAPosition) {
  frmMain& m = Start("Bypass Answer Button");
  Choose(m.optA);  // wrong
  EXPECT_EQ(Counts(m), (QStringList{"0", "1", "1", "0"}));
  Choose(m.optB);  // right now, but the position is marked
  EXPECT_EQ(Counts(m), (QStringList{"0", "1", "1", "0"}));
  EXPECT_EQ(m.txtSA->Text(), "Correct");

  m.cmdNext->Push();
  Choose(m.optC);  // right
  EXPECT_EQ(Counts(m), (QStringList{"1", "1", "2", "50"}));
  m.cmdNext->Push();
  Choose(m.optA);  // right
  EXPECT_EQ(Counts(m), (QStringList{"2", "1", "3", "66"}));

  // Back on an answered position: its mark shows and nothing counts again.
  m.cmdFirst->Push();
  EXPECT_EQ(m.lblX->Text(), "X");
  Choose(m.optD);
  EXPECT_EQ(Counts(m), (QStringList{"2", "1", "3", "66"}));
  EXPECT_EQ(Flags(1)[3], "D");
}

TEST_F(AnsweringTest, AnswerButtonCountsEachEarlyChoiceAndTheNumberAnsweredOnlyOnPress) {
  frmMain& m = Start("Use Answer Button");
  Choose(m.optA);  // wrong
  Choose(m.optB);  // right: both count while the position is unmarked
  EXPECT_EQ(Counts(m), (QStringList{"1", "1", "0", "0"}));
  EXPECT_FALSE(m.txtAnswer->Visible());
  EXPECT_EQ(Mark(1), "");

  m.cmdAnswer2->Push();
  EXPECT_EQ(Counts(m), (QStringList{"1", "1", "1", "50"}));
  EXPECT_TRUE(m.txtAnswer->Visible());
  EXPECT_TRUE(m.txtSA->Visible());
  EXPECT_EQ(Mark(1), "X");
  Choose(m.optC);
  EXPECT_EQ(Counts(m), (QStringList{"1", "1", "1", "50"}));
}

TEST_F(AnsweringTest, AnswerPressedBeforeAnyChoiceScoresZero) {
  frmMain& m = Start("Use Answer Button");
  m.cmdAnswer2->Push();
  EXPECT_EQ(Counts(m), (QStringList{"0", "0", "1", "0"}));
  EXPECT_EQ(m.lblX->Text(), "X");
  EXPECT_TRUE(m.txtAnswer->Visible());
}

TEST_F(AnsweringTest, EveryAnswerModeRevealsAndMovesAsItSays) {
  struct Case {
    const char* mode;
    bool showsLetter, showsVerdict, movesOn, verdictAfterMove;
  } cases[] = {
      {"Use Answer Button", true, true, false, false},
      {"Bypass Answer Button", true, true, false, false},
      {"Turbo-Answer", false, true, true, true},
      {"Don't Tell Me How I'm Doing", false, false, true, false},
      {"Show Only Correct Answer", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    frmMain& m = Start(c.mode);
    Choose(m.optA);  // wrong on question 1
    if (QString(c.mode) == "Use Answer Button") m.cmdAnswer2->Push();
    EXPECT_EQ(m.txtSet->Text(), c.movesOn ? "2" : "1");
    EXPECT_EQ(Counts(m), (QStringList{"0", "1", "1", "0"}));
    EXPECT_EQ(Flags(1)[0], "X");
    if (!c.movesOn) {
      EXPECT_EQ(m.txtAnswer->Visible(), c.showsLetter);
      EXPECT_EQ(m.txtSA->Visible(), c.showsVerdict);
      EXPECT_EQ(m.Light1->SourceImage(), fw::Picture::FromResources("red_glass.png"));
    } else {
      // Moved on: the next question's choice is cleared and its letter hidden.
      EXPECT_TRUE(WaitUntil([&m, &c] { return NoChoice(m) && (m.txtSA->Visible() || !c.verdictAfterMove); }));
      Pump(20);
      EXPECT_FALSE(m.txtAnswer->Visible());
      EXPECT_FALSE(m.optA->Value());
      EXPECT_EQ(m.txtSA->Visible(), c.verdictAfterMove);
      EXPECT_EQ(m.txtSA->Text(), "Incorrect");
    }
    m.Close();
    Pump();
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = ''"));
  }
}

// An answer whose write fails is not counted: one message, the question stays on view
// as it was, and nothing of the answer is stored (also when only its mark failed).
TEST_F(AnsweringTest, AnAnswerWhoseWriteFailsIsNotCountedAndStaysOnTheQuestion) {
  const QString told = "The database could not save this change, so nothing of it was stored.";
  struct Case {
    const char* mode;
    const char* refused;  // the table whose writes the file refuses
  } cases[] = {
      {"Bypass Answer Button", "Questions"},
      {"Turbo-Answer", "Questions"},
      {"Don't Tell Me How I'm Doing", "Questions"},
      {"Use Answer Button", "Questions"},
      {"Bypass Answer Button", "Mark"},  // the row was written, its mark was not
      {"Turbo-Answer", "Mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + ", " + c.refused);
    frmMain& m = Start(c.mode);
    Choose(m.optC);  // wrong on question 1
    if (m.txtSet->Text() == "1") m.cmdNext->Push();  // the modes that move on have moved
    ASSERT_TRUE(WaitUntil([&m] { return NoChoice(m); }));
    ASSERT_EQ(m.txtSet->Text(), "2");
    const QStringList counts = Counts(m);
    const QStringList flags = Flags(2);
    {
      fw::Database db(mDb);
      ASSERT_TRUE(db.Connect());
      ASSERT_TRUE(db.SQLExecute(QString("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN "
                                        "SELECT RAISE(ABORT, 'refused by the test'); END")
                                    .arg(c.refused)));
    }
    const fw::PicturePtr light = m.Light1->SourceImage();
    responder().ClearMessages();
    responder().ExpectWriteFailedMessage();
    QStringList countsWhileTold;
    responder().WhileMsgBoxOpen([&] { countsWhileTold = Counts(m); });
    Choose(m.optA);  // wrong on question 2
    Pump(20);
    responder().WhileMsgBoxOpen({});
    ASSERT_EQ(responder().Messages().size(), 1);
    EXPECT_TRUE(responder().Messages()[0].startsWith(told)) << responder().Messages()[0].toStdString();
    EXPECT_TRUE(responder().Messages()[0].contains("refused by the test"));
    EXPECT_EQ(countsWhileTold, counts) << "the counts go back before the student is told";
    EXPECT_EQ(Counts(m), counts);
    EXPECT_EQ(m.txtSet->Text(), "2");
    EXPECT_EQ(m.txtQNUM->Text(), "2");
    EXPECT_EQ(Flags(2), flags);
    EXPECT_EQ(Mark(2), "");
    EXPECT_EQ(m.lblX->Text(), "");
    EXPECT_TRUE(NoChoice(m)) << "the student can choose again";

    // Away and back: the question shows what the file holds, not the refused answer.
    m.cmdNext->Push();
    m.cmdPrevious->Push();
    EXPECT_EQ(m.txtQNUM->Text(), "2");
    EXPECT_EQ(m.Light1->SourceImage(), light);
    EXPECT_EQ(m.txtX->Text(), flags[0]);

    m.Close();
    Pump();
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute("DROP TRIGGER refuse"));
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = ''"));
  }
}

// An answer whose COMMIT fails (the engine rolls the whole answer back) leaves the
// position unmarked on screen as in the file: the same answer given again is stored and
// counted once, and Exit keeps those counts.
TEST_F(AnsweringTest, AnAnswerWhoseCommitFailsIsCountedOnceWhenGivenAgain) {
  const struct {
    const char* mode;
    bool pressAnswer;  // the answer step runs on the Answer button, not on the choice
  } cases[] = {{"Bypass Answer Button", false}, {"Use Answer Button", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    frmMain& m = Start(c.mode);
    auto answer = [&] {
      if (c.pressAnswer) {
        m.cmdAnswer2->Push();
      } else {
        Choose(m.optA);
      }
      Pump(20);
    };
    if (c.pressAnswer) Choose(m.optA);  // wrong; the choice alone is stored at once
    const QStringList counts = Counts(m);
    // Every COMMIT on the window's connection fails while the hook is set.
    sqlite3_commit_hook(m.KT9D.Handle(), +[](void*) { return 1; }, nullptr);
    responder().ClearMessages();
    responder().ExpectWriteFailedMessage();
    QString markWhileTold = "not told";
    responder().WhileMsgBoxOpen([&] { markWhileTold = m.lblX->Text(); });
    answer();
    responder().WhileMsgBoxOpen({});
    sqlite3_commit_hook(m.KT9D.Handle(), nullptr, nullptr);
    ASSERT_EQ(responder().Messages().size(), 1);
    EXPECT_EQ(markWhileTold, "") << "the mark goes back before the student is told";
    EXPECT_EQ(m.lblX->Text(), "");
    EXPECT_EQ(Mark(1), "");
    EXPECT_EQ(Counts(m), counts);

    answer();  // the same answer again, stored this time
    EXPECT_EQ(Counts(m), (QStringList{"0", "1", "1", "0"}));
    EXPECT_EQ(m.lblX->Text(), "X");
    EXPECT_EQ(Mark(1), "X");
    EXPECT_EQ(Flags(1)[3], "A");

    m.cmdExit->Push();
    Pump();
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    EXPECT_EQ(db.SQLSelect("SELECT Correct || '|' || Incorrect || '|' || Count || '|' || Score FROM Settings1")
                  ->IdxField(1),
              "0|1|1|0");
    ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = '', Elephant = '', E = '', Snoop = '', Remember = ''"));
  }
}

TEST_F(AnsweringTest, DontTellMeRevealsTheScoreAtTheLastQuestion) {
  frmMain& m = Start("Don't Tell Me How I'm Doing");
  for (auto* o : {m.optB, m.optC, m.optA}) Choose(o);
  EXPECT_EQ(m.txtSet->Text(), "4");
  EXPECT_FALSE(m.grp1->Visible());
  ASSERT_TRUE(WaitUntil([&m] { return NoChoice(m); }));
  Choose(m.optA);  // wrong on the last one: Next says so and reveals the score
  EXPECT_EQ(responder().Messages(), QStringList{"This is the last question."});
  EXPECT_TRUE(m.grp1->Visible());
  EXPECT_FALSE(m.cmdCheat->Visible());
  EXPECT_EQ(Counts(m), (QStringList{"3", "1", "4", "75"}));
}

TEST_F(AnsweringTest, ModeCommandsStoreTheModeAndApplyTheirControls) {
  frmMain& m = Start("Use Answer Button");
  m._OptionsDontTell_Action();
  EXPECT_EQ(m.txtOption->Text(), "Don't Tell Me How I'm Doing");
  EXPECT_FALSE(m.grp1->Visible());
  EXPECT_TRUE(m.cmdCheat->Visible());
  EXPECT_FALSE(m.cmdAnswer2->Visible());
  EXPECT_FALSE(MenuBar2()->Child("OptionsDontTell")->Visible());
  EXPECT_TRUE(MenuBar2()->Child("mnuUserAnswerButton")->Visible());

  // Cheat: No keeps the score hidden, Yes shows it, the next press hides it.
  responder().AnswerNext(false);
  m.cmdCheat->Push();
  EXPECT_FALSE(m.grp1->Visible());
  responder().AnswerNext(true);
  m.cmdCheat->Push();
  EXPECT_TRUE(m.grp1->Visible());
  EXPECT_EQ(m.cmdCheat->Caption(), "Hide score?");
  m.cmdCheat->Push();
  EXPECT_FALSE(m.grp1->Visible());
  EXPECT_EQ(m.cmdCheat->Caption(), "Cheat");
  EXPECT_EQ(responder().Messages(),
            (QStringList{"Its builds character to face the unknown. Do you really want to see how you are doing on this test? ",
                         "You are truly bold?",
                         "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ",
                         "I am disappointed"}));

  // Chosen from the menu bar, as the student does.
  m.HandleMenu(MenuBar2()->Child("OptionShowCorrect"));
  EXPECT_EQ(m.txtOption->Text(), "Show Only Correct Answer");
  EXPECT_TRUE(m.grp1->Visible());
  EXPECT_FALSE(m.cmdCheat->Visible());
  EXPECT_FALSE(m.txtA->Visible());
  EXPECT_TRUE(m.txtB->Visible());
  EXPECT_TRUE(MenuBar2()->Child("OptionsDontTell")->Visible());

  m._mnuBipassAnswerButton_Action();
  EXPECT_TRUE(m.txtA->Visible());
  EXPECT_FALSE(MenuBar2()->Child("mnuBipassAnswerButton")->Visible());
  fw::Database db(mDb);
  ASSERT_TRUE(db.Connect());
  EXPECT_EQ(db.SQLSelect("SELECT state FROM Settings1")->IdxField(1), "Bypass Answer Button");
}

// A mode the file refuses to store leaves the window in the mode it had.
TEST_F(AnsweringTest, AModeTheFileRefusesLeavesTheWindowInItsMode) {
  frmMain& m = Start("Use Answer Button");
  {
    fw::Database db(mDb);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute("CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN "
                              "SELECT RAISE(ABORT, 'refused by the test'); END"));
  }
  // What the mode shows: the score group, Cheat, Answer, the answers and the menu items.
  auto shown = [&m] {
    std::vector<bool> s = {m.grp1->Visible(), m.cmdCheat->Visible(), m.cmdAnswer2->Visible(), m.txtA->Visible()};
    for (const char* item : {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"})
      s.push_back(MenuBar2()->Child(item)->Visible());
    return s;
  };
  const std::vector<bool> before = shown();
  for (const char* item : {"OptionsDontTell", "OptionShowCorrect"}) {
    SCOPED_TRACE(item);
    responder().ExpectWriteFailedMessage();
    responder().ClearMessages();
    // What the student sees while the message is open, and after it.
    QString optionWhileTold;
    responder().WhileMsgBoxOpen([&] { optionWhileTold = m.txtOption->Text(); });
    m.HandleMenu(MenuBar2()->Child(item));
    ASSERT_EQ(responder().Messages().size(), 1);
    EXPECT_TRUE(IsWriteFailedMessage(responder().Messages()[0]));
    EXPECT_EQ(optionWhileTold, "Use Answer Button");
    EXPECT_EQ(m.txtOption->Text(), "Use Answer Button");
    EXPECT_EQ(shown(), before);
  }
}

TEST_F(AnsweringTest, ShowOnlyCorrectAnswerOpensAllFourOnlyForTheTwoAllTexts) {
  frmMain& m = Start("Show Only Correct Answer");
  struct Case {
    const char* d;
    bool allFour;
  } cases[] = {{"All the above.", true}, {"All of the above", true}, {"All of the above.", false}, {"Pump", false}};
  for (const Case& c : cases) {
    m.txtAnswer->SetText("D");
    m.txtD->SetText(c.d);
    m.CallAnswerShow();
    EXPECT_EQ(m.txtA->Visible(), c.allFour) << c.d;
    EXPECT_TRUE(m.txtD->Visible()) << c.d;
  }
  m.txtAnswer->SetText("Q");  // no letter: nothing changes
  m.CallAnswerShow();
  EXPECT_TRUE(m.txtD->Visible());
}

TEST_F(AnsweringTest, AnswerStepStopsSpeechAndSpeaksTheVerdictWithVoiceAssist) {
  frmMain& m = Start("Bypass Answer Button");
  Choose(m.optB);
  ASSERT_FALSE(mSpeech.Calls().empty());
  EXPECT_EQ(mSpeech.Calls().back(), std::make_pair(QString(" "), true));
  m.chkSpeak->SetValue(true);
  mSpeech.Clear();
  m.cmdNext->Push();
  mSpeech.Clear();
  Choose(m.optA);  // wrong: C is right
  ASSERT_GE(mSpeech.Calls().size(), 4u);
  EXPECT_EQ(mSpeech.Calls()[0], std::make_pair(QString(" "), true));
  EXPECT_EQ(mSpeech.Calls()[1].first, "Incorrect!");
  EXPECT_EQ(mSpeech.Calls()[2].first, "The Correct Answer was C!");
  EXPECT_EQ(mSpeech.Calls()[3].first, "Third answer to 2");
}

TEST_F(AnsweringTest, LetterLabelChoosesItsAnswer) {
  frmMain& m = Start("Bypass Answer Button");
  fw::EventArgs e;
  m.lblB1_KeyDown(e);
  EXPECT_TRUE(m.optB->Value());
  EXPECT_EQ(m.txtSA->Text(), "Correct");
  EXPECT_EQ(m.radB->Backdrop(), fw::Picture::FromResources("radOn.jpg"));
  EXPECT_EQ(m.radA->Backdrop(), fw::Picture::FromResources("radOff.jpg"));
}

TEST_F(AnsweringTest, MarkingWithoutAMarkRowIsANoOp) {
  frmMain& m = Start("Bypass Answer Button");
  while (!m.wq->Eof()) m.wq->MoveNext();
  EXPECT_TRUE(m.UpDateMark()) << "nothing to mark is no failure";
  EXPECT_EQ(m.lblX->Text(), "");
  Choose(m.optB);  // the question is still answered; no mark is stored
  EXPECT_EQ(Flags(1)[3], "B");
  EXPECT_EQ(Mark(1), "");
}

TEST_F(AnsweringTest, ResumedSessionRowsTakeTheFlagsNotTheBank) {
  frmMain& m = Start("Bypass Answer Button");
  fw::Database db(mDb);
  ASSERT_TRUE(db.Connect());
  ASSERT_TRUE(db.SQLExecute(
      "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Bookmark, Right, Wrong, Score, MarkLast) "
      "VALUES ('Saved', 'A', '1', '1', 'a', 'b', 'c', 'd', 'Pumps', '1', '3', '1', '75', '1')"));
  m.rs = m.KT9D.SQLSelect("SELECT * FROM Clone WHERE Bookmark = ?", QString("1"));
  m.txtCloneTell->SetText("Clone");
  m.UpdateDisplay();
  EXPECT_EQ(Counts(m), (QStringList{"3", "1", "0", "75"}));
  EXPECT_EQ(m.txtCloneTell->Text(), "");
  Choose(m.optC);  // wrong
  EXPECT_EQ(db.SQLSelect("SELECT X, Snoop FROM Clone")->IdxField(2), "C");
  EXPECT_EQ(Flags(1), (QStringList{"", "", "", "", "R"}));
  EXPECT_EQ(Counts(m), (QStringList{"3", "2", "1", "60"}));
}

}  // namespace
