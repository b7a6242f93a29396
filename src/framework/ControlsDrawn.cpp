// Lists, popups and the controls that draw themselves.
#include <QApplication>
#include <QAudioOutput>
#include <QComboBox>
#include <QStylePainter>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QSlider>
#include <QVBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>

#include "framework/App.h"
#include "framework/Control.h"
#include "framework/ControlWidgets.h"
#include "framework/Errors.h"
#include "framework/LineEnds.h"
#include "framework/SoundThread.h"
#include "framework/Window.h"

namespace fw {

// ---- ListBox ----------------------------------------------------------------------------------

static QTreeWidget* TW(QWidget* w) { return static_cast<QTreeWidget*>(w); }

namespace {
// Runs an action after each resize of the widget it watches.
class ResizeWatcher : public QObject {
 public:
  // The watcher is parented to the object it is given, so it lives and dies with that object; the
  // action is kept and called with no arguments.
  ResizeWatcher(QObject* parent, std::function<void()> action) : QObject(parent), mAction(std::move(action)) {}
  // The watched object is not checked, so one watcher serves only the single object it is
  // installed on. Returning false lets every event, the resize included, go on to the widget as
  // usual.
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::Resize) mAction();
    return false;
  }

 private:
  std::function<void()> mAction;
};
}  // namespace

// The tree widget is set up as a flat list: no expand decorations, a hidden heading, one column
// and at most one selected row. ListDelegate, owned by the tree, draws every cell.
ListBox::ListBox() : RectControl(new QTreeWidget) {
  auto* t = TW(mWidget);
  t->setRootIsDecorated(false);
  t->setUniformRowHeights(true);
  t->setHeaderHidden(true);
  t->setColumnCount(1);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setItemDelegate(new ListDelegate(this, t));
  // The last column takes any width left over, so the row fills the list even when the given
  // widths add up to less.
  t->header()->setStretchLastSection(true);
  // Columns without a given width share the list's inside anew whenever it changes: the
  // list rescaled with its window, a scroll bar come or gone.
  t->viewport()->installEventFilter(new ResizeWatcher(t, [this] { ApplyColumnWidths(); }));
  // The methods below wrap their own selection changes in signal blockers, so this Change comes
  // from the user. Its row is -1 when nothing is left selected.
  QObject::connect(t, &QTreeWidget::itemSelectionChanged, t, [this] {
    EventArgs a;
    a.row = ListIndex();
    RaiseFromUser("Change", a);
  });
  // The row is the item's index among the top-level rows; the column is the one the toolkit
  // reports as clicked.
  QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [this](QTreeWidgetItem* item, int col) {
    EventArgs a;
    a.row = TW(mWidget)->indexOfTopLevelItem(item);
    a.column = col;
    RaiseFromUser("DoubleClick", a);
  });
  InstallCellClick();
}

// Valid rows are 0 to ListCount()-1. With three rows, row 3 or -1 throws an OutOfBoundsException
// naming the row and the control.
static void CheckRow(const ListBox* l, int row) {
  if (row < 0 || row >= l->ListCount())
    throw OutOfBoundsException(QString("Row %1 of %2").arg(row).arg(l->Name()));
}

void ListBox::AddRow(const QString& text) { AddRow(QStringList{text}); }

// Each cell keeps its text twice: the raw text under Qt::UserRole, which Cell, Sort and the
// heading-free reads return, and the shown text passed through WithLineBreaks. A row with more
// cells than columns still stores them on the item.
void ListBox::AddRow(const QStringList& cells) {
  auto* item = new QTreeWidgetItem();
  for (int c = 0; c < cells.size(); ++c) {
    item->setData(c, Qt::UserRole, cells[c]);
    item->setText(c, WithLineBreaks(cells[c]));
  }
  {
    // Blocked so that adding the item cannot fire itemSelectionChanged and a user Change;
    // RowsChanged runs once the row is in place.
    QSignalBlocker block(mWidget);
    TW(mWidget)->addTopLevelItem(item);
  }
  RowsChanged();
}

// All items are built first and added in one call. Only column 0 is filled, and the raw and shown
// texts are kept as in AddRow.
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

// The row is clamped into 0 to ListCount(). With three rows, -5 inserts at the top and 99 appends
// as the fourth row.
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
  // This must be read before the item goes, because afterwards the index no longer points at the
  // removed row.
  bool wasSelected = ListIndex() == row;
  {
    QSignalBlocker block(mWidget);
    auto* t = TW(mWidget);
    // takeTopLevelItem hands the item back to the caller, so it is deleted here.
    delete t->takeTopLevelItem(row);
    // The toolkit moves the current row, and with it the selection, to a neighbour of
    // the row taken away; a list whose selected row goes has no row selected.
    if (wasSelected) {
      t->clearSelection();
      t->selectionModel()->clearCurrentIndex();
    }
  }
  // Change is raised when the selected row was the one removed, or on every row removal when
  // mChangeOnRows is set.
  if (wasSelected || mChangeOnRows) Raise("Change");
}

void ListBox::DeleteAllRows() {
  // The selection is read before clearing, since after clear() ListIndex is always -1.
  bool hadSelection = ListIndex() >= 0;
  {
    QSignalBlocker block(mWidget);
    TW(mWidget)->clear();
  }
  if (hadSelection || mChangeOnRows) Raise("Change");
}

int ListBox::ListCount() const { return TW(mWidget)->topLevelItemCount(); }

// This returns the first selected item's top-level index, or -1 when none is selected. Single
// selection mode keeps at most one row selected through the user.
int ListBox::ListIndex() const {
  const auto sel = TW(mWidget)->selectedItems();
  if (sel.isEmpty()) return -1;
  return TW(mWidget)->indexOfTopLevelItem(sel.first());
}

