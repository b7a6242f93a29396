// The question-and-correct-answer printout and the test with pictures: the answer lines
// each correct letter chooses, whole items with their pictures kept on one page, page
// titles by chapter, and the picture cases that give no picture.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "PdfFiles.h"
#include "PrintTestBase.h"
#include "framework/App.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

namespace {

// Gives each test its own application folder: every built entry except Pictures is linked into
// mApp, and Pictures is created empty there, so the only pictures found are the ones a test lays
// with LayPicture.
class QuestionPrintoutsTest : public PrintTestBase {
 protected:
  // The base set-up runs first, and a fatal failure there returns at once so no links are made
  // into a fixture that is only half set up.
  void SetUp() override {
    PrintTestBase::SetUp();
    if (HasFatalFailure()) return;
    // The supplied files stay reachable; the Pictures folder is this test's own.
    const QDir built(QStringLiteral(HW_APP_DIR));
    for (const QString& entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (entry != "Pictures") {
        // Entries are linked rather than copied, so every supplied file stays reachable from the
        // temporary folder without duplicating the build.
        ASSERT_TRUE(QFile::link(built.filePath(entry), QDir(mApp.path()).filePath(entry)));
      }
    ASSERT_TRUE(QDir(mApp.path()).mkpath("Pictures"));
    // From here on the application resolves its files, including Pictures, against mApp until
    // TearDown restores HW_APP_DIR.
    fw::App::Instance().SetApplicationFolder(mApp.path());
  }
  void TearDown() override {
    PrintTestBase::TearDown();
    // Restores the built folder so that later tests in the same process do not resolve files
    // against a folder that mApp deletes when the fixture is destroyed.
    fw::App::Instance().SetApplicationFolder(QStringLiteral(HW_APP_DIR));
  }
  void LayPicture(const QString& relative, int width, int height) {
    // Writes a solid PNG of the given size at a path relative to mApp. Because it is a void
    // helper, a failing ASSERT_TRUE here ends only the helper and not the calling test.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(QDir(mApp.path()).filePath(relative), "PNG"));
  }
  fw::Graphics* Press(fw::PushButton* button, int height = 792) {
    // Queues a recorded print at width 612 and the given height, so a page-height test can pass
    // its own height; the printout is what the responder kept from the push.
    responder().NextPrint(PrintAnswer::Recorded(612, height));
    button->Push();
    return responder().LastPrintout();
  }
  static double Line(double size = 10) {
    // Measures one text line at the given size on a fresh recording page. The tests use it as the
    // unit for the gaps between printed rows.
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextSize(size);
    return g->TextHeight();
  }
  static double Height(const QString& text, double size = 10) {
    auto g = fw::Graphics::PageRecording(612, 792);
    g->SetTextSize(size);
    // Measures text wrapped at width 468, the wrap width of the body rows, so a wrapped item's
    // height can be added to its y.
    return g->StringHeight(text, 468);
  }
  // Temporary folder used as the application folder for as long as the fixture lives.
  QTemporaryDir mApp;
};

TEST_F(QuestionPrintoutsTest, TheCorrectLetterChoosesTheAnswerLinesAndTheirGaps) {
  // Each case sets question 1's Answer letter and its D text, lists the answer lines expected
  // between the item and "Notes) ", and gives the number of line gaps after the last of them.
  struct Case {
    QString answer, d;
    QStringList lines;
    int gaps;  // line gaps after the last answer line
  } cases[] = {
      {"A", "Fourth answer to 1", {"A) First answer to 1"}, 2},
      {"B", "Fourth answer to 1", {"B) Second answer to 1"}, 2},
      {"C", "Fourth answer to 1", {"C) Third answer to 1"}, 2},
      {"D", "Fourth answer to 1", {"D) Fourth answer to 1"}, 1},
      {"D", "All the above.",
       {"A) First answer to 1", "B) Second answer to 1", "C) Third answer to 1", "D) All the above."}, 2},
      {"D", "All the above", {"D) All the above"}, 1},
      {"D", "All of the above.", {"D) All of the above."}, 1},
      {"A", "All the above.", {"A) First answer to 1"}, 2},
      {"b", "x", {"B) Second answer to 1"}, 2},  // the one comparison ignores letter case
      {"", "x", {}, 0},
      {"E", "x", {}, 0},
  };
  // Every case resets the app, rewrites question 1 and reopens the center, so nothing carries over
  // from the previous case.
  for (const Case& c : cases) {
    SCOPED_TRACE((c.answer + "/" + c.d).toStdString());
    fw::App::Instance().ResetForTests();
    ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Answer = ?, D = ? WHERE Call = '1'", c.answer, c.d));
    frmBuild& b = OpenCenter("Pumps");
    b.txtPrintFont->SetText("10");
    fw::Graphics* g = Press(b.PushButton1);
    ASSERT_TRUE(g);
    std::vector<fw::DrawnText> body;
    // Body rows are the texts at x 50 from y 50 down, leaving out y 730. body[0] is item 1,
    // body[1..n] are its answer lines, then comes "Notes) ", then item 2.
    for (const fw::DrawnText& t : g->Texts())
      if (t.x == 50 && t.y >= 50 && t.y != 730) body.push_back(t);
    // Guards every index taken below, including item 2 at position n + 2.
    ASSERT_GE(body.size(), size_t(c.lines.size() + 2));
    QStringList lines;
    for (int i = 1; i <= c.lines.size(); ++i) lines << body[size_t(i)].text;
    EXPECT_EQ(lines, c.lines);
    const fw::DrawnText& notes = body[size_t(c.lines.size() + 1)];
    EXPECT_EQ(notes.text, "Notes) ");
    const fw::DrawnText& before = body[size_t(c.lines.size())];
    // With no answer line, as for "" or "E", the row before the notes is the item text itself, and
    // one gap follows it whatever the case gives.
    const int gaps = c.lines.isEmpty() ? 1 : c.gaps;  // after the item text: its own gap
    // For "A": notes.y = the A line's y + its wrapped height + 2 × Line(). For "D": only 1 ×
    // Line().
    EXPECT_EQ(notes.y, before.y + Height(before.text) + gaps * Line());
    // The next item follows the notes line and its gap.
    EXPECT_EQ(body[size_t(c.lines.size() + 2)].y, notes.y + Height(notes.text) + Line());
    EXPECT_EQ(body[size_t(c.lines.size() + 2)].text, "2) What does cavitation sound like in a pump?");
  }
}

TEST_F(QuestionPrintoutsTest, EscapePressesTheQuestionAndCorrectAnswerButton) {
  frmBuild& b = OpenCenter("Ladders");
  responder().NextPrint(PrintAnswer::Recorded());
  // Character 27 is Escape. It must open exactly one print dialog, the same one the
  // question-and-correct-answer button opens.
  b.NotifyKeyDown(QString(QChar(27)), false, true);
  ASSERT_EQ(responder().PrintDialogsShown(), 1);
  EXPECT_EQ(Body(*responder().LastPrintout()).value(0), "1) At what angle is a ground ladder climbed?");
  // Printing from the center leaves the study window's set number at "1".
  EXPECT_EQ(fw::Get<frmMain>().txtSet->Text(), "1");
}

TEST_F(QuestionPrintoutsTest, PictureItemsAreMeasuredWholeAndKeptOnOnePage) {
  // At 700 wide the picture is wider than the 468 wrap width, and it is expected at its own 700 ×
  // 120 rather than scaled.
  LayPicture("Pictures/pump.png", 700, 120);  // wider than the wrap width: drawn as it is
  frmBuild& b = OpenCenter("Pumps");
  b.txtPrintFont->SetText("12");
  b.txtTestTitle->SetText("Pump test");
  fw::Graphics* g = Press(b.cmdPrintPictures);
  ASSERT_TRUE(g);
  std::vector<fw::DrawCall> pictures;
  for (const fw::DrawCall& c : g->Calls())
    if (c.op == "DrawPicture") pictures.push_back(c);
  // Only question 3 of Pumps has a picture, so there is exactly one draw.
  ASSERT_EQ(pictures.size(), 1u);
  // Under the third question's D line, at its own size.
  double dBottom = 0;
  for (const fw::DrawnText& t : g->Texts())
    if (t.text == "D) Fourth answer to 3") dBottom = t.y + Height(t.text, 12) + Line(12);
  // The picture is drawn at the left margin x 50, at dBottom, at its file size of 700 × 120.
  EXPECT_EQ(pictures[0].args, (QStringList{"50", QString::number(dBottom), "700", "120"}));
  // The next item stands the picture and three lines below.
  for (const fw::DrawnText& t : g->Texts())
    if (t.text.startsWith("4) ")) {
      // For example, with dBottom = 300 and Line(12) = 14, item 4 stands at 300 + 120 + 42 = 462.
      EXPECT_EQ(t.y, dBottom + 120 + 3 * Line(12));
    }

  // On a page just too short for the third item with its picture, that item moves whole to
  // page 2, titled with its chapter.
  double third = 0;
  for (const fw::DrawnText& t : g->Texts())
    if (t.text.startsWith("3) ")) third = t.y;
  // Bottom of item 3's whole block: picture plus three lines, truncated to an int. At that page
  // height the block still fits on page 1. At one point less, the whole item, text included, moves
  // to the top of page 2 at y 50.
  const int fits = int(dBottom + 120 + 3 * Line(12));
  for (int height : {fits, fits - 1}) {
    SCOPED_TRACE(height);
    fw::Graphics* p = Press(b.cmdPrintPictures, height);
    ASSERT_TRUE(p);
    for (const fw::DrawnText& t : p->Texts()) {
      if (t.text.startsWith("3) ")) {
        EXPECT_EQ(t.page, height == fits ? 1 : 2);
        EXPECT_EQ(t.y, height == fits ? third : 50);
      }
      // Rows at y 20 are page titles. Page 1 carries the test title and later pages the chapter
      // name.
      if (t.y == 20) {
        EXPECT_EQ(t.text, t.page == 1 ? "Pump test" : "Pumps");
      }
    }
  }
}

TEST_F(QuestionPrintoutsTest, MissingUnreadableAndRefusedPicturesGiveItemsWithoutPicture) {
  // broken.png gets bytes that are no image. outside.png lies in the app folder but outside
  // Pictures.
  QFile bad(QDir(mApp.path()).filePath("Pictures/broken.png"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  bad.close();
  LayPicture("outside.png", 30, 30);
  // The names cover a missing file, an unreadable one, a relative escape out of Pictures, an
  // absolute path and a blank name. Each must give item 3 no picture.
  for (const QString& name : {QString("missing.png"), QString("broken.png"), QString("../outside.png"),
                              QString("/etc/passwd"), QString("   ")}) {
    SCOPED_TRACE(name.toStdString());
    fw::App::Instance().ResetForTests();
    ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Picture = ? WHERE Call = '3'", name));
    frmBuild& b = OpenCenter("Pumps");
    b.txtPrintFont->SetText("10");
    fw::Graphics* g = Press(b.cmdPrintPictures);
    ASSERT_TRUE(g);
    double dBottom = 0, next = 0;
    for (const fw::DrawnText& t : g->Texts()) {
      if (t.text == "D) Fourth answer to 3") dBottom = t.y + Height(t.text) + Line();
      if (t.text.startsWith("4) ")) next = t.y;
    }
    // Without a picture, item 4 follows the D line by one line, with neither the picture's height
    // nor the three-line gap added.
    EXPECT_EQ(next, dBottom);
    for (const fw::DrawCall& c : g->Calls()) EXPECT_NE(c.op, "DrawPicture");
  }
}

TEST_F(QuestionPrintoutsTest, TheFirstPictureItemIsMeasuredAtTheBodySize) {
  const QString item = "1) Which gauge shows the pressure leaving the pump?";
  // Whole height of item 1 at size 20: the item, one line, its four answer lines and one closing
  // line. The body starts at y 50, so a page of 50 + whole holds it and one point less does not.
  const int whole = int(Height(item, 20) + Line(20) + Height("A) First answer to 1", 20) +
                        Height("B) Second answer to 1", 20) + Height("C) Third answer to 1", 20) +
                        Height("D) Fourth answer to 1", 20) + Line(20));
  for (int height : {50 + whole, 50 + whole - 1}) {
    fw::App::Instance().ResetForTests();
    frmBuild& b = OpenCenter("Pumps");
    b.txtPrintFont->SetText("20");
    fw::Graphics* g = Press(b.cmdPrintPictures, height);
    ASSERT_TRUE(g);
    for (const fw::DrawnText& t : g->Texts())
      if (t.text == item) {
        // At 50 + whole the item stays on page 1. At one point less it moves to page 2, which
        // shows it was measured at size 20 and not at some other size.
        EXPECT_EQ(t.page, height == 50 + whole ? 1 : 2) << height;
      }
  }
}

TEST_F(QuestionPrintoutsTest, APicturesTestThroughARealPdf) {
  LayPicture("Pictures/pump.png", 200, 150);
  frmBuild& b = OpenCenter("All");
  // A recorded run at 612 × 600 first gives the expected page count for the PDF run of the same
  // size.
  fw::Graphics* g = Press(b.cmdPrintPictures, 600);
  ASSERT_TRUE(g);
  const QString path = QDir(mApp.path()).filePath("pictures.pdf");
  responder().NextPrint(PrintAnswer::ToPdf(path, 612, 600));
  b.cmdPrintPictures->Push();
  EXPECT_EQ(hwtest::PdfPageCount(path), g->PageCount());
  // simplified() collapses the line breaks and spacing in the extracted text, so the item texts
  // can be searched as single-spaced phrases.
  const QString text = hwtest::PdfText(path).simplified();
  // Item 3 must come before item 4 in the PDF, and item 12 must be present at all.
  EXPECT_LT(text.indexOf("3) Which valve relieves"), text.indexOf("4) Where is the intake"));
  EXPECT_GE(text.indexOf("12) Which ladder part"), 0);
}

}  // namespace
