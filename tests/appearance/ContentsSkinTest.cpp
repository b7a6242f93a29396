// The contents window's skins: the stored skin at opening, the skin popup, the label
// schemes, the backdrop stretched over the window, the list colours and the size mode.

#include <cmath>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "ContentsTestBase.h"
#include "Fixtures.h"
#include "SkinCases.h"
#include "appearance/Skins.h"
#include "framework/App.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "contents/frmContents.h"
#include "shell/MenuBars.h"

namespace {

using skincases::kContents;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The contrast ratio of two colours, as the accessibility guidelines measure it.
double Contrast(QColor a, QColor b) {
  // Each channel, taken as 0 to 1, is linearised and then weighted; the weights add up to 1, so
  // white has luminance 1 and black 0.
  auto luminance = [](QColor c) {
    // Values at or below the threshold are scaled straight down, and larger ones follow a power
    // curve; for example 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // Puts the lighter colour over the darker with 0.05 added to each, so argument order does not
  // matter; equal colours give 1, and white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ContentsSkinTest : public ContentsTestBase {
 protected:
  // The colours a scheme gives three labels that stand for its groups: a plain one, one
  // of the chapter-management panel and a level caption (which keeps `before` under the
  // mixed scheme).
  static void ExpectScheme(frmContents& w, char scheme, const QColor& levelBefore) {
    // 'B' makes the plain labels black and any other letter makes them white; only 'W' makes the
    // panel labels white, so under 'M' plain labels are white and panel labels black.
    const QColor plain = scheme == 'B' ? kBlack : kWhite;
    const QColor panel = scheme == 'W' ? kWhite : kBlack;
    for (fw::RectControl* l : {w.staCount, w.lblChapter, w.Reset, w.txtLastScore, w.lbl5})
      EXPECT_EQ(l->TextColor(), plain) << l->Name().toStdString();
    for (fw::RectControl* l : {w.lbl4, w.lblSelect, w.lblSource, w.lblDes})
      EXPECT_EQ(l->TextColor(), panel) << l->Name().toStdString();
    // Under 'M' the level captions are left alone, so the caller passes the colour they had just
    // before the scheme was applied.
    for (fw::RectControl* l : {w.lblL1, w.lblL2, w.lblL3, w.txtL1, w.txtL2, w.txtL3})
      EXPECT_EQ(l->TextColor(), scheme == 'M' ? levelBefore : plain) << l->Name().toStdString();
  }
  // Reads through a connection of its own, so the result is what the file holds and not what the
  // window shows; the two marker strings turn a failed lookup into a readable mismatch instead of
  // a crash.
  QString StoredSkin() const {
    fw::Database db(mPath);
    if (!db.Connect()) return "<no connection>";
    auto rs = db.SQLSelect("SELECT skin FROM Settings1");
    return rs ? rs->Field("skin") : "<no row>";
  }
  // Popup rows are counted from 1 because row 0 is the popup's heading, as the tests at opening
  // and for the heading row expect; a name outside the table gives -1.
  static int Row(const QString& skin) {
    for (size_t i = 0; i < kContents.size(); ++i)
      if (skin == kContents[i].skin) return int(i) + 1;
    return -1;
  }
  // Closing the window and resetting the app makes the next Open or Get build a fresh window from
  // the file, so a loop's cases do not share a window's state.
  void Reopen() {
    fw::Get<frmContents>().Close();
    fw::App::Instance().ResetForTests();
  }
};

TEST_F(ContentsSkinTest, EverySkinAtOpeningAndWhenChosen) {
  for (const auto& c : kContents) {
    SCOPED_TRACE(c.skin);
    frmContents& w = Open(QString("UPDATE Settings1 SET skin = '%1';").arg(c.skin));
    // At opening, a 'M' scheme must leave the level captions in their design colour, black.
    const QColor levelDesign = QColor(Qt::black);
    EXPECT_EQ(w.Backdrop(), fw::Picture::FromResources(c.picture));
    // The equality alone would also pass if both sides were null because the resource is missing,
    // so this makes sure a picture was really found.
    ASSERT_NE(w.Backdrop(), nullptr);
    ExpectScheme(w, c.atOpen, levelDesign);
    EXPECT_EQ(w.cmbSkin->ListIndex(), 0);  // the popup shows its heading, not the skin

    // Chosen from another skin's looks: the backdrop, the scheme and the store follow.
    w.cmbSkin->SetListIndex(Row("Fire"));
    // Choosing Fire first guarantees the second choice changes something, and records the level
    // caption colour that a 'M' scheme must keep.
    const QColor levelBefore = w.lblL1->TextColor();
    w.cmbSkin->SetListIndex(Row(c.skin));
    EXPECT_EQ(w.Backdrop(), fw::Picture::FromResources(c.picture));
    ExpectScheme(w, c.whenChosen, levelBefore);
    EXPECT_EQ(w.txtSkin->Text(), c.skin);
    EXPECT_EQ(StoredSkin(), c.skin);
    Reopen();
  }
}

TEST_F(ContentsSkinTest, TheHeadingRowChangesNothing) {
  frmContents& w = Open("UPDATE Settings1 SET skin = 'Dune';");
  const fw::PicturePtr backdrop = w.Backdrop();
  w.cmbSkin->SetListIndex(Row("Popcycle"));
  w.cmbSkin->SetListIndex(0);
  EXPECT_EQ(w.txtSkin->Text(), "Popcycle");
  EXPECT_EQ(StoredSkin(), "Popcycle");
  EXPECT_EQ(w.Backdrop(), fw::Picture::FromResources("popcycle.jpg"));
  // White plain labels come from Popcycle's scheme, still in force after row 0 is chosen.
  EXPECT_EQ(w.staCount->TextColor(), kWhite);
  // Proves the Popcycle choice really replaced Dune's backdrop, so the equalities above are not
  // just leftovers from the opening.
  EXPECT_NE(backdrop, w.Backdrop());
}

TEST_F(ContentsSkinTest, BluffIsBlackWhenChosenAndWhiteFromTheNextStart) {
  for (const char* skin : {"Bluff", "Beach 2"}) {
    SCOPED_TRACE(skin);
    frmContents& w = Open("UPDATE Settings1 SET skin = 'White';");
    w.cmbSkin->SetListIndex(Row(skin));
    // When chosen, these skins turn the plain labels black.
    EXPECT_EQ(w.staCount->TextColor(), kBlack);
    Reopen();
    frmContents& next = fw::Get<frmContents>();  // the same file, a new start
    EXPECT_EQ(next.txtSkin->Text(), skin);
    // After a new start from the same stored skin, the plain labels and the level caption are
    // white.
    EXPECT_EQ(next.staCount->TextColor(), kWhite);
    EXPECT_EQ(next.lblL3->TextColor(), kWhite);
    Reopen();
  }
}

// A skin the file refuses to store is never shown: the looks, the skin field and the
// popup stay as they were, and a later choice works.
TEST_F(ContentsSkinTest, ASkinTheFileRefusesIsNeverShown) {
  frmContents& w = Open("UPDATE Settings1 SET skin = 'White';");
  // Choosing Fire first gives a known state that differs from the opening skin, to compare against
  // after the refusal.
  w.cmbSkin->SetListIndex(Row("Fire"));
  const fw::PicturePtr backdrop = w.Backdrop();
  const QColor label = w.staCount->TextColor();
  // The trigger aborts every UPDATE on Settings1, so the skin's store fails while reads still
  // work.
  ASSERT_TRUE(hwtest::RunSqlScript(
      mPath, "CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"));
  responder().ExpectWriteFailedMessage();
  // Clearing the recorded messages here makes the size check below count only the messages of the
  // refused choice.
  responder().ClearMessages();
  w.cmbSkin->SetListIndex(Row("Bluff"));
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages()[0]));
  EXPECT_EQ(w.txtSkin->Text(), "Fire");
  // The popup goes back to Fire's row instead of showing the refused skin.
  EXPECT_EQ(w.cmbSkin->ListIndex(), Row("Fire"));
  EXPECT_EQ(w.Backdrop(), backdrop);
  EXPECT_EQ(w.staCount->TextColor(), label);
  EXPECT_EQ(StoredSkin(), "Fire");

