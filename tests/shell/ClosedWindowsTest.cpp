// Windows closed the way the student closes them, in the running program: a screen
// reader's press on a window's Exit (the window goes, the activation moves on to the
// window brought forward, and the program goes on), and a close box that leaves no window
// on screen, which ends the program as Quit does.

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "StudyTestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "practice/frmNR.h"
#include "practice/frmReview.h"
#include "practice/frmSkill.h"
#include "printing/frmBuild.h"
#include "progress/frmRemember.h"
#include "review/frmRead.h"
#include "shell/frmAbout.h"
#include "study/frmImage.h"
#include "study/frmMain.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

namespace {

class ClosedWindowsTest : public StudyTestBase {
 protected:
  // The study window on a chapter, with the contents window behind it.
  static frmMain& Study() {
    if (frmMain* w = fw::Existing<frmMain>()) return *w;
    return OpenSession("Pumps");
  }
};

// Every window whose Exit (or OK) closes it, opened as the student opens it, and the
// button pressed by the accessibility interface. The closed window goes, and the windows
// its Exit brings forward (the study window, the contents window) take the activation
// while the toolkit still works on the closed one.
TEST_F(ClosedWindowsTest, AnAccessiblePressOnExitClosesEveryWindowAndTheProgramGoesOn) {
  struct Case {
    const char* window;
    const char* exit;
    std::function<fw::Window&()> open;
  };
  const Case cases[] = {
      {"printing center", "cmdExit",
       [] () -> fw::Window& {
         Study().cmdBuild->Push();
         return *fw::Existing<frmBuild>();
       }},
      {"review reader", "cmdExit",
       [] () -> fw::Window& {
         Study().cmdReview->Push();
         return *fw::Existing<frmRead>();
       }},
      {"terminology", "cmdExit",
       [] () -> fw::Window& {
         Study().cmdTerms->Push();
         return *fw::Existing<frmTerms>();
       }},
      {"vocabulary builder", "cmdExit",
       [] () -> fw::Window& {
         Study().cmdTerms->Push();
         fw::Existing<frmTerms>()->cmdCreate->Push();
         return *fw::Existing<frmVocab>();
       }},
      {"pictures and videos", "cmdExit",
       [] () -> fw::Window& {
         Study();
         fw::Get<frmImage>().Show();
         return *fw::Existing<frmImage>();
       }},
      {"about", "cmdExit",
       [] () -> fw::Window& {
         Study();
         fw::Get<frmAbout>().Show();
         return *fw::Existing<frmAbout>();
       }},
      {"progress", "cmdExit",
       [] () -> fw::Window& {
         fw::Get<frmContents>();
         fw::Get<frmRemember>().Show();
         return *fw::Existing<frmRemember>();
       }},
      {"skill sheets", "PushButton1",
       [] () -> fw::Window& {
         fw::Get<frmContents>().cmdSkill->Push();
         return *fw::Existing<frmSkill>();
       }},
      {"number review", "cmdExit",
       [] () -> fw::Window& {
         fw::Get<frmContents>().cmdNR->Push();
         return *fw::Existing<frmNR>();
       }},
      {"chapter review", "cmdExit",
       [] () -> fw::Window& {
         fw::Get<frmContents>().cmdReview->Push();
         return *fw::Existing<frmReview>();
       }},
      {"study window", "cmdExit", [] () -> fw::Window& { return Study(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    fw::Window& w = c.open();
    Pump(100);
    ASSERT_FALSE(w.IsClosed());
    auto* exit = w.Find<fw::PushButton>(c.exit);
    ASSERT_NE(exit, nullptr);
    QPointer<QWidget> top(w.TopWidget());
    responder().AllowUnexpected = true;
    ASSERT_TRUE(hwtest::DoAccessibleAction(exit));
    // The press runs from the event loop, as a click does; the activation follows.
    Pump(400);
    EXPECT_FALSE(top) << "the closed window was never deleted";
    EXPECT_FALSE(fw::App::Instance().Quitting());
    EXPECT_EQ(fw::App::Instance().HandlerDepth(), 0);
    fw::App::Instance().ResetForTests();
    Pump(50);
  }
}

// Turns the program's own event loop (App::RunEventLoop, as main runs it) until the
// program ends, running a step from it first; the loop's exit code, or 99 when nothing
// ended it within the wait.
int RunProgramLoop(const std::function<void()>& step, int waitMs) {
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, step);
  start.start(0);
  QTimer guard;
  guard.setSingleShot(true);
  // Ends the loop without asking the program to end.
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(waitMs);
  return fw::App::Instance().RunEventLoop();
}

// A window that stays on screen when the contents window has gone, by the route the
// student takes to close it: its Exit (About's OK) clicked, pressed by a screen reader or
// by the space key, or its close box. The program ends as Quit ends it, the closed window
// deleted from the program's own event loop first; the contents window's own close box,
// with that window still on screen, ended nothing.
TEST_F(ClosedWindowsTest, TheLastWindowClosedByAnyRouteEndsTheProgram) {
  struct Window {
    const char* name;
    std::function<fw::Window&(frmContents&)> open;
  };
  const Window windows[] = {
      {"terminology",
       [](frmContents& contents) -> fw::Window& {
         contents.cmdTerms->Push();
         return *fw::Existing<frmTerms>();
       }},
      {"progress", [](frmContents&) -> fw::Window& { return fw::Get<frmRemember>(); }},
      {"about", [](frmContents&) -> fw::Window& { return fw::Get<frmAbout>(); }},
  };
  struct Route {
    const char* name;
    std::function<void(fw::Window&, fw::PushButton*)> close;
  };
  const Route routes[] = {
      {"a click on Exit",
       [](fw::Window&, fw::PushButton* exit) { hwtest::RealClick(exit->Widget(), exit->Widget()->rect().center()); }},
      {"an accessible press on Exit",
       [](fw::Window&, fw::PushButton* exit) { ASSERT_TRUE(hwtest::DoAccessibleAction(exit)); }},
      {"the space key on Exit",
       [](fw::Window&, fw::PushButton* exit) { hwtest::RealKey(exit->Widget(), Qt::Key_Space); }},
      {"the close box", [](fw::Window& w, fw::PushButton*) { w.TopWidget()->windowHandle()->close(); }},
  };
  for (const Window& window : windows) {
    for (const Route& route : routes) {
      SCOPED_TRACE(std::string(window.name) + ", " + route.name);
      fw::App::Instance().ResetForTests();
      Pump(50);
      frmContents& contents = fw::Get<frmContents>();
      contents.Show();
      fw::Window& w = window.open(contents);
      w.Show();
      Pump(100);
      auto* exit = w.Find<fw::PushButton>("cmdExit");
      ASSERT_NE(exit, nullptr);
      QWindow* contentsBox = contents.TopWidget()->windowHandle();
      ASSERT_NE(contentsBox, nullptr);
      EXPECT_EQ(RunProgramLoop([contentsBox] { contentsBox->close(); }, 300), 99)
          << "the contents window's close box ended the program with a window on screen";
      EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
      ASSERT_TRUE(w.Visible());
      if (route.name == std::string("the space key on Exit")) {
        ASSERT_TRUE(hwtest::Focus(exit));
      }
      QPointer<QWidget> top(w.TopWidget());
      EXPECT_EQ(RunProgramLoop([&] { route.close(w, exit); }, 3000), 0) << "the program went on with no window";
      EXPECT_TRUE(fw::App::Instance().Quitting());
      EXPECT_FALSE(top) << "the closed window was never deleted";
    }
  }
}

// A step that closes a window and shows another ends nothing: the study window's Exit
// brings the contents window back.
TEST_F(ClosedWindowsTest, AnExitThatBringsAnotherWindowForwardEndsNothing) {
  frmMain& study = Study();
  fw::Get<frmContents>().Hide();  // as the level buttons leave it
  Pump(100);
  ASSERT_TRUE(study.Visible());
  EXPECT_EQ(RunProgramLoop([&] { hwtest::RealClick(study.cmdExit->Widget(), study.cmdExit->Widget()->rect().center()); },
                           500),
            99);
  EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
  ASSERT_NE(fw::Existing<frmContents>(), nullptr);
  EXPECT_TRUE(fw::Existing<frmContents>()->Visible());
}

// A close box that leaves another window on screen ends nothing: the contents window closed
// under a running session, and a window closed over the contents window.
TEST_F(ClosedWindowsTest, ACloseBoxThatLeavesAWindowOnScreenEndsNothing) {
  frmMain& study = Study();
  Pump(100);
  ASSERT_TRUE(study.Visible());
  QWindow* contentsBox = fw::Get<frmContents>().TopWidget()->windowHandle();
  EXPECT_EQ(RunProgramLoop([contentsBox] { contentsBox->close(); }, 300), 99);
  EXPECT_EQ(fw::Existing<frmContents>(), nullptr);

  fw::App::Instance().ResetForTests();
  frmContents& contents = fw::Get<frmContents>();
  contents.cmdTerms->Push();
  Pump(100);
  ASSERT_NE(fw::Existing<frmTerms>(), nullptr);
  QWindow* termsBox = fw::Existing<frmTerms>()->TopWidget()->windowHandle();
  EXPECT_EQ(RunProgramLoop([termsBox] { termsBox->close(); }, 300), 99);
  EXPECT_EQ(fw::Existing<frmTerms>(), nullptr);
  EXPECT_TRUE(contents.Visible());
}

}  // namespace
