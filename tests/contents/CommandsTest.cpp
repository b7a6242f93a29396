// The contents window's commands that run through the study window, open other windows,
// quit, and the Help menu's web addresses. The study window's hidden buttons are watched
// where their own commands belong elsewhere; the searches and the jump run for real.

#include <QApplication>
#include <QClipboard>
#include <QString>
#include <QStringList>
#include <QTest>

#include "Fixtures.h"
#include "TestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Web.h"
#include "practice/PracticeWindows.h"
#include "shell/MenuBars.h"
#include "shell/frmAbout.h"
#include "study/frmMain.h"
#include "terms/frmTerms.h"

namespace {

class ContentsCommandsTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    ASSERT_FALSE(hwtest::InstallFixtureDatabase().isEmpty());
    w = &fw::Get<frmContents>();
    w->Show();
    responder().ClearMessages();
  }
  void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  // Creates the study window and records which of its hidden buttons are pushed, and
  // whether the window was on view at that moment.
  frmMain& WatchStudyWindow() {
    frmMain& m = fw::Get<frmMain>();
    for (fw::PushButton* b : {m.cmdUnanswered, m.cmdElephant, m.cmdResume3, m.cmdResume2, m.cmdReport,
                              m.cmdReport2}) {
      b->On("Action", [this, b, &m] { pushes << b->Name() + (m.Visible() ? " shown" : " hidden"); });
    }
    return m;
  }

  frmContents* w = nullptr;
  QStringList pushes;
};

