// The study window's Help and Edit > Select All menu items, the contextual click on the
// window, and the Terminology and Print buttons.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Web.h"
#include "printing/frmBuild.h"
#include "shell/MenuBars.h"
#include "shell/frmAbout.h"
#include "study/frmMain.h"
#include "terms/frmTerms.h"

namespace {

class MenuHandlersTest : public StudyTestBase {
 protected:
  void SetUp() override {
    StudyTestBase::SetUp();
    if (HasFatalFailure()) return;
    fw::SetURLOpener([this](const QString& url) { mOpened << url; });
  }
  void TearDown() override {
    fw::SetURLOpener(nullptr);
    HwTest::TearDown();
  }

  // Chooses an item of the window's menu bar; true when the window handled it.
  static bool Choose(frmMain& w, const QString& item) {
    fw::MenuItem* it = MenuBar2()->Child(item);
    EXPECT_NE(it, nullptr) << item.toStdString();
    return it && w.HandleMenu(it);
  }

  // A mouse press and release at a point of a widget.
  static void ClickOn(QWidget* widget, const QPointF& at, Qt::MouseButton button, Qt::KeyboardModifiers keys = {}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, keys);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, keys);
    QApplication::sendEvent(widget, &release);
  }
  // A mouse press on the window's background.
  static void Click(frmMain& w, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    ClickOn(w.ContentWidget(), QPointF(600, 730), button, keys);
  }

  template <class W>
  static int InstancesOf() {
    int n = 0;
    for (fw::Window* win : fw::App::Instance().OpenWindows())
      if (dynamic_cast<W*>(win) && !win->IsClosed()) ++n;
    return n;
  }

  QStringList mOpened;
};

TEST_F(MenuHandlersTest, HelpItemsOpenTheUserGuideAndTheVideosPages) {
  struct Case {
    const char* item;
    const char* path;
  };
  // The web site item opens the user guide as well, not the site's home page.
  const Case cases[] = {{"HelpLarkspointWebsite", "/UserGuide.pdf"},
                        {"HelpDownloadLarkspointUserGuide", "/UserGuide.pdf"},
                        {"Help_Videos", "/video1"}};
  frmMain& w = OpenSession("Pumps");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    mOpened.clear();
    EXPECT_FALSE(Choose(w, c.item));  // the handlers leave the item unclaimed
    EXPECT_EQ(mOpened, QStringList{fw::kMakerSite + c.path});
  }
  EXPECT_EQ(w.txtSet->Text(), "1");
  EXPECT_TRUE(w.Visible());
}

// The items of the study session that the window handles while it is in front.
TEST_F(MenuHandlersTest, TheWindowHandlesEverySessionItemOfItsBar) {
  frmMain& w = OpenSession("Pumps");
  for (const char* item :
       {"FileExit", "EditSelectAll", "mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer",
        "OptionsDontTell", "OptionShowCorrect", "OptionsStartStopwatch", "OptionsStopStopwatch",
        "OptionsResetStopwatch", "HelpLarkspointWebsite", "HelpDownloadLarkspointUserGuide", "Help_Videos",
        "HelpAboutVentra"}) {
    EXPECT_NE(MenuBar2()->Child(item), nullptr) << item;
    EXPECT_TRUE(w.HasMenuHandler(item)) << item;
  }
}

TEST_F(MenuHandlersTest, AboutOpensTheAboutWindowOnceAndTheStudyWindowStays) {
  frmMain& w = OpenSession("Pumps");
  EXPECT_FALSE(Choose(w, "HelpAboutVentra"));
  EXPECT_FALSE(Choose(w, "HelpAboutVentra"));
  EXPECT_EQ(InstancesOf<frmAbout>(), 1);
  frmAbout* about = fw::Existing<frmAbout>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->Visible());
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(mOpened.isEmpty());
}

TEST_F(MenuHandlersTest, SelectAllSelectsNothingAndCountsAsHandled) {
  frmMain& w = OpenSession("Pumps");
  w.txtQuestion->SetFocus();
  w.txtQuestion->SetSelStart(0);
  w.txtQuestion->SetSelLength(0);
  EXPECT_TRUE(Choose(w, "EditSelectAll"));
  EXPECT_EQ(w.txtQuestion->SelLength(), 0);
}

