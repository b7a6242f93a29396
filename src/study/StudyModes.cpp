// The study window's other question sets: drills of the question memory, the Elephant
// memory and the unanswered questions, the level filters, stored and random order, and
// the review commands. A selection replaces the set on show; a drill or filter that
// finds nothing ends the session unkept and returns to the contents window.

#include <array>

#include "contents/frmContents.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "review/frmRead.h"
#include "study/QuestionColumns.h"
#include "study/frmMain.h"

namespace {

// Which selector decides between one chapter and the whole bank.
enum class Scope {
  ContentsChoice,  // the whole bank when the contents window's choice is "All"
  SessionChoice,   // the whole bank when the session's selector is "All"
  Chapter,         // always the session's chapter
  WholeBank,       // always the whole bank
};

// One row of kSelections. RunSelection turns the scope into a whole-bank-or-chapter choice and
// runs the matching statement. The chapter statement's single placeholder is always bound to this
// window's txtK, upper-cased, even when the contents window's choice decided the scope.
struct Selection {
  Scope scope;
  const char* wholeBank;  // the statement over the whole bank
  const char* chapter;    // the statement over one chapter, its upper-cased name bound
  // A non-null message turns on the empty-set test. kElephant's row holds a non-null message that
  // is never shown: its empty case shows kNoElephant and carries on instead of leaving.
  const char* emptyMessage;  // nullptr: an empty set stays on show
};

// Shared by five rows: the three incorrect-answer selections and the two Elephant drills over one
// chapter or the whole bank.
const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";
// Shown only when the kElephant drill finds nothing, just before the set is reloaded in storage
// order.
const QString kNoElephant =
    QStringLiteral("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");

// The twelve selections, numbered as the commands are.
enum Command {
  // Numbering starts at 1, so each value is also its row in kSelections: kUnanswered is row 1 and
  // kRandomOrder is row 12.
  kUnanswered = 1, kElephant, kIncorrect, kIncorrectChapter, kIncorrectAll, kElephantChapter,
  kElephantAll, kLevel1, kLevel2, kBothLevels, kOrder, kRandomOrder,
};

// Row 0 is value-initialised and no handler passes 0. at() throws std::out_of_range for any index
// above 12. Chapter-scoped rows leave wholeBank null and WholeBank rows leave chapter null,
// because the scope never lets the other one be read. Rows 10 and 11 differ only in the letter
// case of their chapter statement. Row 12 sorts by random(), so each run shuffles the set afresh.
const std::array<Selection, 13> kSelections = {{
    {},
    {Scope::ContentsChoice, "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'  ORDER BY rowid",
     "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'  And UPPER(Chapter) = ? ORDER BY rowid",
     "You have no unanswered questions currently stored."},
    {Scope::ContentsChoice, "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'  ORDER BY rowid",
     "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid", ""},
    {Scope::ContentsChoice, "SELECT * FROM Questions WHERE UPPER(X) = 'X'  ORDER BY rowid",
     "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid", kNoIncorrect},
    {Scope::Chapter, nullptr,
     "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid", kNoIncorrect},
    {Scope::WholeBank, "SELECT * FROM Questions WHERE UPPER(X) = 'X' ORDER BY rowid", nullptr, kNoIncorrect},
    {Scope::Chapter, nullptr,
     "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'  And UPPER(Chapter) = ? ORDER BY rowid", kNoIncorrect},
    {Scope::WholeBank, "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X' ORDER BY rowid", nullptr, kNoIncorrect},
    {Scope::SessionChoice, "SELECT * FROM Questions WHERE UPPER(FF) = '1' ORDER BY rowid",
     "SELECT * FROM Questions WHERE UPPER(FF) = '1'  And UPPER(Chapter) = ? ORDER BY rowid",
     "THERE ARE NO LEVEL 1 QUESTIONS."},
    {Scope::SessionChoice, "SELECT * FROM Questions WHERE UPPER(FF) = '2' ORDER BY rowid",
     "SELECT * FROM Questions WHERE UPPER(FF) = '2'  And UPPER(Chapter) = ? ORDER BY rowid",
     "THERE ARE NO LEVEL 2 QUESTIONS."},
    {Scope::SessionChoice, HW_SELECT_BANK " ORDER BY rowid",
     "SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", nullptr},
    {Scope::SessionChoice, HW_SELECT_BANK " ORDER BY rowid",
     "select * from Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", nullptr},
    {Scope::SessionChoice, HW_SELECT_BANK " order by random() ",
     "select * from Questions WHERE UPPER(Chapter) = ? order by random()", nullptr},
}};

// The same text as row 10's chapter statement. Only the Elephant fallback uses it.
const char* const kChapterInOrder = "SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid";

}  // namespace

