// Editing the question bank from the study window: the lock state, New and Save, Update
// and Copy, Delete with the chapter numbered through, the two renumbering items, and the
// edit fields' key and level rules.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <vector>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "shell/MenuBars.h"
#include "study/LevelCheck.h"
#include "study/frmMain.h"

namespace {

// Fixture for the editing tests. It builds on the level-button study base and adds helpers that
// drive the study window's menu, lock label and key handlers and read back the Questions table.
class EditingTest : public LevelButtonStudyTest {
 protected:
  // The base set-up runs first so the fixture database is in place before the Settings1 row is
  // changed. The ASSERT stops the test if that update fails.
  void SetUp() override {
    LevelButtonStudyTest::SetUp();
    // A choice answers at once, so a test can mark a position with one click.
    ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET state = 'Bypass Answer Button'"));
  }
  // Whether a study window is open (a closed one may already be gone).
  static bool StudyWindowOpen() {
    // dynamic_cast keeps only study windows; every other open window is skipped. A study window
    // counts only while it is not closed.
    for (fw::Window* win : fw::App::Instance().OpenWindows())
      if (dynamic_cast<frmMain*>(win) && !win->IsClosed()) return true;
    return false;
  }
  // The item is looked up by name on MenuBar2. A missing item records a failure naming it and
  // returns false, so HandleMenu is never called on null. Otherwise the result is whatever
  // HandleMenu returns.
  static bool Choose(frmMain& w, const QString& item) {
    fw::MenuItem* it = MenuBar2()->Child(item);
    EXPECT_NE(it, nullptr) << item.toStdString();
    return it && w.HandleMenu(it);
  }
  // Used to read the lock state from the menu: Unlock and Lock are shown one at a time.
  static bool ItemShown(const QString& item) { return MenuBar2()->Child(item)->Visible(); }
  // Raises the label's MouseDown handler directly, the same path a click on the state label takes.
  static void ClickState(frmMain& w) { w.lblState->Raise("MouseDown"); }
  // Raises KeyDown on the control with only a key string, defaulting to "x". This reaches the
  // form's handler without the toolkit, unlike Press below, which sends real key events to the
  // widget.
  static void Key(fw::Control* c, const QString& key = "x") {
    fw::EventArgs e;
    e.key = key;
    c->Raise("KeyDown", e);
  }
  // One column of each row of a chapter, in storage order.
  QStringList Column(const QString& chapter, const QString& column) {
    QStringList out;
    // The column name has to be pasted into the SQL text; the chapter is bound as a parameter.
    // ORDER BY rowid gives storage order, and IdxField(1) is the first selected column. A failed
    // or empty select gives an empty list.
    auto rs = db.SQLSelect("SELECT " + column + " FROM Questions WHERE Chapter = ? ORDER BY rowid", chapter);
    for (; rs && !rs->Eof(); rs->MoveNext()) out << rs->IdxField(1);
    return out;
  }
  // Counts every chapter's rows, so it can be compared with the fixture's total question count.
  int Rows() { return Value("SELECT COUNT(*) FROM Questions").toInt(); }
  // A session opened as a level button opens it, at a given level code.
  static frmMain& OpenAtLevel(const QString& chapter, const QString& level) {
    // The contents form's key, chapter and level fields are filled before the study window is
    // fetched and shown, standing in for StartSession's way of opening a session.
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText(chapter);
    contents.txtChapter->SetText(chapter);
    contents.txtKL->SetText(level);
    frmMain& w = fw::Get<frmMain>();
    w.Show();
    return w;
  }
  // Moves the study window to a 1-based position with Next.
  static void GoTo(frmMain& w, int position) {
    // First, then one Next for each step past the first. For example, position 3 is First plus two
    // Nexts, and position 1 is First alone.
    w.cmdFirst->Push();
    for (int i = 1; i < position; ++i) w.cmdNext->Push();
  }
};

// ---- lock state ----

TEST_F(EditingTest, LockStateFollowsTheLabelAndTheQuestionsMenu) {
  // A fresh Pumps session starts locked, with only the Unlock item offered.
  frmMain& w = StartSession("Pumps");
  ASSERT_EQ(w.lblState->Text(), "Locked");
  EXPECT_TRUE(ItemShown("QuestionsUnlockQuestions"));
  EXPECT_FALSE(ItemShown("QuestionsLockQuestions"));

  // Checks every control the lock governs. Save stays disabled and Update stays hidden in both
  // states because no key has been typed.
  auto expectState = [&](const QString& state) {
    const bool unlocked = state == "Unlocked";
    EXPECT_EQ(w.lblState->Text(), state);
    // Each field is cast to the common TextEdit type so one initializer list can hold them all.
    for (fw::TextEdit* t : {static_cast<fw::TextEdit*>(w.txtQuestion), static_cast<fw::TextEdit*>(w.txtA),
                            static_cast<fw::TextEdit*>(w.txtB), static_cast<fw::TextEdit*>(w.txtC),
                            static_cast<fw::TextEdit*>(w.txtD), static_cast<fw::TextEdit*>(w.txtNotes),
                            static_cast<fw::TextEdit*>(w.txtLevel), static_cast<fw::TextEdit*>(w.txtAnswer)})
      EXPECT_EQ(t->ReadOnly(), !unlocked) << t->Name().toStdString() << " in " << state.toStdString();
    // Teach, Spell and Image are shown only while unlocked.
    for (fw::PushButton* b : {w.cmdTeach, w.cmdSpell, w.cmdImage}) EXPECT_EQ(b->Visible(), unlocked);
    EXPECT_EQ(w.cmdNew->Enabled(), unlocked);
    EXPECT_EQ(w.cmdDelete->Enabled(), unlocked);
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdSave2->Visible());
    EXPECT_EQ(ItemShown("QuestionsUnlockQuestions"), !unlocked);
    EXPECT_EQ(ItemShown("QuestionsLockQuestions"), unlocked);
  };

