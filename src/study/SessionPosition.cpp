// Where the student stands after the shown set was replaced or walked, and the ways a
// session ends without being kept.

#include "contents/frmContents.h"
#include "framework/App.h"
#include "study/PositionStep.h"
#include "study/Scoring.h"
#include "study/StudyWindowAccess.h"
#include "study/frmMain.h"

void frmMain::StandOnShownRow(bool setProgress) { study::BringInStep(*this, {1, false, setProgress}); }

void frmMain::CloseUnsaved() {
  if (!KT9D.SQLExecute("update Mark set XX=''")) fw::TellWriteFailed(KT9D);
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