// The old selection is always cleared first, so a row outside 0 to ListCount()-1 (for example -1)
// leaves the list with nothing selected. The row is also made current and scrolled into view. No
// Change is raised here.
void ListBox::SelectRow(int row) {
  QSignalBlocker block(mWidget);
  auto* t = TW(mWidget);
  t->clearSelection();
  if (row >= 0 && row < ListCount()) {
    t->topLevelItem(row)->setSelected(true);
    t->setCurrentItem(t->topLevelItem(row));
    t->scrollToItem(t->topLevelItem(row));
  }
}

void ListBox::SetListIndex(int i) {
  // -1 is allowed and means no selection. Change is raised with the new row even if that row was
  // already selected.
  if (i < -1 || i >= ListCount()) throw OutOfBoundsException(QString("ListIndex %1 of %2").arg(i).arg(Name()));
  SelectRow(i);
  EventArgs a;
  a.row = i;
  Raise("Change", a);
}

QString ListBox::Text() const {
  int i = ListIndex();
  // Column 0's raw text of the selected row, or an empty string when nothing is selected.
  return i < 0 ? QString() : Cell(i, 0);
}

QString ListBox::Cell(int row, int column) const {
  CheckRow(this, row);
  // Only the row is checked. The raw text stored under Qt::UserRole is returned, not the
  // line-broken text that is shown.
  return TW(mWidget)->topLevelItem(row)->data(column, Qt::UserRole).toString();
}

// Both the raw and the shown text are replaced, so Cell and the display stay in step.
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

// Selecting goes through SelectRow, so any other row is deselected and the row is scrolled to.
// Deselecting touches only this row and leaves the current item alone. Neither path raises Change.
void ListBox::SetSelected(int row, bool s) {
  CheckRow(this, row);
  if (s) {
    SelectRow(row);
  } else {
    QSignalBlocker block(mWidget);
    TW(mWidget)->topLevelItem(row)->setSelected(false);
  }
}

// The tag is stored on column 0 under Qt::UserRole + 1, apart from the cell text, so SetCell never
// overwrites it and sorting moves it with its row.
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
  // At least one column is kept, so 0 or a negative count gives one column. The widths are then
  // shared again over the new set of columns.
  TW(mWidget)->setColumnCount(std::max(n, 1));
  ApplyColumnWidths();
}

void ListBox::SetColumnWidths(const QString& spec) {
  // The spec is kept so that every later resize of the viewport applies it again.
  mColumnWidths = spec;
  ApplyColumnWidths();
}

// The width a heading needs to read whole, as the list's style lays a heading out.
static int HeadingWidth(QTreeWidget* t, int column) {
  // The heading's text and section index are put into a style option so the style measures the
  // section exactly as it would draw it.
  QHeaderView* h = t->header();
  QStyleOptionHeader opt;
  opt.initFrom(h);
  opt.text = t->headerItem()->text(column);
  opt.section = column;
  // A column with no heading text claims no width of its own and only shares the remainder.
  if (opt.text.isEmpty()) return 0;
  return h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
}

// The width the columns share: the inside of the list, without its frame and without a
// vertical scroll bar in view. A list not laid out since its last resize (a hidden one)
// has no inside yet: it is worked out from the list's own width.
static int InsideWidth(QTreeWidget* t) {
  // The viewport width is used only when the widget has been laid out (no resize pending) and has
  // a native window. Otherwise the width is worked out by hand as below.
  if (!t->testAttribute(Qt::WA_PendingResizeEvent) && t->testAttribute(Qt::WA_WState_Created))
    return t->viewport()->width();
  int w = t->width() - 2 * t->frameWidth();
  // Only a scroll bar that would be shown inside this list is subtracted, using its preferred
  // width.
  if (t->verticalScrollBar()->isVisibleTo(t)) w -= t->verticalScrollBar()->sizeHint().width();
  return w;
}

// The spec is comma-separated, one entry per column: a plain number is pixels, "N%" is a share of
// the inside width, and "*" or an empty or missing entry leaves the column open. For example,
// "100,25%,*" on a 400-pixel inside gives 100, 100 and then the remaining 200 to the open third
// column. An empty spec leaves the toolkit's widths untouched.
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
    // The ternary is computed as a double and truncated to int: 25% of 401 gives 100. Text that is
    // not a number gives 0.
    int w = p.endsWith('%') ? total * p.chopped(1).toDouble() / 100 : p.toInt();
    widths[c] = w;
    used += w;
  }
  // The open columns share what the given widths leave: each first gets what its heading
  // needs to read whole, then an equal part of the rest. Where the rest is too small for
  // every heading, each gets its part in proportion to its heading.
  const int rest = std::max(0, total - used);
  // Because the loops below run only when n > 0, the division by n is never by zero.
  const int n = int(open.size());
  std::vector<int> need(open.size(), 0);
  int needs = 0;
  // Headings count only when they are shown. With a hidden heading every need stays 0, and the
  // open columns split the rest equally.
  if (HasHeading())
    for (int i = 0; i < n; ++i) needs += need[i] = HeadingWidth(t, open[i]);
  for (int i = 0; i < n; ++i) {
    // This branch runs only when needs > rest >= 0, so needs is never zero. The product is taken
    // in 64 bits so that large widths cannot overflow. With rest 90 and needs 60 and 40, the
    // columns get 54 and 36; with rest 201 instead, they get 60+50 and 40+50, and the odd pixel
    // left by integer division is unused.
    if (needs > rest)
      widths[open[i]] = int(qint64(rest) * need[i] / needs);
    else
      widths[open[i]] = need[i] + (rest - needs) / n;
  }
  // A width is set only where it differs, so a resize that changes nothing issues no new column
  // changes.
  for (int c = 0; c < t->columnCount(); ++c)
    if (t->columnWidth(c) != widths[c]) t->setColumnWidth(c, widths[c]);
}

