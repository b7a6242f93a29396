// The window and control layer, driven headless on real Qt widgets.
#include <gtest/gtest.h>

#include <QPointer>

#include <QApplication>
#include <QElapsedTimer>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>

#include "ClockPhase.h"
#include "TestBase.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Menu.h"
#include "framework/Window.h"

using namespace fw;

namespace {

// A small window with nested containers, a hidden and a disabled button, a button
// placed beyond the window's area, a timer and a value control of each kind.
class wndProbe : public Window {
 public:
  // Counts Event_Open runs across all wndProbe instances. It is static so the count survives a
  // window being closed and created again, and the fixture's SetUp resets it to zero.
  static inline int opens = 0;
  // Handlers append their control's name here in the order they run. Tests compare it with exact
  // lists, so any extra or reordered entry fails them.
  static inline QStringList log;

  // Set by the Bind calls in CreateControls from the design rows of the same name. Until the
  // window is created, these stay null.
  Label* lblDeep = nullptr;
  PushButton* cmdHidden = nullptr;
  PushButton* cmdDisabled = nullptr;
  PushButton* cmdFar = nullptr;
  Timer* Timer1 = nullptr;

  // The 400 by 300 size matters to the tests: cmdFar's design position of 900,900 lies outside
  // this area.
  void Layout() override {
    SetTitle("Probe");
    SetSize(400, 300);
  }
  void CreateControls() override {
    // Row order is creation order. The control-list test expects 15 controls, with grpOuter at 0,
    // lblDeep at 2 and Timer1 at 6, so adding or moving a row shifts those indices. Positions are
    // window coordinates even for nested rows: lblDeep's 45,80 lies inside grpInner's 30,50, as
    // the geometry test checks. popKind starts with the two rows of its InitialValue, and Timer1
    // starts in mode 0.
    static const DesignTable design = {
        {"grpOuter", "GroupBox", "", 10, 20, 300, 200, "Outer", true, true, ""},
        {"grpInner", "GroupBox", "grpOuter", 30, 50, 200, 120, "", true, true, ""},
        {"lblDeep", "Label", "grpInner", 45, 80, 100, 20, "deep", true, true, "", {{"TextSize", "12"}}},
        {"cmdHidden", "PushButton", "", 10, 230, 80, 22, "Hidden", false, true, "Action"},
        {"cmdDisabled", "PushButton", "grpOuter", 20, 180, 80, 22, "Off", true, false, "Action"},
        {"cmdFar", "PushButton", "", 900, 900, 80, 22, "Far", true, true, "Action"},
        {"Timer1", "Timer", "", 0, 0, 0, 0, "", true, true, "Action", {{"Mode", "0"}, {"Period", "5"}}},
        {"lstItems", "Listbox", "", 320, 20, 70, 100, "", true, true, "Change"},
        {"popKind", "PopupMenu", "", 320, 130, 70, 20, "", true, true, "Change",
         {{"InitialValue", "one\rtwo"}}},
        {"cmbFace", "ComboBox", "", 320, 160, 70, 20, "", true, true, "Change"},
        {"chkOn", "CheckBox", "", 320, 190, 70, 20, "On", true, true, "Action"},
        {"optA", "RadioButton", "grpOuter", 20, 40, 60, 20, "A", true, true, "Action"},
        {"optB", "RadioButton", "grpOuter", 90, 40, 60, 20, "B", true, true, "Action"},
        {"txtName", "TextField", "", 320, 220, 70, 22, "", true, true, "TextChange"},
        {"txtNotes", "TextArea", "", 10, 250, 200, 40, "", true, true, ""},
    };
    // The design is applied before binding because Bind and Find look controls up by the names the
    // design created.
    ApplyDesign(design);
    Bind(lblDeep, "lblDeep");
    Bind(cmdHidden, "cmdHidden");
    Bind(cmdDisabled, "cmdDisabled");
    Bind(cmdFar, "cmdFar");
    Bind(Timer1, "Timer1");
    // Each of these controls names exactly one event in its design row, so WiredEvents().value(0)
    // is that event. The handler logs the control's name, and the value-change tests compare
    // against that name.
    for (const char* name : {"lstItems", "popKind", "cmbFace", "chkOn", "optA", "optB", "txtName"}) {
      // The name is copied into a QString so the lambda owns its own copy rather than the loop's
      // pointer.
      QString n = name;
      Find(n)->On(Find(n)->WiredEvents().value(0), [n] { log << n; });
    }
    // These handlers are attached by name through Wire rather than On. Some tests later Wire the
    // same control and event again with their own handler.
    Wire("cmdHidden", "Action", [] { log << "cmdHidden"; });
    Wire("cmdDisabled", "Action", [] { log << "cmdDisabled"; });
    Wire("cmdFar", "Action", [] { log << "cmdFar"; });
    Wire("Timer1", "Action", [] { log << "Timer1"; });
  }
  // The first test expects "Open" to land in the log between its caller's own entries, so Open
  // runs inside the first Get.
  void Event_Open() override {
    ++opens;
    log << "Open";
  }
};

// A second, minimal window. Tests use it as another menu-bar host and as the window that a modal
// window must not make modal itself.
class wndOther : public Window {
 public:
  void Layout() override { SetSize(200, 100); }
};

// The statics of wndProbe outlive each test's windows, so every test starts by zeroing them.
class WindowLayer : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    wndProbe::opens = 0;
    wndProbe::log.clear();
  }
};

