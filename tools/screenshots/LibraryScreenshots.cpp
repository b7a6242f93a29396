// The review and terminology windows with an entry chosen and after its Delete, and the
// progress window at its design size and enlarged, for looking at.

#include <QDir>
#include <QWidget>

#include "PracticeTestBase.h"
#include "ProgressTestBase.h"
#include "ScreenshotFolder.h"
#include "TermsTestBase.h"
#include "WindowDriving.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "practice/PracticeWindows.h"
#include "progress/frmRemember.h"
#include "terms/frmTerms.h"

namespace {

// A window's fixture with the picture step.
template <class Fixture>
class Shots : public Fixture {
 protected:
  // Pumping first lets pending paints land before the grab. The hold afterwards is 0 ms when
  // HW_SCREENSHOT_HOLD_MS is unset.
  void Save(fw::Window& w, const QString& name) {
    // Pump comes from a base that depends on the template parameter, so it has to be qualified.
    Fixture::Pump(50);
    ASSERT_TRUE(w.TopWidget()->grab().save(QDir(shots::Folder()).filePath(name + ".png")));
    Fixture::Pump(shots::HoldMs());
  }
};

class ReviewScreenshots : public Shots<PracticeTestBase> {};

TEST_F(ReviewScreenshots, ChosenAndAfterADelete) {
  // The review window is opened through the contents window's button and then looked up. The
  // assertion stops the test if no window was created.
  Contents().cmdReview->Push();
  frmReview* w = fw::Existing<frmReview>();
  ASSERT_NE(w, nullptr);
  w->Show();
  w->List1->SetListIndex(hwtest::RowOf(w->List1, "Water Supply"));
  Save(*w, "review-chosen");
  // The yes answer is queued before Delete is pushed, so it is already waiting when Delete asks.
  responder().AnswerNext(true);
  w->cmdDelete->Push();
  Save(*w, "review-after-delete");
}

class TermsScreenshots : public Shots<TermsTestBase> {};

TEST_F(TermsScreenshots, ChosenAndAfterADelete) {
  frmTerms& w = fw::Get<frmTerms>();
  w.Show();
  w.List1->SetListIndex(hwtest::RowOf(w.List1, "Nozzle"));
  Save(w, "terms-chosen");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  Save(w, "terms-after-delete");
}

class ProgressScreenshots : public Shots<ProgressTestBase> {};

TEST_F(ProgressScreenshots, AtDesignSizeAndEnlarged) {
  // Three chapters are seeded before the window opens, so it has rows to show.
  Seed({{"Pumps", "95", {"40", "95", "70", "60"}}, {"Ladders", "80", {"80", "100"}}, {"Hose Loads", "70", {"70"}}});
  frmRemember& w = OpenThroughContents();
  w.Show();
  Save(w, "progress-design");
  // The window is enlarged well past its design size to picture how it stretches.
  w.SetSize(1700, 1000);
  Save(w, "progress-enlarged");
}

}  // namespace