bool ListBox::HasHeading() const { return !TW(mWidget)->isHeaderHidden(); }
void ListBox::SetHasHeading(bool h) { TW(mWidget)->setHeaderHidden(!h); }

QString ListBox::Heading(int column) const { return TW(mWidget)->headerItem()->text(column); }

// Naming a heading past the last column grows the list. On a two-column list, setting heading 3
// makes four columns.
void ListBox::SetHeading(int column, const QString& text) {
  if (column >= ColumnCount()) SetColumnCount(column + 1);
  TW(mWidget)->headerItem()->setText(column, text);
}

void ListBox::SetCellTextColor(int row, int column, const QColor& c) {
  CheckRow(this, row);
  TW(mWidget)->topLevelItem(row)->setForeground(column, c);
}

// A cell whose colour was never set has no brush, and the list's own text colour is reported for
// it.
QColor ListBox::CellTextColor(int row, int column) const {
  CheckRow(this, row);
  QBrush b = TW(mWidget)->topLevelItem(row)->foreground(column);
  return b.style() == Qt::NoBrush ? mTextColor : b.color();
}

void ListBox::SetCellBold(int row, int column, bool b) {
  CheckRow(this, row);
  // The list's current font is copied with only boldness changed, so the cell keeps the family and
  // size the widget has at the time of this call.
  QFont f = mWidget->font();
  f.setBold(b);
  TW(mWidget)->topLevelItem(row)->setFont(column, f);
}

// Only the stored value is changed; Sort later treats a negative direction as descending and
// anything else as ascending.
void ListBox::SetColumnSortDirection(int c, int dir) { mSortDirection[c] = dir; }

int ListBox::ColumnAlignment(int c) const {
  auto it = mColumnAlignment.find(c);
  // Columns never given an alignment report AlignDefault.
  return it == mColumnAlignment.end() ? int(AlignDefault) : it->second;
}

void ListBox::SetColumnAlignment(int c, int align) {
  mColumnAlignment[c] = align;
  // Only the heading is aligned here, with right, centre and everything else mapping to left.
  // Cells take the alignment from ColumnAlignment when the delegate paints them.
  const Qt::Alignment a = align == AlignRight ? Qt::AlignRight : align == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  TW(mWidget)->headerItem()->setTextAlignment(c, a | Qt::AlignVCenter);
  mWidget->update();
}

void ListBox::SetColumnsResizable(bool r) {
  mColumnsResizable = r;
  // The stretch of the last section is set again along with the new resize mode.
  TW(mWidget)->header()->setSectionResizeMode(r ? QHeaderView::Interactive : QHeaderView::Fixed);
  TW(mWidget)->header()->setStretchLastSection(true);
}

void ListBox::Sort() {
  // Nothing is sorted until a sorted column is set (mSortedColumn >= 0).
  if (mSortedColumn < 0) return;
  auto* t = TW(mWidget);
  int selected = ListIndex();
  QTreeWidgetItem* selItem = selected >= 0 ? t->topLevelItem(selected) : nullptr;
  // The blocker stays in force to the end of the method, so taking and re-adding every item raises
  // no user Change.
  QSignalBlocker block(mWidget);
  QList<QTreeWidgetItem*> items;
  while (t->topLevelItemCount() > 0) items << t->takeTopLevelItem(0);
  // The CompareRows event works on row numbers, so rows are compared while they are
  // still in their old order.
  std::vector<int> order(items.size());
  // Indices, not items, are sorted. Rows are compared through their positions in the old order,
  // which both the CompareRows handler and items[] use.
  for (int i = 0; i < int(order.size()); ++i) order[i] = i;
  for (auto* it : items) t->addTopLevelItem(it);
  const int col = mSortedColumn;
  // A column with no stored direction sorts ascending.
  const bool descending = mSortDirection.count(col) && mSortDirection[col] < 0;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int r = 0;
    EventArgs args;
    args.row = a;
    args.row2 = b;
    args.column = col;
    // A wired CompareRows handler decides the order only if Raise reports it handled the event;
    // its args.result is read as negative, zero or positive.
    if (IsWired("CompareRows") && Raise("CompareRows", args)) {
      r = args.result;
    } else {
      // The fallback compares the raw cell texts, not the line-broken shown texts, in the user's
      // locale.
      r = QString::localeAwareCompare(items[a]->data(col, Qt::UserRole).toString(),
                                      items[b]->data(col, Qt::UserRole).toString());
    }
    // stable_sort wants a strict "a before b". Descending flips the test, so equal rows (r == 0)
    // keep their old order either way.
    return descending ? r > 0 : r < 0;
  });
  while (t->topLevelItemCount() > 0) t->takeTopLevelItem(0);
  // The items taken out a second time are the same objects, so they are added back in sorted order
  // with their data, tags and colours intact.
  for (int i : order) t->addTopLevelItem(items[i]);
  // The selection follows the item, not the index, so the same row stays selected wherever it has
  // moved to.
  if (selItem) {
    selItem->setSelected(true);
    t->setCurrentItem(selItem);
  }
}

int ListBox::ScrollPosition() const {
  auto* t = TW(mWidget);
  // The item under the viewport's top-left pixel is the first visible row. An empty list returns
  // 0.
  QTreeWidgetItem* top = t->itemAt(0, 0);
  return top ? t->indexOfTopLevelItem(top) : 0;
}