TEST_F(WindowLayer, FirstReadOfAControlCreatesTheWindowAndRunsOpenInsideTheCaller) {
  wndProbe::log << "before";
  QString text = Get<wndProbe>().lblDeep->Text();
  wndProbe::log << "after";
  EXPECT_EQ(text, "deep");
  EXPECT_EQ(wndProbe::log, (QStringList{"before", "Open", "after"}));
  // A second Get must reach the same instance without opening it again, so opens stays at 1.
  Get<wndProbe>().lblDeep->SetText("changed");
  EXPECT_EQ(wndProbe::opens, 1) << "later uses reach the same instance";
}

// Windows still open when the event loop ends (a Quit leaves them as they are, a hidden
// one too) are taken down while the toolkit is there, with none of their handlers run.
class wndLeft : public Window {
 public:
  static inline int destroyed = 0;
  ~wndLeft() override { ++destroyed; }
  void Layout() override { SetSize(200, 100); }
  void Event_Close() override { wndProbe::log << "Close"; }
};

TEST_F(WindowLayer, WindowsLeftOpenAtTheEndAreTakenDownWithoutTheirHandlers) {
  wndLeft::destroyed = 0;
  Get<wndLeft>().Show();
  Get<wndProbe>().Hide();
  // A QPointer becomes null when its QWidget is destroyed. Here it shows that the hidden window's
  // top widget was deleted too.
  QPointer<QWidget> probeTop = Get<wndProbe>().TopWidget();
  // Clearing drops the "Open" entry logged by Get. Afterwards, any entry would mean that a handler
  // such as wndLeft's Event_Close ran during teardown.
  wndProbe::log.clear();
  App::Instance().DestroyOpenWindows();
  EXPECT_EQ(wndLeft::destroyed, 1);
  EXPECT_TRUE(probeTop.isNull()) << "the hidden window is taken down too";
  EXPECT_TRUE(App::Instance().OpenWindows().empty());
  EXPECT_EQ(Existing<wndLeft>(), nullptr);
  EXPECT_TRUE(wndProbe::log.isEmpty()) << wndProbe::log.join(", ").toStdString();
}

TEST_F(WindowLayer, CloseEndsTheInstanceAndTheNextUseStartsFromTheDesign) {
  auto& first = Get<wndProbe>();
  first.lblDeep->SetText("changed");
  App::Instance().Dispatch([&] {
    first.Close();
    EXPECT_EQ(Existing<wndProbe>(), nullptr) << "closed at once";
    EXPECT_EQ(first.lblDeep->Text(), "changed") << "deleted only after the handler";
    return true;
  });
  // The next Get builds a new instance from the design, so the text is "deep" again and Open has
  // run twice.
  EXPECT_EQ(Get<wndProbe>().lblDeep->Text(), "deep");
  EXPECT_EQ(wndProbe::opens, 2);
}

