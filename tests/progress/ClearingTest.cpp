// Clearing results through the dialog and speech seams, the name change by Return, the
// stopwatch.

#include <QApplication>
#include <QKeyEvent>

#include "Fixtures.h"
#include "ProgressTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "progress/frmRemember.h"
#include "WindowDriving.h"

namespace {

// A key pressed and released in a control, as the keyboard delivers it.
void PressKey(fw::RectControl* c, int key, Qt::KeyboardModifiers mods) {
  // Press then release, each carrying "\r", sent straight to the control's widget. sendEvent
  // delivers the event before it returns.
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent ev(type, key, mods, "\r");
    QApplication::sendEvent(c->Widget(), &ev);
  }
}

// Seeds Pumps with two sessions, Chief's Orders with one, and Ladders marked "E" with none. An
// extra session row and an extra chapter row name Chief's Orders in other letter cases, giving
// four sessions and four chapter rows.
class ClearingTest : public ProgressTestBase {
 protected:
  frmRemember& Open() {
    Seed({{"Pumps", "95", {"40", "95"}}, {"Chief's Orders", "80", {"80"}}, {"Ladders", "E", {}}},
         "Sam",
         "INSERT INTO Remember (Chapter, Date, Score) VALUES ('chief''s ORDERS', '03/01/26', '70');"
         "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('CHIEF''S orders', '70', '9', '9');");
    frmRemember& w = OpenThroughContents();
    // Speech and messages from opening are cleared, so each test sees only its own.
    speech.Clear();
    responder().ClearMessages();
    return w;
  }
  // Line of every chapter row in rowid order. In Open's seeding this is "95", "80", "E", "70".
  QStringList Lines() { return Column("SELECT Line FROM Chapters ORDER BY rowid"); }
  // Minutes and hours joined as "m/h" per row, to show a clear leaves study time alone.
  QStringList Times() { return Column("SELECT Minutes || '/' || Hours FROM Chapters ORDER BY rowid"); }
  // Number of session rows in Remember.
  int Sessions() { return int(Column("SELECT Score FROM Remember").size()); }
};

TEST_F(ClearingTest, ClearAllNoKeepsEverything) {
  frmRemember& w = Open();
  // The confirmation question is answered No.
  responder().AnswerNext(false);
  w.cmdErase->Push();
  EXPECT_EQ(responder().Messages(),
            (QStringList{"Do you really want to delete all your session records?  This action cannot be undone! ",
                         "Record Deletion Has Been Cancelled Sam"}));
  ASSERT_EQ(speech.Calls().size(), 2u);
  EXPECT_EQ(speech.Calls()[0].first, "Sam are you sure you want to delete the saved results from all your sessions?  "
                                     "This action cannot be undone!");
  EXPECT_EQ(speech.Calls()[1], (std::pair<QString, bool>{"Record Deletion has been cancelled Sam", false}));
  // All four sessions and the three listed chapters remain.
  EXPECT_EQ(Sessions(), 4);
  EXPECT_EQ(w.List1->ListCount(), 3);
  EXPECT_TRUE(w.cmdWorst->Enabled());
}

TEST_F(ClearingTest, ClearAllYesErasesAndMarksEveryChapter) {
  frmRemember& w = Open();
  const QStringList times = Times();
  responder().AnswerNext(true);
  w.cmdErase->Push();
  EXPECT_EQ(responder().Messages().last(),
            "All data has been erased. You can now resume studying and the building a new database of test results");
  EXPECT_EQ(Sessions(), 0);
  // Every chapter row, the case-variant one included, is marked "E".
  EXPECT_EQ(Lines(), (QStringList{"E", "E", "E", "E"}));
  // Study time survives the erase.
  EXPECT_EQ(Times(), times);
  EXPECT_EQ(w.List1->ListCount(), 0);
  EXPECT_EQ(w.List2->ListCount(), 0);
  EXPECT_FALSE(w.cmdWorst->Enabled());
  // A name change still rebuilds through the disabled button, and shows the name at once.
  w.cmdChangeName->Push();
  hwtest::Type(w.txtChangeName, "Jo ");
  // Character 13 commits the name, and the label shows it with its trailing space.
  w.txtChangeName_KeyDown(QString(QChar(13)));
  EXPECT_EQ(w.lblGraph->Text(), "Lowest Scored Chapters For Jo ");
  EXPECT_FALSE(w.cmdWorst->Enabled());
}

