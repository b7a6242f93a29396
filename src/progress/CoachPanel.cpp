// The coaching panel of the progress window: the two coaching texts and the Read, Exit
// and Load buttons beside them. For now the texts leave txtCoach as it is; the coaching
// advice replaces these bodies.

#include "framework/Speech.h"
#include "progress/frmRemember.h"

void frmRemember::CallTotalResultsAll() {}

void frmRemember::CallTotalResultsChapter() {}

void frmRemember::cmdRead_Action() { fw::Speak(txtCoach->Text(), false); }

void frmRemember::PushButton2_Action() {}

void frmRemember::cmdExit_Action() {
  fw::Speak(" ", true);
  Close();
}
