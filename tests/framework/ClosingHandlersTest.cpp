// A handler may close its own window from any event the layer raises, whatever the
// toolkit was doing when it raised it: the window is gone afterwards and nothing of it is
// touched (the sanitizer build turns a touch into a failure).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

#include "TestBase.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Window.h"

using namespace fw;

namespace {

// One control of each kind whose events come from the toolkit.
class wndClosing : public Window {
 public:
  void Layout() override {
    SetTitle("Closing");
    SetSize(420, 300);
  }
  void CreateControls() override {
    static const DesignTable design = {
        {"lstRows", "Listbox", "", 10, 10, 150, 120, "", true, true, "", {{"InitialValue", "one\rtwo\rthree"}}},
        {"cmdGo", "PushButton", "", 180, 10, 80, 22, "Go", true, true, ""},
        {"chkOn", "CheckBox", "", 180, 40, 80, 20, "On", true, true, ""},
        {"popKind", "PopupMenu", "", 180, 70, 90, 20, "", true, true, "", {{"InitialValue", "one\rtwo\rthree"}}},
        {"txtName", "TextField", "", 180, 100, 120, 22, "", true, true, ""},
        {"txtNotes", "TextArea", "", 10, 150, 200, 80, "", true, true, ""},
        {"cnvDraw", "Canvas", "", 230, 150, 100, 80, "", true, true, ""},
    };
    ApplyDesign(design);
  }
};

class ClosingHandlers : public HwTest {};

// Sends an event to a widget that still lives; false when it is gone.
bool Send(const QPointer<QWidget>& w, QEvent&& ev) {
  if (!w) return false;
  QApplication::sendEvent(w.data(), &ev);
  return true;
}

QMouseEvent Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  return QMouseEvent(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
}

// A click (press, release) or a double click (press, release, double click, release) at a
// point of a widget, each event only while the widget lives.
void Click(QWidget* widget, const QPoint& at, bool twice = false) {
  QPointer<QWidget> w(widget);
  std::vector<QEvent::Type> steps = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
  if (twice) steps.insert(steps.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
  for (QEvent::Type t : steps)
    if (!Send(w, Mouse(t, at))) return;
}

QWidget* RowsPort(wndClosing& w) { return static_cast<QTreeWidget*>(w.Find<ListBox>("lstRows")->Widget())->viewport(); }
QPoint RowPoint(wndClosing& w, int row) {
  auto* tree = static_cast<QTreeWidget*>(w.Find<ListBox>("lstRows")->Widget());
  return tree->visualItemRect(tree->topLevelItem(row)).center();
}
QWidget* WidgetOf(wndClosing& w, const char* name) { return w.Find<RectControl>(name)->Widget(); }

void TypeInto(QWidget* widget, const QString& text) {
  QPointer<QWidget> w(widget);
  for (QChar ch : text) {
    if (!Send(w, QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch)))) return;
    if (!Send(w, QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch)))) return;
  }
}

TEST_F(ClosingHandlers, AHandlerClosesItsWindowFromEveryEventTheToolkitRaises) {
  struct Case {
    const char* control;
    const char* event;
    std::function<void(wndClosing&)> drive;
  };
  const Case cases[] = {
      {"lstRows", events::kDoubleClick, [](wndClosing& w) { Click(RowsPort(w), RowPoint(w, 1), true); }},
      {"lstRows", events::kChange, [](wndClosing& w) { Click(RowsPort(w), RowPoint(w, 2)); }},
      {"lstRows", events::kCellClick, [](wndClosing& w) { Click(RowsPort(w), RowPoint(w, 0)); }},
      {"lstRows", events::kMouseDown, [](wndClosing& w) { Click(RowsPort(w), RowPoint(w, 0)); }},
      {"lstRows", events::kMouseUp, [](wndClosing& w) { Click(RowsPort(w), RowPoint(w, 0), true); }},
      {"lstRows", events::kKeyDown,
       [](wndClosing& w) { Send(WidgetOf(w, "lstRows"), QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier)); }},
      {"cmdGo", events::kAction, [](wndClosing& w) { Click(WidgetOf(w, "cmdGo"), QPoint(10, 10)); }},
      {"cmdGo", events::kMouseDown, [](wndClosing& w) { Click(WidgetOf(w, "cmdGo"), QPoint(10, 10)); }},
      {"cmdGo", events::kMouseUp, [](wndClosing& w) { Click(WidgetOf(w, "cmdGo"), QPoint(10, 10)); }},
      {"chkOn", events::kAction, [](wndClosing& w) { Click(WidgetOf(w, "chkOn"), QPoint(5, 10)); }},
      {"popKind", events::kChange,
       [](wndClosing& w) { Send(WidgetOf(w, "popKind"), QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier)); }},
      {"txtName", events::kKeyDown, [](wndClosing& w) { TypeInto(WidgetOf(w, "txtName"), "ab"); }},
      {"txtName", events::kKeyUp, [](wndClosing& w) { TypeInto(WidgetOf(w, "txtName"), "ab"); }},
      {"txtName", events::kTextChange, [](wndClosing& w) { TypeInto(WidgetOf(w, "txtName"), "ab"); }},
      {"txtName", events::kSelChange, [](wndClosing& w) { TypeInto(WidgetOf(w, "txtName"), "ab"); }},
      {"txtName", events::kGotFocus,
       [](wndClosing& w) { Send(WidgetOf(w, "txtName"), QFocusEvent(QEvent::FocusIn, Qt::MouseFocusReason)); }},
      {"txtName", events::kLostFocus,
       [](wndClosing& w) { Send(WidgetOf(w, "txtName"), QFocusEvent(QEvent::FocusOut, Qt::MouseFocusReason)); }},
      {"txtName", events::kMouseEnter, [](wndClosing& w) { Send(WidgetOf(w, "txtName"), QEvent(QEvent::Enter)); }},
      {"txtName", events::kMouseExit, [](wndClosing& w) { Send(WidgetOf(w, "txtName"), QEvent(QEvent::Leave)); }},
      {"txtNotes", events::kTextChange, [](wndClosing& w) { TypeInto(WidgetOf(w, "txtNotes"), "ab"); }},
      {"txtNotes", events::kKeyDown, [](wndClosing& w) { TypeInto(WidgetOf(w, "txtNotes"), "ab"); }},
      {"txtNotes", events::kMouseDown,
       [](wndClosing& w) { Click(static_cast<QAbstractScrollArea*>(WidgetOf(w, "txtNotes"))->viewport(), {5, 5}); }},
      {"cnvDraw", events::kMouseDown, [](wndClosing& w) { Click(WidgetOf(w, "cnvDraw"), QPoint(10, 10)); }},
      {"cnvDraw", events::kMouseUp, [](wndClosing& w) { Click(WidgetOf(w, "cnvDraw"), QPoint(10, 10)); }},
      {"cnvDraw", events::kDoubleClick, [](wndClosing& w) { Click(WidgetOf(w, "cnvDraw"), QPoint(10, 10), true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.event);
    wndClosing& w = Get<wndClosing>();
    w.Show();
    Pump(5);
    int ran = 0;
    w.Find(c.control)->On(c.event, [&ran, &w](EventArgs&) {
      ++ran;
      w.Close();
      return false;
    });
    c.drive(w);
    Pump(5);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Existing<wndClosing>(), nullptr);
    // The layer goes on handling events after the window is gone.
    EXPECT_EQ(App::Instance().HandlerDepth(), 0);
  }
}

}  // namespace