TEST_F(ContentsCommandsTest, EachCommandShowsTheStudyWindowAndPushesItsButton) {
  struct Case {
    const char* button;
    QString pushed;
    bool contentsVisible;
  } cases[] = {
      {"PushButton1", "cmdUnanswered shown", false},
      {"PushButton2", "cmdElephant shown", false},
      {"cmdMistakes", "cmdResume3 shown", true},
      {"cmdReLoad", "cmdResume2 shown", true},
      {"cmdPrint", "cmdReport shown", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    fw::App::Instance().ResetForTests();
    w = &fw::Get<frmContents>();
    w->Show();
    w->txtUn->SetText("5");
    // A study window in view is used as it is (a hidden one would be replaced).
    WatchStudyWindow().Show();
    w->Show();
    pushes.clear();
    Run([&] { w->Find<fw::PushButton>(c.button)->Push(); });
    EXPECT_EQ(pushes, QStringList{c.pushed});
    EXPECT_EQ(w->Visible(), c.contentsVisible);
    EXPECT_TRUE(fw::Get<frmMain>().Visible());
  }
}

TEST_F(ContentsCommandsTest, PrintTestResultsWorksOnTheLastSessionsChapter) {
  w->txtChapterLook->SetText("Ladders");
  w->txtK->SetText("Pumps");
  WatchStudyWindow().Show();
  Run([&] { w->cmdPrint->Push(); });
  EXPECT_EQ(w->txtK->Text(), "Ladders");
  EXPECT_EQ(pushes, QStringList{"cmdReport shown"});
}

TEST_F(ContentsCommandsTest, PrintUsesAHiddenStudyWindowOnTheShownChoice) {
  struct Case {
    QString k, chapter, expected;
  } cases[] = {
      {"Ladders", "Pumps", "Pumps"},  // after "Print Test Results" moved txtK
      {"All", "All", "All"},
      {"ALL", "Pumps", "ALL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k.toStdString());
    fw::App::Instance().ResetForTests();
    w = &fw::Get<frmContents>();
    w->txtK->SetText(c.k);
    w->txtChapter->SetText(c.chapter);
    frmMain& m = WatchStudyWindow();
    m.Hide();
    pushes.clear();
    Run([&] { w->cmdReport2->Push(); });
    EXPECT_EQ(w->txtK->Text(), c.expected);
    EXPECT_EQ(m.txtK->Text(), c.expected);
    EXPECT_EQ(pushes, QStringList{"cmdReport2 hidden"});
    EXPECT_FALSE(m.Visible());
  }
}

TEST_F(ContentsCommandsTest, NoUnansweredQuestionsShowsTheMessageOnly) {
  w->txtUn->SetText("0");
  w->txtK->SetText("All");
  Run([&] { w->PushButton1->Push(); });
  EXPECT_EQ(responder().Messages(), QStringList{"There are no unanswered questions for All ."});
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(w->Visible());
}

TEST_F(ContentsCommandsTest, ADrillThatFindsNothingLeavesTheContentsWindowInView) {
  for (const char* button : {"PushButton1", "PushButton2"}) {
    SCOPED_TRACE(button);
    fw::App::Instance().ResetForTests();
    w = &fw::Get<frmContents>();
    w->Show();
    w->txtUn->SetText("5");
    frmMain& m = fw::Get<frmMain>();
    m.Show();
    w->Show();
    // The drill's own ending when it finds nothing: shows the contents window and closes
    // the study window, ending the session.
    for (fw::PushButton* b : {m.cmdUnanswered, m.cmdElephant})
      b->On("Action", [&m] {
        fw::Get<frmContents>().Show();
        m.Close();
      });
    Run([&] { w->Find<fw::PushButton>(button)->Push(); });
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  }
}

TEST_F(ContentsCommandsTest, NewUpdatedAndScenarioQuestionsComeFromTheWholeBank) {
  struct Case {
    const char* button;
    QString count;
  } cases[] = {{"cmdFindNew", "2"}, {"cmdChange", "1"}, {"cmdScene", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    fw::App::Instance().ResetForTests();
    w = &fw::Get<frmContents>();
    w->Show();
    w->txtK->SetText("Pumps");  // the choice does not narrow these
    Run([&] { w->Find<fw::PushButton>(c.button)->Push(); });
    frmMain* m = fw::Existing<frmMain>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Visible());
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(m->txtCount->Text(), c.count);
  }
}

TEST_F(ContentsCommandsTest, DoubleClickOnAnIncorrectQuestionJumpsToIt) {
  const QString wanted = "Who gives the order to withdraw?";
  w->List2->AddRow(wanted);
  w->List2->AddRow("");
  // The blank row between questions does nothing.
  const QString before = w->txtQuestion->Text();
  w->List2->SetListIndex(1);
  Run([&] { w->List2->Raise("DoubleClick"); });
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  EXPECT_TRUE(w->txtQuestion->Text() == before);

  w->txtK->SetText("All");
  w->List2->SetListIndex(0);
  Run([&] { w->List2->Raise("DoubleClick"); });
  EXPECT_EQ(w->txtQuestion->Text(), wanted);
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(m->txtQuestion->Text(), wanted);
  EXPECT_TRUE(w->Visible());
}

TEST_F(ContentsCommandsTest, OtherWindowsAndExit) {
  Run([&] { w->cmdTerms->Push(); });
  ASSERT_NE(fw::Existing<frmTerms>(), nullptr);
  EXPECT_TRUE(fw::Existing<frmTerms>()->Visible());
  EXPECT_TRUE(w->Visible());

  Run([&] { w->cmdSkill->Push(); });
  Run([&] { w->cmdNR->Push(); });
  EXPECT_TRUE(fw::Get<frmSkill>().Visible());
  EXPECT_TRUE(fw::Get<frmNR>().Visible());
  EXPECT_TRUE(w->Visible());
  Run([&] { w->cmdReview->Push(); });
  EXPECT_TRUE(fw::Get<frmReview>().Visible());
  EXPECT_FALSE(w->Visible());

  // Exit quits at once, without a question, with other windows open.
  Run([&] { w->cmdExit->Push(); });
  EXPECT_TRUE(fw::App::Instance().Quitting());
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(ContentsCommandsTest, HelpMenuOpensTheMakersAddresses) {
  QStringList opened;
  fw::SetURLOpener([&](const QString& url) { opened << url; });
  for (const char* item : {"AccessC", "Help_User_Guide", "HelpAccessInstructionVideos"})
    Run([&] { EXPECT_FALSE(w->HandleMenu(MenuBar1()->Child(item))); });
  fw::SetURLOpener({});
  EXPECT_EQ(opened, QStringList({fw::kMakerSite, fw::kMakerSite + "/UserGuide.pdf", fw::kMakerSite + "/video1"}));
  Run([&] { w->HandleMenu(MenuBar1()->Child("HelpAboutTallowmere")); });
  ASSERT_NE(fw::Existing<frmAbout>(), nullptr);
  EXPECT_TRUE(fw::Existing<frmAbout>()->Visible());
}

// The contents window and Terminology on screen, the student typing in the chapter field:
// after Alt, the keys leave for Terminology or a message box and come back with the
// contents window. They reach the chapter field again, typed keys and Ctrl+V alike.
TEST_F(ContentsCommandsTest, AfterAltTheWindowMadeActiveAgainGivesTheKeysToTheChapterField) {
  auto activate = [](QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
  };
  auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no widget takes the keys";
    hwtest::RealKey(QApplication::focusWidget(), k, m);
    QApplication::processEvents();
  };
  hwtest::RealClick(w->cmdTerms->Widget(), QPoint(10, 10));
  QApplication::processEvents();
  frmTerms* terms = fw::Existing<frmTerms>();
  ASSERT_NE(terms, nullptr);
  ASSERT_TRUE(terms->Visible());
  struct Away {
    const char* name;
    std::function<void()> steps;
  };
  const Away aways[] = {
      {"Terminology",
       [&] {
         activate(terms->TopWidget());
         hwtest::RealClick(terms->ContentWidget(), QPoint(5, 5));
       }},
      {"a message box",
       [] { EXPECT_TRUE(hwtest::AnswerAMessageBoxWithReturn("Saved.")); }},
  };
  for (const Away& away : aways) {
    SCOPED_TRACE(away.name);
    activate(w->TopWidget());
    w->txtChapter->SetText("All");
    QWidget* field = w->txtChapter->Widget();
    hwtest::RealClick(field, QPoint(field->width() - 4, field->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), field);
    key(Qt::Key_1);
    key(Qt::Key_2);
    key(Qt::Key_Alt);

    away.steps();
    activate(w->TopWidget());
    key(Qt::Key_3);
    key(Qt::Key_4);

    EXPECT_EQ(w->txtChapter->Text(), "All1234");
    QApplication::clipboard()->setText("5");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->txtChapter->Text(), "All12345");
  }
}

}  // namespace
