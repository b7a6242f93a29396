// Return and Escape as the student presses them, in every window whose design marks a
// default or a cancel button: from each kind of control the window has (one-line field,
// text area, list, popup, push button, check and radio button) and from the window itself,
// inside and outside the buttons' group boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StudyTestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Events.h"
#include "printing/frmBuild.h"
#include "review/frmRead.h"
#include "shell/MenuBars.h"
#include "study/frmInput.h"
#include "study/frmMain.h"
#include "study/frmTeach.h"

namespace {

void Settle() { QApplication::processEvents(); }

// Runs a step as the program runs a command: inside the dispatcher.
void AsCommand(const std::function<void()>& step) {
  fw::App::Instance().Dispatch([&] {
    step();
    return true;
  });
}

void ChooseItem(fw::Window& w, const char* item) {
  fw::MenuItem* it = MenuBar2()->Child(item);
  ASSERT_NE(it, nullptr) << item;
  AsCommand([&] { w.HandleMenu(it); });
}

// Gives the keys to a control (nullptr: to the window itself, as Tab gives them) and
// waits for the platform to deliver the focus; whether it arrived.
bool FocusOn(fw::Window& w, fw::RectControl* c) {
  if (c) return hwtest::Focus(c);
  QWidget* top = w.TopWidget();
  top->activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (QApplication::focusWidget() != top && waited.elapsed() < 2000) {
    top->setFocus(Qt::TabFocusReason);
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return QApplication::focusWidget() == top;
}

// A key pressed and released where the keys go now: an open drop-down, else the focused
// widget, through the toolkit's shortcut handling as the window system delivers keys.
void Press(Qt::Key key) {
  QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
  ASSERT_NE(to, nullptr);
  QTest::keyClick(to, key);
  Settle();
}

// The study window's panels as the student opens them.
frmMain& StudyWindow(bool builder, bool transfer) {
  frmMain& w = fw::Get<frmMain>();
  if (builder) ChooseItem(w, "RandomMultiple");
  if (transfer) AsCommand([&] { w.cmdTransfer->Push(); });
  return w;
}

// One press: where the focus is (a control's name; "" the window itself; a popup's name
// with `dropped` set: its list open), the key, and the button it pushes ("" none).
struct KeyPress {
  const char* focus;
  Qt::Key key;
  const char* pushed;
  bool dropped = false;
};

// A window as the student has it on screen, and the presses tried in it.
struct Scene {
  std::string name;
  std::function<fw::Window&()> open;
  std::vector<KeyPress> presses;
};

constexpr Qt::Key kReturn = Qt::Key_Return;
constexpr Qt::Key kEscape = Qt::Key_Escape;

std::vector<Scene> Scenes() {
  return {
      {"contents window",
       [] () -> fw::Window& { return fw::Get<frmContents>(); },
       {
           // Exit shares its group box with Terminology only; New Questions stands on
           // the window, the hidden "Scenario Questions" after it.
           {"txtChapter", kEscape, "cmdExit"},   {"txtChapter", kReturn, "cmdFindNew"},
           {"List1", kEscape, "cmdExit"},        {"List1", kReturn, "cmdFindNew"},
           {"List2", kEscape, "cmdExit"},        {"List2", kReturn, "cmdFindNew"},
           {"cmdL3", kEscape, "cmdExit"},        {"cmdL3", kReturn, "cmdFindNew"},
           {"cmdTerms", kEscape, "cmdExit"},     {"cmdTerms", kReturn, "cmdFindNew"},
           {"cmdMistakes", kEscape, "cmdExit"},  {"cmdMistakes", kReturn, "cmdFindNew"},
           {"cmdExit", kEscape, "cmdExit"},      {"cmdFindNew", kReturn, "cmdFindNew"},
           {"chkQuestions", kEscape, "cmdExit"}, {"chkQuestions", kReturn, "cmdFindNew"},
           {"cmbSkin", kEscape, "cmdExit"},      {"cmbSkin", kReturn, "cmdFindNew"},
           {"cmbSkin", kEscape, "", true},
           {"", kEscape, "cmdExit"},             {"", kReturn, "cmdFindNew"},
       }},
      {"contents window, New Questions disabled and Exit hidden",
       [] () -> fw::Window& {
         frmContents& w = fw::Get<frmContents>();
         w.cmdFindNew->SetEnabled(false);
         w.cmdExit->SetVisible(false);
         return w;
       },
       {{"txtChapter", kReturn, ""}, {"txtChapter", kEscape, ""}, {"", kReturn, ""}, {"", kEscape, ""}}},
      {"question-count prompt",
       [] () -> fw::Window& {
         ChooseItem(fw::Get<frmMain>(), "RandomFromCurrent");
         return *fw::Existing<frmInput>();
       },
       {
           {"txtInput", kReturn, "cmdOK"},  {"txtInput", kEscape, "cmdCancel"},
           {"cmb3", kReturn, "cmdOK"},      {"cmb3", kEscape, "cmdCancel"},
           {"cmb3", kEscape, "", true},
           {"cmdOK", kReturn, "cmdOK"},     {"cmdOK", kEscape, "cmdCancel"},
           {"cmdCancel", kReturn, "cmdOK"}, {"cmdCancel", kEscape, "cmdCancel"},
           {"", kReturn, "cmdOK"},          {"", kEscape, "cmdCancel"},
       }},
      {"study window, random-test builder",
       [] () -> fw::Window& { return StudyWindow(true, false); },
       {
           // Return in the number field creates the test through the field's handler, once.
           {"txtNum", kReturn, "cmdCreate"},     {"txtNum", kEscape, "cmdCancel1"},
           {"txtCount2", kReturn, "cmdCreate"},  {"txtCount2", kEscape, "cmdCancel1"},
           {"List11", kReturn, "cmdCreate"},     {"List11", kEscape, "cmdCancel1"},
           {"cmdHelp", kReturn, "cmdCreate"},    {"cmdHelp", kEscape, "cmdCancel1"},
           {"cmdCreate", kReturn, "cmdCreate"},  {"cmdCancel1", kEscape, "cmdCancel1"},
           {"cmb3", kReturn, "cmdCreate"},       {"cmb3", kEscape, "cmdCancel1"},
           {"cmb3", kEscape, "", true},
           // Outside the panel: the chapter bar's count, a command button.
           {"txtCount", kReturn, "cmdCreate"},   {"txtCount", kEscape, "cmdCancel1"},
           {"cmdNext", kReturn, "cmdCreate"},    {"cmdNext", kEscape, "cmdCancel1"},
           {"", kReturn, "cmdCreate"},           {"", kEscape, "cmdCancel1"},
       }},
      {"study window, add-questions panel",
       [] () -> fw::Window& { return StudyWindow(false, true); },
       {
           // The window's default buttons are hidden: Return reaches none.
           {"txtSelectChapter", kReturn, ""},     {"txtSelectChapter", kEscape, "cmdCancel"},
           {"List1", kReturn, ""},                {"List1", kEscape, "cmdCancel"},
           {"txtQuestionCount", kReturn, ""},     {"txtQuestionCount", kEscape, "cmdCancel"},
           {"cmdUpdateDatabase", kReturn, ""},    {"cmdUpdateDatabase", kEscape, "cmdCancel"},
           {"txtCount", kReturn, ""},             {"txtCount", kEscape, "cmdCancel"},
           {"txtQuestion", kReturn, ""},          {"txtQuestion", kEscape, "cmdCancel"},
           {"", kReturn, ""},                     {"", kEscape, "cmdCancel"},
       }},
      {"study window, both panels",
       [] () -> fw::Window& { return StudyWindow(true, true); },
       {
           // Each panel's Cancel from its own controls; from neither panel the first made.
           {"List11", kEscape, "cmdCancel1"},      {"txtNum", kEscape, "cmdCancel1"},
           {"List1", kEscape, "cmdCancel"},        {"txtSelectChapter", kEscape, "cmdCancel"},
           {"List1", kReturn, "cmdCreate"},        {"txtCount", kEscape, "cmdCancel"},
           {"", kEscape, "cmdCancel"},
       }},
      {"study window, builder under the font panel",
       [] () -> fw::Window& {
         frmMain& w = StudyWindow(true, false);
         ChooseItem(w, "ChangeType");
         return w;
       },
       // Return in the size field is the font panel's Ok, and nothing more.
       {{"txtFontSize", kReturn, "cmdOk"}, {"txtFontSize", kEscape, "cmdCancel1"}}},
      {"study window, no panel",
       [] () -> fw::Window& { return StudyWindow(false, false); },
       {{"txtQuestion", kReturn, ""}, {"txtQuestion", kEscape, ""}, {"txtCount", kReturn, ""},
        {"cmdNext", kReturn, ""},     {"", kReturn, ""},            {"", kEscape, ""}}},
      {"teach-text window",
       [] () -> fw::Window& { return fw::Get<frmTeach>(); },
       {
           // The text area takes Return as a line end.
           {"txtTeach", kReturn, ""},       {"txtTeach", kEscape, "cmdCancel"},
           {"cmdRead", kReturn, "cmdPaste"}, {"cmdRead", kEscape, "cmdCancel"},
           {"cmdPaste", kReturn, "cmdPaste"}, {"cmdCancel", kEscape, "cmdCancel"},
           {"", kReturn, "cmdPaste"},       {"", kEscape, "cmdCancel"},
       }},
      {"printing center",
       [] () -> fw::Window& { return fw::Get<frmBuild>(); },
       {
           {"txtTestTitle", kEscape, "PushButton1"}, {"txtRanTest", kEscape, "PushButton1"},
           {"popFont", kEscape, "PushButton1"},      {"popFont", kEscape, "", true},
           {"optAnswers", kEscape, "PushButton1"},   {"chkNumbered", kEscape, "PushButton1"},
           {"cmdAnswers", kEscape, "PushButton1"},   {"cmdExit", kEscape, "PushButton1"},
           {"", kEscape, "PushButton1"},             {"txtTestTitle", kReturn, ""},
       }},
      {"review reader",
       [] () -> fw::Window& {
         frmMain& m = fw::Get<frmMain>();
         AsCommand([&] { m.cmdReview1->Push(); });
         return *fw::Existing<frmRead>();
       },
       {{"txtRead", kEscape, "cmdRead"}, {"txtV", kEscape, "cmdRead"}, {"cmdExit", kEscape, "cmdRead"},
        {"cmdPrint", kEscape, "cmdRead"}, {"", kEscape, "cmdRead"},     {"txtRead", kReturn, ""}}},
  };
}

class WindowKeysTest : public StudyTestBase {
 protected:
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    StudyTestBase::TearDown();
  }

  // Every push button of the window counts its pushes, by name, instead of acting.
  static std::shared_ptr<std::map<std::string, int>> CountPushes(fw::Window& w) {
    auto counts = std::make_shared<std::map<std::string, int>>();
    for (int i = 0; i < w.ControlCount(); ++i) {
      auto* b = dynamic_cast<fw::PushButton*>(w.Control(i));
      // The study window's timer pushes its hidden Time button once a second, whatever
      // the keys do: a slow machine would count it beside a key's button.
      if (!b || b->Name() == "cmdTime") continue;
      const std::string name = b->Name().toStdString();
      b->On(fw::events::kAction, [counts, name] { ++(*counts)[name]; });
    }
    return counts;
  }
};

// A window's cancel button takes Escape and its default button Return wherever the focus
// is in the window, while the button is shown and enabled, unless the focused control
// takes the key (a text area Return, an open drop-down Escape); the button of the panel
// the student works in wins. Each press pushes one button once.
TEST_F(WindowKeysTest, ReturnAndEscapePushTheWindowsDefaultAndCancelButtonsFromEveryControl) {
  for (const Scene& scene : Scenes()) {
    SCOPED_TRACE(scene.name);
    // A session runs beneath every window, as when the student opens them.
    OpenSession("Pumps");
    fw::Window& w = scene.open();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.TopWidget()));
    Pump(5);  // what the window's activation left to do
    auto counts = CountPushes(w);
    for (const KeyPress& p : scene.presses) {
      SCOPED_TRACE(std::string(*p.focus ? p.focus : "the window itself") + (p.dropped ? " dropped down" : "") +
                   (p.key == kReturn ? ", Return" : ", Escape"));
      fw::RectControl* focus = *p.focus ? w.Find<fw::RectControl>(p.focus) : nullptr;
      ASSERT_TRUE(!*p.focus || focus) << "no control " << p.focus;
      ASSERT_TRUE(FocusOn(w, focus));
      if (p.dropped) {
        hwtest::RealClick(focus->Widget(), focus->Widget()->rect().center());
        Settle();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not drop down";
      }
      counts->clear();
      Press(p.key);
      std::map<std::string, int> expected;
      if (*p.pushed) expected[p.pushed] = 1;
      EXPECT_EQ(*counts, expected);
      if (p.dropped) {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape left the list open";
      }
    }
    fw::App::Instance().ResetForTests();
    Pump();
  }
}

