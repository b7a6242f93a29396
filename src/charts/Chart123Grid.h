#pragma once
// A chart's plot area and what frames it: per chart type whether values stack, whether
// the chart is 3D, which way the value axis runs and whether it has axes (Setup); the
// division of a box into the plot area and two axis strips (CalculateSize); and its own
// layer of background, bands, grid lines, axis lines and value labels (Draw).

#include "charts/Chart123Data.h"
#include "charts/Chart123Graph.h"
#include "charts/ThemeStyle.h"
#include "framework/Shapes.h"

namespace charts {

class Chart123Grid {
 public:
  virtual ~Chart123Grid() = default;

  int32_t RowDirection = 0;  // 1 values rise along the left strip, 0 run rightwards
  Color AltColor = RGB(0, 0, 0);
  Chart123DataPtr ChartData;
  int32_t GridIntervalCount = 8;
  ThemeStylePtr Style;
  int32_t Intervals = 0;
  bool ThreeD = false;
  int32_t AltColorTransparent = 100;
  bool StackedValue = false;
  ThemeStylePtr xAxis;
  ThemeStylePtr yAxis;
  bool HideGrid = false;

  // Depth offsets of the 3D layouts.
  static constexpr float kDepthX = -30;
  static constexpr float kDepthY = 20;

  virtual fw::Group2DPtr Draw();
  virtual void Constructor();
  // NilObjectException without a graph, before anything changes.
  virtual void CalculateSize(float x, float y, float width, float height, Chart123Graph* graph);
  virtual void Setup(int32_t chartType);

 private:
  void DrawBackground();
  void DrawGrid();
  void DrawYAxis();
  // The interval size and scale, false when the layer has no interval or value range to
  // draw (fewer than one interval, a range of 0).
  bool Degenerate(double intervalSize) const;
  double Range() const;

  fw::Group2DPtr GridObjs;
};

using Chart123GridPtr = std::shared_ptr<Chart123Grid>;

}  // namespace charts
