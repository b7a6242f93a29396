// Reading aloud in the study window: the Read, Stop and teach buttons, the spoken verdict
// of an answer, and the voice-assist switch. A single blank spoken with interruption is
// the program's one way of stopping speech; every other text queues behind what is
// still being said.

#include "data/Vocabulary.h"
#include "framework/Speech.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

void Say(const QString& text) { fw::Speak(text, false); }
void StopSpeech() { fw::Speak(" ", true); }

}  // namespace

void frmMain::CallSpeak() {
  const QString verdict = txtSA->Text();
  if (study::SameText(verdict, "Incorrect")) {
    Say("Incorrect!");
    const QString letter = txtAnswer->Text();
    // The C line has no blank after its "!", unlike the others.
    if (study::SameText(letter, "A")) {
      Say("The Correct Answer was A! ");
      Say(txtA->Text());
    } else if (study::SameText(letter, "B")) {
      Say("The Correct Answer was B! ");
      Say(txtB->Text());
    } else if (study::SameText(letter, "C")) {
      Say("The Correct Answer was C!");
      Say(txtC->Text());
    } else if (study::SameText(letter, "D")) {
      Say("The Correct Answer was D! ");
      Say(txtD->Text());
    }
  } else if (study::SameText(verdict, "Correct")) {
    Say("Correct!");
  }
}

bool frmMain::cmdRead_Action(fw::EventArgs&) {
  if (study::SameText(txtOption->Text(), data::kModeShowOnlyCorrect)) {
    // Only the question and its correct answer, queued behind any reading in progress.
    Say(txtQuestion->Text());
    const QString letter = txtAnswer->Text();
    if (study::SameText(letter, "A")) {
      Say(txtA->Text() + ".");
    } else if (study::SameText(letter, "B")) {
      Say(txtB->Text() + ".");
    } else if (study::SameText(letter, "C")) {
      Say(txtC->Text() + ".");
    } else if (study::SameText(letter, "D")) {
      if (study::SameText(txtD->Text(), "All the above.")) {
        Say(txtA->Text() + ".");
        Say(txtB->Text() + ".");
        Say(txtC->Text() + ".");
        Say(txtD->Text() + ".");
      } else {
        Say(txtD->Text() + ".");
      }
    }
    return false;
  }
  StopSpeech();
  Say(txtQuestion->Text());
  Say("A!");
  Say(txtA->Text() + ".");
  Say("B!");
  Say(txtB->Text() + ".");
  Say("C!");
  Say(txtC->Text() + ".");
  Say("D!");
  Say(txtD->Text() + ".");
  return false;
}

bool frmMain::cmdStop_Action(fw::EventArgs&) {
  StopSpeech();
  return false;
}

bool frmMain::cmdTeach2_Action(fw::EventArgs&) {
  cmdStop->Push();
  Say(txtTeach->Text());
  return false;
}

bool frmMain::lblSpeak_MouseDown(fw::EventArgs&) {
  chkSpeak->SetValue(!chkSpeak->Value());
  return false;
}
