// Read-only is a property of the control, whatever the route an edit takes: keys, the
// editing commands (the Edit menu and a window's own Paste or Cut button call them),
// drag and drop, the toolkit's context menu and the accessibility interface leave a
// read-only field, area or spell-checking area showing the text the program gave it, and
// a read-only area shows its colours, caret and scroll position as before. The program's
// own updates still show.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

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

// A refused edit leaves a read-only one-line field with its caret and its selection as
// they were, whichever end of the selection the caret is at and wherever the edit falls.
TEST_F(ReadOnlyRoutes, ARefusedEditKeepsAOneLineFieldsCaretAndSelection) {
  wndReadOnly& w = fw::Get<wndReadOnly>();
  w.Show();
  Pump(10);
  auto* field = w.Find<fw::TextField>("txtScore");
  auto* e = static_cast<QLineEdit*>(field->Widget());
  const QString text = "Score 42 mispelt and the hose reel holds water";
  field->SetText(text);
  struct Edit {
    const char* name;
    std::function<void(QAccessibleInterface*)> apply;
  };
  const Edit edits[] = {
      {"insert at the start", [](auto* i) { i->editableTextInterface()->insertText(0, "777"); }},
      {"insert in the selection", [](auto* i) { i->editableTextInterface()->insertText(8, "777"); }},
      {"insert at the end",
       [](auto* i) { i->editableTextInterface()->insertText(i->textInterface()->characterCount(), "777"); }},
      {"delete before the selection", [](auto* i) { i->editableTextInterface()->deleteText(0, 3); }},
      {"delete across the selection", [](auto* i) { i->editableTextInterface()->deleteText(4, 12); }},
      {"replace the selection", [](auto* i) { i->editableTextInterface()->replaceText(6, 16, "x"); }},
      {"replace everything",
       [](auto* i) { i->editableTextInterface()->replaceText(0, i->textInterface()->characterCount(), "x"); }},
      {"set the value", [](auto* i) { i->setText(QAccessible::Value, "x"); }},
  };
  struct Caret {
    const char* name;
    int anchor, position;
  };
  const Caret carets[] = {{"caret alone", 10, 10}, {"caret after the selection", 6, 16},
                          {"caret before the selection", 16, 6}, {"caret at the start", 0, 0}};
  for (const Caret& c : carets) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(std::string(c.name) + ", " + edit.name);
      if (c.anchor == c.position) e->setCursorPosition(c.position);
      else e->setSelection(c.anchor, c.position - c.anchor);
      const int selStart = field->SelStart(), selLength = field->SelLength();
      gChanges.clear();
      edit.apply(Access(field));
      Pump(5);
      EXPECT_EQ(field->Text(), text);
      EXPECT_EQ(e->cursorPosition(), c.position);
      EXPECT_EQ(field->SelStart(), selStart);
      EXPECT_EQ(field->SelLength(), selLength);
      EXPECT_EQ(e->selectedText(), text.mid(std::min(c.anchor, c.position), std::abs(c.position - c.anchor)));
      EXPECT_TRUE(gChanges.isEmpty()) << gChanges.join(", ").toStdString();
    }
  }
}

