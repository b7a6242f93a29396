// The study window's spelling: misspelt words marked when the question or answers A, B
// or D get the focus, and the notes field's context menu (spelling items, then Copy,
// Paste and Cut, which work); the other fields show no menu.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
