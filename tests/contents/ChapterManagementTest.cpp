// The chapter panel of the contents window on the fixture bank: adding, deleting,
// renaming, merging and copying chapters through its buttons, with every question
// answered both ways; the chapter is always the one selected in the list; names are
// compared trimmed and without regard to case; each command changes everything or
// nothing.

#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>

#include "ContentsTestBase.h"
#include "Fixtures.h"
#include "RealDialogs.h"
#include "TestBase.h"
#include "contents/ChapterNames.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "framework/LineEnds.h"

namespace {

// The panel's two-line messages are joined with a bare carriage return.
const QString kCR = QStringLiteral("\r");
// A name that starts with an accented capital, so the case rules are checked beyond plain ASCII
// letters.
const QString kEclairage = QString::fromUtf8("\xC3\x89" "clairage");

// Runs on the fixture bank, in which Pumps has 4 questions, Ladders 3, Chief's Orders 3 and the
// accented chapter 2. The three Remember rows added here let each command be checked against
// results rows as well as questions.
class ChapterPanelTest : public ContentsTestBase {
 protected:
  // Calls HwTest::SetUp directly and then opens the bank with the extra SQL applied.
  void SetUp() override {
    HwTest::SetUp();
    // Results rows for two chapters.
    OpenForEachTest(
        "INSERT INTO Remember (Chapter, Date, Score) VALUES ('Pumps', 'd1', '80'), "
        "('Pumps', 'd2', '90'), ('Ladders', 'd3', '70');");
  }
  // Each counter binds the chapter as a query parameter, so names with quotes such as "Chief's
  // Orders" need no escaping.
  int Questions(const QString& chapter) { return Count("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {chapter}); }
  int ChapterRows(const QString& chapter) { return Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = ?", {chapter}); }
  int Results(const QString& chapter) { return Count("SELECT COUNT(*) FROM Remember WHERE Chapter = ?", {chapter}); }

  QStringList ListRows() const {
    QStringList rows;
    for (int i = 0; i < w->List1->ListCount(); ++i) rows << w->List1->List(i);
    return rows;
  }
  // Selects the row whose text equals the chapter exactly. The ASSERT only leaves this helper, so
  // a missing chapter fails the test while the caller carries on.
  void Choose(const QString& chapter) {
    const int row = ListRows().indexOf(chapter);
    ASSERT_GE(row, 0) << chapter.toStdString();
    w->List1->SetListIndex(row);
  }
  // Runs a button as the user's click does (outside any other handler).
  void Click(fw::PushButton* b) {
    // Pushes the button from inside App's Dispatch, the way a user's click arrives; the lambda
    // returns true.
    fw::App::Instance().Dispatch([b] {
      b->Push();
      return true;
    });
  }
  // Chooses an operation, types the destination and commits.
  void Commit(fw::PushButton* mode, const QString& destination) {
    // The mode button must come first: it sets the mode that cmdRename carries out, whether that
    // is rename, merge or copy.
    Click(mode);
    w->txtRename->SetText(destination);
    Click(w->cmdRename);
  }
  // The panel at rest: no mode named, the rename box and its button hidden, and Rename available
  // again.
  void ExpectRest() {
    EXPECT_EQ(w->lblSelect->Text(), "");
    EXPECT_FALSE(w->cmdRename->Visible());
    EXPECT_FALSE(w->txtRename->Visible());
    EXPECT_TRUE(w->cmdInput->Enabled());
  }
};

// ---------------------------------------------------------------- names

TEST(ChapterNamesTest, NamesAreComparedTrimmedAndWithoutCase) {
  using contents::NameVerdict;
  // These are the names the typed text is checked against.
  const QStringList existing = {"Pumps", "Chief's Orders", kEclairage, "Ladders"};
  struct Case {
    QString typed;
    QString renaming;
    NameVerdict verdict;
  } cases[] = {
      {"Hazmat", {}, NameVerdict::Ok},
      {"", {}, NameVerdict::Empty},
      {"   ", {}, NameVerdict::Empty},
      {" ladders ", {}, NameVerdict::Taken},
      {"CHIEF'S ORDERS", {}, NameVerdict::Taken},
      {QString::fromUtf8("\xC3\xA9" "CLAIRAGE"), {}, NameVerdict::Taken},
      {"pumps", "Pumps", NameVerdict::Ok},      // a change of case of the chapter itself
      {"Pumps", "Pumps", NameVerdict::Taken},   // no change at all
      {"Ladders", "Pumps", NameVerdict::Taken}, // another chapter's name
      // "All" selects the whole bank: never a chapter's name, in any case or spacing.
      {"All", {}, NameVerdict::Taken},
      {" aLL ", {}, NameVerdict::Taken},
      {"ALL", "Pumps", NameVerdict::Taken},
      {"All Hands", {}, NameVerdict::Ok},
  };
  // Names are compared trimmed and without regard to case, accented letters included. A name equal
  // to the one being renamed is allowed only when its case differs. "All" in any spelling is
  // always taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    EXPECT_EQ(contents::CheckChapterName(c.typed, existing, c.renaming), c.verdict);
  }
  // Trimming removes tabs as well as spaces.
  EXPECT_EQ(contents::StoredChapterName("  Hazmat \t"), "Hazmat");
  // Returns every entry that matches "PUMPS " trimmed and without case. The second exact "Pumps"
  // is dropped as a repeat, leaving "Pumps" and " pumps" in the order they first appear.
  EXPECT_EQ(contents::MatchingChapterNames({"Pumps", " pumps", "Ladders", "Pumps"}, "PUMPS "),
            QStringList({"Pumps", " pumps"}));
}

// ---------------------------------------------------------------- New and Save

TEST_F(ChapterPanelTest, AddNewChapterEntersNewModeAndSaveStoresTheTrimmedName) {
  // New mode clears the source field for typing and allows only Save until the name is stored.
  Click(w->cmdNew);
  EXPECT_EQ(w->lblSource->Text(), "Enter New Chapter Name Below");
  EXPECT_EQ(w->txtNewChapter->Text(), "");
  EXPECT_TRUE(w->txtNewChapter->Enabled());
  EXPECT_TRUE(w->cmdSave->Enabled());
  EXPECT_FALSE(w->cmdNew->Enabled());
  EXPECT_FALSE(w->cmdDelete->Enabled());

  // The blanks at both ends are trimmed before the name is stored; the apostrophe is stored as
  // typed.
  w->txtNewChapter->SetText("  Hazmat O'Brien  ");
  Click(w->cmdSave);
  EXPECT_TRUE(responder().Messages().isEmpty()) << responder().Messages().join("|").toStdString();
  EXPECT_EQ(ChapterRows("Hazmat O'Brien"), 1);
  // A new chapter's row is stored with Line set to 'E'.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = ? AND Line = 'E'", {"Hazmat O'Brien"}), 1);
  EXPECT_EQ(ListRows().last(), "Hazmat O'Brien");
  EXPECT_FALSE(w->cmdSave->Enabled());
  EXPECT_TRUE(w->cmdNew->Enabled());
  EXPECT_TRUE(w->cmdDelete->Enabled());
}

// Each refusal names the chapter in its stored spelling: " ladders " is reported as "Ladders", and
// " aLl " as "All".
TEST_F(ChapterPanelTest, SaveRefusesEmptyAndExistingNames) {
  struct Case {
    QString typed;
    QString message;
  } cases[] = {
      {"", "Please type your new chapter name in the box."},
      {"    ", "Please type your new chapter name in the box."},
      {" ladders ", "You already have a chapter named Ladders. Please choose another name."},
      {"CHIEF'S ORDERS", "You already have a chapter named Chief's Orders. Please choose another name."},
      {QString::fromUtf8("\xC3\xA9" "clairage"),
       "You already have a chapter named " + kEclairage + ". Please choose another name."},
      {"All", "You already have a chapter named All. Please choose another name."},
      {" aLl ", "You already have a chapter named All. Please choose another name."},
  };
  // Counts are taken once before the loop, so any refused case that stored a row or added a list
  // entry shows up.
  const int chapters = Count("SELECT COUNT(*) FROM Chapters");
  const int rows = w->List1->ListCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Messages are cleared for each case, so each case expects exactly one message.
    responder().ClearMessages();
    Click(w->cmdNew);
    w->txtNewChapter->SetText(c.typed);
    Click(w->cmdSave);
    EXPECT_EQ(responder().Messages(), QStringList{c.message});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters"), chapters);
    EXPECT_EQ(w->List1->ListCount(), rows);
    EXPECT_TRUE(w->cmdSave->Enabled());  // the user can correct the name and save again
  }
}

// ---------------------------------------------------------------- Delete Chapter

TEST_F(ChapterPanelTest, DeleteAnsweredNoChangesNothingAndYesRemovesTheChapterEverywhere) {
  // Pumps has 4 questions, 2 results rows and 1 Chapters row. No keeps all of them; Yes removes
  // all three kinds, and only those of Pumps.
  Choose("Pumps");
  const QString question =
      "Do you really want to delete chapter Pumps? This process will remove not only the chapter, but all the "
      "questions associated with this chapter.  This process cannot be undone.";

  responder().AnswerNext(false);
  Click(w->cmdDelete);
  EXPECT_EQ(responder().Messages(), QStringList{question});
  EXPECT_EQ(Questions("Pumps"), 4);
  EXPECT_EQ(Results("Pumps"), 2);
  EXPECT_EQ(ChapterRows("Pumps"), 1);
  EXPECT_TRUE(ListRows().contains("Pumps"));

  responder().ClearMessages();
  responder().AnswerNext(true);
  Click(w->cmdDelete);
  EXPECT_EQ(responder().Messages(), QStringList{question});
  EXPECT_EQ(Questions("Pumps"), 0);
  EXPECT_EQ(Results("Pumps"), 0);
  EXPECT_EQ(ChapterRows("Pumps"), 0);
  EXPECT_EQ(ListRows(), QStringList({"Chief's Orders", kEclairage, "Ladders"}));
  EXPECT_FALSE(w->cmdDelete->Enabled());
  // No neighbouring chapter is left chosen: the choice is the whole bank.
  EXPECT_EQ(w->List1->ListIndex(), -1);
  EXPECT_EQ(w->txtK->Text(), "All");
  EXPECT_EQ(w->txtChapter->Text(), "All");
  // Nothing of the other chapters went.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions"), hwtest::kFixtureQuestionCount - 4);
  EXPECT_EQ(Results("Ladders"), 1);
}

// After a delete the choice is the whole bank with no row selected: the source field
// names no chapter and the high score reads as for the whole bank (none), and Copy
// still asks before it finds no chapter chosen.
TEST_F(ChapterPanelTest, AfterDeleteTheSourceFieldIsEmptyAndNoHighScoreIsShown) {
  // Filling in Line, Minutes and Hours first means the empty fields after the delete prove the
  // delete cleared them.
  ASSERT_TRUE(w->KT9D.SQLExecute("UPDATE Chapters SET Line = '85', Minutes = '12', Hours = '1' WHERE Chapter = 'Pumps'"));
  Choose("Pumps");
  ASSERT_EQ(w->txtNewChapter->Text(), "Pumps");
  ASSERT_EQ(w->txtLastScore->Text(), "85");
  ASSERT_EQ(w->lblScore->Text(), "High Score -->");
  responder().AnswerNext(true);
  Click(w->cmdDelete);
  ASSERT_EQ(ChapterRows("Pumps"), 0);
  EXPECT_EQ(w->List1->ListIndex(), -1);
  EXPECT_EQ(w->txtChapter->Text(), "All");
  EXPECT_EQ(w->txtNewChapter->Text(), "");
  EXPECT_EQ(w->txtLastScore->Text(), "");
  EXPECT_EQ(w->lblScore->Text(), "");
  EXPECT_FALSE(w->lblPercent->Visible());
  EXPECT_EQ(w->txtMinutes->Text(), "");
  EXPECT_EQ(w->txtHours->Text(), "");

  responder().ClearMessages();
  responder().AnswerNext(true);
  // With no row selected, Copy still asks its question, with an empty source between the two
  // spaces, before it refuses.
  Commit(w->cmdCopy, "Ladders");
  EXPECT_EQ(responder().Messages(),
            QStringList({"Are you sure you want to copy the questions from  to Ladders?",
                         "Please select a chapter on the list to copy."}));
  // The refused copy adds nothing to the 4 questions the delete took away.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions"), hwtest::kFixtureQuestionCount - 4);
}

// The delete reads its chapter only from the selected list row. txtChapter, txtK and txtNewChapter
// are set to other names here to show they are ignored.
TEST_F(ChapterPanelTest, DeleteTakesTheChapterFromTheSelectedListRowOnly) {
  // At opening no row is selected while the chapter field names the last session's
  // chapter: nothing is deleted.
  ASSERT_EQ(w->List1->ListIndex(), -1);
  // These fields all name Ladders, but with no row selected the delete must still refuse.
  w->txtChapter->SetText("Ladders");
  w->txtK->SetText("Ladders");
  w->txtNewChapter->SetText("Ladders");
  Click(w->cmdDelete);
  EXPECT_EQ(responder().Messages(), QStringList{"Please select a chapter on the list to delete."});
  EXPECT_EQ(Questions("Ladders"), 3);

  // After "Select All Chapters" the fields say "All"; the list row is what is deleted,
  // and the question names it.
  Choose("Ladders");
  // The fields say "All" and "Pumps" while the Ladders row is selected; Ladders must be the
  // chapter deleted.
  w->txtK->SetText("All");
  w->txtChapter->SetText("All");
  w->txtNewChapter->SetText("Pumps");
  responder().ClearMessages();
  responder().AnswerNext(true);
  Click(w->cmdDelete);
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(responder().Messages()[0].startsWith("Do you really want to delete chapter Ladders? "));
  EXPECT_EQ(Questions("Ladders"), 0);
  EXPECT_EQ(Results("Ladders"), 0);
  EXPECT_EQ(Questions("Pumps"), 4);
  EXPECT_EQ(Results("Pumps"), 2);
  EXPECT_FALSE(ListRows().contains("Ladders"));
  EXPECT_TRUE(ListRows().contains("Pumps"));
}

// The trigger aborts any delete from Chapters, the last step. Questions and results rows removed
// before it must come back, showing the three deletes run as one transaction.
TEST_F(ChapterPanelTest, DeleteThatFailsPartWayKeepsEverything) {
  // The last step (the Chapters row) fails: the results rows and questions removed
  // before it come back.
  ASSERT_TRUE(hwtest::RunSqlScript(
      mPath, "CREATE TRIGGER keep BEFORE DELETE ON Chapters BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
  // Tells the responder that a write-failure message is expected in this test.
  responder().ExpectWriteFailedMessage();
  Choose("Pumps");
  responder().AnswerNext(true);
  Click(w->cmdDelete);
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages().last())) << responder().Messages().last().toStdString();
  EXPECT_EQ(Questions("Pumps"), 4);
  EXPECT_EQ(Results("Pumps"), 2);
  EXPECT_EQ(ChapterRows("Pumps"), 1);
  EXPECT_TRUE(ListRows().contains("Pumps"));
}

// ---------------------------------------------------------------- Rename

TEST_F(ChapterPanelTest, RenameAnsweredBothWays) {
  // cmdInput enters Rename mode, which shows the rename box and its button and turns Delete off
  // while the mode lasts.
  Choose("Pumps");
  Click(w->cmdInput);
  EXPECT_EQ(w->lblSelect->Text(), "Rename");
  EXPECT_EQ(w->lblSource->Text(), "Source Chapter");
  EXPECT_TRUE(w->txtRename->Visible());
  EXPECT_TRUE(w->cmdRename->Visible());
  EXPECT_FALSE(w->cmdDelete->Enabled());
  w->txtRename->SetText("  Pump Operations ");

  responder().AnswerNext(false);
  Click(w->cmdRename);
  // The question shows the destination as typed, blanks included, while the stored name below is
  // trimmed. Answering No also returns the panel to rest.
  EXPECT_EQ(responder().Messages(), QStringList{"Do you really want to rename chapter Pumps to   Pump Operations ? "});
  EXPECT_EQ(Questions("Pumps"), 4);
  ExpectRest();

  responder().ClearMessages();
  responder().AnswerNext(true);
  // Commit clicks cmdInput again, because the No above left the panel at rest.
  Commit(w->cmdInput, "  Pump Operations ");
  EXPECT_EQ(responder().Messages().size(), 1);
  EXPECT_EQ(Questions("Pumps"), 0);
  EXPECT_EQ(Questions("Pump Operations"), 4);
  EXPECT_EQ(Results("Pump Operations"), 2);
  EXPECT_EQ(ChapterRows("Pump Operations"), 1);
  EXPECT_EQ(ChapterRows("Pumps"), 0);
  // The renamed chapter keeps its place at the top of the list rather than moving to the end.
  EXPECT_EQ(ListRows(), QStringList({"Pump Operations", "Chief's Orders", kEclairage, "Ladders"}));
  // The choice follows the chapter to its new name.
  EXPECT_EQ(w->List1->Text(), "Pump Operations");
  EXPECT_EQ(w->txtK->Text(), "Pump Operations");
  ExpectRest();
}

// A case with no chapter selected or a blank name is refused before any question and stays in
// Rename mode. A taken name (" ladders", " all ") is asked about first, then refused with a merge
// hint, and the panel returns to rest.
TEST_F(ChapterPanelTest, RenameRefusals) {
  struct Case {
    bool choose;
    QString destination;
    std::vector<bool> answers;
    QStringList messages;
    bool rest;
  } cases[] = {
      {false, "New Name", {}, {"Please select a chapter on the list to rename."}, false},
      {true, "   ", {}, {"Please type your new chapter name in the box."}, false},
      {true,
       " ladders",
       {true},
       {"Do you really want to rename chapter Pumps to  ladders? ",
        "You have a chapter named  Ladders If you would like to merge these chapters, please click on the Merge "
        "Button."},
       true},
      {true,
       " all ",
       {true},
       {"Do you really want to rename chapter Pumps to  all ? ",
        "You have a chapter named  All If you would like to merge these chapters, please click on the Merge "
        "Button."},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination.toStdString());
    // Clears any selection left by the previous case, so the "no chapter" case starts without one.
    w->List1->SetListIndex(-1);
    if (c.choose) Choose("Pumps");
    responder().ClearMessages();
    for (bool a : c.answers) responder().AnswerNext(a);
    Commit(w->cmdInput, c.destination);
    EXPECT_EQ(responder().Messages(), c.messages);
    EXPECT_EQ(w->lblSelect->Text(), c.rest ? "" : "Rename");
    EXPECT_EQ(Questions("Pumps"), 4);
    EXPECT_EQ(Questions("Ladders"), 3);
    EXPECT_EQ(Results("Pumps"), 2);
    EXPECT_EQ(ChapterRows("Pumps"), 1);
    // No refused rename may create a chapter called All in any case.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE UPPER(Chapter) = 'ALL'"), 0);
    // Cancel returns the panel to rest for the next case.
    Click(w->cmdCancel);
  }
}

// A chapter's name is the student's: every question and message that names it shows it
// as typed, whatever it looks like, and a name naming a file (here a named pipe, which
// would block its reader for good) makes the program read nothing.
TEST_F(ChapterPanelTest, QuestionsNamingAChapterShowItsNameAsTyped) {
  // The named pipe lives in a temporary directory and has mode 0600. A program that opened it for
  // reading would block, and the watchdog detects that.
  QTemporaryDir dir;
  const QString pipe = dir.path() + "/picture";
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  // Real dialogs render the text, so a name read as markup, such as an img tag, would make them
  // load the pipe.
  responder().ShowRealDialogs = true;
  const QString names[] = {"<b>Pumps</b>", "&amp; Ladders <i>", "<img src=\"" + pipe + "\">",
                           "O'Brien's \"Hose\" %1", "<p>Hose</p> &lt;"};
  // Each rename starts from the name the previous case left, so the chapter moves through every
  // name in turn.
  QString current = "Pumps";
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    PipeWatchdog watchdog(pipe.toLocal8Bit(), std::chrono::seconds(5));
    responder().ClearMessages();
    Choose(current);
    responder().AnswerNext(true);
    Commit(w->cmdInput, name);  // rename, asked
    ASSERT_EQ(Questions(name), 4);
    current = name;
    Choose(current);
    responder().AnswerNext(false);
    Click(w->cmdDelete);  // delete, asked and answered No
    EXPECT_FALSE(watchdog.Stop()) << "the program read the file the name points at";
    ASSERT_EQ(responder().Messages().size(), 2);
    ASSERT_EQ(responder().ShownByRealDialogs().size(), 2);
    // Both messages, the rename and the delete question, contain the name unchanged, and the real
    // dialog showed exactly the message with WithLineBreaks applied.
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(responder().Messages()[i].contains(name)) << responder().Messages()[i].toStdString();
      EXPECT_EQ(responder().ShownByRealDialogs()[i].toStdString(),
                fw::WithLineBreaks(responder().Messages()[i]).toStdString());
    }
  }
}

