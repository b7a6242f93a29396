// Accessible actions are user input: a screen reader's press or toggle on a button runs
// the mouse's own path (the same events in the same order), reaches no window a modal
// one blocks, and, like every user command, is dropped while a job yields.

#include <gtest/gtest.h>

#include <QAccessible>
#include <functional>
#include <QAction>
#include <QDBusVirtualObject>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "TestBase.h"
#include "WindowDriving.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/EventYield.h"
#include "framework/Menu.h"
#include "framework/Window.h"

using namespace fw;
using hwtest::DoAccessibleAction;

namespace {

QStringList gLog;

class wndButtons : public Window {
 public:
  PushButton* cmdGo = nullptr;
  PushButton* cmdHidden = nullptr;
  PushButton* cmdOff = nullptr;
  PushButton* bevTool = nullptr;
  CheckBox* chkOn = nullptr;
  RadioButton* optA = nullptr;
  RadioButton* optB = nullptr;
  SegmentedControl* Seg = nullptr;
  DisclosureTriangle* triMore = nullptr;
  TextField* txtName = nullptr;

  void Layout() override {
    SetTitle("Buttons");
    SetSize(420, 300);
  }
  void CreateControls() override {
    static const DesignTable design = {
        {"cmdGo", "PushButton", "", 10, 10, 80, 22, "Go", true, true, "MouseDown MouseUp Action"},
        {"cmdHidden", "PushButton", "", 100, 10, 80, 22, "Hidden", false, true, "Action"},
        {"cmdOff", "PushButton", "", 190, 10, 80, 22, "Off", true, false, "Action"},
        {"bevTool", "BevelButton", "", 280, 10, 80, 40, "Tool", true, true, "Action"},
        {"chkOn", "CheckBox", "", 10, 60, 80, 20, "On", true, true, "Action"},
        {"grpStyle", "GroupBox", "", 10, 90, 200, 80, "Style", true, true, ""},
        {"optA", "RadioButton", "grpStyle", 20, 110, 60, 20, "A", true, true, "Action"},
        {"optB", "RadioButton", "grpStyle", 90, 110, 60, 20, "B", true, true, "Action"},
        {"Seg", "SegmentedControl", "", 10, 180, 300, 24, "", true, true, "Action",
         {{"Segments", "One\tTwo\tThree"}, {"SegmentWidths", "100,100,100"}}},
        {"triMore", "DisclosureTriangle", "", 320, 180, 20, 20, "", true, true, "Action"},
        {"txtName", "TextField", "", 10, 220, 200, 22, "", true, true, "TextChange"},
    };
    ApplyDesign(design);
    Bind(cmdGo, "cmdGo");
    Bind(cmdHidden, "cmdHidden");
    Bind(cmdOff, "cmdOff");
    Bind(bevTool, "bevTool");
    Bind(chkOn, "chkOn");
    Bind(optA, "optA");
    Bind(optB, "optB");
    Bind(Seg, "Seg");
    Bind(triMore, "triMore");
    Bind(txtName, "txtName");
    Wire("cmdGo", "MouseDown", [](EventArgs&) {
      gLog << "cmdGo.MouseDown";
      return false;
    });
    Wire("cmdGo", "MouseUp", [] { gLog << "cmdGo.MouseUp"; });
    for (const char* name : {"cmdGo", "cmdHidden", "cmdOff", "bevTool", "chkOn", "optA", "optB", "triMore"}) {
      const QString n = name;
      Wire(n, "Action", [n] { gLog << n; });
    }
    Wire("Seg", "Action", [](EventArgs& e) {
      gLog << "Seg " + QString::number(e.index);
      return false;
    });
    Wire("txtName", "TextChange", [] { gLog << "txtName"; });
  }
};

class wndBlocking : public Window {
 public:
  PushButton* cmdOK = nullptr;
  void Layout() override {
    SetSize(200, 100);
    SetFrame(MovableModal);
  }
  void CreateControls() override {
    static const DesignTable design = {{"cmdOK", "PushButton", "", 10, 10, 80, 22, "OK", true, true, "Action"}};
    ApplyDesign(design);
    Bind(cmdOK, "cmdOK");
    Wire("cmdOK", "Action", [] { gLog << "cmdOK"; });
  }
};

// Fields the student reads but does not write (counts, scores), beside one that is
// written.
class wndFields : public Window {
 public:
  TextField* txtCount = nullptr;
  TextArea* txtRead = nullptr;
  TextField* txtFree = nullptr;

