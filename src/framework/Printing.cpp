#include "framework/Printing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "framework/TextEdit.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "framework/EventYield.h"
#include "framework/FileDialogs.h"
#include "framework/Graphics.h"

namespace fw {

namespace {
int gJobs = 0;

// A file printed to is never the study file or a side file of it: it would be written
// over outside the engine. The toolkit's dialog opens the file it is to print to (for
// appending, to see that it can write it) as its Print button is pressed, before it
// returns, and closing that drops every lock the program holds on the file. So a press
// of Print on such a name ends the dialog as cancelled before the toolkit's own look:
// the button box tells of the press (clicked) before it tells the dialog (accepted),
// which is not told this time. The dialog's file-name completer and its "..." file
// dialog name types by file name (FileDialogs.h): the completer's list of the home folder,
// started as the dialog is made, is named on the event loop, after this.
void GuardOutputFile(QPrintDialog& dialog) {
  for (QFileSystemModel* model : dialog.findChildren<QFileSystemModel*>()) NameTypesByFileName(*model);
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!name) return;
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))) {
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, name, printers] {
      const QString chosen = ChooseFileToSave(&dialog, QPrintDialog::tr("Print To File ..."), name->text(), false);
      if (chosen.isEmpty()) return;
      name->setText(chosen);
      if (printers) printers->setCurrentIndex(printers->count() - 1);  // the file entry, last
    });
  }
  for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
    QObject::connect(box, &QDialogButtonBox::clicked, &dialog, [&dialog, box, name](QAbstractButton* button) {
      if (box->buttonRole(button) != QDialogButtonBox::AcceptRole || !name->isEnabled()) return;
      if (!HeldByThisProgram(name->text())) return;
      box->blockSignals(true);
      QTimer::singleShot(0, box, [box] { box->blockSignals(false); });
      dialog.reject();
    });
  }
}
}  // namespace

std::shared_ptr<Graphics> DialogResponder::PrintDialog() { return RealPrintDialog(); }

std::shared_ptr<Graphics> RealPrintDialog() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // No document name: the dialog offers its own default file when printing to PDF.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer->setOutputFormat(QPrinter::PdfFormat);
  QPrintDialog dialog(printer.get(), nullptr);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  GuardOutputFile(dialog);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  // A name given otherwise (the printer's own) is refused the same way.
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