void ListBox::SetScrollPosition(int row) {
  // A row outside the list is ignored silently; otherwise the row is scrolled to the top where the
  // list can.
  if (row >= 0 && row < ListCount())
    TW(mWidget)->scrollToItem(TW(mWidget)->topLevelItem(row), QAbstractItemView::PositionAtTop);
}

void ListBox::InvalidateCell(int row, int column) {
  auto* t = TW(mWidget);
  // A row outside the list repaints the whole viewport. A negative column repaints the whole row,
  // and any other column repaints that single cell.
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
  // The colour is kept in mBackColor as well as in the palette's Base role, which the list
  // background is drawn from.
  mBackColor = c;
  QPalette p = mWidget->palette();
  p.setColor(QPalette::Base, c);
  mWidget->setPalette(p);
}

void ListBox::SetTextColor(const QColor& c) {
  // mTextColor is also what CellTextColor reports for cells with no colour of their own.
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

// Reordering wins over plain dragging: with both set, rows move within the list. Drops are
// accepted when reordering or text drops are on, on both the tree and its viewport, since the
// viewport is what receives them.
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
  // Only drag events whose data carries text are consumed and accepted. Any other drag, such as an
  // internal row move, returns false and goes on to the view.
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
  // A second call does nothing, so only one filter is ever installed. The filter is parented to
  // the list widget and goes with it.
  if (mAcceptTextDrop) return;
  mAcceptTextDrop = true;
  TW(mWidget)->viewport()->installEventFilter(new TextDropSink(mWidget));
  ApplyDragMode();
}

// Design-time properties arrive as strings. True means the name was handled here, and unknown
// names fall through to RectControl.
bool ListBox::ApplyProperty(const QString& name, const QString& value) {
  if (name == "ColumnCount") SetColumnCount(value.toInt());
  else if (name == "ChangeOnRows") SetChangeOnRows(DesignBool(value));
  else if (name == "ColumnWidths") SetColumnWidths(value);
  else if (name == "HasHeading") SetHasHeading(DesignBool(value));
  else if (name == "Headings") {
    // Headings are tab-separated, one per column starting at 0, and each one past the end grows
    // the column count.
    const QStringList h = value.split('\t');
    for (int i = 0; i < h.size(); ++i) SetHeading(i, h[i]);
  } else if (name == "InitialValue") {
    // Rows are separated by '\r' with empty rows skipped, and cells within a row by tabs. For
    // example, "a\tb\rc" gives the rows [a, b] and [c].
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
  // Every handler call is wrapped the same way. The painter is saved, clipped to the cell and
  // moved to its corner, then restored, so the style's drawing afterwards is not clipped or
  // shifted. The suggested text origin is x 2 and y the font ascent. foreAfter, when given,
  // receives the colour the handler left set.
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
    const bool done = App::Instance().Dispatch([&] { return mList->Raise(event, a); }, true);
    if (foreAfter) *foreAfter = g.ForeColor();
    painter->restore();
    return done;
  };

  // The style draws from a full copy of the option, filled from the model, so the changes below
  // never touch the caller's option.
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  // Only the selected row is marked: the toolkit's current row (which it moves to the
  // first row when the list takes the focus) is drawn as any other until it is chosen.
  if (!(opt.state & QStyle::State_Selected)) opt.state &= ~QStyle::State_HasFocus;
  // Only right and centre override the item's alignment; left and default leave it as the model
  // gives it.
  if (const int align = mList->ColumnAlignment(col); align == AlignRight || align == AlignCenter)
    opt.displayAlignment = (align == AlignRight ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
  // The background handler receives the list's text colour as its drawing colour.
  if (mList->IsWired("CellBackgroundPaint") && raise("CellBackgroundPaint", mList->TextColor(), nullptr)) {
    opt.backgroundBrush = Qt::NoBrush;
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }
  if (mList->IsWired("CellTextPaint")) {
    QColor text;
    // When the text handler reports it has drawn, the style is skipped entirely, so the default
    // background and selection are not drawn either; only a background handler can have drawn
    // behind the text.
    if (raise("CellTextPaint", opt.palette.color(QPalette::Text), &text)) return;
    // Both roles are set so that a selected row also uses the colour the handler left, not the
    // highlight text colour.
    opt.palette.setColor(QPalette::Text, text);
    opt.palette.setColor(QPalette::HighlightedText, text);
  }
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

// ---- PopupMenu / ComboBox ------------------------------------------------------------------------

static QComboBox* CB(QWidget* w) { return static_cast<QComboBox*>(w); }

PopupMenu::PopupMenu() : PopupMenu(false) {}

// When the shown height covers the whole widget, the combo box paints normally.
void PopupWidget::paintEvent(QPaintEvent* e) {
  if (ShownHeight() >= height()) {
    QComboBox::paintEvent(e);
    return;
  }
  // As the combo box paints itself, in the box's top part.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // The style is told the control is only ShownHeight() tall, so the frame, arrow and label fit
  // the top part.
  opt.rect.setHeight(ShownHeight());
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void PopupWidget::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  // The mask depends on width and height, so it is refitted after each resize.
  FitMask();
}

bool PopupWidget::event(QEvent* e) {
  const bool done = QComboBox::event(e);
  // A new font or style gives a new natural height.
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) FitMask();
  return done;
}

void PopupWidget::FitMask() {
  // The mask leaves only the top ShownHeight() pixels visible. When the natural height covers the
  // widget, the mask is removed.
  if (ShownHeight() < height()) setMask(QRegion(0, 0, width(), ShownHeight()));
  else clearMask();
}

// Editable lists use a plain QComboBox; fixed ones use PopupWidget, which can show only its top
// part.
PopupMenu::PopupMenu(bool editable) : RectControl(editable ? new QComboBox : new PopupWidget) {
  auto* c = CB(mWidget);
  c->setEditable(editable);
  // Pressing Enter in the editable field never adds the typed text as a new row.
  c->setInsertPolicy(QComboBox::NoInsert);
  // Only the user's choice raises Change here; code raises it in SetListIndex.
  QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [this](int) {
    EventArgs a;
    RaiseFromUser("Change", a);
  });
  if (editable) {
    c->lineEdit()->setMaxLength(kNoLengthLimit);  // the toolkit's default cuts at 32767
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this](const QString&) {
      EventArgs a;
      RaiseFromUser("Change", a);
    });
  } else {
    // A fixed popup starts with nothing chosen, so Text and ListIndex are empty and -1 until a row
    // is picked.
    CB(mWidget)->setCurrentIndex(-1);
  }
}