// What "All data has been erased" says is in the file for every other program when it
// shows, also after another program opened and closed the file while the windows were
// open (a backup tool, a second start of the program).
TEST_F(ClearingTest, TheErasedMessageShowsOnlyWhenAnotherProgramFindsTheDataErased) {
  frmRemember& w = Open();
  bool ok = false;
  // Before erasing, another program sees the four sessions.
  EXPECT_EQ(hwtest::ReadAsAnotherProgram(mPath, {"SELECT COUNT(*) FROM Remember"}, &ok), QStringList{"4"});
  ASSERT_TRUE(ok);
  QStringList seen;
  responder().WhileMsgBoxOpen(
      [&] { seen = hwtest::ReadAsAnotherProgram(mPath, {"SELECT COUNT(*) FROM Remember", "SELECT DISTINCT Line FROM Chapters"}); });
  responder().AnswerNext(true);
  w.cmdErase->Push();
  ASSERT_EQ(responder().Messages().size(), 2);
  EXPECT_TRUE(responder().Messages()[1].startsWith("All data has been erased."));
  // What the other program saw while a message box was open already shows the erase: no sessions
  // and every Line "E".
  EXPECT_EQ(seen, (QStringList{"0", "E"}));
}

TEST_F(ClearingTest, ClearAllThatFailsSaysSoAndChangesNothing) {
  frmRemember& w = Open();
  // The trigger aborts every delete from Remember, so the erase fails.
  ASSERT_TRUE(db.SQLExecute("CREATE TRIGGER keep BEFORE DELETE ON Remember BEGIN SELECT RAISE(ABORT, 'kept'); END"));
  responder().ExpectWriteFailedMessage();
  responder().AnswerNext(true);
  w.cmdErase->Push();
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages().last())) << responder().Messages().last().toStdString();
  EXPECT_EQ(Sessions(), 4);
  // Lines are unchanged too, so no part of the erase stays.
  EXPECT_EQ(Lines(), (QStringList{"95", "80", "E", "70"}));
  EXPECT_EQ(w.List1->ListCount(), 3);
  EXPECT_TRUE(w.cmdWorst->Enabled());
}

TEST_F(ClearingTest, ClearOneChapterYesNoAndWithoutAChapter) {
  frmRemember& w = Open();
  ChooseChapter(w, "Chief's Orders");
  // The Chief's Orders count of 2 includes the session named in other letter cases.
  EXPECT_EQ(w.txtNum->Text(), "2");
  responder().AnswerNext(false);
  w.cmdClearChapter->Push();
  EXPECT_EQ(Sessions(), 4);
  // Answering No leaves both the sessions and txtNum alone.
  EXPECT_EQ(w.txtNum->Text(), "2");
  responder().AnswerNext(true);
  w.cmdClearChapter->Push();
  // Both pushes ask the same question, once answered No and once Yes.
  EXPECT_EQ(responder().Messages(),
            (QStringList{"Do you really want to reset your Studying Results for chapter   Chief's Orders ?  This "
                         "process cannot be undone.",
                         "Do you really want to reset your Studying Results for chapter   Chief's Orders ?  This "
                         "process cannot be undone."}));
  // Every session of the chapter in any case goes; only the first matching row is marked.
  EXPECT_EQ(Column("SELECT Chapter FROM Remember ORDER BY rowid"), (QStringList{"Pumps", "Pumps"}));
  EXPECT_EQ(Lines(), (QStringList{"95", "E", "E", "70"}));
  // No refresh: the window still shows the chapter, txtNum lowered by one.
  EXPECT_EQ(w.txtNum->Text(), "1");
  EXPECT_EQ(w.List1->ListCount(), 3);

  // With no chapter chosen, "All" or a name of no chapter row, nothing is asked or changed.
  for (const QString& k : {QString(), QString("All"), QString("Nowhere")}) {
    w.txtK->SetText(k);
    w.cmdClearChapter->Push();
  }
  // No question was added, and both Pumps sessions remain.
  EXPECT_EQ(responder().Messages().size(), 2);
  EXPECT_EQ(Sessions(), 2);
  EXPECT_EQ(Lines(), (QStringList{"95", "E", "E", "70"}));
  // Lowered again down past zero.
  w.txtK->SetText("Pumps");
  w.txtNum->SetText("0");
  responder().AnswerNext(true);
  w.cmdClearChapter->Push();
  // txtNum goes from 0 to −1 without a floor, and the Pumps sessions go.
  EXPECT_EQ(w.txtNum->Text(), "-1");
  EXPECT_EQ(Sessions(), 0);
}

