// The chart data table: rows, columns with their spare slot, the running bounds, the
// stacked range and the samples.
#include <gtest/gtest.h>

#include "charts/Chart123Data.h"
#include "framework/Errors.h"

using charts::Chart123Data;

// Rows() and Columns() are upper bounds, so -1 means none. MaxValue starts at -100000 so that any
// first value replaces it; MinValue starts at 0 and so never rises above 0.
TEST(ChartData, NewSetIsEmpty) {
  Chart123Data d;
  EXPECT_EQ(d.Rows(), -1);
  EXPECT_EQ(d.Columns(), -1);
  EXPECT_EQ(d.MaxValue, -100000);
  EXPECT_EQ(d.MinValue, 0);
  EXPECT_EQ(d.ValueRowBound(), -1);
  EXPECT_EQ(d.ValueColumnBound(), -1);
  EXPECT_TRUE(d.RowTitle.empty() && d.ColumnTitle.empty() && d.RowStyle.empty() && d.RowDataPointer.empty());
  EXPECT_EQ(d.ColumnThemeStyle, nullptr);
}

TEST(ChartData, AddRowKeepsASpareColumnAndTheBounds) {
  Chart123Data d;
  // AddRow returns the new row's index. One value makes Columns() 1, so slot 1 is a spare holding
  // 0 and ColumnTitle has two entries.
  EXPECT_EQ(d.AddRow("a", "", std::vector<double>{5}), 0);
  EXPECT_EQ(d.Rows(), 0);
  EXPECT_EQ(d.Columns(), 1);
  EXPECT_EQ(d.Value(0, 0), 5);
  EXPECT_EQ(d.ValueColumnBound(), 1);
  EXPECT_EQ(d.Value(0, 1), 0);
  EXPECT_EQ(d.ColumnTitle, (std::vector<QString>{"", ""}));
  EXPECT_EQ(d.MaxValue, 5);
  // MinValue stays 0 even though the only value is 5, because it started at 0.
  EXPECT_EQ(d.MinValue, 0);
  ASSERT_NE(d.RowStyle[0], nullptr);
  EXPECT_EQ(d.RowStyle[0]->FillTransparent, 100);
  EXPECT_EQ(d.RowDataPointer[0], 0);
  EXPECT_THROW(d.Value(0, 2), fw::OutOfBoundsException);
  EXPECT_THROW(d.Value(1, 0), fw::OutOfBoundsException);
}

TEST(ChartData, StrictBoundsAndMixedSigns) {
  Chart123Data d;
  d.AddRow("a", "", std::vector<double>{-3, 7});
  EXPECT_EQ(d.MinValue, -3);
  EXPECT_EQ(d.MaxValue, 7);
  d.AddRow("b", "", std::vector<double>{7, -3});
  EXPECT_EQ(d.MinValue, -3);
  EXPECT_EQ(d.MaxValue, 7);
}

TEST(ChartData, EmptyValuesAndFewerValuesCutColumns) {
  Chart123Data d;
  // No values still leaves Columns() at 0, which is one slot: the spare.
  d.AddRow("none", "", std::vector<double>{});
  EXPECT_EQ(d.Rows(), 0);
  EXPECT_EQ(d.Columns(), 0);
  EXPECT_EQ(d.ValueColumnBound(), 0);

  Chart123Data e;
  e.AddRow("three", "", std::vector<double>{1, 2, 3});
  // A shorter later row cuts Columns() from 3 to 1. Cells at index 1 stay readable, but index 2 is
  // now out of range.
  e.AddRow("one", "", std::vector<double>{9});
  EXPECT_EQ(e.Columns(), 1);
  EXPECT_EQ(e.ValueColumnBound(), 1);
  EXPECT_EQ(e.Value(0, 0), 1);
  EXPECT_EQ(e.Value(0, 1), 2);  // kept: index 1 is still in range
  EXPECT_EQ(e.Value(1, 0), 9);
}

TEST(ChartData, NilValuesKeepTheNewRowsTitleAndStyle) {
  Chart123Data d;
  d.AddRow("a", "", std::vector<double>{4, 5});
  // The title, style name and a new style are stored before the nil values throw. So Rows() grows
  // to 1, while the columns and MaxValue keep the first row's values.
  EXPECT_THROW(d.AddRow("b", "s", nullptr), fw::NilObjectException);
  EXPECT_EQ(d.Rows(), 1);
  EXPECT_EQ(d.RowTitle[1], "b");
  EXPECT_EQ(d.RowStyleName[1], "s");
  EXPECT_NE(d.RowStyle[1], nullptr);
  EXPECT_EQ(d.Columns(), 2);
  EXPECT_EQ(d.MaxValue, 5);
}

TEST(ChartData, TheSalesPatternKeepsItsColumnTitle) {
  Chart123Data d;
  d.SetColumns(1);
  d.ColumnTitle[0] = "Sales";
  for (double v : {60.0, 75.0, 40.0}) d.AddRow("Ch", "", std::vector<double>{v});
  EXPECT_EQ(d.ColumnTitle[0], "Sales");
  EXPECT_EQ(d.Columns(), 1);
  EXPECT_EQ(d.Rows(), 2);
  EXPECT_EQ(d.MaxValue, 75);
}