  struct Step {
    const char* action;
    const char* after;
  };
  // The label toggles, while the menu items are idempotent. A second unlock stays Unlocked and a
  // second lock stays Locked. The last label click, made from Unlocked, locks.
  const Step steps[] = {
      {"label", "Unlocked"}, {"label", "Locked"},   {"unlock", "Unlocked"}, {"unlock", "Unlocked"},
      {"lock", "Locked"},    {"lock", "Locked"},    {"unlock", "Unlocked"}, {"label", "Locked"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.action);
    const QString a = s.action;
    // Any action other than "label" or "unlock" is taken as the Lock item.
    if (a == "label") ClickState(w);
    else if (a == "unlock") Choose(w, "QuestionsUnlockQuestions");
    else Choose(w, "QuestionsLockQuestions");
    expectState(s.after);
  }
  // A lock leaves the letter on view until the student moves on.
  Choose(w, "QuestionsUnlockQuestions");
  // Locking hides the edit state but not the answer letter; only moving with Next hides it.
  Choose(w, "QuestionsLockQuestions");
  EXPECT_TRUE(w.txtAnswer->Visible());
  w.cmdNext->Push();
  EXPECT_FALSE(w.txtAnswer->Visible());
  // No message was raised by any lock change in this test.
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(EditingTest, OverAllChaptersTheEditorRefusesToUnlockAddOrDelete) {
  frmMain& w = StartSession("All");
  // The text must match the form's message exactly, double spaces included.
  const QString refusal =
      "You can not unlock the questions when displaying all the questions in the database.  Please select a "
      "single chapter to edit add or delete questions.";
  // Four attempts follow: the label, the Unlock item, New, and Delete with a yes answer queued.
  // Each one yields one refusal.
  ClickState(w);
  Choose(w, "QuestionsUnlockQuestions");
  w.cmdNew->Push();
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  // Exactly four messages, all refusals, so none of the attempts went further than refusing.
  EXPECT_EQ(responder().Messages(), QStringList({refusal, refusal, refusal, refusal}));
  EXPECT_EQ(w.lblState->Text(), "Locked");
  EXPECT_FALSE(w.AddMode);
  // The bank still holds the fixture's row count, so nothing was added or deleted.
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
  // Locking still works.
  Choose(w, "QuestionsLockQuestions");
  EXPECT_EQ(w.lblState->Text(), "Locked");
}

TEST_F(EditingTest, CopyButtonFollowsTheLockOnlyWhileTheNotesPanelIsOpen) {
  // Copy needs both conditions: the notes panel open and the questions unlocked. The steps below
  // toggle each condition separately.
  frmMain& w = StartSession("Pumps");
  ClickState(w);  // unlocked, notes panel closed
  EXPECT_FALSE(w.cmdCopy->Visible());
  ClickState(w);
  w.cmdNotes->Push();  // open while locked
  EXPECT_FALSE(w.cmdCopy->Visible());
  ClickState(w);
  EXPECT_TRUE(w.cmdCopy->Visible());
  ClickState(w);
  EXPECT_FALSE(w.cmdCopy->Visible());
  Choose(w, "QuestionsUnlockQuestions");
  EXPECT_TRUE(w.cmdCopy->Visible());
  w.cmdNotes->Push();  // closed: a lock leaves the button alone
  EXPECT_FALSE(w.cmdCopy->Visible());
}

TEST_F(EditingTest, ClickOnTheLabelWhileNewChangesNothing) {
  frmMain& w = StartSession("Pumps");
  ClickState(w);
  w.cmdNew->Push();
  // While adding, the label click is ignored: the state stays New and no message is shown.
  ClickState(w);
  EXPECT_EQ(w.lblState->Text(), "New");
  EXPECT_TRUE(w.AddMode);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

// ---- New and Save ----

TEST_F(EditingTest, NewPresetsTheQuestionAndSaveStoresOneTrimmedRowShownLast) {
  frmMain& w = StartSession("Chief's Orders");
  ClickState(w);
  w.cmdNew->Push();
  EXPECT_EQ(w.lblState->Text(), "New");
  EXPECT_TRUE(w.AddMode);
  // Chief's Orders holds three questions, so New presets the next number, 4, together with a Call,
  // level and Remember value.
  EXPECT_EQ(w.txtQNUM->Text(), "4");
  EXPECT_EQ(w.txtCall->Text(), "13");
  EXPECT_EQ(w.txtLevel->Text(), "2");
  EXPECT_EQ(w.txtRemember->Text(), "R");
  EXPECT_EQ(w.txtQuestion->Text(), "");
  EXPECT_TRUE(w.txtAnswer->Visible());
  EXPECT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled());
  EXPECT_FALSE(w.cmdNew->Enabled());
  EXPECT_FALSE(w.cmdSave2->Visible());

  // Leading spaces and a trailing carriage return check that Save trims each field.
  w.txtQuestion->SetText("  Who calls a mayday?\r");
  // SetText alone does not start the editing posture; the key does, which disables Exit and Next.
  Key(w.txtQuestion);
  EXPECT_FALSE(w.cmdExit->Enabled());
  EXPECT_FALSE(w.cmdNext->Enabled());
  w.txtA->SetText(" The crew ");
  w.txtB->SetText("The chief");
  w.txtC->SetText("Dispatch");
  w.txtD->SetText("Anyone in trouble ");
  w.txtNotes->SetText(" Radio first. ");

  // No letter: refused, nothing stored, nothing typed lost.
  w.cmdSave->Push();
  // Save without a letter answer is refused with one message, before any row is written.
  EXPECT_EQ(responder().Messages(), QStringList{"Please enter a letter answer in the answer box."});
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
  EXPECT_EQ(w.lblState->Text(), "New");
  // The refused Save leaves the typed text exactly as entered, untrimmed.
  EXPECT_EQ(w.txtQuestion->Text(), "  Who calls a mayday?\r");

  w.txtAnswer->SetText("D");
  w.cmdSave->Push();
  ASSERT_EQ(Rows(), hwtest::kFixtureQuestionCount + 1);
  // The columns are joined with '|' so one comparison checks the whole new row. The highest rowid
  // picks the row just inserted.
  const QString row = Value(
      "SELECT Question||'|'||Answer||'|'||QNUM||'|'||Call||'|'||A||'|'||B||'|'||C||'|'||D||'|'||Chapter||'|'||"
      "Memo||'|'||FF||'|'||Remember FROM Questions ORDER BY rowid DESC LIMIT 1");
  // Every text is trimmed; the chapter comes from the session, FF from the level field, and QNUM
  // and Call are kept from the preset.
  EXPECT_EQ(row, "Who calls a mayday?|D|4|13|The crew|The chief|Dispatch|Anyone in trouble|Chief's Orders|"
                 "Radio first.|2|R");
  EXPECT_EQ(w.lblState->Text(), "Unlocked");
  EXPECT_FALSE(w.AddMode);
  EXPECT_EQ(w.txtQuestion->Text(), "Who calls a mayday?");
  // Count and position are both 4, so the saved question is shown as the last of the chapter.
  EXPECT_EQ(w.txtCount->Text(), "4");
  EXPECT_EQ(w.txtSet->Text(), "4");
  EXPECT_EQ(w.txtSqlCall->Text(), "13");
  EXPECT_FALSE(w.cmdSave->Visible());
  EXPECT_TRUE(w.cmdSave2->Visible());
  for (fw::PushButton* b : {w.cmdNew, w.cmdDelete, w.cmdExit, w.cmdFirst, w.cmdLast}) EXPECT_TRUE(b->Enabled());

  // The next New starts from the notes just saved; Next reports the last question.
  w.cmdNew->Push();
  // The notes field keeps its untrimmed text for the next New, although the stored Memo was
  // trimmed; QNUM moves on to 5.
  EXPECT_EQ(w.txtNotes->Text(), " Radio first. ");
  EXPECT_EQ(w.txtQNUM->Text(), "5");
  Choose(w, "QuestionsLockQuestions");
  responder().ClearMessages();
  // Locking gives up the second New and leaves the saved question at position 4 of 4, so Next
  // reports the end.
  w.cmdNext->Push();
  EXPECT_EQ(responder().Messages(), QStringList{"This is the last question."});
}

TEST_F(EditingTest, LockingWhileNewGivesUpTheNewQuestionSoNoUpdateCanWriteItOverAnother) {
  frmMain& w = StartSession("Pumps");
  ClickState(w);
  w.cmdNew->Push();
  w.txtQuestion->SetText("Typed but never saved");
  // Update while the new question is open does nothing at all.
  w.cmdSave2->Push();
  // Update while adding neither clears the typed text nor touches the first stored question.
  EXPECT_EQ(w.txtQuestion->Text(), "Typed but never saved");
  EXPECT_EQ(Column("Pumps", "Question").first(), "Which gauge shows the pressure leaving the pump?");

  // Locking leaves add mode and reloads the shown question from storage.
  Choose(w, "QuestionsLockQuestions");
  EXPECT_EQ(w.lblState->Text(), "Locked");
  EXPECT_FALSE(w.AddMode);
  EXPECT_EQ(w.txtQuestion->Text(), "Which gauge shows the pressure leaving the pump?");
  Choose(w, "QuestionsUnlockQuestions");
  // After unlocking, Update writes back the reloaded question, so the discarded text never reaches
  // any row.
  Key(w.txtQuestion);
  w.cmdSave2->Push();
  EXPECT_EQ(Column("Pumps", "Question").first(), "Which gauge shows the pressure leaving the pump?");
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
}

// Locking while a new question is open leaves Save shown but disabled, whether or not a
// key was typed, and so it stays through later unlocks (by the label and by the menu)
// until New enables it again.
TEST_F(EditingTest, LockingWhileNewLeavesSaveShownButDisabledThroughLaterUnlocks) {
  frmMain& w = StartSession("Pumps");
  struct Case {
    const char* what;
    bool typed;
  };
  // The same sequence runs with and without a typed key. Both start from the locked state the
  // previous pass, or the session start, leaves behind.
  for (const Case& c : {Case{"nothing typed", false}, Case{"a key typed", true}}) {
    SCOPED_TRACE(c.what);
    Choose(w, "QuestionsUnlockQuestions");
    w.cmdNew->Push();
    if (c.typed) Key(w.txtQuestion);
    ASSERT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled());
    Choose(w, "QuestionsLockQuestions");
    EXPECT_EQ(w.lblState->Text(), "Locked");
    // Save remains visible but disabled after the lock.
    EXPECT_TRUE(w.cmdSave->Visible());
    EXPECT_FALSE(w.cmdSave->Enabled());
    ClickState(w);
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    EXPECT_TRUE(w.cmdSave->Visible());
    EXPECT_FALSE(w.cmdSave->Enabled());
    Choose(w, "QuestionsLockQuestions");
    Choose(w, "QuestionsUnlockQuestions");
    EXPECT_TRUE(w.cmdSave->Visible());
    EXPECT_FALSE(w.cmdSave->Enabled());
    // Only a fresh New enables Save again.
    w.cmdNew->Push();
    EXPECT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled());
    // Re-locks so the next case starts from Locked.
    Choose(w, "QuestionsLockQuestions");
  }
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
}