TEST_F(MenuHandlersTest, AContextualClickMovesOnOnlyWhileTheBankIsLocked) {
  struct Case {
    const char* state;
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
    const char* position;
  };
  const Case cases[] = {
      {"Locked", Qt::RightButton, Qt::NoModifier, "2"},
      {"Locked", Qt::LeftButton, Qt::ControlModifier, "2"},
      {"Locked", Qt::LeftButton, Qt::NoModifier, "1"},  // a plain click never moves
      {"Unlocked", Qt::RightButton, Qt::NoModifier, "1"},
      {"New", Qt::LeftButton, Qt::ControlModifier, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(int(c.button)));
    frmMain& w = OpenSession("Pumps");
    w.lblState->SetText(c.state);
    Click(w, c.button, c.keys);
    EXPECT_EQ(w.txtSet->Text(), c.position);
    EXPECT_EQ(w.txtCall->Text(), c.position);
    w.Close();
    fw::App::Instance().ResetForTests();
  }
}

// A label that answers clicks keeps a contextual click for itself: the lock label toggles
// as on a plain click, and no clickable label passes the click on to the window's own step
// to the next question.
TEST_F(MenuHandlersTest, AContextualClickOnAClickableLabelStaysWithTheLabel) {
  struct Case {
    const char* label;
    const char* state;
    const char* after;  // the lock label's text after the click
  };
  const Case cases[] = {
      {"lblState", "Locked", "Unlocked"},
      {"lblState", "Unlocked", "Locked"},
      {"lblFont", "Locked", "Locked"},
      {"lblSpeak", "Locked", "Locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.state);
    frmMain& w = OpenSession("Pumps");
    w.Show();
    if (QString(c.state) == "Unlocked") w.lblState->Raise("MouseDown");
    ASSERT_EQ(w.lblState->Text(), c.state);
    ClickOn(w.Find<fw::RectControl>(c.label)->Widget(), QPointF(3, 3), Qt::RightButton);
    EXPECT_EQ(w.lblState->Text(), c.after);
    EXPECT_EQ(w.txtSet->Text(), "1");
    w.Close();
    fw::App::Instance().ResetForTests();
  }
}

// A contextual click inside the notes or the question, which have a context menu of their
// own, stays there: only a click on the window itself moves on.
TEST_F(MenuHandlersTest, AContextualClickInsideTheNotesOrTheQuestionDoesNotMoveOn) {
  for (const char* name : {"txtNotes", "txtQuestion"}) {
    SCOPED_TRACE(name);
    frmMain& w = OpenSession("Pumps");
    w.Show();
    w.lblState->SetText("Locked");
    if (QString(name) == "txtNotes") w.cmdNotes->Push();  // the notes show
    ASSERT_TRUE(w.Find<fw::RectControl>(name)->IsShown());
    QWidget* field = w.Find<fw::RectControl>(name)->Widget();
    auto* area = qobject_cast<QAbstractScrollArea*>(field);
    ClickOn(area ? area->viewport() : field, QPointF(5, 5), Qt::RightButton);
    EXPECT_EQ(w.txtSet->Text(), "1");
    Click(w, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(w.txtSet->Text(), "2");
    w.Close();
    fw::App::Instance().ResetForTests();
  }
}

TEST_F(MenuHandlersTest, AContextualClickOnTheLastQuestionActsAsNextThere) {
  frmMain& w = OpenSession("Pumps");
  w.cmdLast->Push();
  ASSERT_EQ(w.txtSet->Text(), "4");
  Click(w, Qt::RightButton, Qt::NoModifier);
  EXPECT_EQ(responder().Messages(), QStringList{"This is the last question."});
  EXPECT_EQ(w.txtSet->Text(), "4");
}

TEST_F(MenuHandlersTest, TerminologyAndPrintOpenOneWindowEachAndTheSessionStays) {
  frmMain& w = OpenSession("Pumps");
  w.cmdNext->Push();
  w.cmdTerms->Push();
  w.cmdTerms->Push();
  w.cmdBuild->Push();
  w.cmdBuild->Push();
  EXPECT_EQ(InstancesOf<frmTerms>(), 1);
  EXPECT_EQ(InstancesOf<frmBuild>(), 1);
  frmTerms* terms = fw::Existing<frmTerms>();
  frmBuild* build = fw::Existing<frmBuild>();
  ASSERT_TRUE(terms && build);
  EXPECT_TRUE(terms->Visible());
  EXPECT_EQ(terms->Title(), "Terminology Library");
  EXPECT_EQ(terms->List1->ListCount(), 3);  // the fixture's terms
  EXPECT_TRUE(build->Visible());
  EXPECT_EQ(build->Title(), "Larkspoint Printing Center");
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.txtSet->Text(), "2");
}

}  // namespace
