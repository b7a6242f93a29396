#pragma once
// Windows: implicit single instances created from a design table. The first use creates
// the window, applies its design in creation order and raises Open inside the caller.
// Close ends the instance at once; the object is deleted later, from the outermost event
// loop (App::Bury).

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Design.h"
#include "framework/Errors.h"
#include "framework/Graphics.h"

class QWidget;
class QMenuBar;

namespace fw {

class FocusKeeper;
class MenuBar;
class MenuItem;
class WindowWidget;

class Window {
 public:
  // Window kinds. A movable modal window is application-modal while it is shown, but
  // showing it never waits: the code that shows it goes on at once.
  enum Frame { Document = 0, MovableModal = 1, ModelessDialog = 3, FloatingNoTitle = 7 };

  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the controls, applies the design and raises Open. Called by Get<W>().
  void Construct(std::type_index type);

  // ---- properties ----
  QString Title() const;
  void SetTitle(const QString& t);
  int Left() const;
  int Top() const;
  int Width() const;   // the content area, below the menu bar
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetSize(int w, int h);
  int MinWidth() const { return mMinW; }
  int MinHeight() const { return mMinH; }
  int MaxWidth() const { return mMaxW; }
  int MaxHeight() const { return mMaxH; }
  void SetMinSize(int w, int h);
  void SetMaxSize(int w, int h);
  PicturePtr Backdrop() const { return mBackdrop; }
  void SetBackdrop(PicturePtr p);
  QColor BackColor() const { return mBackColor; }
  void SetBackColor(const QColor& c);
  void SetHasBackColor(bool b);
  MenuBar* GetMenuBar() const { return mMenuBar; }
  void SetMenuBar(MenuBar* bar);
  // A window that shows no menu bar at all (not even the application's).
  void SetNoMenuBar(bool b) { mNoMenuBar = b; if (b) SetMenuBar(nullptr); }
  int FrameKind() const { return mFrame; }
  void SetFrame(int frame);
  void SetCloseButton(bool b);
  bool CloseButton() const { return mCloseButton; }
  void SetResizeable(bool b);
  bool Resizeable() const { return mResizeable; }
  void SetMaximizeButton(bool b);
  void SetMinimizeButton(bool b);
  // 0 default, 1 over the parent (frontmost) window, 2 centred on the main screen.
  void SetPlacement(int p) { mPlacement = p; }
  int Placement() const { return mPlacement; }
  // Visibility at creation: the window shows itself after Open.
  void SetVisibleAtCreation(bool v) { mVisibleAtCreation = v; }

  bool Visible() const;
  void Show();  // shows and brings to the front
  // Shows the window modally: a nested event loop that returns once the window is closed
  // or hidden. The loop counts as a running handler, so timer actions wait until it ends.
  // Within a parent, the window stays above that window.
  void ShowModal();
  void ShowModalWithin(Window* parent);
  // Tests: called once a modal loop runs, with the window shown modally.
  static void SetModalObserver(std::function<void(Window&)> observer);
  // When several buttons carry the cancel flag, Escape pushes only this one.
  void SetEscapeButton(PushButton* b) { mEscapeButton = b; }
  void Hide();
  void Close();
  bool IsClosed() const { return mClosed; }
  void Maximize();
  void Restore();
  void Minimize();
  bool IsMaximized() const;
  void SetMouseCursor(int cursor);
  // Repaints the whole window, its controls included.
  void Refresh();
  // Paints what is waiting to be painted now, before returning.
  void UpdateNow();

