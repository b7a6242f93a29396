#include "study/PositionStep.h"

#include <algorithm>

#include "study/Scoring.h"
#include "study/frmMain.h"

namespace study {

void ShowRowInStep(frmMain& w, bool keepProgress) {
  const int count = w.rs ? w.rs->RecordCount() : 0;
  const int position = (count == 0 || w.rs->Eof()) ? 0 : std::min(w.rs->Position() + 1, count);
  w.txtSet->SetText(NumberText(position));
  // Mark row k belongs to position k: only the rows up to it are walked.
  if (w.wq) {
    w.wq->MoveFirst();
    for (int k = 1; k < position && !w.wq->Eof(); ++k) w.wq->MoveNext();
  }
  w.UpdateDisplay();
  if (!keepProgress) w.ProgressBar1->SetValue(position);
}

}  // namespace study
