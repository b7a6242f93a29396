// The study window's other question sets: the drills of the question memory, the
// Elephant memory and the unanswered questions, the level filters, stored and random
// order, and the review commands; and where the student stands after each of them.

#include <QApplication>
#include <algorithm>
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
#include "review/frmRead.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

// A chapter name whose first character is written as escaped UTF-8 bytes, so it is not plain
// ASCII; it checks that such names are matched in lookups.
const QString kEclairage = QString::fromUtf8("\xC3\x89" "clairage");

class StudyModesTest : public LevelButtonStudyTest {
 protected:
  void SetUp() override {
    LevelButtonStudyTest::SetUp();
    // Messages raised while the base fixture sets up are dropped, so each test sees only its own.
    responder().ClearMessages();
  }
  // The call goes through the application's dispatch; the lambda returns true after running f.
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  // A missing item fails the test and returns at once. Otherwise HandleMenu runs through the
  // dispatch and must report false.
  static void Menu(frmMain& m, const char* item) {
    fw::MenuItem* it = MenuBar2()->Child(item);
    ASSERT_NE(it, nullptr) << item;
    Run([&] { EXPECT_FALSE(m.HandleMenu(it)) << "the items never count as handled"; });
  }
  // The Call numbers of the set on show, in order; the set's position is kept.
  static QStringList Calls(frmMain& m) {
    // With no record set on show, the list is empty.
    QStringList calls;
    if (!m.rs) return calls;
    // The walk moves the record set, so its position is saved and restored afterwards.
    const int at = m.rs->Position();
    for (m.rs->MoveFirst(); !m.rs->Eof(); m.rs->MoveNext()) calls << m.rs->Field("Call");
    // The set is rewound and then stepped forward until the saved position comes back. The Eof
    // check stops the loop if that position lies beyond the rows.
    m.rs->MoveFirst();
    while (m.rs->Position() < at && !m.rs->Eof()) m.rs->MoveNext();
    return calls;
  }
  // The four counts are returned in this order: correct, incorrect, answered and score.
  static QStringList Counts(frmMain& m) {
    return {m.txtCorrect->Text(), m.txtIncorrect->Text(), m.txtCount1->Text(), m.txtScore->Text()};
  }
  // A session in the middle of its work: counts, a position further on and a mark on it.
  frmMain& BusySession(const QString& chapter, const QString& level = "3Ch") {
    // A load over the whole bank uses the load-all button; any other chapter uses the chapter
    // button.
    ChooseInContents(chapter);
    fw::Get<frmContents>().txtKL->SetText(level);
    frmContents& c = fw::Get<frmContents>();
    if (chapter == "All")
      c.cmdLoadAll->Push();
    else
      c.cmdLoadChapter->Push();
    frmMain& m = *fw::Existing<frmMain>();
    // These values differ from what a fresh load gives, so the tests can tell whether a command
    // reset them: 3 correct, 1 incorrect, 4 answered, score 75, position 3 and Mark row 3 marked.
    m.txtCorrect->SetText("3");
    m.txtIncorrect->SetText("1");
    m.txtCount1->SetText("4");
    m.txtScore->SetText("75");
    m.txtSet->SetText("3");
    m.ProgressBar1->SetValue(3);
    EXPECT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = 3"));
    return m;
  }
};

// One re-selection, given as the session it interrupts, the contents choice at that moment and the
// expected set.
struct SelectionCase {
  const char* what;
  QString sessionChapter;  // the session's chapter ("All" over the whole bank)
  QString level;           // the session's level code
  QString contentsChoice;  // the contents window's choice at the time of the command
  const char* trigger;     // a contents window button or a menu item of the study window
  QStringList calls;       // the set expected, in order
};

// The fixture bank with memories laid: X on Calls 3 and 5 (one in lower case), Elephant
// on 2 and 6, answered 1 and 3.
void LayMemories(fw::Database& db) {
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = 'X' WHERE Call = '3'"));
  // A lower-case mark is still taken as a mark: the incorrect drills over the bank expect both 3
  // and 5.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = 'x' WHERE Call = '5'"));
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Elephant = 'X' WHERE Call IN ('2', '6')"));
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Remember = 'X' WHERE Call IN ('1', '3')"));
}

