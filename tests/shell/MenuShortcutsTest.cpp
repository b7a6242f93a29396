// The menus' shortcuts typed with the keys while each kind of control holds the focus:
// every shortcut acts as its item, the editing keys act on the control. The toolkit's
// one-line editor binds control keys by the desktop's scheme (on the X11 desktops Ctrl+U
// empties it and Ctrl+E goes to its end), so these tests run once more on an X server
// of their own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StudyTestBase.h"
#include "WindowDriving.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Design.h"
#include "framework/Window.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

// clang-format off
const fw::DesignTable kControlsDesign = {
  {"txtEdit",   "TextField",  "", 10,  10,  200, 22, "", true, true, ""},
  {"txtLocked", "TextField",  "", 10,  40,  200, 22, "", true, true, "", {{"ReadOnly", "1"}}},
  {"txaEdit",   "TextArea",   "", 10,  70,  200, 60, "", true, true, "", {{"Multiline", "1"}}},
  {"txaLocked", "TextArea",   "", 10,  140, 200, 60, "", true, true, "", {{"Multiline", "1"}, {"ReadOnly", "1"}}},
  {"lstRows",   "Listbox",    "", 220, 10,  150, 100, "", true, true, "", {{"InitialValue", "one\rtwo"}}},
  {"cmdPush",   "PushButton", "", 220, 120, 80,  22, "Push", true, true, "Action"},
  {"popPick",   "PopupMenu",  "", 220, 150, 120, 22, "", true, true, "", {{"InitialValue", "one\rtwo"}}},
  {"cboType",   "ComboBox",   "", 220, 180, 120, 22, "", true, true, ""},
};
// clang-format on

// Windows that show one of the program's bars over every kind of control.
template <int kBar>
class frmShortcutProbe : public fw::Window {
 protected:
  void Layout() override { SetSize(400, 220); }
  void CreateControls() override {
    SetMenuBar(kBar == 1 ? MenuBar1() : MenuBar2());
    ApplyDesign(kControlsDesign);
  }
};

void Settle() { QApplication::processEvents(); }

void AsCommand(const std::function<void()>& step) {
  fw::App::Instance().Dispatch([&] {
    step();
    return true;
  });
}

// A key with modifiers pressed and released on the focused widget, through the toolkit's
// shortcut handling as the window system delivers keys.
void Press(QKeyCombination keys) {
  QWidget* to = QApplication::focusWidget();
  ASSERT_NE(to, nullptr);
  QTest::keyClick(to, keys.key(), keys.keyboardModifiers());
  Settle();
}

QKeyCombination KeysOf(const fw::MenuItem* item) {
  return QKeySequence(fw::ToolkitShortcut(item->EffectiveShortcut()))[0];
}

// Every item of a bar that answers a shortcut, in the bar's order.
void ShortcutItems(const fw::MenuItem* item, std::vector<fw::MenuItem*>& out) {
  for (int i = 0; i < item->Count(); ++i) {
    fw::MenuItem* c = item->Item(i);
    if (!c->EffectiveShortcut().isEmpty()) out.push_back(c);
    ShortcutItems(c, out);
  }
}
std::vector<fw::MenuItem*> ShortcutItems(const fw::MenuBar* bar) {
  std::vector<fw::MenuItem*> out;
  for (int i = 0; i < bar->Count(); ++i) ShortcutItems(bar->Item(i), out);
  return out;
}

// A control's text, where it has one, and its caret.
QString TextOf(fw::RectControl* c) {
  if (auto* t = dynamic_cast<fw::TextEdit*>(c)) return t->Text() + "|" + QString::number(t->SelStart());
  if (auto* p = dynamic_cast<fw::PopupMenu*>(c)) return p->Text();
  return {};
}

