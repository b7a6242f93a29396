// Where the student stands after the shown set was replaced or walked, and the ways a
// session ends without being kept.

#include "contents/frmContents.h"
#include "framework/App.h"
#include "study/Scoring.h"
#include "study/StudyWindowAccess.h"
#include "study/frmMain.h"

void frmMain::StandOnShownRow(bool setProgress) {
  const bool onRow = rs && !rs->Eof() && !rs->Bof();
  const int position = onRow ? rs->Position() + 1 : 1;
  txtSet->SetText(study::NumberText(position));
  MoveMarksTo(position);
  lblX->SetText(wq ? wq->Field("XX") : QString());
  txtKey->SetText(wq ? wq->Field("ID") : QString());
  if (setProgress) ProgressBar1->SetValue(position);
}

// Mark row k belongs to the k-th question of the shown set.
void frmMain::MoveMarksTo(int position) {
  if (wq) wq->FindFirst("ID", QString::number(position));
}

void frmMain::CloseUnsaved() {
  KT9D.SQLExecute("update Mark set XX=''");
  Close();
}

void frmMain::LeaveUnsaved() {
  fw::Get<frmContents>().Show();
  CloseUnsaved();
}

namespace study {

frmMain& StudyWindowForCommand() {
  frmMain* existing = fw::Existing<frmMain>();
  if (existing && !existing->Visible()) {
    existing->CloseUnsaved();
    existing = nullptr;
  }
  frmMain& main = fw::Get<frmMain>();
  main.InViewBeforeCommand = existing != nullptr;
  main.Show();
  return main;
}

}  // namespace study
