/*
 * Dispatches a chart kind to the matching drawing routine and collects the resulting shapes in
 * ChartObjs. Draw starts a new group and resets the depth shifts on each call, so nothing carries
 * over between draws.
 */
#include "charts/Chart123Graph.h"

#include "framework/Errors.h"

namespace charts {

fw::Group2DPtr Chart123Graph::Draw(fw::Graphics& g, int32_t chartType) {
  ChartObjs = std::make_shared<fw::Group2D>();
  gChart = &g;
  X3D = 0;
  Y3D = 0;
  // Only kinds 1 to 17 need the data set and style; any other kind returns the empty group without
  // checking them.
  if (chartType >= 1 && chartType <= 17) {
    if (!ChartData || !Style) throw fw::NilObjectException("Graph: no data set or style");
  }
  switch (chartType) {
    case 1: DrawColumnChart(false); break;
    case 2: DrawStackedColumnChart(false); break;
    case 3: DrawBarChart(false); break;
    case 4: DrawStackedBarChart(false); break;
    case 5: DrawLineChart(); break;
    case 6: DrawAreaChart(); break;
    case 7: DrawStackedAreaChart(); break;
    case 8: DrawPieChart(false); break;
    case 9: DrawScatterChart(); break;
    case 10: DrawColumnChart(true); break;
    case 11: DrawStackedColumnChart(true); break;
    case 12: DrawBarChart(true); break;
    case 13: DrawStackedBarChart(true); break;
    case 14:
    case 15:
    case 16:
      X3D = -6;
      Y3D = 12;
      if (chartType == 14) DrawLineChart();
      else if (chartType == 15) DrawAreaChart();
      else DrawStackedAreaChart();
      break;
    case 17: DrawPieChart(true); break;
    default: break;
  }
  return ChartObjs;
}

double Chart123Graph::GetStackedScale(float size, bool) const {
  if (!ChartData) throw fw::NilObjectException("Graph: no data set");
  // For a stacked range of -50 to 250 spread over 300 units, the scale is 300 / 300 = 1.
  return double(size) / (ChartData->StackedMaxValue - ChartData->StackedMinValue);
}

const ThemeStyle& Chart123Graph::RowStyleOf(int32_t r) const {
  // The index is checked against RowStyle alone, so a row passes as long as that array has the
  // slot.
  if (r < 0 || r >= int32_t(ChartData->RowStyle.size()))
    throw fw::OutOfBoundsException(QString("Graph: no series %1").arg(r));
  const ThemeStylePtr& s = ChartData->RowStyle[size_t(r)];
  if (!s) throw fw::NilObjectException(QString("Graph: series %1 has no style").arg(r));
  return *s;
}

}  // namespace charts
