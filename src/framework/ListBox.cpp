// List boxes.

#include "framework/ListBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

#include "framework/App.h"
#include "framework/Window.h"
#include "framework/Errors.h"
#include "framework/LineEnds.h"

namespace fw {

// Paints list cells: per-cell colours, and the CellTextPaint/CellBackgroundPaint events.
class ListDelegate : public QStyledItemDelegate {
 public:
  ListDelegate(ListBox* list, QObject* parent) : QStyledItemDelegate(parent), mList(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ListBox* mList;
};

static QTreeWidget* TW(QWidget* w) { return static_cast<QTreeWidget*>(w); }

namespace {
// The toolkit's tree makes its first row current when it takes the focus with no row
// current, and the desktop's accessibility interface reports that row as the one the
// user is on. No row is current here until the user or code picks one.
//
// A double click whose handler changed the rows (moved the word to another list, say)
// ends there: the toolkit would take its second press as a press on whatever row now
// lies under the pointer, and choose and focus a row nobody picked.
class ListTree : public QTreeWidget {
 protected:
  void mousePressEvent(QMouseEvent* e) override {
    mPressed = QPersistentModelIndex(indexAt(e->position().toPoint()));
    QTreeWidget::mousePressEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // The row pressed first went away or moved from under the pointer.
    if (mPressed != QPersistentModelIndex(indexAt(e->position().toPoint()))) {
      e->accept();
      return;
    }
    QTreeWidget::mouseDoubleClickEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    if (currentIndex().isValid() || !selectedItems().isEmpty()) {
      QTreeWidget::focusInEvent(e);
      return;
    }
    // What the item view adds beyond the plain widget's focus is that first row.
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
  }

 private:
  QPersistentModelIndex mPressed;  // the row under the pointer at the last press
};

// Runs an action after each resize of the widget it watches.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QObject* parent, std::function<void()> action) : QObject(parent), mAction(std::move(action)) {}
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::Resize) mAction();
    return false;
  }

 private:
  std::function<void()> mAction;
};
}  // namespace

ListBox::ListBox() : RectControl(new ListTree) {
  auto* t = TW(mWidget);
  t->setRootIsDecorated(false);
  t->setUniformRowHeights(true);
  t->setHeaderHidden(true);
  t->setColumnCount(1);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setItemDelegate(new ListDelegate(this, t));
  t->header()->setStretchLastSection(true);
  // Columns without a given width share the list's inside anew whenever it changes: the
  // list rescaled with its window, a scroll bar come or gone.
  t->viewport()->installEventFilter(new ResizeWatcher(t, [this] { ApplyColumnWidths(); }));
  QObject::connect(t, &QTreeWidget::itemSelectionChanged, t, [this] {
    EventArgs a;
    a.row = ListIndex();
    RaiseFromUser(events::kChange, a);
  });
  // DoubleClick comes from the control's own event filter (on the list's inside), as for
  // every control; the toolkit's item signal for the same click would raise it again.
  InstallCellClick();
}

static void CheckRow(const ListBox* l, int row) {
  if (row < 0 || row >= l->ListCount())
    throw OutOfBoundsException(QString("Row %1 of %2").arg(row).arg(l->Name()));
}

void ListBox::AddRow(const QString& text) { AddRow(QStringList{text}); }

void ListBox::AddRow(const QStringList& cells) {
  auto* item = new QTreeWidgetItem();
  for (int c = 0; c < cells.size(); ++c) {
    item->setData(c, Qt::UserRole, cells[c]);
    item->setText(c, WithLineBreaks(cells[c]));
  }
  {
    QSignalBlocker block(mWidget);
    TW(mWidget)->addTopLevelItem(item);
  }
  RowsChanged();
}

void ListBox::AddRows(const QStringList& texts) {
  QList<QTreeWidgetItem*> items;
  items.reserve(texts.size());
  for (const QString& text : texts) {
    auto* item = new QTreeWidgetItem();
    item->setData(0, Qt::UserRole, text);
    item->setText(0, WithLineBreaks(text));
    items.append(item);
  }
  QSignalBlocker block(mWidget);
  TW(mWidget)->addTopLevelItems(items);
}