  ASSERT_TRUE(hwtest::RunSqlScript(mPath, "DROP TRIGGER refuse;"));
  w.cmbSkin->SetListIndex(Row("Bluff"));
  EXPECT_EQ(w.txtSkin->Text(), "Bluff");
  EXPECT_EQ(StoredSkin(), "Bluff");
  // Still one message: the successful choice after the trigger is dropped adds none.
  EXPECT_EQ(responder().Messages().size(), 1);
}

TEST_F(ContentsSkinTest, TheChoiceIsStoredWithoutItsBlanks) {
  frmContents& w = Open();
  w.cmbSkin->AddRow("  Sunset ");
  w.cmbSkin->SetListIndex(w.cmbSkin->ListCount() - 1);
  // The field shows the row as added, with its blanks, while the file gets the trimmed name.
  EXPECT_EQ(w.txtSkin->Text(), "  Sunset ");
  EXPECT_EQ(StoredSkin(), "Sunset");
  Reopen();
  frmContents& next = fw::Get<frmContents>();
  EXPECT_EQ(next.Backdrop(), fw::Picture::FromResources("sunset"));
}

TEST_F(ContentsSkinTest, NoSkinNameLeavesTheDesignAndPaintsNothing) {
  // An empty name, a name that is not in the table, and the popup's heading text all count as no
  // skin.
  for (const char* name : {"", "Mauve", "Available Skins"}) {
    SCOPED_TRACE(name);
    frmContents& w = Open(QString("UPDATE Settings1 SET skin = '%1';").arg(name));
    EXPECT_EQ(w.Backdrop(), nullptr);
    EXPECT_EQ(w.lblL2->TextColor(), kBlack);
    // A recording surface keeps a list of every drawing call, so an empty list shows that the
    // paint drew nothing.
    auto g = fw::Graphics::Recording(800, 600);
    w.Event_Paint(*g);
    EXPECT_TRUE(g->Calls().empty());
    Reopen();
  }
}

