#include "framework/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "framework/ControlWidgets.h"
#include "framework/FocusKeeper.h"
#include "framework/LineEnds.h"
#include "framework/Menu.h"
#include "framework/Printing.h"
#include "framework/TextEdit.h"

namespace fw {

// The top-level widget: an optional menu bar view above the content area.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window* w) : mWindow(w) {}
  void resizeEvent(QResizeEvent*) override {
    mWindow->LayoutChrome();
    mWindow->NotifyResized();
  }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    // No window closes under a running print job (its set and fields would go).
    if (mWindow->CloseButton() && !PrintJob::Running()) mWindow->NotifyCloseRequest();
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::ActivationChange) mWindow->NotifyActivate(isActiveWindow());
    QWidget::changeEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    const int k = e->key();
    bool ret = k == Qt::Key_Return || k == Qt::Key_Enter;
    bool esc = k == Qt::Key_Escape;
    if (!mWindow->NotifyKeyDown(KeyText(e), ret, esc)) QWidget::keyPressEvent(e);
  }
  Window* mWindow;
};

class ContentArea : public QWidget {
 public:
  ContentArea(Window* w, QWidget* parent) : QWidget(parent), mWindow(w) {}
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    Graphics g(&p, width(), height());
    mWindow->NotifyPaint(g);
    mWindow->NotifyPainted();
  }
  void mousePressEvent(QMouseEvent* e) override {
    // A press a text field or area passed on (a contextual click there opens the field's
    // own menu) is no press on the window.
    if (dynamic_cast<TextEdit*>(mWindow->ControlOfWidget(childAt(e->position().toPoint())))) {
      QWidget::mousePressEvent(e);
      return;
    }
    if (!mWindow->NotifyMouseDown(int(e->position().x()), int(e->position().y()))) QWidget::mousePressEvent(e);
  }
  Window* mWindow;
};

Window::Window() {
  mTop = std::make_unique<WindowWidget>(this);
  mContent = new ContentArea(this, mTop.get());
  mContent->setObjectName("content");
  // The window itself takes the focus: with Tab, as a control does, and with a click on
  // it that no control takes, but not with a click on its menu bar, which leaves the
  // focus where it is (a menu opened by mouse is a popup over the focused control).
  mTop->setFocusPolicy(Qt::TabFocus);
  mContent->setFocusPolicy(Qt::ClickFocus);
  mTop->resize(mWidth, mHeight);
  mFocus = std::make_unique<FocusKeeper>(this);
  QObject::connect(qApp, &QApplication::focusChanged, mTop.get(), [this](QWidget*, QWidget* now) {
    // Not while the window's widgets are being taken down.
    if (mTop) mFocus->FocusMoved(now);
  });
}

Window::~Window() {
  // Widgets go first (they hold no ownership of controls), then the controls.
  mTop.reset();
  mControls.clear();
}

void Window::Construct(std::type_index type) {
  mType = type;
  App::Instance().RegisterInstance(type, this);
  Layout();
  CreateControls();
  if (!mMenuBar && !mNoMenuBar && mFrame != FloatingNoTitle && App::Instance().DefaultMenuBar())
    SetMenuBar(App::Instance().DefaultMenuBar());
  ApplyWindowFlags();
  LayoutChrome();
  mLastW = Width();
  mLastH = Height();
  mOpened = true;
  // Each control's Open event, in creation order, comes before the window's.
  for (auto& c : mControls) {
    if (!c->IsWired(events::kOpen)) continue;
    App::Instance().Raise([&c] { return c->Raise(events::kOpen); });
  }
  App::Instance().Raise([this] {
    Event_Open();
    return true;
  });
  if (mVisibleAtCreation && !mClosed) Show();
}

// ---- properties ----------------------------------------------------------------------------

// The toolkit takes "[*]" in a title for its unsaved-changes mark and drops it; a title
// carries names (a chapter's), so each "[*]" is doubled, which it shows as one.
QString Window::Title() const { return QString(mTop->windowTitle()).replace("[*][*]", "[*]"); }
void Window::SetTitle(const QString& t) { mTop->setWindowTitle(QString(t).replace("[*]", "[*][*]")); }

