// The print layer: page graphics in points, recorded and PDF pages that measure alike,
// the print dialog through the responder, and a job's yield that drops the user's input.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>
#include <limits>

#include "PdfFiles.h"
#include "TestBase.h"
#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/Graphics.h"
#include "framework/Printing.h"
#include "framework/StyledTextPrinter.h"
#include "framework/Window.h"

namespace {

class PrintingTest : public HwTest {};

// A window with no controls, used only to test the close box during a job.
class PlainWindow : public fw::Window {};

// A text field and a text area that the last test finds by name with Find instead of binding them.
class FieldsWindow : public fw::Window {
 public:
  void Layout() override { SetSize(420, 200); }
  void CreateControls() override {
    static const fw::DesignTable design = {
        {"txtField", "TextField", "", 10, 10, 200, 22, "", true, true, ""},
        {"txtArea", "TextArea", "", 10, 40, 300, 100, "", true, true, ""},
    };
    ApplyDesign(design);
  }
};

// A long paragraph that wraps over several lines at 468 points.
const QString kLong = QString("Pressure loss in a hose line grows with the square of the flow. ").repeated(12);

TEST_F(PrintingTest, ARecordedPageKeepsEveryTextWithItsPagePlaceTypefaceSizeAndColour) {
  // The next print dialog is answered with a recorded page of 595 by 842 points, the A4 size.
  responder().NextPrint(PrintAnswer::Recorded(595, 842));
  auto g = fw::OpenPrinterDialog();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Width(), 595);
  EXPECT_EQ(g->Height(), 842);
  g->SetTextFont("Serif");
  g->SetTextSize(10.5);
  g->SetForeColor(QColor(0x12, 0x34, 0x56));
  // Draws at x and y with a wrap width, and t[0] checks that each of them is kept.
  g->DrawString("first", 50, 50, 468);
  // Pages count from 1, so the text drawn after NextPage is recorded on page 2.
  g->NextPage();
  g->SetTextSize(15);
  g->DrawString("second", 300, 730, 0);
  // The responder keeps the very graphics that the dialog returned.
  ASSERT_EQ(responder().LastPrintout(), g.get());
  const auto& t = g->Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].page, 1);
  EXPECT_EQ(t[0].text, "first");
  EXPECT_DOUBLE_EQ(t[0].x, 50);
  EXPECT_DOUBLE_EQ(t[0].y, 50);
  EXPECT_DOUBLE_EQ(t[0].wrap, 468);
  EXPECT_EQ(t[0].font, "Serif");
  EXPECT_DOUBLE_EQ(t[0].size, 10.5);  // fractions kept
  EXPECT_EQ(t[0].color, QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(t[1].page, 2);
  EXPECT_DOUBLE_EQ(t[1].size, 15);
  EXPECT_EQ(g->PageCount(), 2);
}

TEST_F(PrintingTest, PageHeightsAreWholePointsAndGrowWithTheSize) {
  auto g = fw::Graphics::PageRecording(612, 792);
  struct Case {
    QString font;
    double size;
  } cases[] = {{"System", 0}, {"System", 10}, {"Serif", 10.5}, {"No Such Typeface", 12}, {"System", 30}};
  double last = 0;
  for (const Case& c : cases) {
    g->SetTextFont(c.font);
    g->SetTextSize(c.size);
    const double h = g->TextHeight();
    EXPECT_GT(h, 0) << c.font.toStdString();
    EXPECT_EQ(h, std::round(h));
    EXPECT_EQ(g->StringHeight("one line", 468), h);
    // A "\r" inside the text starts a second line, which adds one more line height.
    EXPECT_EQ(g->StringHeight("two\rlines", 0), 2 * h);
    // At 468 points kLong wraps to more than three lines.
    EXPECT_GT(g->StringHeight(kLong, 468), 3 * h);
    // Only the 30-point case is checked against the case before it, the 12-point case, because the
    // other heights come from different typefaces.
    if (c.size == 30) {
      EXPECT_GT(h, last);
    }
    last = h;
  }
}

