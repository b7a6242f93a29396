/*
 * Drives the toolkit's widgets under test as real input would arrive. Key events go straight to a
 * control's widget and mouse events to a list's viewport; clicks and keys go through the window's
 * surface with the toolkit's test library, and accessible actions go through the accessibility
 * interface. Menus are found as the application's active popup. A context menu or message box
 * blocks in a loop of its own, so the answering code is armed on a timer before that call and runs
 * from inside the nested loop. Lookup helpers report misses as non-fatal test expectations.
 */
#include "WindowDriving.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"

namespace hwtest {

bool DoAccessibleAction(QWidget* widget, const QString& action) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
  // An empty action name stands for the press action, so `DoAccessibleAction(w)` presses `w`.
  const QString name = action.isEmpty() ? QAccessibleActionInterface::pressAction() : action;
  if (!actions || !actions->actionNames().contains(name)) return false;
  actions->doAction(name);
  return true;
}

bool DoAccessibleAction(fw::RectControl* c, const QString& action) { return DoAccessibleAction(c->Widget(), action); }

bool Focus(fw::RectControl* c) {
  c->Widget()->window()->activateWindow();
  c->SetFocus();
  QElapsedTimer waited;
  waited.start();
  // Polls for at most 2000 ms, handling events in slices of 10 ms, so a platform that never grants
  // focus ends the wait with false rather than hanging.
  while (!c->HasFocus() && waited.elapsed() < 2000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    // A window activated meanwhile gives the focus to its own last focused control.
    if (!c->HasFocus()) c->SetFocus();
  }
  return c->HasFocus();
}

void Type(fw::RectControl* c, const QString& text) {
  QWidget* w = c->Widget();
  w->setFocus();
  // Only a text edit gets its cursor moved to the end, so typed characters append. Other controls
  // receive the keys wherever their own cursor stands.
  if (auto* field = dynamic_cast<fw::TextEdit*>(c)) field->SetSelStart(int(field->Text().size()));
  for (QChar ch : text) {
    // The key code is 0, so the widget takes the character from the event's text alone.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

namespace {

// Sends the mouse events, in order, to the middle of the row (scrolled into view).
void MouseOnRow(fw::ListBox* list, int row, std::initializer_list<QEvent::Type> events) {
  auto* tree = qobject_cast<QTreeWidget*>(list->Widget());
  // `ASSERT_NE` in a void helper only returns from this helper; the calling test goes on with a
  // fatal failure recorded.
  ASSERT_NE(tree, nullptr);
  tree->scrollToItem(tree->topLevelItem(row));
  const QPoint at = tree->visualItemRect(tree->topLevelItem(row)).center();
  // A handler may close the list's window on the way: the rest of the click goes nowhere.
  QPointer<QWidget> port = tree->viewport();
  // The global position is taken once, while the viewport is known to exist.
  const QPointF global = port->mapToGlobal(QPointF(at));
  for (QEvent::Type type : events) {
    if (!port) return;
    // A release holds no button; a press or a double click holds the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(port, &ev);
  }
}

}  // namespace

void DoubleClickRow(fw::ListBox* list, int row) {
  // The second press of a double click arrives as a double-click event, so four events are sent,
  // not a repeated click.
  MouseOnRow(list, row, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease});
}

void ClickRow(fw::ListBox* list, int row) {
  MouseOnRow(list, row, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

QStringList Rows(fw::ListBox* list) {
  QStringList out;
  for (int i = 0; i < list->ListCount(); ++i) out << list->List(i);
  return out;
}

int RowOf(fw::ListBox* list, const QString& text) {
  const int row = Rows(list).indexOf(text);
  // On a miss the test fails but continues, and -1 is returned to the caller.
  EXPECT_GE(row, 0) << "no row " << text.toStdString();
  return row;
}

QStringList Column(fw::Database& db, const QString& sql, const std::vector<QString>& params) {
  QStringList out;
  fw::RecordSetPtr r = db.SQLSelect(sql, params);
  EXPECT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
  // A null record set, as after an error, yields an empty list.
  for (; r && !r->Eof(); r->MoveNext()) out << r->IdxField(1);
  return out;
}

void RealClick(QWidget* widget, const QPoint& at, Qt::MouseButton button) {
  // Through the window's surface, as the window system delivers a click (the toolkit's
  // test click on a widget goes to the widget alone).
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), button, Qt::NoModifier, widget->mapTo(top, at));
}

void RealKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(widget, key, modifiers);
}

namespace {

QString CaptionOf(const QAction* a) {
  if (a->isSeparator()) return "-";
  QString c = a->text();
  // "&&" is parked as \x01 while the single mnemonic marks are removed, then restored as one "&".
  // For example, "Save && &Close" becomes "Save & Close".
  c.replace("&&", "\x01");
  c.remove('&');
  c.replace("\x01", "&");
  return c;
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

}  // namespace

QStringList OpenMenuCaptions() {
  QStringList out;
  if (QMenu* menu = OpenMenu())
    for (const QAction* a : menu->actions())
      if (a->isVisible()) out << CaptionOf(a);
  return out;
}

bool ClickOpenMenuItem(const QString& caption) {
  QMenu* menu = OpenMenu();
  if (!menu) return false;
  for (QAction* a : menu->actions()) {
    if (!a->isVisible() || CaptionOf(a) != caption) continue;
    // Clicks the item's centre through the window surface, as a user's click would arrive.
    RealClick(menu, menu->actionGeometry(a).center());
    return true;
  }
  return false;
}

void WhenAMenuOpens(std::function<void()> step) {
  // The timer lives on the heap because the lambda outlives this call; `deleteLater` frees it once
  // it stops.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, step = std::move(step), tries = 0]() mutable {
    QMenu* menu = OpenMenu();
    // 400 tries at 5 ms give a menu about two seconds to appear before polling gives up silently.
    if (!menu && ++tries < 400) return;
    poll->stop();
    poll->deleteLater();
    if (!menu) return;
    // The step may close and delete the menu, so it is tracked with a guarded pointer.
    QPointer<QMenu> open(menu);
    step();
    if (open && open->isVisible()) open->close();
  });
  poll->start();
}

bool ClickMenuBarItem(QWidget* window, const QString& menu, const QString& caption) {
  auto* bar = window->findChild<QMenuBar*>();
  if (!bar) return false;
  for (QAction* a : bar->actions()) {
    if (CaptionOf(a) != menu) continue;
    RealClick(bar, bar->actionGeometry(a).center());
    // Lets the dropdown open so it becomes the active popup before its item is looked up.
    QApplication::processEvents();
    return ClickOpenMenuItem(caption);
  }
  return false;
}

bool AnswerAMessageBoxWithReturn(const QString& text) {
  bool answered = false;
  // A timer on the stack is enough, because `MsgBox` runs a nested loop in which the timer fires
  // before this function returns.
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&answered] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QWidget* focus = QApplication::focusWidget();
    // Waits until the box is active and holds the focus; the answered flag limits the answer to
    // one Return.
    if (answered || !box || !box->isActiveWindow() || !focus || focus->window() != box) return;
    answered = true;
    RealKey(focus, Qt::Key_Return);
  });
  answer.start();
  fw::ToolkitDialogs().MsgBox(text);
  return answered;
}

}  // namespace hwtest