  void Layout() override { SetSize(420, 200); }
  void CreateControls() override {
    static const DesignTable design = {
        {"txtCount", "TextField", "", 10, 10, 80, 22, "", true, true, "TextChange", {{"ReadOnly", "1"}}},
        {"txtRead", "TextArea", "", 10, 40, 200, 80, "", true, true, "TextChange", {{"ReadOnly", "1"}}},
        {"txtFree", "TextField", "", 10, 130, 80, 22, "", true, true, "TextChange"},
    };
    ApplyDesign(design);
    Bind(txtCount, "txtCount");
    Bind(txtRead, "txtRead");
    Bind(txtFree, "txtFree");
    for (const char* name : {"txtCount", "txtRead", "txtFree"}) {
      const QString n = name;
      Wire(n, "TextChange", [n] { gLog << n; });
    }
  }
};

class AccessibleActions : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    gLog.clear();
  }
  static wndButtons& Shown() {
    wndButtons& w = Get<wndButtons>();
    w.Show();
    Pump(10);
    gLog.clear();
    return w;
  }
  static QPushButton* Segment(wndButtons& w, int i) {
    return w.Seg->Widget()->findChildren<QPushButton*>().value(i);
  }
};

// Each kind of button, pressed or toggled by its accessible action, does what a click
// does: the push button's MouseDown, MouseUp and Action in that order, a radio button
// switched on with its group switched over, a segment chosen, a hidden button pressed.
TEST_F(AccessibleActions, EachButtonKindActsAsAClick) {
  wndButtons& w = Shown();
  w.optA->SetValue(true);
  gLog.clear();
  struct Case {
    const char* what;
    std::function<QWidget*()> widget;
    QString action;
    QStringList log;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"push button", [&] { return w.cmdGo->Widget(); }, "Press", {"cmdGo.MouseDown", "cmdGo.MouseUp", "cmdGo"}, {}},
      {"hidden push button", [&] { return w.cmdHidden->Widget(); }, "Press", {"cmdHidden"}, {}},
      {"bevel button", [&] { return w.bevTool->Widget(); }, "Press", {"bevTool"}, {}},
      {"radio button", [&] { return w.optB->Widget(); }, "Toggle", {"optB"},
       [&] {
         EXPECT_TRUE(w.optB->Value());
         EXPECT_FALSE(w.optA->Value()) << "two radio buttons of one group on at once";
       }},
      {"radio button already on", [&] { return w.optB->Widget(); }, "Toggle", {},
       [&] {
         EXPECT_TRUE(w.optB->Value()) << "a click never switches a radio button off";
         EXPECT_FALSE(w.optA->Value());
       }},
      {"check box", [&] { return w.chkOn->Widget(); }, "Toggle", {"chkOn"}, [&] { EXPECT_TRUE(w.chkOn->Value()); }},
      {"segment", [&] { return Segment(w, 1); }, "Press", {"Seg 1"},
       [&] {
         EXPECT_EQ(w.Seg->SelectedSegment(), 1);
         EXPECT_FALSE(Segment(w, 0)->isChecked());
         EXPECT_TRUE(Segment(w, 1)->isChecked());
       }},
      {"segment toggled", [&] { return Segment(w, 2); }, "Toggle", {"Seg 2"},
       [&] {
         EXPECT_EQ(w.Seg->SelectedSegment(), 2);
         EXPECT_FALSE(Segment(w, 1)->isChecked());
       }},
      {"disclosure triangle", [&] { return w.triMore->Widget(); }, "Press", {"triMore"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gLog.clear();
    QWidget* widget = c.widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(DoAccessibleAction(widget, c.action));
    Pump(150);  // a click the toolkit would animate has long ended
    EXPECT_EQ(gLog, c.log);
    if (c.check) c.check();
  }
}

// A disabled button offers no action, and one run anyway does nothing; a button behind
// a modal window is out of the mouse's reach, the modal window's own is not.
TEST_F(AccessibleActions, WhatTheMouseCannotReachTheActionDoesNotReach) {
  wndButtons& w = Shown();
  EXPECT_FALSE(DoAccessibleAction(w.cmdOff));
  QAccessible::queryAccessibleInterface(w.cmdOff->Widget())
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  Pump(150);
  EXPECT_TRUE(gLog.isEmpty()) << gLog.join(", ").toStdString();

  App::Instance().Dispatch([] {
    Get<wndBlocking>().Show();
    return true;
  });
  Pump(10);
  EXPECT_TRUE(DoAccessibleAction(w.cmdGo));
  EXPECT_TRUE(DoAccessibleAction(w.optB, "Toggle"));
  Pump(150);
  EXPECT_TRUE(gLog.isEmpty()) << gLog.join(", ").toStdString();
  EXPECT_FALSE(w.optB->Value());
  EXPECT_TRUE(DoAccessibleAction(Get<wndBlocking>().cmdOK));
  Pump(150);
  EXPECT_EQ(gLog, QStringList{"cmdOK"});
  Get<wndBlocking>().Close();
}

// A read-only field refuses every text the accessibility interface sets or edits (a
// screen reader's "set text contents" comes as a replacement of the whole text): it
// keeps its text, also as the toolkit shows it, and raises no TextChange. Code still
// sets it, and a field the student writes takes the interface's text.
TEST_F(AccessibleActions, ReadOnlyFieldsRefuseTextsSetThroughTheInterface) {
  wndFields& w = Get<wndFields>();
  w.Show();
  Pump(10);
  w.txtCount->SetText("12");
  w.txtRead->SetText("Read me");
  gLog.clear();
  struct Edit {
    const char* what;
    std::function<void(QAccessibleInterface*)> apply;
  };
  const Edit edits[] = {
      {"set the value", [](QAccessibleInterface* i) { i->setText(QAccessible::Value, "999"); }},
      {"replace everything",
       [](QAccessibleInterface* i) {
         i->editableTextInterface()->replaceText(0, i->textInterface()->characterCount(), "999");
       }},
      {"insert", [](QAccessibleInterface* i) { i->editableTextInterface()->insertText(1, "9"); }},
      {"delete", [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(0, 1); }},
  };
  struct Field {
    TextEdit* field;
    QString text;
  };
  for (const Field& f : {Field{w.txtCount, "12"}, Field{w.txtRead, "Read me"}}) {
    for (const Edit& e : edits) {
      SCOPED_TRACE(f.field->Name().toStdString() + ": " + e.what);
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.field->Widget());
      ASSERT_NE(iface, nullptr);
      ASSERT_NE(iface->editableTextInterface(), nullptr);
      e.apply(iface);
      Pump(5);
      EXPECT_EQ(f.field->Text(), f.text);
      EXPECT_EQ(iface->text(QAccessible::Value), f.text);
      EXPECT_TRUE(gLog.isEmpty()) << gLog.join(", ").toStdString();
    }
  }
  w.txtCount->SetText("13");
  EXPECT_EQ(w.txtCount->Text(), "13");
  w.txtRead->SetSelStart(0);
  w.txtRead->SetSelText("Now ");
  EXPECT_EQ(w.txtRead->Text(), "Now Read me");
  gLog.clear();
  QAccessible::queryAccessibleInterface(w.txtFree->Widget())->setText(QAccessible::Value, "typed");
  EXPECT_EQ(w.txtFree->Text(), "typed");
  EXPECT_EQ(gLog, QStringList{"txtFree"});
}

