// Printing a 2,000-question test with answers and notes to a PDF file through the
// printing center, against a floor in the same run: the same text laid out by a minimal
// QTextDocument and printed to a PDF file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>

#include "BenchBank.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "framework/Printing.h"
#include "framework/Speech.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

namespace {

constexpr int kPrinted = 2000;

QString PdfPath() { return QDir::tempPath() + "/hosewise-bench-print.pdf"; }

// Every print dialog is answered with a letter-size PDF file.
class PdfDialogs : public fw::DialogResponder {
 public:
  void MsgBox(const QString&) override {}
  bool AskYesNo(const QString&) override { return false; }
  std::optional<QColor> ChooseColor(const QString&, const QColor&) override { return std::nullopt; }
  QString OpenFile(const QString&, const QStringList&) override { return {}; }
  std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }
  std::shared_ptr<fw::Graphics> PrintDialog() override { return fw::PdfPage(PdfPath(), 612, 792); }
};

// The printing center over a study window whose set is the bank's first 2,000 questions.
frmMain& StudyWindowOf2000() {
  frmMain* main = nullptr;
  fw::App::Instance().Dispatch([&] {
    frmContents& contents = fw::Get<frmContents>();
    contents.txtK->SetText("All");
    contents.txtChapter->SetText("All");
    contents.txtKL->SetText("3All");
    main = &fw::Get<frmMain>();
    main->rs = main->KT9D.SQLSelect("SELECT * FROM Questions ORDER BY rowid LIMIT 2000");
    fw::Get<frmBuild>();
    return true;
  });
  return *main;
}

void BM_PrintTestWithAnswersAndNotes(benchmark::State& state) {
  frmMain& main = StudyWindowOf2000();
  if (!main.rs || main.rs->RecordCount() != kPrinted) {
    state.SkipWithError("the study window holds no set of 2,000 questions");
    return;
  }
  for (auto _ : state) {
    fw::App::Instance().Dispatch([] {
      fw::Get<frmBuild>().PrintAnswersAndNotes();
      return true;
    });
  }
  if (main.txtN->Text() != QString::number(kPrinted)) state.SkipWithError("not every question was printed");
}
BENCHMARK(BM_PrintTestWithAnswersAndNotes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor: the same lines as one plain text document printed to PDF.
void BM_FloorTextDocumentToPdf(benchmark::State& state) {
  frmMain& main = StudyWindowOf2000();
  QString text;
  int n = 0;
  for (main.rs->MoveFirst(); !main.rs->Eof(); main.rs->MoveNext()) {
    text += QString::number(++n) + ") " + main.rs->Field("Question") + "\n\n";
    for (const char* letter : {"A", "B", "C", "D"}) text += QString(letter) + ") " + main.rs->Field(letter) + "\n";
    text += "\nAnswer -->  " + main.rs->Field("Answer") + "\n\nNotes) " + main.rs->Field("Memo") + "\n\n";
  }
  for (auto _ : state) {
    QPdfWriter writer(PdfPath());
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(50, 50, 50, 62)));
    QTextDocument doc;
    doc.setPlainText(text);
    doc.print(&writer);
  }
}
BENCHMARK(BM_FloorTextDocumentToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::BenchApp app(argc, argv);
  if (!bench::LayBankInHome(app.Home())) return 1;
  PdfDialogs dialogs;
  return bench::RunBenchmarksAnswering(argc, argv, dialogs);
}
