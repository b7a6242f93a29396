// Resetting the memories from the study window: the question each reset asks, exactly
// the columns it changes and over which rows, the walks' set left on show, and No.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <set>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

const QString kLeave = "Please exit out of chapter for changes to take effect.";
const QString kQuestionMemory =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const QString kElephantMemory =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.";
const QString kSnoopMemory = "The Snoop Memory keeps track of your answer choices for each question.";

// The columns a reset may change.
enum Column { kX = 1, kElephant = 2, kSnoop = 4, kRemember = 8, kLine = 16 };

struct ResetCase {
  const char* trigger;  // a button of the memory group or a Questions menu item
  QString question;     // "" for none
  int columns;
  bool chapterOnly;  // only the session chapter's questions
};

class MemoryResetsTest : public LevelButtonStudyTest {
 protected:
  void SetUp() override {
    LevelButtonStudyTest::SetUp();
    if (HasFatalFailure()) return;
    LayFlags();
  }
  // Every memory set on every question, every chapter with a high score.
  void LayFlags() {
    ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = 'X', Elephant = 'X', Snoop = 'B', Remember = 'X', E = 'X'"));
    ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Line = '80'"));
  }
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  static void Trigger(frmMain& m, const char* trigger) {
    if (fw::PushButton* b = m.Find<fw::PushButton>(trigger)) {
      Run([&] { b->Push(); });
      return;
    }
    fw::MenuItem* item = MenuBar2()->Child(trigger);
    ASSERT_NE(item, nullptr) << trigger;
    Run([&] { EXPECT_FALSE(m.HandleMenu(item)); });
  }
  // Each question's Call and its flags X, Elephant, Snoop, Remember, E; then the lines.
  QString Flags() {
    return Value("SELECT group_concat(f, ' ') FROM (SELECT Call || ':' || X || '/' || Elephant || '/' || Snoop || "
                 "'/' || Remember || '/' || E AS f FROM Questions ORDER BY rowid)") +
           " | " + Value("SELECT group_concat(Line) FROM (SELECT Line FROM Chapters ORDER BY rowid)");
  }
  // The flags expected when the columns were reset on the given questions.
  static QString Expected(int columns, const std::set<int>& calls) {
    QStringList rows;
    for (int call = 1; call <= hwtest::kFixtureQuestionCount; ++call) {
      const bool on = calls.count(call) > 0;
      rows << QString("%1:%2/%3/%4/%5/X")
                  .arg(call)
                  .arg(on && (columns & kX) ? "" : "X")
                  .arg(on && (columns & kElephant) ? "" : "X")
                  .arg(on && (columns & kSnoop) ? "" : "B")
                  .arg(on && (columns & kRemember) ? "R" : "X");
    }
    const QString line = (columns & kLine) ? "" : "80";
    return rows.join(' ') + " | " + QStringList{line, line, line, line}.join(',');
  }
};

const std::set<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::set<int> kChiefs = {5, 6, 7};

const ResetCase kResets[] = {
    {"cmdClearMemory",
     "Are you sure you want to delete the Question Memory For The Entire Database? \r\r" + kQuestionMemory,
     kX | kRemember | kLine, false},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
     "Are you sure you want to delete the Question Memory For The Entire Database? \r\r" + kQuestionMemory,
     kX | kRemember, false},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
     "Are you sure you want to delete the Question Memory For This Chapter? \r\r" + kQuestionMemory, kX | kRemember,
     true},
    {"cmdClearElephant",
     "Are you sure you want to delete the Elephant Memory For The Entire Database? \r\r" + kElephantMemory, kElephant,
     false},
    {"ClearAllElephantMemory",
     "Are you sure you want to delete the Elephant Memory For The Entire Database? \r\r" + kElephantMemory, kElephant,
     false},
    {"ClearElephantChapter", "Are you sure you want to delete the Elephant Memory For This Chapter? \r\r" + kElephantMemory,
     kElephant, true},
    {"cmdClearSnoop", "Are you sure you want to reset the Snoop Memory? \r\r" + kSnoopMemory, kSnoop, false},
    {"ClearMarkers", "", kRemember, false},
};

TEST_F(MemoryResetsTest, EachResetAsksAndChangesExactlyItsColumns) {
  for (const ResetCase& c : kResets) {
    for (const bool yes : {false, true}) {
      if (c.question.isEmpty() && !yes) continue;  // the markers reset asks nothing
      SCOPED_TRACE(std::string(c.trigger) + (yes ? " Yes" : " No"));
      fw::App::Instance().ResetForTests();
      LayFlags();
      // A session on one level of the chapter, its selector in another letter case.
      ChooseInContents("Chief's Orders");
      fw::Get<frmContents>().txtKL->SetText("1Ch");
      fw::Get<frmContents>().cmdLoadChapter->Push();
      frmMain& m = *fw::Existing<frmMain>();
      m.txtK->SetText("CHIEF'S orders");
      Run([&] { m.cmdNext->Push(); });
      const QString before = Flags();
      const QString shownBefore = m.txtQuestion->Text();
      responder().ClearMessages();
      if (!c.question.isEmpty()) responder().AnswerNext(yes);
      Trigger(m, c.trigger);

      if (!yes) {
        EXPECT_EQ(responder().Messages(), QStringList{c.question});
        EXPECT_EQ(Flags(), before);
        EXPECT_EQ(m.txtQuestion->Text(), shownBefore);
        continue;
      }
      QStringList said;
      if (!c.question.isEmpty()) said << c.question;
      said << kLeave;
      EXPECT_EQ(responder().Messages(), said);
      EXPECT_EQ(Flags(), Expected(c.columns, c.chapterOnly ? kChiefs : kAll));
      EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the standard pointer is back";
      // Another connection (the contents window's) sees the change at once.
      fw::RecordSetPtr seen =
          fw::Get<frmContents>().KT9D.SQLSelect("SELECT COUNT(*) FROM Questions WHERE X = '' OR Elephant = '' OR "
                                                "Snoop = '' OR Remember = 'R'");
      EXPECT_EQ(seen->IdxField(1), c.chapterOnly ? "3" : "12");
    }
  }
}