TEST_F(WindowLayer, PushRunsTheActionAtOnceWhateverTheButtonsState) {
  auto& w = Get<wndProbe>();
  w.Show();
  ASSERT_FALSE(w.cmdHidden->IsShown());
  ASSERT_FALSE(w.cmdDisabled->Enabled());
  for (PushButton* b : {w.cmdHidden, w.cmdDisabled, w.cmdFar}) {
    wndProbe::log.clear();
    // Each Push runs inside a handler. The button's action must already be logged before "after
    // push", even though the button is hidden, disabled or placed outside the window.
    App::Instance().Dispatch([&] {
      b->Push();
      wndProbe::log << "after push";
      return true;
    });
    EXPECT_EQ(wndProbe::log, (QStringList{b->Name(), "after push"})) << b->Name().toStdString();
  }
}

TEST_F(WindowLayer, GeometryIsInWindowCoordinatesThroughNestedContainers) {
  auto& w = Get<wndProbe>();
  auto* inner = w.Find<GroupBox>("grpInner");
  EXPECT_EQ(w.lblDeep->Left(), 45);
  EXPECT_EQ(w.lblDeep->Top(), 80);
  // Widget coordinates are relative to the container, so 45 − 30 gives 15 and 80 − 50 gives 30,
  // while Left and Top stay in window coordinates.
  EXPECT_EQ(w.lblDeep->Widget()->x(), 45 - 30) << "placed in its container's frame";
  EXPECT_EQ(w.lblDeep->Widget()->y(), 80 - 50);
  w.lblDeep->SetLeft(100);
  EXPECT_EQ(w.lblDeep->Left(), 100);
  // Moving grpInner from 30 to 40 shifts the label by 10 in window coordinates, so its Left goes
  // from 100 to 110.
  inner->SetLeft(40);
  EXPECT_EQ(inner->Left(), 40);
  EXPECT_EQ(w.lblDeep->Left(), 110) << "children move with their container";
  EXPECT_EQ(w.lblDeep->Parent(), inner);
}

TEST_F(WindowLayer, HiddenContainerHidesItsChildrenWhoKeepTheirOwnFlag) {
  auto& w = Get<wndProbe>();
  w.Show();
  auto* outer = w.Find<GroupBox>("grpOuter");
  ASSERT_TRUE(w.lblDeep->IsShown());
  // IsShown follows the container chain, while Visible keeps the control's own flag. That is why
  // showing the container again brings the label back.
  outer->SetVisible(false);
  EXPECT_FALSE(w.lblDeep->IsShown());
  EXPECT_TRUE(w.lblDeep->Visible());
  outer->SetVisible(true);
  EXPECT_TRUE(w.lblDeep->IsShown());
}

// change runs inside a dispatched handler; expected is the exact log it must produce, with an
// empty list meaning that no event was raised.
struct ValueCase {
  const char* name;
  std::function<void(wndProbe&)> change;
  QStringList expected;
};

TEST_F(WindowLayer, ValueChangesFromCodeRaiseTheirEvents) {
  // All cases act on one window, so state carries over. For example, "radio off" turns off the
  // optA that "radio on" switched on, and popKind starts without a choice, so index 0 is a change.
  const std::vector<ValueCase> cases = {
      {"list index", [](wndProbe& w) {
         auto* l = w.Find<ListBox>("lstItems");
         l->AddRow("a");
         l->AddRow("b");
         l->SetListIndex(1);
       }, {"lstItems"}},
      {"popup index", [](wndProbe& w) { w.Find<PopupMenu>("popKind")->SetListIndex(0); }, {"popKind"}},
      {"combo text from code is no choice", [](wndProbe& w) {
         w.Find<ComboBox>("cmbFace")->SetText("Select A New Type Face");
       }, {}},
      {"check box value", [](wndProbe& w) { w.Find<CheckBox>("chkOn")->SetValue(true); }, {"chkOn"}},
      {"radio on", [](wndProbe& w) { w.Find<RadioButton>("optA")->SetValue(true); }, {"optA"}},
      {"radio off raises nothing", [](wndProbe& w) {
         w.Find<RadioButton>("optA")->SetValue(false);
       }, {}},
      {"text field text", [](wndProbe& w) { w.Find<TextField>("txtName")->SetText("x"); }, {"txtName"}},
  };
  auto& w = Get<wndProbe>();
  for (const auto& c : cases) {
    wndProbe::log.clear();
    App::Instance().Dispatch([&] {
      c.change(w);
      return true;
    });
    EXPECT_EQ(wndProbe::log, c.expected) << c.name;
  }
  // Text set from code raised no event, yet it is kept as the combo box's text.
  EXPECT_EQ(w.Find<ComboBox>("cmbFace")->Text(), "Select A New Type Face");
}

