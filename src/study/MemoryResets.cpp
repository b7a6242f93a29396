// Resetting what the question bank remembers of the student's answers: the question
// memory (with the unanswered marks and, from the memory group's button, the chapters'
// high scores), the Elephant memory, the Snoop memory and the question markers. Every
// reset but the markers asks first, and each ends asking the student to leave the
// chapter, since the contents window counts the memories anew only then.

#include <array>
#include <vector>

#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "study/frmMain.h"

namespace {

const QString kQuestionMemory = QStringLiteral(
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
const QString kElephantMemory = QStringLiteral(
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the "
    "Standard Question Memory.");
const QString kSnoopMemory = QStringLiteral("The Snoop Memory keeps track of your answer choices for each question.");

const QString kWholeQuestionMemory =
    QStringLiteral("Are you sure you want to delete the Question Memory For The Entire Database? ");
const QString kChapterQuestionMemory =
    QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? ");
const QString kWholeElephant =
    QStringLiteral("Are you sure you want to delete the Elephant Memory For The Entire Database? ");
const QString kChapterElephant = QStringLiteral("Are you sure you want to delete the Elephant Memory For This Chapter? ");
const QString kSnoop = QStringLiteral("Are you sure you want to reset the Snoop Memory? ");

const QString kLeaveChapter = QStringLiteral("Please exit out of chapter for changes to take effect.");

// The question, a blank line and what the memory is for.
QString Question(const QString& first, const QString& explanation) { return first + "\r\r" + explanation; }

enum Reset {
  kMemoryButton = 1, kMemoryWhole, kMemoryChapter, kElephantButton, kElephantWhole, kElephantChapter,
  kSnoopButton, kMarkers,
};

struct StatementReset {
  int command;
  const QString* question;
  const QString* explanation;
  std::vector<const char*> statements;
};

const std::array<StatementReset, 5> kStatementResets = {{
    {kMemoryButton, &kWholeQuestionMemory, &kQuestionMemory,
     {"update Questions set X=''", "update Chapters set Line=''", "update Questions set Remember='R'"}},
    {kMemoryWhole, &kWholeQuestionMemory, &kQuestionMemory,
     {"update Questions set X=''", "update Questions set Remember='R'"}},
    {kElephantButton, &kWholeElephant, &kElephantMemory, {"update Questions set Elephant=''"}},
    {kElephantWhole, &kWholeElephant, &kElephantMemory, {"update Questions set Elephant=''"}},
    {kSnoopButton, &kSnoop, &kSnoopMemory,
     {"update Questions set Snoop=''"}},
}};

}  // namespace

// Whole-table statements, in one transaction committed at once: other windows read the
// reset values straight away, and nothing waits for the session's next commit.
void frmMain::RunStatementReset(int command) {
  for (const StatementReset& r : kStatementResets) {
    if (r.command != command) continue;
    if (!fw::AskYesNo(Question(*r.question, *r.explanation))) return;
    SetMouseCursor(fw::cursors::kWait);
    fw::Transaction reset(KT9D);
    bool stored = reset.Open();
    for (const char* sql : r.statements) stored = stored && KT9D.SQLExecute(QString::fromUtf8(sql));
    stored = stored && reset.Commit();
    SetMouseCursor(fw::cursors::kArrow);
    if (!stored) {
      fw::TellWriteFailed(KT9D);
      return;
    }
    fw::MsgBox(kLeaveChapter);
    return;
  }
}

// A walk over the chapter's questions of every level (or the whole bank for the
// markers), each value passing through its memory field; the walked set stays on show,
// on its first question.
void frmMain::RunRowWalk(int command) {
  const bool markers = command == kMarkers;
  if (!markers) {
    const bool memory = command == kMemoryChapter;
    if (!fw::AskYesNo(memory ? Question(kChapterQuestionMemory, kQuestionMemory)
                             : Question(kChapterElephant, kElephantMemory)))
      return;
    SetMouseCursor(fw::cursors::kWait);
  }
  auto walked = [&] {
    return markers ? KT9D.SQLSelect("SELECT * FROM Questions ORDER BY rowid")
                   : KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid",
                                    txtK->Text().toUpper());
  };
  rs = walked();
  UpdateDisplay();

  fw::Transaction walk(KT9D);
  bool stored = walk.Open();
  for (rs->MoveFirst(); stored && !rs->Eof(); rs->MoveNext()) {
    rs->Edit();
    if (command == kMemoryChapter) {
      txtX->SetText("");
      rs->SetField("X", txtX->Text().trimmed());
      txtRemember->SetText(data::kFlagUnanswered);
      rs->SetField("Remember", txtRemember->Text().trimmed());
    } else if (command == kElephantChapter) {
      txtElephant->SetText("");
      rs->SetField("Elephant", txtElephant->Text().trimmed());
    } else {
      txtRemember->SetText(data::kFlagUnanswered);
      rs->SetField("Remember", txtRemember->Text().trimmed());
    }
    stored = rs->Update();
    if (stored && command == kMemoryChapter) UpdateDisplay();  // each question is shown as it is cleared
  }
  stored = stored && walk.Commit();
  if (!stored) {
    // Nothing was stored. The message rolls the walk back (keeping the engine's reason),
    // then the set is read again, so it shows the questions as the file still holds them.
    if (!markers) SetMouseCursor(fw::cursors::kArrow);
    fw::TellWriteFailed(KT9D);
    rs = walked();
  }

  rs->MoveFirst();
  UpdateDisplay();
  StandOnShownRow();
  if (!markers) SetMouseCursor(fw::cursors::kArrow);
  if (stored) fw::MsgBox(kLeaveChapter);
}

bool frmMain::cmdClearMemory_Action(fw::EventArgs&) {
  RunStatementReset(kMemoryButton);
  return false;
}
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() {
  RunStatementReset(kMemoryWhole);
  return false;
}
bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() {
  RunRowWalk(kMemoryChapter);
  return false;
}
bool frmMain::cmdClearElephant_Action(fw::EventArgs&) {
  RunStatementReset(kElephantButton);
  return false;
}
bool frmMain::_ClearAllElephantMemory_Action() {
  RunStatementReset(kElephantWhole);
  return false;
}
bool frmMain::_ClearElephantChapter_Action() {
  RunRowWalk(kElephantChapter);
  return false;
}
bool frmMain::cmdClearSnoop_Action(fw::EventArgs&) {
  RunStatementReset(kSnoopButton);
  return false;
}
bool frmMain::_ClearMarkers_Action() {
  RunRowWalk(kMarkers);
  return false;
}
