// The terminology window and the vocabulary builder as created: their control lists
// against the expected listings, the design values the listings do not carry, the
// windows' own settings, rescaling of the library and reopening from design values.

#include <QImage>
#include <QStringList>
#include <algorithm>

#include "DesignListing.h"
#include "TermsTestBase.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "shell/MenuBars.h"
#include "speller/RedozUvudoriTA.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

namespace {

using hwtest::ExpectedControl;

// The windows as their designs create them: the openings' filling from the database is
// left out (the connection and the rescaling base's capture still run).
class frmTermsAsDesigned : public frmTerms {
 protected:
  void Open() override {
    ResizeMode(ResizeLive);
    data::OpenStudyDatabase(KT9D);
  }
};

class frmVocabAsDesigned : public frmVocab {
 public:
  void Event_Open() override {}
};

class TermsDesignTest : public TermsTestBase {};

// Walks a control list against a listing. A resizing window records the system's text
// size (0 in the design) as 13 and writes it back at its first pass; canvases carry none.
void ExpectListing(fw::Window& w, const std::vector<ExpectedControl>& expected, bool elastic) {
  ASSERT_EQ(w.ControlCount(), int(expected.size()));
  for (int i = 0; i < w.ControlCount(); ++i) {
    const ExpectedControl& e = expected[size_t(i)];
    fw::Control* c = w.Control(i);
    SCOPED_TRACE("control " + std::to_string(i) + " " + e.name.toStdString());
    // The spell-checking area takes some text-area events itself to raise them under its
    // own names; the listing names the window's.
    QStringList wired = c->WiredEvents();
    if (dynamic_cast<RedozUvudoriTA*>(c))
      for (const QString& own : RedozUvudoriTA::RenamedEvents()) wired.removeAll(own);
    wired.sort();
    const bool scaled = elastic && hwtest::CarriesTextSize(e.type);
    hwtest::ExpectAsListed(c, e, wired, scaled && e.textSize == 0 ? 13 : e.textSize, e.type != "Listbox");
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_F(TermsDesignTest, LibraryControlListMatchesTheDesign) {
  const auto expected = hwtest::ReadListing("frmTerms.design.tsv");
  ASSERT_EQ(expected.size(), 22u);
  frmTerms& w = fw::Get<frmTermsAsDesigned>();
  ExpectListing(w, expected, true);

  // Text styles, field settings and pictures beyond the listing.
  EXPECT_EQ(w.lblTerm->Alignment(), int(fw::AlignCenter));
  EXPECT_TRUE(w.lblTerm->Multiline());
  EXPECT_EQ(w.lblDef->Alignment(), int(fw::AlignLeft));
  EXPECT_TRUE(w.lblDef->Multiline());
  EXPECT_FALSE(w.StaticText1->Multiline());
  EXPECT_FALSE(w.lblSearch->Multiline());
  EXPECT_TRUE(w.txtCount->ReadOnly());
  EXPECT_EQ(w.txtCount->Alignment(), int(fw::AlignRight));
  for (fw::TextField* f : {w.txtK, w.txtLook, w.txtSearch}) {
    EXPECT_FALSE(f->ReadOnly()) << f->Name().toStdString();
    EXPECT_NE(f->Alignment(), int(fw::AlignRight));
  }
  for (RedozUvudoriTA* a : {w.txtTerm, w.txtDef}) {
    EXPECT_FALSE(a->ReadOnly());
    EXPECT_TRUE(a->Styled());
    EXPECT_EQ(a->TextColor(), QColor(Qt::black));
    EXPECT_EQ(a->BackColor(), QColor(Qt::white));
  }
  EXPECT_EQ(w.List1->ColumnCount(), 1);
  EXPECT_FALSE(w.List1->HasHeading());
  EXPECT_FALSE(w.List1->EnableDrag());
  ASSERT_NE(w.Canvas1->Backdrop(), nullptr);
  ASSERT_NE(w.Canvas2->Backdrop(), nullptr);
  for (fw::PushButton* b : {w.cmdExit, w.cmdRead, w.cmdUnlock, w.cmdNew, w.cmdSave, w.cmdDelete, w.cmdCreate,
                            w.PushButton1}) {
    EXPECT_FALSE(b->Default()) << b->Name().toStdString();
    EXPECT_FALSE(b->Cancel()) << b->Name().toStdString();
  }
  // The hidden fields hold their own names; nothing hidden is in sight.
  EXPECT_EQ(w.txtK->Text(), "txtK");
  EXPECT_EQ(w.txtLook->Text(), "txtLook");
  for (fw::RectControl* c : std::initializer_list<fw::RectControl*>{w.txtK, w.txtLook, w.PushButton1})
    EXPECT_FALSE(c->IsShown()) << c->Name().toStdString();
  EXPECT_TRUE(w.cmdRead->IsShown());

  // Tab passes over the hidden fields and the three disabled editing buttons.
  EXPECT_EQ(w.FocusOrder(), (QStringList{"txtSearch", "txtTerm", "List1", "txtDef", "cmdExit", "cmdRead",
                                         "cmdUnlock", "cmdCreate", "txtCount"}));
  w.cmdUnlock->Push();
  EXPECT_EQ(w.FocusOrder(), (QStringList{"txtSearch", "txtTerm", "List1", "txtDef", "cmdExit", "cmdRead",
                                         "cmdUnlock", "cmdNew", "cmdSave", "cmdDelete", "cmdCreate", "txtCount"}));
}

TEST_F(TermsDesignTest, LibraryWindowSettings) {
  fw::App::Instance().SetDefaultMenuBar(MenuBar1());
  frmTerms& w = fw::Get<frmTermsAsDesigned>();
  EXPECT_EQ(w.Title(), "Terminology Library");
  EXPECT_EQ(w.Width(), 1115);
  EXPECT_EQ(w.Height(), 566);
  EXPECT_EQ(w.Placement(), 2);
  EXPECT_TRUE(w.Resizeable());
  EXPECT_TRUE(w.CloseButton());
  EXPECT_EQ(w.MinWidth(), 64);
  EXPECT_EQ(w.MaxWidth(), 32000);
  EXPECT_EQ(w.FrameKind(), int(fw::Window::Document));
  EXPECT_EQ(w.BackColor(), QColor(Qt::white));
  EXPECT_EQ(w.Backdrop(), nullptr);
  EXPECT_EQ(w.GetMenuBar(), MenuBar1());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.CurrentResizeMode(), int32_t(ResizeLive));
}

// The definition is read on the picture card: every line of its text starts right of the
// card's left border and ends left of its right border (the label keeps its box).
TEST_F(TermsDesignTest, TheDefinitionTextStandsInsideThePictureCard) {
  frmTerms& w = fw::Get<frmTermsAsDesigned>();
  w.lblDef->SetText(QString("A definition long enough to wrap over several lines of the card. ").repeated(3));
  const QImage shown = w.ContentWidget()->grab().toImage();
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    ASSERT_TRUE(shown.save(dir + "/terms-window.png"));
  }
  w.lblDef->SetText("");
  const QImage bare = w.ContentWidget()->grab().toImage();
  // The text's pixels: where the two pictures differ, inside the label's box.
  int leftmost = w.Width(), rightmost = -1;
  for (int y = w.lblDef->Top(); y < w.lblDef->Top() + w.lblDef->Height(); ++y)
    for (int x = w.lblDef->Left(); x < w.lblDef->Left() + w.lblDef->Width(); ++x)
      if (shown.pixel(x, y) != bare.pixel(x, y)) leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
  ASSERT_GE(rightmost, 0);
  const int border = 3;  // the card's frame, painted along the picture's edges
  EXPECT_GE(leftmost, w.Canvas1->Left() + border + 1);
  EXPECT_LE(rightmost, w.Canvas1->Left() + w.Canvas1->Backdrop()->Width() - border - 2);
  EXPECT_EQ((QList<int>{w.lblDef->Left(), w.lblDef->Top(), w.lblDef->Width(), w.lblDef->Height()}),
            (QList<int>{27, 129, 298, 322}));
}

TEST_F(TermsDesignTest, LibraryRescalesItsControlsAndLargeTextWhilePicturesKeepTheirSize) {
  frmTerms& w = fw::Get<frmTermsAsDesigned>();
  const int pictureWidth = w.Canvas1->Backdrop()->Width();
  const int headingWidth = w.Canvas2->Backdrop()->Width();
  // Twice as wide, one and a half times as high: text sizes follow the smaller share.
  w.SetSize(2230, 849);
  EXPECT_EQ(w.List1->Left(), 702);
  EXPECT_EQ(w.List1->Width(), 564);
  EXPECT_EQ(w.List1->Top(), 202);
  EXPECT_EQ(w.Canvas1->Width(), 482);
  EXPECT_EQ(w.Canvas1->Height(), 645);
  EXPECT_EQ(w.cmdRead->Left(), 258);  // inside its canvas, in window coordinates
  EXPECT_DOUBLE_EQ(w.lblTerm->TextSize(), 37);
  EXPECT_DOUBLE_EQ(w.lblDef->TextSize(), 30);
  EXPECT_EQ(w.Canvas1->Backdrop()->Width(), pictureWidth);
  EXPECT_EQ(w.Canvas2->Backdrop()->Width(), headingWidth);
  // Back to the design size, back to the design.
  w.SetSize(1115, 566);
  ExpectListing(w, hwtest::ReadListing("frmTerms.design.tsv"), true);
}

TEST_F(TermsDesignTest, ReopenedLibraryStartsFromTheDesignValues) {
  frmTerms& first = fw::Get<frmTerms>();
  first.cmdUnlock->Push();
  first.cmdNew->Push();
  first.txtSearch->SetText("Nozzle");
  first.lblSearch->SetText("Click To Clear");
  first.cmdExit->Push();
  Pump();
  ASSERT_EQ(fw::Existing<frmTerms>(), nullptr);
  frmTerms& w = fw::Get<frmTerms>();
  EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
  EXPECT_FALSE(w.cmdNew->Enabled());
  EXPECT_FALSE(w.cmdSave->Enabled());
  EXPECT_FALSE(w.cmdDelete->Enabled());
  EXPECT_EQ(w.txtLook->Text(), "txtLook");
  EXPECT_EQ(w.txtSearch->Text(), "");
  EXPECT_EQ(w.lblSearch->Text(), "Search");
  EXPECT_EQ(w.txtCount->Text(), "7");
}

TEST_F(TermsDesignTest, BuilderControlListMatchesTheDesign) {
  const auto expected = hwtest::ReadListing("frmVocab.design.tsv");
  ASSERT_EQ(expected.size(), 20u);
  frmVocab& w = fw::Get<frmVocabAsDesigned>();
  ExpectListing(w, expected, false);
  EXPECT_EQ(w.txtCount->Text(), "0");
  EXPECT_EQ(w.txtCountWords->Text(), "");
  EXPECT_EQ(w.txtCount->Alignment(), int(fw::AlignRight));
  for (fw::Label* l : {w.StaticText1, w.StaticText2, w.StaticText3, w.StaticText4}) {
    EXPECT_EQ(l->Alignment(), int(fw::AlignCenter)) << l->Name().toStdString();
    EXPECT_FALSE(l->Multiline());
  }
  for (fw::TextArea* a : {w.txtDef1, w.txtDef2}) EXPECT_FALSE(a->Styled()) << a->Name().toStdString();
  // The field inside the hidden text area stays out of sight with it.
  EXPECT_EQ(w.txtTerms1->Parent(), w.txtDef2);
  for (fw::RectControl* c : std::initializer_list<fw::RectControl*>{w.txtK, w.txtDef1, w.txtTerms2, w.txtDef2,
                                                                    w.txtTerms1, w.txtCheck})
    EXPECT_FALSE(c->IsShown()) << c->Name().toStdString();
  // Rows drag out of both lists; only the test list reorders; text dropped on the
  // library list is taken and ignored.
  EXPECT_TRUE(w.List1->EnableDrag());
  EXPECT_FALSE(w.List1->EnableDragReorder());
  EXPECT_TRUE(w.List1->AcceptsTextDrop());
  EXPECT_TRUE(w.List2->EnableDrag());
  EXPECT_TRUE(w.List2->EnableDragReorder());
  EXPECT_FALSE(w.List2->AcceptsTextDrop());
  ASSERT_NE(w.Canvas1->Backdrop(), nullptr);
  EXPECT_EQ(w.FocusOrder(), (QStringList{"List1", "cmdClear", "txtCountWords", "cmdPirint", "List2", "txtCount",
                                         "cmdExit", "cmdHelp"}));
}

TEST_F(TermsDesignTest, BuilderWindowSettings) {
  frmVocab& w = fw::Get<frmVocabAsDesigned>();
  EXPECT_EQ(w.Title(), "Create Vocabulary Test");
  EXPECT_EQ(w.Width(), 703);
  EXPECT_EQ(w.Height(), 511);
  EXPECT_EQ(w.Placement(), 2);
  EXPECT_FALSE(w.Resizeable());
  EXPECT_TRUE(w.CloseButton());
  EXPECT_EQ(w.FrameKind(), int(fw::Window::Document));
  ASSERT_NE(w.Backdrop(), nullptr);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(dynamic_cast<ElasticWindow*>(static_cast<fw::Window*>(&w)), nullptr);
}

}  // namespace
