// Leaving a study session through Exit: the settings summary, the results row, the high
// score and study time handed to the contents window for the chapter actually studied,
// the emptied session marks, and the contents window coming back refreshed.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QString>
#include <QTreeWidget>
#include <functional>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Clock.h"
#include "framework/Database.h"
#include "framework/Speech.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

class LeavingTest : public LevelButtonStudyTest {
 protected:
  void SetUp() override {
    LevelButtonStudyTest::SetUp();
    fw::SetTodayForTests("12/13/26");
  }
  void TearDown() override {
    fw::SetTodayForTests({});
    LevelButtonStudyTest::TearDown();
  }

  // Chooses a chapter in the contents window ("All" as "Select All Chapters" does) and
  // presses the both-levels button.
  frmMain& StartSession(const QString& chapter) {
    ChooseInContents(chapter);
    if (chapter != "All") {
      EXPECT_EQ(fw::Get<frmContents>().txtChapter->Text(), chapter);
    }
    return PushBothLevels();
  }
  QString Chapter(const QString& name, const QString& column) {
    return Value("SELECT " + column + " FROM Chapters WHERE Chapter = ?", name);
  }
  void SetChapter(const QString& name, const QString& column, const QString& value) {
    ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET " + column + " = ? WHERE Chapter = ?", value, name));
  }
  int RememberRows() { return Value("SELECT COUNT(*) FROM Remember").toInt(); }
  QString Settings(const QString& column) { return Value("SELECT " + column + " FROM Settings1"); }
};

TEST_F(LeavingTest, ExitRightAfterOpeningKeepsAZeroSessionAndRefreshesTheContentsWindow) {
  frmMain& m = StartSession("Pumps");
  const QString timer = m.txtTimer2->Text(), date = m.lblDate->Text(), time = m.lblTime->Text();
  const QString qnum = m.txtQNUM->Text();
  const int before = RememberRows();
  m.cmdExit->Push();

  for (const char* column : {"Correct", "Incorrect", "Score", "Count"}) EXPECT_EQ(Settings(column), "0") << column;
  EXPECT_EQ(Settings("balloon"), timer);
  EXPECT_EQ(Settings("Date1"), date);
  EXPECT_EQ(Settings("Time1"), time);
  EXPECT_EQ(Settings("Total"), qnum);
  EXPECT_EQ(Settings("Chapter"), "Pumps");
  EXPECT_EQ(RememberRows(), before + 1);
  EXPECT_EQ(Value("SELECT Score || '|' || Chapter || '|' || Date FROM Remember ORDER BY rowid DESC"),
            "0|Pumps|12/13/26");
  EXPECT_EQ(Chapter("Pumps", "Line"), "E");
  EXPECT_EQ(speech.Calls().back(), std::make_pair(QString(" "), true));  // speech stopped

  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  frmContents& c = fw::Get<frmContents>();
  EXPECT_TRUE(c.Visible());
  EXPECT_EQ(c.txtK->Text(), "Pumps");
  EXPECT_TRUE(c.staScores2->Text().startsWith("Pumps\r"));
}

TEST_F(LeavingTest, OnlyAScoreAboveTheStoredOneBecomesTheChaptersHighScore) {
  const struct {
    const char *stored, *score, *after;
  } cases[] = {
      {"E", "50", "50"}, {"", "0", ""},   {"70", "70", "70"}, {"9", "85", "85"},
      {"abc", "1", "1"}, {"99999999999", "100", "99999999999"}, {"E", "", "E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 then %2").arg(c.stored, c.score).toStdString());
    SetChapter("Ladders", "Line", c.stored);
    frmMain& m = StartSession("Ladders");
    m.txtScore->SetText(c.score);
    m.cmdExit->Push();
    EXPECT_EQ(Chapter("Ladders", "Line"), c.after);
    EXPECT_EQ(Settings("Score"), c.score);
  }
}

