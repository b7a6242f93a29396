// The layer's list cell painting (what a skin's list colours rely on), immediate window
// updates, the controls' Open events and the typeface list.
#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>
#include <limits>

#include "TestBase.h"
#include "WindowDriving.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Fonts.h"
#include "framework/Graphics.h"
#include "framework/Window.h"

using namespace fw;

namespace {

const QColor kCell(200, 30, 30);
const QColor kText(20, 160, 40);

class wndLists : public Window {
 public:
  static inline QStringList log;
  ListBox* lstPainted = nullptr;
  Canvas* cnvCount = nullptr;
  bool backgroundResult = true;
  int backgroundCalls = 0;
  int canvasPaints = 0;

  void Layout() override { SetSize(300, 260); }
  void CreateControls() override {
    static const DesignTable design = {
        {"lstPainted", "Listbox", "", 10, 10, 200, 150, "", true, true,
         "Open CellBackgroundPaint CellTextPaint DoubleClick"},
        {"cnvCount", "Canvas", "", 220, 10, 60, 60, "", true, true, "Open Paint"},
    };
    ApplyDesign(design);
    Bind(lstPainted, "lstPainted");
    Bind(cnvCount, "cnvCount");
    Wire("lstPainted", "Open", [] { log << "lstPainted.Open"; });
    Wire("lstPainted", "DoubleClick", [] { log << "lstPainted.DoubleClick"; });
    Wire("cnvCount", "Open", [] { log << "cnvCount.Open"; });
    Wire("cnvCount", "Paint", [this] { ++canvasPaints; });
    Wire("lstPainted", "CellBackgroundPaint", [this](EventArgs& e) {
      ++backgroundCalls;
      e.g->SetForeColor(kCell);
      // As large as the list: the context is clipped to the cell.
      e.g->FillRect(0, 0, lstPainted->Width(), lstPainted->Height());
      return backgroundResult;
    });
    Wire("lstPainted", "CellTextPaint", [](EventArgs& e) {
      e.g->SetForeColor(kText);
      return false;
    });
    for (const char* row : {"first row", "second row", "third row"}) lstPainted->AddRow(row);
  }
  void Event_Open() override { log << "Open"; }
};

class ListPainting : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    wndLists::log.clear();
  }
  static QTreeWidget* Tree(wndLists& w) { return static_cast<QTreeWidget*>(w.lstPainted->Widget()); }
  static QImage Render(wndLists& w) { return Tree(w)->viewport()->grab().toImage(); }
  static QRect RowRect(wndLists& w, int row) { return Tree(w)->visualItemRect(Tree(w)->topLevelItem(row)); }
  static int Count(const QImage& img, const QRect& r, const QColor& c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += QColor(img.pixel(x, y)) == c;
    return n;
  }
};

TEST_F(ListPainting, OwnBackgroundMeansNoListBackgroundNoHighlightAndTextInTheHandlersColour) {
  wndLists& w = Get<wndLists>();
  w.lstPainted->SetListIndex(1);
  Pump(20);
  const QImage img = Render(w);
  const QColor highlight = Tree(w)->palette().color(QPalette::Highlight);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const QRect r = RowRect(w, row);
    ASSERT_TRUE(r.isValid());
    EXPECT_EQ(Count(img, r, highlight), 0);
    EXPECT_GT(Count(img, r, kCell), r.width() * r.height() / 2);  // the handler's colour fills the cell
    EXPECT_GT(Count(img, r, kText), 0);                             // the list drew the text in its colour
  }
  // The fill as large as the list stays inside the cells it was drawn for.
  const QRect below(0, RowRect(w, 2).bottom() + 3, img.width() - 1, 10);
  EXPECT_EQ(Count(img, below, kCell), 0);
}

TEST_F(ListPainting, FalseBackgroundLetsTheListDrawItsOwnSelection) {
  wndLists& w = Get<wndLists>();
  w.backgroundResult = false;
  w.lstPainted->SetListIndex(1);
  Tree(w)->setFocus();
  Pump(20);
  const QImage img = Render(w);
  const QRect r = RowRect(w, 1);
  EXPECT_LT(Count(img, r, kCell), r.width() * r.height() / 2);  // the list's highlight covers it
}

