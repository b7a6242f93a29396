#include "WindowDriving.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>

#include "framework/Controls.h"
#include "framework/Database.h"

namespace hwtest {

bool DoAccessibleAction(QWidget* widget, const QString& action) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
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
  if (auto* field = dynamic_cast<fw::TextEdit*>(c)) field->SetSelStart(int(field->Text().size()));
  for (QChar ch : text) {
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
  ASSERT_NE(tree, nullptr);
  tree->scrollToItem(tree->topLevelItem(row));
  const QPoint at = tree->visualItemRect(tree->topLevelItem(row)).center();
  // A handler may close the list's window on the way: the rest of the click goes nowhere.
  QPointer<QWidget> port = tree->viewport();
  const QPointF global = port->mapToGlobal(QPointF(at));
  for (QEvent::Type type : events) {
    if (!port) return;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(port, &ev);
  }
}

}  // namespace

void DoubleClickRow(fw::ListBox* list, int row) {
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
  EXPECT_GE(row, 0) << "no row " << text.toStdString();
  return row;
}

QStringList Column(fw::Database& db, const QString& sql, const std::vector<QString>& params) {
  QStringList out;
  fw::RecordSetPtr r = db.SQLSelect(sql, params);
  EXPECT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
  for (; r && !r->Eof(); r->MoveNext()) out << r->IdxField(1);
  return out;
}

}  // namespace hwtest
