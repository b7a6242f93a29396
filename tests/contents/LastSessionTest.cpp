// The last-session panel, the chosen chapter's high score and study time as stored and
// shown, the study time of all chapters, and the two study-time resets.

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include "ContentsTestBase.h"
#include "Fixtures.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

// Each test hands Open an SQL script whose changes it expects to see when the window opens. Choose
// picks a chapter as a list click would. The assertions then read the rows back through the
// window's own connection, so what is shown and what is stored are checked against the same
// database.
class LastSessionTest : public ContentsTestBase {
 protected:
  // Line, Minutes and Hours of a chapter as stored.
  static QStringList Stored(frmContents& w, const QString& chapter) {
    // The chapter is bound as a parameter, so names with an apostrophe or with LIKE wildcards are
    // matched literally and need no quoting here.
    auto rs = w.KT9D.SQLSelect("SELECT Line, Minutes, Hours FROM Chapters WHERE Chapter = ?", chapter);
    // With no result set or no matching row the helper returns an empty list. That list is unequal
    // to any three-field expectation, so a missing row fails the comparison instead of faulting.
    if (!rs || rs->Eof()) return {};
    // Only the first matching row is read. Fields come back as text, so an empty column compares
    // as "".
    return {rs->Field("Line"), rs->Field("Minutes"), rs->Field("Hours")};
  }
};

// The captions in staScores and the values in staScores2 run in parallel: eight lines, each ending
// in a carriage return, so line n of one labels line n of the other.
TEST_F(LastSessionTest, PanelHasEightAlignedLinesAndTheHiddenCopies) {
  // Time1 is stored empty to show that an empty value keeps its line. Score is stored without a
  // percent sign, which the panel adds but txtScore does not.
  frmContents& w = Open(
      "UPDATE Settings1 SET Chapter = 'Ladders', Date1 = '12/13/2026', Time1 = '', balloon = '04:12', "
      "Correct = '7', Incorrect = '2', Score = '77', Count = '9', Total = '3', skin = 'Fire', "
      "First = 'Robin', User = 'Vale';");
  EXPECT_EQ(w.staScores->Text(),
            "Last Chapter Accessed -\rDate Of Access -\rTime Of Access -\rTime Duration -\r"
            "Number Of Questions Answered Correctly -\rNumber Of Questions Answered Incorrectly -\r"
            "Score -\rLast Question Answered -\r");
  // The empty time of day keeps its line.
  EXPECT_EQ(w.staScores2->Text(), "Ladders\r12/13/2026\r\r04:12\r7\r2\r77%\r9\r");
  // The hidden copies carry the raw values. Total lands in txtQNUMLook, and First and User are
  // joined by one blank into txtUser.
  EXPECT_EQ(QStringList({w.txtCorrect->Text(), w.txtIncorrect->Text(), w.txtScore->Text(), w.txtCount->Text(),
                         w.txtQNUMLook->Text(), w.txtChapterLook->Text(), w.txtTime->Text(), w.txtDate->Text(),
                         w.txtTime2->Text(), w.txtSkin->Text(), w.txtUser->Text()}),
            QStringList({"7", "2", "77", "9", "3", "Ladders", "04:12", "12/13/2026", "", "Fire", "Robin Vale"}));
  // Both chapter selectors follow the stored Chapter when it is not blank.
  EXPECT_EQ(w.txtK->Text(), "Ladders");
  EXPECT_EQ(w.txtChapter->Text(), "Ladders");
}

// An empty Chapter and a blank-only Chapter are treated alike. Both fall back to "All", and the
// statistics then count all 12 fixture questions.
TEST_F(LastSessionTest, NoChapterKeptOpensOnTheWholeBank) {
  for (const char* stored : {"", "   "}) {
    SCOPED_TRACE(stored);
    frmContents& w = Open(QString("UPDATE Settings1 SET Chapter = '%1';").arg(stored));
    EXPECT_EQ(w.txtK->Text(), "All");
    EXPECT_EQ(w.txtChapter->Text(), "All");
    EXPECT_TRUE(w.staCount->Text().startsWith("All has 12 questions."));
    // Each pass closes its window, so the next pass checks a fresh opening on its own settings.
    w.Close();
  }
}