int Window::Left() const { return mTop->x(); }
int Window::Top() const { return mTop->y(); }
int Window::Width() const { return mTop->width(); }
int Window::Height() const {
  int mb = (mMenuView && !mMenuView->isHidden()) ? mMenuView->sizeHint().height() : 0;
  return mTop->height() - mb;
}

void Window::SetLeft(int v) { mTop->move(v, mTop->y()); }
void Window::SetTop(int v) { mTop->move(mTop->x(), v); }
void Window::SetWidth(int v) { SetSize(v, Height()); }
void Window::SetHeight(int v) { SetSize(Width(), v); }

void Window::SetSize(int w, int h) {
  w = std::clamp(w, mMinW, mMaxW);
  h = std::clamp(h, mMinH, mMaxH);
  int mb = (mMenuView && !mMenuView->isHidden()) ? mMenuView->sizeHint().height() : 0;
  if (!mResizeable) mTop->setFixedSize(w, h + mb);
  mTop->resize(w, h + mb);
  LayoutChrome();
  NotifyResized();
}

void Window::SetMinSize(int w, int h) {
  mMinW = w;
  mMinH = h;
  if (mResizeable) mTop->setMinimumSize(w, h);
}

void Window::SetMaxSize(int w, int h) {
  mMaxW = w;
  mMaxH = h;
  if (mResizeable) mTop->setMaximumSize(std::min(w, QWIDGETSIZE_MAX), std::min(h, QWIDGETSIZE_MAX));
}

void Window::SetBackdrop(PicturePtr p) {
  mBackdrop = std::move(p);
  mContent->update();
}

void Window::SetBackColor(const QColor& c) {
  mBackColor = c;
  mContent->update();
}

void Window::SetHasBackColor(bool b) {
  mHasBackColor = b;
  mContent->update();
}

void Window::SetMenuBar(MenuBar* bar) {
  // The content area keeps its size: the window grows or shrinks by the bar.
  const int w = Width(), h = Height();
  if (mMenuView) {
    delete mMenuView;
    mMenuView = nullptr;
  }
  mMenuBar = bar;
  if (bar) mMenuView = bar->MakeView(this, mTop.get());
  const int mb = (mMenuView && !mMenuView->isHidden()) ? mMenuView->sizeHint().height() : 0;
  if (!mResizeable) mTop->setFixedSize(w, h + mb);
  mTop->resize(w, h + mb);
  LayoutChrome();
}

void Window::SetFrame(int frame) {
  mFrame = frame;
  ApplyWindowFlags();
}

void Window::SetCloseButton(bool b) {
  mCloseButton = b;
  ApplyWindowFlags();
}

void Window::SetResizeable(bool b) {
  mResizeable = b;
  if (!b) mTop->setFixedSize(mTop->size());
  else {
    mTop->setMinimumSize(mMinW, mMinH);
    mTop->setMaximumSize(std::min(mMaxW, QWIDGETSIZE_MAX), std::min(mMaxH, QWIDGETSIZE_MAX));
  }
}

void Window::SetMaximizeButton(bool b) {
  mMaxButton = b;
  ApplyWindowFlags();
}

void Window::SetMinimizeButton(bool b) {
  mMinButton = b;
  ApplyWindowFlags();
}

void Window::ApplyWindowFlags() {
  Qt::WindowFlags f;
  switch (mFrame) {
    case FloatingNoTitle: f = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint; break;
    case ModelessDialog: f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case MovableModal:
      f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (mMinButton) f |= Qt::WindowMinimizeButtonHint;
      break;
    default:
      f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
      if (mMaxButton) f |= Qt::WindowMaximizeButtonHint;
      if (mMinButton) f |= Qt::WindowMinimizeButtonHint;
      break;
  }
  if (mCloseButton && mFrame != FloatingNoTitle) f |= Qt::WindowCloseButtonHint;
  bool wasVisible = mTop->isVisible();
  mTop->setWindowFlags(f);
  mTop->setWindowModality(mFrame == MovableModal ? Qt::ApplicationModal : Qt::NonModal);
  if (wasVisible) mTop->show();
}

