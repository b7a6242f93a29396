// A handler may close its own window from any event the layer raises, whatever the
// toolkit was doing when it raised it: the window is gone afterwards and nothing of it is
// touched (the sanitizer build turns a touch into a failure).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "MessageBoxAnswerer.h"
#include "TestBase.h"
#include "WindowDriving.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/Menu.h"
#include "framework/Window.h"

using namespace fw;

namespace {

// One control of each kind whose events come from the toolkit, and a timer.
class wndClosing : public Window {
 public:
  std::function<void(bool active)> onActivation;
  void Layout() override {
    SetTitle("Closing");
    SetSize(420, 300);
  }
  void Event_Activate() override {
    if (onActivation) onActivation(true);
  }
  void Event_Deactivate() override {
    if (onActivation) onActivation(false);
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
        {"tmrClose", "Timer", "", 0, 0, 0, 0, "", true, true, "", {{"Mode", "0"}, {"Period", "10"}}},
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

QWidget* NotesPort(wndClosing& w) {
  return static_cast<QAbstractScrollArea*>(WidgetOf(w, "txtNotes"))->viewport();
}

// A contextual click on the text area, as the toolkit delivers it from a right click.
void ContextClick(wndClosing& w) {
  const QPoint at(5, 5);
  Send(NotesPort(w), QContextMenuEvent(QContextMenuEvent::Mouse, at, NotesPort(w)->mapToGlobal(at)));
}

// The text area's own menu of one item.
void OfferOneItem(wndClosing& w) {
  w.Find("txtNotes")->On(events::kConstructContextualMenu, [](EventArgs& a) {
    a.item->Append("mnuOne", "One");
    return true;
  });
}

// Runs step once the menu or dialog a contextual click or a modal run opens is up, from
// inside its nested loop; a little later the menu's first item is chosen with the keys, or
// the dialog closed. Only while the window lives: a nested loop that ended sooner leaves
// nothing to close a later test's menu or dialog.
void WhileNestedLoopRuns(wndClosing& w, const std::function<void()>& step) {
  QObject* window = w.TopWidget();
  QTimer::singleShot(0, window, [step, window] {
    step();
    QTimer::singleShot(200, window, [] {
      if (QPointer<QWidget> menu = QApplication::activePopupWidget()) {
        Send(menu, QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        Send(menu, QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        if (menu) menu->close();
      } else if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->close();
      }
    });
  });
}

// A click into a control of the window, made the active one first: the focus moves there
// as the toolkit moves it.
void ClickInto(wndClosing& w, const char* name) {
  w.TopWidget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.TopWidget()));
  hwtest::RealClick(WidgetOf(w, name), QPoint(5, 5));
}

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
      {"txtName", events::kGotFocus, [](wndClosing& w) { ClickInto(w, "txtName"); }},
      {"txtName", events::kLostFocus,
       [](wndClosing& w) {
         ClickInto(w, "txtName");
         hwtest::RealClick(NotesPort(w), QPoint(5, 5));
       }},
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

// The text area's own contextual menu: the handler that builds it (the menu it built then
// does not show), and the one that answers the item chosen in it (from inside the menu's
// nested loop), each closing the window.
TEST_F(ClosingHandlers, ATextAreasContextualMenuHandlerClosesItsWindow) {
  for (const bool whenChosen : {false, true}) {
    SCOPED_TRACE(whenChosen ? "ContextualMenuAction" : "ConstructContextualMenu");
    wndClosing& w = Get<wndClosing>();
    w.Show();
    Pump(5);
    int ran = 0;
    w.Find("txtNotes")->On(events::kConstructContextualMenu, [&ran, &w, whenChosen](EventArgs& a) {
      a.item->Append("mnuOne", "One");
      if (!whenChosen) {
        ++ran;
        w.Close();
      }
      return true;
    });
    w.Find("txtNotes")->On(events::kContextualMenuAction, [&ran, &w](EventArgs&) {
      ++ran;
      w.Close();
      return true;
    });
    // In the open menu, the item is chosen with the keys.
    bool menuShown = false;
    QTimer::singleShot(0, [&menuShown, whenChosen] {
      QPointer<QWidget> menu(QApplication::activePopupWidget());
      menuShown = menu;
      if (!menu) return;
      if (!whenChosen) {
        menu->close();
        return;
      }
      Send(menu, QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
      Send(menu, QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
      if (menu) menu->close();
    });
    QPointer<QWidget> top(w.TopWidget());
    ContextClick(w);
    Pump(100);
    EXPECT_EQ(menuShown, whenChosen);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Existing<wndClosing>(), nullptr);
    EXPECT_FALSE(top) << "the closed window was never deleted";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

// A step the window runs once it has been painted closes the window; the steps after it
// do not run.
TEST_F(ClosingHandlers, AnAfterPaintStepClosesItsWindow) {
  wndClosing& w = Get<wndClosing>();
  QStringList ran;
  w.AfterFirstPaint([&] {
    ran << "first";
    w.Close();
  });
  w.AfterFirstPaint([&] { ran << "second"; });
  QPointer<QWidget> top(w.TopWidget());
  w.Show();
  Pump(50);
  EXPECT_EQ(ran, QStringList{"first"});
  EXPECT_EQ(Existing<wndClosing>(), nullptr);
  EXPECT_FALSE(top) << "the closed window was never deleted";
}

// A window a handler closed while the activation moves from it to another window: the
// toolkit tells both windows of the change, the closed one after the other. Closed by its
// own Deactivate, by the other window's Activate, and by a button pressed just before.
TEST_F(ClosingHandlers, AHandlerOnAnActivationChangeClosesAWindow) {
  class wndOther : public Window {
   public:
    std::function<void()> onActivate;
    void Layout() override {
      SetTitle("Other");
      SetSize(200, 100);
    }
    void Event_Activate() override {
      if (onActivate) onActivate();
    }
  };
  enum Closer { OwnDeactivate, OthersActivate, ButtonThenActivation };
  for (const Closer closer : {OwnDeactivate, OthersActivate, ButtonThenActivation}) {
    SCOPED_TRACE(int(closer));
    wndOther& other = Get<wndOther>();
    other.Show();
    wndClosing& w = Get<wndClosing>();
    w.Show();
    Pump(50);
    QPointer<QWidget> top(w.TopWidget());
    int ran = 0;
    if (closer == OwnDeactivate) {
      w.onActivation = [&](bool active) {
        if (!active && ++ran) w.Close();
      };
    } else if (closer == OthersActivate) {
      other.onActivate = [&] {
        ++ran;
        if (Existing<wndClosing>()) Existing<wndClosing>()->Close();
      };
    } else {
      // The button, pressed by a screen reader, closes its window and brings the other
      // forward, whose Activate runs while the toolkit still tells the closed one it lost
      // the activation.
      other.onActivate = [&] { ++ran; };
      w.Find("cmdGo")->On(events::kAction, [&w, &other] {
        w.Close();
        other.Show();
      });
      ASSERT_TRUE(hwtest::DoAccessibleAction(WidgetOf(w, "cmdGo")));
    }
    if (closer != ButtonThenActivation) other.Show();
    Pump(200);
    EXPECT_GE(ran, 1);
    EXPECT_EQ(Existing<wndClosing>(), nullptr);
    EXPECT_FALSE(top) << "the closed window was never deleted";
    other.onActivate = nullptr;
    App::Instance().ResetForTests();
    Pump(20);
  }
}

// A timer whose action closes its window while a nested loop runs over that window: the
// text area's contextual menu (an item chosen in it afterwards runs nothing of the closed
// window), and a modal dialog the toolkit runs over the window outside any handler. The
// window goes only once the loop has ended, and the program goes on.
TEST_F(ClosingHandlers, ATimerClosesItsWindowWhileANestedLoopRuns) {
  for (const bool menu : {true, false}) {
    SCOPED_TRACE(menu ? "contextual menu" : "modal dialog");
    wndClosing& w = Get<wndClosing>();
    w.Show();
    Pump(5);
    int ran = 0;
    auto* timer = w.Find<Timer>("tmrClose");
    timer->On(events::kAction, [&ran, &w] {
      ++ran;
      w.Close();
    });
    QPointer<QWidget> top(w.TopWidget());
    WhileNestedLoopRuns(w, [timer] { timer->SetMode(1); });
    if (menu) {
      OfferOneItem(w);
      w.Find("txtNotes")->On(events::kContextualMenuAction, [&ran](EventArgs&) {
        ++ran;
        return true;
      });
      ContextClick(w);
    } else {
      QMessageBox box(w.TopWidget());
      box.setText("Over the window");
      box.exec();
    }
    Pump(100);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Existing<wndClosing>(), nullptr);
    EXPECT_FALSE(top) << "the closed window was never deleted";
    EXPECT_EQ(App::Instance().HandlerDepth(), 0);
    // The window was the last one on screen: the next case starts with nothing of it.
    App::Instance().ResetForTests();
  }
}

// Where a quit comes while the program's own loop does not run (the start-up, or a test
// that turns the loop itself), each with how long the loop nested then ran.
struct QuitWay {
  const char* name;
  std::function<qint64(wndClosing&)> quit;
};

// A loop nested when the quit comes is given three seconds before a stand-in for the
// student ends it (only while the step that opened it runs).
constexpr int kStandIn = 3000;

struct StandIn {
  QTimer timer;
  explicit StandIn(std::function<void()> end) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, std::move(end));
    timer.start(kStandIn);
  }
};

qint64 QuitFromATimerWhileADialogRuns(wndClosing& w) {
  auto* timer = w.Find<Timer>("tmrClose");
  timer->On(events::kAction, [&w] { w.Close(); });  // the last window: the program ends
  QMessageBox box(w.TopWidget());
  box.setText("Over the window");
  QTimer::singleShot(0, &box, [timer] { timer->SetMode(1); });
  StandIn standIn([&box] { box.reject(); });
  QElapsedTimer ran;
  ran.start();
  box.exec();
  return ran.elapsed();
}

qint64 QuitFromATimerWhileAMenuRuns(wndClosing& w) {
  auto* timer = w.Find<Timer>("tmrClose");
  timer->On(events::kAction, [&w] { w.Close(); });
  OfferOneItem(w);
  QTimer::singleShot(0, w.TopWidget(), [timer] { timer->SetMode(1); });
  StandIn standIn([] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  QElapsedTimer ran;
  ran.start();
  ContextClick(w);
  return ran.elapsed();
}

qint64 QuitFromAButtonOfAModalWindow(wndClosing& w) {
  w.Find("cmdGo")->On(events::kAction, [](EventArgs&) -> bool { Quit(4); });
  QPointer<QWidget> top(w.TopWidget());
  QTimer::singleShot(50, top.data(), [&w] { Click(WidgetOf(w, "cmdGo"), QPoint(10, 10)); });
  StandIn standIn([top] {
    if (top) top->hide();
  });
  QElapsedTimer ran;
  ran.start();
  w.Hide();
  w.ShowModal();
  return ran.elapsed();
}

// A quit that comes while the program's loop does not run ends the loop nested then (a
// dialog's, a menu's, a modal window's) and leaves nothing pending: after a fresh start,
// a message box still waits for the student's click and a contextual menu for a choice.
TEST_F(ClosingHandlers, AQuitOutsideTheProgramsLoopLeavesLaterLoopsRunning) {
  const QuitWay ways[] = {
      {"Quit in a handler, no loop running",
       [](wndClosing&) -> qint64 {
         App::Instance().Dispatch([]() -> bool { Quit(3); });
         return 0;
       }},
      {"the last window closed by a timer while a dialog runs", QuitFromATimerWhileADialogRuns},
      {"the last window closed by a timer while a contextual menu runs", QuitFromATimerWhileAMenuRuns},
      {"Quit from a button of a modal window", QuitFromAButtonOfAModalWindow},
  };
  for (const QuitWay& way : ways) {
    SCOPED_TRACE(way.name);
    App::Instance().ResetForTests();
    wndClosing& w = Get<wndClosing>();
    w.Show();
    Pump(5);
    const qint64 nestedRan = way.quit(w);
    Pump(50);
    EXPECT_TRUE(App::Instance().Quitting());
    EXPECT_LT(nestedRan, kStandIn / 2) << "the quit did not end the loop nested when it came";

    App::Instance().ResetForTests();
    Pump(20);
    // A message box of the program's, shown by the toolkit, answered with a click.
    hwtest::MessageBoxAnswerer student;
    student.AnswerAll();
    SetDialogResponder(&ToolkitDialogs());
    MsgBox("Still here");
    SetDialogResponder(&responder());
    EXPECT_EQ(student.Texts().join(" | ").toStdString(), "Still here") << "the message box never waited for the student";
    // A contextual menu, its item chosen with a click.
    wndClosing& again = Get<wndClosing>();
    again.Show();
    Pump(5);
    OfferOneItem(again);
    int chosen = 0;
    again.Find("txtNotes")->On(events::kContextualMenuAction, [&chosen](EventArgs&) {
      ++chosen;
      return true;
    });
    hwtest::WhenAMenuOpens([] { hwtest::ClickOpenMenuItem("One"); });
    ContextClick(again);
    Pump(20);
    EXPECT_EQ(chosen, 1) << "the contextual menu never waited for a choice";
  }
}

}  // namespace
