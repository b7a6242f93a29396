#pragma once
// The one position step of the study window: after its question set was re-selected or
// walked, the position label, the session-mark cursor, the mark shown and (unless the
// caller keeps it) the progress bar are brought in step with the row the set stands on.

class frmMain;

namespace study {

// Where the callers' steps differ, each kept as its callers have it.
struct StepKind {
  // The position when the set stands on no row (empty, before its first row or past its
  // last); on a row the position is the row + 1.
  int withoutRow;
  // Shows the row (the whole display; the mark cursor goes to the position's place), or
  // only the mark of it (the cursor finds the mark by its ID).
  bool showRow;
  bool setProgress;
};

void BringInStep(frmMain& w, const StepKind& kind);

// After a walk: 0 without a row, the row shown. The progress bar takes the position
// too, unless keepProgress (print walks keep their last value).
void ShowRowInStep(frmMain& w, bool keepProgress);

}  // namespace study
