// How the layer draws and answers controls: controls placed inside text controls, the
// columns of lists, a list's selection after its selected row goes, presses on controls
// that answer them, frames and captions that fit their boxes, long wrapped captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "TestBase.h"
#include "framework/App.h"
#include "framework/ControlWidgets.h"
#include "framework/Controls.h"
#include "framework/Window.h"

using namespace fw;

namespace {

// A window whose design puts controls inside other controls (a label in a text area, a button in a
// label, a label in a group box) and adds a five-column list and text controls with and without a
// border. Its handlers append to one shared log, so a test reads which handler saw an event, and
// in what order.
class wndDrawing : public Window {
 public:
  // Static, so it outlives each window; ControlDrawing::SetUp clears it for every test, and tests
  // clear it again just before the event they check so earlier changes such as added rows are not
  // counted.
  static inline QStringList log;

  void Layout() override { SetSize(640, 420); }
  void CreateControls() override {
    // The third column names the control's container: the first test checks that lblCount's
    // Parent() is txtHost although lblCount's widget sits in the content widget.
    static const DesignTable design = {
        {"txtHost", "TextArea", "", 10, 10, 32, 32, "", true, true, ""},
        {"lblCount", "Label", "txtHost", 300, 12, 60, 20, "Count", true, true, ""},
        {"lblHost", "Label", "", 10, 60, 40, 20, "x", true, true, ""},
        {"cmdInLabel", "PushButton", "lblHost", 300, 60, 80, 22, "Go", true, true, "Action"},
        {"grpBox", "GroupBox", "", 10, 100, 200, 80, "Box", true, true, ""},
        {"lblInBox", "Label", "grpBox", 30, 130, 60, 20, "boxed", true, true, ""},
        {"lstTable", "Listbox", "", 10, 200, 400, 120, "", true, true, "Change",
         {{"ColumnCount", "5"}, {"HasHeading", "1"}, {"Headings", "Name\tLow Score\tPerfect 100%\t# Sessions\tAvg. Last 10"},
          {"ScrollbarHorizontal", "0"}}},
        {"lblClick", "Label", "", 420, 200, 80, 20, "Unlocked", true, true, "MouseDown"},
        {"lblPlain", "Label", "", 420, 230, 80, 20, "plain", true, true, ""},
        {"txtFlat", "TextArea", "", 420, 260, 100, 40, "", true, true, "", {{"Border", "0"}}},
        {"txtFramed", "TextArea", "", 530, 260, 100, 40, "", true, true, "", {{"Border", "1"}}},
        {"fldFlat", "TextField", "", 420, 310, 100, 22, "", true, true, "", {{"Border", "0"}}},
        {"lblNarrow", "Label", "", 420, 340, 90, 20, "New High Score --> ", true, true, "", {{"TextSize", "14"}}},
        {"lblWide", "Label", "", 420, 370, 200, 20, "New High Score --> ", true, true, "", {{"TextSize", "14"}}},
    };
    ApplyDesign(design);
    // Returning false here still keeps the press from the window: the press test expects only
    // "label" for both the left and the right button.
    Wire("lblClick", "MouseDown", [](EventArgs&) {
      log << "label";
      return false;
    });
    // Logs the index the list holds once it has changed; removing the selected row logs "change
    // -1".
    Wire("lstTable", "Change", [this] { log << QString("change %1").arg(Find<ListBox>("lstTable")->ListIndex()); });
  }
  // Gets only the presses that no control answers, such as right clicks on lblPlain or on the
  // group box.
  bool Event_MouseDown(int, int) override {
    log << "window";
    return false;
  }
};

// Wrapped labels as the terminology window shows its term and definition.
class wndLongLabels : public Window {
 public:
  void Layout() override { SetSize(640, 420); }
  void CreateControls() override {
    static const DesignTable design = {
        {"lblTerm", "Label", "", 20, 48, 298, 60, "", true, true, "",
         {{"TextSize", "25"}, {"Alignment", "center"}, {"Multiline", "1"}}},
        {"lblDef", "Label", "", 327, 29, 298, 322, "", true, true, "",
         {{"TextSize", "20"}, {"Alignment", "left"}, {"Multiline", "1"}, {"TextInset", "23 0 52 0"}}},
        {"lblRight", "Label", "", 20, 120, 200, 90, "", true, true, "",
         {{"TextSize", "12"}, {"Alignment", "right"}, {"Multiline", "1"}}},
    };
    ApplyDesign(design);
  }
};

class ControlDrawing : public HwTest {
 protected:
  // The log is static, so without this a test would see what the previous test logged.
  void SetUp() override {
    HwTest::SetUp();
    wndDrawing::log.clear();
  }
  // Pumping after Show lets layout and the first paint happen before the test measures widths,
  // positions or visible regions.
  wndDrawing& Shown() {
    auto& w = Get<wndDrawing>();
    w.Show();
    Pump(10);
    return w;
  }
};

// Tests that call this assume the list's widget is a QTreeWidget; any other widget gives null
// here.
QTreeWidget* Tree(ListBox* l) { return qobject_cast<QTreeWidget*>(l->Widget()); }

// The total width of every column, compared against the viewport's width to check that the columns
// neither overflow nor leave a gap.
int ColumnSum(QTreeWidget* t) {
  int sum = 0;
  for (int c = 0; c < t->columnCount(); ++c) sum += t->columnWidth(c);
  return sum;
}

// A mouse press and release on a widget, as the toolkit delivers them.
void Click(QWidget* w, QPoint at, Qt::MouseButton button) {
  // The press carries the button as held and the release carries none, as real presses do.
  const QPointF global = w->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The contained control's widget is parented to the content widget, so it is not clipped by its
// container, yet it still follows the container's visibility and enabled state. IsShown needs both
// its own Visible flag and the container's, while Visible and Enabled keep the control's own
// value.
TEST_F(ControlDrawing, AControlInsideATextControlIsDrawnWholeAtItsPlaceAndFollowsItsContainer) {
  auto& w = Shown();
  auto* host = w.Find<TextArea>("txtHost");
  auto* count = w.Find<Label>("lblCount");
  auto* label = w.Find<Label>("lblHost");
  auto* button = w.Find<PushButton>("cmdInLabel");
  auto* boxed = w.Find<Label>("lblInBox");
  for (RectControl* c : {static_cast<RectControl*>(count), static_cast<RectControl*>(button)}) {
    SCOPED_TRACE(c->Name().toStdString());
    EXPECT_EQ(c->Widget()->parentWidget(), w.ContentWidget()) << "drawn beside its container, not clipped in it";
    EXPECT_TRUE(c->IsShown());
    EXPECT_EQ(c->Widget()->visibleRegion().boundingRect().size(), c->Widget()->size()) << "drawn whole";
  }
  EXPECT_EQ(count->Parent(), host);
  EXPECT_EQ(QPoint(count->Left(), count->Top()), QPoint(300, 12));
  EXPECT_EQ(count->Widget()->pos(), QPoint(300, 12));
  EXPECT_EQ(QPoint(button->Left(), button->Top()), QPoint(300, 60));
  host->SetLeft(20);
  EXPECT_EQ(count->Left(), 300) << "it keeps its own window position";

  host->SetVisible(false);
  EXPECT_FALSE(count->IsShown());
  EXPECT_TRUE(count->Visible()) << "its own flag is kept";
  host->SetVisible(true);
  EXPECT_TRUE(count->IsShown());
  count->SetVisible(false);
  host->SetVisible(false);
  host->SetVisible(true);
  EXPECT_FALSE(count->IsShown()) << "its own flag still counts";
  label->SetEnabled(false);
  EXPECT_FALSE(button->Widget()->isEnabled());
  EXPECT_TRUE(button->Enabled());
  label->SetEnabled(true);
  EXPECT_TRUE(button->Widget()->isEnabled());
  EXPECT_EQ(boxed->Widget()->parentWidget(), w.Find<GroupBox>("grpBox")->Widget()) << "group boxes hold theirs";
}

// Column 0 is given 120 and the other four share what is left. The widths run 560, 700, back to
// 560 and then 900, so both growing and shrinking are checked, and the columns must fill the
// viewport to within 4 pixels without passing it.
TEST_F(ControlDrawing, ColumnsWithoutAWidthShareWhatTheGivenWidthsLeaveAtEverySize) {
  auto& w = Shown();
  auto* list = w.Find<ListBox>("lstTable");
  QTreeWidget* t = Tree(list);
  list->SetColumnWidths("120");
  for (int width : {560, 700, 560, 900}) {
    SCOPED_TRACE(width);
    list->SetWidth(width);
    Pump(5);
    EXPECT_EQ(t->columnWidth(0), 120) << "the given width stays";
    EXPECT_LE(ColumnSum(t), t->viewport()->width()) << "no column is cut off at the right";
    EXPECT_GE(ColumnSum(t), t->viewport()->width() - 4) << "the columns fill the list";
    const QFontMetrics fm(t->header()->font());
    for (int c = 1; c < t->columnCount(); ++c)
      EXPECT_GT(t->columnWidth(c), fm.horizontalAdvance(t->headerItem()->text(c)))
          << t->headerItem()->text(c).toStdString() << " reads whole";
    int least = t->columnWidth(1), most = least;
    for (int c = 1; c < t->columnCount(); ++c) {
      least = std::min(least, t->columnWidth(c));
      most = std::max(most, t->columnWidth(c));
    }
    // With about 280 pixels left over at width 400 and four columns, each gets roughly 70; a
    // spread of 60 or more means one column took the room from the others.
    EXPECT_LT(most - least, 60) << "no one column takes all the room";
  }
}

// Rows a, b and c, with b selected. Removing b must report one change to -1 and leave no current
// index. The following clicks on row 1 (now c) and row 0 check that the emptied selection still
// lets a click select any row, including the one at the removed index.
TEST_F(ControlDrawing, RemovingTheSelectedRowLeavesNoRowSelectedAndAClickShowsAnyRow) {
  auto& w = Shown();
  auto* list = w.Find<ListBox>("lstTable");
  for (const char* r : {"a", "b", "c"}) list->AddRow(QString(r));
  list->SetListIndex(1);
  wndDrawing::log.clear();
  list->RemoveRow(1);
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(wndDrawing::log, QStringList{"change -1"});
  EXPECT_TRUE(Tree(list)->selectedItems().isEmpty());
  EXPECT_FALSE(Tree(list)->currentIndex().isValid()) << "no row drawn as current";
  for (int row : {1, 0}) {
    wndDrawing::log.clear();
    QTreeWidget* t = Tree(list);
    Click(t->viewport(), t->visualItemRect(t->topLevelItem(row)).center(), Qt::LeftButton);
    EXPECT_EQ(list->ListIndex(), row);
    EXPECT_EQ(wndDrawing::log, QStringList{QString("change %1").arg(row)});
  }
}

TEST_F(ControlDrawing, APressOnAControlThatAnswersPressesNeverReachesTheWindow) {
  auto& w = Shown();
  struct Case {
    const char* control;
    Qt::MouseButton button;
    QStringList expected;
  };
  // lblClick answers presses with either button. lblPlain and the group box do not, so their right
  // clicks reach the window.
  const Case cases[] = {
      {"lblClick", Qt::LeftButton, {"label"}},
      {"lblClick", Qt::RightButton, {"label"}},
      {"lblPlain", Qt::RightButton, {"window"}},
      {"grpBox", Qt::RightButton, {"window"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + (c.button == Qt::RightButton ? " right" : " left"));
    wndDrawing::log.clear();
    QWidget* widget = w.Find<RectControl>(c.control)->Widget();
    Click(widget, QPoint(5, 5), c.button);
    EXPECT_EQ(wndDrawing::log, c.expected);
  }
}

TEST_F(ControlDrawing, TextControlsWithoutABorderHaveNoFrame) {
  auto& w = Shown();
  // A text area with Border 0 has a frame width of 0, while Border 1 gives a positive one; the
  // text field's frame is checked through hasFrame instead.
  EXPECT_EQ(qobject_cast<QTextEdit*>(w.Find<RectControl>("txtFlat")->Widget())->frameWidth(), 0);
  EXPECT_GT(qobject_cast<QTextEdit*>(w.Find<RectControl>("txtFramed")->Widget())->frameWidth(), 0);
  EXPECT_FALSE(qobject_cast<QLineEdit*>(w.Find<RectControl>("fldFlat")->Widget())->hasFrame());
}

// lblNarrow is 90 wide, too narrow for its caption at 14 pixels, so the drawn font shrinks while
// TextSize still reports 14. lblWide, at 200, keeps 14, and so does the narrow label once it is
// widened or its caption made short again.
TEST_F(ControlDrawing, ACaptionWiderThanItsBoxIsFittedAndOneThatFitsKeepsTheDesignFont) {
  auto& w = Shown();
  auto* narrow = w.Find<Label>("lblNarrow");
  auto* wide = w.Find<Label>("lblWide");
  auto fits = [](Label* l) {
    const QFontMetrics fm(l->Widget()->font());
    return fm.horizontalAdvance(static_cast<QLabel*>(l->Widget())->text()) <= l->Width();
  };
  EXPECT_TRUE(fits(narrow));
  EXPECT_EQ(QSize(narrow->Width(), narrow->Height()), QSize(90, 20)) << "the box stays";
  EXPECT_LT(QFontInfo(narrow->Widget()->font()).pixelSize(), 14);
  EXPECT_EQ(narrow->TextSize(), 14) << "the design value stays";
  EXPECT_EQ(QFontInfo(wide->Widget()->font()).pixelSize(), 14);
  narrow->SetWidth(200);
  EXPECT_EQ(QFontInfo(narrow->Widget()->font()).pixelSize(), 14) << "room again: the design font";
  narrow->SetText("a much longer caption than before");
  EXPECT_TRUE(fits(narrow));
  narrow->SetText("short");
  EXPECT_EQ(QFontInfo(narrow->Widget()->font()).pixelSize(), 14);
}

struct LongCaption {
  const char* label;
  QString text;
};

// Converting to RGB32 puts both grabs in one format, so the comparison is pixel by pixel.
QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The toolkit's own label, set up as the layer sets up the label's widget.
std::unique_ptr<QLabel> BareLike(QLabel* ours) {
  // A plain QLabel given the layer's alignment, margins, font, palette, size and text, with word
  // wrap and plain text. An equal picture therefore means the layer paints what the toolkit's own
  // label would paint.
  auto bare = std::make_unique<QLabel>();
  bare->setTextFormat(Qt::PlainText);
  bare->setWordWrap(true);
  bare->setAlignment(ours->alignment());
  bare->setContentsMargins(ours->contentsMargins());
  bare->setFont(ours->font());
  bare->setPalette(ours->palette());
  bare->resize(ours->size());
  bare->setText(ours->text());
  return bare;
}

// (What painting only the lines in view saves is measured in bench/bench_long_text.cpp.)
TEST_F(ControlDrawing, ALongWrappedCaptionPaintsTheLinesItsBoxShowsAsTheToolkitDoes) {
  // Each text reaches at least 100000 characters: words is a repeated phrase with spaces, lines
  // mixes \r breaks and tabs, and oneWord has no place to wrap.
  QString words, lines, oneWord;
  while (words.size() < 100000) words += "the hose reel holds water ";
  while (lines.size() < 100000) lines += "a line\rand the next\tone that wraps in the box\r";
  oneWord.fill(u'w', 100000);
  // Each caption goes to labels of different alignment, size and inset: long wrapping text, broken
  // lines, one unbreakable word, and hyphens that may give wrap points.
  const std::vector<LongCaption> cases = {
      {"lblTerm", words},
      {"lblDef", words},
      {"lblDef", lines},
      {"lblRight", words},
      // One word does not wrap: its one line is the whole text, which the toolkit paints.
      {"lblRight", oneWord},
      // A left-aligned box shows the start of such a line, and the lines after it.
      {"lblDef", oneWord},
      {"lblDef", "the hose " + oneWord + " reel holds\rwater " + words},
      {"lblDef", QString("hose-").repeated(20000)},
      {"lblTerm", oneWord},
      {"lblTerm", "short enough to be painted whole by the toolkit"},
  };
  auto& w = Get<wndLongLabels>();
  w.Show();
  Pump(10);
  for (const LongCaption& c : cases) {
    SCOPED_TRACE(std::string(c.label) + ": " + c.text.left(20).toStdString());
    auto* label = w.Find<Label>(c.label);
    label->SetText(c.text);
    auto* shown = static_cast<QLabel*>(label->Widget());
    const QImage painted = Picture(shown);
    // BareLike's QLabel is destroyed once the statement ends; only its picture is kept.
    EXPECT_EQ(painted, Picture(BareLike(shown).get())) << "the lines in view as the toolkit has them";
    // A second paint of the same caption shows the same picture.
    EXPECT_EQ(Picture(shown), painted);
  }
}

}  // namespace
