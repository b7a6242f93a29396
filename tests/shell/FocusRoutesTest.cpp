// The keyboard focus along the routes a student takes through the menus, the window and
// other windows, on a one-line field and a text area: the GotFocus and LostFocus each
// route raises, what the field keeps selected, which control the Edit menu acts on and
// what its items and their shortcuts do there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestBase.h"
#include "WindowDriving.h"
#include "framework/Controls.h"
#include "framework/Design.h"
#include "framework/Events.h"
#include "shell/ElasticWindow.h"
#include "shell/MenuBars.h"

namespace {

// clang-format off
const fw::DesignTable kFocusDesign = {
  {"txtLine",  "TextField", "", 10, 10,  200, 22, "", true, true, "GotFocus LostFocus"},
  {"txaText",  "TextArea",  "", 10, 40,  200, 60, "", true, true, "GotFocus LostFocus"},
  {"txtOther", "TextField", "", 10, 110, 200, 22, "other", true, true, "GotFocus LostFocus"},
  {"tmrLater", "Timer",     "", 0,  0,   0,   0,  "", true, true, "Action", {{"Mode", "0"}}},
};
// clang-format on

// A spot of the window that no control covers.
const QPoint kEmptySpot(250, 170);

class frmFocusProbe : public ElasticWindow {
 protected:
  void Layout() override { SetSize(300, 200); }
  void CreateControls() override {
    SetMenuBar(MenuBar2());
    ApplyDesign(kFocusDesign);
  }
};

// The field's text after the student typed "!" at its end; "world" is then selected.
const char* const kTyped = "hello world!";

void Settle() { QApplication::processEvents(); }

QWidget* FocusWidget() { return QApplication::focusWidget(); }

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : FocusWidget();
  ASSERT_NE(to, nullptr);
  hwtest::RealKey(to, key, modifiers);
  Settle();
}

// Makes a window the active one, as its title or Alt+Tab does.
void Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  Settle();
}