// The last session's chapter is renamed with the chapter, in the same transaction, so
// a later resume finds it; a saved session keeps the name it was saved under.
TEST_F(ChapterPanelTest, RenameCarriesTheLastSessionsChapterAlong) {
  // Settings1.Chapter follows the rename only when it matches Pumps trimmed and without case;
  // Ladders and All stay as they are. The Clone row saved under Pumps keeps its name.
  struct Case {
    QString lastChapter;  // Settings1.Chapter before
    QString after;        // and after renaming Pumps to Pump Operations
  } cases[] = {
      {"Pumps", "Pump Operations"},
      {"PUMPS ", "Pump Operations"},  // stored in another spelling
      {"Ladders", "Ladders"},
      {"All", "All"},
  };
  const QString from = "Pumps";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastChapter.toStdString());
    // Each case resets the last chapter and leaves a single Clone row saved under Pumps.
    ASSERT_TRUE(hwtest::RunSqlScript(mPath, "UPDATE Settings1 SET Chapter = '" + c.lastChapter +
                                                "'; DELETE FROM Clone; INSERT INTO Clone (Chapter, Question) "
                                                "VALUES ('" + from + "', 'saved');"));
    Choose(from);
    responder().AnswerNext(true);
    Commit(w->cmdInput, "Pump Operations");
    EXPECT_EQ(Questions("Pump Operations"), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Settings1 WHERE Chapter = ?", {c.after}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Clone WHERE Chapter = ?", {from}), 1);
    // Back again for the next case.
    Choose("Pump Operations");
    responder().AnswerNext(true);
    Commit(w->cmdInput, "Pumps");
    ASSERT_EQ(Questions("Pumps"), 4);
    responder().ClearMessages();
  }
}