void Window::LayoutChrome() {
  int mb = 0;
  if (mMenuView && !mMenuView->isHidden()) {
    mb = mMenuView->sizeHint().height();
    mMenuView->setGeometry(0, 0, mTop->width(), mb);
  }
  mContent->setGeometry(0, mb, mTop->width(), std::max(0, mTop->height() - mb));
}

bool Window::Visible() const { return !mClosed && mTop->isVisible(); }

void Window::PlaceOnFirstShow() {
  if (mPlaced) return;
  mPlaced = true;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QRect over = area;
  if (mPlacement == 1) {
    if (QWidget* front = QApplication::activeWindow(); front && front != mTop.get()) over = front->frameGeometry();
  }
  if (mPlacement == 1 || mPlacement == 2) {
    QPoint c = over.center();
    mTop->move(std::max(area.left(), c.x() - mTop->width() / 2), std::max(area.top(), c.y() - mTop->height() / 2));
  }
}

void Window::Show() {
  if (mClosed) return;
  PlaceOnFirstShow();
  if (mTop->windowState() & Qt::WindowMaximized)
    mTop->showMaximized();
  else
    mTop->show();
  mTop->raise();
  mTop->activateWindow();
  LayoutChrome();
  NotifyResized();
}

void Window::Hide() { mTop->hide(); }

void Window::Close() {
  if (mClosed) return;
  mClosed = true;
  // Timers stop at once.
  for (auto& c : mControls)
    if (auto* t = dynamic_cast<Timer*>(c.get())) t->SetMode(0);
  App::Instance().UnregisterInstance(this);
  App::Instance().NoteWindowClosed();
  try {
    App::Instance().Raise([this] {
      Event_Close();
      return true;
    });
  } catch (...) {
    mTop->hide();
    App::Instance().Bury(this);
    throw;
  }
  mTop->hide();
  App::Instance().Bury(this);
}

void Window::Maximize() {
  if (mTop->isVisible())
    mTop->showMaximized();
  else
    mTop->setWindowState(mTop->windowState() | Qt::WindowMaximized);
  LayoutChrome();
  NotifyResized();
}

void Window::Restore() {
  if (mTop->isVisible())
    mTop->showNormal();
  else
    mTop->setWindowState(mTop->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  LayoutChrome();
  NotifyResized();
}

void Window::Minimize() { mTop->showMinimized(); }

bool Window::IsMaximized() const { return mTop->windowState() & Qt::WindowMaximized; }

void Window::SetMouseCursor(int cursor) { SetAppCursor(cursor); }

void Window::Refresh() {
  mContent->update();
  for (QWidget* child : mContent->findChildren<QWidget*>()) child->update();
}

void Window::UpdateNow() {
  // A repaint of the content paints its waiting children with it.
  if (mContent->isVisible()) mContent->repaint();
}

// ---- controls ---------------------------------------------------------------------------------

fw::Control* Window::Control(int index) const {
  if (index < 0 || index >= ControlCount())
    throw OutOfBoundsException(QString("Control %1 of %2").arg(index).arg(ControlCount()));
  return mControls[size_t(index)].get();
}

fw::Control* Window::Find(const QString& name) const {
  auto it = mByName.find(name);
  return it == mByName.end() ? nullptr : it->second;
}

QWidget* Window::ContentWidget() const { return mContent; }
QWidget* Window::TopWidget() const { return mTop.get(); }

RectControl* Window::FocusedControl() const { return mFocus->KeyTarget(); }

void Window::SetFocusOrder(const QStringList& names) {
  QWidget* previous = nullptr;
  for (const QString& name : names) {
    auto* c = dynamic_cast<RectControl*>(Find(name));
    if (!c) throw NilObjectException("No control named " + name);
    if (previous) QWidget::setTabOrder(previous, c->Widget());
    previous = c->Widget();
  }
}

QStringList Window::FocusOrder() const {
  QStringList order;
  QWidget* start = mContent;
  for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
    if (!mContent->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(mTop.get()) ||
        !w->isEnabled())
      continue;
    RectControl* c = ControlOfWidget(w);
    if (c && c->Widget() == w && !order.contains(c->Name())) order << c->Name();
  }
  return order;
}