// While a job yields, every user command that reaches the program is dropped, not run
// later: clicks, keys, the close box, accessible actions, the accessibility bus's calls
// and menu items. Timers, queued calls and repaints go on.
TEST_F(AccessibleActions, AJobsYieldDropsEveryUserCommandAndLetsTimersAndPaintsRun) {
  wndButtons& w = Shown();
  MenuBar bar("MenuBar1");
  bar.Append("FileMenu", "&File")->Append("FilePrint", "&Print");
  w.SetMenuBar(&bar);
  struct Access : wndButtons {
    using Window::OnMenu;
  };
  static_cast<Access&>(w).OnMenu("FilePrint", [] {
    gLog << "FilePrint";
    return true;
  });
  QAction* print = w.TopWidget()->findChild<QAction*>("FilePrint");
  ASSERT_NE(print, nullptr);

  bool timerRan = false;
  int paints = 0;
  struct PaintCounter : QObject {
    int* count;
    explicit PaintCounter(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++*count;
      return false;
    }
  } counter(&paints);
  w.cmdGo->Widget()->installEventFilter(&counter);

  // The desktop's accessibility bus delivers each call (set a text, choose a row, press)
  // as a call event to its object in the program.
  struct BusObject : QDBusVirtualObject {
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return false; }
  } bus;
  int busCalls = 0;
  auto busCall = [&] { QMetaObject::invokeMethod(&bus, [&] { ++busCalls; }, Qt::QueuedConnection); };

  auto meddle = [&] {
    busCall();
    QWidget* go = w.cmdGo->Widget();
    const QPointF at(5, 5);
    QApplication::postEvent(go, new QMouseEvent(QEvent::MouseButtonPress, at, go->mapToGlobal(at), Qt::LeftButton,
                                                Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(go, new QMouseEvent(QEvent::MouseButtonRelease, at, go->mapToGlobal(at), Qt::LeftButton,
                                                Qt::NoButton, Qt::NoModifier));
    QApplication::postEvent(w.txtName->Widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    QTimer::singleShot(0, [&] {
      timerRan = true;
      DoAccessibleAction(w.cmdGo);
      DoAccessibleAction(w.optB, "Toggle");
      DoAccessibleAction(w.chkOn, "Toggle");
      DoAccessibleAction(w.cmdHidden);
      DoAccessibleAction(Segment(w, 2));
      print->trigger();
      w.TopWidget()->windowHandle()->close();
    });
    w.cmdGo->Widget()->update();
  };
  App::Instance().Dispatch([&] {
    meddle();
    for (int i = 0; i < 5; ++i) YieldToEventLoop();
    return true;
  });
  EXPECT_TRUE(timerRan);
  EXPECT_GT(paints, 0);
  EXPECT_EQ(busCalls, 0) << "a call of the accessibility bus ran during the job";
  EXPECT_TRUE(gLog.isEmpty()) << gLog.join(", ").toStdString();
  Pump(200);
  EXPECT_TRUE(gLog.isEmpty()) << "run after the job: " << gLog.join(", ").toStdString();
  EXPECT_FALSE(w.IsClosed());
  EXPECT_FALSE(w.optB->Value());
  EXPECT_FALSE(w.chkOn->Value());
  EXPECT_EQ(w.Seg->SelectedSegment(), -1);
  EXPECT_EQ(w.txtName->Text(), "");

  // Once the job has ended the same commands act.
  EXPECT_TRUE(DoAccessibleAction(w.optB, "Toggle"));
  busCall();
  Pump(150);
  EXPECT_EQ(busCalls, 1);
  print->trigger();
  EXPECT_EQ(gLog, (QStringList{"optB", "FilePrint"}));
  w.SetMenuBar(nullptr);
}

}  // namespace
