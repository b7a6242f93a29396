// Taking up the last finished test: the counts restored from the settings row, the kept
// chapter (or the whole bank) loaded at every level, the question it ended on found and
// shown with its position and mark, and the two ways of saying No.

#include <QString>
#include <QStringList>
#include <functional>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "study/frmMain.h"

namespace {

// kResume2 is the contents window's question and kResume is the study window's own button's
// question. Each is matched exactly.
const QString kResume2 = "Are you sure you would like to resume the last saved test? ";
const QString kResume = "Are you sure you would like to resume the last samed test? ";

class ResumeLastTestTest : public LevelButtonStudyTest {
 protected:
  // Runs f inside the application's Dispatch; the dispatched callback returns true once f is done.
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  void Keep(const QString& chapter, const QString& total) {
    // Stores a finished session: 3 right, 1 wrong, score 75, count 4. Total is the position left
    // on and Chapter is the kept chapter; both can be empty.
    ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET Correct = '3', Incorrect = '1', Score = '75', Count = '4', "
                              "Total = ?, Chapter = ?",
                              total, chapter));
  }
  // The contents window's "Resume Test" with its choice on a chapter at level 1.
  frmMain* PressResumeTest(bool yes) {
    // The contents window stands on Pumps at level 1, so a resumed chapter that differs shows the
    // kept chapter winning. The result is nullptr when the study window no longer exists.
    ChooseInContents("Pumps");
    fw::Get<frmContents>().txtKL->SetText("1Ch");
    responder().ClearMessages();
    responder().AnswerNext(yes);
    Run([] { fw::Get<frmContents>().cmdReLoad->Push(); });
    return fw::Existing<frmMain>();
  }
  QString Snapshot() {
    // Concatenates the settings row, the Remember row count, the chapter lines and the question
    // flags, so any write by a No answer changes the string.
    return Value("SELECT Correct || Incorrect || Score || Count || Total || Chapter || Date1 FROM Settings1") + "|" +
           Value("SELECT COUNT(*) FROM Remember") + "|" +
           Value("SELECT group_concat(Line || Minutes) FROM Chapters") + "|" +
           Value("SELECT group_concat(X || Remember) FROM Questions");
  }
};

struct ResumeCase {
  const char* what;
  QString keptChapter, keptTotal;
  QString selector;  // txtK afterwards
  int count;         // the resumed set's size
  QString call;      // the question shown
  QString position;
  // Expected progress bar value: 0 for an empty set, otherwise the position.
  int progress;
};

TEST_F(ResumeLastTestTest, YesRestoresTheCountsAndShowsTheQuestionLeft) {
  // Built from UTF-8 bytes, so the lookup is exercised with a non-ASCII chapter name.
  const QString eclairage = QString::fromUtf8("\xC3\x89" "clairage");
  // Examples: a Chief's Orders total of 2 finds Call 6 at position 2 of 3. "All" with 7 finds Call
  // 7 at position 7 of 12. A total of 99 or "02" finds no row and stands on the first question. An
  // empty kept session gives an empty set at position 1.
  const ResumeCase cases[] = {
      {"a chapter, by QNUM", "Chief's Orders", "2", "Chief's Orders", 3, "6", "2", 2},
      {"a chapter in another case", "LADDERS", "3", "LADDERS", 3, "12", "3", 3},
      {"an accented chapter", eclairage, "2", eclairage, 2, "9", "2", 2},
      {"all chapters, by Call", "All", "7", "All", 12, "7", "7", 7},
      {"a number no row carries", "Ladders", "99", "Ladders", 3, "10", "1", 1},
      {"a number that only matches as text", "Ladders", "02", "Ladders", 3, "10", "1", 1},
      {"no session kept yet", "", "", "", 0, "", "1", 0},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.what);
    fw::App::Instance().ResetForTests();
    Keep(c.keptChapter, c.keptTotal);
    // Marks only the expected position, so lblX reading X shows that the mark of that position was
    // loaded.
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = ?", c.position));
    frmMain* m = PressResumeTest(true);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(responder().Messages(), QStringList{kResume2});
    EXPECT_EQ((QStringList{m->txtCorrect->Text(), m->txtIncorrect->Text(), m->txtScore->Text(), m->txtCount1->Text()}),
              (QStringList{"3", "1", "75", "4"}));
    EXPECT_EQ(m->txtK->Text(), c.selector);
    EXPECT_EQ(m->txtCount->Text(), QString::number(c.count));
    EXPECT_EQ(m->txtCall->Text(), c.call);
    EXPECT_EQ(m->txtSet->Text(), c.position);
    EXPECT_EQ(m->ProgressBar1->Value(), c.progress);
    EXPECT_EQ(m->txtKey->Text(), c.position);
    EXPECT_EQ(m->lblX->Text(), "X") << "the mark of the position shown (1 for an empty set)";
    EXPECT_TRUE(m->Visible());
    EXPECT_EQ(m->txtKL->Text(), "1Ch") << "the level field keeps what the opening read";
    // Clears the marks again because the next case's reset leaves the Mark table as it is.
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = ''"));
  }
}