void Window::AddControl(std::unique_ptr<fw::Control> c, const QString& name, RectControl* container) {
  fw::Control* raw = c.get();
  raw->Attach(this, name, ControlCount());
  mControls.push_back(std::move(c));
  mByName[name] = raw;
  if (auto* r = dynamic_cast<RectControl*>(raw)) {
    r->Widget()->setObjectName(name);
    r->mParent = container;
    if (container) container->mChildren.push_back(r);
    // A control inside a text field, text area or label is drawn beside it (HostOf).
    r->Widget()->setParent(HostWidgetOf(r));
    r->SetVisible(r->Visible());
    r->SetEnabled(r->Enabled());
  }
}

namespace {
std::map<QString, Window::ControlFactory>& Factories() {
  static std::map<QString, Window::ControlFactory> f = {
      {"PushButton", [] { return std::make_unique<PushButton>(); }},
      {"BevelButton", [] { return std::make_unique<BevelButton>(); }},
      {"Label", [] { return std::make_unique<Label>(); }},
      {"StaticText", [] { return std::make_unique<Label>(); }},
      {"TextField", [] { return std::make_unique<TextField>(); }},
      {"EditField", [] { return std::make_unique<TextField>(); }},
      {"TextArea", [] { return std::make_unique<TextArea>(); }},
      {"CheckBox", [] { return std::make_unique<CheckBox>(); }},
      {"RadioButton", [] { return std::make_unique<RadioButton>(); }},
      {"GroupBox", [] { return std::make_unique<GroupBox>(); }},
      {"Listbox", [] { return std::make_unique<ListBox>(); }},
      {"ListBox", [] { return std::make_unique<ListBox>(); }},
      {"PopupMenu", [] { return std::make_unique<PopupMenu>(); }},
      {"ComboBox", [] { return std::make_unique<ComboBox>(); }},
      {"Canvas", [] { return std::make_unique<Canvas>(); }},
      {"ImageWell", [] { return std::make_unique<ImageWell>(); }},
      {"Rectangle", [] { return std::make_unique<Rectangle>(); }},
      {"Line", [] { return std::make_unique<Line>(); }},
      {"ProgressBar", [] { return std::make_unique<ProgressBar>(); }},
      {"PopupArrow", [] { return std::make_unique<PopupArrow>(); }},
      {"SegmentedControl", [] { return std::make_unique<SegmentedControl>(); }},
      {"DisclosureTriangle", [] { return std::make_unique<DisclosureTriangle>(); }},
      {"MoviePlayer", [] { return std::make_unique<MoviePlayer>(); }},
      {"Timer", [] { return std::make_unique<Timer>(); }},
  };
  return f;
}
}  // namespace

void Window::RegisterControlKind(const QString& type, ControlFactory f) { Factories()[type] = std::move(f); }

std::unique_ptr<fw::Control> Window::CreateControl(const QString& type) {
  auto it = Factories().find(type);
  if (it == Factories().end()) throw UnsupportedOperationException("Unknown control kind " + type);
  return it->second();
}

void Window::TakeDesignFont(RectControl& r, const ControlDesign& d) {
  for (const auto& [k, v] : d.props) {
    const QLatin1StringView key(k);
    const QString value = QString::fromUtf8(v);
    if (key == QLatin1StringView("TextFont")) r.mTextFont = value;
    else if (key == QLatin1StringView("TextSize")) r.mTextSize = value.toDouble();
    else if (key == QLatin1StringView("Bold")) r.mBold = DesignBool(value);
    else if (key == QLatin1StringView("Italic")) r.mItalic = DesignBool(value);
    else if (key == QLatin1StringView("Underline")) r.mUnderline = DesignBool(value);
  }
}

