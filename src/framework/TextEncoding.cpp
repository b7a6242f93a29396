/*
 * Converts texts to and from three encodings, and reads or appends text files in one of them. Mac
 * OS Roman goes through a table built once from MacRomanToUnicode that maps each UTF-16 unit back
 * to its byte, shared by Convert and Encode. ReadTextLines decodes the whole file and splits it
 * with SplitLines, while AppendTextLine encodes one line and adds LF.
 */
#include "framework/TextEncoding.h"

#include <QFile>
#include <array>
#include <memory>

#include "framework/Database.h"
#include "framework/MacRoman.h"

namespace fw {

namespace {

// Mac OS Roman codes of every UTF-16 unit; -1 for none.
const std::array<int16_t, 65536>& MacRomanCodes() {
  // Built on first use and kept for the program's life; at 65536 two-byte entries it is allocated
  // on the heap.
  static const auto table = [] {
    auto t = std::make_unique<std::array<int16_t, 65536>>();
    t->fill(-1);
    for (int code = 0; code < 256; ++code) (*t)[MacRomanToUnicode(uint8_t(code))] = int16_t(code);
    return t;
  }();
  return *table;
}

}  // namespace

QString TextEncoding::InternetName() const {
  switch (mKind) {
    case Kind::MacRoman: return "macintosh";
    case Kind::Utf8: return "UTF-8";
    case Kind::Latin1: return "ISO-8859-1";
  }
  return {};
}

QString TextEncoding::Convert(const QString& text) const {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    bool held = true;
    switch (mKind) {
      case Kind::MacRoman: held = MacRomanCodes()[u] >= 0; break;
      case Kind::Latin1: held = u < 256; break;
      case Kind::Utf8: break;  // surrogates are checked below
    }
    // Each unit is replaced in place, so the converted text keeps the original's length.
    if (!held) c = QChar('?');
  }
  if (mKind == Kind::Utf8) {
    // A lone surrogate has no UTF-8 form.
    for (qsizetype i = 0; i < out.size(); ++i) {
      // A high surrogate followed by a low one is a valid pair: both are kept, and the loop steps
      // past the low one.
      if (out[i].isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
        ++i;
      } else if (out[i].isSurrogate()) {
        out[i] = QChar('?');
      }
    }
  }
  return out;
}

QByteArray TextEncoding::Encode(const QString& text) const {
  switch (mKind) {
    case Kind::Utf8: return Convert(text).toUtf8();
    case Kind::Latin1: return Convert(text).toLatin1();
    case Kind::MacRoman: {
      // One byte per UTF-16 unit, '?' wherever the table holds no code.
      QByteArray out(text.size(), '?');
      for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = MacRomanCodes()[text[i].unicode()];
        if (code >= 0) out[i] = char(code);
      }
      return out;
    }
  }
  return {};
}

QString TextEncoding::Decode(const QByteArray& bytes) const {
  switch (mKind) {
    case Kind::Utf8: return QString::fromUtf8(bytes);
    case Kind::Latin1: return QString::fromLatin1(bytes);
    case Kind::MacRoman: {
      // Each byte gives exactly one UTF-16 unit, so the text has as many units as there are bytes.
      QString out(bytes.size(), QChar());
      for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(MacRomanToUnicode(uint8_t(bytes[i])));
      return out;
    }
  }
  return {};
}

const std::vector<TextEncoding>& TextEncodings() {
  // The order here is the fixed order that TextEncodings reports.
  static const std::vector<TextEncoding> all = {TextEncoding(TextEncoding::Kind::MacRoman),
                                                TextEncoding(TextEncoding::Kind::Utf8),
                                                TextEncoding(TextEncoding::Kind::Latin1)};
  return all;
}

const TextEncoding* EncodingByInternetName(const QString& name) {
  for (const TextEncoding& e : TextEncodings())
    if (e.InternetName().compare(name, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    // For example "a\r\nb\n": the CR at 1 ends "a" and the LF at 2 is skipped; the LF at 4 ends
    // "b" and start becomes 5, which equals n, so no empty last line follows.
    if (c != '\r' && c != '\n') continue;
    lines << text.mid(start, i - start);
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last line end becomes the final line.
  if (start < n) lines << text.mid(start);
  return lines;
}

QStringList ReadTextLines(const FolderItem& file, const TextEncoding& enc, bool* ok) {
  QFile f(file.Path());
  if (file.IsNull() || HeldByThisProgram(file.Path()) || !f.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return {};
  }
  if (ok) *ok = true;
  return SplitLines(enc.Decode(f.readAll()));
}

bool AppendTextLine(const FolderItem& file, const QString& line, const TextEncoding& enc) {
  QFile f(file.Path());
  if (file.IsNull() || HeldByThisProgram(file.Path()) || !f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  // Append mode creates the file when it is missing.
  const QByteArray bytes = enc.Encode(line) + '\n';
  return f.write(bytes) == bytes.size();
}

bool CreateEmptyTextFile(const FolderItem& file) {
  if (file.IsNull()) return false;
  // An existing file counts as success and is not opened.
  if (file.Exists()) return true;
  QFile f(file.Path());
  // Opening for writing creates the file empty; the QFile closes it when it goes out of scope.
  return f.open(QIODevice::WriteOnly);
}

}  // namespace fw
