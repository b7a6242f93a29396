// The skill sheets window: its design, the 16 skills, the chosen sheet squeezed onto the
// canvas, the contents window's backdrop copied once, and a missing sheet.

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "DesignListing.h"
#include "PdfFiles.h"
#include "PracticeTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Graphics.h"
#include "practice/PracticeWindows.h"

namespace {

using hwtest::RowOf;
using hwtest::Rows;

// The application folder of these tests: a Pictures folder with sheets of known colours.
class SkillTest : public PracticeTestBase {
 protected:
  void SetUp() override {
    PracticeTestBase::SetUp();
    mOldAppFolder = fw::App::Instance().ApplicationFolder();
    ASSERT_TRUE(QDir(mApp.path()).mkpath("Pictures"));
    // 800 x 500: the left half red, the right half blue.
    QImage wide(800, 500, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 400; ++x) wide.setPixelColor(x, y, Qt::red);
    ASSERT_TRUE(wide.save(mApp.path() + "/Pictures/O2.jpg", "PNG"));
    QImage small(200, 250, QImage::Format_RGB32);
    small.fill(Qt::green);
    ASSERT_TRUE(small.save(mApp.path() + "/Pictures/KED.jpg", "PNG"));
    // 2400 x 1500: green in its top-left 2000 x 1200, magenta beyond.
    QImage large(2400, 1500, QImage::Format_RGB32);
    large.fill(Qt::magenta);
    for (int y = 0; y < 1200; ++y)
      for (int x = 0; x < 2000; ++x) large.setPixelColor(x, y, Qt::green);
    ASSERT_TRUE(large.save(mApp.path() + "/Pictures/Med.jpg", "PNG"));
    ASSERT_TRUE(QFile(mApp.path() + "/Pictures/Board.jpg").open(QIODevice::WriteOnly));  // unreadable
    fw::App::Instance().SetApplicationFolder(mApp.path());
  }
  void TearDown() override {
    fw::App::Instance().SetApplicationFolder(mOldAppFolder);
    PracticeTestBase::TearDown();
  }
  frmSkill& Open() {
    Contents().cmdSkill->Push();
    frmSkill* w = fw::Existing<frmSkill>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static QColor Shown(frmSkill& w, int x, int y) { return w.Canvas4->Backdrop()->Image().pixelColor(x, y); }

  QTemporaryDir mApp;
  QString mOldAppFolder;
};

TEST_F(SkillTest, ControlListMatchesTheDesign) {
  frmSkill& w = Open();
  const auto expected = hwtest::ReadListing("frmSkill.design.tsv");
  ASSERT_EQ(w.ControlCount(), 8);
  ASSERT_EQ(expected.size(), 8u);
  for (int i = 0; i < w.ControlCount(); ++i) {
    const hwtest::ExpectedControl& e = expected[size_t(i)];
    SCOPED_TRACE(e.name.toStdString());
    QStringList wired = w.Control(i)->WiredEvents();
    wired.sort();
    hwtest::ExpectAsListed(w.Control(i), e, wired, e.textSize, e.type != "Listbox" && e.name != "EditField1");
  }
  EXPECT_FALSE(w.EditField1->Text().isEmpty());
  EXPECT_FALSE(w.EditField1->Styled());
  EXPECT_EQ(w.Title(), "National Registry Skill Sheets");
  EXPECT_EQ(w.Width(), 1194);
  EXPECT_EQ(w.Height(), 601);
  EXPECT_FALSE(w.Resizeable());
  EXPECT_EQ(w.FocusOrder(), (QStringList{"EditField1", "txtTitle", "List1", "PushButton1"}));
}

TEST_F(SkillTest, OpeningListsTheSixteenSkillsInOrder) {
  frmSkill& w = Open();
  QStringList skills;
  for (const auto& [skill, file] : frmSkill::Sheets()) skills << QString::fromUtf8(skill);
  ASSERT_EQ(skills.size(), 16);
  EXPECT_EQ(skills.first(), "Patient Assessment/Management - Medical");
  EXPECT_EQ(skills[10], "Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction");
  EXPECT_EQ(Rows(w.List1), skills);
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_EQ(w.txtTitle->Text(), "");
  EXPECT_EQ(w.txtImage->Text(), "");
  EXPECT_EQ(w.Canvas4->Backdrop(), nullptr);
  EXPECT_FALSE(w.cmdPrint->Enabled());
}

TEST_F(SkillTest, ASelectionShowsTheSheetSqueezedToFourHundredByFiveHundred) {
  frmSkill& w = Open();
  w.List1->SetListIndex(RowOf(w.List1, "Oxygen Administration"));
  EXPECT_EQ(w.txtImage->Text(), "O2.jpg");
  EXPECT_EQ(w.txtTitle->Text(), "Oxygen Administration");
  EXPECT_TRUE(w.cmdPrint->Enabled());
  ASSERT_NE(w.Canvas4->Backdrop(), nullptr);
  EXPECT_EQ(w.Canvas4->Backdrop()->Width(), 401);
  EXPECT_EQ(w.Canvas4->Backdrop()->Height(), 504);
  // Half width: red up to x 199, blue from 200 to 399; column 400 and rows 500 on are not
  // drawn on.
  EXPECT_EQ(Shown(w, 0, 0), QColor(Qt::red));
  EXPECT_EQ(Shown(w, 198, 499), QColor(Qt::red));
  EXPECT_EQ(Shown(w, 201, 0), QColor(Qt::blue));
  EXPECT_EQ(Shown(w, 399, 499), QColor(Qt::blue));
  EXPECT_EQ(Shown(w, 400, 250), QColor(Qt::white));
  EXPECT_EQ(Shown(w, 200, 500), QColor(Qt::white));

  // A smaller sheet is enlarged to the same 400 x 500.
  w.List1->SetListIndex(RowOf(w.List1, "Spinal Immobilzation - Seated Patient"));
  EXPECT_EQ(w.txtImage->Text(), "KED.jpg");
  EXPECT_EQ(Shown(w, 399, 499), QColor(Qt::green));
  EXPECT_EQ(Shown(w, 400, 499), QColor(Qt::white));

  // A cleared selection keeps the file name and the picture.
  const fw::PicturePtr shown = w.Canvas4->Backdrop();
  w.List1->SetListIndex(-1);
  EXPECT_EQ(w.txtTitle->Text(), "");
  EXPECT_FALSE(w.cmdPrint->Enabled());
  EXPECT_EQ(w.txtImage->Text(), "KED.jpg");
  EXPECT_EQ(w.Canvas4->Backdrop(), shown);
}

// A sheet's thin rule lines (grey, one pixel, 28 apart, as the supplied sheets draw
// them) all stay visible on the squeezed sheet: none falls between the rows kept.
TEST_F(SkillTest, EveryThinRuleLineStaysVisibleOnTheSqueezedSheet) {
  QImage ruled(612, 792, QImage::Format_RGB32);
  ruled.fill(Qt::white);
  std::vector<int> rules;
  for (int y = 130; y < 700; y += 28) {
    rules.push_back(y);
    for (int x = 120; x < 480; ++x) ruled.setPixelColor(x, y, QColor(150, 150, 150));
  }
  ASSERT_TRUE(ruled.save(mApp.path() + "/Pictures/Eso.jpg", "PNG"));
  frmSkill& w = Open();
  w.List1->SetListIndex(RowOf(w.List1, "Ventilation Management - Esophageal Obturator Airway Insertion"));
  ASSERT_EQ(w.txtImage->Text(), "Eso.jpg");
  for (const int y : rules) {
    SCOPED_TRACE(y);
    const int row = y * 500 / 792;
    int darkest = 255;
    for (int r = row - 1; r <= row + 1; ++r) darkest = std::min(darkest, Shown(w, 200, r).red());
    EXPECT_LT(darkest, 235);
  }
  EXPECT_EQ(Shown(w, 200, 40), QColor(Qt::white));  // above the rules: the sheet's white
}

TEST_F(SkillTest, AMissingOrUnreadableSheetLeavesTheCanvasBlank) {
  frmSkill& w = Open();
  for (const char* skill : {"Spinal Immobilzation - Supine Patient", "Cardiac Arrest Management/AED"}) {
    SCOPED_TRACE(skill);
    w.List1->SetListIndex(RowOf(w.List1, skill));
    ASSERT_NE(w.Canvas4->Backdrop(), nullptr);
    EXPECT_EQ(Shown(w, 0, 0), QColor(Qt::white));
    EXPECT_EQ(Shown(w, 399, 499), QColor(Qt::white));
    EXPECT_TRUE(w.cmdPrint->Enabled());
  }
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(SkillTest, TheContentsBackdropIsCopiedOnceAtOpening) {
  frmContents& c = Contents();
  auto first = std::make_shared<fw::Picture>(10, 10);
  auto second = std::make_shared<fw::Picture>(20, 20);
  c.SetBackdrop(first);
  frmSkill& w = Open();
  EXPECT_EQ(w.Backdrop(), first);
  c.SetBackdrop(second);
  EXPECT_EQ(w.Backdrop(), first);
  w.PushButton1->Push();
  Pump();
  EXPECT_EQ(fw::Existing<frmSkill>(), nullptr);
  EXPECT_EQ(Open().Backdrop(), second);
}

// Colours read back from a rasterised PDF, with room for the image compression.
bool Near(const QColor& seen, const QColor& wanted) {
  return std::abs(seen.red() - wanted.red()) < 40 && std::abs(seen.green() - wanted.green()) < 40 &&
         std::abs(seen.blue() - wanted.blue()) < 40;
}

TEST_F(SkillTest, PrintPutsTheSheetOnOnePageAtAFixedScaleFromTheCorner) {
  frmSkill& w = Open();
  struct Case {
    const char* skill;
    QPoint inside;        // a point of the page the sheet covers, with its colour
    QColor insideColour;
    QPoint outside;       // a point past the scaled sheet: left white
  };
  // 800 x 500 shrinks to 480 x 291.7 (red left half, blue right half); 2400 x 1500 is cut
  // to its top-left 2000 x 1200 and fills 1200 x 700 from the corner, so no magenta shows.
  const Case cases[] = {
      {"Oxygen Administration", {100, 285}, Qt::red, {100, 298}},
      {"Oxygen Administration", {470, 10}, Qt::blue, {490, 10}},
      {"Patient Assessment/Management - Medical", {600, 690}, Qt::green, {300, 712}},
  };
  QTemporaryDir out;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    w.List1->SetListIndex(RowOf(w.List1, c.skill));
    const QString pdf = out.filePath(QString("sheet%1.pdf").arg(++n));
    responder().NextPrint(PrintAnswer::ToPdf(pdf));
    w.cmdPrint->Push();
    Pump();
    EXPECT_EQ(hwtest::PdfPageCount(pdf), 1);
    EXPECT_EQ(hwtest::PdfText(pdf).trimmed(), "");  // no title, footer or page number
    const QImage page = hwtest::PdfPageImage(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(Near(page.pixelColor(c.inside), c.insideColour)) << page.pixelColor(c.inside).name().toStdString();
    EXPECT_TRUE(Near(page.pixelColor(c.outside), Qt::white)) << page.pixelColor(c.outside).name().toStdString();
  }
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(SkillTest, PrintCancelledOrWithoutASheetPrintsNothing) {
  frmSkill& w = Open();
  w.List1->SetListIndex(RowOf(w.List1, "Oxygen Administration"));
  responder().NextPrint(PrintAnswer::Cancelled());
  w.cmdPrint->Push();
  EXPECT_EQ(responder().PrintDialogsShown(), 1);
  EXPECT_TRUE(responder().Printouts().empty());
  EXPECT_TRUE(responder().Messages().isEmpty());

  // A missing or unreadable sheet: a message, and no print dialog at all.
  for (const char* skill : {"Spinal Immobilzation - Supine Patient", "Cardiac Arrest Management/AED"}) {
    SCOPED_TRACE(skill);
    responder().ClearMessages();
    w.List1->SetListIndex(RowOf(w.List1, skill));
    w.cmdPrint->Push();
    EXPECT_EQ(responder().PrintDialogsShown(), 1);
    ASSERT_EQ(responder().Messages().size(), 1);
    EXPECT_TRUE(responder().Messages().first().contains(w.txtImage->Text()));
    EXPECT_TRUE(responder().Messages().first().contains("nothing was printed"));
  }
  EXPECT_TRUE(responder().Printouts().empty());
}

}  // namespace
