// The review reader as created: its control list against the listing, its window
// settings, the pair Number / Don't Number, the out-of-sight focus field at any size,
// Escape as Read, the read-only text, and the design state when it opens again.

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QWidget>

#include "DesignListing.h"
#include "ReviewFixture.h"

namespace {

class frmReadAsDesigned : public frmRead {
 protected:
  void Open() override {}
};

class ReaderDesignTest : public ReviewFixture {};

TEST_F(ReaderDesignTest, ControlListMatchesTheDesign) {
  const auto expected = hwtest::ReadListing("frmRead.design.tsv");
  ASSERT_EQ(expected.size(), 11u);
  frmRead& r = fw::Get<frmReadAsDesigned>();
  hwtest::ExpectWindowListing(r, expected);
  EXPECT_TRUE(r.cmdRead->Cancel());
  for (fw::PushButton* b : {r.cmdRead, r.cmdPrint, r.cmdStop, r.cmdExit, r.cmdNo, r.cmdYes, r.PushButton1})
    EXPECT_FALSE(b->Default()) << b->Name().toStdString();
  EXPECT_TRUE(r.txtRead->ReadOnly());
  EXPECT_FALSE(r.txtV->ReadOnly());
  EXPECT_FALSE(r.txtGuide->ReadOnly());
  EXPECT_EQ(r.Title(), "Review Chapter");
  EXPECT_EQ(r.FocusOrder(),
            QStringList({"cmdExit", "cmdRead", "cmdPrint", "cmdStop", "cmdNo", "txtRead", "txtV", "PushButton1"}));
}

TEST_F(ReaderDesignTest, OpensAtDesignSizeOverTheStudyWindowWithOneOfThePairShown) {
  frmMain& m = OpenSession("Pumps");
  Pump(50);  // the study window is the frontmost window when the student presses Review
  m.cmdReview1->Push();
  frmRead& r = *fw::Existing<frmRead>();
  Pump(50);
  EXPECT_EQ(r.Width(), 1019);
  EXPECT_EQ(r.Height(), 667);
  EXPECT_EQ(r.MinWidth(), 64);
  EXPECT_EQ(r.MaxWidth(), 32000);
  EXPECT_TRUE(r.Resizeable());
  EXPECT_EQ(r.Placement(), 1);
  EXPECT_TRUE(r.Visible());
  EXPECT_EQ(r.CurrentResizeMode(), int(ResizeLive));
  // Centred over the study window that opened it.
  const QRect main = m.TopWidget()->frameGeometry();
  const QRect reader = r.TopWidget()->frameGeometry();
  EXPECT_NEAR(reader.center().x(), main.center().x(), 2);
  EXPECT_NEAR(reader.center().y(), main.center().y(), 2);
  EXPECT_TRUE(r.cmdNo->Visible());
  EXPECT_FALSE(r.cmdYes->Visible());
  EXPECT_FALSE(r.txtGuide->Visible());
  EXPECT_TRUE(r.txtV->HasFocus());
}

TEST_F(ReaderDesignTest, FocusFieldStaysBeyondTheRightEdgeAtAnySize) {
  frmRead& r = OpenReview();
  for (auto [w, h] : {std::pair{1019, 667}, {500, 300}, {64, 64}, {1800, 1000}, {1020, 668}}) {
    r.SetSize(w, h);
    Pump(20);
    EXPECT_GE(r.txtV->Left(), r.Width()) << w << "x" << h;
  }
}

TEST_F(ReaderDesignTest, EscapePushesReadAndTheTextTakesNoTyping) {
  frmRead& r = OpenReview();
  speech.Clear();
  r.cmdNo->Push();  // unnumbered: Read then composes unnumbered again
  speech.Clear();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(r.TopWidget(), &esc);
  ASSERT_FALSE(speech.Calls().empty());
  EXPECT_EQ(speech.Calls().front(), std::make_pair(QString(" "), true));
  EXPECT_TRUE(r.txtRead->Text().startsWith("Which gauge"));

  const QString before = r.txtRead->Text();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QWidget* area = r.txtRead->Widget();
  QApplication::sendEvent(area->focusProxy() ? area->focusProxy() : area, &key);
  EXPECT_EQ(r.txtRead->Text(), before);
}

TEST_F(ReaderDesignTest, ReopenedReaderStartsFromTheDesign) {
  frmRead& r = OpenReview();
  r.PushButton1->Push();
  EXPECT_EQ(r.txtGuide->Text(), "Show All");
  r.cmdExit->Push();
  Pump();
  EXPECT_EQ(fw::Existing<frmRead>(), nullptr);
  frmRead& again = OpenReview();
  EXPECT_TRUE(again.cmdNo->Visible());
  EXPECT_FALSE(again.cmdYes->Visible());
  EXPECT_EQ(again.txtGuide->Text(), "");
  EXPECT_EQ(again.Title(), "Review of Chapter  - Pumps");
}

}  // namespace

// The design draws the reading text without a border, on the white of its own backdrop.
// With HW_SCREENSHOT_DIR set, a picture of the open reader is left there.
TEST_F(ReaderDesignTest, TheTextAreaHasNoFrame) {
  frmRead& r = OpenReview();
  Pump(50);
  auto* frame = qobject_cast<QFrame*>(r.txtRead->Widget());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->frameWidth(), 0);
  const QString dir = qEnvironmentVariable("HW_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    EXPECT_TRUE(r.TopWidget()->grab().save(dir + "/review-reader.png"));
  }
}