void Window::ApplyDesign(const DesignTable& table) {
  for (const ControlDesign& d : table) {
    const QString name = QString::fromUtf8(d.name);
    auto c = CreateControl(QString::fromUtf8(d.type));
    fw::Control* raw = c.get();
    RectControl* container = nullptr;
    if (d.container && *d.container) {
      container = dynamic_cast<RectControl*>(Find(QString::fromUtf8(d.container)));
      if (!container) throw InvalidParentException(name + ": no container " + QString::fromUtf8(d.container));
    }
    if (auto* r = dynamic_cast<RectControl*>(raw)) {
      r->mVisible = d.visible;
      auto* line = dynamic_cast<fw::Line*>(r);
      // Sized before it is shown in its container: a widget shown unsized is first
      // measured for a size of its own.
      if (!line) r->Widget()->resize(std::max(d.width, 0), std::max(d.height, 0));
      AddControl(std::move(c), name, container);
      if (line) {
        line->SetX1(d.left);
        line->SetY1(d.top);
        line->SetX2(d.width);
        line->SetY2(d.height);
      } else {
        r->SetBounds(d.left, d.top, d.width, d.height);
      }
      // The widget gets its designed font once, before its text is laid out; the font
      // values among the properties below then change nothing.
      TakeDesignFont(*r, d);
      r->ApplyFont();
      if (d.text && *d.text) r->SetText(QString::fromUtf8(d.text));
      r->SetEnabled(d.enabled);
      for (const auto& [k, v] : d.props) {
        QString key = QString::fromUtf8(k), value = QString::fromUtf8(v);
        if (!r->ApplyProperty(key, value))
          throw UnsupportedOperationException(name + ": unknown design value " + key);
      }
    } else {
      AddControl(std::move(c), name, nullptr);
      auto* t = dynamic_cast<Timer*>(raw);
      for (const auto& [k, v] : d.props)
        if (t && !t->ApplyProperty(QString::fromUtf8(k), QString::fromUtf8(v)))
          throw UnsupportedOperationException(name + ": unknown design value " + QString::fromUtf8(k));
    }
    if (d.handlers)
      for (const QString& ev : QString::fromUtf8(d.handlers).split(' ', Qt::SkipEmptyParts)) WireDesignEvent(raw, ev);
  }
}

void Window::WireDesignEvent(fw::Control* c, const QString& event) {
  // Until the window supplies a method, a wired event does nothing.
  if (!c->IsWired(event)) c->On(event, [](EventArgs&) { return false; });
}

void Window::Wire(const QString& control, const QString& event, EventHandler h) {
  fw::Control* c = Find(control);
  if (!c) throw NilObjectException("No control named " + control);
  c->On(event, std::move(h));
}

void Window::Wire(const QString& control, const QString& event, std::function<void()> h) {
  fw::Control* c = Find(control);
  if (!c) throw NilObjectException("No control named " + control);
  c->On(event, std::move(h));
}

void Window::OnMenu(const QString& itemName, std::function<bool()> handler) {
  mMenuHandlers[itemName] = std::move(handler);
}

bool Window::HasMenuHandler(const QString& itemName) const { return mMenuHandlers.count(itemName) > 0; }

bool Window::HandleMenu(MenuItem* item) {
  auto it = mMenuHandlers.find(item->Name());
  if (it != mMenuHandlers.end()) {
    auto h = it->second;
    if (App::Instance().Raise([&] { return h(); })) return true;
  }
  return false;
}

// ---- events from the toolkit ---------------------------------------------------------------------

void Window::NotifyResized() {
  if (!mOpened || mClosed) return;
  int w = Width(), h = Height();
  if (w == mLastW && h == mLastH) return;
  mLastW = w;
  mLastH = h;
  App::Instance().Raise([this] {
    Event_Resizing();
    Event_Resized();
    return true;
  });
}

