/*
 * Keeps a chart data set's value table and its per-row and per-column arrays in step. SetRows and
 * SetColumns resize every array to the given bound through ResizeValues and ResizeToBound, and a
 * bound of -1 empties them. AddRow grows the rows by one, widens the columns to fit its values and
 * updates MaxValue and MinValue. Value and SetValue check each index against the table. The sample
 * loaders clear first and then add rows, so they replace any earlier data.
 */
#include "charts/Chart123Data.h"

#include "framework/Errors.h"

namespace charts {
namespace {
template <class T>
void ResizeToBound(std::vector<T>& v, int32_t bound) {
  // A bound b gives b + 1 slots; bounds below -1 still give an empty array.
  v.resize(size_t(std::max<int32_t>(bound + 1, 0)));
}
}  // namespace

void Chart123Data::ResizeValues(int32_t rowBound, int32_t columnBound) {
  mValueColumns = std::max<int32_t>(columnBound + 1, 0);
  mValues.resize(size_t(std::max<int32_t>(rowBound + 1, 0)));
  for (auto& row : mValues) row.resize(size_t(mValueColumns), 0.0);
}

void Chart123Data::SetRows(int32_t bound) {
  mRows = bound;
  ResizeValues(bound, mColumns);
  ResizeToBound(RowTitle, bound);
  ResizeToBound(RowStyle, bound);
  ResizeToBound(RowStyleName, bound);
  ResizeToBound(RowDataPointer, bound);
}

void Chart123Data::SetColumns(int32_t count) {
  mColumns = count;
  ResizeValues(mRows, count);
  ResizeToBound(ColumnTitle, count);
}

double Chart123Data::Value(int32_t row, int32_t column) const {
  if (row < 0 || column < 0 || row > ValueRowBound() || column > ValueColumnBound())
    throw fw::OutOfBoundsException(QString("ChartData(%1, %2)").arg(row).arg(column));
  return mValues[size_t(row)][size_t(column)];
}

void Chart123Data::SetValue(int32_t row, int32_t column, double v) {
  if (row < 0 || column < 0 || row > ValueRowBound() || column > ValueColumnBound())
    throw fw::OutOfBoundsException(QString("ChartData(%1, %2)").arg(row).arg(column));
  mValues[size_t(row)][size_t(column)] = v;
}

int32_t Chart123Data::AddRow(const QString& title, const QString& styleName, const std::vector<double>* values) {
  SetRows(Rows() + 1);
  const int32_t r = Rows();
  RowTitle[size_t(r)] = title;
  RowStyleName[size_t(r)] = styleName;
  RowStyle[size_t(r)] = std::make_shared<ThemeStyle>();
  if (!values) throw fw::NilObjectException("AddRow: no values");
  // Columns is set to the number of values, so a row of five values makes Columns 5 and gives a
  // value table with columns 0 to 5; rows added earlier keep their cells and gain zeros.
  const int32_t n = int32_t(values->size()) - 1;
  SetColumns(n + 1);
  for (int32_t i = 0; i <= n; ++i) {
    const double v = (*values)[size_t(i)];
    if (v > MaxValue) MaxValue = v;
    if (v < MinValue) MinValue = v;
    SetValue(r, i, v);
  }
  return r;
}

void Chart123Data::Clear() {
  SetRows(-1);
  SetColumns(-1);
  MaxValue = 0;
  MinValue = 0;
}

void Chart123Data::CalculateStackedMinMax() {
  StackedMaxValue = 0;
  StackedMinValue = 0;
  // Both limits start at 0, so the stacked range always includes zero: column sums of 90 and 140
  // give a range of 0 to 140.
  for (int32_t c = 0; c <= Columns(); ++c) {
    double sum = 0;
    for (int32_t row = 0; row <= Rows(); ++row) sum += Value(row, c);
    if (sum > StackedMaxValue) StackedMaxValue = sum;
    if (sum < StackedMinValue) StackedMinValue = sum;
  }
}

void Chart123Data::LoadSampleGroup() {
  Clear();
  std::vector<double> values(5, 0.0);
  struct Row {
    const char* title;
    double v[4];
    int32_t marker;
  };
  static const Row rows[] = {
      {"Home Loan", {42, 100, 60, 30}, 0},
      {"Business Loan", {120, 115, 80, 70}, 1},
      {"Personal Loan", {110, 40, 100, 80}, 1},
      {"Credit Card", {50, 100, 80, 40}, 0},
  };
  for (const Row& row : rows) {
    // values holds five slots and only four are filled, so each row gets a fifth value of 0; the
    // final SetColumns(4) keeps value columns 0 to 4.
    for (int i = 0; i < 4; ++i) values[size_t(i)] = row.v[i];
    const int32_t r = AddRow(row.title, "", values);
    RowDataPointer[size_t(r)] = row.marker;
  }
  const char* lenders[] = {"Harbour Bank", "Ridge Credit Union", "Millstone Savings", "Copper Trust"};
  for (int i = 0; i < 4; ++i) ColumnTitle[size_t(i)] = lenders[i];
  SetRows(3);
  SetColumns(4);
}

void Chart123Data::LoadSampleSimple() {
  Clear();
  std::vector<double> values(1, 0.0);
  static const std::pair<const char*, double> months[] = {
      {"Jan", 42}, {"Feb", 120}, {"Mar", 110}, {"Apr", 60}, {"May", 87},  {"Jun", 140},
      {"Jul", 116}, {"Aug", 120}, {"Sep", 91},  {"Oct", 136}, {"Nov", 152}, {"Dec", 59}};
  for (const auto& [title, v] : months) {
    values[0] = v;
    AddRow(title, "", values);
  }
}

}  // namespace charts
