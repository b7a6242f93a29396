#pragma once
// Printing: the real print dialog behind OpenPrinterDialog (Dialogs.h), and the rule a
// print job keeps while it walks its items: windows repaint, user input is dropped.

#include <QString>
#include <memory>

class QPrinter;

namespace fw {

class Graphics;

// Every printout draws its footer with its baseline at 730 points in 10 points: a
// printer's page reports no more height than the footer's top, so that a job's break test
// (the page height against y, the next item and its reserve) keeps the body above it.
inline constexpr int kPageFooterTop = 720;
// The least distance from each paper edge a printer's page keeps (a quarter inch), for
// printers and files that report a smaller printable margin than most printers have.
inline constexpr double kLeastPrintMargin = 18;

// The desktop's print dialog on a printer of the desktop's printers, "Print to File
// (PDF)" when there is none; page graphics in points, or nullptr when cancelled.
std::shared_ptr<Graphics> RealPrintDialog();

// The page graphics of a printer as its dialog left it: drawn from the printable area's
// corner (at least kLeastPrintMargin in from each edge), Width the printable width, Height
// the printable height or the footer's top when that is less.
std::shared_ptr<Graphics> PrinterPage(std::unique_ptr<QPrinter> printer);

// Page graphics writing a PDF file of the given paper size in points, drawn from the
// paper's corner with the paper's height: a test page, not a printer.
std::shared_ptr<Graphics> PdfPage(const QString& path, double widthPoints, double heightPoints);

// Marks a running print job. While one runs, no window closes (close requests are
// refused) and Yield drops every user command, so no second job starts.
class PrintJob {
 public:
  PrintJob();
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Lets windows repaint (a progress bar moves); the user's commands meanwhile are
  // dropped (see YieldToEventLoop). Timer actions already wait for the running handler.
  static void Yield();
  static bool Running();
};

}  // namespace fw
