// Random tests: the question-count prompt is opened from the Questions menu (or the
// hidden "Input" button); its OK draws the chosen number of questions at random from
// the session's chapter or from the whole bank, at the chosen level.

#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmInput.h"
#include "study/frmMain.h"

namespace {

const QString kChapterTest = QStringLiteral("1");
const QString kBankTest = QStringLiteral("2");

// The count as the prompt accepted it; a text it would refuse draws nothing.
QString LimitOf(const QString& typed) { return QString::number(data::ParseCount(typed).value_or(0)); }

}  // namespace

void frmMain::OpenCountPrompt(const QString& mode) {
  frmInput& prompt = fw::Get<frmInput>();
  prompt.Show();  // returns at once: the prompt does not hold up its opener
  prompt.lblTitle->SetText("How Many Questions Would Like For This Test?");
  prompt.txtTrace->SetText(mode);
}

bool frmMain::_RandomFromCurrent_Action() {
  OpenCountPrompt(kChapterTest);
  return false;
}

bool frmMain::_RandomAll_Action() {
  OpenCountPrompt(kBankTest);
  return false;
}

// Ten questions of the chapter at once, before the prompt's own test.
bool frmMain::cmdInput_Action(fw::EventArgs&) {
  OpenCountPrompt(kChapterTest);
  rs = KT9D.SQLSelect("select * from Questions WHERE UPPER(Chapter) = ? order by random() limit 10",
                      txtK->Text().toUpper());
  UpdateDisplay();
  StandOnShownRow();
  return false;
}

void frmMain::ShowRandomTest(const QString& sql, const std::vector<QString>& params) {
  rs = KT9D.SQLSelect(sql, params);
  UpdateDisplay();
  txtCount->SetText(study::NumberText(rs->RecordCount()));
  StandOnShownRow();
}

// The chapter test's "Both Levels" takes the questions stored for both levels only.
void frmMain::CallRandomChapter() {
  const QString chapter = txtK->Text().toUpper();
  const QString limit = LimitOf(txtInput->Text());
  const QString level = txtKL->Text();
  QString ff;
  if (study::SameText(level, data::kLevelName1)) ff = data::kFF1;
  else if (study::SameText(level, data::kLevelName2)) ff = data::kFF2;
  else if (study::SameText(level, data::kLevelNameBoth)) ff = data::kFF3;
  if (ff.isEmpty()) {
    ShowRandomTest("select * from Questions WHERE UPPER(Chapter) = ? order by random() limit ?", {chapter, limit});
  } else {
    ShowRandomTest("SELECT * FROM Questions WHERE UPPER(FF) = ?  And UPPER(Chapter) = ? order by random() limit ?",
                   {ff, chapter, limit});
  }

  if (txtQNUM->Text().isEmpty()) {
    fw::MsgBox("No results found - Resetting Database To Both Levels");
    rs = data::IsAllChapters(txtK->Text())
             ? KT9D.SQLSelect(study::kWholeBankInOrder)
             : KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", chapter);
    UpdateDisplay();
    StandOnShownRow();
  }
}

// The whole-bank test makes the session one over all chapters; "Both Levels" draws
// from every level. An empty test stays on show.
void frmMain::CallRandomAll() {
  const QString limit = LimitOf(txtInput->Text());
  txtK->SetText(data::kAllChapters);
  const QString level = txtKL->Text();
  QString ff;
  if (study::SameText(level, data::kLevelName1)) ff = data::kFF1;
  else if (study::SameText(level, data::kLevelName2)) ff = data::kFF2;
  if (ff.isEmpty())
    ShowRandomTest("select * from Questions order by random() limit ?", {limit});
  else
    ShowRandomTest("SELECT * FROM Questions WHERE UPPER(FF) = ?  order by random() limit ?", {ff, limit});
}
