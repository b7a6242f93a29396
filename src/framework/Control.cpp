#include "framework/Control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "framework/App.h"
#include "framework/Clock.h"
#include "framework/ControlWidgets.h"
#include "framework/Errors.h"
#include "framework/HeldTexts.h"
#include "framework/Keyboard.h"
#include "framework/LineEnds.h"
#include "framework/Menu.h"
#include "framework/Printing.h"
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
  EventHandler h = it->second;
  return App::Instance().Dispatch([&] { return h(args); }, true);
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
  switch (ev->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(ev);
      if (me->button() == Qt::RightButton && c->IsWired("ConstructContextualMenu")) return false;
      if (!c->IsWired("MouseDown")) return false;
      pos(me);
      QPointer<QObject> alive(watched);
      if (c->RaiseFromUser("MouseDown", a)) return true;
      if (watched != c->Widget()) return false;  // a list's rows take their own presses
      if (alive) KeepPress(watched, ev);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!c->IsWired("MouseUp")) return false;
      pos(static_cast<QMouseEvent*>(ev));
      c->RaiseFromUser("MouseUp", a);
      return false;
    case QEvent::MouseButtonDblClick: {
      QPointer<QObject> alive(watched);
      if (c->IsWired("DoubleClick")) {
        pos(static_cast<QMouseEvent*>(ev));
        c->RaiseFromUser("DoubleClick", a);
      }
      // The second press of a double click stays with a control that answers presses,
      // as the first one does.
      if (!c->IsWired("MouseDown") || watched != c->Widget()) return false;
      if (alive) KeepPress(watched, ev);
      return true;
    }
    case QEvent::Enter:
      if (watched == c->Widget()) c->RaiseFromUser("MouseEnter", a);
      return false;
    case QEvent::Leave:
      if (watched == c->Widget()) c->RaiseFromUser("MouseExit", a);
      return false;
    case QEvent::KeyPress: {
      if (!c->IsWired("KeyDown")) return false;
      auto* ke = static_cast<QKeyEvent*>(ev);
      // Only a key the control receives as typed raises its KeyDown.
      if (LoneModifier(ke) || MenuShortcut(c, ke)) return false;
      a.key = KeyText(ke);
      NoteKeyModifiers(ke->modifiers().testFlag(Qt::ControlModifier));
      return c->RaiseFromUser("KeyDown", a);
    }
    case QEvent::KeyRelease:
      if (!c->IsWired("KeyUp")) return false;
      a.key = KeyText(static_cast<QKeyEvent*>(ev));
      c->RaiseFromUser("KeyUp", a);
      return false;
    case QEvent::FocusIn:
      if (watched == c->Widget()) c->RaiseFromUser("GotFocus", a);
      return false;
    case QEvent::FocusOut:
      if (watched == c->Widget()) c->RaiseFromUser("LostFocus", a);
      return false;
    default:
      return false;
  }
}

// ---- RectControl ------------------------------------------------------------------------

// A label's widget keeps its caption whole inside the box: where the caption is wider
// than the box at the design's text size, the widget shows it in the same face, the size
// stepped down a pixel at a time until it fits (to three fifths of the design size at
// least). The box keeps its place and size; a caption that fits keeps the design's font.
// Word-wrapped labels wrap instead.
class LabelWidget : public QLabel {
 public:
  void Fit() {
    if (wordWrap() || width() <= 0) return Restore();
    const QFont design = mFitted ? mDesign : font();
    if (Fits(design)) return Restore();
    QFont f = design;
    int px = QFontInfo(design).pixelSize();
    const int least = std::max(1, px * 3 / 5);
    while (px > least) {
      f.setPixelSize(--px);
      if (Fits(f)) break;
    }
    if (!mFitted) {
      mDesign = design;
      mOwnFont = testAttribute(Qt::WA_SetFont);
      mFitted = true;
    }
    SetFitted(f);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    Fit();
  }
  void changeEvent(QEvent* e) override {
    // A font given from outside (the design's, or the container's) is the one to fit.
    if (e->type() == QEvent::FontChange && !mSetting) mFitted = false;
    QLabel::changeEvent(e);
  }

