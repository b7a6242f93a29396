#pragma once
// The graph renderer as the chart kit uses it: the data set drawn, the plot box with the
// graph options, and the two axis strips the grid hands over. Draw returns a new group
// of the graph's shapes and paints nothing itself.

#include "charts/Chart123Data.h"
#include "charts/ThemeStyle.h"
#include "framework/Shapes.h"

namespace charts {

class Chart123Graph {
 public:
  virtual ~Chart123Graph() = default;

  Chart123DataPtr ChartData;
  ThemeStylePtr Style;
  ThemeStylePtr xAxis;
  ThemeStylePtr yAxis;

  virtual void Constructor() { Style = std::make_shared<ThemeStyle>(); }
  // Kinds 1 to 17; any other kind gives an empty group.
  virtual fw::Group2DPtr Draw(fw::Graphics& g, int32_t kind);

 protected:
  fw::Group2DPtr mShapes;
};

using Chart123GraphPtr = std::shared_ptr<Chart123Graph>;

}  // namespace charts