// None of the commands in the table may reset counts, level, timers or marks, or raise a message.
// Each one replaces the set on show and moves to its first row.
TEST_F(StudyModesTest, EachSelectionShowsItsSetAndLeavesTheSessionAlone) {
  const QStringList pumps = {"1", "2", "3", "4"};
  const SelectionCase cases[] = {
      {"unanswered, chapter", "Pumps", "1Ch", "Pumps", "PushButton1", {"2", "4"}},
      {"unanswered, bank", "Pumps", "3Ch", "All", "PushButton1", {"2", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
      {"Elephant, chapter", "Chief's Orders", "2Ch", "Chief's Orders", "PushButton2", {"6"}},
      {"Elephant, bank", "Pumps", "3Ch", "All", "PushButton2", {"2", "6"}},
      {"incorrect, chapter", "Pumps", "2Ch", "Pumps", "cmdMistakes", {"3"}},
      {"incorrect, bank", "Pumps", "3Ch", "All", "cmdMistakes", {"3", "5"}},
      {"incorrect this chapter", "Chief's Orders", "1Ch", "Chief's Orders",
       "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", {"5"}},
      {"all incorrect", "Ladders", "3Ch", "Ladders", "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
       {"3", "5"}},
      {"Elephant this chapter", "Pumps", "1Ch", "Pumps", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
       {"2"}},
      {"all Elephant", "Ladders", "3Ch", "Ladders", "QuestionsAllElephant", {"2", "6"}},
      {"level 1, chapter", "Pumps", "2Ch", "Pumps", "QuestionsDisplayLevel1QuestionsOnly", {"1", "4"}},
      {"level 1, bank", "All", "3All", "All", "QuestionsDisplayLevel1QuestionsOnly", {"1", "4", "5", "8", "10"}},
      {"level 2, chapter", "Ladders", "1Ch", "Ladders", "QuestionsDisplayLevel2QuestionsOnly", {"11"}},
      {"level 2, bank", "All", "1All", "All", "QuestionsDisplayLevel2QuestionsOnly", {"2", "6", "9", "11"}},
      {"both levels", "Pumps", "1Ch", "Pumps", "QuestionsResetToDisplayBothLevels", pumps},
      {"both levels, bank", "All", "2All", "All", "QuestionsResetToDisplayBothLevels",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
      {"order", "Pumps", "2Ch", "Pumps", "QuestionsOrderQuestions", pumps},
      {"accented chapter", kEclairage, "2Ch", kEclairage, "QuestionsOrderQuestions", {"8", "9"}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a reset application and a freshly installed fixture bank. The
    // connection is reopened and the memories are laid again, so earlier cases leave nothing
    // behind.
    fw::App::Instance().ResetForTests();
    hwtest::InstallFixtureDatabase();
    db.Close();
    ASSERT_TRUE(db.Connect());
    LayMemories(db);
    frmMain& m = BusySession(c.sessionChapter, c.level);
    // Level and timer modes are taken before the command, so they can be compared with their
    // values after it.
    const QString level = m.txtKL->Text();
    const int stopwatch = m.Timer1->Mode(), studyTimer = m.Timer9->Mode();
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText(c.contentsChoice);
    // A value of 5 here keeps the button's own refusal out of the way, as in the empty-set test.
    contents.txtUn->SetText("5");
    // The trigger is first looked up as a button of the contents window. If there is none, it is
    // taken as a study-window menu item.
    if (fw::PushButton* b = contents.Find<fw::PushButton>(c.trigger))
      Run([&] { b->Push(); });
    else
      Menu(m, c.trigger);
    ASSERT_EQ(fw::Existing<frmMain>(), &m) << "the session goes on";
    EXPECT_EQ(Calls(m), c.calls);
    EXPECT_EQ(m.txtCount->Text(), QString::number(c.calls.size()));
    EXPECT_EQ(m.txtCall->Text(), c.calls.first());
    // The position follows the first row, the mark shown is that of Mark row 1.
    EXPECT_EQ(m.txtSet->Text(), "1");
    EXPECT_EQ(m.ProgressBar1->Value(), 1);
    EXPECT_EQ(m.txtKey->Text(), "1");
    EXPECT_EQ(m.lblX->Text(), "");
    // Untouched: counts, score, level, timers, the marks.
    EXPECT_EQ(Counts(m), (QStringList{"3", "1", "4", "75"}));
    EXPECT_EQ(m.txtKL->Text(), level);
    EXPECT_EQ(m.Timer1->Mode(), stopwatch);
    EXPECT_EQ(m.Timer9->Mode(), studyTimer);
    // Only the mark laid by BusySession on Mark row 3 remains.
    EXPECT_EQ(Value("SELECT group_concat(ID) FROM Mark WHERE XX = 'X'"), "3");
    EXPECT_TRUE(responder().Messages().isEmpty()) << responder().Messages().join("|").toStdString();
  }
}

TEST_F(StudyModesTest, RandomOrderDrawsAnewEachTimeAndOrderReturnsToStorage) {
  // Ten more questions in Ladders, so a chapter shuffle has room to differ.
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(db.SQLExecute("INSERT INTO Questions (Question, Chapter, QNUM, Call, FF, Remember) "
                              "VALUES ('Extra', 'Ladders', ?, ?, '1', 'R')",
                              QString::number(4 + i), QString::number(13 + i)));
  // The chapter shuffle and the whole-bank shuffle are each checked on their own reset session.
  for (const QString& chapter : {QString("Ladders"), QString("All")}) {
    SCOPED_TRACE(chapter.toStdString());
    fw::App::Instance().ResetForTests();
    frmMain& m = BusySession(chapter, chapter == "All" ? "1All" : "1Ch");
    Menu(m, "QuestionsOrderQuestions");
    const QStringList stored = Calls(m);
    ASSERT_GE(stored.size(), 13);
    QSet<QString> orders;
    // Every draw must hold exactly the stored calls and stand on its first row. Collecting the
    // joined orders shows whether at least two of the five draws differ.
    for (int draw = 0; draw < 5; ++draw) {
      Menu(m, "QuestionsRamdomizeQuestions");
      const QStringList drawn = Calls(m);
      EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()), QSet<QString>(stored.begin(), stored.end()));
      EXPECT_EQ(m.txtSet->Text(), "1");
      EXPECT_EQ(m.txtCall->Text(), drawn.first());
      orders.insert(drawn.join(","));
    }
    EXPECT_GT(orders.size(), 1) << "five shuffles of 13 or more questions all alike";
    Menu(m, "QuestionsOrderQuestions");
    // Ordering after shuffles gives back the stored order taken at the start.
    EXPECT_EQ(Calls(m), stored);
  }
}

struct EmptyCase {
  const char* what;
  QString sessionChapter;
  QString contentsChoice;
  const char* trigger;
  QString message;
};

// When a drill or filter finds no questions, the command shows exactly one message and closes the
// study window, leaving contents visible. Settings, chapters and Remember stay unchanged, and
// every session mark is cleared.
TEST_F(StudyModesTest, ADrillOrFilterThatFindsNothingEndsTheSessionUnkept) {
  const QString noIncorrect = "You have no incorrectly answered questions currently stored.";
  const EmptyCase cases[] = {
      {"unanswered", "Pumps", "Pumps", "PushButton1", "You have no unanswered questions currently stored."},
      {"incorrect button", "Pumps", "Pumps", "cmdMistakes", noIncorrect},
      {"incorrect, this chapter", "Ladders", "Ladders", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
       noIncorrect},
      {"this chapter over all chapters", "All", "All", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
       noIncorrect},
      {"all incorrect", "Pumps", "Pumps", "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
       noIncorrect},
      {"Elephant item, chapter", "Pumps", "Pumps", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
       noIncorrect},
      {"Elephant item, chapter over all chapters", "All", "All",
       "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", noIncorrect},
      {"Elephant item, bank", "Pumps", "Pumps", "QuestionsAllElephant", noIncorrect},
      {"level 1", kEclairage, kEclairage, "QuestionsDisplayLevel1QuestionsOnly", "THERE ARE NO LEVEL 1 QUESTIONS."},
      {"level 2", "Chief's Orders", "Chief's Orders", "QuestionsDisplayLevel2QuestionsOnly",
       "THERE ARE NO LEVEL 2 QUESTIONS."},
      {"contents chose a chapter, session over all", "All", "Pumps", "cmdMistakes", noIncorrect},
  };
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.what);
    fw::App::Instance().ResetForTests();
    hwtest::InstallFixtureDatabase();
    db.Close();
    ASSERT_TRUE(db.Connect());
    // Every question counts as answered here, which empties the unanswered drill. No X or Elephant
    // marks are laid, so the incorrect and Elephant drills are empty too.
    ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Remember = 'X'"));
    if (QString(c.what) == "level 1") {
      // Call 8 is the accented chapter's only level-1 question, and moving it to FF '3' leaves
      // none.
      ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET FF = '3' WHERE Call = '8'"));
    }
    if (QString(c.what) == "level 2") {
      // Call 6 is the only level-2 question in Chief's Orders; making it level 1 leaves that
      // chapter with no level-2 questions.
      ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET FF = '1' WHERE Call = '6'"));
    }
    frmMain& m = BusySession(c.sessionChapter);
    // These snapshots are taken before the command, to prove that ending the session saved
    // nothing.
    const QString settings = Value("SELECT Chapter || Score || Total || Date1 FROM Settings1");
    const QString chapters = Value("SELECT group_concat(Line || Minutes || Hours) FROM Chapters");
    const QString remembered = Value("SELECT COUNT(*) FROM Remember");
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText(c.contentsChoice);
    contents.txtUn->SetText("5");  // the button's own refusal is not what is tested here
    responder().ClearMessages();
    if (fw::PushButton* b = contents.Find<fw::PushButton>(c.trigger))
      Run([&] { b->Push(); });
    else
      Menu(m, c.trigger);
    EXPECT_EQ(responder().Messages(), QStringList{c.message});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr) << "the study window closed";
    EXPECT_TRUE(contents.Visible());
    EXPECT_EQ(Value("SELECT Chapter || Score || Total || Date1 FROM Settings1"), settings);
    EXPECT_EQ(Value("SELECT group_concat(Line || Minutes || Hours) FROM Chapters"), chapters);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Remember"), remembered);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Mark WHERE XX <> ''"), "0") << "the session marks emptied";
  }
}