TEST(ChartData, SettersKeepTwoDimensionalCells) {
  Chart123Data d;
  d.AddRow("a", "", std::vector<double>{1, 2});
  d.AddRow("b", "", std::vector<double>{3, 4});
  // Growing through the setters fills new cells with 0, titles with empty text and styles with
  // null. AddRow, by contrast, makes a style.
  d.SetRows(3);
  d.SetColumns(3);
  EXPECT_EQ(d.Value(0, 0), 1);
  EXPECT_EQ(d.Value(1, 1), 4);
  EXPECT_EQ(d.Value(3, 3), 0);
  EXPECT_EQ(d.RowTitle[1], "b");
  EXPECT_EQ(d.RowTitle[3], "");
  EXPECT_EQ(d.RowStyle[3], nullptr);
  d.SetColumns(1);
  EXPECT_EQ(d.Value(1, 1), 4);
  EXPECT_THROW(d.Value(1, 2), fw::OutOfBoundsException);

  Chart123Data e;
  e.SetRows(2);
  // SetRows(2) sets an upper bound, so each row vector gets three entries.
  EXPECT_EQ(e.RowTitle.size(), 3u);
  EXPECT_EQ(e.RowStyleName, (std::vector<QString>{"", "", ""}));
  EXPECT_EQ(e.RowDataPointer, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(e.RowStyle, (std::vector<charts::ThemeStylePtr>{nullptr, nullptr, nullptr}));
}

TEST(ChartData, ClearEmptiesAndResetsTheBoundsToZero) {
  Chart123Data d;
  d.AddRow("a", "", std::vector<double>{-5, 50});
  d.CalculateStackedMinMax();
  d.Clear();
  EXPECT_EQ(d.Rows(), -1);
  EXPECT_EQ(d.Columns(), -1);
  EXPECT_TRUE(d.RowTitle.empty() && d.ColumnTitle.empty());
  // Clear sets MaxValue to 0, not the -100000 of a new set, and leaves the stacked values
  // untouched.
  EXPECT_EQ(d.MaxValue, 0);
  EXPECT_EQ(d.MinValue, 0);
  EXPECT_EQ(d.StackedMaxValue, 50);  // left as it was
}

TEST(ChartData, StackedRange) {
  // Stacked values are column sums. In the first case, column 0 gives 10 - 20 = -10, column 1
  // gives -4 + 5 = 1 and the spare column gives 0, so the max is 1 and the min is -10.
  struct Case {
    std::vector<std::vector<double>> rows;
    double max, min;
  } cases[] = {
      {{{10, -4}, {-20, 5}}, 1, -10},
      {{}, 0, 0},
      {{{3, 4}, {5, 6}}, 10, 0},
  };
  for (const Case& c : cases) {
    Chart123Data d;
    for (const auto& r : c.rows) d.AddRow("", "", r);
    d.CalculateStackedMinMax();
    EXPECT_EQ(d.StackedMaxValue, c.max);
    EXPECT_EQ(d.StackedMinValue, c.min);
  }
  // The spare slot counts when a caller stored values there.
  Chart123Data d;
  // With {1} in slot 0 and 99 stored in spare slot 1, the column sums are 1 and 99.
  d.AddRow("", "", std::vector<double>{1});
  d.SetValue(0, 1, 99);
  d.CalculateStackedMinMax();
  EXPECT_EQ(d.StackedMaxValue, 99);
}

TEST(ChartData, Samples) {
  Chart123Data d;
  d.LoadSampleGroup();
  // Rows() of 3 is an upper bound, so there are four rows, and RowDataPointer holds one entry for
  // each.
  EXPECT_EQ(d.Rows(), 3);
  EXPECT_EQ(d.Columns(), 4);
  EXPECT_EQ(d.MaxValue, 120);
  EXPECT_EQ(d.MinValue, 0);
  EXPECT_EQ(d.RowDataPointer, (std::vector<int32_t>{0, 1, 1, 0}));
  EXPECT_EQ(d.Value(1, 1), 115);
  EXPECT_FALSE(d.ColumnTitle[3].isEmpty());

  // The simple sample replaces the group sample. Its Rows() of 11 means twelve rows, the last
  // titled Dec.
  d.LoadSampleSimple();
  EXPECT_EQ(d.Rows(), 11);
  EXPECT_EQ(d.Columns(), 1);
  EXPECT_EQ(d.MaxValue, 152);
  EXPECT_EQ(d.MinValue, 0);
  EXPECT_EQ(d.RowTitle[11], "Dec");
  EXPECT_EQ(d.Value(5, 0), 140);
}

TEST(ChartData, XmlOperationsTouchNothingButTheDocumentLoadClears) {
  Chart123Data d;
  d.AddRow("a", "", std::vector<double>{1});
  // Neither the load nor the save of a missing file changes the table, but loading an empty
  // document clears it to -1.
  d.LoadXML(QString("/nonexistent/file.xml"));
  d.SaveXML(QString("/nonexistent/file.xml"));
  EXPECT_EQ(d.Rows(), 0);
  d.LoadXML(std::make_shared<fw::XmlDocument>());
  EXPECT_EQ(d.Rows(), -1);
}