// A text size that is not finite or is 0 or less prints at the system size on a page of
// any resolution, also through the styled-text printer, and the toolkit has nothing to
// complain about.
TEST_F(PrintingTest, SizesNotFiniteOrNotAboveZeroPrintAtTheSystemSize) {
  // Static, so that the handler lambda, which captures nothing and so can become the function
  // pointer that qInstallMessageHandler needs, can reach the list and the handler it replaced.
  static QStringList warnings;
  warnings.clear();
  static QtMessageHandler previous = nullptr;
  previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    warnings << msg;
    // Messages are still passed on to the handler that was there before.
    if (previous) previous(type, ctx, msg);
  });
  for (int dpi : {300, 1200}) {
    SCOPED_TRACE(dpi);
    auto writer = std::make_unique<QPdfWriter>(Home() + QString("/sizes-%1.pdf").arg(dpi));
    writer->setResolution(dpi);
    // A 595 by 842 point page with no margins, written at the resolution of this pass.
    writer->setPageLayout(QPageLayout(QPageSize(QSizeF(595, 842), QPageSize::Point), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    // Measurements at 12 points are the baseline that the test expects every size below to give.
    auto g = fw::Graphics::ForPage(std::move(writer));
    g->SetTextSize(12);
    const double width = g->StringWidth("Hose line");
    const double height = g->TextHeight();
    const double ascent = g->TextAscent();
    const double wrapped = g->StringHeight(kLong, 468);
    // Zero, negative values, a small negative fraction, NaN and negative infinity.
    for (double size : {0.0, -1.0, -0.25, std::nan(""), -std::numeric_limits<double>::infinity()}) {
      SCOPED_TRACE(size);
      g->SetTextSize(size);
      EXPECT_EQ(g->StringWidth("Hose line"), width);
      EXPECT_EQ(g->TextHeight(), height);
      EXPECT_EQ(g->TextAscent(), ascent);
      EXPECT_EQ(g->StringHeight(kLong, 468), wrapped);
      g->DrawString("Hose line", 50, 100, 0);
      g->DrawString(kLong, 50, 200, 468);
      fw::StyledTextPrinter styled(*g, "Hose line\rNozzle", "System", size, Qt::black, 400);
      // Drawing, and the styled printer given the same size, must add no font warnings either.
      styled.DrawBlock(50, 400, 200);
      g->NextPage();
    }
  }
  // The previous handler is restored before the checks, so later output goes where it went before.
  qInstallMessageHandler(previous);
  // The toolkit's font warnings about sizes that are not above zero contain these words.
  EXPECT_TRUE(warnings.filter("Point size").isEmpty()) << warnings.join("\n").toStdString();
  EXPECT_TRUE(warnings.filter("Pixel size").isEmpty()) << warnings.join("\n").toStdString();
}

TEST_F(PrintingTest, APdfPageMeasuresAsTheRecordingAndPrintsItsPagesAndTexts) {
  const QString path = Home() + "/out.pdf";
  responder().NextPrint(PrintAnswer::ToPdf(path, 595, 842));
  auto rec = fw::Graphics::PageRecording(595, 842);
  {
    auto pdf = fw::OpenPrinterDialog();
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->Width(), 595);
    EXPECT_EQ(pdf->Height(), 842);
    // Both pages get the same typeface and size before the measurements are compared.
    for (fw::Graphics* g : {pdf.get(), rec.get()}) {
      g->SetTextFont("System");
      g->SetTextSize(11);
    }
    // The sizes include a fractional size; at each one, the wrapped height and the line height
    // must be the same on both pages.
    for (double size : {8.0, 10.0, 10.5, 14.0}) {
      pdf->SetTextSize(size);
      rec->SetTextSize(size);
      EXPECT_EQ(pdf->StringHeight(kLong, 468), rec->StringHeight(kLong, 468)) << size;
      EXPECT_EQ(pdf->TextHeight(), rec->TextHeight()) << size;
    }
    pdf->DrawString("Page one text", 50, 50, 468);
    pdf->NextPage();
    pdf->DrawString("Page two text", 50, 50, 468);
    pdf->NextPage();
    pdf->DrawString("Larkspoint Software", 50, 730, 0);
  }  // letting go completes the file
  // Two NextPage calls give three pages.
  EXPECT_EQ(hwtest::PdfPageCount(path), 3);
  EXPECT_TRUE(hwtest::PdfPageSize(path).startsWith("595 x 842")) << hwtest::PdfPageSize(path).toStdString();
  const QString text = hwtest::PdfText(path);
  // In the extracted text, each page's text comes after the text of the page before it.
  EXPECT_LT(text.indexOf("Page one text"), text.indexOf("Page two text"));
  EXPECT_GT(text.indexOf("Page one text"), -1);
  EXPECT_GT(text.indexOf("Larkspoint Software"), text.indexOf("Page two text"));
}

TEST_F(PrintingTest, ACancelledDialogGivesNoGraphics) {
  responder().NextPrint(PrintAnswer::Cancelled());
  EXPECT_EQ(fw::OpenPrinterDialog(), nullptr);
  // The dialog was shown once, and no printout was recorded for the cancelled answer.
  EXPECT_EQ(responder().PrintDialogsShown(), 1);
  EXPECT_TRUE(responder().Printouts().empty());
}

