/*
 * Draws a chart from shared parts: a main data table and an overlay data table, a grid, a graph, a
 * theme, and ThemeStyle boxes for the whole chart, its background, its legend and its title.
 * Constructor creates these parts. Draw places the chart, copies each row's style into the theme,
 * lays out the title, legend and plot area in CalculateSizes, then draws the background, the
 * title, the main graph and an optional overlay. The overlay uses the same graph object with its
 * table swapped. ExportChart and Print render through Draw into an off-screen 24-bit picture.
 */
#include "charts/Chart123.h"

#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"
#include "framework/Dialogs.h"
#include "framework/Errors.h"
#include "framework/ExportPicture.h"

namespace charts {

// Constructor creates every part that Draw needs, so it must run before Draw, ExportChart or
// Print; the default theme is set last, once ChartTheme exists.
void Chart123::Constructor() {
  ChartData = std::make_shared<Chart123Data>();
  ChartGrid = std::make_shared<Chart123Grid>();
  ChartGrid->Constructor();
  ChartGraph = std::make_shared<Chart123Graph>();
  ChartGraph->Constructor();
  ChartTheme = std::make_shared<Chart123Theme>();
  MultiChartData = std::make_shared<Chart123Data>();
  Style = std::make_shared<ThemeStyle>();
  BackGround = std::make_shared<ThemeStyle>();
  ChartLegend = std::make_shared<ThemeStyle>();
  ChartTitle = std::make_shared<ThemeStyle>();
  ChartType = 1;
  ChartTheme->SetDefaultTheme();
}

void Chart123::Draw(fw::Graphics& g, int32_t left, int32_t top, int32_t width, int32_t height) {
  g.ClearRect(0, 0, 2.0 * width, 2.0 * height);
  // Every part is checked before any layout, so a half-built chart throws instead of dereferencing
  // a missing part.
  if (!Style || !ChartGrid || !ChartGraph || !ChartGraph->Style || !BackGround || !ChartTitle)
    throw fw::NilObjectException("Chart: missing part");
  Style->x = float(left);
  Style->y = float(top);
  Style->width = float(width);
  Style->height = float(height);
  ChartGrid->Setup(ChartType);
  SetChartTheme();
  CalculateSizes();
  if (BackGround->Visible) {
    auto back = std::make_shared<fw::Group2D>();
    modThemeStyle::DrawFill(*back, *BackGround);
    g.DrawObject(back, 0, 0);
  }
  if (ChartTitle->Visible) g.DrawObject(DrawChartTitle(), 0, 0);
  // The main table is checked only after the background and title are on g, so a missing table
  // throws with those already drawn.
  if (!ChartData) throw fw::NilObjectException("Chart: no data table");
  // The stacked kinds read the stacked range of the main data too.
  ChartData->CalculateStackedMinMax();
  // The graph draws with its own style, so the chart style's gradient, shadow and transparency are
  // copied to it on every Draw.
  ChartGraph->ChartData = ChartData;
  ChartGraph->Style->Gradient = Style->Gradient;
  ChartGraph->Style->Shadow = Style->Shadow;
  ChartGraph->Style->FillTransparent = Style->FillTransparent;
  g.DrawObject(ChartGraph->Draw(g, ChartType), 0, 0);
  // After a Draw that includes an overlay, ChartGraph->ChartData still points at MultiChartData.
  if (MultiChartType > 0) {
    if (!MultiChartData) throw fw::NilObjectException("Chart: no overlay data table");
    MultiChartData->CalculateStackedMinMax();
    ChartGraph->ChartData = MultiChartData;
    g.DrawObject(ChartGraph->Draw(g, MultiChartType), 0, 0);
  }
}

// A margin of 2 is kept on every side. Worked example for a 400 by 300 chart with a visible,
// titled title: the plot area starts at 396 by 296 and drops to 396 by 236, with its top at 62.
// Legend sizes come from the whole chart, not from the remaining area.
void Chart123::CalculateSizes() {
  float left = 2, top = 2;
  float plotWidth = Style->width - 4, plotHeight = Style->height - 4;
  BackGround->x = Style->x;
  BackGround->y = Style->y;
  BackGround->width = Style->width;
  BackGround->height = Style->height;
  if (!ChartTitle->Text.isEmpty() && ChartTitle->Visible) {
    ChartTitle->height = 60;
    ChartTitle->width = Style->width;
    ChartTitle->fontsize = 20;
    ChartTitle->x = 2;
    ChartTitle->y = 2;
    plotHeight -= 60;
    top = 2 + 60;
  }
  if (ChartLegend->Visible) {
    ThemeStyle& legend = *ChartLegend;
    legend.x = left;
    legend.y = top;
    legend.width = plotWidth;
    legend.height = plotHeight;
    legend.BorderSpaceHorz = 10;
    legend.BorderSpaceVert = 10;
    if (legend.Align == 2 || legend.Align == 3) {
      legend.height = float(Style->height * 0.1);
      modThemeStyle::BufferObject(legend);
      if (legend.Align == 3) {
        // Align 3 places the legend at the bottom of the remaining area and leaves top alone;
        // Align 2 places it at the top and pushes the plot down.
        legend.y = top + plotHeight - legend.height;
      } else {
        legend.y = top;
        top += legend.height;
      }
      legend.fontsize = fw::ToInt32(legend.height * 0.2);
      plotHeight -= legend.height;
    } else if (legend.Align == 0 || legend.Align == 1) {
      legend.width = float(Style->width * 0.15);
      modThemeStyle::BufferObject(legend);
      if (legend.Align == 1) {
        legend.x = left + plotWidth - legend.width;
      } else {
        legend.x = left;
        left += legend.width;
      }
      plotWidth -= legend.width;
    }
  }
  if (ChartGrid->Style->Visible) ChartGrid->CalculateSize(left, top, plotWidth, plotHeight, ChartGraph.get());
}

void Chart123::SetChartTheme() {
  const auto theme = [this](Chart123Data& data, int32_t firstNumber) {
    // Rows() is treated as the last row index, so RowStyleName and RowStyle need Rows() + 1
    // entries; .at throws std::out_of_range if either vector is shorter.
    for (int32_t i = 0; i <= data.Rows(); ++i) {
      QString name = data.RowStyleName.at(size_t(i));
      // Unnamed rows get numbered names: the main table's first row becomes row1 and the overlay's
      // first row becomes row6.
      if (name.isEmpty()) name = "row" + QString::number(i + firstNumber);
      const ThemeStylePtr& style = data.RowStyle.at(size_t(i));
      if (!style) throw fw::NilObjectException("Chart: a data row without a style");
      ChartTheme->SetThemeStyle(name, *style);
    }
  };
  if (!ChartTheme || !ChartData || !MultiChartData) throw fw::NilObjectException("Chart: no theme or data");
  theme(*ChartData, 1);
  theme(*MultiChartData, 6);
}

fw::Group2DPtr Chart123::DrawChartTitle() {
  auto group = std::make_shared<fw::Group2D>();
  auto s = std::make_shared<fw::StringShape>();
  s->X = ChartTitle->width / 2;
  s->Y = ChartTitle->height / 2;
  s->Text = ChartTitle->Text;
  s->Bold = true;
  s->TextSize = ChartTitle->fontsize;
  group->Append(s);
  return group;
}

fw::Group2DPtr Chart123::DrawLegend(fw::Graphics& g) {
  auto fill = std::make_shared<fw::Group2D>();
  modThemeStyle::DrawFill(*fill, *ChartLegend);
  g.DrawObject(fill, 0, 0);
  const ThemeStyle& legend = *ChartLegend;
  // Worked example for Align 2, a legend 500 wide and Rows() of 3: n is 4, pad is 25, step is
  // 118.75, and the first marker sits at legend.x + 12.5. An Align outside 0 to 3 draws the fill
  // and an empty marker group.
  const int32_t n = ChartData->Rows() + 1;
  const bool inRow = legend.Align == 2 || legend.Align == 3;
  const bool inColumn = legend.Align == 0 || legend.Align == 1;
  double x = 0, y = 0, step = 0;
  if (inRow) {
    const double pad = legend.width * 0.05;
    step = (legend.width - pad) / n;
    x = legend.x + pad / 2;
    y = legend.y + legend.height / 2.0;
  } else if (inColumn) {
    const double pad = legend.height * 0.05;
    step = (legend.height - pad) / n;
    x = legend.x + 15.0;
    y = legend.y + pad / 2 + step / 2;
  }
  auto markers = std::make_shared<fw::Group2D>();
  if (inRow || inColumn) {
    for (int32_t i = 0; i <= ChartData->Rows(); ++i) {
      const ThemeStylePtr& style = ChartData->RowStyle.at(size_t(i));
      modThemeStyle::DrawDataPoint(*markers, ChartData->RowDataPointer.at(size_t(i)), RGB(0, 0, 0),
                                   style ? style->FillColor : RGB(0, 0, 0), fw::ToInt32(x), fw::ToInt32(y), 15, 15,
                                   QString());
      const QString& title = ChartData->RowTitle.at(size_t(i));
      if (inRow) {
        g.DrawString(title, fw::ToInt32(x + 15), fw::ToInt32(y + 5), step);
        x += step;
      } else {
        g.DrawString(title, x, y, legend.width);
        y += step;
      }
    }
  }
  g.DrawObject(markers, 0, 0);
  return markers;
}

void Chart123::ExportChart(float width, float height) {
  // Both sizes are rounded by fw::ToInt32, and a size at which the picture cannot be made throws.
  fw::PicturePtr picture = fw::Picture::New(fw::ToInt32(width), fw::ToInt32(height), 24);
  if (!picture) throw fw::NilObjectException("ExportChart: no picture of that size");
  Draw(picture->Graphics(), 0, 0, fw::ToInt32(width), fw::ToInt32(height));
  fw::ExportPicture(picture);
}

void Chart123::Print(fw::Window*) {
  const std::shared_ptr<fw::Graphics> page = fw::OpenPrinterDialog();
  if (!page) return;  // cancelled
  // One page: the chart rendered at the page's size and placed at its corner. Copies
  // are the print system's.
  fw::PicturePtr picture = fw::Picture::New(page->Width(), page->Height(), 24);
  if (!picture) throw fw::NilObjectException("Print: no picture of the page's size");
  Draw(picture->Graphics(), 0, 0, page->Width(), page->Height());
  page->DrawPicture(picture.get(), 0, 0);
}

}  // namespace charts
