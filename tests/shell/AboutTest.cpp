// The About window: its texts and looks, "OK" and the close box closing it, one
// instance at a time.

#include <gtest/gtest.h>

#include "TestBase.h"
#include "framework/App.h"
#include "shell/MenuBars.h"
#include "shell/frmAbout.h"

namespace {

class AboutTest : public HwTest {};

// fw::Get returns the existing About window or builds a new one when none exists, which the third
// test relies on; fw::Existing only looks and gives nullptr when there is none.
TEST_F(AboutTest, ShowsItsTextsInTheDesign) {
  frmAbout& a = fw::Get<frmAbout>();
  EXPECT_EQ(a.Title(), "About Hosewise Version 3.0 For Mac");
  EXPECT_EQ(a.Width(), 777);
  EXPECT_EQ(a.Height(), 597);
  EXPECT_EQ(a.Placement(), 2);
  EXPECT_EQ(a.FrameKind(), fw::Window::ModelessDialog);
  EXPECT_TRUE(a.CloseButton());
  EXPECT_FALSE(a.Resizeable());
  EXPECT_TRUE(a.Visible());
  EXPECT_EQ(a.GetMenuBar(), MenuBar1());

  // One row per label, giving the design values that the loop below compares field by field
  // against the label built at the same position.
  struct Row {
    const char* name;
    int left, top, width, height;
    const char* text;  // nullptr: the maker's notice, any text
    double size;
    bool bold, multiline;
  };
  const Row rows[] = {
      {"StaticText1", 34, 267, 743, 32, "Hosewise Version 3.0", 16, true, true},
      {"StaticText2", 34, 293, 480, 24, "Mac OS X  ", 15, true, true},
      {"StaticText3", 34, 547, 426, 24, "Tervane Build 4.02 S - Last Updated December 29, 2015", 15,
       false, false},
      {"StaticText4", 34, 320, 564, 22, nullptr, 15, true, true},
      {"StaticText5", 34, 347, 647, 24, nullptr, 15, false, true},
      {"StaticText6", 34, 493, 708, 52, nullptr, 13, false, true},
      {"StaticText7", 34, 373, 708, 108, nullptr, 13, false, true},
  };
  // The canvas and the button take indexes 0 and 1, so the seven labels sit at 2 to 8 and the loop
  // reads Control(i + 2). The ASSERT ends the test before any index could run past the ninth
  // control.
  ASSERT_EQ(a.ControlCount(), 9);
  EXPECT_EQ(a.Control(0)->Name(), "Canvas1");
  EXPECT_EQ(a.Control(1)->Name(), "cmdExit");
  for (int i = 0; i < 7; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    // dynamic_cast gives nullptr when the control at that index is not a Label. The ASSERT then
    // returns from the whole test, not just this pass of the loop.
    auto* l = dynamic_cast<fw::Label*>(a.Control(i + 2));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Name(), r.name);
    EXPECT_EQ(l->Left(), r.left);
    EXPECT_EQ(l->Top(), r.top);
    EXPECT_EQ(l->Width(), r.width);
    EXPECT_EQ(l->Height(), r.height);
    if (r.text) EXPECT_EQ(l->Text(), r.text);
    else EXPECT_FALSE(l->Text().isEmpty());
    EXPECT_DOUBLE_EQ(l->TextSize(), r.size);
    EXPECT_EQ(l->Bold(), r.bold);
    EXPECT_EQ(l->Multiline(), r.multiline);
    EXPECT_EQ(l->TextColor(), QColor("#666666"));
    // Both 0 and 1 pass, so either of those two alignments is accepted.
    EXPECT_LE(l->Alignment(), 1);
  }
  EXPECT_EQ(a.cmdExit->Caption(), "OK");
  EXPECT_EQ(a.cmdExit->Left(), 686);
  EXPECT_EQ(a.cmdExit->Top(), 547);
  EXPECT_FALSE(a.cmdExit->Default());
  EXPECT_FALSE(a.cmdExit->Cancel());
}

TEST_F(AboutTest, OkClosesAndTheNextShowBringsTheSameTexts) {
  frmAbout& a = fw::Get<frmAbout>();
  // The notice is read before the window goes, so it can be compared with the text of the window
  // that the later Get builds anew.
  const QString notice = a.StaticText7->Text();
  // The push runs inside App::Dispatch, and the lambda returns true as its result.
  fw::App::Instance().Dispatch([&] {
    a.cmdExit->Push();
    return true;
  });
  EXPECT_EQ(fw::Existing<frmAbout>(), nullptr);
  frmAbout& again = fw::Get<frmAbout>();
  EXPECT_TRUE(again.Visible());
  EXPECT_EQ(again.StaticText7->Text(), notice);
}

TEST_F(AboutTest, ShowingTwiceKeepsOneWindowAndTheCloseBoxClosesIt) {
  frmAbout& a = fw::Get<frmAbout>();
  // Showing an already shown window must not create a second one; the address comparison proves
  // that Get still returns the first instance.
  fw::Get<frmAbout>().Show();
  EXPECT_EQ(&fw::Get<frmAbout>(), &a);
  a.NotifyCloseRequest();
  // Pump runs the events that the close request queued. Only after that does Existing report the
  // window gone.
  Pump();
  EXPECT_EQ(fw::Existing<frmAbout>(), nullptr);
}

}  // namespace
