// Two question printouts of the printing center on the shared page layout: each question
// with its correct answer alone and its notes, and the test with each question's
// picture, whose items are measured whole and kept on one page.

#include "framework/FolderItem.h"
#include "printing/PageLayout.h"
#include "printing/frmBuild.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace printing {

void CorrectAnswerLines(PageJob& job, frmMain& m) {
  const double line = job.G().TextHeight();
  auto answerLine = [&](const QString& text, int gaps) {
    BodyText(job, text, false);
    job.y += int(gaps * line);
  };
  const QString letter = m.txtAnswer->Text();
  if (study::SameText(letter, "A")) answerLine("A) " + m.txtA->Text(), 2);
  if (study::SameText(letter, "B")) answerLine("B) " + m.txtB->Text(), 2);
  if (study::SameText(letter, "C")) answerLine("C) " + m.txtC->Text(), 2);
  if (study::SameText(letter, "D")) {
    // Only this one text lists all four answers on paper.
    if (study::SameAsOneOf(m.txtD->Text(), {"All the above."})) {
      answerLine("A) " + m.txtA->Text(), 0);
      answerLine("B) " + m.txtB->Text(), 0);
      answerLine("C) " + m.txtC->Text(), 0);
      answerLine("D) " + m.txtD->Text(), 2);
    } else {
      answerLine("D) " + m.txtD->Text(), 1);
    }
  }
  BodyText(job, "Notes) " + m.txtNotes->Text(), true);
}

}  // namespace printing

namespace {

// The question's picture from the Pictures folder beside the application: only a bare
// name; a missing, unreadable or refused file is no picture.
fw::PicturePtr QuestionPicture(const QString& name) {
  if (name.isEmpty()) return nullptr;
  const fw::FolderItem file = fw::FolderItem::ApplicationFolder().Child("Pictures").Child(name);
  if (file.IsNull()) return nullptr;
  return fw::Picture::Open(file.Path());
}
}  // namespace

void frmBuild::PushButton1_Action() {
  std::optional<printing::PageJob> started = printing::StartQuestionJob(*this);
  if (!started) return;
  printing::PageJob& job = *started;
  frmMain& m = *job.main;
  printing::QuestionWalk(m, [&] {
    printing::StandardItem(job, m, [&] { printing::CorrectAnswerLines(job, m); });
  });
}

void frmBuild::cmdPrintPictures_Action() {
  std::optional<printing::PageJob> started = printing::StartQuestionJob(*this);
  if (!started) return;
  printing::PageJob& job = *started;
  frmMain& m = *job.main;
  printing::QuestionWalk(m, [&] {
    printing::CountItem(job);
    fw::Graphics& g = job.G();
    g.SetTextFont(job.Typeface());
    if (job.page == 0) printing::PageStart(job);
    g.SetTextSize(job.BodySize());
    const QString itemText = printing::ItemText(job, m);
    const QStringList answers = {"A) " + m.txtA->Text(), "B) " + m.txtB->Text(), "C) " + m.txtC->Text(),
                                 "D) " + m.txtD->Text()};
    const double line = g.TextHeight();
    double height = g.StringHeight(itemText, job.wrap) + line + line;
    for (const QString& a : answers) height += g.StringHeight(a, job.wrap);
    const fw::PicturePtr picture = QuestionPicture(m.txtImage->Text());
    if (picture) height += picture->Height() + 3 * line;
    if (g.Height() < job.y + height) {
      printing::NewPage(job, m.txtChapter->Text());
      g.SetTextSize(job.BodySize());
    }
    printing::BodyText(job, itemText, true);
    printing::BodyText(job, answers[0], false);
    printing::BodyText(job, answers[1], false);
    printing::BodyText(job, answers[2], false);
    printing::BodyText(job, answers[3], true);
    if (picture) {
      g.DrawPicture(picture.get(), job.left, job.y);
      job.y += int(picture->Height() + 3 * line);
    }
  });
}