// A reset whose write fails (statement or walk) changes nothing: the student is told
// once, and no later step runs as if it had been stored.
TEST_F(MemoryResetsTest, AResetWhoseWriteFailsChangesNothingAndSaysSo) {
  ASSERT_TRUE(db.SQLExecute("CREATE TRIGGER refuse BEFORE UPDATE ON Questions "
                            "WHEN NEW.Call = '6' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
  for (const ResetCase& c : kResets) {
    SCOPED_TRACE(c.trigger);
    responder().ExpectWriteFailedMessage();
    fw::App::Instance().ResetForTests();
    frmMain& m = StartSession("Chief's Orders");
    Run([&] { m.cmdNext->Push(); });
    const QString before = Flags();
    responder().ClearMessages();
    if (!c.question.isEmpty()) responder().AnswerNext(true);
    Trigger(m, c.trigger);
    const QStringList said = responder().Messages();
    ASSERT_EQ(said.size(), c.question.isEmpty() ? 1 : 2);
    EXPECT_TRUE(IsWriteFailedMessage(said.last())) << said.last().toStdString();
    EXPECT_TRUE(said.last().contains("refused by the test"));
    EXPECT_EQ(Flags(), before);
    // The fields show what the file holds for the question on view.
    EXPECT_EQ(m.txtRemember->Text(), Value("SELECT Remember FROM Questions WHERE Call = ?", m.txtCall->Text()));
    EXPECT_EQ(m.txtElephant->Text(), Value("SELECT Elephant FROM Questions WHERE Call = ?", m.txtCall->Text()));
  }
}

// The walks leave their set on show, on its first question; the statement resets leave
// the set and the display as they were.
TEST_F(MemoryResetsTest, WalksLeaveTheirSetOnItsFirstQuestion) {
  struct Case {
    const char* trigger;
    int count;
    QString firstCall;
  } cases[] = {
      {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", 3, "5"},
      {"ClearElephantChapter", 3, "5"},
      {"ClearMarkers", 12, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    fw::App::Instance().ResetForTests();
    frmMain& m = StartSession("Chief's Orders");
    Run([&] { m.cmdNext->Push(); });
    Run([&] { m.cmdNext->Push(); });
    ASSERT_EQ(m.txtSet->Text(), "3");
    if (QString(c.trigger) != "ClearMarkers") responder().AnswerNext(true);
    Trigger(m, c.trigger);
    EXPECT_EQ(m.txtCount->Text(), QString::number(c.count));
    EXPECT_EQ(m.txtCall->Text(), c.firstCall);
    EXPECT_EQ(m.txtSet->Text(), "1");
    EXPECT_EQ(m.ProgressBar1->Value(), 1);
    EXPECT_EQ(m.txtKey->Text(), "1");
    // The memory fields show the stored values of the question on show.
    EXPECT_EQ(m.txtRemember->Text(), Value("SELECT Remember FROM Questions WHERE Call = ?", c.firstCall));
    EXPECT_EQ(m.txtElephant->Text(), Value("SELECT Elephant FROM Questions WHERE Call = ?", c.firstCall));
  }

  fw::App::Instance().ResetForTests();
  LayFlags();
  frmMain& m = StartSession("Chief's Orders");
  Run([&] { m.cmdNext->Push(); });
  responder().AnswerNext(true);
  Trigger(m, "cmdClearMemory");
  EXPECT_EQ(m.txtSet->Text(), "2");
  EXPECT_EQ(m.txtCall->Text(), "6");
  EXPECT_EQ(m.txtX->Text(), "X") << "the display is not refreshed";
}

TEST_F(MemoryResetsTest, AChapterResetOverAllChaptersFindsNothingAndSaysSo) {
  for (const char* trigger : {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "ClearElephantChapter"}) {
    SCOPED_TRACE(trigger);
    fw::App::Instance().ResetForTests();
    frmMain& m = StartSession("All");
    const QString before = Flags();
    responder().ClearMessages();
    responder().AnswerNext(true);
    Trigger(m, trigger);
    ASSERT_EQ(responder().Messages().size(), 2);
    EXPECT_EQ(responder().Messages().last(), kLeave);
    EXPECT_EQ(Flags(), before);
    EXPECT_EQ(m.txtCount->Text(), "0");
    EXPECT_EQ(m.txtQuestion->Text(), "");
    EXPECT_EQ(fw::Existing<frmMain>(), &m) << "the session goes on";
  }
}

}  // namespace