TEST_F(StudyModesTest, OrderAndBothLevelsShowAnEmptySetSilently) {
  // Hydrants has a chapter row but no questions, so every selection of it is empty.
  ASSERT_TRUE(db.SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Hydrants', 'E')"));
  frmMain& m = BusySession("Pumps");
  for (const char* item : {"QuestionsOrderQuestions", "QuestionsRamdomizeQuestions", "QuestionsResetToDisplayBothLevels"}) {
    SCOPED_TRACE(item);
    // The study window's own chapter field is set before each item, because these items read it.
    m.txtK->SetText("Hydrants");
    Menu(m, item);
    ASSERT_EQ(fw::Existing<frmMain>(), &m);
    EXPECT_EQ(m.txtCount->Text(), "0");
    EXPECT_EQ(m.txtQuestion->Text(), "");
    EXPECT_EQ(m.txtChapter->Text(), "");
    EXPECT_EQ(m.txtSet->Text(), "1");
    EXPECT_TRUE(responder().Messages().isEmpty());
    // Navigation stays put on the empty set.
    Run([&] { m.cmdPrevious->Push(); });
    EXPECT_EQ(m.txtSet->Text(), "1");
  }
}

// The fixture lays no Elephant marks here, so the button reports that and resets. It loads the
// whole chosen chapter (3 questions) or the bank (12), keeps the session and its counts, and hides
// the contents window.
TEST_F(StudyModesTest, TheElephantButtonFallsBackToTheWholeChapterOrBank) {
  struct Case {
    QString choice;
    int count;
  } cases[] = {{"Chief's Orders", 3}, {"All", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice.toStdString());
    fw::App::Instance().ResetForTests();
    frmMain& m = BusySession(c.choice == "All" ? "Pumps" : c.choice, "1Ch");
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText(c.choice);
    responder().ClearMessages();
    Run([&] { contents.PushButton2->Push(); });
    EXPECT_EQ(responder().Messages(),
              QStringList{"You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting."});
    ASSERT_EQ(fw::Existing<frmMain>(), &m);
    EXPECT_TRUE(m.Visible());
    EXPECT_FALSE(contents.Visible()) << "the button hides the contents window after";
    EXPECT_EQ(m.txtCount->Text(), QString::number(c.count));
    const QStringList calls = Calls(m);
    QStringList sorted = calls;
    // The calls are sorted as numbers, because a text sort would put "10" before "2".
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(calls, sorted) << "storage order";
    EXPECT_EQ(m.txtSet->Text(), "1");
    EXPECT_EQ(Counts(m), (QStringList{"3", "1", "4", "75"}));
  }
}

// Call 7 is the one question marked both X and Elephant, and it is in Chief's Orders. The
// apostrophe in the name must not break the chapter lookup.
TEST_F(StudyModesTest, ApostropheInTheChapterNameIsLookedUpAsItStands) {
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = 'X', Elephant = 'X' WHERE Call = '7'"));
  frmMain& m = BusySession("Chief's Orders");
  Menu(m, "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
  EXPECT_EQ(Calls(m), QStringList{"7"});
  Menu(m, "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter");
  EXPECT_EQ(Calls(m), QStringList{"7"});
  m.txtK->SetText("CHIEF'S ORDERS");  // any letter case
  // Even with the chapter in upper case, the level-1 filter finds Call 5 and the shuffle finds all
  // three questions.
  Menu(m, "QuestionsDisplayLevel1QuestionsOnly");
  EXPECT_EQ(Calls(m), QStringList{"5"});
  Menu(m, "QuestionsRamdomizeQuestions");
  EXPECT_EQ(Calls(m).size(), 3);
}

// After a re-selection, the position, the progress and the mark shown come from the
// shown row, the next answer marks that row's Mark row, and navigation stops at both ends.
TEST_F(StudyModesTest, AfterAReselectionPositionMarksAndNavigationAgree) {
  // Calls 2 and 4 are marked before the drill, so the incorrect drill for this chapter has exactly
  // two rows.
  frmMain& m = BusySession("Pumps");  // stands on position 3, marked
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = 'X' WHERE Call IN ('2', '4')"));
  Menu(m, "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter");
  ASSERT_EQ(Calls(m), (QStringList{"2", "4"}));
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.lblX->Text(), "") << "Mark row 1, not the 3 the session stood on";

  // The answer counts (position 1 is unmarked) and marks Mark row 1.
  m.txtCorrect->SetText("0");
  m.txtIncorrect->SetText("0");
  m.txtCount1->SetText("0");
  Run([&] { m.optC->SetValue(true); });  // Call 2's answer is C
  Run([&] { m.cmdAnswer2->Push(); });     // the Answer button of the default mode
  EXPECT_EQ(m.txtCorrect->Text(), "1");
  EXPECT_EQ(m.txtCount1->Text(), "1");
  EXPECT_EQ(Value("SELECT XX FROM Mark WHERE ID = 1"), "X");

  // Next moves to the second row. A further Next stays there with a message, since the drill has
  // only two questions.
  Run([&] { m.cmdNext->Push(); });
  EXPECT_EQ(m.txtSet->Text(), "2");
  EXPECT_EQ(m.txtCall->Text(), "4");
  responder().ClearMessages();
  Run([&] { m.cmdNext->Push(); });
  EXPECT_EQ(responder().Messages(), QStringList{"This is the last question."});
  EXPECT_EQ(m.txtSet->Text(), "2");
  EXPECT_EQ(m.txtCall->Text(), "4");
  EXPECT_EQ(m.lblX->Text(), "") << "Mark row 2's mark";
  EXPECT_EQ(m.txtKey->Text(), "2");
  Run([&] { m.cmdFirst->Push(); });
  EXPECT_EQ(m.lblX->Text(), "X") << "Mark row 1, marked by the answer";
}

TEST_F(StudyModesTest, ReviewIsRefusedOverAllChaptersAndTitledOnAChapter) {
  {
    // Over all chapters, both review buttons refuse with the same message and open no review
    // window, and the menu item is hidden.
    frmMain& m = BusySession("All", "3All");
    for (fw::PushButton* b : {m.cmdReview1, m.cmdReview}) {
      responder().ClearMessages();
      Run([&] { b->Push(); });
      EXPECT_EQ(responder().Messages(), QStringList{"Cannot Use Review Mode When Selecting All Chapters. Select a "
                                                    "single chapter to use this feature"});
      EXPECT_EQ(fw::Existing<frmRead>(), nullptr);
    }
    EXPECT_FALSE(MenuBar2()->Child("OptionsReviewMode")->Visible());
  }
  fw::App::Instance().ResetForTests();
  frmMain& m = BusySession("Chief's Orders");
  responder().ClearMessages();
  EXPECT_TRUE(MenuBar2()->Child("OptionsReviewMode")->Visible());
  Run([&] { m.cmdReview1->Push(); });
  ASSERT_NE(fw::Existing<frmRead>(), nullptr);
  EXPECT_TRUE(fw::Existing<frmRead>()->Visible());
  // The title has two spaces between "Chapter" and the dash.
  EXPECT_EQ(fw::Existing<frmRead>()->Title(), "Review of Chapter  - Chief's Orders");
  EXPECT_TRUE(responder().Messages().isEmpty());

  // The Options item opens it without any test, even when the session's selector is All.
  fw::Existing<frmRead>()->Close();
  Pump();
  m.txtK->SetText("All");
  // Unlike the buttons, the menu item opens the review window even with All chosen.
  Menu(m, "OptionsReviewMode");
  ASSERT_NE(fw::Existing<frmRead>(), nullptr);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

}  // namespace
