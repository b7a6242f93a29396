// The record of a text area's overlong runs, kept change by change, equals the line-break
// rule read from the whole text after every change. The rule reads further than the
// characters beside a place (back across blanks to an opening or a closing bracket, along
// a number), so a change can move or take away a place to break a word or more from it.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <random>
#include <utility>
#include <vector>

#include "framework/OverlongRuns.h"

using fw::OverlongRuns;

namespace {

using Runs = std::vector<std::pair<int, int>>;

// The words of more than OverlongRuns::kLongest characters, read from the whole text: a
// word runs from one place the toolkit may break a line to the next, the blanks that end
// it left out.
Runs OverlongWords(const QString& text) {
  Runs words;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  for (qsizetype from = 0, to = breaks.toNextBoundary(); to > from; from = to, to = breaks.toNextBoundary()) {
    qsizetype end = to;
    while (end > from && text[end - 1].isSpace()) --end;
    if (end - from > OverlongRuns::kLongest) words.emplace_back(int(from), int(end));
  }
  return words;
}

// A layout that lays nothing out: a document tells of its changes once it has a layout,
// and the record reads only its characters.
class NoLayout : public QAbstractTextDocumentLayout {
 public:
  using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
  void draw(QPainter*, const PaintContext&) override {}
  int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return {}; }
  QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
  QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

 protected:
  void documentChanged(int, int, int) override {}
};

// A document whose changes a record follows, as a text area's does.
class Followed {
 public:
  Followed() {
    mDoc.setDocumentLayout(new NoLayout(&mDoc));
    QObject::connect(&mDoc, &QTextDocument::contentsChange, &mDoc,
                     [this](int position, int removed, int added) { mRuns.Changed(&mDoc, position, removed, added); });
  }
  void Set(const QString& text) { mDoc.setPlainText(text); }
  // [from, to) replaced by a text, as a key or a paste does it.
  void Edit(int from, int to, const QString& text) {
    QTextCursor c(&mDoc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.insertText(text);
  }
  int Length() const { return mDoc.characterCount() - 1; }
  const Runs& Record() const { return mRuns.Runs(); }
  Runs Rule() const { return OverlongWords(mDoc.toRawText()); }

 private:
  QTextDocument mDoc;
  OverlongRuns mRuns;
};

QString Letters(int n, char16_t letter = u'x') { return QString(n, QChar(letter)); }

TEST(OverlongRuns, AChangeMovesOrTakesAwayPlacesToBreakAsFarAsTheRuleReads) {
  struct Case {
    const char* what;
    QString text;
    int from, to;
    QString typed;
  } cases[] = {
      // Changes the rule reads around further than the character beside them.
      {"a blank typed between an opening bracket and a long word", "a (" + Letters(2047), 3, 3, " "},
      {"the opening bracket before blanks and a long word deleted", "a (  " + Letters(2047), 2, 3, ""},
      {"a blank typed after a long word's closing bracket, before a mark that never begins a line",
       Letters(2045) + ") \u3005 hose", 2046, 2046, " "},
      {"a blank typed between two numbers before a long word", "a 1 2" + Letters(2045), 4, 4, " "},
      {"the hyphen after a long word deleted", Letters(2100) + "-" + Letters(5), 2100, 2101, ""},
      // Letters typed into or deleted from a long word only move its end.
      {"letters typed into a long word", "hose " + Letters(3000) + " reel", 1000, 1000, "abc"},
      {"letters typed at a long word's end", "hose " + Letters(3000), 3005, 3005, "abc"},
      {"letters deleted from inside a long word", Letters(2050) + " hose", 10, 12, ""},
      {"letters deleted from the end of a long word ending the text", "hose " + Letters(2050), 2053, 2055, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Followed doc;
    doc.Set(c.text);
    ASSERT_EQ(doc.Record(), doc.Rule());
    doc.Edit(c.from, c.to, c.typed);
    EXPECT_EQ(doc.Record(), doc.Rule());
  }
}

// Random changes of every size to texts of words, blanks, brackets, quotes, numbers with
// separators and signs, hyphens, ideographs, line ends and words near the longest length
// that wraps at words.
TEST(OverlongRuns, RandomChangesKeepTheRecordTheWholeTextGives) {
  const QString pieces[] = {
      "hose", "a", "reel", " ", "  ", "\u00a0", "\n", "(", ")", "[", "]", "{", "\"", "'", "\u201c", "\u201d",
      "\u00ab", "\u00bb", "1", "1,000", "3.5", "42", "$", "%", ",", ".", "-", "hose-reel", "\u2010", "\u6c34",
      "\u6c34\u7ba1", "\u3001", "\u3005", "\u30fc", "!", "?", Letters(700), Letters(2040), Letters(2049, u'y')};
  std::mt19937 random(58);
  auto piece = [&] { return pieces[random() % std::size(pieces)]; };
  Followed doc;
  QString text;
  while (text.size() < 6000) text += piece();
  doc.Set(text);
  ASSERT_EQ(doc.Record(), doc.Rule());
  for (int i = 0; i < 1500; ++i) {
    const int length = doc.Length();
    const int from = int(random() % uint32_t(length + 1));
    // Mostly a key's worth, sometimes a long stretch; more taken away once the text is long.
    const int most = random() % 8 == 0 ? 3000 : 4;
    const int to = std::min(length, from + int(random() % uint32_t(length > 9000 ? 2 * most : most)));
    QString typed;
    for (unsigned n = random() % 4; n > 0; --n) typed += piece();
    doc.Edit(from, to, typed);
    ASSERT_EQ(doc.Record(), doc.Rule()) << "change " << i << ": [" << from << ", " << to << ") replaced by \""
                                        << typed.left(12).toStdString() << "\"";
  }
}

}  // namespace
