#include "framework/Control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QObject>
#include <QTextDocument>

#include "framework/App.h"
#include "framework/ControlWidgets.h"
#include "framework/FocusKeeper.h"
#include "framework/Keyboard.h"
#include "framework/Label.h"
#include "framework/LineEnds.h"
#include "framework/Menu.h"
#include "framework/TextEdit.h"
#include "framework/Window.h"

namespace fw {

// ---- Control --------------------------------------------------------------------------

Control::Control() = default;
Control::~Control() = default;

void Control::Attach(Window* owner, const QString& name, int index) {
  mOwner = owner;
  mName = name;
  mIndex = index;
}

void Control::On(const QString& event, EventHandler handler) { mHandlers[event] = std::move(handler); }

void Control::On(const QString& event, std::function<void()> handler) {
  mHandlers[event] = [h = std::move(handler)](EventArgs&) {
    if (h) h();
    return false;
  };
}

bool Control::IsWired(const QString& event) const { return mHandlers.count(event) > 0; }

QStringList Control::WiredEvents() const {
  QStringList out;
  for (const auto& [name, h] : mHandlers) out << name;
  return out;
}

bool Control::Raise(const QString& event, EventArgs& args) {
  auto it = mHandlers.find(event);
  if (it == mHandlers.end()) return false;
  EventHandler h = it->second;  // the handler may rewire the control
  return App::Instance().Raise([&] { return h(args); });
}

bool Control::Raise(const QString& event) {
  EventArgs a;
  return Raise(event, a);
}

bool Control::RaiseFromUser(const QString& event, EventArgs& args) {
  auto it = mHandlers.find(event);
  if (it == mHandlers.end()) return false;
  // A closed window has ended: what the toolkit still delivers to its widgets before they
  // go (the rest of a click, keys, the focus leaving) runs none of its handlers.
  if (mOwner && mOwner->IsClosed()) return false;
  EventHandler h = it->second;
  return App::Instance().Dispatch([&] { return h(args); });
}

bool Control::Watch::Ended() const {
  // The window is asked only while the control lives (a window ends with its controls).
  return mLife.expired() || (mControl->Owner() && mControl->Owner()->IsClosed());
}

// ---- the key text of the framework ------------------------------------------------------

QString KeyText(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Tab: return QString(QChar(9));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    default:
      // Control stands for Command: Ctrl+A arrives as "a".
      if (e->modifiers().testFlag(Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return QString(QChar('a' + (e->key() - Qt::Key_A)));
      return e->text();
  }
}

// ---- events from the toolkit ------------------------------------------------------------

namespace {

// A modifier pressed on its own (Ctrl, Shift, Alt, ...) is no key typed into the control.
bool LoneModifier(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
      return true;
    default:
      return false;
  }
}

// The keys of a menu shortcut of the control's window belong to the menu, also when
// the item is hidden or disabled and the toolkit hands them to the focused control.
bool MenuShortcut(const RectControl* c, const QKeyEvent* e) {
  if (!e->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const Window* w = c->Owner();
  const MenuBar* bar = w ? w->GetMenuBar() : nullptr;
  return bar && bar->HoldsShortcut(QKeySequence(e->keyCombination()));
}

// The editing keys (Undo, Redo, Cut, Copy, Paste, Select All): the Edit items that carry
// them act on the focused control, so the control's own binding of them is the item's act.
bool EditingKey(const QKeyEvent* e) {
  for (QKeySequence::StandardKey k : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
                                      QKeySequence::Paste, QKeySequence::SelectAll})
    if (e->matches(k)) return true;
  return false;
}

// A menu's shortcut other than an editing key acts as its item whatever control holds the
// focus: the control's own key bindings never take it. The toolkit's one-line editor
// claims some control keys on the X11 desktops (Ctrl+U empties it, Ctrl+E goes to its end)
// before the menu bar would see them.
bool MenuTakesKey(const RectControl* c, const QKeyEvent* e) { return MenuShortcut(c, e) && !EditingKey(e); }

bool ReturnOrEscape(const QKeyEvent* e) {
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
}

// A press on a control that answers presses (MouseDown) stays with that control, whatever
// its handler answered: the widget still does its own part, but the press never passes on
// to the control's container or to the window, whose MouseDown is for presses on the
// window itself (a contextual click there is a command of its own).
void KeepPress(QObject* watched, QEvent* ev) {
  watched->event(ev);
  ev->accept();
}

}  // namespace

ControlEventFilter::ControlEventFilter(RectControl* c, QObject* parent) : QObject(parent), mControl(c) {}

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* ev) {
  RectControl* c = mControl;
  EventArgs a;
  auto pos = [&](QMouseEvent* me) {
    QWidget* w = qobject_cast<QWidget*>(watched);
    QPoint p = w ? w->mapTo(c->Widget(), me->position().toPoint()) : me->position().toPoint();
    a.x = p.x();
    a.y = p.y();
  };
  // A handler may close its window: once one ran, nothing of the control or the watched
  // widget is touched unless both are still there, and an event of a control that ended
  // counts as handled, so the toolkit delivers it no further.
  const Control::Watch control(c);
  const QPointer<QObject> alive(watched);
  auto ended = [&] { return !alive || control.Ended(); };
  switch (ev->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(ev);
      if (me->button() == Qt::RightButton && c->IsWired(events::kConstructContextualMenu)) return false;
      if (!c->IsWired(events::kMouseDown)) return false;
      pos(me);
      const bool handled = c->RaiseFromUser(events::kMouseDown, a);
      if (handled || ended()) return true;
      if (watched != c->Widget()) return false;  // a list's rows take their own presses
      KeepPress(watched, ev);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!c->IsWired(events::kMouseUp)) return false;
      pos(static_cast<QMouseEvent*>(ev));
      c->RaiseFromUser(events::kMouseUp, a);
      return ended();
    case QEvent::MouseButtonDblClick: {
      if (c->IsWired(events::kDoubleClick)) {
        pos(static_cast<QMouseEvent*>(ev));
        c->RaiseFromUser(events::kDoubleClick, a);
        if (ended()) return true;
      }
      // The second press of a double click stays with a control that answers presses,
      // as the first one does.
      if (!c->IsWired(events::kMouseDown) || watched != c->Widget()) return false;
      KeepPress(watched, ev);
      return true;
    }
    case QEvent::Enter:
      if (watched == c->Widget()) c->RaiseFromUser(events::kMouseEnter, a);
      return ended();
    case QEvent::Leave:
      if (watched == c->Widget()) c->RaiseFromUser(events::kMouseExit, a);
      return ended();
    case QEvent::ShortcutOverride:
      // The control does not claim a menu's shortcut: the menu bar gets it.
      if (watched != c->Widget() || !MenuTakesKey(c, static_cast<QKeyEvent*>(ev))) return false;
      ev->ignore();
      return true;
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(ev);
      if (MenuTakesKey(c, ke)) {
        // The shortcut of an item hidden or disabled: no binding of the control acts on
        // it; it passes on to the window as a key nothing took.
        ev->ignore();
        return true;
      }
      if (!c->IsWired(events::kKeyDown)) return false;
      // Only a key the control receives as typed raises its KeyDown.
      if (LoneModifier(ke) || MenuShortcut(c, ke)) return false;
      a.key = KeyText(ke);
      NoteKeyModifiers(ke->modifiers().testFlag(Qt::ControlModifier));
      const unsigned pushes = PushButton::PushCount();
      const bool handled = c->RaiseFromUser(events::kKeyDown, a);
      if (handled || ended()) return true;
      if (ReturnOrEscape(ke) && PushButton::PushCount() != pushes) {
        // The handler answered Return or Escape with a button of its own (Return in the
        // font size field is the panel's Ok): the control still gets the key, but it
        // pushes no default or cancel button of the window besides.
        watched->event(ev);
        ev->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyRelease:
      if (!c->IsWired(events::kKeyUp)) return false;
      a.key = KeyText(static_cast<QKeyEvent*>(ev));
      c->RaiseFromUser(events::kKeyUp, a);
      return ended();
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The window's focus keeper decides what a focus change is to the control.
      if (watched != c->Widget() || !c->Owner()) return false;
      return c->Owner()->Focus().ControlFocusEvent(c, watched, static_cast<QFocusEvent*>(ev));
    default:
      return false;
  }
}