// Rows added together are the rows added one by one: the same texts, after the rows
// already there, no event, and a popup's choice (or a combo box's typed text) left as
// it was.
struct RowsCase {
  const char* name;
  const char* control;
  std::function<void(wndProbe&)> before;  // rows and state already there
  QStringList texts;
  int count;      // rows afterwards
  int listIndex;  // the choice afterwards
  QString typed;  // a combo box's text afterwards
};

TEST_F(WindowLayer, RowsAddedTogetherAreTheRowsAddedOneByOne) {
  // The texts include an empty row and a CR-LF pair, so adding them must keep both kinds of text
  // unchanged as single rows.
  const QStringList texts = {"first", "", "two\r\nlines", "last"};
  const std::vector<RowsCase> cases = {
      {"list after a row", "lstItems", [](wndProbe& w) { w.Find<ListBox>("lstItems")->AddRow("before"); }, texts,
       5, -1, {}},
      {"popup with its choice", "popKind", [](wndProbe& w) { w.Find<PopupMenu>("popKind")->SetListIndex(1); },
       texts, 6, 1, {}},
      {"emptied popup stays without a choice", "popKind",
       [](wndProbe& w) { w.Find<PopupMenu>("popKind")->DeleteAllRows(); }, texts, 4, -1, {}},
      {"combo box keeps its typed text", "cmbFace",
       [](wndProbe& w) { w.Find<ComboBox>("cmbFace")->SetText("typed"); }, texts, 4, -1, "typed"},
      {"nothing to add", "popKind", [](wndProbe&) {}, {}, 2, -1, {}},
  };
  for (const auto& c : cases) {
    // Each case closes the window at its end, so this Get starts from the design again. That gives
    // lstItems no rows, popKind its two rows and cmbFace no rows.
    auto& w = Get<wndProbe>();
    App::Instance().Dispatch([&] {
      c.before(w);
      return true;
    });
    const int already = c.count - int(c.texts.size());
    wndProbe::log.clear();
    App::Instance().Dispatch([&] {
      // Find<ListBox> yields null for the popup and combo box controls, which the else branch
      // handles as PopupMenu; a combo box is a popup menu, as another test checks.
      if (auto* l = w.Find<ListBox>(c.control)) l->AddRows(c.texts);
      else w.Find<PopupMenu>(c.control)->AddRows(c.texts);
      return true;
    });
    EXPECT_TRUE(wndProbe::log.isEmpty()) << c.name;
    if (auto* l = w.Find<ListBox>(c.control)) {
      ASSERT_EQ(l->ListCount(), c.count) << c.name;
      // "before" is expected only here, because the list case is the only ListBox case and its
      // before step adds that row first.
      EXPECT_EQ(l->List(0), "before") << c.name;
      for (int i = 0; i < c.texts.size(); ++i) EXPECT_EQ(l->List(already + i), c.texts[i]) << c.name << i;
    } else {
      auto* p = w.Find<PopupMenu>(c.control);
      ASSERT_EQ(p->ListCount(), c.count) << c.name;
      for (int i = 0; i < c.texts.size(); ++i) EXPECT_EQ(p->List(already + i), c.texts[i]) << c.name << i;
      EXPECT_EQ(p->ListIndex(), c.listIndex) << c.name;
      // Only the combo box case has typed text to check. The other popup cases expect their
      // ListIndex alone.
      if (auto* combo = dynamic_cast<ComboBox*>(p)) {
        EXPECT_EQ(combo->Text(), c.typed) << c.name;
      }
    }
    // Closing here makes the next iteration's Get build a fresh window.
    App::Instance().Dispatch([&] {
      w.Close();
      return true;
    });
  }
}

