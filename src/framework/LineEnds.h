#pragma once
// The framework's line end is CR; the toolkit breaks lines at LF. Texts keep their own
// line ends and are converted only where they are shown or drawn.

#include <QString>

namespace fw {

// CR, LF and CRLF as the toolkit's line breaks.
inline QString WithLineBreaks(const QString& text) {
  QString t = text;
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

// A yes/no design value: "1", "true" or "yes" (any case).
inline bool DesignBool(const QString& v) {
  return v == "1" || v.compare("true", Qt::CaseInsensitive) == 0 || v.compare("yes", Qt::CaseInsensitive) == 0;
}

}  // namespace fw