// ---- RectControl ------------------------------------------------------------------------
RectControl::RectControl(QWidget* widget) : mWidget(widget) {
  widget->setAttribute(Qt::WA_DeleteOnClose, false);
  InstallEvents();
}

RectControl::~RectControl() {
  // A control that never reached a window still owns its widget.
  if (mWidget && !mWidget->parent()) delete mWidget.data();
}

void RectControl::InstallEvents() {
  auto* f = new ControlEventFilter(this, mWidget);
  mWidget->installEventFilter(f);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(mWidget.data()))
    area->viewport()->installEventFilter(f);
}

// ---- controls placed inside text fields, text areas and labels -------------------------
// These draw their own content over the whole of their box, so a control that the design
// places inside one is not drawn in it: it is drawn whole at its own window position, in
// the widget that holds the text control, and is shown, hidden and enabled with it.

bool HoldsItsControls(const RectControl* c) {
  return !dynamic_cast<const TextEdit*>(c) && !dynamic_cast<const Label*>(c);
}

RectControl* HostOf(const RectControl* c) {
  RectControl* p = c->Parent();
  while (p && !HoldsItsControls(p)) p = p->Parent();
  return p;
}

// Whether the containers between c and the control that holds its widget are all
// visible (enabled); the holding control's own state reaches c's widget through the
// toolkit.
static bool ShownBesideHost(const RectControl* c) {
  for (RectControl* p = c->Parent(); p && !HoldsItsControls(p); p = p->Parent())
    if (!p->Visible()) return false;
  return true;
}