TEST_F(ContentsSkinTest, AMissingPictureIsNoBackdropAndPaintsNothing) {
  frmContents& w = Open("UPDATE Settings1 SET skin = 'Fire';");
  QTemporaryDir empty;
  const QString folder = fw::App::Instance().ApplicationFolder();
  // An empty temporary folder as the application folder makes the picture lookup fail; it is set
  // back at the end.
  fw::App::Instance().SetApplicationFolder(empty.path());
  w.cmbSkin->SetListIndex(Row("Gray"));
  EXPECT_EQ(w.Backdrop(), nullptr);
  EXPECT_EQ(StoredSkin(), "Gray");  // the choice is kept all the same
  auto g = fw::Graphics::Recording(640, 480);
  w.Event_Paint(*g);
  EXPECT_TRUE(g->Calls().empty());
  fw::App::Instance().SetApplicationFolder(folder);
}

TEST_F(ContentsSkinTest, ThePaintStretchesTheSkinPictureOverTheWholeArea) {
  frmContents& w = Open("UPDATE Settings1 SET skin = 'Breakers';");
  const fw::PicturePtr p = fw::Picture::FromResources("breakers");
  ASSERT_NE(p, nullptr);
  // The 1 by 1 size checks that even the smallest area gets the whole picture scaled into it.
  for (QSize size : {QSize(1280, 778), QSize(300, 900), QSize(1, 1)}) {
    auto g = fw::Graphics::Recording(size.width(), size.height());
    w.Event_Paint(*g);
    ASSERT_EQ(g->Calls().size(), 1u);
    EXPECT_EQ(g->Calls()[0].op, "DrawPicture");
    // Destination x, y, width and height are the whole area, and the source rectangle is the whole
    // picture.
    EXPECT_EQ(g->Calls()[0].args, QStringList({"0", "0", QString::number(size.width()), QString::number(size.height()),
                                               "0", "0", QString::number(p->Width()), QString::number(p->Height())}));
  }
  // The paint reads the skin field afresh.
  w.txtSkin->SetText("Gray");
  // After the field is changed directly, with no popup choice, the source size must be that of the
  // Gray picture.
  auto g = fw::Graphics::Recording(10, 10);
  w.Event_Paint(*g);
  ASSERT_EQ(g->Calls().size(), 1u);
  // mid(6) keeps only the source width and height, the part that tells which picture was drawn.
  EXPECT_EQ(g->Calls()[0].args.mid(6), QStringList({QString::number(fw::Picture::FromResources("Gray.jpg")->Width()),
                                                    QString::number(fw::Picture::FromResources("Gray.jpg")->Height())}));
}