// A control's font follows its last values, also where a value is set again as it is
// (which leaves the widget alone), and never follows its container's.
struct FontStep {
  const char* name;
  std::function<void(RectControl*)> change;
  int pixelSize;
  bool bold;
  bool italic;
};

TEST_F(WindowLayer, AControlsFontFollowsItsLastValues) {
  auto& w = Get<wndProbe>();
  auto* outer = w.Find<GroupBox>("grpOuter");
  // SetTextSize(0) is expected to give back the application font's pixel size, so that size is
  // read here rather than assumed.
  const int normal = QApplication::font().pixelSize();
  // The steps are cumulative on lblDeep, which starts at size 12 from its design row. Several
  // steps set a value to what it already is, and the following change must still take effect.
  const std::vector<FontStep> steps = {
      {"as designed", [](RectControl*) {}, 12, false, false},
      {"container made bold", [outer](RectControl*) { outer->SetBold(true); }, 12, false, false},
      {"bold", [](RectControl* c) { c->SetBold(true); }, 12, true, false},
      {"same size, then not bold", [](RectControl* c) { c->SetTextSize(12); c->SetBold(false); }, 12, false, false},
      {"default size", [](RectControl* c) { c->SetTextSize(0); }, normal, false, false},
      {"the default size by number", [normal](RectControl* c) { c->SetTextSize(normal); }, normal, false, false},
      {"italic after the same bold", [](RectControl* c) { c->SetBold(false); c->SetItalic(true); }, normal, false, true},
      {"a size again", [](RectControl* c) { c->SetTextSize(20); }, 20, false, true},
  };
  for (const auto& step : steps) {
    step.change(w.lblDeep);
    const QFont f = w.lblDeep->Widget()->font();
    EXPECT_EQ(f.pixelSize(), step.pixelSize) << step.name;
    EXPECT_EQ(f.bold(), step.bold) << step.name;
    EXPECT_EQ(f.italic(), step.italic) << step.name;
    EXPECT_EQ(w.lblDeep->Bold(), step.bold) << step.name;
  }
  // Making the container bold changed only the container's own font; none of the steps above saw
  // it in the label.
  EXPECT_TRUE(outer->Widget()->font().bold());
}

TEST_F(WindowLayer, RadioButtonsOfOneContainerFormAGroupThatCodeCanSwitchOff) {
  auto& w = Get<wndProbe>();
  auto* a = w.Find<RadioButton>("optA");
  auto* b = w.Find<RadioButton>("optB");
  // optA and optB share grpOuter, so switching one on switches the other off. Setting the on
  // button to false from code then leaves none selected.
  a->SetValue(true);
  b->SetValue(true);
  EXPECT_FALSE(a->Value());
  EXPECT_TRUE(b->Value());
  b->SetValue(false);
  EXPECT_FALSE(a->Value());
  EXPECT_FALSE(b->Value());
}

TEST_F(WindowLayer, LineEndsRoundTripAndShowAsBreaks) {
  auto& w = Get<wndProbe>();
  const QString text = "one\rtwo\r\nthree\nfour";
  w.lblDeep->SetText(text);
  EXPECT_EQ(w.lblDeep->Text(), text);
  // A label keeps the text as set, but its widget shows every CR, CR-LF and LF as a single LF.
  EXPECT_EQ(static_cast<QLabel*>(w.lblDeep->Widget())->text(), "one\ntwo\nthree\nfour");
  auto* field = w.Find<TextField>("txtName");
  field->SetText(text);
  EXPECT_EQ(field->Text(), text);
  auto* area = w.Find<TextArea>("txtNotes");
  area->SetText(text);
  // A text field returns the text with its original line ends, while a text area reports every
  // line end as CR.
  EXPECT_EQ(area->Text(), "one\rtwo\rthree\rfour") << "a text area reports CR line ends";
}

