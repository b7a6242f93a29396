#pragma once
// A chart's data set: Double values by row and column, a title per row and column, a
// style and a marker kind per row, the running maximum and minimum of the values added
// and the range of the column sums for stacked charts.
//
// Rows is an upper bound (-1: no rows); Columns is a count, and the per-column arrays
// keep one spare slot beyond it (bound Columns). Resizing keeps every cell whose
// indices stay valid.

#include <QString>
#include <memory>
#include <vector>

#include "charts/ThemeStyle.h"
#include "framework/Xml.h"

namespace charts {

class Chart123Data {
 public:
  virtual ~Chart123Data() = default;

  int32_t Rows() const { return mRows; }
  void SetRows(int32_t bound);
  int32_t Columns() const { return mColumns; }
  void SetColumns(int32_t count);

  // The value table: row bound Rows, column bound Columns. OutOfBoundsException outside.
  double Value(int32_t row, int32_t column) const;
  void SetValue(int32_t row, int32_t column, double v);
  int32_t ValueRowBound() const { return int32_t(mValues.size()) - 1; }
  int32_t ValueColumnBound() const { return mValueColumns - 1; }

  std::vector<QString> RowTitle;
  std::vector<QString> ColumnTitle;
  double MaxValue = -100000;
  double MinValue = 0;
  std::vector<int32_t> RowDataPointer;  // marker kind per row: 0 oval, 1 rounded square, 3 "$"
  std::vector<QString> RowStyleName;
  std::vector<ThemeStylePtr> RowStyle;
  ThemeStylePtr ColumnThemeStyle;
  double StackedMaxValue = 0;
  double StackedMinValue = 0;

  // Appends a row and returns its index. A nil values array raises NilObjectException
  // once the row has its title, style name and style.
  virtual int32_t AddRow(const QString& title, const QString& styleName, const std::vector<double>* values);
  int32_t AddRow(const QString& title, const QString& styleName, const std::vector<double>& values) {
    return AddRow(title, styleName, &values);
  }
  virtual void Clear();
  virtual void LoadXML(const QString& file) {}
  virtual void LoadXML(const fw::XmlDocumentPtr& document) { Clear(); }
  virtual void SaveXML(const QString& file) {}
  virtual void LoadSampleGroup();
  virtual void LoadSampleSimple();
  virtual void CalculateStackedMinMax();

 private:
  void ResizeValues(int32_t rowBound, int32_t columnBound);
  int32_t mRows = -1;
  int32_t mColumns = -1;
  std::vector<std::vector<double>> mValues;
  int32_t mValueColumns = 0;
};

using Chart123DataPtr = std::shared_ptr<Chart123Data>;

}  // namespace charts
