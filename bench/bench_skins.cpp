// One live-resize step of the study window at a maximised size: the question area's
// picture made anew at the canvas's size (DrawMyCanvas) and the window's paint (the
// window picture stretched over it), against plain QPainter drawing the same two
// stretches into images of the same sizes. Both run in the same process; compare the
// medians.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "BenchBank.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Graphics.h"
#include "framework/Speech.h"
#include "study/frmMain.h"

namespace {

// The maximised size of the study window on a 1920 x 1080 screen.
constexpr int kWidth = 1920;
constexpr int kHeight = 1050;
const char* const kSkin = "Beach 3";
const char* const kWindowPicture = "Beach3.jpg";
const char* const kQuestionAreaPicture = "Beach3c.jpg";

frmMain* StudyWindowAtMaximisedSize() {
  fw::App::Instance().Dispatch([] {
    fw::Get<frmContents>().txtSkin->SetText(kSkin);
    bench::ChooseChapter("All", "3All");
    frmMain& m = fw::Get<frmMain>();
    m.Show();
    m.SetSize(kWidth, kHeight);
    return true;
  });
  QApplication::processEvents();
  return fw::Existing<frmMain>();
}

void BM_StudyWindowResizeStep(benchmark::State& state) {
  frmMain* m = StudyWindowAtMaximisedSize();
  if (!m || !fw::Picture::FromResources(kQuestionAreaPicture)) {
    state.SkipWithError("no study window or no skin pictures");
    return;
  }
  QImage window(m->Width(), m->Height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    m->DrawMyCanvas();
    fw::Graphics g(&window);
    m->NotifyPaint(g);  // the whole window paint: its backdrop, then the skin picture
    benchmark::DoNotOptimize(m->Canvas1->Backdrop().get());
  }
  state.counters["canvas_w"] = m->Canvas1->Width();
  state.counters["canvas_h"] = m->Canvas1->Height();
}
BENCHMARK(BM_StudyWindowResizeStep)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_QPainterSameTwoStretches(benchmark::State& state) {
  frmMain* m = StudyWindowAtMaximisedSize();
  const fw::PicturePtr area = fw::Picture::FromResources(kQuestionAreaPicture);
  const fw::PicturePtr back = fw::Picture::FromResources(kWindowPicture);
  if (!m || !area || !back) {
    state.SkipWithError("no study window or no skin pictures");
    return;
  }
  const int cw = m->Canvas1->Width(), ch = m->Canvas1->Height();
  QImage window(m->Width(), m->Height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QImage canvas(cw, ch, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter p(&canvas);
      p.drawImage(QRectF(0, 0, cw, ch), area->Image(), QRectF(0, 0, area->Width(), area->Height()));
    }
    {
      QPainter p(&window);
      p.drawImage(QRectF(0, 0, window.width(), window.height()), back->Image(),
                  QRectF(0, 0, back->Width(), back->Height()));
    }
    benchmark::DoNotOptimize(canvas.constBits());
  }
}
BENCHMARK(BM_QPainterSameTwoStretches)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  if (!bench::LayBankInHome(app.Home(), {.chapterRows = bench::kChapters})) return 1;
  // The skin pictures lie in the application folder the build lays out beside the
  // benchmarks' folder (or where HW_APP_DIR says).
  const QByteArray given = qgetenv("HW_APP_DIR");
  fw::App::Instance().SetApplicationFolder(
      given.isEmpty() ? QDir(QApplication::applicationDirPath() + "/../app").absolutePath() : QString(given));
  return bench::RunQuietBenchmarks(argc, argv);
}