// Ctrl+V, or Paste, while the clipboard holds data of no format (the desktop's clipboard
// when nothing was ever copied) leaves a text area as it was.
TEST_F(WindowLayer, PasteFromAnEmptyClipboardLeavesATextAreaAsItWas) {
  auto& w = Get<wndProbe>();
  auto* notes = w.Find<TextArea>("txtNotes");
  notes->SetText("kept");
  // Qt's clipboard takes ownership of this empty QMimeData, so nothing is deleted here.
  QApplication::clipboard()->setMimeData(new QMimeData);
  // The Ctrl+V key event is sent straight to the widget, and Paste is then called; both paths must
  // leave "kept" untouched.
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "v");
  QApplication::sendEvent(notes->Widget(), &paste);
  notes->Paste();
  EXPECT_EQ(notes->Text(), "kept");
}

TEST_F(WindowLayer, TimerDueDuringAHandlerFiresOnlyAfterItReturns) {
  auto& w = Get<wndProbe>();
  // Mode 1 is a single shot, which sets the mode back to 0 when it fires. The loop below waits for
  // that, for at most 200 × 10 ms.
  w.Timer1->SetMode(1);
  App::Instance().Dispatch([&] {
    // The timer comes due here (on a busy machine it may take longer than its period).
    for (int i = 0; i < 200 && w.Timer1->Mode() != 0; ++i) Pump(10);
    wndProbe::log << "handler end";
    return true;
  });
  // mid(1) skips the "Open" logged by Get. The timer's action must follow "handler end", even
  // though it came due while the handler was pumping events.
  EXPECT_EQ(wndProbe::log.mid(1), (QStringList{"handler end", "Timer1"}));
  EXPECT_EQ(w.Timer1->Mode(), 0) << "a single-shot timer turns itself off";
}

TEST_F(WindowLayer, TimerDueWhileAModalDialogIsOpenWaitsForTheHandler) {
  auto& w = Get<wndProbe>();
  // While the message box is open, events are pumped for 40 ms, during which the 5 ms repeating
  // timer comes due. The handler then switches the timer off before it returns, so "Timer1" must
  // never appear.
  responder().WhileMsgBoxOpen([] {
    Pump(40);
    wndProbe::log << "dialog closed";
  });
  w.Timer1->SetMode(2);
  App::Instance().Dispatch([&] {
    MsgBox("Wait");
    wndProbe::log << "handler end";
    w.Timer1->SetMode(0);
    return true;
  });
  Pump(30);
  EXPECT_EQ(wndProbe::log.mid(1), (QStringList{"dialog closed", "handler end"}))
      << "the timer was switched off before it could run";
}

TEST_F(WindowLayer, ClosingAWindowStopsItsTimersAtOnce) {
  auto& w = Get<wndProbe>();
  w.Timer1->SetMode(2);
  App::Instance().Dispatch([&] {
    // The repeating timer comes due during these 30 ms, but its action waits for the handler.
    // Close must drop that waiting action, so none runs even after the further 30 ms of pumping.
    Pump(30);
    w.Close();
    return true;
  });
  Pump(30);
  EXPECT_FALSE(wndProbe::log.contains("Timer1"));
}

// A period is a minimum: a single shot runs its action no sooner than one period after its
// mode was set, and a repeating timer's n-th action no sooner than n periods after, from
// wherever on the clock they start.
TEST_F(WindowLayer, ATimersActionNeverRunsBeforeItsPeriodHasPassed) {
  auto& w = Get<wndProbe>();
  QElapsedTimer clock;
  std::vector<qint64> fired;
  // Times are recorded in nanoseconds from the clock started just before the mode is set.
  w.Wire("Timer1", "Action", [&] { fired.push_back(clock.nsecsElapsed()); });
  w.Timer1->SetPeriod(500);
  for (const int mode : {1, 2}) {
    for (const int phase : {40, 130, 220}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + ", started " + std::to_string(phase) + " ms past the mark");
      fired.clear();
      // Each run starts at a different offset given to WaitForClockPhase, so the check does not
      // depend on where in the clock's cycle the timer starts.
      hwtest::WaitForClockPhase(phase);
      clock.start();
      w.Timer1->SetMode(mode);
      while (fired.size() < size_t(mode == 1 ? 1 : 3) && clock.elapsed() < 3000) Pump(1);
      w.Timer1->SetMode(0);
      ASSERT_EQ(fired.size(), size_t(mode == 1 ? 1 : 3));
      // The n-th action must come no sooner than n × 500 ms; for example, the third repeat must
      // come at least 1.5 s after the clock started.
      for (size_t n = 0; n < fired.size(); ++n)
        EXPECT_GE(fired[n], qint64(n + 1) * 500'000'000) << "action " << n + 1 << " after " << fired[n] / 1000 << " us";
    }
  }
}