TEST_F(ClearingTest, NameCommittedByReturnOnlyAndStoredAsTyped) {
  frmRemember& w = Open();
  w.cmdChangeName->Push();
  EXPECT_TRUE(w.txtChangeName->Visible());
  hwtest::Type(w.txtChangeName, "  Ann ");
  // Keypad Enter carries the keypad modifier and leaves the box open with nothing stored.
  PressKey(w.txtChangeName, Qt::Key_Enter, Qt::KeypadModifier);  // keypad Enter does not commit
  EXPECT_TRUE(w.txtChangeName->Visible());
  EXPECT_EQ(Column("SELECT Chapter FROM Recall ORDER BY rowid LIMIT 1"), (QStringList{"Sam"}));
  PressKey(w.txtChangeName, Qt::Key_Return, Qt::NoModifier);
  EXPECT_FALSE(w.txtChangeName->Visible());
  // Return stores the name untrimmed, leading and trailing spaces kept, in Recall's first row.
  EXPECT_EQ(Column("SELECT Chapter FROM Recall ORDER BY rowid LIMIT 1"), (QStringList{"  Ann "}));
  EXPECT_EQ(Contents().txtEnterName->Text(), "  Ann ");
  EXPECT_EQ(w.lblName->Text(), "This is a list of the top 10 worst scoring chapters for   Ann ");
  // After the change the window is back on "All", and the chapter clear is disabled.
  EXPECT_EQ(w.txtK->Text(), "All");
  EXPECT_FALSE(w.cmdClearChapter->Enabled());
}

TEST_F(ClearingTest, NameChangeEditsOnlyAnExistingRecallRow) {
  frmRemember& w = Open();
  // With Recall empty, the change has no row to edit.
  ASSERT_TRUE(db.SQLExecute("DELETE FROM Recall"));
  w.cmdChangeName->Push();
  hwtest::Type(w.txtChangeName, "Ann");
  w.txtChangeName_KeyDown(QString(QChar(13)));
  // No row is inserted, yet the contents window still takes the name.
  EXPECT_TRUE(Column("SELECT Chapter FROM Recall").isEmpty());
  EXPECT_EQ(Contents().txtEnterName->Text(), "Ann");
}

TEST_F(ClearingTest, StopwatchCarries) {
  frmRemember& w = Open();
  // Each case gives a starting hours, minutes and seconds and the values expected after one tick.
  struct {
    const char *h, *m, *s, *h2, *m2, *s2;
  } cases[] = {{"0", "0", "0", "0", "0", "1"},
               {"0", "0", "59", "0", "1", "0"},
               {"0", "59", "59", "1", "0", "0"},
               {"2", "59", "59", "3", "0", "0"}};
  for (auto& c : cases) {
    w.txtHours->SetText(c.h);
    w.txtMinutes->SetText(c.m);
    w.txtSeconds->SetText(c.s);
    // One tick adds a second. At 60 seconds it carries into minutes and at 60 minutes into hours,
    // so 2:59:59 becomes 3:0:0. Hours do not wrap.
    w.Timer100->Fire();
    EXPECT_EQ(QStringList({w.txtHours->Text(), w.txtMinutes->Text(), w.txtSeconds->Text()}),
              QStringList({c.h2, c.m2, c.s2}));
  }
}

}  // namespace
