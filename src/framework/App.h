#pragma once
// The application object: the one entry through which every event, menu and timer
// action is dispatched. It tracks the running handler so that timer actions never
// run inside another handler, ends the program on Quit and reports escaping errors.

#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <map>
#include <vector>

namespace fw {

class Window;
class Timer;
class MenuBar;

class App {
 public:
  static App& Instance();

  // Runs fn as an event handler (the toolkit's events come in here). It catches what
  // escapes: a QuitRequest ends the program, an error is reported in a message box.
  // When no other handler runs, due timer actions run afterwards.
  // Returns fn's result (false when it failed).
  bool Dispatch(const std::function<bool()>& fn);
  // Runs a handler nested in the caller: errors and Quit pass to the caller,
  // unless nothing is running yet, in which case this is a Dispatch.
  bool Raise(const std::function<bool()>& fn);

  int HandlerDepth() const { return mDepth; }
  // Marks code that must count as a running handler (a modal dialog's nested loop):
  // timer actions that come due meanwhile wait until it ends.
  void EnterHandler() { ++mDepth; }
  void LeaveHandler();
  bool Quitting() const { return mQuitting; }
  int ExitCode() const { return mExitCode; }
  // Tests start over with a clean application state.
  void ResetForTests();

  // Timers whose action came due while a handler ran.
  void DeferTimer(Timer* t);
  void ForgetTimer(Timer* t);

  // Windows: implicit single instances by class.
  Window* FindInstance(std::type_index type) const;
  void RegisterInstance(std::type_index type, Window* w);
  void UnregisterInstance(Window* w);
  // A closed window is deleted on a later turn of the outermost event loop, once no handler
  // runs and no nested loop (a menu, a dialog, a drag) is open: until then the toolkit may
  // still hold its widgets (the event that closed it, an activation change, a menu shown
  // over it). Never at once, whatever closed it.
  void Bury(Window* w);
  // Runs the program's event loop, the outermost one, until Quit; its exit code.
  int RunEventLoop();
  // Called as a window closes. Outside its windows the program has no menu bar on this
  // platform, so once the outermost handler that closed it has returned, an event loop
  // runs and no window of the program is on screen (none opened meanwhile), the program
  // ends as Quit ends it, whatever closed the window: a button, a close box, a key, a
  // timer or the accessibility interface.
  void NoteWindowClosed() { mWindowClosed = true; }
  std::vector<Window*> OpenWindows() const;
  // When the event loop has ended: takes down the windows still open (a Quit leaves them
  // as they are) while the toolkit is still there, running none of their handlers.
  void DestroyOpenWindows();

  // Shows the report of an error that escaped a handler.
  void ReportError(const QString& kind, const QString& message);

  void RequestQuit(int code);

  // The application's folder (the executable's, unless a test points it elsewhere).
  QString ApplicationFolder() const;
  void SetApplicationFolder(const QString& path) { mAppFolder = path; }

  // The bar shown by every window that installs none of its own.
  MenuBar* DefaultMenuBar() const { return mDefaultBar; }
  void SetDefaultMenuBar(MenuBar* bar) { mDefaultBar = bar; }

  // Sets up the toolkit once the QApplication exists: the application font ("System")
  // at the designs' default size of 13 pixels.
  static void InitToolkit();

 private:
  App() = default;
  void RunDeferred();
  void EmptyGraveyard();
  // Asks for a turn of the event loop (after delayMs) that empties the graveyard when it
  // is the outermost loop's and no handler runs.
  void EmptyGraveyardLater(int delayMs = 0);
  void EmptyGraveyardIfOutermost();
  // Once no handler runs any more.
  void AfterOutermostHandler();
  bool AnyWindowOnScreen() const;
  // After a window closed: ends the program on the next turn of the event loop when no
  // window of it is on screen then.
  void EndUnlessAWindowShows();

  int mDepth = 0;
  // The loop level of the outermost event loop: 1 while RunEventLoop runs it; 0 where the
  // caller turns the loop itself (processEvents, as the tests do).
  int mOutermostLoop = 0;
  bool mGraveyardPosted = false;
  bool mWindowClosed = false;
  bool mQuitting = false;
  int mExitCode = 0;
  std::vector<Timer*> mDeferred;
  std::map<std::type_index, Window*> mInstances;
  std::vector<Window*> mOpenOrder;
  std::vector<Window*> mGraveyard;
  QString mAppFolder;
  MenuBar* mDefaultBar = nullptr;
};

// Ends the program: nothing after it in the running handler runs.
[[noreturn]] void Quit(int code = 0);

// The implicit instance of a window class: the first use creates the window, applies
// its design and raises its Open event inside the caller; later uses reach the same
// instance until it is closed.
template <class W>
W& Get();

// The instance when one exists, without creating it.
template <class W>
W* Existing() {
  return static_cast<W*>(App::Instance().FindInstance(typeid(W)));
}

}  // namespace fw
