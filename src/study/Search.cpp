// The study window's search and jumps: the search field over the whole bank, the
// finders of the questions tagged in their notes as new (NTQ), updated (CodeRQ) and
// scenario (SCQ) questions, and the jump to a question picked in the contents window.
//
// Every text goes into its statement as a bound value. The searched text is placed
// between "%" signs as typed, so an apostrophe in it is just a character, while the
// user's own "%" and "_" keep their meaning as LIKE wildcards.

#include <algorithm>

#include "contents/frmContents.h"
#include "data/Vocabulary.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

const QString kSearchSql = QStringLiteral(
    "SELECT * FROM Questions WHERE (Question) LIKE ? OR (A) LIKE ? OR (B) LIKE ? "
    "OR (C) LIKE ? OR (D) LIKE ? OR (Memo) LIKE ?");
const QString kTaggedSql = QStringLiteral("SELECT * FROM Questions WHERE (Memo) LIKE ?");
const QString kChapterSql = QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = ?");
const QString kWholeBankSql = QStringLiteral(HW_SELECT_BANK);

// The key text of Return.
const QString kReturn = QStringLiteral("\r");

// Puts the session-mark cursor on the mark of a 1-based position (Mark row k belongs to
// position k of the loaded set).
void MoveMarksTo(frmMain& w, int position) {
  if (w.wq) w.wq->MoveTo(position - 1);
}

// Shows the current row of a set that was just selected or walked, with the position
// label, the progress bar and the session-mark cursor brought to that row, so that the
// next answer marks the position on view, and the teach, picture and video buttons and
// the answer fields set for the question.
void ShowCurrentRowInStep(frmMain& w) {
  const int count = w.rs->RecordCount();
  const int position = count == 0 ? 0 : std::min(w.rs->Position() + 1, count);
  w.txtSet->SetText(QString::number(position));
  MoveMarksTo(w, position);
  w.UpdateDisplay();
  w.ProgressBar1->SetMaximum(count);
  w.ProgressBar1->SetValue(position);
  w.cmdTeach2->SetVisible(!w.txtTeach->Text().isEmpty());
  w.Canvas4->SetVisible(false);
  w.cmdPicture->SetVisible(!w.txtImage->Text().isEmpty());
  w.mov1->Stop();
  w.mov1->SetVisible(false);
  w.cmdVideo->SetVisible(!w.txtVideo->Text().isEmpty());
  // Only the new question's correct answer in that mode, else all four.
  if (study::SameText(w.txtOption->Text(), data::kModeShowOnlyCorrect)) {
    w.CallAnswerShow();
  } else {
    for (fw::TextArea* answer : {w.txtA, w.txtB, w.txtC, w.txtD}) answer->SetVisible(true);
  }
}

}  // namespace

bool frmMain::cmdSearch_Action(fw::EventArgs&) {
  txtInput->SetVisible(true);
  cmdSearch->SetEnabled(false);
  // The field keeps what it held: only a completed search empties it.
  txtInput->SetFocus();
  lblB->SetText(txtSet->Text());
  return false;
}

bool frmMain::txtInput_KeyDown(fw::EventArgs& e) {
  if (e.key != kReturn) return false;  // any other key only edits the field

  const QString pattern = QStringLiteral("%") + txtInput->Text() + QStringLiteral("%");
  fw::RecordSetPtr found = KT9D.SQLSelect(kSearchSql, pattern, pattern, pattern, pattern, pattern, pattern);
  if (found) rs = found;
  UpdateDisplay();

  txtInput->SetText(QString());
  txtInput->SetVisible(false);
  cmdSearch->SetEnabled(true);

  cmdFirst->Push();
  txtSet->SetText(QStringLiteral("1"));
  UpdateDisplay();
  // First once more after this handler has returned: it then shows whichever set the
  // steps below leave in place.
  Timer5->SetMode(1);

  if (found && !txtQuestion->Text().isEmpty()) {
    ProgressBar1->SetMaximum(rs->RecordCount());
    return false;
  }

  // Nothing found: the session's questions again, every level of its chapter or the
  // whole bank.
  const QString selector = txtK->Text();
  fw::RecordSetPtr again = data::IsAllChapters(selector)
                               ? KT9D.SQLSelect(kWholeBankSql)
                               : KT9D.SQLSelect(kChapterSql, selector.toUpper());
  if (!again) return false;
  rs = again;
  ProgressBar1->SetMaximum(rs->RecordCount());
  const QString bookmark = lblB->Text();
  rs->MoveFirst();
  while (!rs->Eof() && rs->Field(QStringLiteral("QNUM")) != bookmark) rs->MoveNext();
  return false;
}

bool frmMain::txtInput_LostFocus(fw::EventArgs&) {
  txtInput->SetVisible(false);
  cmdSearch->SetEnabled(true);
  return false;
}

namespace {

void FindTagged(frmMain& w, const QString& pattern) {
  fw::RecordSetPtr found = w.KT9D.SQLSelect(kTaggedSql, pattern);
  if (!found) return;
  w.rs = found;
  ShowCurrentRowInStep(w);
}

}  // namespace

void frmMain::FindNew() { FindTagged(*this, QStringLiteral("%NTQ%")); }

void frmMain::FindChange() { FindTagged(*this, QStringLiteral("%CodeRQ%")); }

void frmMain::FindScene() { FindTagged(*this, QStringLiteral("%SCQ%")); }

bool frmMain::cmdFindFast_Action(fw::EventArgs&) {
  if (!rs) return false;
  const QString wanted = fw::Get<frmContents>().txtQuestion->Text();
  const int start = rs->Position();
  // From the current row onward, as the list of incorrect answers is read top down.
  while (!rs->Eof() && !study::SameText(rs->Field(QStringLiteral("Question")), wanted)) rs->MoveNext();
  if (rs->Eof()) {
    // Not in the loaded set from here on: stay on the question that was on view rather
    // than show the empty end of the set.
    rs->MoveFirst();
    for (int k = 0; k < start && !rs->Eof(); ++k) rs->MoveNext();
  }
  ShowCurrentRowInStep(*this);
  return false;
}
