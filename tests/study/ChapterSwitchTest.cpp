// Switching chapter in the study window's popup, the reloads after the bank changed, the
// transfer panel's counts and the question asked for a chapter without questions.

#include <QString>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "framework/Speech.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

class ChapterSwitchTest : public LevelButtonStudyTest {
 protected:
  // Selecting the popup row whose text equals the chapter is what starts the switch. A missing row
  // fails the test rather than passing silently.
  void Choose(frmMain& m, const QString& chapter) {
    for (int i = 0; i < m.cmb1->ListCount(); ++i)
      if (m.cmb1->List(i) == chapter) return m.cmb1->SetListIndex(i);
    ADD_FAILURE() << "no popup row " << chapter.toStdString();
  }
};

// The counts, score, position and marks on IDs 1 to 4 are set by hand so that each switch can be
// seen to reset them all.
TEST_F(ChapterSwitchTest, ChoosingAChapterStartsAFreshSessionOnIt) {
  frmMain& m = StartSession("Pumps");
  m.txtCorrect->SetText("3");
  m.txtIncorrect->SetText("1");
  m.txtScore->SetText("75");
  m.txtCount1->SetText("4");
  m.txtSet->SetText("4");
  m.chkSpeak->SetValue(true);
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID <= 4"));
  const QString lastScore = m.txtLastScore->Text();

  const struct {
    const char* chapter;
    int count;
  } cases[] = {{"Chief's Orders", 3}, {"\xC3\x89" "clairage", 2}, {"Ladders", 3}};
  for (const auto& c : cases) {
    const QString chapter = QString::fromUtf8(c.chapter);
    SCOPED_TRACE(c.chapter);
    Choose(m, chapter);
    EXPECT_EQ(m.txtK->Text(), chapter);
    EXPECT_EQ(m.txtChapter->Text(), chapter);  // its first question is shown
    EXPECT_EQ(m.txtCount->Text(), QString::number(c.count));
    EXPECT_EQ(m.ProgressBar1->Maximum(), c.count);
    // txtSqlCall holds the whole bank's count, not the chapter's, so it stays 12 on every switch.
    EXPECT_EQ(m.txtSqlCall->Text(), "12");
    for (auto* f : {m.txtCorrect, m.txtIncorrect, m.txtScore, m.txtCount1}) EXPECT_EQ(f->Text(), "0");
    EXPECT_EQ(m.txtSet->Text(), "1");
    EXPECT_EQ(m.lblX->Text(), "");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Mark WHERE XX <> ''"), "0");
    EXPECT_FALSE(m.cmdSave2->Visible());
    // After a switch only question renumbering is offered; renumbering the bank and locking
    // questions stay hidden.
    EXPECT_TRUE(MenuBar2()->Child("RenumberQuestions")->Visible());
    EXPECT_TRUE(MenuBar2()->Child("RenumberQuestions")->Enabled());
    EXPECT_FALSE(MenuBar2()->Child("RenumberDatabase")->Visible());
    EXPECT_FALSE(MenuBar2()->Child("QuestionsLockQuestions")->Visible());
  }
  // What the switch keeps: the opening's high score and voice assist.
  EXPECT_EQ(m.txtLastScore->Text(), lastScore);
  EXPECT_TRUE(m.chkSpeak->Value());
}

// Row 0 is the popup's placeholder. Choosing it keeps the chapter and the hand-set score, so no
// fresh session starts.
TEST_F(ChapterSwitchTest, ThePlaceholderRowChangesNothing) {
  frmMain& m = StartSession("Pumps");
  m.txtScore->SetText("75");
  m.txtSet->SetText("2");
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = 2"));
  Choose(m, "Ladders");
  m.txtScore->SetText("50");
  m.cmb1->SetListIndex(0);  // "List Of Chapters"
  EXPECT_EQ(m.txtK->Text(), "Ladders");
  EXPECT_EQ(m.txtScore->Text(), "50");
}