// Alt+E and an item's letter.
void AltE(Qt::Key letter) {
  Key(Qt::Key_E, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+E opened no menu";
  Key(letter);
}

// The Edit menu's items, what each does to the field (its text "hello world!" with
// "world" selected, the clipboard holding "clip"), and the letter and shortcut that
// choose it.
struct Item {
  const char* caption;
  Qt::Key letter;
  Qt::Key shortcut;  // with Ctrl; Key_unknown: none
  const char* text;
  const char* selected;  // nullptr: not looked at
  const char* clipboard;
};
const Item kItems[] = {
    {"Undo", Qt::Key_U, Qt::Key_Z, "hello world", nullptr, "clip"},
    {"Cut", Qt::Key_T, Qt::Key_X, "hello !", "", "world"},
    {"Copy", Qt::Key_C, Qt::Key_C, kTyped, "world", "world"},
    {"Paste", Qt::Key_P, Qt::Key_V, "hello clip!", "", "clip"},
    {"Delete", Qt::Key_D, Qt::Key_unknown, "hello !", "", "clip"},
    {"Select All", Qt::Key_A, Qt::Key_A, kTyped, kTyped, "clip"},
};

// Where the keys go after a route.
enum class Target { Field, Other, Next, Window };

struct Route {
  std::string name;
  std::function<void(frmFocusProbe& w, QWidget* otherWindow)> steps;
  int got;   // the field's GotFocus
  int lost;  // the field's LostFocus
  // Where the keys go afterwards; a control there other than the field has had one
  // GotFocus, every other control none, and no other control a LostFocus.
  Target target;
  const char* text;
  const char* selected;  // nullptr: not looked at
  const char* clipboard;
};

std::vector<Route> Routes() {
  auto clickOther = [](frmFocusProbe& w) {
    hwtest::RealClick(w.Find<fw::TextField>("txtOther")->Widget(), QPoint(20, 10));
    Settle();
  };
  auto clickWindow = [](frmFocusProbe& w) {
    hwtest::RealClick(w.ContentWidget(), kEmptySpot);
    Settle();
  };
  std::vector<Route> routes = {
      {"Alt, a click into another field",
       [=](frmFocusProbe& w, QWidget*) {
         Key(Qt::Key_Alt);
         clickOther(w);
       },
       0, 1, Target::Other, kTyped, nullptr, "clip"},
      {"Alt, a click on the window",
       [=](frmFocusProbe& w, QWidget*) {
         Key(Qt::Key_Alt);
         clickWindow(w);
       },
       0, 1, Target::Window, kTyped, nullptr, "clip"},
      {"Alt, Escape",
       [](frmFocusProbe&, QWidget*) {
         Key(Qt::Key_Alt);
         Key(Qt::Key_Escape);
       },
       0, 0, Target::Field, kTyped, "world", "clip"},
      {"Alt+E, Escape, Escape",
       [](frmFocusProbe&, QWidget*) {
         Key(Qt::Key_E, Qt::AltModifier);
         Key(Qt::Key_Escape);  // the menu closes, the bar keeps the keys
         Key(Qt::Key_Escape);
       },
       0, 0, Target::Field, kTyped, "world", "clip"},
      {"Tab", [](frmFocusProbe&, QWidget*) { Key(Qt::Key_Tab); }, 0, 1, Target::Next, kTyped, nullptr, "clip"},
      {"another window and back",
       [](frmFocusProbe& w, QWidget* o) {
         o->show();
         o->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(o));
         w.TopWidget()->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(w.TopWidget()));
       },
       1, 1, Target::Field, kTyped, "world", "clip"},
      {"Alt, another window",
       [](frmFocusProbe&, QWidget* o) {
         Key(Qt::Key_Alt);
         Activate(o);
       },
       0, 1, Target::Field, kTyped, "world", "clip"},
      {"a click on the window, each shortcut of the Edit menu",
       [=](frmFocusProbe& w, QWidget*) {
         clickWindow(w);
         for (const Item& item : kItems)
           if (item.shortcut != Qt::Key_unknown) Key(item.shortcut, Qt::ControlModifier);
       },
       0, 1, Target::Window, kTyped, nullptr, "clip"},
  };
  // The bar holds the keys when the window is left; when it is active again, the keys go
  // to the field, with its selection.
  using Steps = std::function<void(frmFocusProbe & w, QWidget * otherWindow)>;
  const std::pair<std::string, Steps> awayAndBack[] = {
      {"Alt, another window, back",
       [](frmFocusProbe& w, QWidget* o) {
         Key(Qt::Key_Alt);
         Activate(o);
         Activate(w.TopWidget());
       }},
      {"Alt+E, another window, back",
       [](frmFocusProbe& w, QWidget* o) {
         Key(Qt::Key_E, Qt::AltModifier);
         Activate(o);
         Activate(w.TopWidget());
       }},
      {"Alt, a message box, back",
       [](frmFocusProbe& w, QWidget*) {
         Key(Qt::Key_Alt);
         EXPECT_TRUE(hwtest::AnswerAMessageBoxWithReturn("Saved."));
         Activate(w.TopWidget());
       }},
  };
  for (const auto& [name, away] : awayAndBack) {
    routes.push_back({name, away, 1, 1, Target::Field, kTyped, "world", "clip"});
    routes.push_back({name + ", \"34\"",
                      [away](frmFocusProbe& w, QWidget* o) {
                        away(w, o);
                        Key(Qt::Key_3);
                        Key(Qt::Key_4);
                      },
                      1, 1, Target::Field, "hello 34!", "", "clip"});
    routes.push_back({name + ", Ctrl+V",
                      [away](frmFocusProbe& w, QWidget* o) {
                        away(w, o);
                        Key(Qt::Key_V, Qt::ControlModifier);
                      },
                      1, 1, Target::Field, "hello clip!", "", "clip"});
  }
  for (const Item& item : kItems) {
    const std::string caption = item.caption;
    routes.push_back({"Alt+E, " + caption, [&item](frmFocusProbe&, QWidget*) { AltE(item.letter); }, 0, 0,
                      Target::Field, item.text, item.selected, item.clipboard});
    routes.push_back({"the Edit menu by mouse, " + caption,
                      [&item](frmFocusProbe& w, QWidget*) {
                        EXPECT_TRUE(hwtest::ClickMenuBarItem(w.TopWidget(), "Edit", item.caption));
                        Settle();
                      },
                      0, 0, Target::Field, item.text, item.selected, item.clipboard});
    routes.push_back({"a click on the window, Alt+E, " + caption,
                      [&item, clickWindow](frmFocusProbe& w, QWidget*) {
                        clickWindow(w);
                        AltE(item.letter);
                      },
                      0, 1, Target::Window, kTyped, nullptr, "clip"});
    routes.push_back({"a click on the window, the Edit menu by mouse, " + caption,
                      [&item, clickWindow](frmFocusProbe& w, QWidget*) {
                        clickWindow(w);
                        EXPECT_TRUE(hwtest::ClickMenuBarItem(w.TopWidget(), "Edit", item.caption));
                        Settle();
                      },
                      0, 1, Target::Window, kTyped, nullptr, "clip"});
  }
  return routes;
}