TEST_F(ContentsSkinTest, ListCellsTakeTheSkinsColoursInBothLists) {
  frmContents& w = Open();
  ASSERT_GE(w.List1->ListCount(), 3);
  std::vector<std::pair<QString, skincases::ContentsCase>> cases;
  for (const auto& c : kContents) cases.push_back({c.skin, c});
  // A name outside the table, with a case that has no list colours (its row entry starts at -1).
  cases.push_back({"Not A Skin", {"", "", ' ', ' ', {-1}, {-1}, 255}});
  for (const auto& [name, c] : cases) {
    SCOPED_TRACE(name.toStdString());
    w.txtSkin->SetText(name);
    for (fw::ListBox* list : {w.List1, w.List2}) {
      // A choice in the chapter list refills the other list: rows of its own for it.
      while (list->ListCount() < 3) list->AddRow("row");
      // -1 leaves no row chosen, and 1 chooses the middle one of the three rows checked.
      for (int selected : {-1, 1}) {
        list->SetListIndex(selected);
        for (int row = 0; row < 3; ++row) {
          auto g = fw::Graphics::Recording(list->Width(), 20);
          fw::EventArgs e;
          e.g = g.get();
          e.row = row;
          e.column = 0;
          // The background handlers report true for every row, under every case.
          const bool drawn = list == w.List1 ? w.List1_CellBackgroundPaint(e) : w.List2_CellBackgroundPaint(e);
          EXPECT_TRUE(drawn);
          if (c.row[0] < 0) {
            // Without list colours only the chosen row is marked.
            EXPECT_EQ(g->Calls().empty(), row != selected);
          } else {
            // The colour, then one fill as large as the list; the chosen row's frame
            // follows (TheChosenRowStandsOutFromItsNeighboursUnderEverySkin).
            ASSERT_EQ(g->Calls().size(), row == selected ? 7u : 2u);
            EXPECT_EQ(g->Calls()[0].op, "ForeColor");
            EXPECT_EQ(g->Calls()[0].args,
                      QStringList{skincases::Rgb(row == selected ? c.selected : c.row).name()});
            EXPECT_EQ(g->Calls()[1].op, "FillRect");
            // The fill covers the list's full width and height, not the 20-pixel cell.
            EXPECT_EQ(g->Calls()[1].args,
                      QStringList({"0", "0", QString::number(list->Width()), QString::number(list->Height())}));
          }
          auto t = fw::Graphics::Recording(list->Width(), 20);
          e.g = t.get();
          // The text handler returns false and only sets the fore colour to the case's grey.
          EXPECT_FALSE(list == w.List1 ? w.List1_CellTextPaint(e) : w.List2_CellTextPaint(e));
          EXPECT_EQ(t->ForeColor(), QColor(c.textGrey, c.textGrey, c.textGrey));
        }
      }
    }
  }
}

TEST_F(ContentsSkinTest, ChosenSkinRepaintsTheListsInItsColours) {
  frmContents& w = Open("UPDATE Settings1 SET skin = 'White';");
  w.Show();
  w.List1->SetListIndex(1);
  w.cmbSkin->SetListIndex(Row("Popcycle"));
  // Pumping the event loop lets the lists repaint before the viewport is grabbed.
  Pump(30);
  auto* tree = static_cast<QTreeWidget*>(w.List1->Widget());
  const QImage img = tree->viewport()->grab().toImage();
  auto centreLeft = [&](int row) {
    const QRect r = tree->visualItemRect(tree->topLevelItem(row));
    // Despite the lambda's name, this samples 2 pixels in from the row's right edge at its
    // vertical centre, past the text.
    return QColor(img.pixel(r.right() - 2, r.center().y()));
  };
  EXPECT_EQ(centreLeft(0), QColor(84, 161, 237));
  // Row 1, the chosen one, differs from rows 0 and 2, which share a colour.
  EXPECT_EQ(centreLeft(1), QColor(249, 128, 1));
  EXPECT_EQ(centreLeft(2), QColor(84, 161, 237));
}