// The trigger refuses any update to Settings1, so the rename fails at that step. Questions,
// Chapters row, results rows and the last chapter all stay under Pumps, which shows they are
// changed together.
TEST_F(ChapterPanelTest, RenameThatFailsLeavesTheLastSessionsChapter) {
  ASSERT_TRUE(hwtest::RunSqlScript(mPath,
                                   "UPDATE Settings1 SET Chapter = 'Pumps';"
                                   "CREATE TRIGGER no_settings BEFORE UPDATE ON Settings1 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
  responder().ExpectWriteFailedMessage();
  Choose("Pumps");
  responder().AnswerNext(true);
  Commit(w->cmdInput, "Pump Operations");
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages().last())) << responder().Messages().last().toStdString();
  EXPECT_EQ(Questions("Pumps"), 4);
  EXPECT_EQ(ChapterRows("Pumps"), 1);
  EXPECT_EQ(Results("Pumps"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Settings1 WHERE Chapter = 'Pumps'"), 1);
}

// A change of letter case alone counts as a rename, and every table takes the new spelling.
TEST_F(ChapterPanelTest, RenameMayChangeOnlyTheLetterCase) {
  Choose("Pumps");
  responder().AnswerNext(true);
  Commit(w->cmdInput, "PUMPS");
  EXPECT_EQ(Questions("PUMPS"), 4);
  EXPECT_EQ(ChapterRows("PUMPS"), 1);
  EXPECT_EQ(Results("PUMPS"), 2);
}

// ---------------------------------------------------------------- Merge

TEST_F(ChapterPanelTest, MergeIntoAnExistingChapterAnsweredBothWays) {
  // The destination " ladders " resolves to the stored "Ladders", so Ladders ends with 4 + 3 = 7
  // questions.
  Choose("Pumps");
  responder().AnswerNext(false);
  Commit(w->cmdMerge, " ladders ");
  EXPECT_EQ(responder().Messages(), QStringList{"Do you really want to merge chapter Pumps with  ladders ? "});
  EXPECT_EQ(Questions("Pumps"), 4);
  ExpectRest();

  responder().ClearMessages();
  responder().AnswerNext(true);
  Commit(w->cmdMerge, " ladders ");
  EXPECT_EQ(responder().Messages().size(), 1);
  // The questions join the chapter under its stored name, keeping their numbers.
  EXPECT_EQ(Questions("Pumps"), 0);
  EXPECT_EQ(Questions("Ladders"), 7);
  // The fourth Pumps question keeps QNUM 4 and Call 4 after the move, even though Ladders already
  // had questions.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ladders' AND QNUM = '4' AND Call = '4'"), 1);
  // The source chapter stays, without questions, with its results rows.
  EXPECT_EQ(ChapterRows("Pumps"), 1);
  EXPECT_EQ(Results("Pumps"), 2);
  EXPECT_TRUE(ListRows().contains("Pumps"));
  ExpectRest();
}

// The accented chapter has 2 questions. A destination that does not exist is offered for creation
// first; answering No keeps Merge mode, so cmdRename alone can try again.
TEST_F(ChapterPanelTest, MergeIntoAMissingChapterAsksToCreateIt) {
  Choose(kEclairage);
  const QString create = "You have no chapter named Lighting." + kCR + "Would you like me to create it for you?";

  responder().AnswerNext(false);
  Commit(w->cmdMerge, "Lighting");
  EXPECT_EQ(responder().Messages(), QStringList{create});
  EXPECT_EQ(ChapterRows("Lighting"), 0);
  EXPECT_EQ(w->lblSelect->Text(), "Merge");  // stays in the mode

  responder().ClearMessages();
  responder().AnswerNext(true);   // create it
  responder().AnswerNext(true);   // merge
  // The panel is still in Merge mode, so cmdRename alone repeats the merge: create, then the merge
  // question, then one combined report.
  Click(w->cmdRename);
  EXPECT_EQ(responder().Messages(),
            QStringList({create, "Do you really want to merge chapter " + kEclairage + " with Lighting? ",
                         " Chapter Lighting has been created." + kCR + "All " + kEclairage +
                             " questions have been merged with Lighting questions."}));
  EXPECT_EQ(ChapterRows("Lighting"), 1);
  EXPECT_EQ(Questions("Lighting"), 2);
  EXPECT_EQ(Questions(kEclairage), 0);
  EXPECT_EQ(ListRows().last(), "Lighting");
  ExpectRest();
}

// Without a selected chapter the merge refuses with its own wording. A blank destination is
// refused while the panel stays in Merge mode, and no blank-named chapter is created.
TEST_F(ChapterPanelTest, MergeRefusesWithoutChapterOrDestination) {
  Commit(w->cmdMerge, "Ladders");
  EXPECT_EQ(responder().Messages(), QStringList{"Please select a chapter from the list to move questions from"});
  Click(w->cmdCancel);
  Choose("Pumps");
  responder().ClearMessages();
  Commit(w->cmdMerge, "  ");
  EXPECT_EQ(responder().Messages(), QStringList{"Please type in your detination chapter."});
  EXPECT_EQ(w->lblSelect->Text(), "Merge");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE TRIM(Chapter) = ''"), 0);
  EXPECT_EQ(Questions("Pumps"), 4);
}

// ---------------------------------------------------------------- Copy

TEST_F(ChapterPanelTest, CopyIntoAnExistingChapterAnsweredBothWays) {
  // Sets X, Elephant and Remember on the first Pumps question so the checks below can tell which
  // marks a copy carries.
  ASSERT_TRUE(hwtest::RunSqlScript(mPath,
                                   "UPDATE Questions SET X = 'X', Elephant = 'X', Remember = 'X' "
                                   "WHERE Chapter = 'Pumps' AND QNUM = '1';"));
  Choose("Pumps");
  const QString question = "Are you sure you want to copy the questions from Pumps to LADDERS?";
  responder().AnswerNext(false);
  // The question shows the destination as typed, "LADDERS", even though it resolves to Ladders.
  Commit(w->cmdCopy, "LADDERS");
  EXPECT_EQ(responder().Messages(), QStringList{question});
  EXPECT_EQ(Questions("Ladders"), 3);
  EXPECT_EQ(w->lblSelect->Text(), "Copy");  // No leaves the panel in the mode

  responder().ClearMessages();
  responder().AnswerNext(true);
  // Still in Copy mode after the No, so cmdRename alone repeats the copy.
  Click(w->cmdRename);
  EXPECT_EQ(responder().Messages(),
            QStringList({question, "Mission Accomplished" + kCR +
                                       "All questions have been copied from Pumps to LADDERS."}));
  EXPECT_EQ(Questions("Pumps"), 4);
  // The source keeps its 4 questions and Ladders gains them: 3 + 4 = 7.
  EXPECT_EQ(Questions("Ladders"), 7);
  // A copy keeps the texts, numbers, level, notes, teach text and answered mark; it has
  // no memory flags and no picture.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions q JOIN Questions p ON p.Chapter = 'Pumps' AND q.Chapter = "
                  "'Ladders' AND q.QNUM = p.QNUM AND q.Call = p.Call AND q.Question = p.Question AND q.Answer = "
                  "p.Answer AND q.A = p.A AND q.D = p.D AND q.Memo = p.Memo AND q.Teach = p.Teach AND q.FF = p.FF "
                  "AND q.Remember = p.Remember"),
            4);
  // No copy carries the X or Elephant mark or the picture name checked for.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ladders' AND (X = 'X' OR Elephant = 'X' OR "
                  "Picture = 'pump.png')"),
            0);
  ExpectRest();
}

