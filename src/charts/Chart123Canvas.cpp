/*
 * Hosts a Chart123 in a framework canvas control. The open event builds the chart and calls its
 * Constructor before setting the theme, grid, background, title and legend, because those members
 * exist only after Constructor. Painting reuses the kept picture pblp while its size matches the
 * target. Otherwise it calls Redraw, which renders the chart into a fresh picture, halves it when
 * AntiAlisis is on, and asks for a refresh.
 */
#include "charts/Chart123Canvas.h"

#include "charts/modThemeStyle.h"
#include "framework/Conversions.h"
#include "framework/Errors.h"
#include "framework/Window.h"

namespace charts {

Chart123Canvas::Chart123Canvas() {
  On(fw::events::kOpen, [this] { Event_Open(); });
}

void Chart123Canvas::Register() {
  fw::Window::RegisterControlKind("Chart123Canvas", [] { return std::make_unique<Chart123Canvas>(); });
}

// Any value other than True, in any letter case, turns AntiAlisis off; other property names go to
// the base canvas.
bool Chart123Canvas::ApplyProperty(const QString& name, const QString& value) {
  if (name == "AntiAlisis") {
    AntiAlisis = value.compare("True", Qt::CaseInsensitive) == 0;
    return true;
  }
  return fw::Canvas::ApplyProperty(name, value);
}

void Chart123Canvas::PaintCanvas(fw::Graphics& g) { Event_Paint(g); }

void Chart123Canvas::Event_Open() {
  iChart123 = std::make_shared<Chart123>();
  iChart123->Constructor();
  iChart123->ChartTheme->SetBlueTheme();
  iChart123->ChartType = 1;

  // The grid shares the chart's data set, so its value labels follow the same values the graph
  // draws.
  Chart123Grid& grid = *iChart123->ChartGrid;
  grid.ChartData = iChart123->ChartData;
  grid.Intervals = 18;
  grid.Style->FillColor = RGB(255, 255, 255);
  grid.Style->BorderWidth = 2;
  grid.AltColor = RGB(92, 197, 109);
  grid.AltColorTransparent = 70;

  ThemeStyle& back = *iChart123->BackGround;
  back.Visible = true;
  back.FillTransparent = 100;
  back.Gradient = true;
  back.GradientColor = RGB(186, 204, 225);
  back.FillColor = RGB(48, 97, 163);

  iChart123->ChartTitle->Text = QString(39, ' ');
  iChart123->ChartTitle->Visible = true;

  ThemeStyle& legend = *iChart123->ChartLegend;
  legend.Align = 3;
  legend.Gradient = true;
  legend.FillColor = RGB(48, 97, 163);
  legend.BorderWidth = 2;
  legend.GradientColor = RGB(186, 204, 225);
  legend.BorderTransparent = 100;
  legend.Visible = true;

  iChart123->Style->Gradient = false;
  iChart123->Style->Shadow = false;
}

void Chart123Canvas::Event_Paint(fw::Graphics& g) {
  if (pblp && pblp->Width() == g.Width() && pblp->Height() == g.Height()) {
    g.DrawPicture(pblp.get(), 0, 0);
    return;
  }
  Redraw();
  // This paint is the control's own drawing: show the new picture at once.
  if (pblp) g.DrawPicture(pblp.get(), 0, 0);
}

void Chart123Canvas::Redraw() {
  if (!iChart123) throw fw::NilObjectException("Chart123Canvas.Redraw: the control has not opened");
  int width = Width(), height = Height();
  // At double size a 300 by 200 control renders 600 by 400, and ScalePictureHalf brings the
  // picture back to 300 by 200, so the next paint's size check can match.
  if (AntiAlisis) width *= 2, height *= 2;
  pblp = fw::Picture::New(width, height, 24);
  if (!pblp) return;  // a control of no size shows nothing
  iChart123->Draw(pblp->Graphics(), 0, 0, width, height);
  if (AntiAlisis) pblp = modThemeStyle::ScalePictureHalf(pblp);
  Refresh();
}

}  // namespace charts