// Only an empty Line blanks the caption and hides the percent label. Any other stored text, even a
// letter, shows "High Score -->".
TEST_F(LastSessionTest, HighScoreCaptionFollowsTheStoredLine) {
  frmContents& w = Open("UPDATE Chapters SET Line = 'E' WHERE Chapter = 'Pumps';"
                        "UPDATE Chapters SET Line = '' WHERE Chapter = 'Ladders';");
  Choose(w, "Pumps");
  EXPECT_EQ(w.txtLastScore->Text(), "E");
  EXPECT_EQ(w.lblScore->Text(), "High Score -->");
  EXPECT_TRUE(w.lblPercent->Visible());
  Choose(w, "Ladders");
  EXPECT_EQ(w.txtLastScore->Text(), "");
  EXPECT_EQ(w.lblScore->Text(), "");
  EXPECT_FALSE(w.lblPercent->Visible());
}

// Both captions of the high-score label read whole in the label's box, which stays as
// designed. With HW_SCREENSHOT_DIR set, a picture of the window is left there.
TEST_F(LastSessionTest, HighScoreCaptionsReadWholeInTheirBox) {
  frmContents& w = Open("UPDATE Chapters SET Line = '95' WHERE Chapter = 'Pumps';");
  w.Show();
  Choose(w, "Pumps");
  // The framework label is backed by a QLabel, whose real font and contents box are what the
  // reader sees.
  auto* shown = static_cast<QLabel*>(w.lblScore->Widget());
  // The first pass checks the stored-score caption. The second pass calls SaveLastScore, which
  // switches to the longer "New High Score --> " caption that must also fit.
  for (bool saved : {false, true}) {
    if (saved) {
      ASSERT_TRUE(w.SaveLastScore());
    }
    SCOPED_TRACE(w.lblScore->Text().toStdString());
    // The rendered text width in the label's own font must not exceed its contents rectangle, so
    // neither caption is clipped.
    EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), shown->contentsRect().width());
    EXPECT_EQ(QRect(w.lblScore->Left(), w.lblScore->Top(), w.lblScore->Width(), w.lblScore->Height()),
              QRect(84, 25, 83, 20));
  }
  // Both captions must fit at this size 10 and at the fixed 83 by 20 box above.
  EXPECT_EQ(w.lblScore->TextSize(), 10);
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    // Pumping events first lets pending paints finish, so the grabbed picture matches what is on
    // screen.
    Pump(50);
    EXPECT_TRUE(w.TopWidget()->grab().save(dir + "/contents-new-high-score.png"));
  }
}

// The rows are chosen to catch loose matching. As a LIKE pattern, '100%_done' would also match
// '100XYdone'. The apostrophe in "Chief's Orders" tests that the name is bound rather than spliced
// into the SQL text.
TEST_F(LastSessionTest, SaveAndAddStoreUnderBoundNamesOnly) {
  // Names with an apostrophe and with LIKE wildcards; the look-alike must stay untouched.
  frmContents& w = Open(
      "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('100%_done', 'E', '35', '1');"
      "INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('100XYdone', 'E', '', '');"
      "UPDATE Chapters SET Minutes = '36', Hours = '2' WHERE Chapter = 'Chief''s Orders';");
  struct Case {
    QString chapter;
    QString newMinutes, newHours;
    QStringList stored;  // Line, Minutes, Hours after the session
  };
  // Worked numbers: 35 stored + 25 new = 60 minutes, kept as 60, with hours 1 + 0 = 1. 36 + 25 =
  // 61 minutes becomes 1 minute plus one carried hour, so hours are 2 + 1 + 1 = 4.
  const Case cases[] = {
      {"100%_done", "25", "0", {"91", "60", "1"}},        // exactly 60 carries nothing
      {"Chief's Orders", "25", "1", {"91", "1", "4"}},    // 61 carries one hour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter.toStdString());
    Choose(w, c.chapter);
    // The surrounding blanks must be dropped: the stored Line reads "91", replacing the earlier
    // 'E'.
    w.txtLastScore->SetText(" 91 ");
    EXPECT_TRUE(w.SaveLastScore());
    EXPECT_EQ(w.lblScore->Text(), "New High Score --> ");
    w.txtNewMinutes->SetText(c.newMinutes);
    w.txtNewHours->SetText(c.newHours);
    EXPECT_TRUE(w.AddTimes(w.KT9D));
    EXPECT_EQ(Stored(w, c.chapter), c.stored);
    // The window's time fields mirror the stored result, not the amounts that were handed over.
    EXPECT_EQ(w.txtMinutes->Text(), c.stored[1]);
    EXPECT_EQ(w.txtHours->Text(), c.stored[2]);
  }
  // The look-alike row keeps its values, so the wildcard name matched only itself.
  EXPECT_EQ(Stored(w, "100XYdone"), QStringList({"E", "", ""}));
}

