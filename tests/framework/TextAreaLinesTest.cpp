// Text areas' lines: a multi-line area wraps its text at its width; a single-line area
// (design value Multiline off) never wraps, however narrow it is and however long the
// text (a long paste into a 32-pixel single-line area once became thousands of lines).
// A word longer than any line is laid out breaking lines anywhere, which gives the lines
// the toolkit's word wrapping gives it at a cost linear in its length (the toolkit's own
// word wrapping measures the rest of such a word again for every line).

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <vector>

#include "TestBase.h"
#include "framework/Controls.h"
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

// The first paragraph's lines as (start, length) pairs.
std::vector<std::pair<int, int>> LineSpans(QTextEdit* edit) {
  QTextDocument* doc = edit->document();
  doc->documentLayout()->documentSize();
  std::vector<std::pair<int, int>> spans;
  const QTextLayout* layout = doc->firstBlock().layout();
  for (int i = 0; i < layout->lineCount(); ++i) spans.emplace_back(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
  return spans;
}

TEST_F(TextAreaLines, AnOverlongWordIsBrokenAnywhereInTheLinesWordWrappingGivesIt) {
  wndAreas& w = Get<wndAreas>();
  w.Show();
  Pump(5);
  auto* edit = static_cast<QTextEdit*>(w.txtMany->Widget());
  // The toolkit's own text edit, wrapping at words where it can, at the same width.
  QTextEdit bare;
  bare.setAcceptRichText(false);
  bare.setFont(edit->font());
  bare.resize(edit->size());
  bare.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bare.show();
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

}  // namespace