// Copying a chapter into itself copies only the 3 questions that were there before, giving 6
// rather than looping over its own copies.
TEST_F(ChapterPanelTest, CopyIntoTheChapterItselfCopiesEachQuestionOnce) {
  Choose("Ladders");
  responder().AnswerNext(true);
  Commit(w->cmdCopy, "Ladders");
  EXPECT_EQ(Questions("Ladders"), 6);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions"), hwtest::kFixtureQuestionCount + 3);
}

// "Mission Accomplished" shows only when another program finds the copies in the file,
// also after another program opened and closed the file while the window was open.
TEST_F(ChapterPanelTest, TheAccomplishedMessageShowsOnlyWhenAnotherProgramFindsTheCopies) {
  // Before the copy, another program sees 3 Ladders questions. While the message box is up it must
  // see 7, so the copy is committed to the file before "Mission Accomplished" shows.
  Choose("Pumps");
  const QStringList count = {"SELECT COUNT(*) FROM Questions WHERE Chapter = 'Ladders'"};
  bool ok = false;
  EXPECT_EQ(hwtest::ReadAsAnotherProgram(mPath, count, &ok), QStringList{"3"});
  ASSERT_TRUE(ok);
  QStringList seen;
  responder().WhileMsgBoxOpen([&] { seen = hwtest::ReadAsAnotherProgram(mPath, count); });
  responder().AnswerNext(true);
  Commit(w->cmdCopy, "Ladders");
  EXPECT_TRUE(responder().Messages().last().startsWith("Mission Accomplished")) << responder().Messages().last().toStdString();
  EXPECT_EQ(seen, QStringList{"7"});
}