TEST_F(ChapterSwitchTest, ReloadsSelectTheChapterOrTheWholeBankOverAllChapters) {
  frmMain& all = StartSession("All");
  ASSERT_EQ(all.txtK->Text(), "All");
  // Member pointers run the same checks for both reloads. Over All, each must load the whole bank
  // of 12.
  for (auto reload : {&frmMain::ReloadChapter, &frmMain::ReloadDatabase}) {
    (all.*reload)();
    EXPECT_EQ(all.rs->RecordCount(), 12);
    EXPECT_EQ(all.txtCount->Text(), "12");
  }
  // The chapter text is changed to "ALL" in capitals to show that the selector still loads the
  // whole bank.
  all.txtK->SetText("ALL");  // the selector compares without regard to case
  all.ReloadChapter();
  EXPECT_EQ(all.rs->RecordCount(), 12);

  all.cmdExit->Push();
  frmMain& one = StartSession("Chief's Orders");
  // Removing one question and reloading gives the remaining two and still shows the chapter.
  // Removing them all leaves an empty set after ReloadDatabase.
  ASSERT_TRUE(db.SQLExecute("DELETE FROM Questions WHERE Chapter = ? AND QNUM = '2'", QString("Chief's Orders")));
  one.ReloadChapter();
  EXPECT_EQ(one.rs->RecordCount(), 2);
  EXPECT_EQ(one.txtChapter->Text(), "Chief's Orders");
  ASSERT_TRUE(db.SQLExecute("DELETE FROM Questions WHERE Chapter = ?", QString("Chief's Orders")));
  one.ReloadDatabase();
  EXPECT_EQ(one.rs->RecordCount(), 0);
}

// GetDataBaseNumber refreshes the whole bank's count in txtSqlCall and txtDatabaseCount, and the
// selected chapter's count in txtQuestionCount. One row inserted in that chapter raises all three
// by one.
TEST_F(ChapterSwitchTest, TransferPanelCountsFollowEachAddition) {
  frmMain& m = StartSession("Pumps");
  m.txtSelectChapter->SetText("Chief's Orders");
  m.GetDataBaseNumber();
  EXPECT_EQ(m.txtSqlCall->Text(), "12");
  EXPECT_EQ(m.txtDatabaseCount->Text(), "12");
  EXPECT_EQ(m.txtQuestionCount->Text(), "3");
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Questions (Question, Chapter) VALUES ('New one', ?)", QString("Chief's Orders")));
  m.GetDataBaseNumber();
  EXPECT_EQ(m.txtSqlCall->Text(), "13");
  EXPECT_EQ(m.txtDatabaseCount->Text(), "13");
  EXPECT_EQ(m.txtQuestionCount->Text(), "4");
}

// Hydrants is added with no questions. Opening it at level 3 from the contents window asks whether
// to add some.
TEST_F(ChapterSwitchTest, NoToTheEmptyChapterQuestionGoesBackWithoutKeepingAnything) {
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Hydrants', 'E')"));
  const QString settings = Value("SELECT Chapter || Score || Date1 FROM Settings1");
  const QString remembered = Value("SELECT COUNT(*) FROM Remember");
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = 1"));
  frmContents& c = fw::Get<frmContents>();
  c.List1->SetListIndex(-1);
  for (int i = 0; i < c.List1->ListCount(); ++i)
    if (c.List1->List(i) == "Hydrants") c.List1->SetListIndex(i);
  ASSERT_EQ(c.txtChapter->Text(), "Hydrants");
  c.cmdL3->Push();
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_NE(m, nullptr);
  responder().AnswerNext(false);
  // Firing the timer runs the deferred empty-chapter check at once. Answering No closes the study
  // window and shows the contents. Settings1, Remember and the marks stay as they were before the
  // opening.
  m->Timer8->Fire();
  EXPECT_EQ(responder().Messages().back(),
            "There are no questions in Chapter Hydrants, would you like to add some?");
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(c.Visible());
  EXPECT_EQ(Value("SELECT Chapter || Score || Date1 FROM Settings1"), settings);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Remember"), remembered);
  EXPECT_EQ(Value("SELECT XX FROM Mark WHERE ID = 1"), "X");
}

}  // namespace