void ListBox::InsertRow(int row, const QString& text) {
  auto* item = new QTreeWidgetItem();
  item->setData(0, Qt::UserRole, text);
  item->setText(0, WithLineBreaks(text));
  {
    QSignalBlocker block(mWidget);
    TW(mWidget)->insertTopLevelItem(std::clamp(row, 0, ListCount()), item);
  }
  RowsChanged();
}

void ListBox::RemoveRow(int row) {
  CheckRow(this, row);
  bool wasSelected = ListIndex() == row;
  {
    QSignalBlocker block(mWidget);
    auto* t = TW(mWidget);
    delete t->takeTopLevelItem(row);
    // The toolkit moves the current row, and with it the selection, to a neighbour of
    // the row taken away; a list whose selected row goes has no row selected.
    if (wasSelected) {
      t->clearSelection();
      t->selectionModel()->clearCurrentIndex();
    }
  }
  if (wasSelected || mChangeOnRows) Raise(events::kChange);
}

void ListBox::DeleteAllRows() {
  bool hadSelection = ListIndex() >= 0;
  {
    QSignalBlocker block(mWidget);
    TW(mWidget)->clear();
  }
  if (hadSelection || mChangeOnRows) Raise(events::kChange);
}

int ListBox::ListCount() const { return TW(mWidget)->topLevelItemCount(); }

int ListBox::ListIndex() const {
  const auto sel = TW(mWidget)->selectedItems();
  if (sel.isEmpty()) return -1;
  return TW(mWidget)->indexOfTopLevelItem(sel.first());
}

void ListBox::SelectRow(int row) {
  QSignalBlocker block(mWidget);
  auto* t = TW(mWidget);
  t->clearSelection();
  // No row chosen: none is current either.
  if (row < 0) t->selectionModel()->clearCurrentIndex();
  if (row >= 0 && row < ListCount()) {
    t->topLevelItem(row)->setSelected(true);
    t->setCurrentItem(t->topLevelItem(row));
    t->scrollToItem(t->topLevelItem(row));
  }
}

void ListBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw OutOfBoundsException(QString("ListIndex %1 of %2").arg(i).arg(Name()));
  SelectRow(i);
  EventArgs a;
  a.row = i;
  Raise(events::kChange, a);
}

QString ListBox::Text() const {
  int i = ListIndex();
  return i < 0 ? QString() : Cell(i, 0);
}

QString ListBox::Cell(int row, int column) const {
  CheckRow(this, row);
  return TW(mWidget)->topLevelItem(row)->data(column, Qt::UserRole).toString();
}

void ListBox::SetCell(int row, int column, const QString& text) {
  CheckRow(this, row);
  QSignalBlocker block(mWidget);
  auto* item = TW(mWidget)->topLevelItem(row);
  item->setData(column, Qt::UserRole, text);
  item->setText(column, WithLineBreaks(text));
}

bool ListBox::Selected(int row) const {
  CheckRow(this, row);
  return TW(mWidget)->topLevelItem(row)->isSelected();
}

void ListBox::SetSelected(int row, bool s) {
  CheckRow(this, row);
  if (s) {
    SelectRow(row);
  } else {
    QSignalBlocker block(mWidget);
    TW(mWidget)->topLevelItem(row)->setSelected(false);
  }
}

QString ListBox::RowTag(int row) const {
  CheckRow(this, row);
  return TW(mWidget)->topLevelItem(row)->data(0, Qt::UserRole + 1).toString();
}

void ListBox::SetRowTag(int row, const QString& tag) {
  CheckRow(this, row);
  TW(mWidget)->topLevelItem(row)->setData(0, Qt::UserRole + 1, tag);
}

int ListBox::ColumnCount() const { return TW(mWidget)->columnCount(); }

void ListBox::SetColumnCount(int n) {
  TW(mWidget)->setColumnCount(std::max(n, 1));
  ApplyColumnWidths();
}

void ListBox::SetColumnWidths(const QString& spec) {
  mColumnWidths = spec;
  ApplyColumnWidths();
}

// The width a heading needs to read whole, as the list's style lays a heading out.
static int HeadingWidth(QTreeWidget* t, int column) {
  QHeaderView* h = t->header();
  QStyleOptionHeader opt;
  opt.initFrom(h);
  opt.text = t->headerItem()->text(column);
  opt.section = column;
  if (opt.text.isEmpty()) return 0;
  return h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
}