// Copying into a missing chapter asks three times: copy, create, and copy again. Then two reports
// follow. The messages keep " Command " as typed, while the Chapters row and the list hold the
// trimmed "Command".
TEST_F(ChapterPanelTest, CopyIntoANewChapterAsksThreeQuestions) {
  Choose("Chief's Orders");
  responder().AnswerNext(true);  // copy
  responder().AnswerNext(true);  // create
  responder().AnswerNext(true);  // copy, asked again
  Commit(w->cmdCopy, " Command ");
  const QString copyQuestion = "Are you sure you want to copy the questions from Chief's Orders to  Command ?";
  EXPECT_EQ(responder().Messages(),
            QStringList({copyQuestion,
                         "You have no chapter named  Command ." + kCR + "Would you like me to create it for you?",
                         copyQuestion,
                         "Mission Accomplished" + kCR + "All questions have been copied from Chief's Orders to  Command .",
                         " Chapter  Command  has been created." + kCR +
                             "All Chief's Orders questions have been copied to  Command "}));
  EXPECT_EQ(ChapterRows("Command"), 1);
  EXPECT_EQ(Questions("Command"), 3);
  EXPECT_EQ(Questions("Chief's Orders"), 3);
  EXPECT_EQ(ListRows().last(), "Command");
  ExpectRest();
}

