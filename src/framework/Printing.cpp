#include "framework/Printing.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <utility>

#include "framework/TextEdit.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "framework/EventYield.h"
#include "framework/Graphics.h"

namespace fw {

namespace {
int gJobs = 0;
}  // namespace

std::shared_ptr<Graphics> DialogResponder::PrintDialog() { return RealPrintDialog(); }

std::shared_ptr<Graphics> RealPrintDialog() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // No document name: the dialog offers its own default file when printing to PDF.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer->setOutputFormat(QPrinter::PdfFormat);
  QPrintDialog dialog(printer.get(), nullptr);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  // A file printed to is never the study file: it would be written over outside the
  // engine. It is refused as a cancelled dialog is.
  if (!printer->outputFileName().isEmpty() && HeldByThisProgram(printer->outputFileName())) return nullptr;
  return PrinterPage(std::move(printer));
}

std::shared_ptr<Graphics> PrinterPage(std::unique_ptr<QPrinter> printer) {
  // The jobs place their texts from the page's corner as on the paper's (a title 20 points
  // down): from the printable area's corner each of them lands where the printer reaches.
  // The page's paint area, whose height the jobs' break test compares with, ends at the
  // footer's top; the footer is drawn below it (a printer's page is not clipped to it).
  printer->setFullPage(false);
  const QPageLayout layout = printer->pageLayout();
  const double paper = layout.fullRectPoints().height();
  const QMarginsF given = layout.margins(QPageLayout::Point);
  QMarginsF kept(std::max(given.left(), kLeastPrintMargin), std::max(given.top(), kLeastPrintMargin),
                 std::max(given.right(), kLeastPrintMargin), std::max(given.bottom(), kLeastPrintMargin));
  kept.setBottom(std::max(kept.bottom(), paper - kept.top() - kPageFooterTop));
  if (kept != given) printer->setPageMargins(kept, QPageLayout::Point);
  return Graphics::ForPage(std::move(printer));
}

std::shared_ptr<Graphics> PdfPage(const QString& path, double widthPoints, double heightPoints) {
  auto writer = std::make_unique<QPdfWriter>(path);
  writer->setResolution(1200);
  writer->setPageLayout(QPageLayout(QPageSize(QSizeF(widthPoints, heightPoints), QPageSize::Point),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return Graphics::ForPage(std::move(writer));
}

PrintJob::PrintJob() { ++gJobs; }

PrintJob::~PrintJob() {
  if (--gJobs == 0) ShowHeldTexts();
}

void PrintJob::Yield() { YieldToEventLoop(); }

bool PrintJob::Running() { return gJobs > 0; }

}  // namespace fw