void Window::NotifyPaint(Graphics& g) {
  if (mHasBackColor) {
    g.SetForeColor(mBackColor);
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  if (mBackdrop) g.DrawPicture(mBackdrop.get(), 0, 0);
  if (mClosed) return;
  App::Instance().Dispatch(
      [&] {
        Event_Paint(g);
        return true;
      });
}

void Window::AfterFirstPaint(std::function<void()> action) {
  mAfterPaint.push_back(std::move(action));
  if (mPainted) NotifyPainted();
}

void Window::NotifyPainted() {
  // The pictures the window's controls hold but have not drawn yet (a hidden panel's
  // backdrop) are read once the window is on screen, before a click can show them.
  if (!mPainted) mAfterPaint.push_back([] { Picture::ReadHeldResources(); });
  mPainted = true;
  if (mAfterPaint.empty()) return;
  // After the paint has reached the screen: the next turn of the event loop.
  QTimer::singleShot(0, mTop.get(), [this, actions = std::move(mAfterPaint)] {
    for (const auto& action : actions) {
      // An action may close the window: the rest run no more.
      if (mClosed) return;
      App::Instance().Dispatch([&] {
        action();
        return true;
      });
    }
  });
  mAfterPaint.clear();
}

void Window::NotifyActivate(bool active) {
  if (!mOpened || mClosed) return;
  App::Instance().Dispatch(
      [&] {
        if (active)
          Event_Activate();
        else
          Event_Deactivate();
        return true;
      });
}

bool Window::NotifyMouseDown(int x, int y) {
  if (mClosed) return true;
  return App::Instance().Dispatch([&] { return Event_MouseDown(x, y); });
}

namespace {
// How closely a button belongs to the panel the user works in: the depth of the innermost
// container that holds both the button and the focused control (1 for a container on the
// window), 0 when only the window holds both.
int SharedDepth(const RectControl* button, const RectControl* focus) {
  for (const RectControl* p = button->Parent(); p; p = p->Parent()) {
    bool holdsFocus = false;
    for (const RectControl* f = focus; f && !holdsFocus; f = f->Parent()) holdsFocus = f == p;
    if (!holdsFocus) continue;
    int depth = 1;
    for (const RectControl* q = p->Parent(); q; q = q->Parent()) ++depth;
    return depth;
  }
  return 0;
}
}  // namespace

RectControl* Window::ControlOfWidget(QWidget* widget) const {
  for (QWidget* p = widget; p; p = p->parentWidget()) {
    if (p->objectName().isEmpty()) continue;
    auto* c = dynamic_cast<RectControl*>(Find(p->objectName()));
    if (c && c->Widget() == p) return c;
  }
  return nullptr;
}

bool Window::NotifyKeyDown(const QString& key, bool isReturn, bool isEscape) {
  if (mClosed) return true;
  if (isReturn || isEscape) {
    // Return pushes the default button and Escape the cancel button, wherever the focus
    // is in the window, while the button can be seen and used. The key reaches the window
    // only when the focused control did not take it (a text area takes Return, an open
    // list or popup Escape). Where several buttons could answer (panels that each carry
    // one), the button of the panel the user works in wins: the one sharing the innermost
    // container with the focused control, else the first in creation order.
    RectControl* focus = ControlOfWidget(QApplication::focusWidget());
    PushButton* chosen = nullptr;
    int chosenDepth = -1;
    for (auto& c : mControls) {
      auto* b = dynamic_cast<PushButton*>(c.get());
      if (!b || !(isReturn ? b->Default() : b->Cancel())) continue;
      if (isEscape && mEscapeButton && b != mEscapeButton) continue;
      if (!b->IsShown() || !b->Widget()->isEnabled()) continue;
      const int depth = focus ? SharedDepth(b, focus) : 0;
      if (depth > chosenDepth) {
        chosen = b;
        chosenDepth = depth;
      }
    }
    if (chosen) {
      return App::Instance().Dispatch([&] {
        chosen->Push();
        return true;
      });
    }
  }
  return App::Instance().Dispatch([&] { return Event_KeyDown(key); });
}

void Window::NotifyCloseRequest() {
  App::Instance().Dispatch([this] {
    Close();
    return true;
  });
}

}  // namespace fw
