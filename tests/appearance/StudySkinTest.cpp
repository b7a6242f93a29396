// The study window's skin: the scheme and backdrops its opening takes, the window picture
// painted over it and the question area's picture made at the canvas's size, both read
// from the contents window's skin field.

#include <QPainter>
#include <QTemporaryDir>

#include "PixelCompare.h"
#include "SkinCases.h"
#include "StudyTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Graphics.h"
#include "study/frmMain.h"

namespace {

using skincases::kStudy;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

class StudySkinTest : public StudyTestBase {
 protected:
  static frmMain& OpenWithSkin(const QString& skin) {
    fw::Get<frmContents>().txtSkin->SetText(skin);
    return OpenSession("Pumps");
  }
  static void CloseStudy() {
    if (frmMain* m = fw::Existing<frmMain>()) m->Close();
    Pump();
  }
  // The labels that stand for the scheme's groups: plain ones and the mixed scheme's
  // black ones (lblX stays white in the status bar).
  static void ExpectScheme(frmMain& w, char scheme) {
    const QColor plain = scheme == 'B' ? kBlack : kWhite;
    const QColor marked = scheme == 'W' ? kWhite : kBlack;
    for (fw::RectControl* l : {w.lblChapter, w.lblFont, w.lblX, w.sta15, w.lblQuizForge})
      EXPECT_EQ(l->TextColor(), plain) << l->Name().toStdString();
    for (fw::RectControl* l : {w.lblSpeak, w.txtOption, w.lblState, w.txtSet, w.staQ, w.lblQuestionCount})
      EXPECT_EQ(l->TextColor(), marked) << l->Name().toStdString();
  }
  // The picture stretched to a size as plain drawing makes it.
  static QImage Stretched(const char* name, int width, int height) {
    const fw::PicturePtr source = fw::Picture::FromResources(name);
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawImage(QRectF(0, 0, width, height), source->Image(), QRectF(0, 0, source->Width(), source->Height()));
    return img;
  }
  static void ExpectQuestionArea(frmMain& w, const char* picture) {
    const fw::PicturePtr b = w.Canvas1->Backdrop();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Width(), w.Canvas1->Width());
    EXPECT_EQ(b->Height(), w.Canvas1->Height());
    EXPECT_EQ(b->Image().depth(), 32);
    EXPECT_TRUE(b->Image() == Stretched(picture, w.Canvas1->Width(), w.Canvas1->Height()));
  }
  static void ExpectWindowPaint(frmMain& w, const char* picture, int width, int height) {
    // The window's paint: its backdrop as it stands, then the handler's drawing.
    auto g = fw::Graphics::Recording(width, height);
    w.NotifyPaint(*g);
    const size_t backdrop = w.Backdrop() ? 1 : 0;
    if (!picture) {
      EXPECT_EQ(g->Calls().size(), backdrop);
      return;
    }
    const fw::PicturePtr p = fw::Picture::FromResources(picture);
    ASSERT_EQ(g->Calls().size(), backdrop + 1);
    EXPECT_EQ(g->Calls().back().args, QStringList({"0", "0", QString::number(width), QString::number(height), "0", "0",
                                               QString::number(p->Width()), QString::number(p->Height())}));
  }
};

TEST_F(StudySkinTest, EverySkinAtTheOpeningAndInThePainting) {
  for (const auto& c : kStudy) {
    SCOPED_TRACE(c.skin);
    frmMain& w = OpenWithSkin(c.skin);
    EXPECT_EQ(w.txtSkin->Text(), c.skin);
    ExpectScheme(w, c.scheme);
    EXPECT_EQ(w.Backdrop(), fw::Picture::FromResources(c.backdrop ? c.backdrop : "LarkspointNite.jpg"));
    EXPECT_EQ(w.Canvas1->Backdrop(), fw::Picture::FromResources(c.canvasBackdrop ? c.canvasBackdrop : "Bluffc.jpg"));

    ExpectWindowPaint(w, c.windowPicture, w.Width(), w.Height());
    ExpectWindowPaint(w, c.windowPicture, 333, 1200);
    w.DrawMyCanvas();
    ExpectQuestionArea(w, c.questionAreaPicture);
    CloseStudy();
  }
}

TEST_F(StudySkinTest, NoSkinNameKeepsTheDesignLooks) {
  frmMain& w = OpenWithSkin("Teal");
  EXPECT_EQ(w.Backdrop(), fw::Picture::FromResources("LarkspointNite.jpg"));
  const fw::PicturePtr canvas = w.Canvas1->Backdrop();
  EXPECT_EQ(canvas, fw::Picture::FromResources("Bluffc.jpg"));
  ExpectWindowPaint(w, nullptr, 500, 500);
  w.DrawMyCanvas();
  EXPECT_EQ(w.Canvas1->Backdrop(), canvas);
}

