// The question area's two panels and the multi-chapter test builder: opening and
// closing, moving chapters between the lists, creating the test, Clear Box and Help.

#include <QSet>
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
#include "study/frmInput.h"
#include "study/frmMain.h"

namespace {

// One of the fixture chapters, written as escaped UTF-8 bytes; the tests compare list rows and
// chosen names against this exact string.
const QString kEclairage = QString::fromUtf8("\xC3\x89" "clairage");

// Helpers here drive frmMain's builder panel the way a user would and read the result back from
// its lists, its record set and the visibility of its panels.
class MultiChapterBuilderTest : public LevelButtonStudyTest {
 protected:
  // Runs f inside App::Dispatch; the callback returns true once f has finished, and f is captured
  // by reference.
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  // Invokes the RandomMultiple item of the second menu bar; each use also expects HandleMenu to
  // return false for that item.
  static void OpenBuilder(frmMain& m) {
    Run([&] { EXPECT_FALSE(m.HandleMenu(MenuBar2()->Child("RandomMultiple"))); });
  }
  // Copies the row texts in index order, so comparisons check order as well as content; an empty
  // list gives an empty QStringList.
  static QStringList Rows(fw::ListBox* l) {
    QStringList rows;
    for (int i = 0; i < l->ListCount(); ++i) rows << l->List(i);
    return rows;
  }
  // A double click on a list's row (-1: with no row selected).
  static void DoubleClick(fw::ListBox* l, int row) {
    // The index is set before the event, so the double click acts on that row; -1 leaves no row
    // selected.
    l->SetListIndex(row);
    Run([&] { l->Raise("DoubleClick"); });
  }
  static void Choose(frmMain& m, const QString& chapter) {
    // indexOf gives -1 for a chapter that is not in the available list, so the double click then
    // runs with no selection, which moves nothing.
    DoubleClick(m.List11, static_cast<int>(Rows(m.List11).indexOf(chapter)));
  }
  // Walks rs from first to Eof collecting each Call, then steps back to the saved position. For
  // example, with the form on position 2, MoveFirst is followed by MoveNext until Position()
  // reaches 2.
  static QStringList Calls(frmMain& m) {
    QStringList calls;
    const int at = m.rs->Position();
    for (m.rs->MoveFirst(); !m.rs->Eof(); m.rs->MoveNext()) calls << m.rs->Field("Call");
    m.rs->MoveFirst();
    while (m.rs->Position() < at && !m.rs->Eof()) m.rs->MoveNext();
    return calls;
  }
  // Types the count, then selects every cmb3 row whose text equals level; a level that is not
  // listed leaves the current selection in place.
  static void Create(frmMain& m, const QString& number, const QString& level) {
    m.txtNum->SetText(number);
    for (int i = 0; i < m.cmb3->ListCount(); ++i)
      if (m.cmb3->List(i) == level) m.cmb3->SetListIndex(i);
    Run([&] { m.cmdCreate->Push(); });
  }
  // The question area: shown, builder open or saved sessions open.
  static QString AreaState(frmMain& m) {
    if (m.canChapters->Visible() && !m.Canvas1->Visible()) return "builder";
    if (m.CanRecall->Visible() && !m.Canvas1->Visible() && !m.GroupBox14->Visible() && !m.cmdClone->Enabled() &&
        !m.cmdRecall->Enabled())
      return "sessions";
    if (!m.canChapters->Visible() && !m.CanRecall->Visible() && m.Canvas1->Visible() && m.GroupBox14->Visible() &&
        m.cmdClone->Enabled() && m.cmdRecall->Enabled())
      return "shown";
    return "mixed";
  }
};

TEST_F(MultiChapterBuilderTest, ThePanelsCloseEachOtherAndCancelGivesTheQuestionAreaBack) {
  frmMain& m = StartSession("Pumps");
  Run([&] { m.cmdNext->Push(); });
  const QString call = m.txtCall->Text();
  EXPECT_EQ(AreaState(m), "shown");
  // The answer fields are hidden here so the check after the sessions panel opens shows they were
  // made visible again.
  for (auto* a : {m.txtA, m.txtB, m.txtC, m.txtD}) a->SetVisible(false);

  OpenBuilder(m);
  EXPECT_EQ(AreaState(m), "builder");
  // Opening the sessions panel while the builder is open.
  Run([&] { m.cmdRecall->Push(); });
  EXPECT_EQ(AreaState(m), "sessions") << "the builder closed first";
  for (auto* a : {m.txtA, m.txtB, m.txtC, m.txtD}) EXPECT_TRUE(a->Visible());
  OpenBuilder(m);
  EXPECT_EQ(AreaState(m), "builder") << "the sessions panel closed, CL and R enabled";
  // After the builder reopens over the sessions panel, CL is enabled again.
  EXPECT_TRUE(m.cmdClone->Enabled());
  Run([&] { m.cmdCancel1->Push(); });
  EXPECT_EQ(AreaState(m), "shown");
  // Opening the sessions panel and cancelling it must also return the area to "shown".
  Run([&] { m.cmdRecall->Push(); });
  Run([&] { m.cmdCancel2->Push(); });
  EXPECT_EQ(AreaState(m), "shown");
  // One Next from the start: the question on view and set 2 survive every panel change.
  EXPECT_EQ(m.txtCall->Text(), call);
  EXPECT_EQ(m.txtSet->Text(), "2");
}

TEST_F(MultiChapterBuilderTest, OpeningFillsTheAvailableListAndEmptiesTheChosenOne) {
  frmMain& m = StartSession("Pumps");
  // The available list follows this fixture order on each opening.
  const QStringList chapters = {"Pumps", "Chief's Orders", kEclairage, "Ladders"};
  OpenBuilder(m);
  EXPECT_EQ(Rows(m.List11), chapters);
  EXPECT_TRUE(Rows(m.List12).isEmpty());
  EXPECT_EQ(m.txtCount2->Text(), "0");

  Choose(m, "Chief's Orders");
  Choose(m, "Pumps");
  EXPECT_EQ(Rows(m.List12), (QStringList{"Chief's Orders", "Pumps"}));
  EXPECT_EQ(Rows(m.List11), (QStringList{kEclairage, "Ladders"}));
  EXPECT_EQ(m.txtCount2->Text(), "2");
  // Row 0 of the chosen list is "Chief's Orders"; it goes to the end of the available list, not
  // back to its old place.
  DoubleClick(m.List12, 0);  // back to the end of the available list
  EXPECT_EQ(Rows(m.List11), (QStringList{kEclairage, "Ladders", "Chief's Orders"}));
  EXPECT_EQ(m.txtCount2->Text(), "1");

  // A double click without a selection moves nothing.
  DoubleClick(m.List11, -1);
  DoubleClick(m.List12, -1);
  EXPECT_EQ(Rows(m.List12), QStringList{"Pumps"});
  EXPECT_EQ(m.txtCount2->Text(), "1");

  // Closed and opened again: the count agrees with the (emptied) chosen list.
  Run([&] { m.cmdCancel1->Push(); });
  // Reopening after Cancel refills the available list in full and empties the chosen one.
  OpenBuilder(m);
  EXPECT_EQ(Rows(m.List11), chapters);
  EXPECT_TRUE(Rows(m.List12).isEmpty());
  EXPECT_EQ(m.txtCount2->Text(), "0");
  DoubleClick(m.List12, -1);
  EXPECT_EQ(m.txtCount2->Text(), "0");
}

// pool holds the Calls a draw may return; count is the exact size expected.
struct CreateCase {
  const char* what;
  QStringList chosen;
  QString number, level;
  QStringList pool;
  int count;
};

TEST_F(MultiChapterBuilderTest, CreateTestDrawsFromTheChosenChaptersAtTheLevel) {
  // A chapter whose name has blanks at both ends, with one question stored under that exact name;
  // its case expects 0 questions.
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES (' Hydrants ', 'E')"));
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Questions (Question, Chapter, QNUM, Call, FF) "
                            "VALUES ('Blank-edged', ' Hydrants ', '1', '13', '1')"));
  // 99999999999 is beyond the int range and still yields both matching questions. Nothing chosen,
  // and a count of 0, both give an empty set with no message.
  const CreateCase cases[] = {
      {"level I over two chapters", {"Pumps", "Chief's Orders"}, "10", "Fire Fighter I", {"1", "4", "5"}, 3},
      {"level II", {"Pumps", kEclairage}, "10", "Fire Fighter II", {"2", "9"}, 2},
      {"both = every level", {"Chief's Orders", "Ladders"}, "4", "Both Levels", {"5", "6", "7", "10", "11", "12"}, 4},
      {"a count above the matches", {kEclairage}, "99999999999", "Both Levels", {"8", "9"}, 2},
      {"a name with blanks at its ends", {" Hydrants "}, "5", "Both Levels", {}, 0},
      {"nothing chosen", {}, "5", "Both Levels", {}, 0},
      {"a count of 0", {"Pumps"}, "0", "Both Levels", {}, 0},
  };
  for (const CreateCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a reset app, so forms from the previous case do not carry over.
    fw::App::Instance().ResetForTests();
    frmMain& m = StartSession("Ladders");
    // Moving to question 2 first lets the set "1" and progress 1 checks show that the new test
    // starts at its first question.
    Run([&] { m.cmdNext->Push(); });
    // Creating a test must leave these two fields as they were.
    const QString k = m.txtK->Text(), kl = m.txtKL->Text();
    OpenBuilder(m);
    for (const QString& chapter : c.chosen) Choose(m, chapter);
    responder().ClearMessages();
    Create(m, c.number, c.level);
    // No message box appears, even when the draw is empty.
    EXPECT_TRUE(responder().Messages().isEmpty());
    const QStringList calls = Calls(m);
    EXPECT_EQ(calls.size(), c.count);
    // Checks that the drawn Calls are a subset of the pool; duplicates collapse in a set, so the
    // size check above carries the count.
    EXPECT_TRUE(QSet<QString>(c.pool.begin(), c.pool.end()).contains(QSet<QString>(calls.begin(), calls.end())));
    EXPECT_EQ(m.txtCount->Text(), QString::number(c.count));
    EXPECT_EQ(AreaState(m), "shown");
    EXPECT_EQ(m.txtSet->Text(), "1");
    EXPECT_EQ(m.ProgressBar1->Value(), 1);
    EXPECT_EQ(m.txtK->Text(), k);
    EXPECT_EQ(m.txtKL->Text(), kl);
  }
}