static bool EnabledBesideHost(const RectControl* c) {
  for (RectControl* p = c->Parent(); p && !HoldsItsControls(p); p = p->Parent())
    if (!p->Enabled()) return false;
  return true;
}

QWidget* HostWidgetOf(const RectControl* c) {
  if (RectControl* host = HostOf(c)) return host->Widget();
  return c->Owner() ? c->Owner()->ContentWidget() : nullptr;
}

// Runs f on each control drawn beside c (c holds none of its own), and on theirs in turn.
template <class Children, class F>
static void ForEachBeside(RectControl* c, Children children, F f) {
  if (HoldsItsControls(c)) return;
  for (RectControl* child : children(c)) {
    f(child);
    ForEachBeside(child, children, f);
  }
}

void RectControl::SetParent(RectControl* parent) {
  int l = Left(), t = Top();
  if (mParent) {
    auto& sib = mParent->mChildren;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  mParent = parent;
  if (parent) parent->mChildren.push_back(this);
  if (QWidget* host = HostWidgetOf(this)) mWidget->setParent(host);
  SetLeft(l);
  SetTop(t);
  mWidget->setVisible(mVisible && ShownBesideHost(this));
  // A widget without a font of its own now inherits the new container's.
  if (mFontInherited) ApplyFont();
}

static int HostLeft(const RectControl* c) {
  RectControl* host = HostOf(c);
  return host ? host->Left() : 0;
}

static int HostTop(const RectControl* c) {
  RectControl* host = HostOf(c);
  return host ? host->Top() : 0;
}

int RectControl::Left() const { return HostLeft(this) + mWidget->x(); }
int RectControl::Top() const { return HostTop(this) + mWidget->y(); }
int RectControl::Width() const { return mWidget->width(); }
int RectControl::Height() const { return mWidget->height(); }
void RectControl::SetLeft(int v) { mWidget->move(v - HostLeft(this), mWidget->y()); }
void RectControl::SetTop(int v) { mWidget->move(mWidget->x(), v - HostTop(this)); }
void RectControl::SetWidth(int v) { mWidget->resize(std::max(v, 0), mWidget->height()); }
void RectControl::SetHeight(int v) { mWidget->resize(mWidget->width(), std::max(v, 0)); }

void RectControl::SetBounds(int left, int top, int width, int height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}

bool RectControl::Visible() const { return mVisible; }

void RectControl::SetVisible(bool v) {
  mVisible = v;
  mWidget->setVisible(v && ShownBesideHost(this));
  // The controls drawn beside this one show and hide with it.
  ForEachBeside(
      this, [](RectControl* c) -> const std::vector<RectControl*>& { return c->mChildren; },
      [](RectControl* c) { c->mWidget->setVisible(c->mVisible && ShownBesideHost(c)); });
}

bool RectControl::IsShown() const { return mWidget->isVisible(); }

bool RectControl::Enabled() const { return mEnabled; }

void RectControl::SetEnabled(bool v) {
  mEnabled = v;
  mWidget->setEnabled(v && EnabledBesideHost(this));
  ForEachBeside(
      this, [](RectControl* c) -> const std::vector<RectControl*>& { return c->mChildren; },
      [](RectControl* c) { c->mWidget->setEnabled(c->mEnabled && EnabledBesideHost(c)); });
}

void RectControl::ApplyFont() {
  const QFont f = MakeFont(mTextFont, mTextSize, mBold, mItalic, mUnderline);
  // The font the widget shows already, given again (a size of 0 written as the default
  // size it stands for), would still make the widget and its inner parts lay themselves
  // out anew. The first time, that font is inherited from the container (most controls
  // of a design use the window's font): the widget is left without one of its own.
  if (f == mWidget->font()) {
    if (!mFontApplied) mFontInherited = true;
    mFontApplied = true;
    return;
  }
  mWidget->setFont(f);
  mFontApplied = true;
  mFontInherited = false;
  if (auto* label = dynamic_cast<LabelWidget*>(mWidget.data())) label->Fit();
  // The controls inside that inherited this one's old font keep their own.
  for (RectControl* child : mChildren)
    if (child->mFontInherited) child->ApplyFont();
}

// A value set again as it is leaves the widget's font alone: a window's resizing pass
// sets every control's size, mostly unchanged, and a new font costs the widget and its
// inner parts a relayout.
void RectControl::SetTextFont(const QString& f) {
  if (mFontApplied && f == mTextFont) return;
  mTextFont = f;
  ApplyFont();
}
void RectControl::SetTextSize(double s) {
  if (mFontApplied && s == mTextSize) return;
  mTextSize = s;
  ApplyFont();
}
void RectControl::SetBold(bool b) {
  if (mFontApplied && b == mBold) return;
  mBold = b;
  ApplyFont();
}
void RectControl::SetItalic(bool b) {
  if (mFontApplied && b == mItalic) return;
  mItalic = b;
  ApplyFont();
}
void RectControl::SetUnderline(bool b) {
  if (mFontApplied && b == mUnderline) return;
  mUnderline = b;
  ApplyFont();
}

void RectControl::SetTextColor(const QColor& c) {
  mTextColor = c;
  QPalette p = mWidget->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::Text, c);
  mWidget->setPalette(p);
}