 private:
  bool Fits(const QFont& f) const {
    const QFontMetrics fm(f);
    const int room = contentsRect().width();
    for (const QString& line : text().split('\n'))
      if (fm.horizontalAdvance(line) > room) return false;
    return true;
  }
  // Back to the design's font, inherited again where it was.
  void Restore() {
    if (!mFitted) return;
    SetFitted(mOwnFont ? mDesign : QFont());
    mFitted = false;
  }
  void SetFitted(const QFont& f) {
    mSetting = true;
    setFont(f);
    mSetting = false;
  }
  bool mFitted = false;  // showing a smaller font than the design's
  bool mOwnFont = false;  // the design's font was the widget's own, not inherited
  bool mSetting = false;
  QFont mDesign;
};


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

QString RectControl::HelpTag() const { return mWidget->toolTip(); }
void RectControl::SetHelpTag(const QString& t) { mWidget->setToolTip(t); }

void RectControl::SetFocus() { mWidget->setFocus(Qt::OtherFocusReason); }
bool RectControl::HasFocus() const { return mWidget->hasFocus(); }
void RectControl::Refresh() { mWidget->update(); }

static Qt::CursorShape Shape(int cursor) {
  switch (cursor) {
    case 1: return Qt::PointingHandCursor;
    case 2: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
  }
}

void RectControl::SetMouseCursor(int cursor) { mWidget->setCursor(Shape(cursor)); }

void SetAppCursor(int cursor) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (cursor != 0) QApplication::setOverrideCursor(Shape(cursor));
}

static int AlignCode(const QString& v) {
  QString s = v.toLower();
  if (s == "center" || s == "centre" || s == "centred" || s == "centered" || s == "2") return AlignCenter;
  if (s == "right" || s == "3") return AlignRight;
  if (s == "left" || s == "1") return AlignLeft;
  return AlignDefault;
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

// ---- PushButton ---------------------------------------------------------------------------

PushButton::PushButton() : PushButton(new QPushButton) {}

PushButton::PushButton(QWidget* w) : RectControl(w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setFocusPolicy(Qt::TabFocus);
    QObject::connect(b, &QAbstractButton::clicked, b, [this] {
      EventArgs a;
      RaiseFromUser("Action", a);
    });
  }
}

QString PushButton::Caption() const {
  QString t = static_cast<QAbstractButton*>(mWidget.data())->text();
  return t.replace("&&", "&");
}

void PushButton::SetCaption(const QString& c) {
  QString t = c;
  static_cast<QAbstractButton*>(mWidget.data())->setText(t.replace("&", "&&"));
}

void PushButton::Push() { Raise("Action"); }

void PushButton::SetDefault(bool d) {
  mDefault = d;
  if (auto* b = qobject_cast<QPushButton*>(mWidget.data())) b->setDefault(d);
}

bool PushButton::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Default") SetDefault(DesignBool(value));
  else if (name == "Cancel") SetCancel(DesignBool(value));
  else return RectControl::ApplyProperty(name, value);
  return true;
}

BevelButton::BevelButton() : PushButton(new QToolButton) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setAutoRaise(false);
}

bool BevelButton::Value() const { return static_cast<QToolButton*>(mWidget.data())->isChecked(); }

void BevelButton::SetValue(bool v) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  b->setCheckable(true);
  b->setChecked(v);
}

void BevelButton::SetIcon(PicturePtr p) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  b->setIcon(p ? QIcon(QPixmap::fromImage(p->Image())) : QIcon());
  if (p) b->setIconSize(QSize(p->Width(), p->Height()));
}

bool BevelButton::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Icon" || name == "Backdrop") SetIcon(Picture::FromResources(value));
  else return PushButton::ApplyProperty(name, value);
  return true;
}

// ---- Label --------------------------------------------------------------------------------

Label::Label() : RectControl(new LabelWidget) {
  auto* l = static_cast<QLabel*>(mWidget.data());
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setWordWrap(false);
}

void Label::SetText(const QString& t) {
  mText = t;
  static_cast<QLabel*>(mWidget.data())->setText(WithLineBreaks(t));
  static_cast<LabelWidget*>(mWidget.data())->Fit();
}

static Qt::Alignment HAlign(int a) {
  if (a == AlignCenter) return Qt::AlignHCenter;
  if (a == AlignRight) return Qt::AlignRight;
  return Qt::AlignLeft;
}