// Whether the toolkit's own one-line editor claims a key for itself on this desktop.
bool EditorClaims(QKeyCombination keys) {
  QLineEdit editor;
  editor.setText("abc");
  QKeyEvent claim(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
  claim.ignore();
  QApplication::sendEvent(&editor, &claim);
  return claim.isAccepted();
}

class MenuShortcutsTest : public StudyTestBase {
 protected:
  // The bars are shared by every window for the program's life: what a test hides or
  // disables there is put back.
  void SetUp() override {
    StudyTestBase::SetUp();
    for (fw::MenuBar* bar : {MenuBar1(), MenuBar2()})
      for (fw::MenuItem* item : ShortcutItems(bar)) mStates.push_back({item, item->Visible(), item->Enabled()});
  }
  void TearDown() override {
    fw::App::Instance().ResetForTests();
    for (const State& s : mStates) {
      s.item->SetVisible(s.visible);
      s.item->SetEnabled(s.enabled);
    }
    StudyTestBase::TearDown();
  }

  struct State {
    fw::MenuItem* item;
    bool visible, enabled;
  };
  std::vector<State> mStates;
};

// Each shortcut of each bar, typed while each kind of control has the focus, runs its
// item once and no other, and leaves the control's text and caret as they were; the
// shortcut of an item that is hidden or disabled runs nothing and still reaches no binding
// of the control. The editing keys (the Edit items') are the control's own.
TEST_F(MenuShortcutsTest, EveryShortcutActsAsItsItemWhateverControlHasTheFocus) {
  if (QGuiApplication::platformName() == "xcb") {
    // What makes the run on an X server tell: there the one-line editor binds these keys.
    ASSERT_TRUE(EditorClaims(QKeyCombination(Qt::ControlModifier, Qt::Key_U)));
    ASSERT_TRUE(EditorClaims(QKeyCombination(Qt::ControlModifier, Qt::Key_E)));
  }
  // Each window opens in its turn, as the only one on screen.
  const std::vector<std::pair<fw::MenuBar*, std::function<fw::Window*()>>> windows = {
      {MenuBar1(), [] { return &fw::Get<frmShortcutProbe<1>>(); }},
      {MenuBar2(), [] { return &fw::Get<frmShortcutProbe<2>>(); }}};
  for (const auto& [bar, open] : windows) {
    SCOPED_TRACE(bar->Name().toStdString());
    fw::Window* w = open();
    std::map<std::string, int> ran;
    std::vector<fw::MenuItem*> items;
    for (fw::MenuItem* item : ShortcutItems(bar)) {
      if (IsEditCommand(item->Name())) continue;
      item->SetVisible(true);
      item->SetEnabled(true);
      items.push_back(item);
      const std::string name = item->Name().toStdString();
      w->OnMenu(item->Name(), [&ran, name] {
        ++ran[name];
        return true;
      });
    }
    ASSERT_FALSE(items.empty());
    w->Show();
    w->TopWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->TopWidget()));
    for (int i = 0; i < w->ControlCount(); ++i) {
      auto* c = dynamic_cast<fw::RectControl*>(w->Control(i));
      SCOPED_TRACE(c->Name().toStdString());
      if (dynamic_cast<fw::TextEdit*>(c) || dynamic_cast<fw::ComboBox*>(c)) c->SetText("abc def");
      ASSERT_TRUE(hwtest::Focus(c));
      if (auto* t = dynamic_cast<fw::TextEdit*>(c)) t->SetSelStart(4);
      const QString before = TextOf(c);
      for (fw::MenuItem* item : items) {
        SCOPED_TRACE(item->Name().toStdString());
        ran.clear();
        Press(KeysOf(item));
        EXPECT_EQ(ran, (std::map<std::string, int>{{item->Name().toStdString(), 1}}));
        EXPECT_EQ(TextOf(c), before);
        EXPECT_TRUE(c->HasFocus());
        // Hidden, then disabled: the shortcut runs nothing and the control keeps the key
        // from its own bindings as well.
        for (bool hidden : {true, false}) {
          ran.clear();
          item->SetVisible(!hidden);
          item->SetEnabled(hidden);
          Press(KeysOf(item));
          item->SetVisible(true);
          item->SetEnabled(true);
          EXPECT_EQ(ran, (std::map<std::string, int>{})) << (hidden ? "hidden" : "disabled");
          EXPECT_EQ(TextOf(c), before) << (hidden ? "hidden" : "disabled");
        }
      }
    }
    w->Close();
    Settle();
  }
}

// The student's route: a search begun (the search field shows with the focus), "abc"
// typed, then Ctrl+U: the questions unlock as they do from any other control, and the
// field keeps what was typed; Ctrl+L locks them again. Ctrl+U while the questions are
// unlocked (its item hidden) changes nothing.
TEST_F(MenuShortcutsTest, CtrlUAndCtrlLUnlockAndLockTheQuestionsFromEveryControl) {
  struct Case {
    const char* what;
    std::function<fw::RectControl*(frmMain&)> focus;
  };
  const Case cases[] = {
      {"the search field",
       [](frmMain& w) -> fw::RectControl* {
         hwtest::RealClick(w.cmdSearch->Widget(), w.cmdSearch->Widget()->rect().center());
         Settle();
         QTest::keyClicks(QApplication::focusWidget(), "abc");
         return w.txtInput;
       }},
      {"the chapter's count (read-only)", [](frmMain& w) -> fw::RectControl* { return w.txtCount; }},
      {"the question (a text area)", [](frmMain& w) -> fw::RectControl* { return w.txtQuestion; }},
      {"the add-questions list",
       [](frmMain& w) -> fw::RectControl* {
         AsCommand([&] { w.cmdTransfer->Push(); });
         return w.List1;
       }},
      {"the Next button", [](frmMain& w) -> fw::RectControl* { return w.cmdNext; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmMain& w = OpenSession("Pumps");
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.TopWidget()));
    Pump(5);  // what the window's activation left to do
    ASSERT_EQ(w.lblState->Text(), "Locked");
    fw::RectControl* focus = c.focus(w);
    ASSERT_TRUE(hwtest::Focus(focus));
    const QString before = TextOf(focus);
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_U));
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    EXPECT_FALSE(w.txtQuestion->ReadOnly());
    EXPECT_EQ(TextOf(focus), before);
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_U));
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    EXPECT_EQ(TextOf(focus), before);
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_L));
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_TRUE(w.txtQuestion->ReadOnly());
    EXPECT_EQ(TextOf(focus), before);
    if (focus == w.txtInput) {
      EXPECT_EQ(w.txtInput->Text(), "abc");
    }
    fw::App::Instance().ResetForTests();
    Pump();
  }
}

// The same tests on an X server: the headless platform binds none of the control keys a
// menu gives, the X11 desktops do. Needs xvfb-run (scripts/install-deps installs it).
TEST(MenuShortcutsOnX11, TheShortcutTestsPassOnAnXServer) {
  if (QGuiApplication::platformName() == "xcb") GTEST_SKIP() << "this run is on an X server already";
  const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  // No desktop bus: the X11 platform would connect to it and keep a block the leak check
  // reports.
  env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(xvfb, {"-a", "-s", "-screen 0 1600x1000x24", QCoreApplication::applicationFilePath(),
                   "--gtest_filter=MenuShortcutsTest.*"});
  ASSERT_TRUE(run.waitForStarted());
  ASSERT_TRUE(run.waitForFinished(480000)) << "the run on the X server did not end";
  const QString out = QString::fromLocal8Bit(run.readAll());
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
  // The filter found the tests, and they ran there.
  EXPECT_TRUE(out.contains(QRegularExpression(R"(\[  PASSED  \] [1-9]\d* tests?\.)"))) << out.toStdString();
}

}  // namespace
