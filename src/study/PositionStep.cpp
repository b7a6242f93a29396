#include "study/PositionStep.h"

#include <algorithm>

#include "study/Scoring.h"
#include "study/frmMain.h"

namespace study {

void ShowRowInStep(frmMain& w, bool keepProgress) {
  const int count = w.rs ? w.rs->RecordCount() : 0;
  const int position = (count == 0 || w.rs->Eof()) ? 0 : std::min(w.rs->Position() + 1, count);
  w.txtSet->SetText(NumberText(position));
  // Mark row k belongs to position k: the cursor jumps there (the first mark for none).
  if (w.wq) w.wq->MoveTo(position - 1);
  w.UpdateDisplay();
  if (!keepProgress) w.ProgressBar1->SetValue(position);
}

}  // namespace study