void PopupMenu::AddRow(const QString& text) { AddRows(QStringList{text}); }

void PopupMenu::AddRows(const QStringList& texts) {
  if (texts.isEmpty()) return;
  QSignalBlocker block(mWidget);
  // QComboBox makes the first added item current when it had none. The earlier empty state and the
  // typed text are read first so that they can be put back after the add.
  bool keepEmpty = CB(mWidget)->currentIndex() < 0;
  QString typed = CB(mWidget)->isEditable() ? CB(mWidget)->currentText() : QString();
  CB(mWidget)->addItems(texts);
  if (keepEmpty) CB(mWidget)->setCurrentIndex(-1);
  if (CB(mWidget)->isEditable()) CB(mWidget)->setEditText(typed);
}

void PopupMenu::InsertRow(int row, const QString& text) {
  QSignalBlocker block(mWidget);
  // The row is clamped into 0 to ListCount(), so a position past the end appends.
  CB(mWidget)->insertItem(std::clamp(row, 0, ListCount()), text);
}

void PopupMenu::RemoveRow(int row) {
  // Removal is silent: no Change is raised even when the chosen row goes.
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException(QString("Row %1 of %2").arg(row).arg(Name()));
  QSignalBlocker block(mWidget);
  CB(mWidget)->removeItem(row);
}

void PopupMenu::DeleteAllRows() {
  QSignalBlocker block(mWidget);
  // Clearing the items would also clear the edit field, so typed text is saved and restored.
  QString typed = CB(mWidget)->isEditable() ? CB(mWidget)->currentText() : QString();
  CB(mWidget)->clear();
  if (CB(mWidget)->isEditable()) CB(mWidget)->setEditText(typed);
}

int PopupMenu::ListCount() const { return CB(mWidget)->count(); }

QString PopupMenu::List(int row) const {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException(QString("Row %1 of %2").arg(row).arg(Name()));
  return CB(mWidget)->itemText(row);
}

int PopupMenu::ListIndex() const { return CB(mWidget)->currentIndex(); }

// -1 clears the choice. The signal blocker keeps the toolkit quiet, and Change is then raised
// once, even when the index did not change.
void PopupMenu::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw OutOfBoundsException(QString("ListIndex %1 of %2").arg(i).arg(Name()));
  {
    QSignalBlocker block(mWidget);
    CB(mWidget)->setCurrentIndex(i);
  }
  Raise("Change");
}

QString PopupMenu::Text() const {
  int i = ListIndex();
  // For fixed popups the text is always a list entry; ComboBox overrides this to return typed
  // text.
  return i < 0 ? QString() : CB(mWidget)->itemText(i);
}

bool PopupMenu::ApplyProperty(const QString& name, const QString& value) {
  if (name == "InitialValue") {
    // Unlike ListBox, each '\r'-separated row is one entry; tabs are not split.
    for (const QString& row : value.split('\r', Qt::SkipEmptyParts)) AddRow(row);
  } else if (name == "ListIndex") {
    QSignalBlocker block(mWidget);
    // The choice is set without raising Change. Text that is not a number gives index 0.
    CB(mWidget)->setCurrentIndex(value.toInt());
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

ComboBox::ComboBox() : PopupMenu(true) {}

// This returns what is in the edit field, whether typed or chosen, not just a list entry.
QString ComboBox::Text() const { return CB(mWidget)->currentText(); }

void ComboBox::SetText(const QString& t) {
  QSignalBlocker block(mWidget);
  // The line edit has its own signals, so it is blocked as well as the combo box; no Change comes
  // from this call.
  QSignalBlocker block2(CB(mWidget)->lineEdit());
  CB(mWidget)->setEditText(t);
}

// ---- Canvas / ImageWell / Rectangle / Line / PopupArrow --------------------------------------------

Canvas::Canvas() : RectControl(new CanvasWidget(this)) {}

// Setting a new backdrop, or an empty pointer to remove it, repaints at once.
void Canvas::SetBackdrop(PicturePtr p) {
  mBackdrop = std::move(p);
  Refresh();
}

void Canvas::PaintCanvas(Graphics& g) {
  // The backdrop is drawn first, at the canvas's top-left, so Paint handlers draw over it.
  if (mBackdrop) g.DrawPicture(mBackdrop.get(), 0, 0);
  EventArgs a;
  a.g = &g;
  Raise("Paint", a);
}

bool Canvas::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Backdrop") SetBackdrop(Picture::FromResources(value));
  else if (name == "AcceptFocus" || name == "UseFocusRing" || name == "Transparent") {}
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The Graphics wraps this paint event's painter and covers the whole widget; it lives only for
  // this paint.
  Graphics g(&p, width(), height());
  App::Instance().Dispatch(
      [&] {
        mCanvas->PaintCanvas(g);
        return true;
      },
      true);
}

ImageWell::ImageWell() : RectControl(new ImageWellWidget(this)) {}

void ImageWell::SetImage(PicturePtr p) {
  mImage = std::move(p);
  Refresh();
}

bool ImageWell::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Image" || name == "Backdrop") SetImage(Picture::FromResources(value));
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void ImageWellWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (auto img = mWell->Image()) {
    // The image is centred. One larger than the widget gets a negative offset and is cropped
    // evenly: a 140-wide image in a 100-wide well starts at x = -20.
    QPoint at((width() - img->Width()) / 2, (height() - img->Height()) / 2);
    p.drawImage(at, img->Image());
  }
}

