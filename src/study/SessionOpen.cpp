// Opening a study session: the study window takes over the choices the contents window
// holds (chapter, level, skin, window size, high score), connects to the question bank,
// loads the chapter at the chosen level, shows the first question, starts the stopwatch
// and sets up the menus and buttons for the chapter and the answer mode. Also the resize
// handlers.

#include <array>

#include "appearance/FontSettings.h"
#include "contents/frmContents.h"
#include "data/SettingsRows.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/LongDate.h"
#include "shell/MenuBars.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

using study::SameText;

namespace {

fw::MenuItem* Item(const QString& name) { return MenuBar2()->Child(name); }

void ShowItem(const QString& name, bool shown) {
  if (fw::MenuItem* item = Item(name)) item->SetVisible(shown);
}

}  // namespace

fw::RecordSetPtr frmMain::WholeBankFrom(const fw::RecordSetPtr& bank) {
  std::vector<int> rows(static_cast<size_t>(bank->RecordCount()));
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
  if (fw::RecordSetPtr set = bank->Derive(study::BankColumns(), rows)) return set;
  // A bank without one of the columns: the selection tells what is wrong.
  return KT9D.SQLSelect(study::kWholeBankInOrder);
}

fw::RecordSetPtr frmMain::SessionSetFrom(const fw::RecordSetPtr& bank, const study::QuestionSelect& select) {
  if (select.all && select.level.isEmpty()) return bank;
  std::vector<QString> columns;
  for (int i = 1; i <= bank->FieldCount(); ++i) columns.push_back(bank->FieldName(i));
  // A bank without the columns the conditions read: the selection tells what is wrong.
  if (!bank->Derive({"FF", "Chapter"}, {})) return KT9D.SQLSelect(select.sql, select.params);
  auto value = [&](const QString& column) -> std::optional<QString> {
    if (bank->FieldIsNull(column)) return std::nullopt;
    return bank->Field(column);
  };
  std::vector<int> rows;
  for (bank->MoveFirst(); !bank->Eof(); bank->MoveNext())
    if (select.Keeps(value("FF"), value("Chapter"))) rows.push_back(bank->Position());
  bank->MoveFirst();
  return bank->Derive(columns, rows);
}

// A resumed saved session whose rows were deleted meanwhile has no question to answer.
bool frmMain::HasCurrentQuestion() {
  if (!rs || rs->Eof() || rs->Bof()) return false;
  if (rs->TableName().compare("Clone", Qt::CaseInsensitive) != 0) return true;
  return KT9D.SQLSelect("SELECT COUNT(*) FROM Clone WHERE ID = ?", rs->Field("ID"))->IdxField(1) != "0";
}

void frmMain::RegisterSessionMenus() {
  OnMenu("mnuUserAnswerButton", [this] { return _mnuUserAnswerButton_Action(); });
  OnMenu("mnuBipassAnswerButton", [this] { return _mnuBipassAnswerButton_Action(); });
  OnMenu("OptionsTurboAnswer", [this] { return _OptionsTurboAnswer_Action(); });
  OnMenu("OptionsDontTell", [this] { return _OptionsDontTell_Action(); });
  OnMenu("OptionShowCorrect", [this] { return _OptionShowCorrect_Action(); });
  OnMenu("ChangeType", [this] { return _ChangeType_Action(); });
}

void frmMain::Open() {
  // Every opening is a fresh window instance (the single-instance accessor creates it),
  // so the state below starts from the design; nothing here assumes it runs only once
  // per program.
  RegisterSessionMenus();
  frmContents& contents = fw::Get<frmContents>();
  SizeLikeContents(contents);
  data::OpenStudyDatabase(KT9D);  // on failure: the message, and the program ends
  OpenMarksAndSkin(contents);
  FillChapterPopup(contents);
  StartClocks();
  ShowRenumberItemForScope();
  LoadSessionQuestions();
  txtOption->SetText(data::Settings(KT9D).Text(data::Settings::AnswerMode));
  ApplyAnswerModeControls(txtOption->Text(), true);
  if (txtChapter->Text().isEmpty()) BeginFirstQuestionOfEmptyChapter();
  txtLastScore->SetText(contents.txtLastScore->Text());
  ShowAnswersAndReviewItems(contents);
  ResetCountersAndLists();
}

// The window takes the contents window's level and size mode; the hidden helpers that
// only carry values take no room.
void frmMain::SizeLikeContents(frmContents& contents) {
  txtKL->SetText(contents.txtKL->Text());
  ResizeMode(ResizeLive);
  if (SameText(contents.txtDetect->Text(), "Max"))
    Maximize();
  else
    Restore();

  recTextColor->SetHeight(0);
  recTextColor->SetWidth(0);
  mov1->SetWidth(0);
  mov1->SetHeight(0);
}

void frmMain::OpenMarksAndSkin(frmContents& contents) {
  txtCloneTell->SetText("");
  txtSet->SetText("1");
  wq = OpenMarks();
  cmdTransfer->SetVisible(true);

  txtSkin->SetText(contents.txtSkin->Text());
  GetColors();
}