class FocusRoutesTest : public HwTest {
 protected:
  struct Counts {
    int got = 0;
    int lost = 0;
  };
  std::map<QString, Counts> mCounts;
};

// A menu takes the keys only for a while: while it has them and when they come back the
// field raises nothing, keeps its selection and stays the control the Edit items and
// their shortcuts act on. Anywhere else (another control, the window itself, another
// window), with or without a menu on the way, the field gets LostFocus once, and while
// the window itself has the focus the Edit items and shortcuts act on nothing. A window
// made active again gives the keys back to the field, with its selection (it gets
// GotFocus), whatever held them when the window was left: the field or the menu bar.
TEST_F(FocusRoutesTest, MenusKeepTheFieldItsFocusAndEveryOtherRouteTakesItOnce) {
  frmFocusProbe& w = fw::Get<frmFocusProbe>();
  w.Show();
  for (const char* name : {"txtLine", "txaText", "txtOther"}) {
    w.Wire(name, fw::events::kGotFocus, [this, name] { ++mCounts[name].got; });
    w.Wire(name, fw::events::kLostFocus, [this, name] { ++mCounts[name].lost; });
  }
  auto* other = w.Find<fw::TextEdit>("txtOther");
  for (const char* fieldName : {"txtLine", "txaText"}) {
    auto* field = w.Find<fw::TextEdit>(fieldName);
    const QStringList order = w.FocusOrder();
    const QString next = order.value(order.indexOf(QString(fieldName)) + 1);
    for (const Route& route : Routes()) {
      SCOPED_TRACE(std::string(fieldName) + ": " + route.name);
      // The student's own edit, then a selection.
      field->SetText("hello world");
      ASSERT_TRUE(hwtest::Focus(field));
      Pump(5);  // what the window's activation left to do
      field->SetSelStart(11);
      QTest::keyClicks(field->Widget(), "!");
      ASSERT_EQ(field->Text(), kTyped);
      field->SetSelStart(6);
      field->SetSelLength(5);
      QApplication::clipboard()->setText("clip");
      mCounts.clear();
      auto otherWindow = std::make_unique<QWidget>();
      otherWindow->resize(100, 100);

      route.steps(w, otherWindow.get());

      EXPECT_EQ(hwtest::OpenMenuCaptions(), QStringList{});
      EXPECT_EQ(mCounts[fieldName].got, route.got);
      EXPECT_EQ(mCounts[fieldName].lost, route.lost);
      fw::RectControl* target = w.FocusedControl();
      for (const char* name : {"txtLine", "txaText", "txtOther"}) {
        if (name == QString(fieldName)) continue;
        const bool reached = target && target->Name() == name;
        EXPECT_EQ(mCounts[name].got, reached ? 1 : 0) << name;
        EXPECT_EQ(mCounts[name].lost, 0) << name;
      }
      switch (route.target) {
        case Target::Field: EXPECT_EQ(target, field); break;
        case Target::Other: EXPECT_EQ(target, other); break;
        case Target::Next: EXPECT_EQ(target ? target->Name() : QString(), next); break;
        case Target::Window: EXPECT_EQ(target, nullptr); break;
      }
      EXPECT_EQ(field->Text(), route.text);
      if (route.selected) {
        EXPECT_EQ(field->SelText(), route.selected);
      }
      EXPECT_EQ(QApplication::clipboard()->text(), route.clipboard);
      EXPECT_EQ(other->Text(), "other");
      otherWindow.reset();
    }
  }
}