// The width the columns share: the inside of the list, without its frame and without a
// vertical scroll bar in view. A list not laid out since its last resize (a hidden one)
// has no inside yet: it is worked out from the list's own width.
static int InsideWidth(QTreeWidget* t) {
  if (!t->testAttribute(Qt::WA_PendingResizeEvent) && t->testAttribute(Qt::WA_WState_Created))
    return t->viewport()->width();
  int w = t->width() - 2 * t->frameWidth();
  if (t->verticalScrollBar()->isVisibleTo(t)) w -= t->verticalScrollBar()->sizeHint().width();
  return w;
}

void ListBox::ApplyColumnWidths() {
  if (mColumnWidths.trimmed().isEmpty()) return;
  auto* t = TW(mWidget);
  const QStringList parts = mColumnWidths.split(',');
  const int total = InsideWidth(t);
  int used = 0;
  std::vector<int> widths(t->columnCount(), -1);
  std::vector<int> open;  // the columns the text gives no width: a "*", an empty entry or none
  for (int c = 0; c < t->columnCount(); ++c) {
    const QString p = c < parts.size() ? parts[c].trimmed() : QString();
    if (p == "*" || p.isEmpty()) {
      open.push_back(c);
      continue;
    }
    int w = p.endsWith('%') ? total * p.chopped(1).toDouble() / 100 : p.toInt();
    widths[c] = w;
    used += w;
  }
  // The open columns share what the given widths leave: each first gets what its heading
  // needs to read whole, then an equal part of the rest. Where the rest is too small for
  // every heading, each gets its part in proportion to its heading.
  const int rest = std::max(0, total - used);
  const int n = int(open.size());
  std::vector<int> need(open.size(), 0);
  int needs = 0;
  if (HasHeading())
    for (int i = 0; i < n; ++i) needs += need[i] = HeadingWidth(t, open[i]);
  for (int i = 0; i < n; ++i) {
    if (needs > rest)
      widths[open[i]] = int(qint64(rest) * need[i] / needs);
    else
      widths[open[i]] = need[i] + (rest - needs) / n;
  }
  for (int c = 0; c < t->columnCount(); ++c)
    if (t->columnWidth(c) != widths[c]) t->setColumnWidth(c, widths[c]);
}

bool ListBox::HasHeading() const { return !TW(mWidget)->isHeaderHidden(); }
void ListBox::SetHasHeading(bool h) { TW(mWidget)->setHeaderHidden(!h); }

QString ListBox::Heading(int column) const { return TW(mWidget)->headerItem()->text(column); }

void ListBox::SetHeading(int column, const QString& text) {
  if (column >= ColumnCount()) SetColumnCount(column + 1);
  TW(mWidget)->headerItem()->setText(column, text);
}

void ListBox::SetCellTextColor(int row, int column, const QColor& c) {
  CheckRow(this, row);
  TW(mWidget)->topLevelItem(row)->setForeground(column, c);
}

QColor ListBox::CellTextColor(int row, int column) const {
  CheckRow(this, row);
  QBrush b = TW(mWidget)->topLevelItem(row)->foreground(column);
  return b.style() == Qt::NoBrush ? mTextColor : b.color();
}

void ListBox::SetCellBold(int row, int column, bool b) {
  CheckRow(this, row);
  QFont f = mWidget->font();
  f.setBold(b);
  TW(mWidget)->topLevelItem(row)->setFont(column, f);
}

void ListBox::SetColumnSortDirection(int c, int dir) { mSortDirection[c] = dir; }

int ListBox::ColumnAlignment(int c) const {
  auto it = mColumnAlignment.find(c);
  return it == mColumnAlignment.end() ? int(AlignDefault) : it->second;
}

void ListBox::SetColumnAlignment(int c, int align) {
  mColumnAlignment[c] = align;
  const Qt::Alignment a = align == AlignRight ? Qt::AlignRight : align == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  TW(mWidget)->headerItem()->setTextAlignment(c, a | Qt::AlignVCenter);
  mWidget->update();
}

void ListBox::SetColumnsResizable(bool r) {
  mColumnsResizable = r;
  TW(mWidget)->header()->setSectionResizeMode(r ? QHeaderView::Interactive : QHeaderView::Fixed);
  TW(mWidget)->header()->setStretchLastSection(true);
}

