#pragma once
// One chart: a data set drawn as one of the seventeen graph kinds, optionally with a
// second data set drawn over it, on a background under an optional title strip, with a
// share of the area set aside for a legend. Draw lays it out and paints it into any
// Graphics; every Draw prepares the grid, themes the rows and builds the shapes anew.

#include "charts/Chart123Data.h"
#include "charts/Chart123Graph.h"
#include "charts/Chart123Grid.h"
#include "charts/Chart123Theme.h"
#include "charts/ThemeStyle.h"
#include "framework/Graphics.h"

namespace fw {
class Window;
}

namespace charts {

class Chart123 {
 public:
  virtual ~Chart123() = default;

  Chart123DataPtr ChartData;
  int32_t ChartType = 0;
  Chart123GraphPtr ChartGraph;
  Chart123GridPtr ChartGrid;
  ThemeStylePtr Style;
  ThemeStylePtr ChartTitle;
  ThemeStylePtr BackGround;
  Chart123ThemePtr ChartTheme;
  ThemeStylePtr ChartLegend;
  Chart123DataPtr MultiChartData;
  int32_t MultiChartType = 0;

  virtual void Draw(fw::Graphics& g, int32_t left, int32_t top, int32_t width, int32_t height);
  virtual void Constructor();
  virtual fw::Group2DPtr DrawChartTitle();
  virtual void CalculateSizes();
  virtual void SetChartTheme();
  // Renders into a new picture of that size and offers it for saving.
  virtual void ExportChart(float width, float height);
  virtual fw::Group2DPtr DrawLegend(fw::Graphics& g);
  // Prints the chart on one page; nothing when the print dialog is cancelled.
  virtual void Print(fw::Window* parent);

 private:
  float nScaleHeight = 0;
  float nScaleWidth = 0;
};

using Chart123Ptr = std::shared_ptr<Chart123>;

}  // namespace charts