// ---- Update and Copy ----

TEST_F(EditingTest, UpdateWritesTheShownQuestionTrimmedAndShowsItAgain) {
  // Video and Remember are columns the edit fields do not cover. Setting them first shows that
  // Update leaves them as stored.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Video = 'keep.mp4', Remember = 'R' WHERE Call = '2'"));
  frmMain& w = StartSession("Pumps");
  w.cmdNext->Push();
  w.optB->SetValue(true);  // answered here: the session mark goes with the row
  ClickState(w);
  // Padding and a carriage return check that Update trims the field.
  w.txtB->SetText("  A gravel rattle \r");
  Key(w.txtB);
  EXPECT_TRUE(w.cmdSave2->Visible() && w.cmdSave2->Enabled());
  EXPECT_FALSE(w.cmdNext->Visible());
  EXPECT_FALSE(w.cmdExit->Enabled());
  w.txtLevel->SetText("3");
  w.txtImage->SetText("gauge.png");
  // Read before Update, so the expected row holds whatever Remember was stored.
  const QString remembered = Value("SELECT Remember FROM Questions WHERE Call = '2'");
  w.cmdSave2->Push();

  const QString row = Value(
      "SELECT B||'|'||FF||'|'||Picture||'|'||Video||'|'||Remember||'|'||XX||'|'||QNUM FROM Questions WHERE Call = '2'");
  // B is trimmed, FF takes the level, Picture takes the image name, Video and Remember are kept,
  // XX keeps the session mark and QNUM stays 2.
  EXPECT_EQ(row, "A gravel rattle|3|gauge.png|keep.mp4|" + remembered + "|X|2");
  EXPECT_EQ(w.txtB->Text(), "A gravel rattle");
  EXPECT_EQ(w.lblB->Text(), "2");
  EXPECT_EQ(w.txtSet->Text(), "2");
  // After Update the button stays shown but disabled until the next key, and Next comes back.
  EXPECT_FALSE(w.cmdSave2->Enabled());
  EXPECT_TRUE(w.cmdSave2->Visible());
  EXPECT_TRUE(w.cmdNext->Visible());
  for (fw::PushButton* b : {w.cmdNew, w.cmdDelete, w.cmdExit, w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast})
    EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
}

