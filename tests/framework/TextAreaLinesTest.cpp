// Text areas' lines: a multi-line area wraps its text at its width; a single-line area
// (design value Multiline off) never wraps, however narrow it is and however long the
// text (a long paste into a 32-pixel single-line area once became thousands of lines).

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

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

}  // namespace
