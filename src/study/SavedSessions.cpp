// Saved sessions: "CL" copies the set on show, with the session's counts, its start and
// the question shown, into table Clone under a new number; "R" opens the panel that
// lists the saved sessions, resumes one where it was saved (its answers then go into
// the saved rows) and deletes one or all. Also the older resume from table Recall.

#include "data/Vocabulary.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "study/QuestionColumns.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {

const QString kClone = QStringLiteral("Clone");

QString ResumeQuestion(const QString& number) {
  return "Are you sure you would like to resume Saved Session " + number + "? ";
}

// Walks a set from its first row to the first whose column holds the text; a text no row
// holds leaves it on its first row.
void StandOnFirst(const fw::RecordSetPtr& set, const QString& column, const QString& text) {
  set->MoveFirst();
  while (!set->Eof() && set->Field(column) != text) set->MoveNext();
  if (set->Eof()) set->MoveFirst();
}

}  // namespace

// ---- saving ----

bool frmMain::cmdClone_Action(fw::EventArgs&) {
  SetMouseCursor(fw::cursors::kWait);
  txtLastClone->SetText(txtCall->Text());
  lblB->SetText(study::NumberText(data::ToInt(txtSet->Text())));

  // The number follows the last row in storage order.
  cl = KT9D.SQLSelect("select Bookmark from Clone ORDER BY rowid DESC LIMIT 1");
  txtCloneNum->SetText(cl->Field("Bookmark"));
  const long long number = txtCloneNum->Text().isEmpty() ? 1 : static_cast<long long>(data::ToInt(txtCloneNum->Text())) + 1;
  txtCloneNum->SetText(study::NumberText(number));

  rs->MoveFirst();
  UpdateDisplay();
  // The whole session in one transaction: saved completely or not at all.
  fw::Transaction save(KT9D);
  bool stored = save.Open();
  while (stored && !rs->Eof()) {
    const std::pair<const char*, fw::RectControl*> columns[] = {
        {"Question", txtQuestion}, {"Answer", txtAnswer}, {"QNUM", txtQNUM},      {"Call", txtCall},
        {"A", txtA},               {"B", txtB},           {"C", txtC},            {"D", txtD},
        {"Chapter", txtChapter},   {"Memo", txtNotes},    {"Right", txtCorrect},  {"Wrong", txtIncorrect},
        {"Date", lblDate},         {"Time", lblTime},     {"Picture", txtImage},  {"Video", txtVideo},
        {"Score", txtScore},       {"Bookmark", txtCloneNum}, {"MarkLast", txtLastClone}, {"Teach", txtTeach},
    };
    fw::DatabaseRecord row;
    for (const auto& [column, field] : columns) row.Column(QString::fromUtf8(column), field->Text().trimmed());
    stored = KT9D.InsertRecord("Clone", row);
    if (!stored) break;  // the engine's reason stays the last error until the student is told
    rs->MoveNext();
    ShowQuestionFields();  // each question is shown as it is copied
  }
  stored = stored && save.Commit();

  const auto backOnFirst = [this] {
    rs->MoveFirst();
    UpdateDisplay();
    StandOnShownRow();
  };
  if (stored) {
    backOnFirst();
    fw::MsgBox("Cloning Operation Completed");
  } else {
    // The display's own reads would clear the engine's reason: it is taken first.
    fw::TellWriteFailed(KT9D, backOnFirst);
  }
  SetMouseCursor(fw::cursors::kArrow);
  return false;
}

// ---- the panel ----

bool frmMain::cmdRecall_Action(fw::EventArgs&) {
  cmdCancel1->Push();
  Canvas1->SetVisible(false);
  GroupBox14->SetVisible(false);
  cmdRecall->SetEnabled(false);
  cmdClone->SetEnabled(false);
  CanRecall->SetVisible(true);

  List2->DeleteAllRows();
  const char* const headings[] = {"ID", "Time", "Date", "Chapter", "Score"};
  for (int c = 0; c < 5; ++c) List2->SetHeading(c, QString::fromUtf8(headings[c]));

  // One row per session, from its first row; an empty table gives one empty row.
  fw::RecordSetPtr saved = KT9D.SQLSelect("select Bookmark, Time, Date, Chapter, Score from Clone ORDER BY rowid");
  auto addRow = [this, &saved] {
    List2->AddRow(QStringList{saved->Field("Bookmark"), saved->Field("Time"), saved->Field("Date"),
                              saved->Field("Chapter"), saved->Field("Score")});
    txtLook->SetText(saved->Field("Bookmark"));
  };
  addRow();
  for (; !saved->Eof(); saved->MoveNext()) {
    if (saved->Field("Bookmark") != txtLook->Text()) addRow();
  }
  txtID->SetText("");
  txtChapter2->SetText("");
  cmdLoad->SetEnabled(false);
  cmdDelete2->SetEnabled(false);
  return false;
}