// The new chapter is created on the second Yes and stays, empty, when the repeated copy question
// is answered No. The panel stays in Copy mode and no report follows.
TEST_F(ChapterPanelTest, DecliningTheRepeatedCopyQuestionKeepsTheNewChapterOnly) {
  Choose("Pumps");
  responder().AnswerNext(true);
  responder().AnswerNext(true);
  responder().AnswerNext(false);
  Commit(w->cmdCopy, "Hydraulics");
  EXPECT_EQ(responder().Messages().size(), 3);  // no creation message
  EXPECT_EQ(ChapterRows("Hydraulics"), 1);
  EXPECT_EQ(Questions("Hydraulics"), 0);
  EXPECT_EQ(w->lblSelect->Text(), "Copy");
}

// Unlike Rename and Merge, Copy asks its question before it checks its inputs. A missing selection
// or an empty destination is refused only after the Yes, and the bank keeps its fixture count.
TEST_F(ChapterPanelTest, CopyRefusalsComeAfterItsQuestion) {
  responder().AnswerNext(true);
  Commit(w->cmdCopy, "Ladders");
  EXPECT_EQ(responder().Messages(),
            QStringList({"Are you sure you want to copy the questions from  to Ladders?",
                         "Please select a chapter on the list to copy."}));
  Click(w->cmdCancel);
  Choose("Pumps");
  responder().ClearMessages();
  responder().AnswerNext(true);
  Commit(w->cmdCopy, "");
  EXPECT_EQ(responder().Messages(), QStringList({"Are you sure you want to copy the questions from Pumps to ?",
                                                 "Please type in your detination chapter."}));
  EXPECT_EQ(w->lblSelect->Text(), "Copy");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions"), hwtest::kFixtureQuestionCount);
}