TEST_F(LeavingTest, StudyTimeAddsHoursAndMinutesAndDropsTheSeconds) {
  SetChapter("Pumps", "Minutes", "58");
  SetChapter("Pumps", "Hours", "2");
  frmMain& m = StartSession("Pumps");
  m.txtHours->SetText("1");
  m.txtMinutes->SetText("5");
  m.txtSeconds->SetText("40");
  m.cmdExit->Push();
  // 58 + 5 minutes carry one hour: 3 minutes, 2 + 1 + 1 hours.
  EXPECT_EQ(Chapter("Pumps", "Minutes"), "3");
  EXPECT_EQ(Chapter("Pumps", "Hours"), "4");
}

// Two copies of the program study the same chapter: the other copy's Exit adds its time
// after this one chose the chapter. This Exit adds its own session to the time stored
// then, so neither session is lost.
TEST_F(LeavingTest, StudyTimeAddsToTheTimeStoredAtExitNotTheTimeReadAtTheChoice) {
  const struct {
    const char *chosen, *meanwhile, *session, *minutes, *hours;
  } cases[] = {
      {"5", "10", "5", "15", "0"},   // 5, another copy's 5, this copy's 5
      {"50", "55", "8", "3", "1"},   // the other copy's time carries this one into an hour
      {"20", "", "7", "7", "0"},     // the other copy's reset of the chapter's time
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + " then " + c.meanwhile);
    SetChapter("Pumps", "Minutes", c.chosen);
    SetChapter("Pumps", "Hours", "0");
    frmMain& m = StartSession("Pumps");
    SetChapter("Pumps", "Minutes", c.meanwhile);  // another copy of the program, on its own connection
    m.txtMinutes->SetText(c.session);
    m.cmdExit->Push();
    EXPECT_EQ(Chapter("Pumps", "Minutes"), c.minutes);
    EXPECT_EQ(Chapter("Pumps", "Hours"), c.hours);
    EXPECT_EQ(fw::Get<frmContents>().txtMinutes->Text(), c.minutes) << "the contents window shows the time stored";
  }
}

TEST_F(LeavingTest, ExitEmptiesEveryMarkAlsoOfPositionsNotVisited) {
  frmMain& m = StartSession("Pumps");
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID IN (1, 2, 3, 500, 20000)"));
  m.cmdExit->Push();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Mark WHERE XX <> ''"), "0");
}

TEST_F(LeavingTest, AfterAChapterSwitchOrAResumeTheStudiedChapterIsCredited) {
  // The popup switches the set to another chapter; a resumed saved session leaves the
  // selector on the chapter of the saved question it shows.
  const struct {
    bool popup;
    const char *switchedLine, *score, *switchedAfter;
  } cases[] = {{true, "60", "75", "75"}, {true, "90", "75", "90"}, {false, "60", "75", "75"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.popup ? "popup " : "resume ") + c.switchedLine);
    SetChapter("Pumps", "Line", "E");
    SetChapter("Ladders", "Line", c.switchedLine);
    SetChapter("Ladders", "Minutes", "10");
    SetChapter("Ladders", "Hours", "");
    SetChapter("Pumps", "Minutes", "");
    frmMain& m = StartSession("Pumps");
    if (c.popup) {
      for (int i = 0; i < m.cmb1->ListCount(); ++i)
        if (m.cmb1->List(i) == "Ladders") m.cmb1->SetListIndex(i);
    } else {
      m.txtK->SetText("Ladders");
    }
    ASSERT_EQ(m.txtK->Text(), "Ladders");
    m.txtScore->SetText(c.score);
    m.txtMinutes->SetText("7");
    m.txtHours->SetText("0");
    m.cmdExit->Push();
    // Compared with the switched chapter's own stored score, and stored there.
    EXPECT_EQ(Chapter("Ladders", "Line"), c.switchedAfter);
    EXPECT_EQ(Chapter("Pumps", "Line"), "E");
    EXPECT_EQ(Chapter("Ladders", "Minutes"), "17");
    EXPECT_EQ(Chapter("Pumps", "Minutes"), "");
    EXPECT_EQ(Settings("Chapter"), "Ladders");
    EXPECT_EQ(fw::Get<frmContents>().txtChapter->Text(), "Ladders");
  }
}