// The chapter popup: its placeholder row, then the chapters in storage order, showing
// the session's chapter.
void frmMain::FillChapterPopup(frmContents& contents) {
  rs = KT9D.SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid");
  QStringList chapters;
  while (!rs->Eof()) {
    chapters << rs->Field("Chapter");
    rs->MoveNext();
  }
  cmb1->AddRows(chapters);
  txtK->SetText(contents.txtK->Text());
  // Show the session's chapter in the popup without running the chapter switch.
  for (int i = 1; i < cmb1->ListCount(); ++i) {
    if (SameText(cmb1->List(i), txtK->Text())) {
      cmb1->ApplyProperty("ListIndex", QString::number(i));
      break;
    }
  }
}

void frmMain::StartClocks() {
  txtTimer2->SetText("00:00");
  cmdReset->Push();
  elapsedTime = 0;
  StartStopWatch();

  lblDate->SetText(fw::TodayLongDate());
  lblTime->SetText(fw::NowLongTime());
}

// Renumbering covers the whole bank or the chapter, as the session does.
void frmMain::ShowRenumberItemForScope() {
  const bool allChapters = SameText(txtK->Text(), data::kAllChapters);
  if (fw::MenuItem* item = Item("RenumberDatabase")) {
    item->SetVisible(allChapters);
    item->SetEnabled(allChapters);
  }
  if (fw::MenuItem* item = Item("RenumberQuestions")) {
    item->SetVisible(!allChapters);
    item->SetEnabled(!allChapters);
  }
}

// The bank and the session's questions, the first one shown, and the counters at zero.
void frmMain::LoadSessionQuestions() {
  // The question table is read once: the whole bank (cs) and the session's set (rs) are
  // both taken from that one reading, as two selections at the same moment would give.
  const study::QuestionSelect select = study::QuestionSetSelect(txtK->Text(), txtKL->Text());
  const fw::RecordSetPtr bank = KT9D.SQLSelect("SELECT * FROM Questions ORDER BY rowid");
  cs = WholeBankFrom(bank);
  txtSqlCall->SetText(study::NumberText(cs->RecordCount()));
  rs = SessionSetFrom(bank, select);

  // The first question into the fields (an empty set leaves every field empty), the
  // mark's key and the question's fonts from the settings row: shown once.
  UpdateDisplay();

  cmdPicture->SetVisible(!txtImage->Text().isEmpty());
  mov1->SetVisible(false);
  cmdVideo->SetVisible(!txtVideo->Text().isEmpty());

  txtCount->SetText(study::NumberText(rs->RecordCount()));
  ShowItem("QuestionsLockQuestions", false);
  // The menu bar outlives the window: an earlier session on an empty chapter hid
  // "Unlock Questions", so it is put back to its design state here (an empty chapter
  // hides it again below).
  ShowItem("QuestionsUnlockQuestions", true);
  cmdSave2->SetVisible(false);
  cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());

  txtCount1->SetText("0");
  txtCorrect->SetText("0");
  txtIncorrect->SetText("0");
  txtScore->SetText("0");
  ProgressBar1->SetMaximum(data::ToInt(txtCount->Text()));
}

// The chapter has no question at this level: unlock the editor, begin a new question
// and, once the starting command is over, ask whether to add some.
void frmMain::BeginFirstQuestionOfEmptyChapter() {
  cmdNew->SetEnabled(true);
  txtChapter->SetText(txtK->Text());
  txtQuestion->SetFocus();
  for (fw::TextEdit* t :
       std::array<fw::TextEdit*, 8>{txtQuestion, txtA, txtB, txtC, txtD, txtAnswer, txtNotes, txtLevel})
    t->SetReadOnly(false);
  ShowItem("QuestionsUnlockQuestions", false);
  ShowItem("QuestionsLockQuestions", true);
  txtAnswer->SetVisible(true);
  lblState->SetText(data::kUnlocked);
  cmdNew->Push();
  Timer8->SetMode(1);
}

// The answers as the mode shows them; review mode only for a single chapter.
void frmMain::ShowAnswersAndReviewItems(frmContents& contents) {
  if (SameText(txtOption->Text(), data::kModeShowOnlyCorrect)) {
    CallAnswerShow();
  } else {
    for (auto* a : {txtA, txtB, txtC, txtD}) a->SetVisible(true);
  }

  if (SameText(contents.txtChapter->Text(), data::kAllChapters)) {
    ShowItem("bar3", false);
    ShowItem("OptionsReviewMode", false);
  } else {
    ShowItem("OptionsReviewMode", true);
    ShowItem("bar3", true);
  }
}

void frmMain::ResetCountersAndLists() {
  recTextColor->SetVisible(false);
  recTextColor->SetEnabled(false);
  cmdOk->Push();

  txtSeconds->SetText("0");
  txtMinutes->SetText("0");
  txtHours->SetText("0");
  GetLights();

  cmb3->AddRow(data::kLevelNameBoth);
  cmb3->AddRow(data::kLevelName1);
  cmb3->AddRow(data::kLevelName2);
}

void frmMain::Resized() {
  DrawMyCanvas();
  Refresh();
}

void frmMain::Resizing() { DrawMyCanvas(); }
