#pragma once
// The review reader's tests: the fixture bank with the review's awkward cases laid in,
// sessions opened as the contents window opens them, the reader opened from the study
// window's Review, and every spoken text recorded.

#include <QString>

#include "PrintTestBase.h"
#include "framework/App.h"
#include "framework/Speech.h"
#include "review/frmRead.h"
#include "study/PositionStep.h"
#include "study/frmMain.h"

class ReviewFixture : public PrintTestBase {
 protected:
  void SetUp() override {
    PrintTestBase::SetUp();
    if (HasFatalFailure()) return;
    fw::SetSpeechSink(&speech);
    // Pumps: 1 B, 2 C (no teach text), 3 A, 4 D reading "All the above."
    Exec("UPDATE Questions SET D = 'All the above.' WHERE Call = '4'");
    Exec("UPDATE Questions SET Teach = '' WHERE Call = '2'");
  }
  void TearDown() override {
    fw::SetSpeechSink(nullptr);
    PrintTestBase::TearDown();
  }
  // A session on the chapter, the study window moved to its row (1-based), then Review.
  frmRead& OpenReview(const QString& chapter = "Pumps", int row = 1) {
    frmMain& m = OpenSession(chapter);
    MoveTo(m, row);
    m.cmdReview1->Push();
    frmRead* r = fw::Existing<frmRead>();
    if (!r) ADD_FAILURE() << "Review opened no reader";
    return *r;
  }
  static void MoveTo(frmMain& m, int row) {
    m.rs->MoveFirst();
    for (int i = 1; i < row; ++i) m.rs->MoveNext();
    study::ShowRowInStep(m, false);
  }

  fw::RecordingSpeechSink speech;
};