// What the keys do with the buttons' own handlers: Return in the teach text makes a new
// line and pastes nothing; Escape from the text closes the window, from a list of the
// random-test builder or of the add-questions panel closes that panel, from the count
// prompt's field closes the prompt.
TEST_F(WindowKeysTest, TheButtonsTheKeysReachDoTheirWork) {
  QApplication::clipboard()->setText("pasted");
  {
    frmTeach& t = fw::Get<frmTeach>();
    ASSERT_TRUE(FocusOn(t, t.txtTeach));
    QTest::keyClicks(t.txtTeach->Widget(), "one");
    Press(kReturn);
    QTest::keyClicks(t.txtTeach->Widget(), "two");
    EXPECT_EQ(t.txtTeach->Text(), "one\rtwo");
    Press(kEscape);
    EXPECT_EQ(fw::Existing<frmTeach>(), nullptr);
  }
  frmMain& m = OpenSession("Pumps");
  ChooseItem(m, "RandomMultiple");
  ASSERT_TRUE(m.canChapters->IsShown());
  ASSERT_TRUE(FocusOn(m, m.List11));
  Press(kEscape);
  EXPECT_FALSE(m.canChapters->Visible());
  EXPECT_TRUE(m.Canvas1->Visible());

  AsCommand([&] { m.cmdTransfer->Push(); });
  ASSERT_TRUE(m.grpQuizForge->IsShown());
  ASSERT_TRUE(FocusOn(m, m.List1));
  Press(kEscape);
  EXPECT_FALSE(m.grpQuizForge->Visible());

  ChooseItem(m, "RandomFromCurrent");
  frmInput* prompt = fw::Existing<frmInput>();
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(FocusOn(*prompt, prompt->txtInput));
  Press(kEscape);
  EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
}

}  // namespace
