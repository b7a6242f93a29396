/*
 * Brings the position label, the mark cursor and, when asked, the progress bar in step with the
 * set's current row, showing either the whole row or only its mark.
 */
#include "study/PositionStep.h"

#include "study/Scoring.h"
#include "study/frmMain.h"

namespace study {

void BringInStep(frmMain& w, const StepKind& kind) {
  const bool onRow = w.rs && !w.rs->Eof() && !w.rs->Bof();
  // On its third row the set reports Position() 2, giving position 3.
  const int position = onRow ? w.rs->Position() + 1 : kind.withoutRow;
  w.txtSet->SetText(NumberText(position));
  // Mark row k belongs to position k.
  if (kind.showRow) {
    if (w.wq) w.wq->MoveTo(position - 1);  // the first mark for none
    w.UpdateDisplay();
  } else {
    if (w.wq) w.wq->FindFirst("ID", QString::number(position));
    w.lblX->SetText(w.wq ? w.wq->Field("XX") : QString());
    w.txtKey->SetText(w.wq ? w.wq->Field("ID") : QString());
  }
  if (kind.setProgress) w.ProgressBar1->SetValue(position);
}

void ShowRowInStep(frmMain& w, bool keepProgress) { BringInStep(w, {0, true, !keepProgress}); }

}  // namespace study
