// The spell-checking text area driven by real keys and clicks: which keys colour the
// word just left, arrows and clicks, Command-A, the context menu's spelling items and
// their choices, and the events it raises to its window.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>

#include "SpellTestWindow.h"
#include "SpellerFixture.h"
#include "framework/Menu.h"

namespace {

class RedozUvudoriTATest : public SpellerTest {
 protected:
  void SetUp() override {
    SpellerTest::SetUp();
    StartOnFixture();
    win().Show();
    area()->SetFocus();
  }
  SpellTestWindow& win() { return fw::Get<SpellTestWindow>(); }
  RedozUvudoriTA* area() { return win().area; }
  QTextEdit* edit() { return static_cast<QTextEdit*>(area()->Widget()); }

  void Key(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(edit(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(edit(), &release);
  }
  void Type(const QString& text) {
    for (QChar c : text) {
      if (c == '\r') Key(Qt::Key_Return, "\r");
      else Key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : int(c.unicode()), QString(c));
    }
  }
  // The middle of a character in the area's coordinates.
  QPoint PointOf(int pos) {
    QTextCursor c(edit()->document());
    c.setPosition(pos);
    const QRect r = edit()->cursorRect(c);
    return edit()->viewport()->mapTo(edit(), QPoint(r.x() + 3, r.center().y()));
  }
  void Click(int pos) {
    const QPoint p = edit()->viewport()->mapFrom(edit(), PointOf(pos));
    QMouseEvent press(QEvent::MouseButtonPress, p, edit()->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit()->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, edit()->viewport()->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit()->viewport(), &release);
  }
  // Builds the context menu of a click at a character; the items' texts.
  QStringList Menu(fw::MenuItem& menu, int pos, bool* shown = nullptr) {
    fw::EventArgs a;
    a.item = &menu;
    const QPoint p = PointOf(pos);
    a.x = p.x();
    a.y = p.y();
    const bool answer = area()->Raise("ConstructContextualMenu", a);
    if (shown) *shown = answer;
    QStringList texts;
    for (int i = 0; i < menu.Count(); ++i) texts << menu.Item(i)->Caption();
    return texts;
  }
  void Choose(fw::MenuItem* item) {
    fw::EventArgs a;
    a.item = item;
    area()->Raise("ContextualMenuAction", a);
  }
  fw::MenuItem* ItemNamed(fw::MenuItem& menu, const QString& caption) {
    for (int i = 0; i < menu.Count(); ++i)
      if (menu.Item(i)->Caption() == caption) return menu.Item(i);
    return nullptr;
  }
};

TEST_F(RedozUvudoriTATest, DelimitersColourTheWordLeftReturnTabAndApostropheDoNot) {
  struct Case {
    QString typed;
    QString mask;
  } cases[] = {
      {"teh ", "rrr."},  {"teh,", "rrr."},   {"teh.", "rrr."},   {"teh)", "rrr."},  {"teh;", "rrr."},
      {"teh!", "rrr."},  {"the ", "...."},   {"don't ", "......"}, {"teh\r", "...."},  {"teh'", "...."},
      {"teh-", "rrrr"},  {"t ", ".."},       {"hoze hose ", "rrrr......"},
  };
  for (const Case& c : cases) {
    area()->SetText("");
    Type(c.typed);
    EXPECT_EQ(RedMask(area()), c.mask) << c.typed.toStdString();
    EXPECT_EQ(area()->SelStart(), int(c.typed.size())) << c.typed.toStdString();
    EXPECT_EQ(area()->SelLength(), 0);
  }
  // Tab moves on and colours nothing.
  area()->SetText("");
  Type("teh");
  Key(Qt::Key_Tab, "\t");
  EXPECT_EQ(RedMask(area()), "...");
}

// A text of 100,000 characters is one paragraph, which the toolkit lays out whole at any
// change of its formats. Caret moves, clicks and keys whose word keeps its colour change
// no format; a misspelled word turns red by one change.
TEST_F(RedozUvudoriTATest, InALongPastedTextOnlyAColourThatChangesChangesAFormat) {
  QString text;
  while (text.size() < 100000) text += "the hose ";
  Type("the ");
  QApplication::clipboard()->setText(text);
  Key(Qt::Key_V, "v", Qt::ControlModifier);
  ASSERT_EQ(area()->Text().size(), 4 + text.size());
  const int end = int(area()->Text().size());
  int formatChanges = 0;
  QObject::connect(edit()->document(), &QTextDocument::contentsChange, edit(), [&](int, int removed, int added) {
    if (removed == added) ++formatChanges;
  });
  Key(Qt::Key_Left, "");
  Key(Qt::Key_Left, "");
  Key(Qt::Key_Right, "");
  Click(53);
  Click(61);
  area()->SetSelStart(end);
  Type("hose ");
  EXPECT_EQ(formatChanges, 0);
  Type("teh ");
  EXPECT_EQ(formatChanges, 1);
  EXPECT_TRUE(RedMask(area()).endsWith(".rrr.")) << RedMask(area()).right(12).toStdString();
}

TEST_F(RedozUvudoriTATest, BackspaceNeverColoursRedEvenAtTheFieldsEnd) {
  Type("teh ");
  EXPECT_EQ(RedMask(area()), "rrr.");
  Key(Qt::Key_Backspace, "\b");  // the caret was one past the text that is left
  EXPECT_EQ(area()->Text(), "teh");
  EXPECT_EQ(RedMask(area()), "...");
  Type(" ");
  EXPECT_EQ(RedMask(area()), "rrr.");
}

TEST_F(RedozUvudoriTATest, ArrowsAndClicksCheckTheWordLeftAndShowTheWordEnteredNormally) {
  Type("teh\rthe");  // Return looks nothing up
  EXPECT_EQ(RedMask(area()), ".......");
  Key(Qt::Key_Up, "");  // into "teh", out of "the"
  EXPECT_EQ(RedMask(area()), ".......");
  Key(Qt::Key_Down, "");  // out of "teh": checked now
  EXPECT_EQ(RedMask(area()), "rrr....");
  EXPECT_EQ(area()->SelStart(), 7);

  Click(1);  // into the red word: normal while the caret is in it
  EXPECT_EQ(RedMask(area()), ".......");
  EXPECT_EQ(area()->SelStart(), 1);
  EXPECT_EQ(area()->SelLength(), 0);
  Click(6);  // elsewhere: checked again
  EXPECT_EQ(RedMask(area()), "rrr....");
  EXPECT_EQ(area()->SelStart(), 6);
}

TEST_F(RedozUvudoriTATest, CommandASelectsAllAndASelectionTakesTheNormalColour) {
  Type("teh hoze ");
  EXPECT_EQ(RedMask(area()), "rrr.rrrr.");
  QStringList keys;
  area()->On("RedozUvudoriTA_KeyDown", [&keys](fw::EventArgs& e) {
    keys << e.key;
    return true;  // the key reaches the text all the same
  });
  Key(Qt::Key_A, "\x01", Qt::ControlModifier);
  EXPECT_EQ(keys, QStringList{"a"});
  EXPECT_EQ(area()->SelStart(), 0);
  EXPECT_EQ(area()->SelLength(), 9);
  EXPECT_EQ(RedMask(area()), ".........");
  Key(Qt::Key_End, "");
  Type("x");
  EXPECT_EQ(area()->Text(), "teh hoze x");
  EXPECT_EQ(keys.size(), 3);
}

TEST_F(RedozUvudoriTATest, MenuOffersSuggestionsThenLearnTaggedAndTheWindowsItemsAfter) {
  Type("teh the ");
  area()->On("RedozUvudori_ConstructContextualMenu", [](fw::EventArgs& e) {
    e.item->Append("EditCopy", "&Copy");
    return true;
  });
  fw::MenuItem menu("menu", "");
  bool shown = false;
  EXPECT_EQ(Menu(menu, 1, &shown), (QStringList{"tea", "ten", "the", "to", "then", "-", "Learn", "Copy"}));
  EXPECT_TRUE(shown);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(menu.Item(i)->Tag(), "MSresult");
  EXPECT_EQ(menu.Item(7)->Tag(), "");
  // The word under the click is selected while the menu is open.
  EXPECT_EQ(area()->SelStart(), 0);
  EXPECT_EQ(area()->SelLength(), 3);

  fw::MenuItem right("menu", "");
  EXPECT_EQ(Menu(right, 5), (QStringList{"no spelling error", "Copy"}));
  Choose(right.Item(0));
  EXPECT_EQ(area()->Text(), "teh the ");
  // The caret goes back where it was: on the word the first menu left selected.
  EXPECT_EQ(area()->SelStart(), 0);
  EXPECT_EQ(area()->SelLength(), 0);

  fw::MenuItem none("menu", "");
  area()->SetText("qqqq ");
  EXPECT_EQ(Menu(none, 1), (QStringList{"no suggestions", "-", "Learn", "Copy"}));
}

TEST_F(RedozUvudoriTATest, ASuggestionReplacesOnlyTheWordAndPutsTheCaretBack) {
  Type("teh teh ");
  EXPECT_EQ(RedMask(area()), "rrr.rrr.");
  fw::MenuItem menu("menu", "");
  Menu(menu, 1);
  Choose(ItemNamed(menu, "the"));
  EXPECT_EQ(area()->Text(), "the teh ");
  EXPECT_EQ(RedMask(area()), "....rrr.");
  EXPECT_EQ(area()->SelStart(), 8);
  EXPECT_EQ(area()->SelLength(), 0);
  EXPECT_FALSE(gDisableInlineChecking);
}

TEST_F(RedozUvudoriTATest, LearnAppendsTheExactWordWhichIsThenAccepted) {
  Type("Hoze ");
  fw::MenuItem menu("menu", "");
  Menu(menu, 2);
  Choose(ItemNamed(menu, "Learn"));
  EXPECT_EQ(fw::ReadTextLines(UserDict(), DictEncoding()), QStringList{"Hoze"});
  EXPECT_EQ(RedMask(area()), ".....");
  EXPECT_EQ(area()->SelStart(), 5);
  EXPECT_FALSE(wordSpelledWrong("hoze", false));
  Type("hoze ");
  EXPECT_EQ(RedMask(area()), "..........");
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(RedozUvudoriTATest, LearnTellsWhenTheUserDictionaryIsMissingOrCannotBeOpened) {
  Type("hoze ");
  fw::MenuItem menu("menu", "");
  Menu(menu, 1);
  const fw::FolderItem kept = RedozUvudoriUserDictLoc;
  RedozUvudoriUserDictLoc = fw::FolderItem();
  Choose(ItemNamed(menu, "Learn"));
  EXPECT_EQ(responder().Messages(), QStringList{"The user dictionary could not be found. The word has not been learned."});
  EXPECT_EQ(area()->SelStart(), 5);

  responder().ClearMessages();
  RedozUvudoriUserDictLoc = fw::FolderItem(Dir());  // a folder: no file to append to
  Menu(menu, 1);
  Choose(ItemNamed(menu, "Learn"));
  EXPECT_EQ(responder().Messages(), QStringList{"The user dictionary could not be opened. The word has not been learned."});
  RedozUvudoriUserDictLoc = kept;
  EXPECT_EQ(UserDict().Length(), 0);
  EXPECT_TRUE(wordSpelledWrong("hoze", false));
}

TEST_F(RedozUvudoriTATest, WithoutADictionaryNothingIsCheckedAndTheEventsStillCome) {
  RedozUvudoriDB.reset();
  int selChanges = 0, keys = 0, opened = 0;
  area()->On("RedozUvudoriTA_SelChange", [&](fw::EventArgs&) { return ++selChanges, false; });
  area()->On("RedozUvudoriTA_KeyDown", [&](fw::EventArgs&) { return ++keys, false; });
  area()->On("RedozUvudori_ConstructContextualMenu", [](fw::EventArgs&) { return false; });
  Type("teh ");
  EXPECT_EQ(RedMask(area()), "....");
  EXPECT_EQ(keys, 4);
  EXPECT_EQ(selChanges, 4);
  fw::MenuItem menu("menu", "");
  bool shown = true;
  EXPECT_TRUE(Menu(menu, 1, &shown).isEmpty());
  EXPECT_FALSE(shown);
  area()->On("RedozUvudoriTA_Open", [&](fw::EventArgs&) { return ++opened, false; });
  area()->Raise("Open");
  EXPECT_EQ(opened, 1);
}

}  // namespace