// What a text area shows beyond its text: the runs of equal colour and weight, the caret
// and the selection, and where it is scrolled to.
struct Shown {
  struct Run {
    int start, length;
    QColor color;
    bool bold;
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
  int anchor, position, scrollX, scrollY;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(fw::TextArea* area) {
  auto* e = static_cast<QTextEdit*>(area->Widget());
  Shown s;
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat fmt = f.charFormat();
      const QColor color = fmt.hasProperty(QTextFormat::ForegroundBrush) ? fmt.foreground().color() : QColor();
      const bool bold = fmt.fontWeight() == QFont::Bold;
      // Runs of the same look that the document keeps in pieces count as one.
      if (!s.runs.empty() && s.runs.back().color == color && s.runs.back().bold == bold &&
          s.runs.back().start + s.runs.back().length == f.position()) {
        s.runs.back().length += f.length();
      } else {
        s.runs.push_back({f.position(), f.length(), color, bold});
      }
    }
  s.anchor = e->textCursor().anchor();
  s.position = e->textCursor().position();
  s.scrollX = e->horizontalScrollBar()->value();
  s.scrollY = e->verticalScrollBar()->value();
  return s;
}

// A refused edit leaves a read-only area showing what it showed: a long text of many
// lines with its misspelt words in red (the spell checker's marks) and bold runs keeps
// every colour and run, its caret or selection and its scroll position, wherever the
// edit falls (before the caret, inside the selection, across it, in view or out of it).
TEST_F(ReadOnlyRoutes, ARefusedEditKeepsTheMarksTheSelectionAndTheScrollPosition) {
  wndReadOnly& w = fw::Get<wndReadOnly>();
  w.Show();
  Pump(10);
  QString text;
  for (int line = 0; line < 400; ++line)
    text += QString("%1 the hose hozq of the ladder ladr at ten hydrant hydrnt\r").arg(line);
  struct Route {
    const char* name;
    std::function<void(QAccessibleEditableTextInterface*, int caret)> apply;
  };
  // The program corrects a word of the read-only area (as the spelling menu does); an
  // insertion right after it continues that edit's undo step.
  const int corrected = int(text.indexOf("hozq", 1000));
  const int correctedEnd = corrected + 4;
  const Route routes[] = {
      {"insert continuing the program's last edit", [&](auto* i, int) { i->insertText(correctedEnd, "s"); }},
      {"insert at the start", [](auto* i, int) { i->insertText(0, "777"); }},
      {"insert before the caret", [](auto* i, int caret) { i->insertText(caret - 40, "777 "); }},
      {"insert in the selection", [](auto* i, int caret) { i->insertText(caret + 3, "777"); }},
      {"insert a line at the end", [&](auto* i, int) { i->insertText(int(text.size()), "777\nmore"); }},
      {"delete across the selection", [](auto* i, int caret) { i->deleteText(caret - 5, caret + 5); }},
      {"delete a red word", [](auto* i, int) { i->deleteText(10, 14); }},
      {"delete the last lines", [&](auto* i, int) { i->deleteText(int(text.size()) - 3000, int(text.size())); }},
      {"replace across lines", [](auto* i, int caret) { i->replaceText(caret - 200, caret + 200, "777"); }},
  };
  for (const char* name : {"txtNotes", "txtQuestion"}) {
    auto* area = w.Find<fw::TextArea>(name);
    ASSERT_NE(area, nullptr) << name;
    area->SetText(text);
    if (auto* checked = dynamic_cast<RedozUvudoriTA*>(area)) {
      RedozUvudori_fieldsToCheck = {checked};
      RedozUvudori_hiliteErrors();
    } else {
      for (int at = text.indexOf("hozq"); at >= 0; at = text.indexOf("hozq", at + 1))
        area->SetRangeColor(at, 4, Qt::red);
    }
    fw::CharStyle bold;
    bold.bold = true;
    bold.color = Qt::blue;
    fw::SetRangeStyle(*area, 60, 30, bold);
    area->SetSelStart(corrected);
    area->SetSelLength(4);
    area->SetSelText("hose");
    const QString shownText = area->Text();
    ASSERT_EQ(shownText.mid(corrected - 5, 14), "hose hose of t");
    const int caret = int(text.size()) / 2;
    area->SetSelStart(caret);
    area->SetSelLength(12);
    area->SetScrollPosition(area->ScrollPosition() + 1);  // lays the text out
    auto* bar = static_cast<QTextEdit*>(area->Widget())->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    Pump(5);
    const Shown before = ShownBy(area);
    ASSERT_GT(before.runs.size(), 400u) << name;  // the marks are there
    ASSERT_GT(before.scrollY, 0) << name;
    for (const Route& r : routes) {
      SCOPED_TRACE(std::string(name) + ": " + r.name);
      r.apply(Access(area)->editableTextInterface(), caret);
      Pump(5);
      EXPECT_EQ(area->Text(), shownText);
      const Shown after = ShownBy(area);
      EXPECT_TRUE(after.runs == before.runs) << after.runs.size() << " runs, " << before.runs.size() << " before";
      EXPECT_EQ(after.anchor, before.anchor);
      EXPECT_EQ(after.position, before.position);
      EXPECT_EQ(after.scrollY, before.scrollY);
      EXPECT_EQ(after.scrollX, before.scrollX);
    }
  }
}

}  // namespace