TEST_F(ResumeLastTestTest, TheFirstOfSeveralRowsIsTakenAndEarlierQuestionsStayReachable) {
  // Chief's Orders now has two rows numbered 2. The resume stands on the first, Call 6, and
  // Previous still reaches Call 5 at position 1.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET QNUM = '2' WHERE Call = '7'"));
  Keep("Chief's Orders", "2");
  frmMain* m = PressResumeTest(true);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->txtCall->Text(), "6");
  Run([&] { m->cmdPrevious->Push(); });
  EXPECT_EQ(m->txtCall->Text(), "5");
  EXPECT_EQ(m->txtSet->Text(), "1");
}

TEST_F(ResumeLastTestTest, LaterAnswersAddToTheRestoredCounts) {
  Keep("Ladders", "2");
  frmMain* m = PressResumeTest(true);
  ASSERT_NE(m, nullptr);
  // A is wrong for Call 11: wrong rises from 1 to 2 and count from 4 to 5, so the score is 3 of 5
  // = 60.
  ASSERT_EQ(m->txtCall->Text(), "11");  // its answer is B
  Run([&] { m->optA->SetValue(true); });
  Run([&] { m->cmdAnswer2->Push(); });
  EXPECT_EQ((QStringList{m->txtCorrect->Text(), m->txtIncorrect->Text(), m->txtCount1->Text(), m->txtScore->Text()}),
            (QStringList{"3", "2", "5", "60"}));
  EXPECT_EQ(Value("SELECT XX FROM Mark WHERE ID = 2"), "X") << "the answer marks the question's position";
}

TEST_F(ResumeLastTestTest, NoOnAFreshWindowGoesBackAndWritesNothing) {
  Keep("Ladders", "2");
  const QString before = Snapshot();
  frmMain* m = PressResumeTest(false);
  EXPECT_EQ(responder().Messages(), QStringList{kResume2});
  EXPECT_EQ(m, nullptr) << "the study window closed";
  EXPECT_TRUE(fw::Get<frmContents>().Visible());
  // No writes nothing: the snapshot is unchanged and no position is marked.
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Mark WHERE XX <> ''"), "0");
}

// "Resume Test" pressed while a session is in view (the contents window stays visible
// behind "Load Incorrect Questions Only"): No leaves that session as it is.
TEST_F(ResumeLastTestTest, NoOverARunningSessionChangesNothing) {
  Keep("Ladders", "2");
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = 'X' WHERE Call IN ('1', '4')"));
  ChooseInContents("Pumps");
  // Pumps with Calls 1 and 4 flagged gives a session of two questions, while the contents window
  // stays visible behind it.
  Run([] { fw::Get<frmContents>().cmdMistakes->Push(); });
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->txtCount->Text(), "2");
  // An edited count that No must leave in place.
  m->txtCorrect->SetText("1");
  const QString before = Snapshot();
  responder().AnswerNext(false);
  Run([] { fw::Get<frmContents>().cmdReLoad->Push(); });
  EXPECT_EQ(fw::Existing<frmMain>(), m);
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(m->txtCount->Text(), "2");
  EXPECT_EQ(m->txtCorrect->Text(), "1");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ResumeLastTestTest, TheDormantButtonAsksItsOwnQuestionAndIdlesOnNo) {
  Keep("Ladders", "3");
  frmMain& m = StartSession("Pumps");
  // No is tried first so that Yes acts on the untouched Pumps session. Both leave the same window;
  // Yes loads Ladders at Call 12 for a total of 3.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    responder().ClearMessages();
    responder().AnswerNext(yes);
    Run([&] { m.cmdResume->Push(); });
    EXPECT_EQ(responder().Messages(), QStringList{kResume});
    EXPECT_EQ(fw::Existing<frmMain>(), &m);
    EXPECT_EQ(m.txtK->Text(), yes ? "Ladders" : "Pumps");
    EXPECT_EQ(m.txtCall->Text(), yes ? "12" : "1");
  }
}

}  // namespace