bool frmMain::List2_Change(fw::EventArgs&) {
  const int row = List2->ListIndex();
  txtID->SetText(row >= 0 ? List2->Cell(row, 0) : QString());
  txtChapter2->SetText(row >= 0 ? List2->Cell(row, 3) : QString());
  const bool chosen = !txtChapter2->Text().isEmpty();
  cmdLoad->SetEnabled(chosen);
  cmdDelete2->SetEnabled(chosen);
  return false;
}

bool frmMain::List2_DoubleClick(fw::EventArgs&) {
  cmdLoad->Push();
  return false;
}

bool frmMain::List2_MouseEnter(fw::EventArgs&) {
  List2->SetMouseCursor(fw::cursors::kPointingFinger);
  return false;
}

bool frmMain::CanRecall_MouseEnter(fw::EventArgs&) {
  CanRecall->SetMouseCursor(fw::cursors::kArrow);
  return false;
}

// Resumes the chosen session on its own rows, at the question it was saved on.
bool frmMain::cmdLoad_Action(fw::EventArgs&) {
  if (!fw::AskYesNo(ResumeQuestion(txtID->Text()))) return false;
  rs = KT9D.SQLSelect("SELECT * FROM Clone WHERE UPPER(Bookmark) = ? ORDER BY rowid", txtID->Text().toUpper());
  txtCloneTell->SetText(kClone);
  UpdateDisplay();
  StandOnFirst(rs, "Call", txtLastClone->Text());
  UpdateDisplay();
  StandOnShownRow();
  CanRecall->SetVisible(false);
  GroupBox14->SetVisible(true);
  Canvas1->SetVisible(true);
  cmdRecall->SetEnabled(true);
  cmdClone->SetEnabled(true);
  txtK->SetText(txtChapter->Text());
  cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());
  return false;
}

// Deletes the chosen session's rows; the set on show stays as it is.
bool frmMain::cmdDelete2_Action(fw::EventArgs&) {
  if (!fw::AskYesNo("Do you really want to delete Session ID " + txtID->Text() + "? ")) return false;
  const bool deleted = fw::StoreWhole(
      KT9D, [&] { return KT9D.SQLExecute("DELETE FROM Clone WHERE UPPER(Bookmark) = ?", txtID->Text().toUpper()); });
  if (!deleted) return false;
  const int row = List2->ListIndex();
  if (row >= 0) List2->RemoveRow(row);
  List2->SetListIndex(-1);
  txtID->SetText("");
  txtChapter2->SetText("");
  cmdLoad->SetEnabled(false);
  cmdDelete2->SetEnabled(false);
  return false;
}

bool frmMain::cmdDeleteAll_Action(fw::EventArgs&) {
  if (!fw::AskYesNo("Do you really want to delete all save Sessions? ")) return false;
  if (!fw::StoreWhole(KT9D, [&] { return KT9D.SQLExecute("DELETE FROM Clone"); })) return false;
  List2->DeleteAllRows();
  txtID->SetText("");
  txtChapter2->SetText("");
  cmdLoad->SetEnabled(false);
  cmdDelete2->SetEnabled(false);
  return false;
}

bool frmMain::cmdCancel2_Action(fw::EventArgs&) {
  CanRecall->SetVisible(false);
  GroupBox14->SetVisible(true);
  Canvas1->SetVisible(true);
  cmdClone->SetEnabled(true);
  cmdRecall->SetEnabled(true);
  return false;
}

// The older resume from table Recall (its button is never shown).
bool frmMain::cmdOldLoad_Action(fw::EventArgs&) {
  if (!fw::AskYesNo(ResumeQuestion(txtID->Text()))) {
    LeaveUnsaved();
    return false;
  }
  rs2 = KT9D.SQLSelect("SELECT * FROM Recall WHERE UPPER(ID) = ? ORDER BY rowid", txtID->Text().toUpper());
  txtCorrect->SetText(rs2->Field("Correct"));
  txtIncorrect->SetText(rs2->Field("Incorrect"));
  txtScore->SetText(rs2->Field("Score"));
  txtCount1->SetText(rs2->Field("Count"));
  txtChapter2->SetText(rs2->Field("Chapter"));
  const bool all = data::IsAllChapters(txtChapter2->Text());
  if (all) {
    txtQNUMLook->SetText(rs2->Field("Call"));
    txtK->SetText(data::kAllChapters);
    rs = KT9D.SQLSelect(study::kWholeBankInOrder);
  } else {
    txtQNUMLook->SetText(rs2->Field("QNUM"));
    txtK->SetText(txtChapter2->Text());
    rs = KT9D.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", txtChapter2->Text().toUpper());
  }
  UpdateDisplay();
  StandOnFirst(rs, all ? "Call" : "QNUM", txtQNUMLook->Text());
  UpdateDisplay();
  txtCount->SetText(study::NumberText(rs->RecordCount()));
  StandOnShownRow();
  // Back to the question area, as "Load" does.
  cmdCancel2->Push();
  return false;
}
