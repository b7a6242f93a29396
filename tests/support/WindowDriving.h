#pragma once
// Driving controls as the student does, for the window tests: typing with key presses
// and releases, mouse double clicks on list rows, accessible actions as a screen reader
// runs them, and reading lists and tables back.

#include <QString>
#include <QStringList>
#include <vector>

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

}  // namespace hwtest
