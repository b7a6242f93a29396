// The Spell Check dialog as it is created: its window settings and its 15 controls in
// creation order, walked through the control list against the listing.

#include <QAccessible>
#include <QImage>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include "DesignListing.h"
#include "SpellDialogFixture.h"
#include "WindowDriving.h"

namespace {

class SpellDialogDesignTest : public SpellDialogTest {
 protected:
  // Gives the keyboard focus to the suggestion list while no suggestion is picked; tree
  // is the list's widget.
  void FocusUnpickedSuggestions(Dialog& d, QTreeWidget*& tree) {
    tree = static_cast<QTreeWidget*>(d.suggestionsLst->Widget());
    ASSERT_GT(d.suggestionsLst->ListCount(), 1);
    ASSERT_EQ(d.suggestionsLst->ListIndex(), -1);
    ASSERT_TRUE(hwtest::Focus(d.suggestionsLst));
    ASSERT_TRUE(tree->hasFocus());
  }
};

TEST_F(SpellDialogDesignTest, WindowSettingsAndControlsAsDesigned) {
  StartOnFixture();
  const auto expected = hwtest::ReadListing("RedozUvudoriInterfaceWnd.design.tsv");
  ASSERT_EQ(expected.size(), 15u);
  const bool ran = Check([&](Dialog& d) {
    EXPECT_EQ(d.Title(), "Spell Check");
    EXPECT_EQ(d.FrameKind(), int(fw::Window::MovableModal));
    EXPECT_EQ(d.Width(), 345);
    EXPECT_EQ(d.Height(), 365);
    EXPECT_FALSE(d.CloseButton());
    EXPECT_FALSE(d.Resizeable());
    EXPECT_EQ(d.MinWidth(), 64);
    EXPECT_EQ(d.MaxHeight(), 32000);
    EXPECT_EQ(d.GetMenuBar(), nullptr);
    EXPECT_EQ(d.TopWidget()->windowModality(), Qt::ApplicationModal);
    ASSERT_EQ(d.ControlCount(), 15);
    for (int i = 0; i < d.ControlCount(); ++i) {
      hwtest::ExpectedControl e = expected[size_t(i)];
      SCOPED_TRACE(e.name.toStdString());
      QStringList wired = d.Control(i)->WiredEvents();
      wired.sort();
      if (e.name == "activityWheel") e.shown = false;  // the first step hides it as it ends
      // The check is complete (no fields): the finished state has changed some controls.
      if (e.name == "theWordEF" || e.name == "cancelBtn" || e.name == "addBtn" || e.name == "skipBtn") continue;
      hwtest::ExpectAsListed(d.Control(i), e, wired, e.textSize, e.type != "Listbox");
    }
    EXPECT_TRUE(d.addBtn->Bold());
    EXPECT_TRUE(d.contextFld->Multiline());
    EXPECT_TRUE(d.theWordEF->ReadOnly());
    EXPECT_TRUE(d.DisclosureTriangle1->Value());
    EXPECT_EQ(static_cast<QToolButton*>(d.DisclosureTriangle1->Widget())->arrowType(), Qt::DownArrow);
    EXPECT_EQ(d.DisclosureTriangle1->Widget()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.addBtn->Widget()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.dblClickTmr->Period(), 200);
    EXPECT_EQ(d.dblClickTmr->Mode(), 0);
    EXPECT_FALSE(d.gLoadingLst);
  });
  EXPECT_TRUE(ran);
}

TEST_F(SpellDialogDesignTest, ButtonFlagsAndTheRowAlongTheBottomWhileAWordIsShown) {
  StartOnFixture();
  Walk({{Fields().area, "teh"}});
  Check([&](Dialog& d) {
    const auto expected = hwtest::ReadListing("RedozUvudoriInterfaceWnd.design.tsv");
    for (int i = 0; i < d.ControlCount(); ++i) {
      hwtest::ExpectedControl e = expected[size_t(i)];
      SCOPED_TRACE(e.name.toStdString());
      if (e.name == "theWordEF" || e.name == "contextFld") continue;  // they show the word
      if (e.name == "activityWheel") e.shown = false;
      QStringList wired = d.Control(i)->WiredEvents();
      wired.sort();
      hwtest::ExpectAsListed(d.Control(i), e, wired, e.textSize, e.type != "Listbox");
    }
    struct Flags {
      fw::PushButton* button;
      bool isDefault, isCancel;
    } flags[] = {{d.replaceBtn, true, false}, {d.skipBtn, false, true}, {d.cancelBtn, false, true},
                 {d.ignoreBtn, false, true}, {d.addBtn, false, false}};
    for (const Flags& f : flags) {
      EXPECT_EQ(f.button->Default(), f.isDefault) << f.button->Name().toStdString();
      EXPECT_EQ(f.button->Cancel(), f.isCancel) << f.button->Name().toStdString();
    }
    EXPECT_LT(d.cancelBtn->Left(), d.skipBtn->Left());
    EXPECT_LT(d.skipBtn->Left(), d.ignoreBtn->Left());
    EXPECT_LT(d.ignoreBtn->Left(), d.replaceBtn->Left());
  });
}

// Until the user picks a suggestion no row is drawn as current or chosen, also while the
// list has the keyboard focus: every row shows the list's plain background at its right
// end, where no text reaches. With HW_SCREENSHOT_DIR set, a picture of the dialog is left.
TEST_F(SpellDialogDesignTest, NoSuggestionIsDrawnAsChosenUntilOneIsPicked) {
  StartOnFixture();
  Walk({{Fields().area, "teh"}});
  const bool ran = Check([&](Dialog& d) {
    QTreeWidget* tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(FocusUnpickedSuggestions(d, tree));
    const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      EXPECT_TRUE(d.TopWidget()->grab().save(dir + "/spell-check.png"));
    }
    const QImage shown = tree->viewport()->grab().toImage();
    const QColor base = tree->palette().color(QPalette::Base);
    for (int row = 0; row < d.suggestionsLst->ListCount(); ++row) {
      const QRect r = tree->visualItemRect(tree->topLevelItem(row));
      for (int x = r.right() - 3; x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
          ASSERT_EQ(QColor(shown.pixel(x, y)), base) << "row " << row << " at " << x << "," << y;
    }
  });
  EXPECT_TRUE(ran);
}

// The same for the desktop's accessibility interface: with the focus in the list and no
// suggestion picked, no row is the current one; a picked row is.
TEST_F(SpellDialogDesignTest, NoSuggestionIsCurrentForAScreenReaderUntilOneIsPicked) {
  StartOnFixture();
  Walk({{Fields().area, "teh"}});
  const bool ran = Check([&](Dialog& d) {
    QTreeWidget* tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(FocusUnpickedSuggestions(d, tree));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tree);
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    auto current = [&] {
      QList<int> rows;
      for (int row = 0; row < d.suggestionsLst->ListCount(); ++row) {
        QAccessibleInterface* cell = table->cellAt(row, 0);
        if (cell && cell->state().focused) rows << row;
      }
      return rows;
    };
    EXPECT_EQ(current(), QList<int>{});
    EXPECT_FALSE(tree->currentIndex().isValid());
    d.suggestionsLst->SetListIndex(1);
    EXPECT_EQ(current(), QList<int>{1});
  });
  EXPECT_TRUE(ran);
}

}  // namespace
