#pragma once
// Driving controls as the student does, for the window tests: typing with key presses
// and releases, mouse double clicks on list rows, accessible actions as a screen reader
// runs them, and reading lists and tables back.

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <vector>

class QPoint;
class QWidget;

namespace fw {
class Database;
class ListBox;
class RectControl;
}  // namespace fw

namespace hwtest {

// Types text at the end of what a control holds: a key press and a key release for each
// character.
void Type(fw::RectControl* c, const QString& text);
// Gives a control the keyboard focus through the layer, its window made the active one
// first, and waits (two seconds at most) for the platform to deliver both; whether the
// control has the focus.
bool Focus(fw::RectControl* c);
// A double click with the mouse on a row of a list, as the toolkit delivers it.
void DoubleClickRow(fw::ListBox* list, int row);
// Runs an action of a widget's accessibility interface, as a screen reader does
// ("Press" when none is named); false when the widget offers no such action.
bool DoAccessibleAction(QWidget* widget, const QString& action = {});
// The same on a control's widget.
bool DoAccessibleAction(fw::RectControl* c, const QString& action = {});
// A single click (press and release) with the mouse on a row of a list.
void ClickRow(fw::ListBox* list, int row);
// The rows of a list, in its order.
QStringList Rows(fw::ListBox* list);
// The row holding a text; a test failure (and -1) when there is none.
int RowOf(fw::ListBox* list, const QString& text);
// The first column of every row of a query, in the order the query gives them.
QStringList Column(fw::Database& db, const QString& sql, const std::vector<QString>& params = {});

// ---- the mouse and the keys as the window system delivers them (the toolkit's test
// library, through the window's surface): a click gives the focus by the widgets' focus
// rules, a right click opens a context menu, Alt and a menu's letter open a menu of the
// bar.

// A click (press and release) of a mouse button at a point of a widget.
void RealClick(QWidget* widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton);
// A key with modifiers pressed and released on a widget.
void RealKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The captions of the menu that is open ("&" marks taken out, "-" for a separator).
QStringList OpenMenuCaptions();
// Clicks the item with the caption in the menu that is open; false when no menu is open
// or it has no such item.
bool ClickOpenMenuItem(const QString& caption);
// Runs a step once a menu has opened: for a menu that runs a loop of its own until it is
// answered (a context menu). The menu is closed after the step if it is still open.
void WhenAMenuOpens(std::function<void()> step);
// Clicks the title of a menu in a window's menu bar, then the item with the caption;
// false when either is missing.
bool ClickMenuBarItem(QWidget* window, const QString& menu, const QString& caption);
// Shows the layer's real message box with a text, as a handler does, and answers it as
// the student does: Return, once the box is the active window. Whether it was answered.
bool AnswerAMessageBoxWithReturn(const QString& text);

}  // namespace hwtest
