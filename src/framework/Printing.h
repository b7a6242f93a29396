#pragma once
// Printing: the real print dialog behind OpenPrinterDialog (Dialogs.h), and the rule a
// print job keeps while it walks its items: windows repaint, user input waits.

#include <QString>
#include <memory>

namespace fw {

class Graphics;

// The desktop's print dialog on a printer of the desktop's printers, "Print to File
// (PDF)" when there is none; page graphics in points, or nullptr when cancelled.
std::shared_ptr<Graphics> RealPrintDialog();

// Page graphics writing a PDF file of the given paper size in points.
std::shared_ptr<Graphics> PdfPage(const QString& path, double widthPoints, double heightPoints);

// Marks a running print job. While one runs, no window closes (close requests are
// refused) and Yield dispatches no user input, so no second job starts.
class PrintJob {
 public:
  PrintJob();
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Lets windows repaint (a progress bar moves); clicks and keys wait in the queue until
  // the job has ended. Timer actions already wait for the running handler.
  static void Yield();
  static bool Running();
};

}  // namespace fw