// A row literally named 'all' must not be written when the whole bank is chosen. SaveLastScore and
// AddTimes still report success and change the caption and the held minutes.
TEST_F(LastSessionTest, WholeBankMatchesNoChapterRow) {
  frmContents& w = Open("INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('all', '10', '1', '1');");
  ASSERT_EQ(w.txtK->Text(), "All");
  w.txtLastScore->SetText("99");
  EXPECT_TRUE(w.SaveLastScore());
  w.txtNewMinutes->SetText("30");
  EXPECT_TRUE(w.AddTimes(w.KT9D));
  EXPECT_EQ(Stored(w, "all"), QStringList({"10", "1", "1"}));
  EXPECT_EQ(w.lblScore->Text(), "New High Score --> ");
  EXPECT_EQ(w.txtMinutes->Text(), "30");  // the held time still changes
}

// The expected values are worked as follows. 50 + 20 = 70 minutes gives 10 minutes and one carried
// hour, and adding Ladders' 2 hours gives 3. Chief's Orders' 7 hours are not counted because its
// Minutes is empty.
TEST_F(LastSessionTest, TotalTimeSkipsEmptyRowsAndNeverOverflows) {
  frmContents& w = Open(
      "UPDATE Chapters SET Minutes = '50', Hours = '' WHERE Chapter = 'Pumps';"
      "UPDATE Chapters SET Minutes = '', Hours = '7' WHERE Chapter = 'Chief''s Orders';"
      "UPDATE Chapters SET Minutes = '20', Hours = '2' WHERE Chapter = 'Ladders';");
  w.GetTotalTime();
  EXPECT_EQ(w.txtTotalMinutes->Text(), "10");
  EXPECT_EQ(w.txtTotalHours->Text(), "3");
  // The new-time fields are left holding the last row read, here Ladders.
  EXPECT_EQ(w.txtNewMinutes->Text(), "20");  // the last row read
  EXPECT_EQ(w.txtNewHours->Text(), "2");

  // Totals far beyond the int range must clamp to the int maximum rather than wrap around to a
  // negative or small number.
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, "UPDATE Chapters SET Minutes = '99999999999', Hours = '99999999999';"));
  w.GetTotalTime();
  EXPECT_EQ(w.txtTotalHours->Text(), "2147483647");

  // With no rows at all, both totals are emptied rather than set to 0.
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, "DELETE FROM Chapters;"));
  w.GetTotalTime();
  EXPECT_EQ(w.txtTotalMinutes->Text(), "");
  EXPECT_EQ(w.txtTotalHours->Text(), "");
}

// A "no" answer must leave Minutes and Hours as they are. A "yes" empties them, for the chosen
// chapter only or for every chapter.
TEST_F(LastSessionTest, StudyTimeResetsAskFirst) {
  frmContents& w = Open("UPDATE Chapters SET Minutes = '5', Hours = '1';");
  Choose(w, "Chief's Orders");
  const QString current =
      "Do you really want to reset the Study Time Timer For chapter Chief's Orders  This process cannot be undone.";
  const QString all =
      "Do you really want to reset the Study Time Timer For All Chapters?  This process cannot be undone.";

  responder().AnswerNext(false);
  // The handler returns false here, as the other menu commands in these tests do.
  EXPECT_FALSE(w.HandleMenu(MenuBar1()->Child("mnuResetTimeCurrentChapter")));
  EXPECT_EQ(Stored(w, "Chief's Orders"), QStringList({"E", "5", "1"}));
  responder().AnswerNext(true);
  w.HandleMenu(MenuBar1()->Child("mnuResetTimeCurrentChapter"));
  EXPECT_EQ(Stored(w, "Chief's Orders"), QStringList({"E", "", ""}));
  EXPECT_EQ(Stored(w, "Pumps"), QStringList({"E", "5", "1"}));

  responder().AnswerNext(false);
  w.HandleMenu(MenuBar1()->Child("mnuDeleteStudyAllChapters"));
  EXPECT_EQ(Stored(w, "Ladders"), QStringList({"E", "5", "1"}));
  responder().AnswerNext(true);
  w.HandleMenu(MenuBar1()->Child("mnuDeleteStudyAllChapters"));
  for (const QString chapter : {"Pumps", "Ladders"}) EXPECT_EQ(Stored(w, chapter), QStringList({"E", "", ""}));
  // Each press asks once, whatever the answer, so each question appears twice. The current-chapter
  // question names the chapter with two blanks and no question mark.
  EXPECT_EQ(responder().Messages(), QStringList({current, current, all, all}));
}