TEST_F(EditingTest, UpdateInAOneLevelSessionShowsTheWholeChapterInStepWithThePosition) {
  // Pumps at level 1 holds two questions (storage positions 1 and 4 of the chapter).
  frmMain& one = OpenAtLevel("Pumps", "1Ch");
  // The level-1 session holds two of the chapter's four questions.
  ASSERT_EQ(one.txtCount->Text(), "2");
  one.cmdNext->Push();  // the intake strainer question, 4th of the chapter
  ClickState(one);
  Key(one.txtA);
  one.cmdSave2->Push();
  // After Update the whole chapter is loaded: count 4, and the edited question keeps its chapter
  // position 4.
  EXPECT_EQ(one.txtCount->Text(), "4");
  EXPECT_EQ(one.txtQuestion->Text(), "Where is the intake strainer fitted?");
  EXPECT_EQ(one.txtSet->Text(), "4");
  // The next answer marks position 4, and Next stops there.
  one.optA->SetValue(true);
  // The answer marks Mark row 4, matching the chapter position rather than the session's old
  // position 2.
  EXPECT_EQ(Value("SELECT XX FROM Mark WHERE ID = '4'"), "X");
  responder().ClearMessages();
  one.cmdNext->Push();
  EXPECT_EQ(responder().Messages(), QStringList{"This is the last question."});
}

TEST_F(EditingTest, UpdateWithRepeatedNumbersShowsTheFirstOfThem) {
  // Every Ladders question is given number 1, so the number alone cannot tell them apart.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET QNUM = '1' WHERE Chapter = 'Ladders'"));
  frmMain& w = StartSession("Ladders");
  w.cmdLast->Push();
  ClickState(w);
  w.txtC->SetText("Changed third");
  Key(w.txtC);
  // The write goes to the last row, but the reload shows the first row with number 1, at position
  // 1.
  w.cmdSave2->Push();
  EXPECT_EQ(Column("Ladders", "C").last(), "Changed third");
  EXPECT_EQ(w.txtQuestion->Text(), "At what angle is a ground ladder climbed?");
  EXPECT_EQ(w.txtSet->Text(), "1");
}