void ListBox::Sort() {
  if (mSortedColumn < 0) return;
  auto* t = TW(mWidget);
  int selected = ListIndex();
  QTreeWidgetItem* selItem = selected >= 0 ? t->topLevelItem(selected) : nullptr;
  QSignalBlocker block(mWidget);
  QList<QTreeWidgetItem*> items;
  while (t->topLevelItemCount() > 0) items << t->takeTopLevelItem(0);
  // The CompareRows event works on row numbers, so rows are compared while they are
  // still in their old order.
  std::vector<int> order(items.size());
  for (int i = 0; i < int(order.size()); ++i) order[i] = i;
  for (auto* it : items) t->addTopLevelItem(it);
  const int col = mSortedColumn;
  const bool descending = mSortDirection.count(col) && mSortDirection[col] < 0;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int r = 0;
    EventArgs args;
    args.row = a;
    args.row2 = b;
    args.column = col;
    if (IsWired(events::kCompareRows) && Raise(events::kCompareRows, args)) {
      r = args.result;
    } else {
      r = QString::localeAwareCompare(items[a]->data(col, Qt::UserRole).toString(),
                                      items[b]->data(col, Qt::UserRole).toString());
    }
    return descending ? r > 0 : r < 0;
  });
  while (t->topLevelItemCount() > 0) t->takeTopLevelItem(0);
  for (int i : order) t->addTopLevelItem(items[i]);
  if (selItem) {
    selItem->setSelected(true);
    t->setCurrentItem(selItem);
  }
}

int ListBox::ScrollPosition() const {
  auto* t = TW(mWidget);
  QTreeWidgetItem* top = t->itemAt(0, 0);
  return top ? t->indexOfTopLevelItem(top) : 0;
}

void ListBox::SetScrollPosition(int row) {
  if (row >= 0 && row < ListCount())
    TW(mWidget)->scrollToItem(TW(mWidget)->topLevelItem(row), QAbstractItemView::PositionAtTop);
}

void ListBox::InvalidateCell(int row, int column) {
  auto* t = TW(mWidget);
  if (row < 0 || row >= ListCount()) {
    t->viewport()->update();
    return;
  }
  QTreeWidgetItem* item = t->topLevelItem(row);
  if (column < 0) {
    t->viewport()->update(t->visualItemRect(item));
  } else {
    t->viewport()->update(t->visualRect(t->model()->index(row, column)));
  }
}

void ListBox::SetBackColor(const QColor& c) {
  mBackColor = c;
  QPalette p = mWidget->palette();
  p.setColor(QPalette::Base, c);
  mWidget->setPalette(p);
}

void ListBox::SetTextColor(const QColor& c) {
  mTextColor = c;
  QPalette p = mWidget->palette();
  p.setColor(QPalette::Text, c);
  mWidget->setPalette(p);
}

void ListBox::SetEnableDrag(bool d) {
  mEnableDrag = d;
  ApplyDragMode();
}

void ListBox::SetEnableDragReorder(bool r) {
  mEnableDragReorder = r;
  ApplyDragMode();
}

void ListBox::ApplyDragMode() {
  auto* t = TW(mWidget);
  t->setDragEnabled(mEnableDrag || mEnableDragReorder);
  t->setDragDropMode(mEnableDragReorder ? QAbstractItemView::InternalMove
                     : mEnableDrag      ? QAbstractItemView::DragOnly
                                        : QAbstractItemView::NoDragDrop);
  t->setAcceptDrops(mEnableDragReorder || mAcceptTextDrop);
  t->viewport()->setAcceptDrops(mEnableDragReorder || mAcceptTextDrop);
}

namespace {
// Takes text dropped on a list and does nothing with it.
class TextDropSink : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* ev) override {
    switch (ev->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(ev);
        if (!d->mimeData() || !d->mimeData()->hasText()) return false;
        d->acceptProposedAction();
        return true;
      }
      default:
        return false;
    }
  }
};
}  // namespace

void ListBox::AcceptTextDrop() {
  if (mAcceptTextDrop) return;
  mAcceptTextDrop = true;
  TW(mWidget)->viewport()->installEventFilter(new TextDropSink(mWidget));
  ApplyDragMode();
}

