// The study window's spelling: misspelt words marked when the question or answers A, B
// or D get the focus, and the notes field's context menu (spelling items, then Copy,
// Paste and Cut, which work; its corrections also while the questions are locked); the
// other fields show no menu.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include "../speller/SpellTestWindow.h"
#include "SpellingStudyTest.h"
#include "WindowDriving.h"
#include "framework/Menu.h"
#include "speller/RedozUvudori.h"
#include "study/frmMain.h"

namespace {

class SpellingMarksTest : public SpellingStudyTest {
 protected:
  static bool Menu(fw::TextArea* field, fw::MenuItem& menu, int x = 4, int y = 8) {
    fw::EventArgs a;
    a.item = &menu;
    a.x = x;
    a.y = y;
    return field->Raise("ConstructContextualMenu", a);
  }
  static QStringList Captions(const fw::MenuItem& menu) {
    QStringList out;
    for (int i = 0; i < menu.Count(); ++i) out << menu.Item(i)->Caption();
    return out;
  }
};

TEST_F(SpellingMarksTest, TheQuestionAndAnswersABAndDMarkTheirMisspeltWordsOnFocus) {
  frmMain& w = OpenSession("Pumps");
  struct Case {
    RedozUvudoriTA* field;
    QString mask;
  } cases[] = {{w.txtQuestion, "....rrr.rrrr"}, {w.txtA, "....rrr.rrrr"}, {w.txtB, "....rrr.rrrr"},
               {w.txtC, "............"}, {w.txtD, "....rrr.rrrr"}};
  for (const Case& c : cases) {
    w.txtNotes->SetFocus();
    Pump(5);
    c.field->SetText("the teh hoze");
    ASSERT_TRUE(hwtest::Focus(c.field));
    EXPECT_EQ(RedMask(c.field), c.mask) << c.field->Name().toStdString();
    EXPECT_TRUE(RedozUvudori_fieldsToCheck.empty());
  }
  EXPECT_EQ(w.txtQuestion->SelStart(), 12);
}

// One letter per character of the field: 'r' red, 'k' black, each set as a colour of its
// own; '.' no colour of its own.
QString ColourMask(fw::TextArea* field) {
  QTextDocument* doc = static_cast<QTextEdit*>(field->Widget())->document();
  QString mask;
  QTextCursor c(doc);
  for (int i = 0; i < doc->characterCount() - 1; ++i) {
    c.setPosition(i + 1);
    const QTextCharFormat f = c.charFormat();
    const QColor colour = f.foreground().color();
    mask += !f.hasProperty(QTextFormat::ForegroundBrush) ? '.'
            : colour == QColor(255, 0, 0)                ? 'r'
            : colour == QColor(0, 0, 0)                  ? 'k'
                                                         : '?';
  }
  return mask;
}

// The marks of a field are one change of its text's colours, whatever the number of words:
// the toolkit lays the text out once (a change per word laid a long question out again
// for each, for seconds), and one undo step holds them all. Marks that stand already
// change nothing.
TEST_F(SpellingMarksTest, AFieldGetsItsMarksInOneChangeAndTheSameColours) {
  frmMain& w = OpenSession("Pumps");
  QTextDocument* doc = static_cast<QTextEdit*>(w.txtQuestion->Widget())->document();
  int changes = 0;
  const QMetaObject::Connection counting =
      QObject::connect(doc, &QTextDocument::contentsChange, doc, [&changes] { ++changes; });
  const QString colours = "kkkkrrrkrrrrkkkkkrrrrrkkkkkkkrrrkkkkkk";
  w.txtQuestion->SetText("the teh hoze\rten wrold, tea  zzq.\rhose");
  for (const int again : {0, 1}) {
    SCOPED_TRACE(again ? "marked again" : "marked");
    ASSERT_TRUE(hwtest::Focus(w.txtC));
    changes = 0;
    const int steps = doc->availableUndoSteps();
    ASSERT_TRUE(hwtest::Focus(w.txtQuestion));
    EXPECT_EQ(ColourMask(w.txtQuestion), colours);
    EXPECT_EQ(changes, again ? 0 : 1);
    if (again) {
      EXPECT_EQ(doc->availableUndoSteps(), steps) << "nothing to undo";
    }
    // The caret at the end, typing in the text colour.
    EXPECT_EQ(w.txtQuestion->SelStart(), int(colours.size()));
    EXPECT_EQ(w.txtQuestion->SelLength(), 0);
    EXPECT_EQ(w.txtQuestion->SelTextColor(), QColor(0, 0, 0));
  }
  // One undo takes every mark back.
  doc->undo();
  EXPECT_FALSE(ColourMask(w.txtQuestion).contains('r')) << ColourMask(w.txtQuestion).toStdString();
  QObject::disconnect(counting);
}

TEST_F(SpellingMarksTest, OnlyTheNotesShowAMenuSpellingItemsThenCopyPasteCutThatWork) {
  frmMain& w = OpenSession("Pumps");
  w.grpNotes->SetVisible(true);  // the notes panel, as its switch shows it
  w.txtNotes->SetReadOnly(false);
  w.txtNotes->SetText("teh hose");
  w.txtNotes->SetFocus();
  fw::MenuItem menu("menu", "");
  ASSERT_TRUE(Menu(w.txtNotes, menu));
  EXPECT_EQ(Captions(menu), (QStringList{"tea", "ten", "the", "to", "then", "-", "Learn", "Copy", "Paste", "Cut"}));

  for (RedozUvudoriTA* other : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD}) {
    other->SetText("teh");
    fw::MenuItem none("menu", "");
    EXPECT_FALSE(Menu(other, none)) << other->Name().toStdString();
  }