void Label::SetAlignment(int a) {
  mAlignment = a;
  static_cast<QLabel*>(mWidget.data())->setAlignment(HAlign(a) | Qt::AlignTop);
}

void Label::SetMultiline(bool m) {
  mMultiline = m;
  static_cast<QLabel*>(mWidget.data())->setWordWrap(m);
  static_cast<LabelWidget*>(mWidget.data())->Fit();
}

void Label::SetTextColor(const QColor& c) { RectControl::SetTextColor(c); }

bool Label::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Alignment") SetAlignment(AlignCode(value));
  else if (name == "Multiline") SetMultiline(DesignBool(value));
  else if (name == "Transparent" || name == "Selectable") {}
  else if (name == "TextInset") {
    // Room kept free inside the box on the left, top, right and bottom (blank-separated
    // pixels): the text starts and wraps inside it, the box keeps its place and size.
    const QStringList n = value.split(' ', Qt::SkipEmptyParts);
    if (n.size() == 4) mWidget->setContentsMargins(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
  }
  else if (name == "BackColor") {
    QPalette p = mWidget->palette();
    p.setColor(QPalette::Window, QColor(value));
    mWidget->setAutoFillBackground(true);
    mWidget->setPalette(p);
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

// ---- TextEdit / TextField / TextArea ---------------------------------------------------------

QString TextEdit::SelText() const { return Text().mid(SelStart(), SelLength()); }

void TextEdit::SetBackColor(const QColor& c) {
  mBackColor = c;
  UpdatePalette();
}

void TextEdit::SetTextColor(const QColor& c) {
  if (mPaletteApplied && c == mTextColor) return;
  mTextColor = c;
  UpdatePalette();
}

void TextEdit::UpdatePalette() {
  QPalette p = mWidget->palette();
  p.setColor(QPalette::Base, mBackColor);
  p.setColor(QPalette::Text, mTextColor);
  mWidget->setPalette(p);
  mPaletteApplied = true;
}

void TextEdit::ChangeText(const std::function<void()>& set, const QString& before) {
  {
    QSignalBlocker block(mWidget);
    set();
  }
  if (Text() != before) Raise("TextChange");
}

bool TextEdit::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Alignment") SetAlignment(AlignCode(value));
  else if (name == "ReadOnly") SetReadOnly(DesignBool(value));
  else if (name == "BackColor") SetBackColor(QColor(value));
  else if (name == "MaximumCharactersAllowed") SetMaximumCharactersAllowed(value.toInt());
  else if (name == "Border") {
    // Without a border the text stands on its background alone; with one the toolkit's
    // frame stays as it is.
    if (!DesignBool(value)) {
      if (auto* field = qobject_cast<QLineEdit*>(mWidget.data())) field->setFrame(false);
      else if (auto* area = qobject_cast<QFrame*>(mWidget.data())) area->setFrameShape(QFrame::NoFrame);
    }
  }
  else if (name == "UseFocusRing" || name == "Format" || name == "Mask") {}
  else return RectControl::ApplyProperty(name, value);
  return true;
}

static QLineEdit* LE(QWidget* w) { return static_cast<QLineEdit*>(w); }

// A single-line field that takes a text set while it was hidden before it is first shown.
class TextFieldWidget : public QLineEdit {
 public:
  explicit TextFieldWidget(TextField* owner) : mOwner(owner) {}
  void showEvent(QShowEvent* e) override {
    mOwner->ShowPendingText();
    QLineEdit::showEvent(e);
  }
  // The field's widget for a step that works on its text: a pending text first.
  QLineEdit* Editor() {
    mOwner->ShowPendingText();
    return this;
  }
  // The same for a step that may edit the text (see TextField::mMayHaveHistory).
  QLineEdit* EditorForChange() {
    Editor();
    mOwner->mMayHaveHistory = true;
    return this;
  }

 private:
  TextField* mOwner;
};

static TextFieldWidget* TFW(QWidget* w) { return static_cast<TextFieldWidget*>(w); }

TextField::TextField() : TextEdit(new TextFieldWidget(this)) {
  auto* e = LE(mWidget);
  // A field without a limit of its own takes the whole text (the toolkit's default cuts
  // it at 32767 characters).
  e->setMaxLength(kNoLengthLimit);
  QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString& t) {
    mMayHaveHistory = true;
    mText = t;
    EventArgs a;
    RaiseFromUser("TextChange", a);
  });
  WatchSelection();
}

