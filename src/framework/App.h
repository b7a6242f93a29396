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
  // A Dispatch of an event the toolkit is delivering (a click, a key, a list's change).
  // The toolkit may still work on the widgets of that event once the handler returns, so
  // a window the handler closed is deleted only when the toolkit is back in its event loop.
  bool DispatchToolkitEvent(const std::function<bool()>& fn);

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
  // A closed window is deleted once no handler is running.
  void Bury(Window* w);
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
  // Empties the graveyard from the event loop, once no handler runs.
  void EmptyGraveyardLater();
  // Once the outermost handler returned: at once, or on the event loop's next turn while
  // the toolkit still delivers the event that ran it.
  void EmptyGraveyardAfterHandlers();

  int mDepth = 0;
  int mToolkitEvents = 0;  // toolkit deliveries under way (DispatchToolkitEvent)
  bool mGraveyardPosted = false;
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
