// Text areas' lines: a multi-line area wraps its text at its width; a single-line area
// (design value Multiline off) never wraps, however narrow it is and however long the
// text (a long paste into a 32-pixel single-line area once became thousands of lines).
// A word longer than any line is laid out breaking lines anywhere, which gives the lines
// the toolkit's word wrapping gives it at a cost linear in its length (the toolkit's own
// word wrapping measures the rest of such a word again for every line). A word runs from
// one place the toolkit may break a line to the next (after a blank or a hyphen, between
// ideographs). Whether the text holds such a word is kept change by change.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <functional>
#include <random>
#include <vector>

#include "TestBase.h"
#include "framework/Controls.h"
#include "framework/OverlongRuns.h"
#include "framework/Window.h"

using namespace fw;

namespace {

class wndAreas : public Window {
 public:
  TextArea* txtOne = nullptr;
  TextArea* txtNarrow = nullptr;
  TextArea* txtMany = nullptr;

  void Layout() override { SetSize(400, 300); }
  void CreateControls() override {
    static const DesignTable design = {
        {"txtOne", "TextArea", "", 10, 10, 200, 24, "", true, true, "",
         {{"Multiline", "0"}, {"ScrollbarVertical", "0"}, {"ScrollbarHorizontal", "0"}}},
        // The scroll bars are set after the line mode, as the designs list them.
        {"txtNarrow", "TextArea", "", 220, 10, 32, 32, "", true, true, "",
         {{"Multiline", "0"}, {"Styled", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
        {"txtMany", "TextArea", "", 10, 60, 200, 200, "", true, true, "",
         {{"Multiline", "1"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}}},
    };
    ApplyDesign(design);
    Bind(txtOne, "txtOne");
    Bind(txtNarrow, "txtNarrow");
    Bind(txtMany, "txtMany");
  }
};

class TextAreaLines : public HwTest {
 protected:
  // The lines the toolkit lays the area's first paragraph out in.
  static int Lines(TextArea* area) {
    auto* edit = static_cast<QTextEdit*>(area->Widget());
    QTextDocument* doc = edit->document();
    doc->documentLayout()->documentSize();  // lays the whole text out
    return doc->firstBlock().layout()->lineCount();
  }
};

TEST_F(TextAreaLines, OnlyAMultiLineAreaWraps) {
  wndAreas& w = Get<wndAreas>();
  w.Show();
  Pump(5);
  const QString words = QString("the hose reel holds water ").repeated(40);
  const QString word = QString("x").repeated(3000);
  struct Case {
    TextArea* area;
    QString text;
    bool wraps;
  };
  const Case cases[] = {
      {w.txtOne, words, false}, {w.txtOne, word, false},  {w.txtNarrow, words, false},
      {w.txtNarrow, word, false}, {w.txtMany, words, true}, {w.txtMany, word, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area->Name().toStdString() + " " + std::to_string(c.text.size()));
    EXPECT_EQ(c.area->Multiline(), c.wraps);
    c.area->SetText(c.text);
    if (c.wraps)
      EXPECT_GT(Lines(c.area), 1);
    else
      EXPECT_EQ(Lines(c.area), 1);
    EXPECT_EQ(c.area->Text(), c.text);
  }
}

// A paragraph's lines as (start, length) pairs.
std::vector<std::pair<int, int>> BlockLineSpans(QTextEdit* edit, int block) {
  QTextDocument* doc = edit->document();
  doc->documentLayout()->documentSize();
  std::vector<std::pair<int, int>> spans;
  const QTextLayout* layout = doc->findBlockByNumber(block).layout();
  for (int i = 0; i < layout->lineCount(); ++i) spans.emplace_back(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
  return spans;
}

// The first paragraph's lines.
std::vector<std::pair<int, int>> LineSpans(QTextEdit* edit) { return BlockLineSpans(edit, 0); }

// The toolkit's own text edit beside an area's, wrapping at words where it can, at the
// same width and font, both with their scroll bar shown.
struct BareEdit : QTextEdit {
  explicit BareEdit(QTextEdit* beside) {
    setAcceptRichText(false);
    setFont(beside->font());
    resize(beside->size());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    beside->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    show();
  }
};

TEST_F(TextAreaLines, AnOverlongWordIsBrokenAnywhereInTheLinesWordWrappingGivesIt) {
  wndAreas& w = Get<wndAreas>();
  w.Show();
  Pump(5);
  auto* edit = static_cast<QTextEdit*>(w.txtMany->Widget());
  BareEdit bare(edit);
  const QString word = QString("hoses").repeated(1000);
  struct Case {
    const char* what;
    QString text;
    QTextOption::WrapMode mode;
  } cases[] = {
      {"words", QString("the hose reel holds water ").repeated(40), QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"one long word", word, QTextOption::WrapAnywhere},
      {"a long word after words", "the hose reel " + word, QTextOption::WrapAnywhere},
      {"words again", QString("a ladder ").repeated(100), QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"a long word of no-break blanks", QString("hose\u00a0").repeated(1000), QTextOption::WrapAnywhere},
      // Lines may break after a hyphen and between ideographs: no long word here.
      {"hyphenated words", QString("hose-").repeated(1000), QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"ideographs", QString::fromUtf8("\xE6\xB0\xB4\xE7\xAE\xA1").repeated(1500), QTextOption::WrapAtWordBoundaryOrAnywhere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.txtMany->SetText(c.text);
    EXPECT_EQ(edit->wordWrapMode(), c.mode);
    bare.setPlainText(c.text);
    if (c.mode == QTextOption::WrapAtWordBoundaryOrAnywhere || c.text == word) {
      EXPECT_EQ(LineSpans(edit), LineSpans(&bare));
    }
  }
  // Typed or pasted as the student does: the mode follows the text.
  w.txtMany->SetText("");
  edit->setFocus();
  edit->insertPlainText(word);
  EXPECT_EQ(edit->wordWrapMode(), QTextOption::WrapAnywhere);
  edit->selectAll();
  edit->insertPlainText("short words");
  EXPECT_EQ(edit->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Whether a text holds a word of more than 2,048 characters, a word running from one place
// the toolkit may break a line to the next without the blanks that end it, read from the
// whole text: the mode the area must have.
QTextOption::WrapMode ModeFor(const QString& text) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  for (qsizetype from = 0, to = breaks.toNextBoundary(); to > from; from = to, to = breaks.toNextBoundary()) {
    qsizetype end = to;
    while (end > from && text[end - 1].isSpace()) --end;
    if (end - from > OverlongRuns::kLongest) return QTextOption::WrapAnywhere;
  }
  return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// An edit as the student's keys make it: the range [from, to) replaced by a text.
void Edit(QTextEdit* edit, int from, int to, const QString& text) {
  QTextCursor c = edit->textCursor();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  c.insertText(text);
  edit->setTextCursor(c);
}

TEST_F(TextAreaLines, DeletingOrSplittingTheLastOverlongWordWrapsAtWordsAgain) {
  wndAreas& w = Get<wndAreas>();
  w.Show();
  Pump(5);
  auto* edit = static_cast<QTextEdit*>(w.txtMany->Widget());
  const QString words = QString("the hose reel holds water\r").repeated(20);  // 520 characters
  const QString one = QString("x").repeated(3000);
  const QString two = QString("y").repeated(2500);
  const int oneAt = int(words.size());
  const int twoAt = oneAt + int(one.size() + words.size()) + 1;
  const QString text = words + one + " " + words + two + " " + words;
  struct Step {
    const char* what;
    int from, to;
    QString typed;
    bool undo = false;
  } steps[] = {
      {"the second long word deleted: the first stays", twoAt, twoAt + int(two.size()), ""},
      {"a letter typed into the first", oneAt + 10, oneAt + 10, "z"},
      {"the first cut to 2,049 letters", oneAt, oneAt + 952, ""},
      {"one more letter deleted from it", oneAt + 5, oneAt + 6, ""},
      {"a letter typed at its end", oneAt + 2048, oneAt + 2048, "z"},
      {"a blank typed into its middle", oneAt + 1000, oneAt + 1000, " "},
      {"that blank deleted", oneAt + 1000, oneAt + 1001, ""},
      {"its end replaced by a word", oneAt + 2000, oneAt + 2049, "hose"},
      {"undone", 0, 0, "", true},
      {"a line break typed into it", oneAt + 1024, oneAt + 1024, "\n"},
      {"a no-break blank in place of the line break", oneAt + 1024, oneAt + 1025, "\u00a0"},
      {"everything before it deleted, and its start", 0, oneAt + 100, ""},
      {"everything deleted", 0, -1, ""},
      {"a long word typed into the empty area", 0, 0, QString("w").repeated(2100)},
  };
  w.txtMany->SetText(text);
  EXPECT_EQ(edit->wordWrapMode(), QTextOption::WrapAnywhere);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.undo) edit->undo();
    else Edit(edit, s.from, s.to < 0 ? int(edit->toPlainText().size()) : s.to, s.typed);
    EXPECT_EQ(edit->wordWrapMode(), ModeFor(edit->document()->toRawText()));
  }
  EXPECT_EQ(edit->wordWrapMode(), QTextOption::WrapAnywhere);
  edit->undo();  // the long word taken back
  EXPECT_EQ(edit->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

  // Edits anywhere, of any size, keep the mode the whole text asks for.
  std::mt19937 rng(11);
  const QString pieces[] = {"a",  "hose", " ", "\n", "\u00a0", "-", QString::fromUtf8("\xE6\xB0\xB4"), QString("q").repeated(700),
                            QString("r").repeated(2049)};
  w.txtMany->SetText(words + one + " " + words);
  for (int i = 0; i < 300; ++i) {
    const int length = int(edit->toPlainText().size());
    const int from = int(rng() % uint32_t(length + 1));
    const int to = std::min(length, from + int(rng() % 3 == 0 ? rng() % 3000 : rng() % 4));
    QString typed;
    for (unsigned n = rng() % 4; n > 0; --n) typed += pieces[rng() % std::size(pieces)];
    Edit(edit, from, to, typed);
    ASSERT_EQ(edit->wordWrapMode(), ModeFor(edit->document()->toRawText())) << "edit " << i;
  }
}

// Changes of colours and small edits in a long text of many lines keep the lines the
// toolkit's word wrapping gives the whole text. (What such a change costs is measured in
// bench/bench_long_text.cpp.)
TEST_F(TextAreaLines, ChangesInALongTextKeepTheLinesWordWrappingGivesIt) {
  wndAreas& w = Get<wndAreas>();
  w.Show();
  Pump(5);
  auto* edit = static_cast<QTextEdit*>(w.txtMany->Widget());
  QString text;
  while (text.size() < 100000) text += "the hose reel holds water, and the hose-reel-holding-water line\r";
  w.txtMany->SetText(text);
  const int middle = int(text.size() / 2);
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a range coloured", [&] { w.txtMany->SetRangeColor(middle, 4, Qt::red); }},
      {"the selection coloured",
       [&] {
         w.txtMany->SetSelStart(0);
         w.txtMany->SetSelLength(middle);
         w.txtMany->SetSelTextColor(Qt::blue);
       }},
      {"a range styled", [&] { SetRangeStyle(*w.txtMany, 10, 20, CharStyle{true, false, false, "System", 12, Qt::green}); }},
      {"the text and ranges coloured", [&] { w.txtMany->SetRangeColors(Qt::black, {{4, 4}, {middle, 5}}, Qt::red); }},
      {"a letter typed", [&] { Edit(edit, middle, middle, "s"); }},
      {"a word deleted", [&] { Edit(edit, middle - 5, middle, ""); }},
      {"a line pasted", [&] { Edit(edit, middle, middle, "a ladder and a hose\n"); }},
      {"a hyphenated word pasted", [&] { Edit(edit, middle, middle, QString("hose-").repeated(1000)); }},
  };
  BareEdit bare(edit);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(edit->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QTextBlock changed = edit->document()->findBlock(middle);
    bare.setPlainText(edit->toPlainText());
    EXPECT_EQ(BlockLineSpans(edit, changed.blockNumber()), BlockLineSpans(&bare, changed.blockNumber()));
  }
}

}  // namespace