// A skin without list colours (the default one among them) still marks the chosen
// chapter, in strong contrast with the other rows; the rows' text keeps its grey. With
// HW_SCREENSHOT_DIR set, a picture of the window is left there.
TEST_F(ContentsSkinTest, TheChosenRowIsMarkedUnderASkinWithoutListColours) {
  frmContents& w = Open();
  // Opening with no SQL leaves the default skin in place.
  ASSERT_EQ(w.txtSkin->Text(), "Larkspoint 1");
  w.Show();
  w.List1->SetListIndex(1);
  Pump(30);
  auto* tree = static_cast<QTreeWidget*>(w.List1->Widget());
  const QImage img = tree->viewport()->grab().toImage();
  const QRect chosen = tree->visualItemRect(tree->topLevelItem(1));
  const QRect other = tree->visualItemRect(tree->topLevelItem(2));
  // The pixel next to the right edge is the mark, compared with the same spot on an unchosen row;
  // 4.5 to 1 is what the test requires.
  const QColor mark(img.pixel(chosen.right() - 1, chosen.center().y()));
  const QColor plain(img.pixel(other.right() - 1, other.center().y()));
  EXPECT_GE(Contrast(mark, plain), 4.5) << mark.name().toStdString() << " on " << plain.name().toStdString();
  // A few pixels further in lies the mark's fill, which must read against the rows' grey text, 80
  // in each channel.
  const QColor fill(img.pixel(chosen.right() - 4, chosen.center().y()));
  EXPECT_GE(Contrast(fill, QColor(80, 80, 80)), 4.5) << "the row's text reads on the mark";
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    EXPECT_TRUE(w.TopWidget()->grab().save(dir + "/contents-default-skin.png"));
  }
}

// Under every skin the chosen chapter stands out from the rows above and below it at 3:1
// or better where they meet, while the rows keep the skin's own list colours (the chosen
// row's fill included).
TEST_F(ContentsSkinTest, TheChosenRowStandsOutFromItsNeighboursUnderEverySkin) {
  // The loop starts from White and then switches through every skin in the table.
  frmContents& w = Open("UPDATE Settings1 SET skin = 'White';");
  w.Show();
  auto* tree = static_cast<QTreeWidget*>(w.List1->Widget());
  ASSERT_GE(w.List1->ListCount(), 3);
  for (const auto& c : kContents) {
    SCOPED_TRACE(c.skin);
    w.cmbSkin->SetListIndex(Row(c.skin));
    w.List1->SetListIndex(1);
    Pump(30);
    const QImage img = tree->viewport()->grab().toImage();
    const QRect chosen = tree->visualItemRect(tree->topLevelItem(1));
    const int x = chosen.right() - 3;  // beyond the short chapter names
    const QColor above(img.pixel(x, tree->visualItemRect(tree->topLevelItem(0)).center().y()));
    const QColor below(img.pixel(x, tree->visualItemRect(tree->topLevelItem(2)).center().y()));
    // The chosen row's top and bottom edge pixels are each compared with the centre of the
    // neighbouring row on that side.
    for (const auto& [edge, y] : {std::pair{"top", chosen.top()}, std::pair{"bottom", chosen.bottom()}}) {
      const QColor mark(img.pixel(x, y));
      const QColor next = std::string(edge) == "top" ? above : below;
      EXPECT_GE(Contrast(mark, next), 3.0) << edge << ": " << mark.name().toStdString() << " beside "
                                           << next.name().toStdString();
    }
    const appearance::Skin* skin = appearance::FindSkin(c.skin);
    ASSERT_NE(skin, nullptr);
    // Exact fills are checked only for skins that have list colours; every skin must still pass
    // the contrast check above.
    if (skin->hasListBackground) {
      EXPECT_EQ(QColor(img.pixel(x, chosen.center().y())), QColor(skin->listSelected));
      EXPECT_EQ(above, QColor(skin->listRow));
      EXPECT_EQ(below, QColor(skin->listRow));
    }
  }
}