TEST_F(EditingTest, CopyMakesTheSelectedNotesTheTeachTextAndWritesIt) {
  // "Keep the pump primed always." gives a known text to select from.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Memo = 'Keep the pump primed always.' WHERE Call = '1'"));
  frmMain& w = StartSession("Pumps");
  w.cmdNotes->Push();
  ClickState(w);
  ASSERT_TRUE(w.cmdCopy->Visible());
  // Start 5 skips "Keep ", and 15 characters cover "the pump primed" (3+1+4+1+6).
  w.txtNotes->SetSelStart(5);
  w.txtNotes->SetSelLength(15);
  w.cmdCopy->Push();
  EXPECT_EQ(Value("SELECT Teach FROM Questions WHERE Call = '1'"), "the pump primed");
  EXPECT_EQ(w.txtTeach->Text(), "the pump primed");
  EXPECT_TRUE(w.cmdTeach2->Visible());
  // Copy also puts the selection on the system clipboard.
  EXPECT_EQ(QApplication::clipboard()->text(), "the pump primed");
}

// ---- Delete ----

TEST_F(EditingTest, DeleteNumbersTheChapterThroughAndShowsTheQuestionAtTheSamePlace) {
  // Setting every Pumps QNUM and Call to 7 makes the renumbering after a delete visible.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET QNUM = '7', Call = '7' WHERE Chapter = 'Pumps'"));
  struct Case {
    int position;
    const char* shown;
    const char* set;
  };
  // Case one deletes position 2 of 4, and the question that moves up is shown at 2. Case two
  // deletes position 3, now the last of three, and the new last question, at 2, is shown.
  const Case cases[] = {
      {2, "Which valve relieves excess discharge pressure?", "2"},
      {3, "Which valve relieves excess discharge pressure?", "2"},  // the last of three: the new last
  };
  frmMain* w = &StartSession("Pumps");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    GoTo(*w, c.position);
    ClickState(*w);
    responder().AnswerNext(true);
    w->cmdDelete->Push();
    EXPECT_EQ(w->txtQuestion->Text().toStdString(), c.shown);
    EXPECT_EQ(w->txtSet->Text(), c.set);
    // However many rows remain, QNUM and Call must run 1, 2, … through them in storage order.
    const int left = Column("Pumps", "QNUM").size();
    QStringList expected;
    for (int i = 1; i <= left; ++i) expected << QString::number(i);
    EXPECT_EQ(Column("Pumps", "QNUM"), expected);
    EXPECT_EQ(Column("Pumps", "Call"), expected);
    EXPECT_EQ(w->txtCount->Text(), QString::number(left));
    // Toggles the label so the next case's first click unlocks again.
    ClickState(*w);
  }
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount - 2);
  // Other chapters keep their numbers.
  EXPECT_EQ(Column("Ladders", "Call"), QStringList({"10", "11", "12"}));
}

TEST_F(EditingTest, DeleteDeclinedChangesNothing) {
  frmMain& w = StartSession("Pumps");
  w.cmdNext->Push();
  ClickState(w);
  // The confirmation is answered no.
  responder().AnswerNext(false);
  w.cmdDelete->Push();
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
  EXPECT_EQ(w.txtSet->Text(), "2");
  EXPECT_EQ(w.txtQuestion->Text(), "What does cavitation sound like in a pump?");
}

TEST_F(EditingTest, DeletingTheOnlyQuestionOffersANewOneOrGoesBackWithoutASessionResult) {
  // The pass that adds a question saves one numbered 1. The delete below keeps exactly that row,
  // so both passes start with one Ladders question.
  for (const bool add : {true, false}) {
    SCOPED_TRACE(add);
    ASSERT_TRUE(db.SQLExecute("DELETE FROM Questions WHERE Chapter = 'Ladders' AND QNUM <> '1'"));
    // A known Chapter value shows whether leaving wrote a session summary.
    ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET Chapter = 'before'"));
    // The Remember count is read first, so the row count can show that no result row was added.
    const int remembered = Value("SELECT COUNT(*) FROM Remember").toInt();
    frmMain& w = StartSession("Ladders");
    w.optC->SetValue(true);  // a session mark to be emptied on the way out
    ClickState(w);
    responder().AnswerNext(true);
    // The second queued answer replies to the offer to add questions to the emptied chapter.
    responder().AnswerNext(add);
    w.cmdDelete->Push();
    EXPECT_EQ(Column("Ladders", "QNUM").size(), 0);
    EXPECT_EQ(responder().Messages().last(),
              "There are no questions in Chapter Ladders, would you like to add some?");
    if (add) {
      EXPECT_EQ(w.lblState->Text(), "New");
      EXPECT_EQ(w.txtQNUM->Text(), "1");
      EXPECT_EQ(w.txtChapter->Text(), "Ladders");
      // With no questions left, New starts at number 1 at position 0.
      EXPECT_EQ(w.txtSet->Text(), "0");
      w.txtAnswer->SetText("A");
      w.cmdSave->Push();
      EXPECT_EQ(Column("Ladders", "QNUM"), QStringList{"1"});
      w.cmdExit->Push();
    } else {
      // Declining closes the study window, returns to the contents, empties the marks, and writes
      // neither the settings summary nor a result row.
      EXPECT_FALSE(StudyWindowOpen());
      EXPECT_TRUE(fw::Get<frmContents>().Visible());
      EXPECT_EQ(Value("SELECT COUNT(*) FROM Mark WHERE XX <> ''"), "0");
      EXPECT_EQ(Value("SELECT Chapter FROM Settings1"), "before");
      EXPECT_EQ(Value("SELECT COUNT(*) FROM Remember").toInt(), remembered);
    }
    responder().ClearMessages();
    // Runs pending events so the closing window is handled before the next pass opens a session.
    QApplication::processEvents();
  }
}