TEST_F(PrintingTest, AJobsYieldDropsClicksAndRefusesClosingUntilItEnds) {
  QPushButton button("Build");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  button.show();
  // Lets the event loop run, so the button is up before the clicks are posted.
  Pump(20);
  {
    // The job lasts as long as this block, and Running reports it while it lasts.
    fw::PrintJob job;
    EXPECT_TRUE(fw::PrintJob::Running());
    const QPointF at(5, 5);
    // A posted press and release wait in the event queue until something runs it, here the Yield
    // calls.
    QApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, at, button.mapToGlobal(at),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, at, button.mapToGlobal(at),
                                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // Each Yield runs the queue, but the click must not reach the button.
    for (int i = 0; i < 5; ++i) fw::PrintJob::Yield();
    EXPECT_EQ(clicks, 0);
  }
  EXPECT_FALSE(fw::PrintJob::Running());
  Pump(20);
  EXPECT_EQ(clicks, 0) << "a click given during the job is dropped, not run after it";

  // The close box asks in vain while a job runs.
  PlainWindow& w = fw::Get<PlainWindow>();
  {
    fw::PrintJob job;
    w.TopWidget()->close();
    fw::PrintJob::Yield();
    // The close asked for during the job is refused, so the window is still open.
    EXPECT_FALSE(w.IsClosed());
  }
  w.TopWidget()->close();
  // Once the job has ended, the same close goes through and the window no longer exists.
  EXPECT_EQ(fw::Existing<PlainWindow>(), nullptr);
}

// A walk over a set of questions sets each shown field once per question while the job
// runs: the toolkit gets only the last text, when the job ends, and every text reads back
// during the job exactly as a set outside a job leaves it.
TEST_F(PrintingTest, ShownFieldsTakeTheTextsSetDuringAJobWhenItEndsAndReadThemBackAsSet) {
  FieldsWindow& w = fw::Get<FieldsWindow>();
  w.Show();
  Pump(20);
  auto* field = static_cast<fw::TextField*>(w.Find("txtField"));
  auto* area = static_cast<fw::TextArea*>(w.Find("txtArea"));
  auto* line = static_cast<QLineEdit*>(field->Widget());
  auto* edit = static_cast<QTextEdit*>(area->Widget());
  int changes = 0;
  field->On("TextChange", [&] { ++changes; });
  area->On("TextChange", [&] { ++changes; });
  // Texts with CR, CRLF, LF, a trailing CR, a no-break space, the line and paragraph separators, a
  // noncharacter, a tab, an empty text and a long text.
  const QString texts[] = {"plain",       "a\rb",         "a\r\nb",     "a\nb",          "trailing\r",
                           "x\u00A0y",    "p\u2028q",     "p\u2029q",   "f\uFDD0g",      "tab\tx",
                           "",            QString(3000, 'w')};
  for (const QString& t : texts) {
    SCOPED_TRACE(t.left(20).toStdString());
    // Setting the text outside a job first records what Text() returns and what the widgets show,
    // the values the job must reproduce.
    field->SetText("before");
    area->SetText("before");
    field->SetText(t);
    area->SetText(t);
    const QString fieldAsSet = field->Text(), areaAsSet = area->Text();
    const QString fieldShows = line->text(), areaShows = edit->toPlainText();
    field->SetText("before");
    area->SetText("before");
    changes = 0;
    {
      fw::PrintJob job;
      field->SetText("another");
      area->SetText("another");
      field->SetText(t);
      area->SetText(t);
      EXPECT_EQ(field->Text(), fieldAsSet);
      EXPECT_EQ(area->Text(), areaAsSet);
      // TextChange handlers still run inside the job, at each change the sets make.
      EXPECT_EQ(changes, t == "before" ? 2 : 4);
      // Yielding inside the job does not pass the text on; both widgets still show "before".
      fw::PrintJob::Yield();
      EXPECT_EQ(line->text(), "before");
      EXPECT_EQ(edit->toPlainText(), "before");
    }
    // When the job ends, the widgets show just what a set outside a job left them showing.
    EXPECT_EQ(line->text(), fieldShows);
    EXPECT_EQ(edit->toPlainText(), areaShows);
    EXPECT_EQ(field->Text(), fieldAsSet);
    EXPECT_EQ(area->Text(), areaAsSet);
  }

  // A step that works on the area's text during the job works on the text set.
  {
    fw::PrintJob job;
    area->SetText("one two");
    // The selection works on the text set during the job, although the widget still shows the old
    // text.
    area->SetSelStart(4);
    area->SetSelLength(3);
    EXPECT_EQ(area->SelText(), "two");
  }
  EXPECT_EQ(edit->toPlainText(), "one two");
}

}  // namespace