TEST_F(ContentsSkinTest, PointingFingerOverTheChapterListOnly) {
  frmContents& w = Open();
  // Entering the chapter list sets the pointing hand there, while the second list keeps the arrow.
  w.List1->Raise("MouseEnter");
  EXPECT_EQ(w.List1->Widget()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(w.List2->Widget()->cursor().shape(), Qt::ArrowCursor);
}

// ---- the window-size mode ----

const QString kOpenTitle = "Table Of Contents - Hosewise Version 3.0 - Mac Version";
// Unlike the opening title, this one has two spaces before "- Mac" and ends with " - ", and the
// mode is appended after it.
const QString kCommandTitle = "Table Of Contents - Hosewise Version 3.0  - Mac Version  - ";

// Finds the item by its name in the first menu bar.
bool ItemEnabled(const char* item) { return MenuBar1()->Child(item)->Enabled(); }

// Only an exact "Max" maximises and disables mnuMax, and only "Normal" disables mnuNormal; "max"
// and an empty value leave the window unmaximised with both items enabled.
TEST_F(ContentsSkinTest, SizeModeAtOpening) {
  struct Case {
    const char* stored;
    bool maximised, maxItem, normalItem;
  };
  for (const Case& c : {Case{"Max", true, false, true}, Case{"Normal", false, true, false},
                        Case{"", false, true, true}, Case{"max", false, true, true}}) {
    SCOPED_TRACE(c.stored);
    // The size mode is kept in Recall's Count column and also appears after the opening title.
    frmContents& w = Open(QString("UPDATE Recall SET Count = '%1';").arg(c.stored));
    EXPECT_EQ(w.Title(), kOpenTitle + " - " + c.stored);
    EXPECT_FALSE(w.IsMaximized());  // not yet: the timer fires after the opening
    // Gives the timer time to fire.
    Pump(50);
    EXPECT_EQ(w.IsMaximized(), c.maximised);
    EXPECT_EQ(ItemEnabled("mnuMax"), c.maxItem);
    EXPECT_EQ(ItemEnabled("mnuNormal"), c.normalItem);
    Reopen();
  }
}

TEST_F(ContentsSkinTest, SizeModeCommandsStoreRetitleAndSwapTheItems) {
  frmContents& w = Open();
  Pump(20);
  EXPECT_FALSE(w.HandleMenu(MenuBar1()->Child("mnuMax")));
  EXPECT_EQ(w.Title(), kCommandTitle + "Max");
  EXPECT_EQ(w.txtDetect->Text(), "Max");
  EXPECT_TRUE(w.IsMaximized());
  EXPECT_FALSE(ItemEnabled("mnuMax"));
  EXPECT_TRUE(ItemEnabled("mnuNormal"));
  EXPECT_EQ(Count("SELECT Count = 'Max' FROM Recall ORDER BY rowid LIMIT 1"), 1);

  EXPECT_FALSE(w.HandleMenu(MenuBar1()->Child("mnuNormal")));
  // The title is built again from its fixed part each time, so a second command does not stack a
  // second mode onto it.
  EXPECT_EQ(w.Title(), kCommandTitle + "Normal");  // replaced as a whole, never accumulated
  EXPECT_EQ(w.txtDetect->Text(), "Normal");
  EXPECT_FALSE(w.IsMaximized());
  EXPECT_TRUE(ItemEnabled("mnuMax"));
  EXPECT_FALSE(ItemEnabled("mnuNormal"));
  EXPECT_EQ(Count("SELECT Count = 'Normal' FROM Recall ORDER BY rowid LIMIT 1"), 1);
}

}  // namespace