static bool HasLineEnd(const QString& t) { return t.contains(u'\r') || t.contains(u'\n'); }

// A text as a single-line field shows it: each line end (CR, LF or both) as one space.
static QString OnOneLine(const QString& t) {
  if (!HasLineEnd(t)) return t;  // most texts have none
  QString flat = t;
  flat.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
  return flat;
}

QString TextField::Text() const {
  // A single-line field shows line ends as spaces but keeps the text as set.
  QString shown = Shown();
  if (!HasLineEnd(mText)) return shown;
  return OnOneLine(mText) == shown ? mText : shown;
}

void TextField::SetText(const QString& t) {
  QString before = Text();
  ChangeText(
      [&] {
        mText = t;
        const QString flat = OnOneLine(t);
        const bool shown = mWidget->isVisible();
        if (!shown || PrintJob::Running()) {
          // Hidden (many fields of the study window never show): the toolkit lays the
          // text out when the field is shown, not at every set. Shown while a print job
          // runs: when the job ends (ShowHeldTexts).
          mPending = true;
          mPendingShown = flat.left(LE(mWidget)->maxLength());
          if (shown) HoldField(this);
          return;
        }
        mPending = false;
        if (SettingLeavesAsIs(flat)) return;
        LE(mWidget)->setText(flat);
        mMayHaveHistory = false;
      },
      before);
  NoteSelection(true);
}

void TextField::ShowPendingText() {
  if (!mPending) return;
  mPending = false;
  if (SettingLeavesAsIs(mPendingShown)) return;
  QSignalBlocker block(mWidget);
  LE(mWidget)->setText(mPendingShown);
  mMayHaveHistory = false;
}

QString TextField::Shown() const { return mPending ? mPendingShown : LE(mWidget)->text(); }

// Setting a text puts the caret at its end, drops the selection and the undo history and
// clears the modified flag. A field that shows that very text in that very state, and has
// no focus (nothing of the input method to reset), would come out of it unchanged: the
// toolkit's cost of laying the text out again is all it would add. Many hidden fields of
// the study window receive the same text at every question.
bool TextField::SettingLeavesAsIs(const QString& flat) const {
  const auto* e = LE(mWidget);
  return !mMayHaveHistory && e->text() == flat && e->cursorPosition() == flat.size() && !e->hasSelectedText() &&
         !e->isModified() && !e->isUndoAvailable() && !e->isRedoAvailable() && e->echoMode() == QLineEdit::Normal &&
         e->inputMask().isEmpty() && !e->hasFocus();
}

// A text waiting to be shown stands as a set leaves it: the caret at its end, nothing
// selected.
int TextField::SelStart() const {
  if (mPending) return int(mPendingShown.size());
  auto* e = LE(mWidget);
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TextField::SetSelStart(int s) { TFW(mWidget)->Editor()->setCursorPosition(s); }
int TextField::SelLength() const { return mPending ? 0 : int(LE(mWidget)->selectedText().size()); }
void TextField::SetSelLength(int n) {
  QLineEdit* e = TFW(mWidget)->Editor();
  e->setSelection(SelStart(), n);
}
void TextField::SetSelText(const QString& t) { TFW(mWidget)->EditorForChange()->insert(t); }
void TextField::SetMaximumCharactersAllowed(int n) {
  mMaxChars = n;
  TFW(mWidget)->Editor()->setMaxLength(n > 0 ? n : kNoLengthLimit);
}
bool TextField::ReadOnly() const { return LE(mWidget)->isReadOnly(); }
void TextField::SetReadOnly(bool r) { LE(mWidget)->setReadOnly(r); }
void TextField::SetAlignment(int a) {
  mAlignment = a;
  LE(mWidget)->setAlignment(HAlign(a) | Qt::AlignVCenter);
}
void TextField::Copy() { TFW(mWidget)->Editor()->copy(); }
void TextField::Paste() { TFW(mWidget)->EditorForChange()->paste(); }
void TextField::Cut() { TFW(mWidget)->EditorForChange()->cut(); }
void TextField::SelectAll() { TFW(mWidget)->Editor()->selectAll(); }
void TextField::Undo() { TFW(mWidget)->EditorForChange()->undo(); }

static QTextEdit* TE(QWidget* w) { return static_cast<QTextEdit*>(w); }

// A text area whose contextual menu the window can build (ConstructContextualMenu, shown
// when the handler answers true) and answer (ContextualMenuAction); without a handler the
// toolkit's editing menu shows.
class TextAreaWidget : public QTextEdit {
 public:
  explicit TextAreaWidget(TextArea* owner) : mOwner(owner) {}
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!mOwner->IsWired("ConstructContextualMenu")) {
      QTextEdit::contextMenuEvent(e);
      return;
    }
    MenuItem root("ContextMenu", "");
    EventArgs a;
    a.item = &root;
    a.x = e->pos().x();
    a.y = e->pos().y();
    const bool show = App::Instance().Dispatch([&] { return mOwner->Raise("ConstructContextualMenu", a); }, true);
    if (!show || root.Count() == 0) return;
    root.Popup(this, e->pos().x(), e->pos().y(), [this](MenuItem* chosen) {
      EventArgs b;
      b.item = chosen;
      App::Instance().Dispatch([&] { return mOwner->Raise("ContextualMenuAction", b); }, true);
    });
  }
  // A paste or drop of data without any format (the desktop's clipboard when nothing was
  // ever copied) inserts nothing; the toolkit's own code would read past its empty list of
  // formats.
  void insertFromMimeData(const QMimeData* source) override {
    if (!source || source->formats().isEmpty()) return;
    QTextEdit::insertFromMimeData(source);
  }

 private:
  TextArea* mOwner;
};

