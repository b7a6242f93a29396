#pragma once
// frmRead: the chapter review reader. One read-only text area holds the review that the
// window composes from the study window's question set (each question with its correct
// answer and teach text, numbered, unnumbered or with all four answers), reads it aloud
// item by item and prints it with the printing center's settings. The window owns no
// data: it walks the study window's set and reads the question back from its display
// fields. Design in ReaderDesign.cpp, compositions in ReviewComposition.cpp, printing in
// ReviewPrinting.cpp.

#include <QString>
#include <functional>

#include "framework/Controls.h"
#include "framework/Design.h"
#include "shell/ElasticWindow.h"

class frmMain;

// The controls, in creation order.
const fw::DesignTable& ReadWindowDesign();

class frmRead : public ElasticWindow {
 public:
  fw::PushButton* cmdRead = nullptr;
  fw::PushButton* cmdPrint = nullptr;
  fw::PushButton* cmdStop = nullptr;
  fw::PushButton* cmdExit = nullptr;
  fw::PushButton* cmdNo = nullptr;
  fw::GroupBox* frm1 = nullptr;
  fw::TextArea* txtRead = nullptr;
  fw::TextField* txtV = nullptr;
  fw::PushButton* cmdYes = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::TextField* txtGuide = nullptr;

  void cmdRead_Action();
  void cmdPrint_Action();
  void cmdStop_Action();
  void cmdExit_Action();
  void cmdNo_Action();
  void cmdYes_Action();
  void PushButton1_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Open() override;

 private:
  // The review walk from the row the study window shows to the end of its set: the item
  // number into txtN, the item composed from the display fields and appended (and spoken
  // when speak is set), the next row shown; then the set back on its first row, shown.
  void ReviewWalk(const std::function<QString(frmMain&)>& composeItem, bool speak);
  void SetReviewTitle();
};

namespace review {

// The study window's display fields a review item is composed from, as they stand.
struct ItemFields {
  QString number;  // the item number as txtN holds it
  QString question, a, b, c, d;
  QString letter;  // the correct letter
  QString teach;
};
ItemFields FieldsShown(frmMain& main);

// One item of the numbered (numbered set) or unnumbered review: the question, its
// correct answer (all four for "All the above." and "All of the above.") and its teach
// text, lines broken by CR.
QString CorrectAnswerItem(const ItemFields& f, bool numbered);
// One item of the all-answers review: number, question, the four lettered answers, the
// correct answer's text and the teach text.
QString AllAnswersItem(const ItemFields& f);

}  // namespace review
