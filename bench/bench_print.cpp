// Printing a 2,000-question test with answers and notes to a PDF file through the
// printing center, paired in one run with a floor: the same 2,000 rows read by raw SQL,
// each item's texts built and drawn by a bare QPainter on a QPdfWriter on the same page
// layout (title, footer and page number on every page, the body wrapped at 468 points,
// an item moved to a new page when it and 13 lines do not fit). Both sides build their
// texts inside the timing and write PDF files of their own; both files are checked for
// their pages.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "BenchBank.h"
#include "BenchPairs.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Printing.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

namespace {

constexpr int kPrinted = 2000;

QString OursPath() { return QDir::tempPath() + "/hosewise-bench-print-ours.pdf"; }
QString FloorPath() { return QDir::tempPath() + "/hosewise-bench-print-floor.pdf"; }

// Every print dialog is answered with a letter-size PDF file, every question with No.
class PdfDialogs : public bench::QuietDialogs {
 public:
  bool AskYesNo(const QString&) override { return false; }
  std::shared_ptr<fw::Graphics> PrintDialog() override { return fw::PdfPage(OursPath(), 612, 792); }
};

// The printing center over a study window whose set is the bank's first 2,000 questions.
frmMain& StudyWindowOf2000() {
  frmMain* main = nullptr;
  fw::App::Instance().Dispatch([&] {
    bench::ChooseChapter("All", "3All");
    main = &fw::Get<frmMain>();
    main->rs = main->KT9D.SQLSelect("SELECT * FROM Questions ORDER BY rowid LIMIT 2000");
    fw::Get<frmBuild>();
    return true;
  });
  return *main;
}

// The pages of a PDF file: its page objects.
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray pdf = f.readAll();
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
    if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
  return pages;
}

QString Column(sqlite3_stmt* st, int i) {
  const auto* text = reinterpret_cast<const char16_t*>(sqlite3_column_text16(st, i));
  return text ? QString::fromUtf16(text, sqlite3_column_bytes16(st, i) / 2) : QString();
}

// The floor: raw SQL, each item's texts built, and a bare painter on a PDF writer.
struct Floor {
  QString typeface;
  double bodySize = 10;
  QString title;

  void Print(sqlite3* db) const {
    QPdfWriter writer(FloorPath());
    writer.setResolution(72);  // one unit a point, as the program's page graphics draw
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(612, 792), QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter p(&writer);
    QFont body(typeface);
    body.setPointSizeF(bodySize);
    QFont titleFont(typeface), footerFont(typeface);
    titleFont.setPointSizeF(15);
    footerFont.setPointSizeF(10);
    const QFontMetricsF fm(body, &writer);
    const double line = fm.lineSpacing();
    const double pageHeight = 792;
    auto height = [&](const QString& text) {
      return p.boundingRect(QRectF(50, 0, 468, 1e6), Qt::TextWordWrap, text).height();
    };
    int page = 1;
    auto pageStart = [&] {
      p.setFont(titleFont);
      p.drawText(QPointF(50, 20), title);
      p.setFont(footerFont);
      p.drawText(QPointF(50, 730), QStringLiteral("Larkspoint Software"));
      p.drawText(QPointF(300, 730), QString::number(page));
      p.setFont(body);
    };
    double y = 50;
    auto draw = [&](const QString& text, bool gap) {
      const double h = height(text);
      p.drawText(QRectF(50, y - fm.ascent(), 468, h), Qt::TextWordWrap, text);
      y += int(h);
      if (gap) y += int(line);
    };
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT Question, A, B, C, D, Answer, Memo FROM Questions ORDER BY rowid LIMIT 2000", -1,
                       &st, nullptr);
    int item = 0;
    pageStart();
    while (sqlite3_step(st) == SQLITE_ROW) {
      const QString itemText = QString::number(++item) + ") " + Column(st, 0);
      p.setFont(body);
      if (pageHeight < y + height(itemText) + 13 * line) {
        writer.newPage();
        ++page;
        y = 50;
        pageStart();
      }
      draw(itemText, true);
      draw("A) " + Column(st, 1), false);
      draw("B) " + Column(st, 2), false);
      draw("C) " + Column(st, 3), false);
      draw("D) " + Column(st, 4), true);
      draw("Answer -->  " + Column(st, 5), true);
      draw("Notes) " + Column(st, 6), true);
    }
    sqlite3_finalize(st);
  }
};

void BM_PrintTestWithAnswersAndNotesPair(benchmark::State& state) {
  frmMain& main = StudyWindowOf2000();
  if (!main.rs || main.rs->RecordCount() != kPrinted) {
    state.SkipWithError("the study window holds no set of 2,000 questions");
    return;
  }
  frmBuild& build = fw::Get<frmBuild>();
  Floor floor{build.txtFont->Text(), build.txtPrintFont->Text().toDouble(), build.txtTestTitle->Text()};
  if (floor.typeface == "System") floor.typeface = QApplication::font().family();
  bench::RawConnection raw(data::StudyDatabasePath(), false);
  if (!raw.ok()) {
    state.SkipWithError("no raw connection");
    return;
  }
  bench::Pair pair("print 2,000 questions with answers and notes");
  for (auto _ : state) {
    QFile::remove(OursPath());
    QFile::remove(FloorPath());
    pair.Ours([] {
      fw::App::Instance().Dispatch([] {
        fw::Get<frmBuild>().PrintAnswersAndNotes();
        return true;
      });
    });
    pair.Reference([&] { floor.Print(raw.db()); });
  }
  const int ours = PdfPages(OursPath()), floorPages = PdfPages(FloorPath());
  if (main.txtN->Text() != QString::number(kPrinted)) state.SkipWithError("not every question was printed");
  if (ours < 2 || floorPages < 2) state.SkipWithError("a PDF file has no pages");
  pair.Report(state, "pages: ours " + std::to_string(ours) + ", floor " + std::to_string(floorPages));
}
BENCHMARK(BM_PrintTestWithAnswersAndNotesPair)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  if (!bench::LayBankInHome(app.Home())) return 1;
  PdfDialogs dialogs;
  return bench::RunBenchmarksAnswering(argc, argv, dialogs);
}