TEST_F(MultiChapterBuilderTest, AnInvalidNumberKeepsThePanelAndReturnBuildsOnce) {
  frmMain& m = StartSession("Pumps");
  OpenBuilder(m);
  Choose(m, "Ladders");
  // Empty, non-numeric, negative and fractional counts are each refused.
  for (const char* typed : {"", "abc", "-2", "1.5"}) {
    SCOPED_TRACE(typed);
    responder().ClearMessages();
    Create(m, typed, "Both Levels");
    EXPECT_EQ(responder().Messages(), QStringList{"You must enter a numeric value."});
    EXPECT_EQ(m.txtNum->Text(), "");
    EXPECT_EQ(AreaState(m), "builder");
    EXPECT_EQ(Rows(m.List12), QStringList{"Ladders"});
    // 4 is the size of the Pumps set shown before the builder opened.
    EXPECT_EQ(m.txtCount->Text(), "4") << "the set on show is kept";
  }
  int creates = 0;
  fw::EventArgs ret;
  // Character 13 is carriage return, so this KeyDown acts as the Return key on txtNum.
  ret.key = QString(QChar(13));
  m.txtNum->SetText("2");
  // Counts Action events on cmdCreate; Return must raise exactly one.
  m.cmdCreate->On("Action", [&] { ++creates; });
  Run([&] { m.txtNum->Raise("KeyDown", ret); });
  EXPECT_EQ(creates, 1);
}

