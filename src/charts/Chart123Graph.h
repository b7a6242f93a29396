#pragma once
// The graph renderer: turns the chart's data set into the vector shapes of one of the
// 17 chart types inside the plot box the chart model laid out (Style), with the axis
// strips the grid handed over (xAxis, yAxis). Draw returns a new group and paints
// nothing itself; the chart model draws the group.

#include "charts/Chart123Data.h"
#include "charts/ThemeStyle.h"
#include "framework/Shapes.h"

namespace charts {

class Chart123Graph {
 public:
  virtual ~Chart123Graph() = default;

  Chart123DataPtr ChartData;
  fw::Group2DPtr ChartObjs;
  ThemeStylePtr Style;
  int32_t X3D = 0;  // depth shifts of the 3D line and area charts
  int32_t Y3D = 0;
  ThemeStylePtr xAxis;
  ThemeStylePtr yAxis;

  virtual bool _Untitled_Action() { return false; }
  // Kinds 1 to 17 (10 to 17 the 3D forms); any other kind gives an empty group.
  virtual fw::Group2DPtr Draw(fw::Graphics& g, int32_t chartType);
  virtual void Constructor() { Style = std::make_shared<ThemeStyle>(); }

  // Drawing units per value unit when the stacked range is spread over size; the flag
  // changes nothing.
  double GetStackedScale(float size, bool flag) const;

 protected:
  void DrawColumnChart(bool threeD);
  void DrawLineChart();
  void DrawAreaChart();
  void DrawBarChart(bool threeD);
  void DrawStackedColumnChart(bool threeD);
  void DrawStackedBarChart(bool threeD);
  void DrawStackedAreaChart();
  void DrawScatterChart();
  void MakeRect3D(const fw::RoundRectShape& shape, float size, bool noTop);
  void MakeRect3DHorz(const fw::RoundRectShape& shape, float size, bool noEnd);
  void DrawPieChart(bool threeD);

  // The series style of row r; NilObjectException when the row has none.
  const ThemeStyle& RowStyleOf(int32_t r) const;

  fw::Graphics* gChart = nullptr;
};

using Chart123GraphPtr = std::shared_ptr<Chart123Graph>;

}  // namespace charts
