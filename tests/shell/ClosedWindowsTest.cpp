// Windows closed the way the student closes them, in the running program: a screen
// reader's press on a window's Exit (the window goes, the activation moves on to the
// window brought forward, and the program goes on), and a close box that leaves no window
// on screen, which ends the program as Quit does.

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

// The contents window's close box, with no other window on screen: the program ends as
// Quit ends it, through the platform's own close request on the window.
TEST_F(ClosedWindowsTest, TheLastWindowsCloseBoxEndsTheProgram) {
  frmContents& contents = fw::Get<frmContents>();
  contents.Show();
  Pump(100);
  ASSERT_TRUE(contents.Visible());
  QWindow* handle = contents.TopWidget()->windowHandle();
  ASSERT_NE(handle, nullptr);
  // The close request comes while the program's event loop runs, which it must end.
  QEventLoop loop;
  QTimer::singleShot(0, handle, [handle] { handle->close(); });
  QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
  EXPECT_EQ(loop.exec(), 0) << "the event loop went on running";
  EXPECT_TRUE(fw::App::Instance().Quitting());
  EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
}

// A close box that leaves another window on screen ends nothing: the contents window closed
// under a running session, and a window closed over the contents window.
TEST_F(ClosedWindowsTest, ACloseBoxThatLeavesAWindowOnScreenEndsNothing) {
  frmMain& study = Study();
  Pump(100);
  ASSERT_TRUE(study.Visible());
  fw::Get<frmContents>().TopWidget()->windowHandle()->close();
  Pump(100);
  EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
  EXPECT_FALSE(fw::App::Instance().Quitting());

  fw::App::Instance().ResetForTests();
  frmContents& contents = fw::Get<frmContents>();
  contents.cmdTerms->Push();
  Pump(100);
  ASSERT_NE(fw::Existing<frmTerms>(), nullptr);
  fw::Existing<frmTerms>()->TopWidget()->windowHandle()->close();
  Pump(100);
  EXPECT_EQ(fw::Existing<frmTerms>(), nullptr);
  EXPECT_TRUE(contents.Visible());
  EXPECT_FALSE(fw::App::Instance().Quitting());
}

}  // namespace