  // The word under the click is selected: Copy takes it, Paste puts it back, Cut removes it.
  ASSERT_TRUE(hwtest::Focus(w.txtNotes));
  auto choose = [&](const QString& name) {
    fw::EventArgs a;
    a.item = menu.Child(name);
    ASSERT_TRUE(a.item);
    w.txtNotes->Raise("ContextualMenuAction", a);
  };
  fw::MenuItem again("menu", "");
  Menu(w.txtNotes, again);
  EXPECT_EQ(w.txtNotes->SelText(), "teh");
  QApplication::clipboard()->clear();
  choose("EditCopy");
  EXPECT_EQ(QApplication::clipboard()->text(), "teh");
  w.txtNotes->SetSelStart(8);
  choose("EditPaste");
  EXPECT_EQ(w.txtNotes->Text(), "teh hoseteh");
  w.txtNotes->SetSelStart(0);
  w.txtNotes->SetSelLength(4);
  choose("EditCut");
  EXPECT_EQ(w.txtNotes->Text(), "hoseteh");
}

// While the questions are locked the notes are read-only, and a correction chosen from
// their spelling menu is still the spell checker's own edit, as a replacement in the
// spelling dialog is: chosen with a real right click, it replaces the word under the
// click and puts the caret back, and no editing begins. Cut and Paste of the same menu
// are the student's commands and change nothing.
TEST_F(SpellingMarksTest, InTheLockedWindowTheNotesMenuCorrectsAWordAndCutAndPasteDoNothing) {
  frmMain& w = OpenSession("Pumps");
  w.Show();
  ASSERT_EQ(w.lblState->Text(), "Locked");
  w.cmdNotes->Push();
  ASSERT_TRUE(w.txtNotes->IsShown());
  ASSERT_TRUE(w.txtNotes->ReadOnly());
  w.txtNotes->SetText("the teh hose");
  w.txtNotes->SetSelStart(12);
  auto* edit = static_cast<QTextEdit*>(w.txtNotes->Widget());
  auto rightClickAndChoose = [&](int pos, const QString& choice) {
    QTextCursor at(edit->document());
    at.setPosition(pos);
    const QRect caret = edit->cursorRect(at);
    QStringList shown;
    bool chosen = false;
    hwtest::WhenAMenuOpens([&] {
      shown = hwtest::OpenMenuCaptions();
      chosen = hwtest::ClickOpenMenuItem(choice);
    });
    hwtest::RealClick(edit->viewport(), QPoint(caret.x() + 3, caret.center().y()), Qt::RightButton);
    Pump(5);
    EXPECT_TRUE(chosen) << choice.toStdString() << " in " << shown.join("|").toStdString();
    return shown;
  };
  QApplication::clipboard()->setText("pasted");
  for (const char* refused : {"Paste", "Cut"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(rightClickAndChoose(5, refused),
              (QStringList{"tea", "ten", "the", "to", "then", "-", "Learn", "Copy", "Paste", "Cut"}));
    EXPECT_EQ(w.txtNotes->Text(), "the teh hose");
  }
  EXPECT_EQ(QApplication::clipboard()->text(), "pasted");

  w.txtNotes->SetSelStart(12);
  rightClickAndChoose(5, "the");
  EXPECT_EQ(w.txtNotes->Text(), "the the hose");
  EXPECT_EQ(RedMask(w.txtNotes), "............");
  EXPECT_EQ(w.txtNotes->SelStart(), 12);
  EXPECT_EQ(w.txtNotes->SelLength(), 0);
  EXPECT_TRUE(w.txtNotes->ReadOnly());
  EXPECT_EQ(w.lblState->Text(), "Locked");
  EXPECT_FALSE(w.cmdSave2->Visible());
}

// A screen reader reads and answers the notes' spelling menu: opened by a real right
// click, the menu is on the accessibility interface as a popup menu among the
// application's windows, its items listed with their captions, and pressing a suggestion
// there replaces the word under the click and closes the menu.
TEST_F(SpellingMarksTest, TheNotesSpellingMenuIsReadAndChosenThroughTheAccessibilityInterface) {
  frmMain& w = OpenSession("Pumps");
  w.Show();
  w.cmdNotes->Push();
  ASSERT_TRUE(w.txtNotes->IsShown());
  w.txtNotes->SetText("the teh hose");
  auto* edit = static_cast<QTextEdit*>(w.txtNotes->Widget());
  QTextCursor at(edit->document());
  at.setPosition(5);
  const QRect caret = edit->cursorRect(at);
  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(app, nullptr);
  ASSERT_EQ(app->role(), QAccessible::Application);
  QStringList items;
  bool pressed = false, parentIsApp = false, listedAtItsIndex = false, closedByTheChoice = false;
  QPointer<QWidget> menu;
  hwtest::WhenAMenuOpens([&] {
    menu = QApplication::activePopupWidget();
    QAccessibleInterface* popup = nullptr;
    for (int i = 0; i < app->childCount() && !popup; ++i) {
      QAccessibleInterface* c = app->child(i);
      if (c && c->role() == QAccessible::PopupMenu && c->state().invisible == false) {
        popup = c;
        listedAtItsIndex = app->indexOfChild(c) == i;
      }
    }
    if (!popup) return;
    parentIsApp = popup->parent() && popup->parent()->object() == qApp;
    QAccessibleInterface* choice = nullptr;
    for (int i = 0; i < popup->childCount(); ++i) {
      QAccessibleInterface* item = popup->child(i);
      if (!item) continue;
      items << (item->role() == QAccessible::Separator ? "-" : item->text(QAccessible::Name));
      if (item->text(QAccessible::Name) == "the") choice = item;
    }
    if (choice && choice->actionInterface()) {
      choice->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      pressed = true;
      closedByTheChoice = !menu || !menu->isVisible();
    }
  });
  hwtest::RealClick(edit->viewport(), QPoint(caret.x() + 3, caret.center().y()), Qt::RightButton);
  Pump(5);
  EXPECT_EQ(items, (QStringList{"tea", "ten", "the", "to", "then", "-", "Learn", "Copy", "Paste", "Cut"}));
  EXPECT_TRUE(parentIsApp) << "the menu names the application as its parent";
  EXPECT_TRUE(listedAtItsIndex);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(w.txtNotes->Text(), "the the hose");
  EXPECT_TRUE(closedByTheChoice) << "the menu closes as an item is chosen";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