TEST_F(LeavingTest, SessionOverAllChaptersKeepsTheBankNumberAndCreditsNoChapter) {
  frmMain& m = StartSession("All");
  ASSERT_EQ(m.txtK->Text(), "All");
  const QString call = m.txtCall->Text(), shown = m.txtChapter->Text();
  m.txtScore->SetText("80");
  m.cmdExit->Push();
  EXPECT_EQ(Settings("Chapter"), "All");
  EXPECT_EQ(Settings("Total"), call);
  EXPECT_EQ(Value("SELECT Chapter FROM Remember ORDER BY rowid DESC"), shown);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Chapters WHERE Line <> 'E'"), "0");
}

// The path a random run found to an empty chapter in the settings row: Ctrl+Space in
// the contents window's chapter list deselects the chosen row, and Return (the default
// button "New Questions") opens a session on the chapter selector, which Exit stores.
TEST_F(LeavingTest, DeselectedChapterListThenReturnNeverStoresAnEmptyChapter) {
  ChooseInContents("Pumps");
  frmContents& c = fw::Get<frmContents>();
  auto* tree = qobject_cast<QTreeWidget*>(c.List1->Widget());
  ASSERT_NE(tree, nullptr);
  auto key = [](QWidget* target, int k, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  };
  key(tree, Qt::Key_Space, Qt::ControlModifier, " ");
  ASSERT_EQ(c.List1->ListIndex(), -1);
  EXPECT_EQ(c.txtK->Text(), "All");
  EXPECT_EQ(c.txtChapter->Text(), "All");
  EXPECT_FALSE(c.cmdDelete->Enabled());

  key(tree, Qt::Key_Return, Qt::NoModifier, "\r");
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->txtK->Text(), "All");
  fw::App::Instance().Dispatch([m] {
    m->cmdExit->Push();
    return true;
  });
  EXPECT_EQ(Settings("Chapter"), "All");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Remember WHERE TRIM(Chapter) = ''"), "0");
  EXPECT_EQ(c.txtK->Text(), "All");
}

// A file may hold a chapter without a name (older versions stored one): a session on
// it is left without keeping it as the last session, without a results row under no
// chapter, and without crediting the nameless chapter a score or study time.
TEST_F(LeavingTest, ExitNeverStoresOrCreditsAnEmptyChapter) {
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('', 'E', '', '')"));
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Remember) "
                            "VALUES ('Nameless?', 'a', 'b', 'c', 'd', 'A', '', '1', '99', '3', 'R')"));
  ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET Chapter = 'Ladders'"));
  frmContents& c = fw::Get<frmContents>();
  c.Close();
  frmContents& fresh = fw::Get<frmContents>();
  int row = -1;
  for (int i = 0; i < fresh.List1->ListCount(); ++i)
    if (fresh.List1->List(i).isEmpty()) row = i;
  ASSERT_GE(row, 0);
  fresh.List1->SetListIndex(row);
  // The level buttons refuse a chapter without a name; a double click opens it.
  fw::EventArgs click;
  click.row = row;
  fresh.List1->Raise("DoubleClick", click);
  ASSERT_NE(fw::Existing<frmMain>(), nullptr);
  frmMain& m = *fw::Existing<frmMain>();
  ASSERT_EQ(m.txtK->Text(), "");
  m.txtScore->SetText("90");
  m.txtMinutes->SetText("12");
  const int before = RememberRows();
  m.cmdExit->Push();
  EXPECT_EQ(Settings("Chapter"), "Ladders");
  EXPECT_EQ(RememberRows(), before);
  EXPECT_EQ(Value("SELECT Line || '|' || Minutes FROM Chapters WHERE Chapter = ''"), "E|");
  EXPECT_EQ(fw::Get<frmContents>().txtK->Text(), "Ladders");
}