TEST_F(EditingTest, ADeleteThatFailsHalfwayLeavesTheBankAsItWasAndSaysSo) {
  const QStringList before = Column("Pumps", "QNUM") + Column("Pumps", "Call");
  // The third row of the chapter refuses its new number.
  ASSERT_TRUE(db.SQLExecute(
      "CREATE TRIGGER stop BEFORE UPDATE OF Call ON Questions WHEN NEW.Call = '3' "
      "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  // The write-failure message is announced before the delete that will raise it.
  responder().ExpectWriteFailedMessage();
  // Number 9 on the fourth row makes a partly applied renumbering visible in QNUM.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET QNUM = '9' WHERE Call = '4'"));
  frmMain& w = StartSession("Pumps");
  ClickState(w);
  responder().AnswerNext(true);
  // Deleting the first question would renumber the third remaining row to Call 3, which the
  // trigger aborts.
  w.cmdDelete->Push();
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
  // Both columns are exactly as before the delete, and the row count is unchanged, so none of the
  // delete's writes remained.
  EXPECT_EQ(Column("Pumps", "QNUM"), QStringList({"1", "2", "3", "9"}));
  EXPECT_EQ(Column("Pumps", "Call"), QStringList({"1", "2", "3", "4"}));
  // The two messages are the delete confirmation and the write failure.
  ASSERT_EQ(responder().Messages().size(), 2);
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages().last())) << responder().Messages().last().toStdString();
  EXPECT_EQ(w.txtCount->Text(), "4");
  (void)before;
}

