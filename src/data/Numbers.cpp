#include "data/Numbers.h"

#include <QRegularExpression>

namespace data {

double Val(const QString& text) {
  // A plain whole number (the stored scores and counts) is read without the pattern.
  if (!text.isEmpty() && text.size() <= 9) {
    int v = 0;
    bool digits = true;
    for (QChar c : text) {
      if (c < u'0' || c > u'9') {
        digits = false;
        break;
      }
      v = v * 10 + (c.unicode() - u'0');
    }
    if (digits) return v;
  }
  static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return 0;
  bool ok = false;
  const double v = m.captured(1).toDouble(&ok);
  return ok ? v : 0;
}

}  // namespace data