TEST_F(LeavingTest, FileMenuExitLeavesTheSameWayAsTheButton) {
  frmMain& m = StartSession("Ladders");
  m.txtCorrect->SetText("3");
  m.txtIncorrect->SetText("1");
  m.txtScore->SetText("75");
  m.txtCount1->SetText("4");
  const int before = RememberRows();
  m.HandleMenu(MenuBar2()->Child("FileExit"));
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_EQ(Settings("Correct") + Settings("Incorrect") + Settings("Score") + Settings("Count"), "31754");
  EXPECT_EQ(Chapter("Ladders", "Line"), "75");
  EXPECT_EQ(RememberRows(), before + 1);
}

TEST_F(LeavingTest, AnsweredSessionIsKeptWithItsCountsScoreAndSpokenVerdicts) {
  frmMain& m = StartSession("Pumps");
  ASSERT_EQ(m.txtOption->Text(), "Use Answer Button");
  m.chkSpeak->SetValue(true);
  // Pumps: the answers are B, C, A, D. Right, wrong (A for C), right.
  const struct {
    fw::RadioButton* option;
  } clicks[] = {{m.optB}, {m.optA}, {m.optA}};
  for (const auto& c : clicks) {
    c.option->SetValue(true);
    m.cmdAnswer2->Push();
    m.cmdNext->Push();
    Pump(20);  // the deferred clearing of the choice
  }
  auto said = [&](const QString& text) {
    for (const auto& call : speech.Calls())
      if (call.first == text && !call.second) return true;
    return false;
  };
  EXPECT_TRUE(said("Correct!"));
  EXPECT_TRUE(said("Incorrect!"));
  EXPECT_TRUE(said("The Correct Answer was C!"));
  EXPECT_TRUE(said("Third answer to 2"));

  m.cmdExit->Push();
  EXPECT_EQ(Settings("Correct") + "|" + Settings("Incorrect") + "|" + Settings("Score") + "|" + Settings("Count"),
            "2|1|66|3");
  EXPECT_EQ(Chapter("Pumps", "Line"), "66");
  EXPECT_EQ(Value("SELECT Score FROM Remember ORDER BY rowid DESC"), "66");
  frmContents& c = fw::Get<frmContents>();
  EXPECT_TRUE(c.Visible());
  EXPECT_TRUE(c.staScores2->Text().contains("\r66%\r"));
}