TextArea::TextArea() : TextEdit(new TextAreaWidget(this)) {
  auto* e = TE(mWidget);
  e->setAcceptRichText(false);
  e->setTabChangesFocus(true);
  QObject::connect(e, &QTextEdit::textChanged, e, [this] {
    EventArgs a;
    RaiseFromUser("TextChange", a);
  });
  WatchSelection();
}

QString TextArea::Text() const {
  if (mHeld) return TextAsReported(mHeldShown);
  QString t = TE(mWidget)->toPlainText();
  t.replace(QChar::ParagraphSeparator, '\r');
  t.replace(QChar::LineSeparator, '\r');
  t.replace('\n', '\r');
  return t;
}

// An empty area set empty again comes out as it was when nothing of a set's work is left
// to do: nothing to undo or redo (every change of the text or of its formats, spelling
// marks included, leaves a step), not modified, nothing selected, no focus. The study
// window's notes are empty for most questions.
static bool EmptyAsASetLeavesIt(const QTextEdit* e) {
  const QTextDocument* d = e->document();
  return d->isEmpty() && !d->isUndoAvailable() && !d->isRedoAvailable() && !d->isModified() &&
         !e->textCursor().hasSelection() && !e->hasFocus();
}

void TextArea::SetText(const QString& t) {
  QString before = Text();
  ChangeText(
      [&] {
        const QString shown = WithLineBreaks(t);
        if (PrintJob::Running()) {
          // The toolkit gets the text when the job ends (ShowHeldTexts).
          mHeld = true;
          mHeldShown = shown;
          HoldArea(this);
          return;
        }
        mHeld = false;
        if (shown.isEmpty() && EmptyAsASetLeavesIt(TE(mWidget))) return;
        TE(mWidget)->setPlainText(shown);
      },
      before);
}

void TextArea::AppendText(const QString& t) {
  QString before = Text();
  ChangeText(
      [&] {
        QTextCursor c = Editor()->textCursor();
        c.movePosition(QTextCursor::End);
        c.insertText(WithLineBreaks(t));
      },
      before);
}