// Cancel after New and then Copy clears the rename box and the mode, but Save and the source field
// stay enabled as New mode left them.
TEST_F(ChapterPanelTest, CancelReturnsThePanelToRest) {
  Click(w->cmdNew);
  Click(w->cmdCopy);
  w->txtRename->SetText("Something");
  Click(w->cmdCancel);
  ExpectRest();
  EXPECT_EQ(w->txtRename->Text(), "");
  EXPECT_EQ(w->lblSource->Text(), "Source");
  EXPECT_FALSE(w->lblDes->Visible());
  EXPECT_TRUE(w->cmdNew->Enabled());
  EXPECT_TRUE(w->cmdDelete->Enabled());
  EXPECT_TRUE(w->cmdSave->Enabled());         // Save stays as New mode left it
  EXPECT_TRUE(w->txtNewChapter->Enabled());  // and so does the source field
}

// ---------------------------------------------------------------- by mouse and keyboard

// Mouse clicks and typing as the toolkit delivers them, so the panel is driven the way
// the user drives it.
class ChapterPanelClickTest : public ChapterPanelTest {
 protected:
  // Sends a left press and release at a point local to the target, with the matching global
  // position, then calls Pump(10) before returning.
  static void ClickAt(QWidget* target, const QPoint& at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    Pump(10);
  }
  static void ClickButton(fw::PushButton* b) { ClickAt(b->Widget(), b->Widget()->rect().center()); }
  // The list is shown by a QTreeWidget. The row must match exactly once, and it is scrolled into
  // view so the click lands on its visible rectangle in the viewport.
  static void ClickRow(fw::ListBox* list, const QString& text) {
    auto* tree = qobject_cast<QTreeWidget*>(list->Widget());
    ASSERT_NE(tree, nullptr);
    const auto items = tree->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    tree->scrollToItem(items[0]);
    ClickAt(tree->viewport(), tree->visualItemRect(items[0]).center());
  }
  // Clicks the field to focus it, then sends a press and release for each character, carrying only
  // its text with key code 0.
  static void Type(fw::TextField* field, const QString& text) {
    ClickAt(field->Widget(), field->Widget()->rect().center());
    for (const QChar ch : text) {
      QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(field->Widget(), &down);
      QApplication::sendEvent(field->Widget(), &up);
    }
    Pump(10);
  }
};

