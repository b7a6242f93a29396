// The coaching panel in the progress window on a seeded bank: which advice the window
// leaves after each step, and the Read, Exit and Load buttons through the speech and
// dialog seams.

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>

#include "ProgressTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "progress/Coaching.h"
#include "progress/frmRemember.h"
#include "study/frmMain.h"

namespace {

class CoachPanelTest : public ProgressTestBase {
 protected:
  // Pumps averages 45, Chief's Orders 70, Ladders 79 (its last five 75): 9 sessions.
  // The question memory holds Call 1 (Pumps) and Call 10 (Ladders).
  frmRemember& OpenSeeded() {
    Seed({{"Pumps", "50", {"40", "50"}},
          {"Ladders", "100", {"100", "80", "60", "90", "70", "75"}},
          {"Chief's Orders", "70", {"70"}}},
         "Sam",
         "UPDATE Questions SET X = 'X' WHERE Call IN ('1', '10');"
         "UPDATE Chapters SET Hours = '2', Minutes = '35' WHERE Chapter = 'Ladders';");
    frmRemember& w = OpenThroughContents();
    responder().ClearMessages();
    speech.Clear();
    return w;
  }
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  // A click on a segment of the view control, as the student makes it.
  static void ClickSegment(frmRemember& w, int segment) {
    const auto buttons = w.Seg1->Widget()->findChildren<QPushButton*>();
    ASSERT_GT(buttons.size(), segment);
    buttons[segment]->click();
  }
  progress::ContentsFigures Figures() {
    frmContents& c = Contents();
    return {c.txtDHours->Text(),        c.txtDMinutes->Text(),   c.txtDTotalQuestions->Text(),
            c.txtDQuestionsChapter->Text(), c.txtDTotalAnswered->Text(), c.txtDIncorrect->Text(),
            c.txtDCorrect->Text(),      c.txtDUnanswered->Text(), c.txtDScoreAll->Text()};
  }
  // The summary the seeded bank must give, on the contents window's whole-bank figures.
  QString SeededSummary(const QString& sessions = "9", bool ranked = true) {
    EXPECT_EQ(Contents().txtDTotalQuestions->Text(), "12") << "whole-bank figures";
    progress::AllChaptersInputs in;
    in.name = "Sam";
    in.sessions = sessions;
    in.listCount = "3";
    if (ranked) in.ranked = {{"Pumps", "45"}, {"Chief's Orders", "70"}, {"Ladders", "79"}};
    in.figures = Figures();
    return progress::TotalResultsAll(in);
  }
  QString ChapterText(frmRemember& w) {
    const int row = w.List1->ListIndex();
    EXPECT_GE(row, 0);
    const QStringList c = RowCells(w.List1, row);
    const progress::ChapterRow r{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]};
    progress::ContentsFigures f = Figures();
    // The chapter's own study time, as stored.
    f.hours = r.chapter == "Ladders" ? "2" : "1";
    f.minutes = r.chapter == "Ladders" ? "35" : "5";
    return progress::TotalResultsChapter(r, f).text;
  }
  // The Call numbers of the study window's set, in order.
  static QStringList Calls(frmMain& m) {
    QStringList calls;
    if (!m.rs) return calls;
    for (m.rs->MoveFirst(); !m.rs->Eof(); m.rs->MoveNext()) calls << m.rs->Field("Call");
    m.rs->MoveFirst();
    return calls;
  }
  static void CloseStudyWindow() {
    if (frmMain* m = fw::Existing<frmMain>()) Run([&] { m->CloseUnsaved(); });
  }
};

std::string Shown(const QString& s) { return s.toStdString(); }

}  // namespace

TEST_F(CoachPanelTest, OpeningAndRebuildLeaveTheAllChaptersText) {
  frmRemember& w = OpenSeeded();
  EXPECT_EQ(Shown(w.txtCoach->Text()), Shown(SeededSummary()));
  EXPECT_TRUE(w.txtCoach->Text().contains("\r1) Pumps - 45 %\r2) Chief's Orders - 70 %\r3) Ladders - 79 %\r\r"
                                          "I would concentrate on these 3 chapters"));
  EXPECT_FALSE(w.txtCoach->Visible());

  ChooseChapter(w, "Ladders");
  Run([&] { w.cmdWorst->Push(); });
  EXPECT_EQ(Shown(w.txtCoach->Text()), Shown(SeededSummary()));
}