TEST_F(WindowLayer, QuitSkipsTheRestOfTheHandler) {
  auto& w = Get<wndProbe>();
  // The handler logs, quits and would log again. The test expects only "quitting", so Quit ends
  // both this handler and the dispatched caller around Push.
  w.Wire("cmdFar", "Action", [] {
    wndProbe::log << "quitting";
    Quit();
    wndProbe::log << "after quit";
  });
  wndProbe::log.clear();
  App::Instance().Dispatch([&] {
    w.cmdFar->Push();
    wndProbe::log << "caller after push";
    return true;
  });
  EXPECT_EQ(wndProbe::log, QStringList{"quitting"});
  EXPECT_TRUE(App::Instance().Quitting());
  EXPECT_EQ(App::Instance().ExitCode(), 0);
}

TEST_F(WindowLayer, AnErrorInAHandlerIsReportedAndTheNextEventIsHandled) {
  auto& w = Get<wndProbe>();
  // The thrown exception must surface as one reported message that names its type, and must not
  // stop later events.
  w.Wire("cmdFar", "Action", [] { throw NilObjectException("no picture"); });
  w.cmdFar->Push();
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(responder().Messages()[0].contains("NilObjectException"));
  wndProbe::log.clear();
  w.cmdHidden->Push();
  EXPECT_EQ(wndProbe::log, QStringList{"cmdHidden"});
}

TEST_F(WindowLayer, MissingControlsAndRowsRaiseTheFrameworksErrors) {
  auto& w = Get<wndProbe>();
  // An index equal to ControlCount is already out of range. The list has no rows, so row 5 is out
  // of range too, and popKind has only two rows, so index 7 throws.
  EXPECT_THROW(w.Control(w.ControlCount()), OutOfBoundsException);
  EXPECT_THROW(w.Find<ListBox>("lstItems")->Cell(5, 0), OutOfBoundsException);
  // Looking up an unknown name returns null instead of throwing.
  EXPECT_EQ(w.Find("nothing"), nullptr);
  EXPECT_THROW(w.Find<PopupMenu>("popKind")->SetListIndex(7), OutOfBoundsException);
}

TEST_F(WindowLayer, ControlListHoldsEveryControlInCreationOrderTimersIncluded) {
  auto& w = Get<wndProbe>();
  ASSERT_EQ(w.ControlCount(), 15);
  EXPECT_EQ(w.Control(0)->Name(), "grpOuter");
  EXPECT_EQ(w.Control(6)->ClassName(), "Timer");
  EXPECT_EQ(static_cast<RectControl*>(w.Control(2))->Widget()->objectName(), "lblDeep");
  EXPECT_NE(dynamic_cast<PopupMenu*>(w.Find("cmbFace")), nullptr) << "a combo box is a popup menu";
}

