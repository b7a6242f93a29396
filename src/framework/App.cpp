#include "framework/App.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "framework/AccessibleActions.h"
#include "framework/AccessibleApplication.h"
#include "framework/Timer.h"
#include "framework/Dialogs.h"
#include "framework/Errors.h"
#include "framework/FileDialogs.h"
#include "framework/Menu.h"
#include "framework/NestedLoops.h"
#include "framework/Window.h"

namespace fw {

App& App::Instance() {
  static App app;
  return app;
}

bool App::Raise(const std::function<bool()>& fn) {
  if (mDepth == 0) return Dispatch(fn);
  // Nested in a running handler: errors and Quit go to the caller.
  ++mDepth;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{mDepth};
  return fn();
}

bool App::Dispatch(const std::function<bool()>& fn) {
  if (mQuitting) return false;
  bool result = false;
  ++mDepth;
  try {
    result = fn();
  } catch (const QuitRequest& q) {
    RequestQuit(q.code);
  } catch (const RuntimeException& e) {
    --mDepth;
    ReportError(e.KindName(), e.Message());
    ++mDepth;
  } catch (const std::exception& e) {
    --mDepth;
    ReportError("RuntimeException", QString::fromLocal8Bit(e.what()));
    ++mDepth;
  }
  --mDepth;
  if (mDepth == 0) AfterOutermostHandler();
  return result;
}

void App::LeaveHandler() {
  --mDepth;
  if (mDepth == 0) AfterOutermostHandler();
}

void App::AfterOutermostHandler() {
  RunDeferred();
  // A window closed meanwhile waits for the event loop; the turn asked for while a
  // handler ran found one running and left it.
  EmptyGraveyardLater();
  if (mWindowClosed) {
    mWindowClosed = false;
    EndUnlessAWindowShows();
  }
}

bool App::AnyWindowOnScreen() const {
  return std::any_of(mOpenOrder.begin(), mOpenOrder.end(), [](const Window* w) { return w->Visible(); });
}

void App::EndUnlessAWindowShows() {
  // Code that runs before the event loop (the start-up, a test driving windows itself)
  // ends nothing: only the event loop's handlers are the student's commands.
  if (mQuitting || QThread::currentThread()->loopLevel() == 0 || AnyWindowOnScreen()) return;
  // Looked at again from the loop itself, after whatever the toolkit still does with the
  // event that closed the window: a window shown by then keeps the program going.
  QTimer::singleShot(0, QCoreApplication::instance(), [this] {
    if (mQuitting || AnyWindowOnScreen()) return;
    if (mDepth > 0)
      mWindowClosed = true;  // asked again once the running handler has returned
    else
      RequestQuit(0);
  });
}

void App::ReportError(const QString& kind, const QString& message) {
  // The report is itself shown from within the dispatch so that a timer does not
  // fire inside it.
  ++mDepth;
  try {
    MsgBox("An error occurred: " + kind + (message.isEmpty() ? QString() : EndOfLine + message));
  } catch (...) {
  }
  --mDepth;
}

void App::RequestQuit(int code) {
  mQuitting = true;
  mExitCode = code;
  if (mOutermostLoop > 0) {
    // The program's loop runs: the toolkit ends it and every loop nested in it, and
    // forgets the request as the program's loop returns.
    QCoreApplication::exit(code);
    return;
  }
  // No loop of the program's runs (the start-up, or a caller that turns the loop itself, as
  // the tests do): the loops nested now end, and nothing stays pending for a loop run later.
  EndNestedLoops(code);
}

void App::DeferTimer(Timer* t) {
  if (std::find(mDeferred.begin(), mDeferred.end(), t) == mDeferred.end()) mDeferred.push_back(t);
}

void App::ForgetTimer(Timer* t) {
  mDeferred.erase(std::remove(mDeferred.begin(), mDeferred.end(), t), mDeferred.end());
}

void App::RunDeferred() {
  while (!mDeferred.empty() && mDepth == 0 && !mQuitting) {
    Timer* t = mDeferred.front();
    mDeferred.erase(mDeferred.begin());
    Dispatch([t] {
      t->Fire();
      return true;
    });
  }
}

Window* App::FindInstance(std::type_index type) const {
  auto it = mInstances.find(type);
  return it == mInstances.end() ? nullptr : it->second;
}

void App::RegisterInstance(std::type_index type, Window* w) {
  mInstances[type] = w;
  mOpenOrder.push_back(w);
}

void App::UnregisterInstance(Window* w) {
  for (auto it = mInstances.begin(); it != mInstances.end();) {
    if (it->second == w)
      it = mInstances.erase(it);
    else
      ++it;
  }
  mOpenOrder.erase(std::remove(mOpenOrder.begin(), mOpenOrder.end(), w), mOpenOrder.end());
}

std::vector<Window*> App::OpenWindows() const { return mOpenOrder; }

void App::DestroyOpenWindows() {
  for (Window* w : OpenWindows()) {
    UnregisterInstance(w);
    delete w;
  }
  EmptyGraveyard();
}

void App::Bury(Window* w) {
  if (std::find(mGraveyard.begin(), mGraveyard.end(), w) == mGraveyard.end()) mGraveyard.push_back(w);
  EmptyGraveyardLater();
}

void App::EmptyGraveyardLater(int delayMs) {
  if (mGraveyard.empty() || mGraveyardPosted || !QCoreApplication::instance()) return;
  mGraveyardPosted = true;
  // A call posted to the event loop runs from the loop itself, after the event being
  // delivered now (and whatever the toolkit does after it) has returned.
  QTimer::singleShot(delayMs, QCoreApplication::instance(), [this] {
    mGraveyardPosted = false;
    EmptyGraveyardIfOutermost();
  });
}

void App::EmptyGraveyardIfOutermost() {
  if (mGraveyard.empty()) return;
  // A handler running now (a modal dialog's loop) asks again when the outermost one ends.
  if (mDepth > 0) return;
  // A nested loop the toolkit runs (a menu, its own dialog, a drag) sits inside the
  // delivery of an event that may hold the window: looked at again a little later, without
  // keeping the nested loop busy.
  constexpr int kNestedLoopRetryMs = 50;
  if (QThread::currentThread()->loopLevel() > mOutermostLoop) {
    EmptyGraveyardLater(kNestedLoopRetryMs);
    return;
  }
  EmptyGraveyard();
}

int App::RunEventLoop() {
  mOutermostLoop = 1;
  const int code = QApplication::exec();
  mOutermostLoop = 0;
  return code;
}

void App::EmptyGraveyard() {
  auto dead = std::move(mGraveyard);
  mGraveyard.clear();
  for (Window* w : dead) delete w;
}

void App::ResetForTests() {
  // A window's Close may close others, so the list is read afresh after every Close.
  for (auto open = OpenWindows(); !open.empty(); open = OpenWindows()) open.front()->Close();
  mDeferred.clear();
  mDepth = 0;
  EmptyGraveyard();
  mWindowClosed = false;
  mQuitting = false;
  mExitCode = 0;
  // The menu bars are shared by every window and live as long as the program.
  MenuBar::RestoreAllAsMade();
}

QString App::ApplicationFolder() const {
  return mAppFolder.isEmpty() ? QCoreApplication::applicationDirPath() : mAppFolder;
}

void App::InitToolkit() {
  // The designs give text sizes in pixels at 72 dpi with 13 as the system size.
  QFont f = QApplication::font();
  // A typeface of the width the designs were laid out for, where it is installed.
  if (QFontDatabase::families().contains("Liberation Sans")) f.setFamily("Liberation Sans");
  f.setPixelSize(13);
  QApplication::setFont(f);
  // Accessible actions on buttons take the mouse's path.
  InstallAccessibleActions();
  // Contextual menus are listed on the accessibility interface.
  InstallAccessibleApplication();
  // The toolkit's dialogs remember nothing in the settings other programs share.
  KeepToolkitSettingsToThisProgram();
}

void Quit(int code) {
  App::Instance().RequestQuit(code);
  throw QuitRequest{code};
}

}  // namespace fw