// The whole sequence runs on real events: new, save, select, rename, delete.
TEST_F(ChapterPanelClickTest, ChapterCreatedRenamedAndDeletedByClicking) {
  w->Show();
  Pump(50);

  ClickButton(w->cmdNew);
  Type(w->txtNewChapter, "Hose Loads");
  ClickButton(w->cmdSave);
  EXPECT_EQ(ChapterRows("Hose Loads"), 1);
  EXPECT_EQ(ListRows().last(), "Hose Loads");

  ClickRow(w->List1, "Hose Loads");
  EXPECT_EQ(w->txtChapter->Text(), "Hose Loads");
  ClickButton(w->cmdInput);
  Type(w->txtRename, "Hose Lays");
  responder().AnswerNext(true);
  ClickButton(w->cmdRename);
  EXPECT_EQ(ChapterRows("Hose Lays"), 1);
  EXPECT_EQ(ChapterRows("Hose Loads"), 0);
  EXPECT_EQ(w->List1->Text(), "Hose Lays");

  responder().AnswerNext(true);
  ClickButton(w->cmdDelete);
  EXPECT_EQ(ChapterRows("Hose Lays"), 0);
  EXPECT_FALSE(ListRows().contains("Hose Lays"));
  EXPECT_EQ(w->List1->ListIndex(), -1);
  EXPECT_FALSE(w->cmdDelete->Enabled());
  // The only two messages are the rename question and the delete question.
  EXPECT_EQ(responder().Messages().size(), 2) << responder().Messages().join("|").toStdString();
  // After the new chapter is deleted, the four fixture chapters remain.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Chapters"), 4);
}

// A chapter name pasted whole into the field is stored whole: the field has no length
// limit of its own, so a text past the toolkit's default of 32767 characters is not cut.
TEST_F(ChapterPanelClickTest, APastedChapterNameOfAHundredThousandCharactersIsStoredWhole) {
  w->Show();
  Pump(50);
  QString name;
  // Builds a text of at least 100000 characters. It is then cut to 99999 characters plus "Z",
  // exactly 100000, with no blank at either end for the save to trim.
  for (int i = 0; name.size() < 100000; ++i) name += QString("Hose Loads %1 ").arg(i);
  name = name.left(99999) + "Z";  // no blank at either end to trim
  ClickButton(w->cmdNew);
  QApplication::clipboard()->setText(name);
  ClickAt(w->txtNewChapter->Widget(), w->txtNewChapter->Widget()->rect().center());
  // Ctrl+V pastes the clipboard text into the focused field, as the user's paste would.
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(w->txtNewChapter->Widget(), &paste);
  EXPECT_EQ(w->txtNewChapter->Text().size(), 100000);
  ClickButton(w->cmdSave);
  EXPECT_TRUE(responder().Messages().isEmpty()) << responder().Messages().join("|").toStdString().substr(0, 200);
  EXPECT_EQ(ChapterRows(name), 1);
}

}  // namespace
