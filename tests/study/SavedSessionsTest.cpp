// Saved sessions: saving the set on show into Clone under a new number, the list of
// saved sessions, resuming one on its own rows and deleting one or all.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <functional>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

// Shown after every save attempt that does not fail, including one with no rows to store.
const QString kDone = "Cloning Operation Completed";

class SavedSessionsTest : public LevelButtonStudyTest {
 protected:
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  // A session of Ladders on its second question with counts, saved.
  frmMain& BusySession(const QString& chapter = "Ladders") {
    frmMain& m = StartSession(chapter);
    Run([&] { m.cmdNext->Push(); });
    m.txtCorrect->SetText("3");
    m.txtIncorrect->SetText("1");
    m.txtScore->SetText("75");
    return m;
  }
  static void Save(frmMain& m) { Run([&] { m.cmdClone->Push(); }); }
  static void OpenList(frmMain& m) { Run([&] { m.cmdRecall->Push(); }); }
  // Reads the first five columns of each list row, joined with "|".
  static QStringList ListRows(frmMain& m) {
    QStringList rows;
    for (int r = 0; r < m.List2->ListCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < 5; ++c) cells << m.List2->Cell(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
  // `where` is pasted into the SQL as is; the default "1" counts every row.
  int Rows(const QString& where = "1") { return Value("SELECT COUNT(*) FROM Clone WHERE " + where).toInt(); }
  // -1 clears the selection.
  void Choose(frmMain& m, int row) { m.List2->SetListIndex(row); }
};

TEST_F(SavedSessionsTest, SavingCopiesEveryQuestionWithTheSessionsCountsUnderTheNextNumber) {
  frmMain& m = BusySession();
  const QString date = m.lblDate->Text(), time = m.lblTime->Text();
  responder().ClearMessages();
  Save(m);
  EXPECT_EQ(responder().Messages(), QStringList{kDone});
  // One row per question of the set, stored in set order under session number 1. MarkLast keeps
  // the Call on show, 11.
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Value("SELECT group_concat(Call) FROM (SELECT Call FROM Clone ORDER BY rowid)"), "10,11,12");
  EXPECT_EQ(Rows("Bookmark = '1' AND Right = '3' AND Wrong = '1' AND Score = '75' AND MarkLast = '11'"), 3);
  EXPECT_EQ(Rows("Date = '" + date + "' AND Time = '" + time + "'"), 3);
  // Each question's own columns, trimmed; the flags left empty.
  EXPECT_EQ(Value("SELECT Question || '|' || Answer || '|' || QNUM || '|' || A || '|' || Chapter || '|' || Teach || "
                  "'|' || Memo FROM Clone WHERE Call = '11'"),
            "How many rungs above the roof edge should a ladder reach?|B|2|First answer to 11|Ladders|Teach text "
            "11|NTQ SCQ");
  // The copied rows start with no flags, whatever the bank holds.
  EXPECT_EQ(Rows("IFNULL(X, '') || IFNULL(Elephant, '') || IFNULL(FF, '') || IFNULL(Remember, '') = ''"), 3);
  // The window stands on the first question; the bookmark label holds the position saved.
  EXPECT_EQ(m.txtCall->Text(), "10");
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.lblB->Text(), "2");
  EXPECT_EQ(m.txtCorrect->Text(), "3");
  // No busy cursor is left once the save finishes.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// "Cloning Operation Completed" shows only when another program finds the saved session
// in the file, also after another program opened and closed the file meanwhile.
TEST_F(SavedSessionsTest, TheCompletedMessageShowsOnlyWhenAnotherProgramFindsTheSession) {
  frmMain& m = BusySession();
  bool ok = false;
  // Checks first that a separate reader works and sees an empty Clone.
  EXPECT_EQ(hwtest::ReadAsAnotherProgram(db.DatabaseFile(), {"SELECT COUNT(*) FROM Clone"}, &ok), QStringList{"0"});
  ASSERT_TRUE(ok);
  QStringList seen;
  responder().ClearMessages();
  // The read runs while the message box is open. Seeing 3 rows means they are committed before the
  // message is shown.
  responder().WhileMsgBoxOpen([&] { seen = hwtest::ReadAsAnotherProgram(db.DatabaseFile(), {"SELECT COUNT(*) FROM Clone"}); });
  Save(m);
  EXPECT_EQ(responder().Messages(), QStringList{kDone});
  EXPECT_EQ(seen, QStringList{"3"});
}

// A save whose insert fails part way keeps no row of the session, never says it was
// completed, and tells the engine's reason.
TEST_F(SavedSessionsTest, ASaveThatFailsPartWayKeepsNothingAndSaysSo) {
  // The trigger aborts the third insert (Call 12), after Calls 10 and 11 would already be in.
  ASSERT_TRUE(db.SQLExecute("CREATE TRIGGER refuse BEFORE INSERT ON Clone WHEN NEW.Call = '12' "
                            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
  responder().ExpectWriteFailedMessage();
  frmMain& m = BusySession();
  responder().ClearMessages();
  Save(m);
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages()[0])) << responder().Messages()[0].toStdString();
  EXPECT_TRUE(responder().Messages()[0].contains("refused by the test")) << responder().Messages()[0].toStdString();
  // No row of the attempt stays, the window's counts are unchanged and the cursor is restored.
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(m.txtCorrect->Text(), "3");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SavedSessionsTest, NumbersFollowTheLastRowInStorageOrder) {
  frmMain& m = BusySession();
  // All steps save from one window, so each save adds a session. The number is one more than the
  // Bookmark of the last row by rowid, or 1 for an empty table.
  struct Step {
    const char* what;
    std::function<void()> before;
    QString number;
  } steps[] = {
      {"empty table", [] {}, "1"},
      {"after a session", [] {}, "2"},
      {"after deleting the last", [this] { ASSERT_TRUE(db.SQLExecute("DELETE FROM Clone WHERE Bookmark = '2'")); },
       "2"},
      {"after Delete All", [this] { ASSERT_TRUE(db.SQLExecute("DELETE FROM Clone")); }, "1"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.before();
    Save(m);
    EXPECT_EQ(Value("SELECT Bookmark FROM Clone ORDER BY rowid DESC LIMIT 1"), s.number);
    EXPECT_EQ(m.txtCloneNum->Text(), s.number);
  }
}

TEST_F(SavedSessionsTest, SavingAnEmptySetStoresNothingAndUsesNoNumber) {
  // Hydrants has no questions, so reordering on it empties the set on show.
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Hydrants', 'E')"));
  frmMain& m = BusySession();
  m.txtK->SetText("Hydrants");
  Run([&] { m.HandleMenu(MenuBar2()->Child("QuestionsOrderQuestions")); });
  ASSERT_EQ(m.txtCount->Text(), "0");
  responder().ClearMessages();
  Save(m);
  EXPECT_EQ(responder().Messages(), QStringList{kDone});
  EXPECT_EQ(Rows(), 0);
  m.txtK->SetText("Ladders");
  Run([&] { m.HandleMenu(MenuBar2()->Child("QuestionsOrderQuestions")); });
  Save(m);
  // The empty save used no number: the first real save is still session 1.
  EXPECT_EQ(Value("SELECT DISTINCT Bookmark FROM Clone"), "1");
}

TEST_F(SavedSessionsTest, TheListShowsOneRowPerSessionInSavingOrder) {
  frmMain& m = BusySession();
  OpenList(m);
  // An empty table lists one blank row, and choosing it enables neither Load nor Delete.
  EXPECT_EQ(ListRows(m), QStringList{"||||"}) << "an empty table's one empty row";
  Choose(m, 0);
  EXPECT_FALSE(m.cmdLoad->Enabled());
  EXPECT_FALSE(m.cmdDelete2->Enabled());
  Run([&] { m.cmdCancel2->Push(); });

  Save(m);
  // Changing the level between saves still lists both sessions as Ladders, each with its own
  // score.
  Run([&] { m.HandleMenu(MenuBar2()->Child("QuestionsDisplayLevel2QuestionsOnly")); });
  m.txtScore->SetText("50");
  Save(m);
  OpenList(m);
  EXPECT_EQ(m.List2->Heading(0), "ID");
  EXPECT_EQ(m.List2->Heading(4), "Score");
  const QString when = m.lblTime->Text() + "|" + m.lblDate->Text();
  // Columns are ID, time, date, chapter and score. Nothing is chosen until a row is clicked.
  EXPECT_EQ(ListRows(m), (QStringList{"1|" + when + "|Ladders|75", "2|" + when + "|Ladders|50"}));
  EXPECT_EQ(m.txtID->Text(), "");
  EXPECT_FALSE(m.cmdLoad->Enabled());
  Choose(m, 1);
  EXPECT_EQ(m.txtID->Text(), "2");
  EXPECT_EQ(m.txtChapter2->Text(), "Ladders");
  EXPECT_TRUE(m.cmdLoad->Enabled());
  EXPECT_TRUE(m.cmdDelete2->Enabled());
  Choose(m, -1);
  EXPECT_EQ(m.txtID->Text(), "");
  EXPECT_FALSE(m.cmdDelete2->Enabled());
}

TEST_F(SavedSessionsTest, LoadResumesTheSessionOnItsOwnRows) {
  frmMain& m = BusySession();
  // The set is now on Call 12 at position 3; these are the values the load must restore.
  Run([&] { m.cmdNext->Push(); });  // saved on Call 12, position 3
  Save(m);
  // A session over all chapters goes on meanwhile.
  Run([&] { m.cmdExit->Push(); });
  frmMain& other = StartSession("All");
  OpenList(other);
  Choose(other, 0);
  responder().ClearMessages();
  responder().AnswerNext(false);
  // Double-clicking asks the same question as Load, and No leaves the list panel open.
  Run([&] { other.List2->Raise("DoubleClick"); });
  EXPECT_EQ(responder().Messages(), QStringList{"Are you sure you would like to resume Saved Session 1? "});
  EXPECT_TRUE(other.CanRecall->Visible()) << "No keeps the panel";

  responder().AnswerNext(true);
  // The row chosen earlier is still selected, so Load resumes session 1.
  Run([&] { other.cmdLoad->Push(); });
  EXPECT_EQ(other.txtCount->Text(), "3");
  EXPECT_EQ(other.txtCall->Text(), "12");
  EXPECT_EQ(other.txtSet->Text(), "3");
  EXPECT_EQ(other.ProgressBar1->Value(), 3);
  EXPECT_EQ(other.txtKey->Text(), "3");
  EXPECT_EQ((QStringList{other.txtCorrect->Text(), other.txtIncorrect->Text(), other.txtScore->Text()}),
            (QStringList{"3", "1", "75"}));
  EXPECT_EQ(other.txtK->Text(), "Ladders");
  EXPECT_FALSE(other.CanRecall->Visible());
  EXPECT_TRUE(other.Canvas1->Visible());
  EXPECT_TRUE(other.cmdClone->Enabled());
  EXPECT_TRUE(other.cmdRecall->Enabled());
  EXPECT_TRUE(other.cmdTeach2->Visible());
  EXPECT_EQ(other.txtLevel->Text(), "");

  // A wrong answer goes into the saved row, not the bank.
  const QString bank = Value("SELECT X || Elephant || E || Remember FROM Questions WHERE Call = '12'");
  Run([&] { other.optB->SetValue(true); });  // Call 12's answer is A
  Run([&] { other.cmdAnswer2->Push(); });
  // The wrong answer sets the flags and the choice in the saved row, and wrong rises from 1 to 2.
  EXPECT_EQ(Value("SELECT X || Elephant || E || Snoop || Remember FROM Clone WHERE Call = '12'"), "XXXBX");
  EXPECT_EQ(Value("SELECT X || Elephant || E || Remember FROM Questions WHERE Call = '12'"), bank);
  EXPECT_EQ(other.txtIncorrect->Text(), "2");

  // Saving the resumed session makes a new number.
  Save(other);
  EXPECT_EQ(Value("SELECT group_concat(DISTINCT Bookmark) FROM Clone"), "1,2");

  // Exit credits the resumed session's chapter.
  other.txtScore->SetText("90");
  // Exit records the resumed session's chapter, Ladders, not the "All" the window started with.
  Run([&] { other.cmdExit->Push(); });
  EXPECT_EQ(Value("SELECT Chapter FROM Settings1"), "Ladders");
  EXPECT_EQ(Value("SELECT Line FROM Chapters WHERE Chapter = 'Ladders'"), "90");
}

TEST_F(SavedSessionsTest, AResumePointNoRowCarriesStandsOnTheFirstRow) {
  frmMain& m = BusySession();
  Save(m);
  // No row's Call is 99, so the load stands on Call 10 at position 1.
  ASSERT_TRUE(db.SQLExecute("UPDATE Clone SET MarkLast = '99'"));
  OpenList(m);
  Choose(m, 0);
  responder().AnswerNext(true);
  Run([&] { m.cmdLoad->Push(); });
  EXPECT_EQ(m.txtCall->Text(), "10");
  EXPECT_EQ(m.txtSet->Text(), "1");
}

TEST_F(SavedSessionsTest, DeleteAndDeleteAllRemoveExactlyTheirRows) {
  frmMain& m = BusySession();
  // Three saves of three questions: 9 rows, sessions 1 to 3.
  Save(m);
  Save(m);
  Save(m);
  // No runs before Yes, so the Yes round still finds session 2. Row 1 of the list is session 2.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    OpenList(m);
    Choose(m, 1);
    responder().ClearMessages();
    responder().AnswerNext(yes);
    Run([&] { m.cmdDelete2->Push(); });
    EXPECT_EQ(responder().Messages(), QStringList{"Do you really want to delete Session ID 2? "});
    EXPECT_EQ(Rows("Bookmark = '2'"), yes ? 0 : 3);
    EXPECT_EQ(Rows(), yes ? 6 : 9);
    EXPECT_EQ(m.List2->ListCount(), yes ? 2 : 3);
    if (yes) {
      EXPECT_EQ(m.txtID->Text(), "");
      EXPECT_EQ(m.txtChapter2->Text(), "");
      EXPECT_FALSE(m.cmdLoad->Enabled());
    }
    EXPECT_EQ(m.txtCount->Text(), "3") << "the set on show is untouched";
  }
  // Delete All acts on the table regardless of the selection; No keeps the six rows left.
  for (const bool yes : {false, true}) {
    responder().ClearMessages();
    responder().AnswerNext(yes);
    Run([&] { m.cmdDeleteAll->Push(); });
    EXPECT_EQ(responder().Messages(), QStringList{"Do you really want to delete all save Sessions? "});
    EXPECT_EQ(Rows(), yes ? 0 : 6);
    EXPECT_EQ(m.List2->ListCount(), yes ? 0 : 2);
  }
}

// The session on show is deleted: answering stores nothing and counts nothing, and the
// window can still move through its snapshot.
TEST_F(SavedSessionsTest, DeletingTheSessionOnShowLeavesANavigableSnapshot) {
  frmMain& m = BusySession();
  Save(m);
  OpenList(m);
  Choose(m, 0);
  responder().AnswerNext(true);
  Run([&] { m.cmdLoad->Push(); });
  OpenList(m);
  Choose(m, 0);
  responder().AnswerNext(true);
  // Deletes the very session that is loaded.
  Run([&] { m.cmdDelete2->Push(); });
  Run([&] { m.cmdCancel2->Push(); });
  ASSERT_EQ(Rows(), 0);
  const QStringList counts = {m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtCount1->Text(), m.txtScore->Text()};
  // With its saved rows gone, the answer changes no count and stores no row.
  Run([&] { m.optA->SetValue(true); });
  Run([&] { m.cmdAnswer2->Push(); });
  EXPECT_EQ((QStringList{m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtCount1->Text(), m.txtScore->Text()}),
            counts);
  EXPECT_EQ(Rows(), 0);
  // Moving still works on the questions loaded before the deletion.
  Run([&] { m.cmdFirst->Push(); });
  EXPECT_EQ(m.txtCall->Text(), "10");
  Run([&] { m.cmdNext->Push(); });
  EXPECT_EQ(m.txtCall->Text(), "11");
}

TEST_F(SavedSessionsTest, OldLoadResumesFromRecallOrGoesBack) {
  ASSERT_TRUE(db.SQLExecute("UPDATE Recall SET Correct = '4', Incorrect = '2', Score = '66', Count = '6', "
                            "Chapter = 'Chief''s Orders', QNUM = '3', Call = '7'"));
  // txtID is filled by hand because the Recall row is not in the list of saved sessions.
  const QString id = Value("SELECT ID FROM Recall ORDER BY rowid LIMIT 1");
  frmMain& m = BusySession();
  OpenList(m);
  m.txtID->SetText(id);
  responder().AnswerNext(true);
  Run([&] { m.cmdOldLoad->Push(); });
  EXPECT_EQ(m.txtK->Text(), "Chief's Orders");
  EXPECT_EQ(m.txtCall->Text(), "7");
  EXPECT_EQ(m.txtSet->Text(), "3");
  EXPECT_EQ(m.ProgressBar1->Value(), 3);
  // Chief's Orders holds three questions; Call 7 stands at QNUM 3.
  EXPECT_EQ(m.txtCount->Text(), "3");
  EXPECT_EQ((QStringList{m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtScore->Text(), m.txtCount1->Text()}),
            (QStringList{"4", "2", "66", "6"}));
  EXPECT_FALSE(m.CanRecall->Visible());
  EXPECT_TRUE(m.cmdClone->Enabled());

  // A mark that No is expected to clear.
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = 1"));
  const QString settings = Value("SELECT Chapter || Score || Date1 FROM Settings1");
  responder().AnswerNext(false);
  Run([&] { m.cmdOldLoad->Push(); });
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(fw::Get<frmContents>().Visible());
  EXPECT_EQ(Value("SELECT Chapter || Score || Date1 FROM Settings1"), settings);
  // No closes the study window, leaves the settings row as it was, and clears every mark.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Mark WHERE XX <> ''"), "0");
}

}  // namespace