TEST_F(MultiChapterBuilderTest, AFailingSelectKeepsThePanelAndTheSet) {
  frmMain& m = StartSession("Pumps");
  OpenBuilder(m);
  Choose(m, "Ladders");
  // Renaming FF makes the builder's select fail.
  ASSERT_TRUE(db.SQLExecute("ALTER TABLE Questions RENAME COLUMN FF TO Level"));
  responder().ClearMessages();
  Create(m, "2", "Fire Fighter I");
  EXPECT_EQ(responder().Messages(), QStringList{"Error: Record Set returns NIL"});
  EXPECT_EQ(AreaState(m), "builder");
  EXPECT_EQ(m.txtCount->Text(), "4");
  // The record set still holds the earlier four questions.
  EXPECT_EQ(m.rs->RecordCount(), 4);
}

TEST_F(MultiChapterBuilderTest, ClearBoxRefillsAndLeavesTheQuestionsOnShow) {
  frmMain& m = StartSession("Pumps");
  Run([&] { m.cmdNext->Push(); });
  OpenBuilder(m);
  Choose(m, "Ladders");
  Run([&] { m.cmdClear->Push(); });
  // Clear refills all four chapters and empties the chosen list, but leaves the set on show alone.
  EXPECT_EQ(Rows(m.List11).size(), 4);
  EXPECT_TRUE(Rows(m.List12).isEmpty());
  EXPECT_EQ(m.txtCount2->Text(), "0");
  EXPECT_EQ(m.txtSet->Text(), "2");
  EXPECT_EQ(m.txtCount->Text(), "4");
  EXPECT_EQ(m.txtCall->Text(), "2");
}

TEST_F(MultiChapterBuilderTest, HelpQueuesItsSentencesAndStopInterrupts) {
  frmMain& m = StartSession("Pumps");
  OpenBuilder(m);
  speech.Clear();
  Run([&] { m.cmdHelp->Push(); });
  ASSERT_EQ(speech.Calls().size(), 3u);
  // All three queued sentences carry a false flag.
  for (const auto& call : speech.Calls()) EXPECT_FALSE(call.second);
  EXPECT_EQ(speech.Calls()[2].first, "Finally, click the Create Test Button.");
  EXPECT_EQ(m.cmdHelp->Text(), "Stop");
  Run([&] { m.cmdHelp->Push(); });
  ASSERT_EQ(speech.Calls().size(), 4u);
  // Stop sends one blank sentence with the flag true and restores the Help caption.
  EXPECT_EQ(speech.Calls()[3].first, " ");
  EXPECT_TRUE(speech.Calls()[3].second);
  EXPECT_EQ(m.cmdHelp->Text(), "Help");
}

TEST_F(MultiChapterBuilderTest, ARandomTestFromThePromptReplacesTheSetBehindTheOpenPanel) {
  frmMain& m = StartSession("Pumps");
  OpenBuilder(m);
  // A whole-bank test from the prompt replaces the set while the builder panel stays open.
  Run([&] { m.HandleMenu(MenuBar2()->Child("RandomAll")); });
  frmInput& p = *fw::Existing<frmInput>();
  p.txtInput->SetText("12");
  Run([&] { p.cmdOK->Push(); });
  EXPECT_EQ(m.txtCount->Text(), "12");
  EXPECT_EQ(AreaState(m), "builder");
}

}  // namespace
