// Read-only is a property of the control, whatever the route an edit takes: keys, the
// editing commands (the Edit menu and a window's own Paste or Cut button call them),
// drag and drop, the toolkit's context menu, the spelling menu's corrections and the
// accessibility interface leave a read-only field, area or spell-checking area showing
// the text the program gave it. The program's own updates still show.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>
#include <functional>

#include "SpellerFixture.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "speller/RedozUvudoriTA.h"

namespace {

QStringList gChanges;

// One read-only control of each kind that holds text.
class wndReadOnly : public fw::Window {
 public:
  void Layout() override { SetSize(520, 320); }
  void CreateControls() override {
    RedozUvudoriTA::RegisterKind();
    static const fw::DesignTable design = {
        {"txtScore", "TextField", "", 10, 10, 200, 22, "", true, true, "TextChange", {{"ReadOnly", "1"}}},
        {"txtNotes", "TextArea", "", 10, 40, 300, 80, "", true, true, "TextChange", {{"ReadOnly", "1"}}},
        {"txtQuestion", "RedozUvudoriTA", "", 10, 130, 300, 80, "", true, true, "", {{"ReadOnly", "1"}}},
    };
    ApplyDesign(design);
    for (const char* name : {"txtScore", "txtNotes"}) {
      const QString n = name;
      Wire(n, "TextChange", [n] { gChanges << n; });
    }
  }
};

class ReadOnlyRoutes : public SpellerTest {
 protected:
  void SetUp() override {
    SpellerTest::SetUp();
    StartOnFixture();
    gChanges.clear();
  }
  static QWidget* Surface(fw::TextEdit* c) {
    // Keys and drops go to a text area's inside, as the toolkit delivers them.
    if (auto* area = qobject_cast<QTextEdit*>(c->Widget())) return area->viewport();
    return c->Widget();
  }
  static void Key(fw::TextEdit* c, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(c->Widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(c->Widget(), &release);
  }
  static void Drop(fw::TextEdit* c, const QString& text) {
    QMimeData data;
    data.setText(text);
    QWidget* target = Surface(c);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
  // Every editing item of the toolkit's own context menu the control offers.
  static void ContextMenuEdits(fw::TextEdit* c) {
    QMenu* menu = nullptr;
    if (auto* field = qobject_cast<QLineEdit*>(c->Widget())) menu = field->createStandardContextMenu();
    else menu = static_cast<QTextEdit*>(c->Widget())->createStandardContextMenu();
    for (QAction* a : menu->actions()) {
      const QString name = a->text().remove('&');
      if (a->isEnabled() && (name.startsWith("Paste") || name.startsWith("Cut") || name.startsWith("Delete") ||
                             name.startsWith("Undo")))
        a->trigger();
    }
    delete menu;
  }
  static QAccessibleInterface* Access(fw::TextEdit* c) { return QAccessible::queryAccessibleInterface(c->Widget()); }
};

TEST_F(ReadOnlyRoutes, NoRouteChangesAReadOnlyControlAndTheProgramsOwnTextsStillShow) {
  wndReadOnly& w = fw::Get<wndReadOnly>();
  w.Show();
  Pump(10);
  const QString kPasted = "12345 " + QString(1000, 'x');
  struct Route {
    const char* name;
    std::function<void(fw::TextEdit*)> apply;
  };
  const Route routes[] = {
      {"typing", [](fw::TextEdit* c) { Key(c, Qt::Key_9, "9"); }},
      {"backspace and delete",
       [](fw::TextEdit* c) {
         c->SetSelStart(3);
         Key(c, Qt::Key_Backspace, "");
         Key(c, Qt::Key_Delete, "");
       }},
      {"paste over everything",
       [](fw::TextEdit* c) {
         c->SelectAll();
         c->Paste();
       }},
      {"cut", [](fw::TextEdit* c) {
         c->SelectAll();
         c->Cut();
       }},
      {"undo", [](fw::TextEdit* c) { c->Undo(); }},
      {"paste and cut keys",
       [](fw::TextEdit* c) {
         c->SelectAll();
         Key(c, Qt::Key_V, "", Qt::ControlModifier);
         Key(c, Qt::Key_X, "", Qt::ControlModifier);
         Key(c, Qt::Key_Z, "", Qt::ControlModifier);
       }},
      {"drop", [&](fw::TextEdit* c) { Drop(c, kPasted); }},
      {"context menu", [](fw::TextEdit* c) {
         c->SelectAll();
         ContextMenuEdits(c);
       }},
      {"accessible set", [&](fw::TextEdit* c) { Access(c)->setText(QAccessible::Value, kPasted); }},
      {"accessible replace",
       [&](fw::TextEdit* c) {
         QAccessibleInterface* i = Access(c);
         i->editableTextInterface()->replaceText(0, i->textInterface()->characterCount(), kPasted);
       }},
      {"accessible insert", [](fw::TextEdit* c) { Access(c)->editableTextInterface()->insertText(2, "777"); }},
      {"accessible insert at the end",
       [](fw::TextEdit* c) {
         QAccessibleInterface* i = Access(c);
         i->editableTextInterface()->insertText(i->textInterface()->characterCount(), "777");
       }},
      {"accessible delete", [](fw::TextEdit* c) { Access(c)->editableTextInterface()->deleteText(0, 2); }},
  };
  for (const char* name : {"txtScore", "txtNotes", "txtQuestion"}) {
    auto* c = w.Find<fw::TextEdit>(name);
    ASSERT_NE(c, nullptr) << name;
    // The program's own text, as it sets it.
    c->SetText("Score 42 mispelt");
    for (const Route& r : routes) {
      SCOPED_TRACE(std::string(name) + ": " + r.name);
      QApplication::clipboard()->setText(kPasted);
      c->SetFocus();
      gChanges.clear();
      r.apply(c);
      Pump(5);
      EXPECT_EQ(c->Text(), "Score 42 mispelt");
      EXPECT_EQ(Access(c)->text(QAccessible::Value), "Score 42 mispelt");
      EXPECT_TRUE(gChanges.isEmpty()) << gChanges.join(", ").toStdString();
    }
    // The program's own updates show.
    c->SetText("Score 43");
    EXPECT_EQ(c->Text(), "Score 43");
    c->SetSelStart(5);
    c->SetSelText("=");
    EXPECT_EQ(c->Text(), "Score= 43");
    c->SetText("Score 42 mispelt");
  }
}

// A text the student typed stays what the area shows once it is made read-only: an
// insertion through the accessibility interface that continues the last typed word (the
// text document merges it into that word's undo step) is refused as any other.
TEST_F(ReadOnlyRoutes, AnInsertionContinuingTheStudentsLastEditIsRefusedOnceLocked) {
  wndReadOnly& w = fw::Get<wndReadOnly>();
  w.Show();
  Pump(10);
  for (const char* name : {"txtNotes", "txtQuestion"}) {
    SCOPED_TRACE(name);
    auto* c = w.Find<fw::TextEdit>(name);
    c->SetText("");
    c->SetReadOnly(false);
    c->SetFocus();
    for (QChar ch : QString("pump")) Key(c, Qt::Key_A + (ch.unicode() - 'a'), QString(ch));
    ASSERT_EQ(c->Text(), "pump");
    c->SetReadOnly(true);
    gChanges.clear();
    Access(c)->editableTextInterface()->insertText(4, "s");
    Pump(5);
    EXPECT_EQ(c->Text(), "pump");
    EXPECT_TRUE(gChanges.isEmpty()) << gChanges.join(", ").toStdString();
  }
}

}  // namespace