// The rectangle takes focus only by a click, never by Tab.
Rectangle::Rectangle() : RectControl(new RectangleWidget(this)) { mWidget->setFocusPolicy(Qt::ClickFocus); }

void Rectangle::SetFillColor(const QColor& c) {
  mFill = c;
  Refresh();
}
void Rectangle::SetBorderColor(const QColor& c) {
  mBorder = c;
  Refresh();
}
void Rectangle::SetBorderWidth(int w) {
  mBorderWidth = w;
  Refresh();
}

bool Rectangle::ApplyProperty(const QString& name, const QString& value) {
  if (name == "FillColor") SetFillColor(QColor(value));
  else if (name == "BorderColor") SetBorderColor(QColor(value));
  else if (name == "BorderWidth") SetBorderWidth(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void RectangleWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill covers the whole widget before any border is drawn.
  p.fillRect(rect(), mRect->FillColor());
  if (mRect->BorderWidth() > 0) {
    QPen pen(mRect->BorderColor());
    pen.setWidth(mRect->BorderWidth());
    p.setPen(pen);
    // The outline is pulled in one pixel at the right and bottom, since drawRect with a one-pixel
    // pen covers width+1 by height+1 pixels. Wider pens are centred on the edge, so the outer part
    // is clipped by the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// The widget lets mouse events through to whatever lies under the line's bounding box.
Line::Line() : RectControl(new LineWidget(this)) { mWidget->setAttribute(Qt::WA_TransparentForMouseEvents); }

// The widget is the endpoints' bounding box, counting pixels inclusively (+1), with Pad() on every
// side. For example, (10,20) to (40,5) with a pad of 2 gives left 8, top 3, width 35 and height
// 20.
void Line::Place() {
  const int pad = static_cast<LineWidget*>(mWidget.data())->Pad();
  int l = std::min(mX1, mX2) - pad, t = std::min(mY1, mY2) - pad;
  RectControl::SetLeft(l);
  RectControl::SetTop(t);
  RectControl::SetWidth(std::abs(mX2 - mX1) + 1 + 2 * pad);
  RectControl::SetHeight(std::abs(mY2 - mY1) + 1 + 2 * pad);
  Refresh();
}

// Each endpoint setter places the widget again, so the box always matches the current endpoints.
void Line::SetX1(int v) {
  mX1 = v;
  Place();
}
void Line::SetY1(int v) {
  mY1 = v;
  Place();
}
void Line::SetX2(int v) {
  mX2 = v;
  Place();
}
void Line::SetY2(int v) {
  mY2 = v;
  Place();
}
void Line::SetBorderColor(const QColor& c) {
  mColor = c;
  Refresh();
}

bool Line::ApplyProperty(const QString& name, const QString& value) {
  if (name == "BorderColor" || name == "LineColor") SetBorderColor(QColor(value));
  else if (name == "BorderWidth") {
    // The width is set before Place, so the box is sized with the padding read for the new width.
    static_cast<LineWidget*>(mWidget.data())->SetLineWidth(value.toInt());
    Place();
  } else if (name == "X1") SetX1(value.toInt());
  else if (name == "Y1") SetY1(value.toInt());
  else if (name == "X2") SetX2(value.toInt());
  else if (name == "Y2") SetY2(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void LineWidget::paintEvent(QPaintEvent*) {
  // A width of 0 or less draws nothing.
  if (mWidth <= 0) return;
  QPainter p(this);
  // This is the same origin Place uses, turning line coordinates into widget coordinates.
  const int ox = std::min(mLine->X1(), mLine->X2()) - Pad(), oy = std::min(mLine->Y1(), mLine->Y2()) - Pad();
  if (mWidth == 1) {
    p.setPen(mLine->BorderColor());
    p.drawLine(mLine->X1() - ox, mLine->Y1() - oy, mLine->X2() - ox, mLine->Y2() - oy);
    return;
  }
  // A wider line runs through the centres of the thin line's end pixels out to their
  // outer edges, its ends square.
  const QPointF a(mLine->X1() - ox + 0.5, mLine->Y1() - oy + 0.5), b(mLine->X2() - ox + 0.5, mLine->Y2() - oy + 0.5);
  const QLineF centre(a, b);
  // half is half a pixel along the line, so each end reaches the outer edge of its end pixel. For
  // (0,0) to (10,0) the flat-capped pen covers 11 pixels. A zero-length line uses a horizontal
  // half pixel and draws a single square.
  const QPointF half = centre.length() > 0 ? (b - a) / centre.length() * 0.5 : QPointF(0.5, 0);
  p.setPen(QPen(mLine->BorderColor(), mWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QLineF(a - half, b + half));
}

PopupArrow::PopupArrow() : RectControl(new ArrowWidget(this)) {}

void PopupArrow::SetFacing(int f) {
  mFacing = f;
  Refresh();
}

bool PopupArrow::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Facing") SetFacing(value.toInt());
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void ArrowWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The triangle is filled in the palette's window text colour, taken from the disabled group when
  // the control is disabled.
  p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const double w = width(), h = height();
  QPolygonF tri;
  // Facing 0 points up, 1 down and 2 right; any other value points left. Each triangle spans the
  // full width or height and half of the other side.
  switch (mArrow->Facing()) {
    case 0: tri << QPointF(0, h * 0.75) << QPointF(w, h * 0.75) << QPointF(w / 2, h * 0.25); break;   // up
    case 1: tri << QPointF(0, h * 0.25) << QPointF(w, h * 0.25) << QPointF(w / 2, h * 0.75); break;   // down
    case 2: tri << QPointF(w * 0.25, 0) << QPointF(w * 0.25, h) << QPointF(w * 0.75, h / 2); break;   // right
    default: tri << QPointF(w * 0.75, 0) << QPointF(w * 0.75, h) << QPointF(w * 0.25, h / 2); break;  // left
  }
  p.drawPolygon(tri);
}

// ---- SegmentedControl / DisclosureTriangle ---------------------------------------------------------

SegmentedControl::SegmentedControl() : RectControl(new QWidget) {
  // There are no margins and no spacing, so the buttons sit edge to edge across the whole control.
  auto* layout = new QHBoxLayout(mWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

void SegmentedControl::SetSegments(const QStringList& captions) {
  mSegments = captions;
  Rebuild();
}

// Every change rebuilds all the buttons. The old buttons are deleted together with their layout
// items, so no connection to an earlier button survives.
void SegmentedControl::Rebuild() {
  auto* layout = mWidget->layout();
  while (auto* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (int i = 0; i < mSegments.size(); ++i) {
    auto* b = new QPushButton(mSegments[i], mWidget);
    b->setCheckable(true);
    // Only the first mWidths.size() segments get a fixed width; the rest are sized by the layout.
    if (i < int(mWidths.size())) b->setFixedWidth(mWidths[i]);
    // A selected index outside the segments, such as -1, leaves every button unchecked.
    b->setChecked(i == mSelected);
    layout->addWidget(b);
    // i is captured by value, so each button reports its own index. A click checks only that
    // button, records it as selected and raises Action with its index.
    QObject::connect(b, &QPushButton::clicked, b, [this, i] {
      mSelected = i;
      const auto buttons = mWidget->findChildren<QPushButton*>();
      for (int k = 0; k < buttons.size(); ++k) buttons[k]->setChecked(k == i);
      EventArgs a;
      a.index = i;
      RaiseFromUser("Action", a);
    });
  }
}

// Setting the selection in code rebuilds the buttons and raises no Action.
void SegmentedControl::SetSelectedSegment(int i) {
  mSelected = i;
  Rebuild();
}

void SegmentedControl::SetSegmentWidths(const std::vector<int>& widths) {
  mWidths = widths;
  Rebuild();
}

bool SegmentedControl::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Segments") SetSegments(value.split('\t'));
  else if (name == "SegmentWidths") {
    std::vector<int> widths;
    // Widths are comma-separated, with empty entries skipped, so "80,,120" gives two widths, 80
    // and 120.
    for (const QString& w : value.split(',', Qt::SkipEmptyParts)) widths.push_back(w.trimmed().toInt());
    SetSegmentWidths(widths);
  }
  else return RectControl::ApplyProperty(name, value);
  return true;
}

// The button is checkable and holds the open state. Closed shows a right arrow, open a down arrow.
DisclosureTriangle::DisclosureTriangle() : RectControl(new QToolButton) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  b->setCheckable(true);
  b->setArrowType(Qt::RightArrow);
  b->setAutoRaise(true);
  // The arrow follows the new checked state before Action is raised, so handlers that read Value
  // see the new state.
  QObject::connect(b, &QToolButton::clicked, b, [this, b](bool on) {
    b->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    EventArgs a;
    RaiseFromUser("Action", a);
  });
}

bool DisclosureTriangle::Value() const { return static_cast<QToolButton*>(mWidget.data())->isChecked(); }

void DisclosureTriangle::SetValue(bool v) {
  auto* b = static_cast<QToolButton*>(mWidget.data());
  // An unchanged value returns early, so Action is raised only on a real change.
  if (b->isChecked() == v) return;
  {
    QSignalBlocker block(b);
    b->setChecked(v);
    b->setArrowType(v ? Qt::DownArrow : Qt::RightArrow);
  }
  Raise("Action");
}

bool DisclosureTriangle::ApplyProperty(const QString& name, const QString& value) {
  // The design value is applied silently, without raising Action, with the arrow matched to it.
  if (name == "Value") {
    QSignalBlocker block(mWidget);
    auto* b = static_cast<QToolButton*>(mWidget.data());
    b->setChecked(DesignBool(value));
    b->setArrowType(b->isChecked() ? Qt::DownArrow : Qt::RightArrow);
  } else if (name == "Facing") {
  } else return RectControl::ApplyProperty(name, value);
  return true;
}

// ---- MoviePlayer ---------------------------------------------------------------------------------

struct MoviePlayer::Media {
  QMediaPlayer player;
  QAudioOutput audio;
  // The video, bar, button and slider are children of the control's widget, which owns and deletes
  // them.
  QVideoWidget* video = nullptr;
  QWidget* bar = nullptr;  // the controller: play/pause and position
  QToolButton* play = nullptr;
  QSlider* position = nullptr;
};

// The layout starts empty; the media parts are built on the first OpenFile call.
MoviePlayer::MoviePlayer() : RectControl(new QWidget) {
  auto* layout = new QVBoxLayout(mWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

MoviePlayer::~MoviePlayer() {
  // Any sound still playing and the media player are both stopped before the control goes.
  if (mSoundTicket) SoundThread::Stop(mSoundTicket);
  if (mMedia) mMedia->player.stop();
}

// Sound-only sources are played through SoundThread, not the media player. An empty path or one
// that is not a file returns false with no source, so Play then does nothing.
bool MoviePlayer::OpenSound(const QString& path) {
  Stop();
  mSource.clear();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  mSoundOnly = true;
  mSource = path;
  return true;
}

bool MoviePlayer::OpenFile(const QString& path) {
  // Any sound and its ticket are dropped, along with the sound-only mode, so a failed open leaves
  // nothing playable.
  if (mSoundTicket) SoundThread::Stop(mSoundTicket);
  mSoundTicket = 0;
  mSoundOnly = false;
  mSource.clear();
  mPlaying = false;
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;  // a missing movie is silent
  // The player, picture and controller are built once and reused for each later file.
  if (!mMedia) {
    mMedia = std::make_unique<Media>();
    mMedia->player.setAudioOutput(&mMedia->audio);
    Media* m = mMedia.get();
    m->video = new QVideoWidget(mWidget);
    // The picture stays hidden until the player reports the file has video.
    m->video->hide();  // a sound draws nothing
    static_cast<QVBoxLayout*>(mWidget->layout())->addWidget(m->video, 1);
    m->player.setVideoOutput(m->video);
    // The controller bar under the picture, shown while a movie with pictures is open.
    m->bar = new QWidget(mWidget);
    auto* row = new QHBoxLayout(m->bar);
    row->setContentsMargins(2, 0, 2, 0);
    m->play = new QToolButton(m->bar);
    m->play->setText(QStringLiteral("\u25B6"));
    m->position = new QSlider(Qt::Horizontal, m->bar);
    row->addWidget(m->play);
    row->addWidget(m->position, 1);
    m->bar->hide();
    mWidget->layout()->addWidget(m->bar);
    // The controller bar appears only for files with pictures and only when mController is set.
    QObject::connect(&m->player, &QMediaPlayer::hasVideoChanged, m->video, [this, m](bool hasVideo) {
      m->video->setVisible(hasVideo);
      m->bar->setVisible(hasVideo && mController);
    });
    QObject::connect(m->play, &QToolButton::clicked, m->play, [this] { IsPlaying() ? Stop() : Play(); });
    // mPlaying and the button's label follow the player's real state, which also covers playback
    // reaching the end.
    QObject::connect(&m->player, &QMediaPlayer::playbackStateChanged, m->play, [this, m](QMediaPlayer::PlaybackState s) {
      mPlaying = s == QMediaPlayer::PlayingState;
      m->play->setText(mPlaying ? QStringLiteral("\u275A\u275A") : QStringLiteral("\u25B6"));
    });
    // Durations and positions are in milliseconds and are cast to int for the slider.
    QObject::connect(&m->player, &QMediaPlayer::durationChanged, m->position,
                     [m](qint64 d) { m->position->setRange(0, int(d)); });
    QObject::connect(&m->player, &QMediaPlayer::positionChanged, m->position, [m](qint64 p) {
      // The slider is not moved while the user holds it, so playback does not pull it away from
      // the drag.
      if (!m->position->isSliderDown()) m->position->setValue(int(p));
    });
    // Only user drags seek, because sliderMoved is not emitted when positionChanged sets the
    // value.
    QObject::connect(m->position, &QSlider::sliderMoved, &m->player, [m](int v) { m->player.setPosition(v); });
    // A file the media backend cannot read is no movie: nothing shows, nothing fails.
    QObject::connect(&m->player, &QMediaPlayer::errorOccurred, m->video, [this, m] {
      m->video->hide();
      m->bar->hide();
      mPlaying = false;
    });
  }
  mSource = path;
  // Setting the source only loads the file; playback waits for Play.
  mMedia->player.setSource(QUrl::fromLocalFile(path));
  return true;
}

void MoviePlayer::Play() {
  if (mSoundOnly && !mSource.isEmpty()) {
    // Playing again restarts the sound from the beginning: the old ticket is stopped first.
    if (mSoundTicket) SoundThread::Stop(mSoundTicket);
    mPlaying = true;
    // Stopping or destroying the player drops the report of the sound's end.
    mSoundTicket = SoundThread::Play(mSource, [this] { mPlaying = false; });
    return;
  }
  // With nothing open, or after a failed open, Play does nothing.
  if (!mMedia || mSource.isEmpty()) return;
  mPlaying = true;
  mMedia->player.play();
}

void MoviePlayer::Stop() {
  mPlaying = false;
  if (mSoundTicket) SoundThread::Stop(mSoundTicket);
  mSoundTicket = 0;
  // The player is paused, not stopped, so the position is kept and the next Play resumes from
  // there.
  if (mMedia) mMedia->player.pause();
}

// The stored flag is returned. The player's state changes, the sound's end callback, errors, Play
// and Stop all update it.
bool MoviePlayer::IsPlaying() const { return mPlaying; }

bool MoviePlayer::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Controller") SetController(DesignBool(value));
  else if (name == "HasStep" || name == "Speaker" || name == "AutoPlay" || name == "Looping" ||
           name == "Palindrome" || name == "AutoResize" || name == "Border")
    {}
  else return RectControl::ApplyProperty(name, value);
  return true;
}

}  // namespace fw
