#pragma once
// The one position step of the study window: after its question set was re-selected or
// walked, the position label, the session-mark cursor and the mark shown are brought in
// step with the row the set stands on, and that row is shown.

class frmMain;

namespace study {

// Position = the set's row + 1 (0 for an empty set or a set past its end). The progress
// bar takes the position too, unless keepProgress (print walks keep their last value).
void ShowRowInStep(frmMain& w, bool keepProgress);

}  // namespace study