TEST_F(CoachPanelTest, ChoosingARowLeavesThatChaptersText) {
  frmRemember& w = OpenSeeded();
  ChooseChapter(w, "Pumps");
  EXPECT_TRUE(w.txtCoach->Text().contains("\rYou have spent a total of 1 hours and 5 minutes studying this chapter. \r"));
  ChooseChapter(w, "Ladders");
  EXPECT_TRUE(w.txtCoach->Text().contains("\rYou have spent a total of 2 hours and 35 minutes studying this chapter. \r"))
      << "the chosen chapter's time, not the one chosen before";
  EXPECT_EQ(Contents().txtDQuestionsChapter->Text(), "3") << "the chapter's own figures";
  EXPECT_EQ(Shown(w.txtCoach->Text()), Shown(ChapterText(w)));
  EXPECT_TRUE(w.txtCoach->Text().startsWith("Statistics For Chapter - Ladders\r\r"));
  // Last ten 79, last five 75: gone down by 4, kept in the scratch field.
  EXPECT_TRUE(w.txtCoach->Text().contains("gone down over the last 5 sessions by: 4%.\r\r"));
  EXPECT_EQ(w.txtX->Text(), "4");
  EXPECT_FALSE(w.txtCoach->Visible()) << "composed while the graph is shown";

  // Equal averages leave the scratch field as it was.
  ChooseChapter(w, "Chief's Orders");
  EXPECT_TRUE(w.txtCoach->Text().contains("is the same as it was for the last 10 sessions."));
  EXPECT_EQ(w.txtX->Text(), "4");
}

TEST_F(CoachPanelTest, CoachMeComposesAnew) {
  frmRemember& w = OpenSeeded();
  w.txtCoach->SetText("stale");
  ClickSegment(w, 1);
  EXPECT_TRUE(w.txtCoach->Visible());
  EXPECT_EQ(Shown(w.txtCoach->Text()), Shown(SeededSummary()));

  ChooseChapter(w, "Pumps");
  w.txtCoach->SetText("stale");
  ClickSegment(w, 1);
  EXPECT_EQ(Shown(w.txtCoach->Text()), Shown(ChapterText(w)));

  // A cleared selection empties txtK: no row to read, so the advice covers the whole
  // bank again, on its figures; List2 holds the chapter's last sessions, not a ranking.
  w.List1->SetListIndex(-1);
  ASSERT_EQ(w.txtK->Text(), "");
  w.txtCoach->SetText("stale");
  ClickSegment(w, 1);
  EXPECT_EQ(Shown(w.txtCoach->Text()), Shown(SeededSummary("", false)));
  EXPECT_EQ(Contents().txtK->Text(), "All");
}

TEST_F(CoachPanelTest, CoachMeAfterEveryResultIsClearedReadsNoMissingRow) {
  frmRemember& w = OpenSeeded();
  ChooseChapter(w, "Ladders");
  responder().AnswerNext(true);
  Run([&] { w.cmdErase->Push(); });
  ASSERT_EQ(w.List1->ListCount(), 0);
  // The chapter chosen before stays named in txtK, with no row left to read.
  w.txtK->SetText("Ladders");
  ASSERT_GT(w.txtNum->Text().toInt(), 0) << "a count left over from the listing";
  ClickSegment(w, 1);
  const QString text = w.txtCoach->Text();
  EXPECT_TRUE(text.startsWith("Summary And Recommendations For Sam\r\r"));
  EXPECT_TRUE(text.contains("Your top 5 worst scoring chapters in order are: \r\r\r\rJust a reminder"));
  EXPECT_TRUE(text.contains("Of the 12 questions in the application"));
}

TEST_F(CoachPanelTest, ReadQueuesTheLastComposedText) {
  frmRemember& w = OpenSeeded();
  const QString summary = w.txtCoach->Text();
  w.cmdRead->Push();
  w.cmdRead->Push();
  EXPECT_EQ(speech.Calls(), (std::vector<std::pair<QString, bool>>{{summary, false}, {summary, false}}));
  EXPECT_EQ(speech.Queue(), (std::vector<QString>{summary, summary}));

  // In the graph view a row choice silences speech and composes the chapter's text,
  // hidden; Read speaks it all the same.
  ChooseChapter(w, "Pumps");
  speech.Clear();
  ASSERT_EQ(w.Seg1->SelectedSegment(), 0);
  w.cmdRead->Push();
  ASSERT_EQ(speech.Calls().size(), 1u);
  EXPECT_TRUE(speech.Calls()[0].first.startsWith("Statistics For Chapter - Pumps"));
  EXPECT_FALSE(speech.Calls()[0].second);
}

