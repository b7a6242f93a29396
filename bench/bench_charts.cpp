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
// image of the same size, each with the plain call that paints what it shows.
//
// The layer paints charts on the program's one thread, where the toolkit's raster engine
// hands long runs of blended spans to its own pool threads and waits for them; the
// reference paints on one of those pool threads, where the engine fills the spans itself,
// so that its time is the fills and not the hand-overs. Processor times are the whole
// process's, so both sides count every thread's work.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <QPolygonF>
#include <QSemaphore>
#include <QThreadPool>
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

// The shape's colours at its opacities, its pen at its border width (none without a
// border) and its brush (none without a fill).
QColor Seen(QColor c, double percent) {
  c.setAlphaF(std::clamp(percent, 0.0, 100.0) / 100.0);
  return c;
}
void PenAndBrush(QPainter& p, const fw::Object2D& s) {
  if (s.BorderWidth > 0 && s.Border > 0) p.setPen(QPen(Seen(s.BorderColor, s.Border), s.BorderWidth));
  else p.setPen(Qt::NoPen);
  if (s.Fill > 0) p.setBrush(Seen(s.FillColor, s.Fill));
  else p.setBrush(Qt::NoBrush);
}

// The cheapest QPainter call that paints what each shape shows, without the layer: boxes
// filled (a see-through border as the one ring it covers, since Qt strokes a see-through
// pen through a much slower path), figures as polygons or lines, arcs as pies, ovals as
// ellipses, texts at their size; colours at the shapes' opacities and pens at their widths.
void BareFill(QPainter& p, const fw::Object2D& shape, int& count) {
  if (auto* g = dynamic_cast<const fw::Group2D*>(&shape)) {
    for (int i = 0; i < g->Count(); ++i) BareFill(p, *g->Item(i), count);
    return;
  }
  ++count;
  if (auto* f = dynamic_cast<const fw::FigureShape*>(&shape)) {
    PenAndBrush(p, *f);
    if (f->Count() == 1) {
      const fw::Segment& s = f->Segments().front();
      p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    } else {
      QPolygonF poly;
      for (const fw::Segment& s : f->Segments()) poly << QPointF(s.x1, s.y1) << QPointF(s.x2, s.y2);
      p.drawPolygon(poly);
    }
  } else if (auto* s = dynamic_cast<const fw::StringShape*>(&shape)) {
    QFont font = p.font();
    if (font.pointSizeF() != s->TextSize) {
      font.setPointSizeF(std::clamp(s->TextSize, 1.0, 500.0));
      p.setFont(font);
    }
    p.setPen(Seen(s->FillColor, s->Fill));
    p.drawText(QPointF(s->X, s->Y), s->Text);
  } else if (auto* r = dynamic_cast<const fw::RectShape*>(&shape)) {
    const QRectF box = QRectF(r->X - r->Width / 2, r->Y - r->Height / 2, r->Width, r->Height).normalized();
    if (auto* a = dynamic_cast<const fw::ArcShape*>(&shape)) {
      PenAndBrush(p, *a);
      p.drawPie(box, int(-a->StartAngle * 2880 / std::numbers::pi), int(-a->ArcAngle * 2880 / std::numbers::pi));
    } else if (dynamic_cast<const fw::OvalShape*>(&shape)) {
      PenAndBrush(p, *r);
      p.drawEllipse(box);
    } else {
      auto* rr = dynamic_cast<const fw::RoundRectShape*>(&shape);
      const double rx = rr ? std::max(0.0, rr->CornerWidth / 2) : 0, ry = rr ? std::max(0.0, rr->CornerHeight / 2) : 0;
      const bool border = r->BorderWidth > 0 && r->Border > 0;
      if (border && r->Border < 100) {
        if (r->Fill > 0) p.fillRect(box, Seen(r->FillColor, r->Fill));
        const double h = r->BorderWidth / 2;
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(box.adjusted(-h, -h, h, h), rx > 0 ? rx + h : 0, ry > 0 ? ry + h : 0);
        ring.addRoundedRect(box.adjusted(h, h, -h, -h), std::max(0.0, rx - h), std::max(0.0, ry - h));
        p.fillPath(ring, Seen(r->BorderColor, r->Border));
      } else if (border || rx > 0 || ry > 0) {
        PenAndBrush(p, *r);
        p.drawRoundedRect(box, rx, ry);
      } else if (r->Fill > 0) {
        p.fillRect(box, Seen(r->FillColor, r->Fill));
      }
    }
  }
}

// Fills every shape the chart drew in its last drawing into a new image; the number of
// shapes. Painted on one of the toolkit's pool threads: from any other thread the toolkit
// hands each long run of blended spans to its pool and waits, which would time the
// hand-overs rather than the fills.
int BareChart(const std::vector<fw::Object2DPtr>& drawn) {
  QImage image(622, 332, QImage::Format_RGB32);
  image.fill(Qt::white);
  int count = 0;
  QSemaphore done;
  QThreadPool::globalInstance()->start([&] {
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setFont(QFont("Sans", 12));
      for (const auto& shape : drawn) BareFill(p, *shape, count);
    }
    done.release();
  });
  done.acquire();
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
  bench::Pair pair("chart of 40 chapters", bench::Pair::Cpu::Process);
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
  bench::Pair pair("chart type " + std::to_string(kind), bench::Pair::Cpu::Process);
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
