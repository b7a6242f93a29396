// The list's CellClick: raised when the mouse goes down on a cell, before the list moves
// its selection, so a handler sees the selection the click is about to change. Also the
// Change a list raises for code's row edits when it is set to.

#include <QMouseEvent>
#include <QTreeWidget>

#include "framework/App.h"
#include "framework/Control.h"

namespace fw {

class CellClickFilter : public QObject {
 public:
  CellClickFilter(ListBox* list, QObject* parent) : QObject(parent), mList(list) {}
  bool eventFilter(QObject*, QEvent* ev) override {
    // The second press of a quick double click arrives as a double-click event.
    if (ev->type() != QEvent::MouseButtonPress && ev->type() != QEvent::MouseButtonDblClick) return false;
    auto* me = static_cast<QMouseEvent*>(ev);
    if (me->button() != Qt::LeftButton || !mList->IsWired("CellClick")) return false;
    auto* tree = static_cast<QTreeWidget*>(mList->Widget());
    const QPoint at = me->position().toPoint();
    const QModelIndex index = tree->indexAt(at);
    if (!index.isValid()) return false;
    const QRect cell = tree->visualRect(index);
    EventArgs a;
    a.row = index.row();
    a.column = index.column();
    a.x = at.x() - cell.left();
    a.y = at.y() - cell.top();
    return mList->RaiseFromUser("CellClick", a);
  }

 private:
  ListBox* mList;
};

void ListBox::InstallCellClick() {
  auto* tree = static_cast<QTreeWidget*>(mWidget.data());
  tree->viewport()->installEventFilter(new CellClickFilter(this, tree));
}

void ListBox::RowsChanged() {
  if (!mChangeOnRows) return;
  EventArgs a;
  a.row = ListIndex();
  Raise("Change", a);
}

}  // namespace fw