// Backdrops are drawn at their own size from the top left corner: a picture smaller
// than the window or the question area would leave a bare strip along two edges.
TEST_F(StudySkinTest, BackdropsCoverTheWindowAndTheQuestionAreaAtDesignSize) {
  for (const char* skin : {"Teal", "Blue Linin", "Larkspoint 2", "Dune", "White"}) {
    SCOPED_TRACE(skin);
    frmMain& w = OpenWithSkin(skin);
    const fw::PicturePtr window = w.Backdrop();
    const fw::PicturePtr area = w.Canvas1->Backdrop();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(area, nullptr);
    EXPECT_GE(window->Width(), w.Width());
    EXPECT_GE(window->Height(), w.Height());
    EXPECT_GE(area->Width(), w.Canvas1->Width());
    EXPECT_GE(area->Height(), w.Canvas1->Height());
    CloseStudy();
  }
}

// A panel that erases its background shows the window's painting beneath it, the
// stretched skin picture included: along its edges it meets the window without a seam.
TEST_F(StudySkinTest, PanelsMeetTheWindowPaintingWithoutASeam) {
  for (const char* skin : {"Larkspoint 1", "Fire", "Blue Linin"}) {
    SCOPED_TRACE(skin);
    frmMain& w = OpenWithSkin(skin);
    w.Canvas1->SetVisible(false);
    w.canChapters->SetVisible(true);
    Pump();
    const QImage shown = w.ContentWidget()->grab().toImage();
    const QRect panel(w.canChapters->Widget()->mapTo(w.ContentWidget(), QPoint(0, 0)), w.canChapters->Widget()->size());
    int worst = 0;
    auto across = [&](QPoint inside, QPoint outside) {
      worst = std::max(worst, hwtest::ChannelDifference(shown.pixelColor(inside), shown.pixelColor(outside)));
    };
    // The last pixel inside and the first outside the right and bottom edges, away from controls.
    for (int y = panel.top() + 40; y < panel.bottom() - 80; y += 7) across({panel.right(), y}, {panel.right() + 1, y});
    for (int x = panel.left() + 520; x < panel.right() - 10; x += 7)
      across({x, panel.bottom()}, {x, panel.bottom() + 1});
    EXPECT_LE(worst, 3);  // neighbouring pixels of a smooth picture; a seam shows 10 and more
    CloseStudy();
  }
}

TEST_F(StudySkinTest, ThePaintingFollowsTheContentsFieldTheLabelsTheOpening) {
  frmMain& w = OpenWithSkin("Dune");
  fw::Get<frmContents>().txtSkin->SetText("Fire");
  ExpectWindowPaint(w, "Fire.jpg", 640, 480);
  w.DrawMyCanvas();
  ExpectQuestionArea(w, "FireC");
  EXPECT_EQ(w.txtSkin->Text(), "Dune");
  ExpectScheme(w, 'B');
}

TEST_F(StudySkinTest, TheQuestionAreaFollowsEveryResize) {
  frmMain& w = OpenWithSkin("Plasma");
  for (QSize size : {QSize(1500, 700), QSize(640, 900), QSize(1277, 765)}) {
    SCOPED_TRACE(size.width());
    w.SetSize(size.width(), size.height());
    Pump(30);
    ExpectQuestionArea(w, "Plasmac.jpg");
  }
  w.Maximize();
  Pump(50);
  ExpectQuestionArea(w, "Plasmac.jpg");
  w.Restore();
  Pump(50);
  ExpectQuestionArea(w, "Plasmac.jpg");
}

TEST_F(StudySkinTest, PaintersCreateNothingWithoutContentsWindowCanvasOrPicture) {
  frmMain& w = OpenWithSkin("Sunset");
  const fw::PicturePtr before = w.Canvas1->Backdrop();

  // An empty canvas.
  w.Canvas1->SetWidth(0);
  w.DrawMyCanvas();
  EXPECT_EQ(w.Canvas1->Backdrop(), before);
  w.Canvas1->SetWidth(300);
  w.Canvas1->SetHeight(0);
  w.DrawMyCanvas();
  EXPECT_EQ(w.Canvas1->Backdrop(), before);
  w.Canvas1->SetHeight(200);

  // Missing pictures: an application folder without them.
  QTemporaryDir empty;
  const QString folder = fw::App::Instance().ApplicationFolder();
  fw::App::Instance().SetApplicationFolder(empty.path());
  w.DrawMyCanvas();
  EXPECT_EQ(w.Canvas1->Backdrop(), before);
  ExpectWindowPaint(w, nullptr, 400, 300);
  fw::App::Instance().SetApplicationFolder(folder);

  // No contents window: the painters read nothing and do not create one.
  fw::Get<frmContents>().Close();
  Pump();
  ASSERT_EQ(fw::Existing<frmContents>(), nullptr);
  w.DrawMyCanvas();
  ExpectWindowPaint(w, nullptr, 400, 300);
  EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
  EXPECT_EQ(w.Canvas1->Backdrop(), before);
}

TEST_F(StudySkinTest, AStudyWindowOpenedAfterAChoiceTakesTheChosenSkin) {
  frmContents& contents = fw::Get<frmContents>();
  for (int i = 0; i < contents.cmbSkin->ListCount(); ++i)
    if (contents.cmbSkin->List(i) == "Breakers") contents.cmbSkin->SetListIndex(i);
  frmMain& w = OpenSession("Pumps");
  EXPECT_EQ(w.txtSkin->Text(), "Breakers");
  EXPECT_EQ(w.Backdrop(), fw::Picture::FromResources("breakers"));
  ExpectScheme(w, 'M');
}

}  // namespace