TEST_F(ListPainting, InvalidatingEveryCellAndUpdatingNowRepaintsBeforeReturning) {
  wndLists& w = Get<wndLists>();
  Pump(20);
  w.backgroundCalls = 0;
  const int paints = w.canvasPaints;
  w.lstPainted->Refresh();
  w.lstPainted->InvalidateCell(-1, -1);
  w.cnvCount->Refresh();
  w.UpdateNow();
  EXPECT_GE(w.backgroundCalls, 3);  // every row, painted inside the call
  EXPECT_GT(w.canvasPaints, paints);
  w.backgroundCalls = 0;
  w.lstPainted->InvalidateCell(0, -1);
  w.UpdateNow();
  EXPECT_GE(w.backgroundCalls, 1);
}

// One double click on a row raises DoubleClick once.
TEST_F(ListPainting, OneDoubleClickRaisesOneDoubleClick) {
  wndLists& w = Get<wndLists>();
  w.Show();
  Pump(5);
  wndLists::log.clear();
  hwtest::DoubleClickRow(w.lstPainted, 1);
  Pump(5);
  EXPECT_EQ(wndLists::log, QStringList{"lstPainted.DoubleClick"});
}

TEST_F(ListPainting, ControlsOpenBeforeTheWindowInCreationOrder) {
  Get<wndLists>();
  EXPECT_EQ(wndLists::log, QStringList({"lstPainted.Open", "cnvCount.Open", "Open"}));
}

TEST_F(ListPainting, ColumnsWithoutAGivenWidthShareWhatTheGivenOnesLeave) {
  wndLists& w = Get<wndLists>();
  w.lstPainted->SetColumnCount(5);
  // The columns share the list's inside: its width without the frame (three rows need no
  // scroll bar).
  const int total = w.lstPainted->Width() - 2 * Tree(w)->frameWidth();
  struct Case {
    const char* widths;
    std::vector<int> expected;  // -1: an equal share of the rest
  };
  const Case cases[] = {
      {"40", {40, -1, -1, -1, -1}},              // fewer widths than columns
      {"30, 50", {30, 50, -1, -1, -1}},
      {"30, *, 60, , 30", {30, -1, 60, -1, 30}},  // stars and empty entries
      {"30, 30, 30, 30, 30", {30, 30, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widths);
    w.lstPainted->SetColumnWidths(c.widths);
    int given = 0, shared = 0;
    for (int v : c.expected) (v < 0 ? shared : given) += v < 0 ? 1 : v;
    const int share = shared ? (total - given) / shared : 0;
    for (int col = 0; col < 5; ++col) {
      const int want = c.expected[size_t(col)] < 0 ? share : c.expected[size_t(col)];
      if (col < 4) {
        EXPECT_EQ(Tree(w)->columnWidth(col), want) << "column " << col;  // the last may stretch
      }
    }
  }
}

TEST_F(ListPainting, TextSizesThatAreNotFiniteOrHugeLeaveTheControlWorking) {
  wndLists& w = Get<wndLists>();
  for (double size : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e300,
                      -4.0, 12.5}) {
    w.lstPainted->SetTextSize(size);
    const QFont f = w.lstPainted->Widget()->font();
    EXPECT_GT(f.pixelSize() > 0 ? f.pixelSize() : 1, 0);
    EXPECT_LE(f.pixelSize(), 4096);
    Render(w);  // draws without failing
  }
  EXPECT_EQ(w.lstPainted->Widget()->font().pixelSize(), 13);  // 12.5 rounds to the nearest point
}

TEST(Fonts, TheInstalledTypefacesAreListedByIndex) {
  ASSERT_GT(FontCount(), 0);
  for (int i = 0; i < FontCount(); ++i) EXPECT_FALSE(Font(i).isEmpty()) << i;
  EXPECT_EQ(Font(-1), "");
  EXPECT_EQ(Font(FontCount()), "");
}

}  // namespace