// An edit whose write fails keeps what was typed, still to be stored, and says so once.
TEST_F(EditingTest, AnEditWhoseWriteFailsKeepsTheTypedQuestionToStoreAgain) {
  // The stored questions are captured once, so each pass can check that nothing changed.
  const QStringList stored = Column("Pumps", "Question");
  struct Case {
    const char* write;
    const char* trigger;
  } cases[] = {
      {"Update", "BEFORE UPDATE ON Questions"},
      {"Save", "BEFORE INSERT ON Questions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    // Each pass starts from a reset application state.
    fw::App::Instance().ResetForTests();
    frmMain& w = StartSession("Pumps");
    ClickState(w);
    const bool adding = QString(c.write) == "Save";
    if (adding) w.cmdNew->Push();
    Key(w.txtQuestion);
    w.txtQuestion->SetText("Typed, to be stored");
    w.txtAnswer->SetText("A");
    // The refusing trigger is created only after typing, so only the write itself fails.
    ASSERT_TRUE(db.SQLExecute(QString("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                                  .arg(c.trigger)));
    responder().ExpectWriteFailedMessage();
    responder().ClearMessages();
    (adding ? w.cmdSave : w.cmdSave2)->Push();
    // The failure is reported exactly once.
    ASSERT_EQ(responder().Messages().size(), 1);
    EXPECT_TRUE(IsWriteFailedMessage(responder().Messages()[0])) << responder().Messages()[0].toStdString();
    EXPECT_EQ(w.txtQuestion->Text(), "Typed, to be stored");
    EXPECT_EQ(w.lblState->Text(), adding ? "New" : "Unlocked");
    fw::PushButton* again = adding ? w.cmdSave : w.cmdSave2;
    EXPECT_TRUE(again->Visible() && again->Enabled());
    EXPECT_FALSE(w.cmdExit->Enabled());
    EXPECT_EQ(Column("Pumps", "Question"), stored);
    EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);

    // Stored once the file takes it.
    ASSERT_TRUE(db.SQLExecute("DROP TRIGGER refuse"));
    // With the trigger dropped, the same button stores the kept text.
    again->Push();
    EXPECT_EQ(Column("Pumps", "Question").contains("Typed, to be stored"), true);
    // Undoes the pass's write so the next pass and the row count see the fixture again.
    ASSERT_TRUE(db.SQLExecute(adding ? "DELETE FROM Questions WHERE Question = 'Typed, to be stored'"
                                     : "UPDATE Questions SET Question = 'Which gauge shows the pressure leaving the "
                                       "pump?' WHERE Question = 'Typed, to be stored'"));
  }
}

// ---- renumbering ----

TEST_F(EditingTest, RenumberQuestionNumbersNumbersTheLoadedChapterRowsAndReloadsTheChapter) {
  // Calls 1 to 4 get numbers 1, 2, 4 and 4: one gap and one repeat.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET QNUM = CASE Call WHEN '1' THEN '1' WHEN '2' THEN '2' "
                            "WHEN '3' THEN '4' ELSE '4' END WHERE Chapter = 'Pumps'"));
  frmMain& w = StartSession("Pumps");
  w.cmdLast->Push();
  EXPECT_TRUE(ItemShown("RenumberQuestions"));
  EXPECT_FALSE(ItemShown("RenumberDatabase"));
  // Renumbering is done while locked, then shows the first question at position 1.
  Choose(w, "RenumberQuestions");  // works while locked
  EXPECT_EQ(Column("Pumps", "QNUM"), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(w.txtSet->Text(), "1");
  EXPECT_EQ(w.txtQuestion->Text(), "Which gauge shows the pressure leaving the pump?");

  // A one-level session numbers only the questions it holds.
  w.cmdExit->Push();
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET QNUM = '8' WHERE Chapter = 'Pumps'"));
  // With all four numbered 8, the level-1 session holds storage positions 1 and 4.
  frmMain& one = OpenAtLevel("Pumps", "1Ch");
  Choose(one, "RenumberQuestions");
  // Only the two held rows are numbered, 1 and 2 in order; the others keep 8, and the chapter is
  // reloaded with all four.
  EXPECT_EQ(Column("Pumps", "QNUM"), QStringList({"1", "8", "8", "2"}));
  EXPECT_EQ(one.txtCount->Text(), "4");
}

TEST_F(EditingTest, RenumberDatabaseNumbersTheWholeBankOverAllChapters) {
  // Every Call starts at 1 across all chapters.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Call = '1'"));
  frmMain& w = StartSession("All");
  EXPECT_TRUE(ItemShown("RenumberDatabase"));
  EXPECT_FALSE(ItemShown("RenumberQuestions"));
  Choose(w, "RenumberDatabase");
  QStringList calls, expected;
  auto rs = db.SQLSelect("SELECT Call FROM Questions ORDER BY rowid");
  // Expected Calls run 1..N in rowid order over the whole table.
  for (int i = 1; rs && !rs->Eof(); rs->MoveNext(), ++i) {
    calls << rs->Field("Call");
    expected << QString::number(i);
  }
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(w.txtSet->Text(), "1");
  EXPECT_EQ(w.txtCall->Text(), "1");
}

// ---- edit fields ----

TEST_F(EditingTest, AnyKeyInAnEditFieldStartsTheEditingPostureOnlyWhileEditing) {
  frmMain& w = StartSession("Pumps");
  std::vector<fw::Control*> fields = {w.txtQuestion, w.txtA, w.txtB, w.txtC,
                                      w.txtD,        w.txtNotes, w.txtLevel, w.txtAnswer};
  // Character 8 is Backspace and 28 stands for an arrow, as the comment says; each key is tried in
  // each field.
  const QString keys[] = {"x", QString(QChar(8)), QString(QChar(28))};  // printable, Backspace, an arrow
  for (fw::Control* f : fields) {
    for (const QString& key : keys) {
      SCOPED_TRACE(f->Name().toStdString());
      // Locked: nothing changes.
      Choose(w, "QuestionsLockQuestions");
      // Locked: the key changes nothing.
      Key(f, key);
      EXPECT_FALSE(w.cmdSave2->Visible());
      EXPECT_TRUE(w.cmdExit->Enabled());
      // Unlocked: Update comes up, the ways out go.
      Choose(w, "QuestionsUnlockQuestions");
      Key(f, key);
      EXPECT_TRUE(w.cmdSave2->Visible() && w.cmdSave2->Enabled());
      EXPECT_FALSE(w.cmdNext->Visible());
      for (fw::PushButton* b : {w.cmdExit, w.cmdFirst, w.cmdPrevious, w.cmdLast, w.cmdNew, w.cmdDelete})
        EXPECT_FALSE(b->Enabled());
      w.cmdSave2->Push();
      // New: Save stays, Update hidden, navigation and Exit disabled.
      w.cmdNew->Push();
      // While adding, the key keeps Save and keeps Update hidden.
      Key(f, key);
      EXPECT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled());
      EXPECT_FALSE(w.cmdSave2->Visible());
      for (fw::PushButton* b : {w.cmdExit, w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast})
        EXPECT_FALSE(b->Enabled());
      // Locking then unlocking gives up the new question before the next field and key.
      Choose(w, "QuestionsLockQuestions");
      Choose(w, "QuestionsUnlockQuestions");
      w.cmdSave2->Push();
    }
  }
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
}

// A key as the toolkit delivers it to the focused field (pressed and released).
static void Press(fw::Control* c, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  // The framework control is cast to reach its QWidget, so the key goes through Qt's event
  // delivery.
  QWidget* field = static_cast<fw::RectControl*>(c)->Widget();
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  // sendEvent delivers synchronously, so the form has reacted by the time Press returns.
  QApplication::sendEvent(field, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(field, &release);
}

TEST_F(EditingTest, OnlyKeysTypedIntoAFieldStartTheEditingPosture) {
  frmMain& w = StartSession("Pumps");
  // Only unlocked fields can start the posture.
  Choose(w, "QuestionsUnlockQuestions");
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* text;
    bool starts;
  };
  // A modifier alone and the menu shortcut keys do not start editing; letters, Backspace and
  // arrows do.
  const Case cases[] = {
      {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, "", false},
      {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", false},
      {"Alt alone", Qt::Key_Alt, Qt::AltModifier, "", false},
      // Unlock's shortcut reaches the field while its item is hidden; Lock's and Paste's
      // are menu keys too.
      {"Ctrl+U", Qt::Key_U, Qt::ControlModifier, "\x15", false},
      {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, "\x0c", false},
      {"Ctrl+K", Qt::Key_K, Qt::ControlModifier, "\x0b", false},
      {"a letter", Qt::Key_Q, Qt::NoModifier, "q", true},
      {"a capital", Qt::Key_Q, Qt::ShiftModifier, "Q", true},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", true},
      {"an arrow", Qt::Key_Left, Qt::NoModifier, "", true},
  };
  for (fw::Control* f : std::vector<fw::Control*>{w.txtQuestion, w.txtAnswer, w.txtLevel}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(f->Name().toStdString() + ": " + c.what);
      Press(f, c.key, c.mods, QString::fromLatin1(c.text));
      EXPECT_EQ(w.cmdSave2->Visible(), c.starts);
      EXPECT_EQ(w.cmdExit->Enabled(), !c.starts);
      // The comma operator runs lock then unlock, dropping the posture before the next case.
      if (c.starts) Choose(w, "QuestionsLockQuestions"), Choose(w, "QuestionsUnlockQuestions");
    }
  }
  // No key press wrote to the first question.
  EXPECT_EQ(Column("Pumps", "Question").first(), "Which gauge shows the pressure leaving the pump?");
}

TEST_F(EditingTest, LockingAfterAKeyGivesUpTheChangeAndGivesBackTheWaysOut) {
  frmMain& w = StartSession("Pumps");
  // Captured before any edit, so stored.at(1) is the question at position 2.
  const QStringList stored = Column("Pumps", "Question");
  enum class Before { Typed, TypedWhileNew };
  struct Case {
    const char* what;
    Before before;
    bool byLabel;
  };
  const Case cases[] = {
      {"typed, menu lock", Before::Typed, false},
      {"typed, label lock", Before::Typed, true},
      {"typed while adding, menu lock", Before::TypedWhileNew, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts at position 2.
    GoTo(w, 2);
    Choose(w, "QuestionsUnlockQuestions");
    if (c.before == Before::TypedWhileNew) w.cmdNew->Push();
    Key(w.txtQuestion);
    w.txtQuestion->SetText("Typed and never stored");
    if (c.byLabel) ClickState(w);
    else Choose(w, "QuestionsLockQuestions");

    EXPECT_EQ(w.lblState->Text(), "Locked");
    // The lock reloads the stored question, dropping the typed text.
    EXPECT_EQ(w.txtQuestion->Text(), stored.at(1));
    for (fw::PushButton* b : {w.cmdExit, w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast})
      EXPECT_TRUE(b->Visible() && b->Enabled()) << b->Name().toStdString();
    // New and Delete stay off while locked.
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_FALSE(w.cmdSave->Visible() && w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdSave2->Visible());
    // Nothing typed comes back through a later Update.
    Choose(w, "QuestionsUnlockQuestions");
    // A key on another field then Update writes the reloaded question, so the dropped text does
    // not return.
    Key(w.txtA);
    w.cmdSave2->Push();
    Choose(w, "QuestionsLockQuestions");
    EXPECT_EQ(Column("Pumps", "Question"), stored);
  }
  EXPECT_EQ(Rows(), hwtest::kFixtureQuestionCount);
  // The way out works.
  w.cmdExit->Push();
  EXPECT_FALSE(StudyWindowOpen());
}

TEST(LevelCheck, AcceptsOneToThreeAndNamesTheProblemOtherwise) {
  const QString notNumber = "You must enter either 1, 2, 3";
  const QString outOfRange = "You must enter a level of either 1, 2 or 3.";
  struct Case {
    const char* text;
    QString message;
  };
  // Numbers from 1 to 3 are accepted, fractions and padding included, and empty text gives no
  // message. Numbers outside the range, such as 0, 4, -1 and 3.01, get the range message. Text
  // that is not a plain number, such as "1x", "nan" and "inf", gets the other message.
  const Case cases[] = {{"1", ""},          {"3", ""},          {"2.5", ""},        {" 2 ", ""},
                        {"", ""},           {"0", outOfRange},  {"4", outOfRange},  {"-1", outOfRange},
                        {"3.01", outOfRange}, {"x", notNumber}, {"1x", notNumber},  {"nan", notNumber},
                        {"inf", notNumber}};
  // The text is printed with any failure to name the case.
  for (const Case& c : cases) EXPECT_EQ(study::LevelCheckMessage(c.text), c.message) << c.text;
}

TEST_F(EditingTest, LevelFieldSetsBackToOneAfterTheMessage) {
  frmMain& w = StartSession("Pumps");
  ClickState(w);
  // Each bad entry is reset to 1 on KeyUp, after its message.
  for (const char* typed : {"0", "4", "x"}) {
    w.txtLevel->SetText(typed);
    // The check runs on KeyUp, not KeyDown.
    w.txtLevel->Raise("KeyUp");
    EXPECT_EQ(w.txtLevel->Text(), "1") << typed;
  }
  w.txtLevel->SetText("3");
  w.txtLevel->Raise("KeyUp");
  EXPECT_EQ(w.txtLevel->Text(), "3");
  // Two range messages for 0 and 4, then the number message for "x", in typing order; the valid 3
  // adds none.
  EXPECT_EQ(responder().Messages(),
            QStringList({"You must enter a level of either 1, 2 or 3.", "You must enter a level of either 1, 2 or 3.",
                         "You must enter either 1, 2, 3"}));
}

}  // namespace
