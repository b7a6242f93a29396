#pragma once
// Reading printed PDF files back in tests, with poppler's command-line tools.

#include <QImage>
#include <QString>
#include <vector>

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

// One word of a PDF page with its box in points from the paper's top-left corner, as
// `pdftotext -bbox` gives it.
struct PdfWord {
  int page;  // from 1
  double xMin, yMin, xMax, yMax;
  QString text;
};
struct PdfPaper {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
};
// Every word of every page; the paper of the first page (an empty paper when the tool
// fails).
PdfPaper PdfWords(const QString& path);

}  // namespace hwtest
