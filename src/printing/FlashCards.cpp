// Flash cards: each question of the study window's set on side 1 and its correct
// answer's text on side 2, four cards to a page in the same slots on both sides, and the
// spoken instructions for turning the paper between the two sides.

#include "data/Numbers.h"
#include "framework/Speech.h"
#include "printing/PageLayout.h"
#include "printing/frmBuild.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {
constexpr int kCardX = 150;
constexpr int kCardWrap = 288;
constexpr int kSlotY[] = {75, 250, 425, 600};

// The help as it is spoken, word for word.
const QString kHelp[] = {
    "When making flashcards it is important that you know that the software does not automatically format "
    "the paper for you.  Its simply reads your questions and converts them to flashcards in the same order "
    "they are displayed.",
    "So. it is important that you follow these directions. First, print side one of the flash cards. Remove "
    "the paper from the printer and take the first sheet on top and lay it on a table.",
    " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the sheets "
    "are on the table.",
    "The paper should now placed back into the print in the correct orientation.",
    "Print side two.  You paper should be in the correct order.",
};

// The answer field the correct letter selects; a letter other than A to D prints a
// blank card, so the cards of both sides stay in step.
QString CorrectAnswerText(frmMain& m) {
  const QString letter = m.txtAnswer->Text();
  if (study::SameText(letter, "A")) return m.txtA->Text();
  if (study::SameText(letter, "B")) return m.txtB->Text();
  if (study::SameText(letter, "C")) return m.txtC->Text();
  if (study::SameText(letter, "D")) return m.txtD->Text();
  return {};
}
}  // namespace

void frmBuild::cmdFlash1_Action() { PrintFlashCards(false); }
void frmBuild::cmdFlash2_Action() { PrintFlashCards(true); }

void frmBuild::PrintFlashCards(bool answerSide) {
  std::shared_ptr<fw::Graphics> page = printing::PrintDialog();
  if (!page) return;
  fw::Graphics& g = *page;
  frmMain& main = fw::Get<frmMain>();
  int slot = 0;
  printing::QuestionWalk(main, [&] {
    g.SetTextFont(txtFont->Text());
    g.SetTextSize(data::Val(txtPrintFont->Text()));
    g.SetForeColor(recTextColor->FillColor());
    const QString text = answerSide ? CorrectAnswerText(main) : main.txtQuestion->Text();
    g.DrawString(text, kCardX, kSlotY[slot], kCardWrap);
    if (++slot == 4) {
      g.NextPage();
      slot = 0;
    }
  });
}

void frmBuild::cmdRead_Action() {
  if (cmdRead->Caption() == "Help") {
    for (const QString& text : kHelp) fw::Speak(text, false);
    cmdRead->SetCaption("Stop");
  } else if (cmdRead->Caption() == "Stop") {
    fw::Speak(" ", true);
    cmdRead->SetCaption("Help");
  }
}
