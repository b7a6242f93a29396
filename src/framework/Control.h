#pragma once
// The base of every control: its events and handlers, and the rectangle, visibility,
// font and colour that all rectangular controls share. Controls are each a real Qt widget
// (timers aside) carrying its design name as its objectName. Geometry is in window
// coordinates, also inside containers. Values changed from code raise the same events a
// user's change raises, synchronously. The control kinds have a header each (Controls.h
// includes them all).

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/Events.h"
#include "framework/Graphics.h"

class QWidget;

namespace fw {

class Window;
class MenuItem;

// What an event brings to its handler.
struct EventArgs {
  int x = 0;
  int y = 0;
  QString key;              // KeyDown/KeyUp: the key as text (Return = Chr(13), Enter = Chr(3))
  Graphics* g = nullptr;    // Paint, CellTextPaint, CellBackgroundPaint
  int row = -1;             // list events
  int column = -1;
  int row2 = -1;            // CompareRows: the second row
  int result = 0;           // CompareRows: the order, written by the handler
  int index = -1;           // SegmentedControl: the segment
  MenuItem* item = nullptr; // contextual menus
};

// A handler returns true when it handled (consumed) the event.
using EventHandler = std::function<bool(EventArgs&)>;

class Control {
 public:
  Control();
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QString Name() const { return mName; }
  Window* Owner() const { return mOwner; }
  int Index() const { return mIndex; }
  // The control class name as the designs write it ("PushButton", "Timer", ...).
  virtual QString ClassName() const = 0;

  // Attaches a handler to an event (events::kAction, events::kMouseDown, ...).
  void On(const QString& event, EventHandler handler);
  void On(const QString& event, std::function<void()> handler);
  bool IsWired(const QString& event) const;
  QStringList WiredEvents() const;
  // Raises an event through the application's dispatch; false when nothing is attached.
  bool Raise(const QString& event, EventArgs& args);
  bool Raise(const QString& event);

  // Called by the window when the control is registered.
  void Attach(Window* owner, const QString& name, int index);

  // Whether the control is still there after a handler ran: a handler may close its
  // window, which ends the window and its controls. Taken before the handler runs.
  class Watch {
   public:
    explicit Watch(const Control* c) : mControl(c), mLife(c->mLife) {}
    // The control is gone, or its window was closed.
    bool Ended() const;

   private:
    const Control* mControl;
    std::weak_ptr<void> mLife;
  };

 protected:
  // True while this control's event comes from the toolkit (a user's action).
  bool RaiseFromUser(const QString& event, EventArgs& args);

 private:
  QString mName;
  Window* mOwner = nullptr;
  int mIndex = -1;
  std::map<QString, EventHandler> mHandlers;
  std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

// A control that occupies a rectangle of the window.
class RectControl : public Control {
 public:
  ~RectControl() override;
  QWidget* Widget() const { return mWidget.data(); }

  RectControl* Parent() const { return mParent; }
  void SetParent(RectControl* parent);  // nullptr: the window

  // Window coordinates.
  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  virtual void SetLeft(int v);
  virtual void SetTop(int v);
  virtual void SetWidth(int v);
  virtual void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);

  // The control's own flag; a hidden container hides its children without changing it.
  bool Visible() const;
  void SetVisible(bool v);
  // Whether the control can be seen now (own flag, containers and window shown).
  bool IsShown() const;
  bool Enabled() const;
  void SetEnabled(bool v);

  bool LockLeft() const { return mLockLeft; }
  bool LockTop() const { return mLockTop; }
  bool LockRight() const { return mLockRight; }
  bool LockBottom() const { return mLockBottom; }
  void SetLockLeft(bool v) { mLockLeft = v; }
  void SetLockTop(bool v) { mLockTop = v; }
  void SetLockRight(bool v) { mLockRight = v; }
  void SetLockBottom(bool v) { mLockBottom = v; }

  // Text-bearing controls: font, size (floating; 0 or less = the default size), style.
  virtual bool HasText() const { return false; }
  QString TextFont() const { return mTextFont; }
  void SetTextFont(const QString& f);
  double TextSize() const { return mTextSize; }
  void SetTextSize(double s);
  bool Bold() const { return mBold; }
  void SetBold(bool b);
  bool Italic() const { return mItalic; }
  void SetItalic(bool b);
  bool Underline() const { return mUnderline; }
  void SetUnderline(bool b);
  QColor TextColor() const { return mTextColor; }
  virtual void SetTextColor(const QColor& c);

  QString HelpTag() const;
  void SetHelpTag(const QString& t);

  // The caption or text; each kind says which.
  virtual QString Text() const { return {}; }
  virtual void SetText(const QString&) {}

  void SetFocus();
  bool HasFocus() const;
  void Refresh();
  // Mouse cursor over the control (a cursors:: kind).
  void SetMouseCursor(int cursor);

  // Applies one design value by name; false when the name means nothing to this kind.
  virtual bool ApplyProperty(const QString& name, const QString& value);

 protected:
  explicit RectControl(QWidget* widget);
  virtual void ApplyFont();
  void InstallEvents();

  QPointer<QWidget> mWidget;
  RectControl* mParent = nullptr;
  std::vector<RectControl*> mChildren;
  QString mTextFont = "System";
  double mTextSize = 0;
  bool mBold = false;
  bool mItalic = false;
  bool mUnderline = false;
  QColor mTextColor = Qt::black;
  bool mLockLeft = false, mLockTop = false, mLockRight = false, mLockBottom = false;
  bool mVisible = true;
  bool mEnabled = true;
  bool mFontApplied = false;  // the widget carries the font of the values above
  // It does so without a font of its own: what it inherits from its container is that
  // font (see ApplyFont).
  bool mFontInherited = false;

  friend class ControlEventFilter;
  friend class FocusKeeper;
  friend class Window;
};

// Alignment codes: 0 default (left), 1 left, 2 centred, 3 right.
enum Align { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

// Mouse cursors of the application.
void SetAppCursor(int cursor);  // a cursors:: kind

// Whether the mouse-down being handled is a contextual click: the secondary button, or
// the primary button with the Control key held.
//
// Starts watching the mouse presses of the application (once; later calls do nothing).
// A window that asks IsContextualClick in its MouseDown calls this when it is created.
void WatchContextualClicks();

// True while the press being handled (the latest one) is a contextual click.
bool IsContextualClick();

}  // namespace fw