  // ---- controls ----
  int ControlCount() const { return int(mControls.size()); }
  fw::Control* Control(int index) const;  // OutOfBoundsException when out of range
  fw::Control* Find(const QString& name) const;  // nullptr when missing
  template <class T>
  T* Find(const QString& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  // Appends a control created by code (it has no design row).
  void AddControl(std::unique_ptr<fw::Control> c, const QString& name, RectControl* container);
  QWidget* ContentWidget() const;
  // The keyboard focus order: the named controls take the focus in this order (controls
  // not named keep their place after them). FocusOrder lists the controls that the Tab key
  // reaches now, in order from the first: hidden and disabled ones are passed over.
  void SetFocusOrder(const QStringList& names);
  QStringList FocusOrder() const;
  QWidget* TopWidget() const;
  // The control of this window that a typed key reaches now: the one that has the
  // keyboard focus, and while a menu holds the keys (its bar entered with Alt, a menu open
  // over the window) the one that had it before. A click on the menu bar leaves the focus
  // where it is. Null while the window itself has the focus (a click on it that no
  // control takes) or no control of it does.
  RectControl* FocusedControl() const;
  // Who holds the focus, and the GotFocus and LostFocus of the window's controls.
  FocusKeeper& Focus() const { return *mFocus; }

  // ---- events a window class handles (do nothing by default) ----
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_Activate() {}
  virtual void Event_Deactivate() {}
  virtual void Event_Resized() {}
  virtual void Event_Resizing() {}
  virtual void Event_Paint(Graphics& g) {}
  virtual bool Event_MouseDown(int x, int y) { return false; }
  virtual bool Event_KeyDown(const QString& key) { return false; }

  // Runs an action as a handler once the window has first been drawn on screen (at once
  // when it already has been), so that slow work never holds the window back. Dropped
  // when the window closes first.
  void AfterFirstPaint(std::function<void()> action);

  // Runs the window's handler of a menu item; false when it has none or it did not
  // handle the item.
  bool HandleMenu(MenuItem* item);
  bool HasMenuHandler(const QString& itemName) const;
  // Attaches a window method to a control's event.
  void Wire(const QString& control, const QString& event, EventHandler h);
  void Wire(const QString& control, const QString& event, std::function<void()> h);
  // Registers the handler `_Name_Action` of a menu item.
  void OnMenu(const QString& itemName, std::function<bool()> handler);

  // The control factory: built-in kinds, plus kinds registered by the program.
  using ControlFactory = std::function<std::unique_ptr<fw::Control>()>;
  static void RegisterControlKind(const QString& type, ControlFactory f);
  static std::unique_ptr<fw::Control> CreateControl(const QString& type);

  // Raised by the widget layer.
  void NotifyResized();
  void NotifyPaint(Graphics& g);
  void NotifyPainted();
  void NotifyActivate(bool active);
  bool NotifyMouseDown(int x, int y);
  bool NotifyKeyDown(const QString& key, bool isReturn, bool isEscape);
  void NotifyCloseRequest();
  // The control that holds a widget (the nearest one up the widget chain).
  RectControl* ControlOfWidget(QWidget* widget) const;

 protected:
  // Window properties and controls of the design; run before Open.
  virtual void Layout() {}
  virtual void CreateControls() {}
  // Creates controls from a design table, in order.
  void ApplyDesign(const DesignTable& table);
  // Binds a member to a designed control by name (IllegalCastException when the kind
  // differs, NilObjectException when missing).
  template <class T>
  void Bind(T*& member, const QString& name) {
    fw::Control* c = Find(name);
    if (!c) throw NilObjectException("No control named " + name);
    member = dynamic_cast<T*>(c);
    if (!member) throw IllegalCastException(name + " is a " + c->ClassName());
  }
  // Called for each wired event of the design that has no window method yet.
  virtual void WireDesignEvent(fw::Control* c, const QString& event);

 private:
  // Sets a control's font values from its design row, without applying them.
  static void TakeDesignFont(RectControl& r, const ControlDesign& d);
  void PlaceOnFirstShow();
  void RunModal(Window* parent);
  void ApplyWindowFlags();
  void LayoutChrome();

  std::unique_ptr<WindowWidget> mTop;
  QWidget* mContent = nullptr;
  QMenuBar* mMenuView = nullptr;
  std::unique_ptr<FocusKeeper> mFocus;
  MenuBar* mMenuBar = nullptr;
  std::vector<std::unique_ptr<fw::Control>> mControls;
  std::map<QString, fw::Control*> mByName;
  std::map<QString, std::function<bool()>> mMenuHandlers;
  PicturePtr mBackdrop;
  QColor mBackColor = Qt::white;
  bool mHasBackColor = false;
  int mFrame = Document;
  bool mCloseButton = true;
  bool mResizeable = true;
  bool mMaxButton = true, mMinButton = true;
  int mPlacement = 0;
  bool mVisibleAtCreation = true;
  bool mClosed = false;
  bool mNoMenuBar = false;
  PushButton* mEscapeButton = nullptr;
  bool mOpened = false;
  bool mPlaced = false;
  bool mPainted = false;
  std::vector<std::function<void()>> mAfterPaint;
  int mMinW = 64, mMinH = 64, mMaxW = 32000, mMaxH = 32000;
  int mWidth = 600, mHeight = 400;
  int mLastW = -1, mLastH = -1;
  std::type_index mType = typeid(void);

  friend class WindowWidget;
  friend class App;
};

template <class W>
W& Get() {
  App& app = App::Instance();
  if (Window* w = app.FindInstance(typeid(W))) return *static_cast<W*>(w);
  W* w = new W();
  w->Construct(typeid(W));
  return *w;
}

}  // namespace fw
