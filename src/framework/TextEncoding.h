#pragma once
// Text encodings by internet name ("macintosh", "UTF-8", "ISO-8859-1"), and the text
// files read line by line or appended to in one of them.
//
// Converting a text to an encoding keeps its length in UTF-16 units: a character the
// encoding cannot hold becomes "?", one for each unit (a surrogate pair gives two), so
// positions found in the converted copy stay valid in the text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "framework/FolderItem.h"

namespace fw {

class TextEncoding {
 public:
  enum class Kind { MacRoman, Utf8, Latin1 };
  explicit TextEncoding(Kind k) : mKind(k) {}
  Kind kind() const { return mKind; }
  QString InternetName() const;

  // The text as this encoding can hold it (see above).
  QString Convert(const QString& text) const;
  QByteArray Encode(const QString& text) const;
  QString Decode(const QByteArray& bytes) const;

  bool operator==(const TextEncoding& o) const { return mKind == o.mKind; }

 private:
  Kind mKind;
};

// The platform's encodings, in their fixed order.
const std::vector<TextEncoding>& TextEncodings();
// The first encoding whose internet name equals the name (without regard to case);
// null when none does.
const TextEncoding* EncodingByInternetName(const QString& name);

// Text split at CR, LF and CRLF; a final line end gives no empty last line.
QStringList SplitLines(const QString& text);

// A text file read line by line in an encoding; ok false when it cannot be read.
QStringList ReadTextLines(const FolderItem& file, const TextEncoding& enc, bool* ok = nullptr);
// Appends one line and the line end (LF) in the encoding, creating the file when
// missing; false when the file cannot be opened or written.
bool AppendTextLine(const FolderItem& file, const QString& line, const TextEncoding& enc);
// Creates the file empty (an existing file is left alone); false when it cannot be made.
bool CreateEmptyTextFile(const FolderItem& file);

}  // namespace fw
