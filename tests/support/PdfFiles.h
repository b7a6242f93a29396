#pragma once
// Reading printed PDF files back in tests, with poppler's command-line tools.

#include <QImage>
#include <QString>

namespace hwtest {

// The text of a PDF file as pdftotext gives it ("" when the tool fails).
QString PdfText(const QString& path);
// pdfinfo's page count (-1 when the tool fails).
int PdfPageCount(const QString& path);
// pdfinfo's "Page size" line, e.g. "612 x 792 pts (letter)" ("" when the tool fails).
QString PdfPageSize(const QString& path);
// Page `page` (from 1) drawn by pdftoppm at `dpi` (72: one pixel per point); a null image
// when the tool fails.
QImage PdfPageImage(const QString& path, int page = 1, int dpi = 72);

}  // namespace hwtest