bool ListBox::ApplyProperty(const QString& name, const QString& value) {
  if (name == "ColumnCount") SetColumnCount(value.toInt());
  else if (name == "ChangeOnRows") SetChangeOnRows(DesignBool(value));
  else if (name == "ColumnWidths") SetColumnWidths(value);
  else if (name == "HasHeading") SetHasHeading(DesignBool(value));
  else if (name == "Headings") {
    const QStringList h = value.split('\t');
    for (int i = 0; i < h.size(); ++i) SetHeading(i, h[i]);
  } else if (name == "InitialValue") {
    for (const QString& row : value.split('\r', Qt::SkipEmptyParts)) AddRow(row.split('\t'));
  } else if (name == "BackColor") SetBackColor(QColor(value));
  else if (name == "EnableDrag") SetEnableDrag(DesignBool(value));
  else if (name == "ColumnsResizable") SetColumnsResizable(DesignBool(value));
  else if (name == "EnableDragReorder") SetEnableDragReorder(DesignBool(value));
  else if (name == "ScrollbarHorizontal")
    TW(mWidget)->setHorizontalScrollBarPolicy(DesignBool(value) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  else if (name == "Border") {
    if (!DesignBool(value)) TW(mWidget)->setFrameShape(QFrame::NoFrame);  // a border stays the toolkit's
  } else if (name == "GridLines" || name == "ScrollbarVertical" || name == "DefaultRowHeight" || name == "RequiresSelection" ||
           name == "UseFocusRing" || name == "SelectionType")
    {}
  else return RectControl::ApplyProperty(name, value);
  return true;
}

// A cell's handlers draw into a context whose origin is the cell's corner and which is
// clipped to the cell. A background handler returning true has drawn the background:
// the list then draws neither its own background nor the selection highlight. A text
// handler returning true has drawn the text; returning false, the list draws the text
// in the colour the handler left set.
void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int row = index.row(), col = index.column();
  auto raise = [&](const char* event, const QColor& fore, QColor* foreAfter) {
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->translate(option.rect.topLeft());
    Graphics g(painter, option.rect.width(), option.rect.height());
    g.SetForeColor(fore);
    EventArgs a;
    a.g = &g;
    a.row = row;
    a.column = col;
    a.x = 2;
    a.y = int(g.TextAscent());
    // A closed window's list, still there until the window is deleted, runs no handler.
    const bool closed = mList->Owner() && mList->Owner()->IsClosed();
    const bool done = !closed && App::Instance().Dispatch([&] { return mList->Raise(event, a); });
    if (foreAfter) *foreAfter = g.ForeColor();
    painter->restore();
    return done;
  };

  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  // Only the selected row is marked: the toolkit's current row (which it moves to the
  // first row when the list takes the focus) is drawn as any other until it is chosen.
  if (!(opt.state & QStyle::State_Selected)) opt.state &= ~QStyle::State_HasFocus;
  if (const int align = mList->ColumnAlignment(col); align == AlignRight || align == AlignCenter)
    opt.displayAlignment = (align == AlignRight ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
  if (mList->IsWired(events::kCellBackgroundPaint) &&
      raise(events::kCellBackgroundPaint, mList->TextColor(), nullptr)) {
    opt.backgroundBrush = Qt::NoBrush;
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }
  if (mList->IsWired(events::kCellTextPaint)) {
    QColor text;
    if (raise(events::kCellTextPaint, opt.palette.color(QPalette::Text), &text)) return;
    opt.palette.setColor(QPalette::Text, text);
    opt.palette.setColor(QPalette::HighlightedText, text);
  }
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

// ---- the CellClick event ---------------------------------------------------------------
// Raised when the mouse goes down on a cell, before the list moves its selection, so a
// handler sees the selection the click is about to change. Also the Change a list raises
// for code's row edits when it is set to.

class CellClickFilter : public QObject {
 public:
  CellClickFilter(ListBox* list, QObject* parent) : QObject(parent), mList(list) {}
  bool eventFilter(QObject*, QEvent* ev) override {
    // The second press of a quick double click arrives as a double-click event.
    if (ev->type() != QEvent::MouseButtonPress && ev->type() != QEvent::MouseButtonDblClick) return false;
    auto* me = static_cast<QMouseEvent*>(ev);
    if (me->button() != Qt::LeftButton || !mList->IsWired(events::kCellClick)) return false;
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
    // A click whose handler closed the list's window goes no further.
    const Control::Watch list(mList);
    const bool handled = mList->RaiseFromUser(events::kCellClick, a);
    return handled || list.Ended();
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
  Raise(events::kChange, a);
}

}  // namespace fw
