// The chart kit and its renderers against bare work.
//
// BM_ChartOfFortyChaptersPair: the results of 20,000 sessions over 40 chapters averaged
// per chapter through the layer's record set, a data table of 40 rows themed through the
// fallback, and the canvas's Redraw at 622 x 332 (3D columns); its reference replays the
// same statements on a raw connection, stepped to the end, and fills the same shapes with
// a bare QPainter into a 622 x 332 image.
//
// BM_ChartTypePair/N: chart type N with 10 series x 12 categories (gradient and shadow
// on where the type honours them) built and painted by the canvas's Redraw into its
// 622 x 332 picture; its reference fills the same shapes with a bare QPainter into an
// image of the same size.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <numbers>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "charts/Chart123Canvas.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "framework/Shapes.h"
#include "framework/Window.h"

namespace {

class wndBenchChart : public fw::Window {
 public:
  charts::Chart123Canvas* Chart1 = nullptr;
  void Layout() override { SetSize(660, 360); }
  void CreateControls() override {
    charts::Chart123Canvas::Register();
    ApplyDesign({{"Chart1", "Chart123Canvas", "", 10, 10, 622, 332, "", true, true, "", {}}});
    Bind(Chart1, "Chart1");
  }
};

// The cheapest QPainter call for each shape, without the layer: boxes filled, figures as
// polygons or lines, arcs as pies, texts in one font.
void BareFill(QPainter& p, const fw::Object2D& shape, int& count) {
  if (auto* g = dynamic_cast<const fw::Group2D*>(&shape)) {
    for (int i = 0; i < g->Count(); ++i) BareFill(p, *g->Item(i), count);
    return;
  }
  ++count;
  if (auto* f = dynamic_cast<const fw::FigureShape*>(&shape)) {
    p.setPen(f->BorderColor);
    if (f->Count() == 1) {
      const fw::Segment& s = f->Segments().front();
      p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    } else {
      QPolygonF poly;
      for (const fw::Segment& s : f->Segments()) poly << QPointF(s.x1, s.y1) << QPointF(s.x2, s.y2);
      p.setBrush(f->FillColor);
      p.drawPolygon(poly);
    }
  } else if (auto* s = dynamic_cast<const fw::StringShape*>(&shape)) {
    p.setPen(s->FillColor);
    p.drawText(QPointF(s->X, s->Y), s->Text);
  } else if (auto* r = dynamic_cast<const fw::RectShape*>(&shape)) {
    const QRectF box = QRectF(r->X - r->Width / 2, r->Y - r->Height / 2, r->Width, r->Height).normalized();
    if (auto* a = dynamic_cast<const fw::ArcShape*>(&shape)) {
      p.setPen(a->BorderColor);
      p.setBrush(a->FillColor);
      p.drawPie(box, int(-a->StartAngle * 2880 / std::numbers::pi), int(-a->ArcAngle * 2880 / std::numbers::pi));
    } else if (dynamic_cast<const fw::OvalShape*>(&shape)) {
      p.setPen(r->BorderColor);
      p.setBrush(r->FillColor);
      p.drawEllipse(box);
    } else {
      p.fillRect(box, r->FillColor);
    }
  }
}

// Fills every shape the chart drew in its last drawing into a new image; the number of
// shapes.
int BareChart(const std::vector<fw::Object2DPtr>& drawn) {
  QImage image(622, 332, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(QFont("Sans", 12));
  int count = 0;
  for (const auto& shape : drawn) BareFill(p, *shape, count);
  return count;
}

// The groups the chart draws, read from a recording of the same drawing.
std::vector<fw::Object2DPtr> DrawnGroups(charts::Chart123& chart) {
  auto rec = fw::Graphics::Recording(622, 332);
  chart.Draw(*rec, 0, 0, 622, 332);
  return rec->DrawnObjects();
}

void BM_ChartOfFortyChaptersPair(benchmark::State& state) {
  charts::Chart123Canvas& canvas = *fw::Get<wndBenchChart>().Chart1;
  canvas.iChart123->ChartType = 10;
  fw::Database db(data::StudyDatabasePath());
  if (!db.Connect()) return state.SkipWithError("no connection");
  bench::RawConnection raw(data::StudyDatabasePath(), false);
  if (!raw.ok()) return state.SkipWithError("no raw connection");
  bench::Pair pair("chart of 40 chapters");
  std::vector<fw::Object2DPtr> drawn;
  int shapes = 0;
  for (auto _ : state) {
    bench::SqlTrace::Start();
    pair.Ours([&] {
      auto data = std::make_shared<charts::Chart123Data>();
      for (int c = 1; c <= bench::kChapters; ++c) {
        const QString name = QString("Chapter %1").arg(c);
        fw::RecordSetPtr rs = db.SQLSelect("SELECT Score FROM Remember WHERE UPPER(Chapter) = ?", name.toUpper());
        double sum = 0;
        int n = 0;
        for (; rs && !rs->Eof(); rs->MoveNext(), ++n) sum += rs->Field("Score").toDouble();
        data->AddRow(name, "", std::vector<double>{n > 0 ? sum / n : 0});
      }
      canvas.iChart123->ChartData = data;
      canvas.Redraw();
    });
    const std::vector<std::string> replay = bench::SqlTrace::Stop();
    if (drawn.empty()) drawn = DrawnGroups(*canvas.iChart123);
    long long values = 0;
    pair.Reference([&] {
      values = raw.Replay(replay);
      shapes = BareChart(drawn);
    });
    if (values < 0) return state.SkipWithError("the replay failed");
  }
  if (canvas.iChart123->ChartData->Rows() != 39) state.SkipWithError("unexpected rows");
  pair.Report(state, std::to_string(shapes) + " shapes");
}
BENCHMARK(BM_ChartOfFortyChaptersPair)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ChartTypePair(benchmark::State& state) {
  const int kind = int(state.range(0));
  charts::Chart123Canvas& canvas = *fw::Get<wndBenchChart>().Chart1;
  charts::Chart123& chart = *canvas.iChart123;
  auto data = std::make_shared<charts::Chart123Data>();
  for (int r = 0; r < 10; ++r) {
    std::vector<double> values;
    for (int c = 0; c < 12; ++c) values.push_back(20 + (r * 37 + c * 53) % 280);
    data->AddRow(QString("Series %1").arg(r + 1), "", values);
    data->RowDataPointer[size_t(r)] = r % 4;
  }
  for (int c = 0; c < 12; ++c) data->ColumnTitle[size_t(c)] = QString("C%1").arg(c + 1);
  chart.ChartData = data;
  chart.ChartType = kind;
  chart.Style->Gradient = true;
  chart.Style->Shadow = true;
  const std::vector<fw::Object2DPtr> drawn = DrawnGroups(chart);
  bench::Pair pair("chart type " + std::to_string(kind));
  int shapes = 0;
  for (auto _ : state) {
    pair.Ours([&] { canvas.Redraw(); });
    pair.Reference([&] { shapes = BareChart(drawn); });
  }
  chart.Style->Gradient = false;
  chart.Style->Shadow = false;
  pair.Report(state, std::to_string(shapes) + " shapes");
}
BENCHMARK(BM_ChartTypePair)->DenseRange(1, 17)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  // 20,000 finished sessions, 500 per chapter, scores 0 to 100.
  return bench::RunOnBank(argc, argv,
                          {.extraSql = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
                                       "INSERT INTO Remember (Chapter, Date, Score) SELECT 'Chapter ' || (i % 40 + 1), "
                                       "'12/1/2026', CAST((i * 37) % 101 AS TEXT) FROM n"});
}
