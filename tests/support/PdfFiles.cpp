/*
 * Runs poppler's command-line tools as child processes and parses what they print. An empty output
 * stands for failure throughout. pdfinfo's "Name: value" lines give the page count and size, and
 * the bbox HTML of pdftotext is read line by line into words with their page.
 */
#include "PdfFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace hwtest {
namespace {
QString Run(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  // A tool that runs longer than 30 seconds, or exits non-zero, gives an empty string.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString InfoField(const QString& path, const QString& field) {
  const QString info = Run("pdfinfo", {path});
  // With MultilineOption, ^ and $ match at every line, so "Pages:     3" gives "3".
  const QRegularExpression re("^" + field + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  const auto m = re.match(info);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
}  // namespace

QString PdfText(const QString& path) { return Run("pdftotext", {path, "-"}); }

int PdfPageCount(const QString& path) {
  bool ok = false;
  const int n = InfoField(path, "Pages").toInt(&ok);
  return ok ? n : -1;
}

QString PdfPageSize(const QString& path) { return InfoField(path, "Page size"); }

QImage PdfPageImage(const QString& path, int page, int dpi) {
  QTemporaryDir dir;
  if (!dir.isValid()) return {};
  const QString stem = dir.filePath("page");
  const QString n = QString::number(page);
  QProcess p;
  // With -f and -l on the same number only that page is drawn, and -singlefile writes stem.png
  // with no page number in the name.
  p.start("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", n, "-l", n, "-singlefile", path, stem});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QImage(stem + ".png");
}

PdfPaper PdfWords(const QString& path) {
  PdfPaper paper;
  const QString html = Run("pdftotext", {"-bbox", path, "-"});
  static const QRegularExpression pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression wordRe(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  int page = 0;
  for (const QString& line : html.split('\n')) {
    if (const auto m = pageRe.match(line); m.hasMatch()) {
      // Only the first page's size is kept; each later page tag only advances the page number its
      // words carry.
      if (++page == 1) paper = {m.captured(1).toDouble(), m.captured(2).toDouble(), {}};
    } else if (const auto w = wordRe.match(line); w.hasMatch()) {
      paper.words.push_back({page, w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                             w.captured(4).toDouble(), w.captured(5)});
    }
  }
  return paper;
}

}  // namespace hwtest
