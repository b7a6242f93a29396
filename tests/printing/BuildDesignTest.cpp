// The printing center as created: its control list against the expected listing, the
// design values the listing does not carry, the window's own settings, its backdrop
// and the proportional rescaling.

#include "DesignListing.h"
#include "Fixtures.h"
#include "TestBase.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "printing/frmBuild.h"

namespace {

using hwtest::ExpectedControl;

// The window as its design creates it: the opening's loading from the study window and
// the settings row is left out.
class frmBuildAsDesigned : public frmBuild {
 protected:
  // Skips the base opening and only sets live resizing and connects the study database into KT9D,
  // so every control keeps the value its design gives it.
  void Open() override {
    ResizeMode(ResizeLive);
    data::OpenStudyDatabase(KT9D);
  }
};

class BuildDesignTest : public HwTest {
 protected:
  frmBuild& Open() {
    // The fixture database is installed before fw::Get creates the window, so the connection made
    // in the window's Open finds it.
    hwtest::InstallFixtureDatabase();
    return fw::Get<frmBuildAsDesigned>();
  }
};

TEST_F(BuildDesignTest, ControlListMatchesTheDesignInCreationOrder) {
  const auto expected = hwtest::ReadListing("frmBuild.design.tsv");
  // The listing's size is asserted first, so a short or unreadable listing file stops the test
  // instead of being compared as a shorter control list.
  ASSERT_EQ(expected.size(), 58u);
  hwtest::ExpectWindowListing(Open(), expected);
}

TEST_F(BuildDesignTest, RescalingInPlaceAndBackToTheDesignSize) {
  const auto expected = hwtest::ReadListing("frmBuild.design.tsv");
  frmBuild& w = Open();
  // 2560 x 958 is exactly twice the 1280 x 479 design size, so each expected value is double the
  // design one: for cmdExit, 1184 becomes 2368, 435 becomes 870 and 63 becomes 126, and
  // txtTestTitle's 348 becomes 696.
  w.SetSize(2560, 958);
  EXPECT_EQ(w.cmdExit->Left(), 2368);
  EXPECT_EQ(w.cmdExit->Top(), 870);
  EXPECT_EQ(w.cmdExit->Width(), 126);
  EXPECT_EQ(w.txtTestTitle->Width(), 696);
  // The window stays visible through the resize, so the rescaling happens in place rather than by
  // reopening.
  EXPECT_TRUE(w.Visible());  // passes run in place
  // Controls the listing marks as not shown must stay hidden after the enlargement as well.
  for (const ExpectedControl& e : expected)
    if (!e.shown) {
      EXPECT_FALSE(w.Find<fw::RectControl>(e.name)->IsShown()) << e.name.toStdString();
    }
  // Going back to the design size must reproduce the whole listing, so scaling up and down leaves
  // no rounding drift in any control.
  w.SetSize(1280, 479);
  hwtest::ExpectWindowListing(w, expected);
}

TEST_F(BuildDesignTest, DesignValuesBeyondTheListing) {
  frmBuild& w = Open();
  const QColor white(Qt::white), black(Qt::black);
  for (fw::Label* l : {w.StaticText11, w.StaticText9, w.StaticText10, w.StaticText1, w.StaticText6,
                       w.StaticText7, w.StaticText2, w.StaticText3, w.StaticText8, w.StaticText12,
                       w.StaticText4, w.StaticText5, w.StaticText13}) {
    EXPECT_TRUE(l->Bold()) << l->Name().toStdString();
    EXPECT_EQ(l->TextColor(), white) << l->Name().toStdString();
  }
  EXPECT_FALSE(w.cmdBuild->Bold());
  EXPECT_FALSE(w.optNotes->Bold());
  // Alignment codes of the layer: 0 left, 2 centred, 3 right.
  const std::pair<fw::RectControl*, int> aligned[] = {
      {w.StaticText1, 2}, {w.StaticText6, 2}, {w.StaticText7, 2}, {w.StaticText3, 2},
      {w.StaticText2, 0}, {w.StaticText8, 0}, {w.txtTestTitle, 2}, {w.txtPrintFont, 3},
      {w.txtFontSize, 3}, {w.txtRanTest, 3},  {w.txtJep, 3},       {w.txtFont, 0}};
  // The array mixes labels and text fields, so each entry is checked through whichever of the two
  // types it has.
  for (auto [c, code] : aligned) {
    if (auto* l = dynamic_cast<fw::Label*>(c)) {
      EXPECT_EQ(l->Alignment(), code) << c->Name().toStdString();
    }
    if (auto* t = dynamic_cast<fw::TextField*>(c)) {
      EXPECT_EQ(t->Alignment(), code) << c->Name().toStdString();
    }
  }
  // The double space and the trailing space are design values and are compared verbatim.
  EXPECT_EQ(w.StaticText7->Text(), "Text  Color");
  EXPECT_EQ(w.cmdBuild->Caption(), "Build Test ");
  EXPECT_FALSE(w.cmdBuild->Enabled());
  EXPECT_TRUE(w.PushButton1->Cancel());
  for (fw::PushButton* b : {w.cmdBuild, w.cmdExit, w.cmdChange, w.cmdPrintPictures}) {
    EXPECT_FALSE(b->Cancel());
    EXPECT_FALSE(b->Default());
  }
  // Two radio groups: the four test styles, and the two title options.
  for (fw::RadioButton* r : {w.optNoAnswers, w.optAnswers, w.optNotes, w.optNotesAnswers, w.optCustomTitle})
    EXPECT_FALSE(r->Value()) << r->Name().toStdString();
  // At the design state only optDefaultTitle is set, across both groups.
  EXPECT_TRUE(w.optDefaultTitle->Value());
  // Setting a style leaves the title option alone, and setting the custom title clears the default
  // title but not the style, so the two groups are independent.
  w.optNotes->SetValue(true);
  EXPECT_TRUE(w.optDefaultTitle->Value());
  w.optCustomTitle->SetValue(true);
  EXPECT_TRUE(w.optNotes->Value());
  EXPECT_FALSE(w.optDefaultTitle->Value());

  for (fw::Rectangle* r : {w.recTitleColor, w.recTextColor}) {
    EXPECT_EQ(r->FillColor(), white);
    EXPECT_EQ(r->BorderColor(), black);
    EXPECT_EQ(r->BorderWidth(), 1);
  }
  EXPECT_EQ(w.Line1->X1(), 42);
  EXPECT_EQ(w.Line1->Y2(), 245);
  EXPECT_FALSE(w.chkNumbered->Value());
  // The list size is asserted before List(0) is read.
  ASSERT_GE(w.popFont->ListCount(), 1);
  EXPECT_EQ(w.popFont->List(0), "Change Font");
  EXPECT_EQ(w.popFont->ListIndex(), 0);
}

// The font popup is drawn at its natural height at the top of its 40-point design box,
// so the Defaults button below covers none of it, at the design size and enlarged; the
// box keeps its design place and size.
TEST_F(BuildDesignTest, TheFontPopupStandsWholeAboveTheDefaultsButton) {
  frmBuild& w = Open();
  // When this variable is set, each size also saves a screenshot of the window's contents.
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
  for (auto [width, height] : {std::pair{1280, 479}, std::pair{2560, 958}}) {
    SCOPED_TRACE(width);
    w.SetSize(width, height);
    const QWidget* pop = w.popFont->Widget();
    // With a mask set, the drawn area is the mask's bounding rectangle; otherwise it is the whole
    // widget rectangle.
    const QRect drawn = pop->mask().isEmpty() ? pop->rect() : pop->mask().boundingRect();
    EXPECT_EQ(drawn.top(), 0);
    // The drawn height is the smaller of the popup's natural height and its 40-point box, and its
    // bottom must not pass the top of cmdRestore.
    EXPECT_EQ(drawn.height(), std::min(pop->sizeHint().height(), w.popFont->Height()));
    EXPECT_LE(w.popFont->Top() + drawn.height(), w.cmdRestore->Top());
    if (!dir.isEmpty()) {
      ASSERT_TRUE(w.ContentWidget()->grab().save(dir + QString("/printing-center-%1.png").arg(width)));
    }
  }
  // After the enlargement and the return, the box is back at its design place 371, 360 and size
  // 222 x 40.
  w.SetSize(1280, 479);
  EXPECT_EQ((QList<int>{w.popFont->Left(), w.popFont->Top(), w.popFont->Width(), w.popFont->Height()}),
            (QList<int>{371, 360, 222, 40}));
}

TEST_F(BuildDesignTest, WindowSettingsAndTheBackdropStretchedAtEverySize) {
  frmBuild& w = Open();
  EXPECT_EQ(w.Title(), "Larkspoint Printing Center");
  EXPECT_EQ(w.Width(), 1280);
  EXPECT_EQ(w.Height(), 479);
  EXPECT_TRUE(w.Resizeable());
  EXPECT_TRUE(w.CloseButton());
  EXPECT_EQ(w.MinWidth(), 64);
  EXPECT_EQ(w.MaxHeight(), 32000);
  EXPECT_EQ(w.Placement(), 0);
  EXPECT_EQ(w.FrameKind(), int(fw::Window::Document));
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.CurrentResizeMode(), int32_t(ResizeLive));
  // The sizes include the design size, a tall narrow window and the 64 x 64 minimum.
  for (auto [width, height] : {std::pair{1280, 479}, std::pair{300, 900}, std::pair{64, 64}}) {
    auto g = fw::Graphics::Recording(width, height);
    w.Event_Paint(*g);
    // Painting makes exactly one call, a picture drawn from the origin to the full width and
    // height being painted.
    ASSERT_EQ(g->Calls().size(), 1u);
    const fw::DrawCall& c = g->Calls()[0];
    EXPECT_EQ(c.op, "DrawPicture");
    EXPECT_EQ(c.args.mid(0, 4), (QStringList{"0", "0", QString::number(width), QString::number(height)}));
  }
}

TEST_F(BuildDesignTest, MissingDatabaseShowsTheMessageAndQuits) {
  // The opening runs inside a dispatched call with no fixture database installed; the failure line
  // is reached only if fw::Get returns after the connection fails.
  fw::App::Instance().Dispatch([] {
    fw::Get<frmBuild>();
    ADD_FAILURE() << "the opening went on after the failed connection";
    return true;
  });
  EXPECT_TRUE(fw::App::Instance().Quitting());
  EXPECT_EQ(responder().Messages(), QStringList{"Cannot open the database.  Aborting."});
}

}  // namespace