// Exit stores the session whole or not at all: when one of its writes fails, nothing of
// the session is stored, the student is told once and the session goes on; the next
// Exit stores it, the study time added once.
TEST_F(LeavingTest, ExitWhoseWriteFailsStoresNothingAndTheSessionGoesOn) {
  const QString told = "The database could not save this change, so nothing of it was stored.";
  const struct {
    const char* refused;  // what the file refuses
    const char* trigger;
  } cases[] = {
      {"the marks", "BEFORE UPDATE ON Mark"},
      {"the settings row", "BEFORE UPDATE ON Settings1"},
      {"the chapter's score and time", "BEFORE UPDATE ON Chapters"},
      {"the results row", "BEFORE INSERT ON Remember"},
  };
  auto stored = [&] {
    return Value("SELECT Correct || '|' || Incorrect || '|' || Score || '|' || Count || '|' || Date1 || '|' || "
                 "balloon FROM Settings1") +
           " " + Value("SELECT Line || '|' || Minutes || '|' || Hours FROM Chapters WHERE Chapter = 'Pumps'") + " " +
           Value("SELECT COUNT(*) FROM Remember") + " " + Value("SELECT COUNT(*) FROM Mark WHERE XX <> ''");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    SetChapter("Pumps", "Line", "10");
    SetChapter("Pumps", "Minutes", "50");
    SetChapter("Pumps", "Hours", "1");
    frmMain& m = StartSession("Pumps");
    m.optB->SetValue(true);  // right
    m.cmdAnswer2->Push();
    m.txtMinutes->SetText("20");
    const QString before = stored();
    ASSERT_TRUE(db.SQLExecute(QString("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                                  .arg(c.trigger)));
    responder().ExpectWriteFailedMessage();
    responder().ClearMessages();
    m.cmdExit->Push();
    ASSERT_EQ(responder().Messages().size(), 1);
    EXPECT_TRUE(responder().Messages()[0].startsWith(told)) << responder().Messages()[0].toStdString();
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(fw::Existing<frmMain>(), &m);
    EXPECT_FALSE(m.IsClosed());
    EXPECT_EQ(m.txtScore->Text(), "100");

    ASSERT_TRUE(db.SQLExecute("DROP TRIGGER refuse"));
    m.cmdExit->Push();
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_EQ(Settings("Score") + "|" + Settings("Count"), "100|1");
    // 50 + 20 minutes, once: 10 minutes and one hour carried.
    EXPECT_EQ(Chapter("Pumps", "Line") + "|" + Chapter("Pumps", "Minutes") + "|" + Chapter("Pumps", "Hours"),
              "100|10|2");
    EXPECT_EQ(Value("SELECT Score FROM Remember ORDER BY rowid DESC"), "100");
  }
}

}  // namespace

namespace {

// Every read-only field and area of the study window is pasted into by every route a
// student has (the Edit menu's Paste and Cut, the keys, a drop, the accessibility
// interface's set, insert and replace); Exit then stores the session's own counts and
// score, never a pasted figure.
TEST_F(LeavingTest, ExitStoresTheSessionsOwnFiguresWhateverWasPastedIntoReadOnlyFields) {
  frmMain& m = StartSession("Pumps");
  m.Show();
  // Pumps: the answers are B, C, A, D. Right, then wrong.
  for (fw::RadioButton* option : {m.optB, m.optA}) {
    option->SetValue(true);
    m.cmdAnswer2->Push();
    m.cmdNext->Push();
    Pump(20);
  }
  const QString pasted = "777" + QString(100000, '7');
  auto edit = [&](const char* item) { m.HandleMenu(MenuBar2()->Child(item)); };
  int reached = 0;
  for (int i = 0; i < m.ControlCount(); ++i) {
    auto* field = dynamic_cast<fw::TextEdit*>(m.Control(i));
    if (!field || !field->ReadOnly()) continue;
    SCOPED_TRACE(field->Name().toStdString());
    const QString own = field->Text();
    QApplication::clipboard()->setText(pasted);
    if (field->IsShown() && hwtest::Focus(field)) {
      ++reached;
      field->SelectAll();
      edit("EditPaste");
      field->SelectAll();
      edit("EditCut");
      edit("EditPaste");
      field->SelectAll();
      for (int key : {Qt::Key_V, Qt::Key_X}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(field->Widget(), &press);
      }
      QKeyEvent typed(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
      QApplication::sendEvent(field->Widget(), &typed);
    }
    field->Paste();  // a window's own Paste button
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field->Widget());
    ASSERT_NE(access, nullptr);
    access->setText(QAccessible::Value, pasted);
    if (QAccessibleEditableTextInterface* e = access->editableTextInterface()) {
      e->insertText(0, "777");
      e->replaceText(0, access->textInterface()->characterCount(), pasted);
    }
    Pump(1);
    EXPECT_EQ(field->Text(), own);
  }
  EXPECT_GE(reached, 5);  // the chapter, question and bank numbers, counts and score at least
  m.cmdExit->Push();
  EXPECT_EQ(Settings("Correct") + "|" + Settings("Incorrect") + "|" + Settings("Score") + "|" + Settings("Count"),
            "1|1|50|2");
  EXPECT_EQ(Chapter("Pumps", "Line"), "50");
  EXPECT_EQ(Value("SELECT Chapter || '|' || Score FROM Remember ORDER BY rowid DESC"), "Pumps|50");
}

}  // namespace
