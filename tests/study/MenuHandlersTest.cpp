// The study window's Help and Edit menu items (chosen with the mouse and with Alt+E), the
// contextual click on the window, and the Terminology and Print buttons.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "WindowDriving.h"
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

// How an item of the Edit menu is chosen: a click on the bar's title and one on the item,
// or Alt+E and the item's letter.
enum class Route { Mouse, Keys };

void ChooseEditItem(frmMain& w, Route route, const QString& caption, Qt::Key letter) {
  if (route == Route::Mouse) {
    EXPECT_TRUE(hwtest::ClickMenuBarItem(w.TopWidget(), "Edit", caption)) << caption.toStdString();
  } else {
    hwtest::RealKey(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(hwtest::OpenMenuCaptions().contains(caption)) << caption.toStdString();
    hwtest::RealKey(QApplication::activePopupWidget(), letter);
  }
  QApplication::processEvents();
}

struct EditCase {
  const char* caption;
  Qt::Key letter;
  const char* text;       // the question's text afterwards
  const char* selected;   // its selection afterwards (nullptr: not looked at)
  const char* clipboard;  // the clipboard afterwards
};

const char* const kQuestion = "Which pump moves water?";

// With the questions unlocked, every Edit item acts on the question that had the focus
// before the menu opened, whether the menu is opened with the mouse (the click on the
// bar leaves the focus where it is) or with Alt+E; the question keeps the focus.
// Undo undoes the question's last edit. Select All selects the whole text and counts as
// handled.
TEST_F(MenuHandlersTest, EditItemsChosenWithTheMouseOrAltEActOnTheQuestionThatHadTheFocus) {
  const EditCase cases[] = {
      {"Delete", Qt::Key_D, "Which moves water?", "", "hose "},
      {"Cut", Qt::Key_T, "Which moves water?", "", "pump "},
      {"Copy", Qt::Key_C, kQuestion, "pump ", "pump "},
      {"Paste", Qt::Key_P, "Which hose moves water?", "", "hose "},
      {"Select All", Qt::Key_A, kQuestion, kQuestion, "hose "},
      {"Undo", Qt::Key_U, kQuestion, nullptr, "hose "},
  };
  frmMain& w = OpenSession("Pumps");
  w.Show();
  Choose(w, "QuestionsUnlockQuestions");
  ASSERT_FALSE(w.txtQuestion->ReadOnly());
  for (Route route : {Route::Mouse, Route::Keys}) {
    for (const EditCase& c : cases) {
      SCOPED_TRACE(std::string(route == Route::Mouse ? "mouse: " : "Alt+E: ") + c.caption);
      w.txtQuestion->SetText(kQuestion);
      ASSERT_TRUE(hwtest::Focus(w.txtQuestion));
      w.txtQuestion->SetSelStart(6);
      w.txtQuestion->SetSelLength(5);
      if (QString(c.caption) == "Undo") {
        // The student's own edit first: the selection deleted with the key.
        hwtest::RealKey(w.txtQuestion->Widget(), Qt::Key_Delete);
        ASSERT_EQ(w.txtQuestion->Text(), "Which moves water?");
      }
      QApplication::clipboard()->setText("hose ");
      ChooseEditItem(w, route, c.caption, c.letter);
      EXPECT_EQ(w.txtQuestion->Text(), c.text);
      if (c.selected) {
        EXPECT_EQ(w.txtQuestion->SelText(), c.selected);
      }
      EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
      EXPECT_TRUE(w.txtQuestion->HasFocus());
      EXPECT_EQ(hwtest::OpenMenuCaptions(), QStringList{});
    }
  }
}

// While the questions are locked the question is read-only: Undo, Cut, Paste and Delete
// chosen from the Edit menu, with the mouse or with Alt+E, change nothing (Undo does not
// take back the program's own correction either); Copy and Select All still work.
TEST_F(MenuHandlersTest, OnTheLockedQuestionTheEditingItemsDoNothingAndCopyAndSelectAllWork) {
  const char* const corrected = "Which hose moves water?";
  const EditCase cases[] = {
      {"Delete", Qt::Key_D, corrected, "hose ", "clip"},
      {"Cut", Qt::Key_T, corrected, "hose ", "clip"},
      {"Paste", Qt::Key_P, corrected, "hose ", "clip"},
      {"Undo", Qt::Key_U, corrected, "hose ", "clip"},
      {"Copy", Qt::Key_C, corrected, "hose ", "hose "},
      {"Select All", Qt::Key_A, corrected, corrected, "clip"},
  };
  frmMain& w = OpenSession("Pumps");
  w.Show();
  ASSERT_EQ(w.lblState->Text(), "Locked");
  ASSERT_TRUE(w.txtQuestion->ReadOnly());
  for (Route route : {Route::Mouse, Route::Keys}) {
    for (const EditCase& c : cases) {
      SCOPED_TRACE(std::string(route == Route::Mouse ? "mouse: " : "Alt+E: ") + c.caption);
      w.txtQuestion->SetText(kQuestion);
      ASSERT_TRUE(hwtest::Focus(w.txtQuestion));
      // The program's own correction, as the spelling menu makes it.
      w.txtQuestion->SetSelStart(6);
      w.txtQuestion->SetSelLength(4);
      w.txtQuestion->SetSelText("hose");
      w.txtQuestion->SetSelStart(6);
      w.txtQuestion->SetSelLength(5);
      QApplication::clipboard()->setText("clip");
      ChooseEditItem(w, route, c.caption, c.letter);
      EXPECT_EQ(w.txtQuestion->Text(), c.text);
      EXPECT_EQ(w.txtQuestion->SelText(), c.selected);
      EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
      EXPECT_TRUE(w.txtQuestion->HasFocus());
    }
  }
}

// A one-line field keeps its selection when Alt+E takes the keys to the Edit menu, so
// the item chosen with its letter acts on what the student selected (the mouse and the
// shortcuts did already): Copy of the locked Count, Cut and Paste on the unlocked level.
TEST_F(MenuHandlersTest, AltEKeepsAOneLineFieldsSelectionForTheItemChosen) {
  struct Case {
    bool unlocked;
    const char* field;
    const char* caption;
    Qt::Key letter;
    const char* text;       // the field's text afterwards; nullptr: as before
    const char* clipboard;  // nullptr: the field's text before
  };
  const Case cases[] = {
      {false, "txtCount", "Copy", Qt::Key_C, nullptr, nullptr},
      {true, "txtLevel", "Cut", Qt::Key_T, "", nullptr},
      {true, "txtLevel", "Paste", Qt::Key_P, "Z", "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.caption);
    frmMain& w = OpenSession("Pumps");
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.TopWidget()));
    Pump(5);  // what the window's activation left to do
    if (c.unlocked) Choose(w, "QuestionsUnlockQuestions");
    auto* field = w.Find<fw::TextField>(c.field);
    ASSERT_NE(field, nullptr);
    const QString before = field->Text();
    ASSERT_FALSE(before.isEmpty());
    QApplication::clipboard()->setText("Z");
    hwtest::RealClick(field->Widget(), QPoint(5, 5));
    hwtest::RealKey(field->Widget(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(field->SelText(), before);
    ChooseEditItem(w, Route::Keys, c.caption, c.letter);
    EXPECT_EQ(field->Text(), c.text ? QString(c.text) : before);
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard ? QString(c.clipboard) : before);
    EXPECT_TRUE(field->HasFocus());
    w.Close();
    fw::App::Instance().ResetForTests();
  }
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
