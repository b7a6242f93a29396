#pragma once
// List boxes: rows of cells, with headings, sorting, per-cell colours and drawing.

#include "framework/Control.h"

namespace fw {

class ListBox : public RectControl {
 public:
  ListBox();
  QString ClassName() const override { return "Listbox"; }
  bool HasText() const override { return true; }

  void AddRow(const QString& text);
  void AddRow(const QStringList& cells);
  // The same as AddRow for each text in turn, with the list told once.
  void AddRows(const QStringList& texts);
  void InsertRow(int row, const QString& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  int ListIndex() const;
  void SetListIndex(int i);  // raises Change
  // The first cell of the selected row; "" when none is selected.
  QString Text() const override;
  QString List(int row) const { return Cell(row, 0); }
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  int LastIndex() const { return ListCount() - 1; }
  bool Selected(int row) const;
  void SetSelected(int row, bool s);
  QString RowTag(int row) const;
  void SetRowTag(int row, const QString& tag);

  int ColumnCount() const;
  void SetColumnCount(int n);
  QString ColumnWidths() const { return mColumnWidths; }
  void SetColumnWidths(const QString& spec);  // "100,200" or "30%,*"
  bool HasHeading() const;
  void SetHasHeading(bool h);
  QString Heading(int column) const;
  void SetHeading(int column, const QString& text);
  void SetCellTextColor(int row, int column, const QColor& c);
  QColor CellTextColor(int row, int column) const;
  void SetCellBold(int row, int column, bool b);
  // Sorting: by a column, ascending (0) or descending (1); a CompareRows handler can
  // decide the order (EventArgs row, row2, column; result -1/0/1; returns true when used).
  void Sort();
  void SetSortedColumn(int c) { mSortedColumn = c; }
  int SortedColumn() const { return mSortedColumn; }
  void SetColumnSortDirection(int c, int dir);
  // A column's alignment (Align codes; AlignDefault for a column never set).
  int ColumnAlignment(int c) const;
  void SetColumnAlignment(int c, int align);
  // Whether the user can drag the columns' widths (true by default).
  bool ColumnsResizable() const { return mColumnsResizable; }
  void SetColumnsResizable(bool r);
  int ScrollPosition() const;
  void SetScrollPosition(int row);
  // Marks a cell for repainting; row and column -1 mark every cell.
  void InvalidateCell(int row, int column);
  QColor BackColor() const { return mBackColor; }
  void SetBackColor(const QColor& c);
  void SetTextColor(const QColor& c) override;
  // Rows can be dragged out of the list; with reordering the user can also drag them to
  // another place in it (the screen order only: no event is raised).
  bool EnableDrag() const { return mEnableDrag; }
  void SetEnableDrag(bool d);
  bool EnableDragReorder() const { return mEnableDragReorder; }
  void SetEnableDragReorder(bool r);
  // Text dragged onto the list is accepted and dropped without any change.
  void AcceptTextDrop();
  bool AcceptsTextDrop() const { return mAcceptTextDrop; }
  // Change is raised also when code adds, inserts, removes or deletes rows (design value
  // ChangeOnRows), so that a handler can tell a refill from a choice.
  bool ChangeOnRows() const { return mChangeOnRows; }
  void SetChangeOnRows(bool b) { mChangeOnRows = b; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  // CellClick (row, column, x and y in the cell) when the mouse goes down on a cell,
  // before the list moves its selection; a handler answering true swallows the click.
  void InstallCellClick();
  void RowsChanged();
  bool mChangeOnRows = false;
  friend class CellClickFilter;
  void ApplyColumnWidths();
  void ApplyDragMode();
  bool mEnableDrag = false;
  bool mEnableDragReorder = false;
  bool mAcceptTextDrop = false;
  void SelectRow(int row);
  QString mColumnWidths;
  int mSortedColumn = -1;
  std::map<int, int> mSortDirection;
  std::map<int, int> mColumnAlignment;
  bool mColumnsResizable = true;
  QColor mBackColor = Qt::white;
  friend class ListDelegate;
};

}  // namespace fw
