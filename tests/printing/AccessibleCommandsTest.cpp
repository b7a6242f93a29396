// The printing center driven by a screen reader: the test styles chosen by their
// accessible action, and commands given that way while a print job runs.

#include <QPointer>
#include <QTimer>

#include "PrintTestBase.h"
#include "WindowDriving.h"
#include "framework/App.h"
#include "framework/EventYield.h"
#include "printing/frmBuild.h"

namespace {

class AccessibleCommandsTest : public PrintTestBase {
 protected:
  void TearDown() override {
    fw::SetYieldObserver(nullptr);
    PrintTestBase::TearDown();
  }
};

// A style chosen by its accessible action is chosen as by a click: the other styles go
// off and "Build Test " is enabled.
TEST_F(AccessibleCommandsTest, AStyleChosenByItsAccessibleActionEnablesBuildTest) {
  frmBuild& b = OpenCenter("Pumps");
  ASSERT_FALSE(b.cmdBuild->Enabled());
  const std::vector<fw::RadioButton*> styles = {b.optNoAnswers, b.optAnswers, b.optNotes, b.optNotesAnswers};
  for (fw::RadioButton* chosen : styles) {
    SCOPED_TRACE(chosen->Name().toStdString());
    ASSERT_TRUE(hwtest::DoAccessibleAction(chosen, "Toggle"));
    Pump(150);
    for (fw::RadioButton* style : styles) EXPECT_EQ(style->Value(), style == chosen) << style->Name().toStdString();
    EXPECT_TRUE(b.cmdBuild->Enabled());
  }
}

// Build Test, Exit and the styles pressed by a screen reader while the job prints are
// dropped: no second job starts, in the middle or afterwards, and the center stays open
// under its job.
TEST_F(AccessibleCommandsTest, CommandsGivenWhileAJobPrintsAreDropped) {
  frmBuild& b = OpenCenter("Pumps");
  b.optNoAnswers->SetValue(true);
  responder().NextPrint(PrintAnswer::Recorded(612, 792));
  QPointer<QWidget> center(b.TopWidget());
  int meddled = 0;
  fw::SetYieldObserver([&] {
    if (meddled++ > 0) return;
    QTimer::singleShot(0, [&] {
      if (!fw::UserCommandsHeld()) ADD_FAILURE() << "the commands came outside the job's yield";
      hwtest::DoAccessibleAction(b.cmdBuild);
      hwtest::DoAccessibleAction(b.optAnswers, "Toggle");
      hwtest::DoAccessibleAction(b.cmdExit);
    });
  });
  ASSERT_TRUE(hwtest::DoAccessibleAction(b.cmdBuild));
  Pump(300);  // the press runs from the event loop, as a click does
  fw::SetYieldObserver(nullptr);
  EXPECT_GT(meddled, 0);
  Pump(300);
  EXPECT_EQ(responder().PrintDialogsShown(), 1);
  ASSERT_EQ(fw::Existing<frmBuild>(), &b);
  EXPECT_FALSE(b.IsClosed());
  EXPECT_TRUE(b.optNoAnswers->Value());
  EXPECT_FALSE(b.optAnswers->Value());
  EXPECT_TRUE(center);
}

}  // namespace