TEST_F(WindowLayer, OneMenuBarShownOnTwoWindowsSharesItsStates) {
  // The bar lives on the stack while both windows outlive it, which is why the test detaches it
  // from each window before the end.
  MenuBar bar("MenuBar1");
  MenuItem* file = bar.Append("FileMenu", "&File");
  MenuItem* print = file->Append("FilePrint", "&Print", "Cmd+P");
  MenuItem* edit = bar.Append("EditMenu", "&Edit");
  edit->Append("EditSelectAll", "Select &All", "Cmd+A");
  // RandomAll asks for the same Cmd+A as EditSelectAll. The test expects the earlier menu's item
  // to keep it and RandomAll to end up with no effective shortcut.
  MenuItem* random = bar.Append("RandomMenu", "&Random")->Append("RandomAll", "Create Random Test - Entire Test Bank", "Cmd+A");
  auto& a = Get<wndProbe>();
  auto& b = Get<wndOther>();
  a.SetMenuBar(&bar);
  b.SetMenuBar(&bar);
  print->SetEnabled(false);
  // The actions are found by object name in each window's widget tree. Disabling the one MenuItem
  // must disable both.
  auto* actA = a.TopWidget()->findChild<QAction*>("FilePrint");
  auto* actB = b.TopWidget()->findChild<QAction*>("FilePrint");
  ASSERT_TRUE(actA && actB);
  EXPECT_FALSE(actA->isEnabled());
  EXPECT_FALSE(actB->isEnabled());
  print->SetEnabled(true);
  EXPECT_TRUE(actA->isEnabled());
  EXPECT_TRUE(actB->isEnabled());
  EXPECT_EQ(random->EffectiveShortcut(), "") << "the earlier menu's item keeps a shared shortcut";
  EXPECT_EQ(bar.Child("EditSelectAll")->EffectiveShortcut(), "Cmd+A");
  EXPECT_EQ(print->EffectiveShortcut(), "Cmd+P");
  a.SetMenuBar(nullptr);
  b.SetMenuBar(nullptr);
}

TEST_F(WindowLayer, MenuItemsRunTheShowingWindowsHandler) {
  MenuBar bar("MenuBar1");
  MenuItem* item = bar.Append("FileMenu", "&File")->Append("FileQuit", "Quit");
  auto& a = Get<wndProbe>();
  int handled = 0;
  a.SetMenuBar(&bar);
  // OnMenu is protected in Window. This derived struct, which adds no members, exposes it through
  // a using-declaration so the test can register a handler on the existing instance.
  struct Access : wndProbe {
    using Window::OnMenu;
  };
  static_cast<Access&>(a).OnMenu("FileQuit", [&] {
    ++handled;
    return true;
  });
  EXPECT_TRUE(a.HandleMenu(item));
  EXPECT_EQ(handled, 1);
  // Only the window that registered a handler for the item handles it, so wndOther reports false.
  EXPECT_FALSE(Get<wndOther>().HandleMenu(item));
  a.SetMenuBar(nullptr);
}

TEST_F(WindowLayer, ProgressBarWithMaximumZeroShowsEmpty) {
  ProgressBar p;
  p.SetMaximum(0);
  auto* bar = static_cast<QProgressBar*>(p.Widget());
  // A QProgressBar whose minimum equals its maximum shows a busy indicator, so a maximum of 0 must
  // still leave a range with the value at 0.
  EXPECT_GT(bar->maximum(), bar->minimum()) << "an empty range would show a busy bar";
  EXPECT_EQ(bar->value(), 0);
}

}  // namespace

namespace {
// A fixed-size movable modal window with a close box and a minimize box but no maximize box; the
// modality test checks these flags.
class wndPrompt : public Window {
 public:
  void Layout() override {
    SetSize(300, 120);
    SetFrame(MovableModal);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(false);
    SetResizeable(false);
  }
};
}  // namespace

// A movable modal window blocks the other windows while it is shown, yet showing it
// returns at once; its own close-box setting holds.
TEST_F(WindowLayer, MovableModalIsApplicationModalAndShowingItDoesNotWait) {
  // wndOther is shown first, and it must stay non-modal while the prompt is modal over it.
  Get<wndOther>().Show();
  bool returned = false;
  // Showing the prompt inside a handler must return at once rather than wait for the window to
  // close.
  App::Instance().Dispatch([&] {
    Get<wndPrompt>().Show();
    returned = true;
    return true;
  });
  EXPECT_TRUE(returned);
  wndPrompt& p = Get<wndPrompt>();
  EXPECT_EQ(p.FrameKind(), Window::MovableModal);
  EXPECT_TRUE(p.Visible());
  EXPECT_EQ(p.TopWidget()->windowModality(), Qt::ApplicationModal);
  const Qt::WindowFlags flags = p.TopWidget()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Get<wndOther>().TopWidget()->windowModality(), Qt::NonModal);
  // Changing a frame flag after the window is shown must keep its application modality.
  p.SetCloseButton(false);
  EXPECT_FALSE(p.TopWidget()->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(p.TopWidget()->windowModality(), Qt::ApplicationModal) << "the kind survives a flag change";
}