// The main road through both windows: choose a chapter, press a level button, answer in
// the study window, leave through Exit, and find the session back in the contents window.
TEST_F(LastSessionTest, SessionLeftThroughExitShowsAsLastSessionHighScoreAndStudyTime) {
  // Pumps starts with a high score of 40 and 1 hour 50 minutes of study time.
  frmContents& w = Open("UPDATE Chapters SET Line = '40', Minutes = '50', Hours = '1' WHERE Chapter = 'Pumps';");
  Choose(w, "Pumps");
  w.cmdL1->Push();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.lblCurrent->Text(), "Currently Loading Rerazez Duzeduvov Questions");
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->Visible());
  // Pumps at level 1 holds two questions, so one right and one wrong answer make 50%.
  ASSERT_EQ(m->txtCount->Text(), "2");  // Pumps at level 1: answers B, then D

  // Before setting an option, the helper waits up to 300 × 10 ms for every option to clear.
  // Otherwise the deferred clearing of the previous question could undo the new choice.
  auto answer = [&](fw::RadioButton* option) {
    for (int i = 0; i < 300 && (m->optA->Value() || m->optB->Value() || m->optC->Value() || m->optD->Value()); ++i)
      Pump(10);  // the choice of the previous question is cleared by a deferred step
    option->SetValue(true);
    m->cmdAnswer2->Push();
  };
  answer(m->optB);  // right
  m->cmdNext->Push();
  answer(m->optA);  // wrong
  // These fields are the session's time, which the study window hands back on Exit.
  m->txtMinutes->SetText("15");
  m->txtHours->SetText("0");
  m->cmdExit->Push();

  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  ASSERT_TRUE(w.Visible());
  // Eight lines each end in a carriage return, so the split yields nine pieces, the last one
  // empty.
  const QStringList values = w.staScores2->Text().split('\r');
  ASSERT_EQ(values.size(), 9);
  EXPECT_EQ(values[0], "Pumps");
  // From index 4 the pieces are: 1 correct, 1 incorrect, 50%, last question 2, and the trailing
  // empty piece.
  EXPECT_EQ(values.mid(4), QStringList({"1", "1", "50%", "2", ""}));
  EXPECT_EQ(w.txtK->Text(), "Pumps");
  EXPECT_EQ(w.txtChapter->Text(), "Pumps");

  // 50 beats the stored 40; 50 + 15 minutes carry one hour.
  EXPECT_EQ(w.txtLastScore->Text(), "50");
  EXPECT_EQ(w.lblScore->Text(), "New High Score --> ");
  // 50 beats 40, so Line becomes 50. 50 + 15 = 65 minutes gives 5 minutes and one carried hour, so
  // Hours goes from 1 to 2.
  EXPECT_EQ(Stored(w, "Pumps"), QStringList({"50", "5", "2"}));
  EXPECT_TRUE(w.staCount->Text().contains("2  Total Questions Answered.\r\r2 Unanswered Questions.\r\r"
                                          "50%  From All Questions Answered\r\rStudy Time: 2 Hours & 5 Minutes\r\r"))
      << w.staCount->Text().toStdString();
  // The second list now holds the two Pumps questions of the finished session.
  EXPECT_EQ(w.List2->ListCount(), 2);
  EXPECT_EQ(w.List2->List(0), "Where is the intake strainer fitted?");
  EXPECT_EQ(w.lblCurrent->Text(), "Currently Loading Rerazez Duzeduvov Questions");
}

}  // namespace