int TextArea::SelStart() const { return Editor()->textCursor().selectionStart(); }
void TextArea::SetSelStart(int s) {
  QTextCursor c = Editor()->textCursor();
  c.setPosition(std::clamp(s, 0, int(Editor()->toPlainText().size())));
  Editor()->setTextCursor(c);
}
int TextArea::SelLength() const {
  QTextCursor c = Editor()->textCursor();
  return c.selectionEnd() - c.selectionStart();
}
void TextArea::SetSelLength(int n) {
  QTextCursor c = Editor()->textCursor();
  int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + n, 0, int(Editor()->toPlainText().size())), QTextCursor::KeepAnchor);
  Editor()->setTextCursor(c);
}
void TextArea::SetSelText(const QString& t) { Editor()->textCursor().insertText(WithLineBreaks(t)); }
void TextArea::SetMaximumCharactersAllowed(int n) { mMaxChars = n; }
bool TextArea::ReadOnly() const { return Editor()->isReadOnly(); }
void TextArea::SetReadOnly(bool r) { Editor()->setReadOnly(r); }
void TextArea::SetAlignment(int a) {
  mAlignment = a;
  Editor()->setAlignment(HAlign(a));
}
void TextArea::Copy() { Editor()->copy(); }
void TextArea::Paste() { Editor()->paste(); }
void TextArea::Cut() { Editor()->cut(); }
void TextArea::SelectAll() { Editor()->selectAll(); }
void TextArea::Undo() { Editor()->undo(); }

void TextArea::SetScrollbars(bool vertical, bool horizontal) {
  Editor()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  Editor()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // The toolkit lays the whole text out again whenever the wrap mode is set, also to the
  // mode it has (a design sets both scroll bars, one after the other).
  const auto wrap = horizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth;
  if (Editor()->lineWrapMode() != wrap) Editor()->setLineWrapMode(wrap);
}

int TextArea::ScrollPosition() const { return Editor()->verticalScrollBar()->value(); }
void TextArea::SetScrollPosition(int line) { Editor()->verticalScrollBar()->setValue(line); }

void TextArea::SetRangeColor(int start, int length, const QColor& c) {
  QSignalBlocker block(mWidget);
  QTextCursor cur(Editor()->document());
  cur.setPosition(start);
  cur.setPosition(start + length, QTextCursor::KeepAnchor);
  if (HasOwnColor(TE(mWidget)->document(), cur.selectionStart(), cur.selectionEnd(), c)) return;
  QTextCharFormat f;
  f.setForeground(c);
  cur.mergeCharFormat(f);
}

int TextArea::CharPosAtXY(int x, int y) const {
  return Editor()->cursorForPosition(Editor()->viewport()->mapFrom(mWidget, QPoint(x, y))).position();
}

bool TextArea::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Styled") SetStyled(DesignBool(value));
  else if (name == "ScrollbarVertical") SetScrollbars(DesignBool(value), Editor()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
  else if (name == "ScrollbarHorizontal") SetScrollbars(Editor()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, DesignBool(value));
  else if (name == "Multiline" || name == "HideSelection") {}
  else return TextEdit::ApplyProperty(name, value);
  return true;
}

// ---- CheckBox / RadioButton / GroupBox ------------------------------------------------------

CheckBox::CheckBox() : RectControl(new QCheckBox) {
  auto* b = static_cast<QCheckBox*>(mWidget.data());
  QObject::connect(b, &QCheckBox::clicked, b, [this] {
    EventArgs a;
    RaiseFromUser("Action", a);
  });
}
QString CheckBox::Caption() const { return static_cast<QCheckBox*>(mWidget.data())->text(); }
void CheckBox::SetCaption(const QString& c) { static_cast<QCheckBox*>(mWidget.data())->setText(c); }
bool CheckBox::Value() const { return static_cast<QCheckBox*>(mWidget.data())->isChecked(); }
void CheckBox::SetValue(bool v) {
  if (v == Value()) return;
  {
    QSignalBlocker block(mWidget);
    static_cast<QCheckBox*>(mWidget.data())->setChecked(v);
  }
  Raise("Action");
}
bool CheckBox::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Value") {
    QSignalBlocker block(mWidget);
    static_cast<QCheckBox*>(mWidget.data())->setChecked(DesignBool(value));
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

RadioButton::RadioButton() : RectControl(new QRadioButton) {
  auto* b = static_cast<QRadioButton*>(mWidget.data());
  b->setAutoExclusive(false);
  QObject::connect(b, &QRadioButton::clicked, b, [this, b](bool checked) {
    if (!checked) {  // a click never switches a radio button off
      QSignalBlocker block(b);
      b->setChecked(true);
      return;
    }
    SwitchOffSiblings();
    EventArgs a;
    RaiseFromUser("Action", a);
  });
}
QString RadioButton::Caption() const { return static_cast<QRadioButton*>(mWidget.data())->text(); }
void RadioButton::SetCaption(const QString& c) { static_cast<QRadioButton*>(mWidget.data())->setText(c); }
bool RadioButton::Value() const { return static_cast<QRadioButton*>(mWidget.data())->isChecked(); }