// Replaces rs with the row's query, displays it, deals with an empty result, and then stands on
// the shown row. Example: kLevel1, with the session's txtK not meaning all chapters, runs the FF =
// '1' chapter statement with the chapter name bound upper-cased.
void frmMain::RunSelection(int command) {
  const Selection& s = kSelections.at(static_cast<size_t>(command));
  // WholeBank starts true and Chapter starts false. The two Choice scopes then ask
  // data::IsAllChapters about the contents window's txtK or this window's txtK.
  bool wholeBank = s.scope == Scope::WholeBank;
  if (s.scope == Scope::ContentsChoice) wholeBank = data::IsAllChapters(fw::Get<frmContents>().txtK->Text());
  if (s.scope == Scope::SessionChoice) wholeBank = data::IsAllChapters(txtK->Text());
  rs = wholeBank ? KT9D.SQLSelect(s.wholeBank) : KT9D.SQLSelect(s.chapter, txtK->Text().toUpper());
  UpdateDisplay();

  // The set counts as empty when txtChapter is blank after UpdateDisplay. Rows whose message is
  // nullptr (both levels, stored order and random order) skip this test and stay on whatever set
  // was found.
  if (s.emptyMessage && txtChapter->Text().isEmpty()) {
    if (command != kElephant) {
      fw::MsgBox(QString::fromUtf8(s.emptyMessage));
      // LeaveUnsaved shows the contents window, empties Mark.XX and closes this window. The return
      // keeps StandOnShownRow from running on the closed window.
      LeaveUnsaved();
      return;
    }
    // An empty Elephant memory: the session goes on over the chapter, or the bank when
    // the contents window chose all chapters, in storage order.
    fw::MsgBox(kNoElephant);
    frmContents& contents = fw::Get<frmContents>();
    // Like the first query, this asks the contents window's choice. Over one chapter it binds this
    // window's txtK.
    rs = data::IsAllChapters(contents.txtK->Text()) ? KT9D.SQLSelect(study::kWholeBankInOrder)
                                                     : KT9D.SQLSelect(kChapterInOrder, txtK->Text().toUpper());
    UpdateDisplay();
    // The contents window comes forward, but this window stays open and goes on to StandOnShownRow
    // with the reloaded set.
    contents.Show();
  }
  // Reached by every path that did not leave, including the Elephant fallback.
  StandOnShownRow();
}

// Each handler runs its own selection and returns false.
bool frmMain::cmdUnanswered_Action(fw::EventArgs&) {
  RunSelection(kUnanswered);
  return false;
}
bool frmMain::cmdElephant_Action(fw::EventArgs&) {
  RunSelection(kElephant);
  return false;
}
bool frmMain::cmdResume3_Action(fw::EventArgs&) {
  RunSelection(kIncorrect);
  return false;
}
// Scope::Chapter: always the chapter statement, whatever either selector holds.
bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() {
  RunSelection(kIncorrectChapter);
  return false;
}
bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() {
  RunSelection(kIncorrectAll);
  return false;
}
bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() {
  RunSelection(kElephantChapter);
  return false;
}
bool frmMain::_QuestionsAllElephant_Action() {
  RunSelection(kElephantAll);
  return false;
}
bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action() {
  RunSelection(kLevel1);
  return false;
}
bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action() {
  RunSelection(kLevel2);
  return false;
}
bool frmMain::_QuestionsResetToDisplayBothLevels_Action() {
  RunSelection(kBothLevels);
  return false;
}
bool frmMain::_QuestionsOrderQuestions_Action() {
  RunSelection(kOrder);
  return false;
}
bool frmMain::_QuestionsRamdomizeQuestions_Action() {
  RunSelection(kRandomOrder);
  return false;
}

// ---- review ----

void frmMain::ShowReviewUnlessAllChapters() {
  // When the session selector means all chapters, review is refused: a message appears and no
  // review window opens.
  if (data::IsAllChapters(txtK->Text())) {
    fw::MsgBox(
        "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");
    return;
  }
  fw::Get<frmRead>().Show();
}

bool frmMain::cmdReview1_Action(fw::EventArgs&) {
  ShowReviewUnlessAllChapters();
  return false;
}
bool frmMain::cmdReview_Action(fw::EventArgs&) {
  ShowReviewUnlessAllChapters();
  return false;
}
// The session's opening hides this item over all chapters.
bool frmMain::_OptionsReviewMode_Action() {
  // Unlike the two review buttons, this item does no all-chapters check.
  fw::Get<frmRead>().Show();
  return false;
}

void frmMain::RegisterStudyModeMenus() {
  // Menu item names paired with the handlers that take no arguments. The last eight pairs are the
  // clear and random commands.
  const std::pair<const char*, bool (frmMain::*)()> items[] = {
      {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
       &frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action},
      {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
       &frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action},
      {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
       &frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action},
      {"QuestionsAllElephant", &frmMain::_QuestionsAllElephant_Action},
      {"QuestionsDisplayLevel1QuestionsOnly", &frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action},
      {"QuestionsDisplayLevel2QuestionsOnly", &frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action},
      {"QuestionsResetToDisplayBothLevels", &frmMain::_QuestionsResetToDisplayBothLevels_Action},
      {"QuestionsOrderQuestions", &frmMain::_QuestionsOrderQuestions_Action},
      {"QuestionsRamdomizeQuestions", &frmMain::_QuestionsRamdomizeQuestions_Action},
      {"OptionsReviewMode", &frmMain::_OptionsReviewMode_Action},
      {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
       &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action},
      {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
       &frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action},
      {"ClearAllElephantMemory", &frmMain::_ClearAllElephantMemory_Action},
      {"ClearElephantChapter", &frmMain::_ClearElephantChapter_Action},
      {"ClearMarkers", &frmMain::_ClearMarkers_Action},
      {"RandomFromCurrent", &frmMain::_RandomFromCurrent_Action},
      {"RandomAll", &frmMain::_RandomAll_Action},
      {"RandomMultiple", &frmMain::_RandomMultiple_Action},
  };
  // The pointer is copied into h because a C++17 lambda cannot capture a structured binding. Each
  // lambda calls its member on this and hands the bool back to OnMenu.
  for (const auto& [name, handler] : items) OnMenu(QString::fromUtf8(name), [this, h = handler] { return (this->*h)(); });
}