TEST_F(CoachPanelTest, ExitSilencesClosesAndTheNextOpeningStartsFresh) {
  frmRemember& w = OpenSeeded();
  ChooseChapter(w, "Ladders");
  w.cmdRead->Push();
  ASSERT_FALSE(speech.Queue().empty());
  Run([&] { w.cmdExit->Push(); });
  EXPECT_EQ(speech.Calls().back(), (std::pair<QString, bool>{" ", true}));
  EXPECT_TRUE(speech.Queue().empty()) << "nothing left to speak";
  EXPECT_EQ(fw::Existing<frmRemember>(), nullptr);
  EXPECT_TRUE(Contents().Visible());
  EXPECT_TRUE(responder().Messages().isEmpty());

  frmRemember& again = OpenThroughContents();
  EXPECT_EQ(again.List1->ListIndex(), -1);
  EXPECT_EQ(again.txtX->Text(), "");
  EXPECT_EQ(again.txtK->Text(), "All");
  EXPECT_EQ(Shown(again.txtCoach->Text()), Shown(SeededSummary()));
}

TEST_F(CoachPanelTest, LoadDrillsTheChapterChosenLast) {
  frmRemember& w = OpenSeeded();
  struct Step {
    const char* what;
    std::function<void()> before;
    QString chapter;
    QStringList calls;
  };
  const Step steps[] = {
      {"before any row", [] {}, "All", {"1", "10"}},
      {"after a row", [&] { ChooseChapter(w, "Ladders"); }, "Ladders", {"10"}},
      {"after the rebuild", [&] { Run([&] { w.cmdWorst->Push(); }); }, "All", {"1", "10"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.before();
    Run([&] { w.PushButton2->Push(); });
    frmMain* m = fw::Existing<frmMain>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Visible());
    EXPECT_EQ(m->txtK->Text(), s.chapter);
    EXPECT_EQ(Calls(*m), s.calls);
    EXPECT_EQ(fw::Existing<frmRemember>(), &w) << "the progress window stays open";
    EXPECT_TRUE(responder().Messages().isEmpty());
    CloseStudyWindow();
  }
}

TEST_F(CoachPanelTest, NothingToDrillShowsTheStudyWindowsMessage) {
  frmRemember& w = OpenSeeded();
  ChooseChapter(w, "Chief's Orders");
  Contents().Hide();
  Run([&] { w.PushButton2->Push(); });
  EXPECT_EQ(responder().Messages(), QStringList{"You have no incorrectly answered questions currently stored."});
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(Contents().Visible());
  EXPECT_EQ(fw::Existing<frmRemember>(), &w);
}

// Nothing to drill, the study window never opened before: after the message the progress
// window is the one in front, where the student presses its Exit; that closes it alone,
// and the contents window stays with the program running on.
TEST_F(CoachPanelTest, NothingToDrillLeavesTheProgressWindowInFrontAndItsExitClosesOnlyIt) {
  ASSERT_EQ(fw::Existing<frmMain>(), nullptr);
  frmRemember& w = OpenSeeded();
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = ''"));
  w.Show();
  Pump(20);
  Run([&] { w.PushButton2->Push(); });
  Pump(20);
  EXPECT_EQ(responder().Messages(), QStringList{"You have no incorrectly answered questions currently stored."});
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(Contents().Visible());
  EXPECT_EQ(QApplication::activeWindow(), w.TopWidget()) << "the progress window is in front";
  Run([&] { w.cmdExit->Push(); });
  Pump(20);
  EXPECT_EQ(fw::Existing<frmRemember>(), nullptr);
  EXPECT_TRUE(Contents().Visible());
  EXPECT_FALSE(fw::App::Instance().Quitting());
}

TEST_F(CoachPanelTest, HiddenStudyWindowLeftByAPrintIsReplaced) {
  frmRemember& w = OpenSeeded();
  // A print from the contents window leaves a hidden study window opened on Pumps.
  Contents().txtK->SetText("Pumps");
  frmMain& hidden = fw::Get<frmMain>();
  ASSERT_FALSE(hidden.Visible());
  ASSERT_EQ(hidden.txtK->Text(), "Pumps");
  ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = 'X' WHERE ID = 2"));

  ChooseChapter(w, "Ladders");
  Run([&] { w.PushButton2->Push(); });
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(m->txtK->Text(), "Ladders");
  EXPECT_EQ(Calls(*m), QStringList{"10"});
  EXPECT_EQ(Column("SELECT ID FROM Mark WHERE XX = 'X'"), QStringList{}) << "the hidden window's marks emptied";
  EXPECT_EQ(Column("SELECT COUNT(*) FROM Remember"), QStringList{"9"}) << "nothing stored";
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(CoachPanelTest, StudyWindowInViewIsShownAndPushed) {
  frmRemember& w = OpenSeeded();
  Run([&] { w.PushButton2->Push(); });
  frmMain* first = fw::Existing<frmMain>();
  ASSERT_NE(first, nullptr);
  first->txtCorrect->SetText("3");
  Run([&] { w.PushButton2->Push(); });
  EXPECT_EQ(fw::Existing<frmMain>(), first) << "the session in view goes on";
  EXPECT_EQ(first->txtCorrect->Text(), "3");
  EXPECT_EQ(Calls(*first), (QStringList{"1", "10"}));
}

// Pumps has answers (3 right, 1 wrong: 75 %), Ladders none. The contents window keeps
// its score field when a recount finds nothing answered; the coaching and the title
// must not paste that figure for a scope without answers.
class EmptyScopeScoreTest : public CoachPanelTest {
 protected:
  frmRemember& OpenWithPumpsAnswered() {
    Seed({{"Pumps", "75", {"75"}}, {"Ladders", "60", {"60"}}}, "Sam",
         "UPDATE Questions SET Remember = 'X' WHERE Chapter = 'Pumps';"
         "UPDATE Questions SET X = 'X' WHERE Call = '1';");
    return OpenThroughContents();
  }
};

TEST_F(EmptyScopeScoreTest, ChapterWithNothingAnsweredGetsNoOtherScopesScore) {
  frmRemember& w = OpenWithPumpsAnswered();
  ASSERT_EQ(Contents().txtDScoreAll->Text(), "75");
  const QString none = "You have answered a total of 0 questions.\r\r";
  const QString emptyScore = "what is stored in the Question Memory, your overall score is %. \r\r";
  // Right after opening, then after a chapter with answers, then through "Coach Me".
  ChooseChapter(w, "Ladders");
  EXPECT_TRUE(w.txtCoach->Text().contains(none)) << Shown(w.txtCoach->Text());
  EXPECT_TRUE(w.txtCoach->Text().contains(emptyScore)) << Shown(w.txtCoach->Text());
  ChooseChapter(w, "Pumps");
  EXPECT_TRUE(w.txtCoach->Text().contains("your overall score is 75%. \r\r"));
  ChooseChapter(w, "Ladders");
  EXPECT_TRUE(w.txtCoach->Text().contains(emptyScore)) << Shown(w.txtCoach->Text());
  ClickSegment(w, 1);
  EXPECT_TRUE(w.txtCoach->Text().contains(emptyScore)) << Shown(w.txtCoach->Text());
}

TEST_F(EmptyScopeScoreTest, BankWithNothingAnsweredAnyMoreOpensWithoutTheOldScore) {
  frmRemember& first = OpenWithPumpsAnswered();
  EXPECT_TRUE(first.lblTitle->Text().startsWith("Study Results For Sam  -  75%\r"));
  Run([&] { first.cmdExit->Push(); });
  // Every answer is cleared from the question memory; the contents window still holds 75.
  ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Remember = 'R', X = ''"));
  frmRemember& w = OpenThroughContents();
  EXPECT_EQ(w.lblTitle->Text(), "Study Results For Sam  -  %\r Between 01/02/26 And 12/13/26");
  EXPECT_TRUE(w.txtCoach->Text().contains("your overall score is %, ")) << Shown(w.txtCoach->Text());
  EXPECT_TRUE(w.txtCoach->Text().contains("\r\r%")) << "the verdict begins with the empty score";
}