void RadioButton::SetValue(bool v) {
  {
    QSignalBlocker block(mWidget);
    static_cast<QRadioButton*>(mWidget.data())->setChecked(v);
  }
  if (v) {
    SwitchOffSiblings();
    Raise("Action");
  }
}

void RadioButton::SwitchOffSiblings() {
  Window* w = Owner();
  if (!w) return;
  // A window's controls are only ever added, never taken away: only those added since
  // the last look need to be checked for radio buttons.
  for (; mControlsSeen < w->ControlCount(); ++mControlsSeen)
    if (auto* r = dynamic_cast<RadioButton*>(w->Control(mControlsSeen))) mWindowRadios.push_back(r);
  for (RadioButton* r : mWindowRadios) {
    if (r == this || r->Parent() != Parent()) continue;
    QSignalBlocker block(r->mWidget);
    static_cast<QRadioButton*>(r->mWidget.data())->setChecked(false);
  }
}

bool RadioButton::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Value") {
    QSignalBlocker block(mWidget);
    static_cast<QRadioButton*>(mWidget.data())->setChecked(DesignBool(value));
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

GroupBox::GroupBox() : RectControl(new QGroupBox) {}
QString GroupBox::Caption() const { return static_cast<QGroupBox*>(mWidget.data())->title(); }
void GroupBox::SetCaption(const QString& c) { static_cast<QGroupBox*>(mWidget.data())->setTitle(c); }

// ---- ProgressBar ------------------------------------------------------------------------------

ProgressBar::ProgressBar() : RectControl(new QProgressBar) {
  static_cast<QProgressBar*>(mWidget.data())->setTextVisible(false);
  Update();
}
void ProgressBar::SetValue(int v) {
  mValue = v;
  Update();
}
void ProgressBar::SetMaximum(int m) {
  mMaximum = m;
  Update();
}
void ProgressBar::Update() {
  auto* p = static_cast<QProgressBar*>(mWidget.data());
  if (mMaximum <= 0) {
    // The toolkit would show a busy bar for an empty range: show an empty one.
    p->setRange(0, 1);
    p->setValue(0);
  } else {
    p->setRange(0, mMaximum);
    p->setValue(std::clamp(mValue, 0, mMaximum));
  }
}
bool ProgressBar::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Maximum") SetMaximum(value.toInt());
  else if (name == "Value") SetValue(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

// ---- Timer -------------------------------------------------------------------------------------

Timer::Timer() : mTimer(std::make_unique<QTimer>()) {
  QObject::connect(mTimer.get(), &QTimer::timeout, mTimer.get(), [this] {
    if (mMode == 1) {
      mTimer->stop();
      if (!IsWired("Action")) return;  // its Mode runs out by the clock
      mMode = 0;
    }
    App& app = App::Instance();
    if (app.HandlerDepth() > 0) {
      app.DeferTimer(this);  // never inside another handler
    } else {
      app.Dispatch(
          [this] {
            Fire();
            return true;
          },
          true);
    }
  });
}

Timer::~Timer() { App::Instance().ForgetTimer(this); }

int Timer::Mode() const {
  if (mMode == 1 && !IsWired("Action") && Microseconds() - mStartedAt >= mPeriod * 1000.0) return 0;
  return mMode;
}

void Timer::SetMode(int m) {
  mMode = m;
  App::Instance().ForgetTimer(this);
  Restart();
}

void Timer::SetPeriod(int ms) {
  mPeriod = ms;
  if (mMode != 0) Restart();
}

void Timer::Reset() { Restart(); }

void Timer::Restart() {
  mTimer->stop();
  mStartedAt = Microseconds();
  if (mMode == 0 || !Owner() || Owner()->IsClosed()) return;
  mTimer->setSingleShot(mMode == 1);
  mTimer->start(std::max(mPeriod, 0));
}

void Timer::Fire() { Raise("Action"); }

bool Timer::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Period") SetPeriod(value.toInt());
  else if (name == "Mode") SetMode(value.toInt());
  else return false;
  return true;
}

}  // namespace fw