// A handler that hides or disables the field while the menu bar holds the keys (a timer's
// action) leaves the Edit items and their shortcuts nothing to act on: they change
// neither the field nor the clipboard.
TEST_F(FocusRoutesTest, TheEditItemsLeaveAFieldAHandlerHidOrDisabledWhileTheBarHeldTheKeys) {
  frmFocusProbe& w = fw::Get<frmFocusProbe>();
  w.Show();
  auto* field = w.Find<fw::TextEdit>("txtLine");
  auto* timer = w.Find<fw::Timer>("tmrLater");
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"hidden", [field] { field->SetVisible(false); }},
      {"disabled", [field] { field->SetEnabled(false); }},
  };
  struct Choice {
    const char* name;
    std::function<void()> keys;
  };
  const Choice choices[] = {
      {"E, P", [] { Key(Qt::Key_E); Key(Qt::Key_P); }},
      {"E, T", [] { Key(Qt::Key_E); Key(Qt::Key_T); }},
      {"E, D", [] { Key(Qt::Key_E); Key(Qt::Key_D); }},
      {"Ctrl+V", [] { Key(Qt::Key_V, Qt::ControlModifier); }},
  };
  for (const Change& change : changes) {
    for (const Choice& choice : choices) {
      SCOPED_TRACE(std::string(change.name) + ", " + choice.name);
      field->SetVisible(true);
      field->SetEnabled(true);
      field->SetText("hello world");
      ASSERT_TRUE(hwtest::Focus(field));
      Pump(5);
      field->SetSelStart(11);
      QTest::keyClicks(field->Widget(), "!");
      field->SetSelStart(6);
      field->SetSelLength(5);
      QApplication::clipboard()->setText("clip");
      w.Wire("tmrLater", fw::events::kAction, [make = change.make] { make(); });

      Key(Qt::Key_Alt);
      timer->SetPeriod(1);
      timer->SetMode(1);
      for (int i = 0; i < 100 && timer->Mode() != 0; ++i) Pump(5);
      ASSERT_EQ(timer->Mode(), 0) << "the timer did not fire";
      choice.keys();

      EXPECT_EQ(hwtest::OpenMenuCaptions(), QStringList{});
      EXPECT_EQ(w.FocusedControl(), nullptr);
      EXPECT_EQ(field->Text(), kTyped);
      EXPECT_EQ(QApplication::clipboard()->text(), "clip");
    }
  }
  field->SetVisible(true);
  field->SetEnabled(true);
}

// A GotFocus handler that sends the focus on to another control leaves one control with
// the focus and a caret: the field it left shows none and takes no key, however the
// focus came to it (a click, Shift+Tab, a click after Alt).
TEST_F(FocusRoutesTest, AGotFocusThatSendsTheFocusOnLeavesOneCaret) {
  frmFocusProbe& w = fw::Get<frmFocusProbe>();
  w.Show();
  auto* field = w.Find<fw::TextEdit>("txtLine");
  auto* area = w.Find<fw::TextEdit>("txaText");
  auto* other = w.Find<fw::TextEdit>("txtOther");
  auto sendOn = std::make_shared<bool>(false);
  w.Wire("txtLine", fw::events::kGotFocus, [this, sendOn, other] {
    ++mCounts["txtLine"].got;
    if (*sendOn) other->SetFocus();
  });
  for (const char* name : {"txtLine", "txaText", "txtOther"}) {
    if (name != QString("txtLine")) w.Wire(name, fw::events::kGotFocus, [this, name] { ++mCounts[name].got; });
    w.Wire(name, fw::events::kLostFocus, [this, name] { ++mCounts[name].lost; });
  }
  struct Way {
    const char* name;
    std::function<void()> steps;
  };
  const Way ways[] = {
      {"a click", [&] { hwtest::RealClick(field->Widget(), QPoint(150, 10)); }},
      {"Shift+Tab", [] { Key(Qt::Key_Backtab, Qt::ShiftModifier); }},
      {"Alt, a click",
       [&] {
         Key(Qt::Key_Alt);
         hwtest::RealClick(field->Widget(), QPoint(150, 10));
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    *sendOn = false;
    field->SetText("hello");
    other->SetText("other");
    ASSERT_TRUE(hwtest::Focus(area));
    Pump(5);
    // The field as it shows without the focus.
    const QImage unfocused = field->Widget()->grab().toImage();
    mCounts.clear();
    *sendOn = true;

    way.steps();
    Settle();

    EXPECT_EQ(FocusWidget(), other->Widget());
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(mCounts["txtLine"].got, 1);
    EXPECT_EQ(mCounts["txtLine"].lost, 1);
    EXPECT_EQ(mCounts["txtOther"].got, 1);
    EXPECT_EQ(mCounts["txaText"].lost, 1);
    // Over more than a blink of the caret, the field shows as it did without the focus.
    int differing = 0;
    for (int i = 0; i < 15; ++i) {
      if (field->Widget()->grab().toImage() != unfocused) ++differing;
      Pump(100);
    }
    EXPECT_EQ(differing, 0) << "the field left shows a caret or selection";
    Key(Qt::Key_3);
    Key(Qt::Key_4);
    EXPECT_EQ(other->Text(), "other34");
    EXPECT_EQ(field->Text(), "hello");
  }
  *sendOn = false;
}

}  // namespace