// The toolkit shows a tip that looks like markup as markup; a tip is shown as written,
// so such a text goes to it escaped, and the text as set is kept beside it.
QString RectControl::HelpTag() const {
  const QVariant asSet = mWidget->property("hwHelpTag");
  return asSet.isValid() ? asSet.toString() : mWidget->toolTip();
}
void RectControl::SetHelpTag(const QString& t) {
  mWidget->setProperty("hwHelpTag", t);
  mWidget->setToolTip(Qt::mightBeRichText(t) ? Qt::convertFromPlainText(t, Qt::WhiteSpaceNoWrap) : t);
}

void RectControl::SetFocus() { mWidget->setFocus(Qt::OtherFocusReason); }
bool RectControl::HasFocus() const { return mWidget->hasFocus(); }
void RectControl::Refresh() { mWidget->update(); }

static Qt::CursorShape Shape(int cursor) {
  switch (cursor) {
    case cursors::kPointingFinger: return Qt::PointingHandCursor;
    case cursors::kWait: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
  }
}

void RectControl::SetMouseCursor(int cursor) { mWidget->setCursor(Shape(cursor)); }

void SetAppCursor(int cursor) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (cursor != cursors::kArrow) QApplication::setOverrideCursor(Shape(cursor));
}

bool RectControl::ApplyProperty(const QString& name, const QString& value) {
  if (name == "TextFont") SetTextFont(value);
  else if (name == "TextSize") SetTextSize(value.toDouble());
  else if (name == "Bold") SetBold(DesignBool(value));
  else if (name == "Italic") SetItalic(DesignBool(value));
  else if (name == "Underline") SetUnderline(DesignBool(value));
  else if (name == "TextColor") SetTextColor(QColor(value));
  else if (name == "HelpTag") SetHelpTag(value);
  else if (name == "LockLeft") SetLockLeft(DesignBool(value));
  else if (name == "LockTop") SetLockTop(DesignBool(value));
  else if (name == "LockRight") SetLockRight(DesignBool(value));
  else if (name == "LockBottom") SetLockBottom(DesignBool(value));
  else if (name == "TabIndex") { /* creation order gives the tab order */ }
  else if (name == "Caption") SetText(value);
  else if (name == "AcceptFocus") { if (!DesignBool(value)) mWidget->setFocusPolicy(Qt::NoFocus); }
  else return false;
  return true;
}

// ---- contextual clicks -------------------------------------------------------------------

namespace {

// Notes the buttons and keys of every mouse press before any widget handles it.
class PressWatcher : public QObject {
 public:
  using QObject::QObject;
  bool contextual = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) {
      auto* me = static_cast<QMouseEvent*>(ev);
      contextual = me->button() == Qt::RightButton ||
                   (me->button() == Qt::LeftButton && me->modifiers().testFlag(Qt::ControlModifier));
    }
    return QObject::eventFilter(watched, ev);
  }
};

PressWatcher* gWatcher = nullptr;

}  // namespace

void WatchContextualClicks() {
  if (gWatcher || !qApp) return;
  gWatcher = new PressWatcher(qApp);
  qApp->installEventFilter(gWatcher);
}

bool IsContextualClick() { return gWatcher && gWatcher->contextual; }

}  // namespace fw
