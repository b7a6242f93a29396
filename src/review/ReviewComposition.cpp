// The review reader's compositions and reading aloud: the opening's silent numbered
// review, "Number", "Don't Number", "Show Me All Answers", "Read", "Stop" and "Exit".
// Each composition walks the study window's set from the row it shows, appends one item
// per row and hands every item to the speech queue; the walk ends on the set's first
// row with the position label and marks in step.

#include "contents/frmContents.h"
#include "framework/Speech.h"
#include "printing/PageLayout.h"
#include "review/frmRead.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace review {

namespace {
const QString CR = QStringLiteral("\r");
}

ItemFields FieldsShown(frmMain& m) {
  return {m.txtN->Text(), m.txtQuestion->Text(), m.txtA->Text(), m.txtB->Text(), m.txtC->Text(),
          m.txtD->Text(), m.txtAnswer->Text(), m.txtTeach->Text()};
}

QString CorrectAnswerItem(const ItemFields& f, bool numbered) {
  QString item;
  if (numbered) item += f.number + ") ";
  item += f.question + " " + CR + CR;
  using study::SameText;
  if (SameText(f.letter, "A")) item += f.a + " " + CR + CR;
  else if (SameText(f.letter, "B")) item += f.b + " " + CR + CR;
  else if (SameText(f.letter, "C")) item += f.c + " " + CR + CR;
  else if (SameText(f.letter, "D")) {
    if (study::SameAsOneOf(f.d, {"All the above.", "All of the above."}))
      item += f.a + " " + CR + f.b + " " + CR + f.c + " " + CR + f.d + CR + CR;
    else
      item += f.d + " " + CR + CR;
  }
  if (!f.teach.isEmpty()) item += f.teach + CR + CR + CR;
  return item;
}

QString AllAnswersItem(const ItemFields& f) {
  QString item = f.number + ") " + f.question + " " + CR + CR;
  item += "A) " + f.a + " " + CR;
  item += "B) " + f.b + " " + CR;
  item += "C) " + f.c + " " + CR;
  item += "D) " + f.d + " " + CR + CR;
  using study::SameText;
  const QString* correct = SameText(f.letter, "A")   ? &f.a
                           : SameText(f.letter, "B") ? &f.b
                           : SameText(f.letter, "C") ? &f.c
                           : SameText(f.letter, "D") ? &f.d
                                                     : nullptr;
  if (correct) item += *correct + " " + CR + CR;
  if (!f.teach.isEmpty()) item += f.teach + CR + CR + CR;
  return item;
}

}  // namespace review

namespace {
// Speaking a single blank with interruption stops what is being read.
void StopSpeech() { fw::Speak(" ", true); }
}  // namespace

void frmRead::ReviewWalk(const std::function<QString(frmMain&)>& composeItem, bool speak) {
  frmMain& m = fw::Get<frmMain>();
  // Built aside and set once: appending to the text area row by row would lay out the
  // whole review again for every item.
  QString text = txtRead->Text();
  int number = 0;
  while (m.rs && !m.rs->Eof()) {
    m.txtN->SetText(study::NumberText(++number));
    const QString item = composeItem(m);
    text += item;
    if (speak) fw::Speak(item, false);
    m.rs->MoveNext();
    m.UpdateDisplay();
  }
  txtRead->SetText(text);
  printing::WalkEnd(m);
}

void frmRead::SetReviewTitle() { SetTitle("Review of Chapter  - " + fw::Get<frmContents>().txtK->Text()); }

void frmRead::Open() {
  ResizeMode(ResizeLive);
  txtV->SetFocus();
  SetReviewTitle();
  txtRead->SetText("");
  ReviewWalk([](frmMain& m) { return review::CorrectAnswerItem(review::FieldsShown(m), true); }, false);
}

void frmRead::cmdYes_Action() {
  txtGuide->SetText("");
  StopSpeech();
  txtRead->SetText("");
  cmdNo->SetVisible(true);
  cmdYes->SetVisible(false);
  txtV->SetFocus();
  SetReviewTitle();
  ReviewWalk([](frmMain& m) { return review::CorrectAnswerItem(review::FieldsShown(m), true); }, true);
}

void frmRead::cmdNo_Action() {
  txtGuide->SetText("");
  StopSpeech();
  txtRead->SetText("");
  cmdNo->SetVisible(false);
  cmdYes->SetVisible(true);
  ReviewWalk([](frmMain& m) { return review::CorrectAnswerItem(review::FieldsShown(m), false); }, true);
}

void frmRead::PushButton1_Action() {
  txtGuide->SetText("Show All");
  StopSpeech();
  txtRead->SetText("");
  cmdNo->SetVisible(false);
  cmdYes->SetVisible(true);
  ReviewWalk([](frmMain& m) { return review::AllAnswersItem(review::FieldsShown(m)); }, true);
}

void frmRead::cmdRead_Action() {
  txtGuide->SetText("");
  StopSpeech();
  txtRead->SetText("");
  if (cmdYes->Visible()) cmdNo->Push();
  else if (cmdNo->Visible()) cmdYes->Push();
}

void frmRead::cmdStop_Action() { StopSpeech(); }

void frmRead::cmdExit_Action() {
  StopSpeech();
  fw::Get<frmMain>().Show();
  Close();
}
