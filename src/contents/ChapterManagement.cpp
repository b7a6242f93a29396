// The chapter panel of the contents window: add, delete, rename, merge and copy
// chapters. Every operation works on the chapter selected in the chapter list (never on
// the other fields that name a chapter, which disagree after "Select All Chapters", a
// Save or a finished session), writes names trimmed, finds chapters by name without
// regard to blanks at the ends or letter case, and makes its changes in one transaction
// on the window's connection, so a chapter's questions, results rows, Chapters row and
// list row change together or not at all.


#include "contents/ChapterNames.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"

namespace {

const QString kCR = QStringLiteral("\r");

// Every Chapter value a table holds (each spelling once), in storage order.
QStringList StoredChapterNames(fw::Database& db, const QString& table) {
  QStringList out;
  // The table is one of the program's own names, never user text.
  fw::RecordSetPtr rs = db.SQLSelect("SELECT DISTINCT Chapter FROM " + table);
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << rs->Field("Chapter");
  return out;
}

// The spellings under which a table keeps the chapter `name`.
QStringList Spellings(fw::Database& db, const QString& table, const QString& name) {
  return contents::MatchingChapterNames(StoredChapterNames(db, table), name);
}

bool DeleteChapterRows(fw::Database& db, const QString& table, const QString& name) {
  for (const QString& s : Spellings(db, table, name))
    if (!db.SQLExecute("DELETE FROM " + table + " WHERE Chapter = ?", s)) return false;
  return true;
}

bool RenameChapterRows(fw::Database& db, const QString& table, const QString& from, const QString& to) {
  for (const QString& s : Spellings(db, table, from))
    if (!db.SQLExecute("UPDATE " + table + " SET Chapter = ? WHERE Chapter = ?", to, s)) return false;
  return true;
}

// The stored name of the chapter `typed` names; "" when there is none.
QString FindChapter(fw::Database& db, const QString& typed) {
  const QStringList found = Spellings(db, QStringLiteral("Chapters"), typed);
  return found.isEmpty() ? QString() : found.first();
}

// The name that makes `name` taken: the stored chapter it matches, or the whole bank's
// selector, which no chapter may be named.
QString TakenName(const QStringList& existing, const QString& name) {
  const QStringList found = contents::MatchingChapterNames(existing, name);
  return found.isEmpty() ? data::kAllChapters : found.first();
}

}  // namespace

QString frmContents::ChosenListChapter() const { return List1->Text(); }

// ---- modes ----

void frmContents::cmdNew_Action() {
  lblSource->SetText("Enter New Chapter Name Below");
  txtNewChapter->SetText("");
  txtNewChapter->SetEnabled(true);
  txtNewChapter->SetFocus();
  cmdNew->SetEnabled(false);
  cmdSave->SetEnabled(true);
  cmdDelete->SetEnabled(false);
}

namespace {
void EnterOperationMode(frmContents& w, const QString& op) {
  w.lblSelect->SetText(op);
  w.lblSource->SetText("Source Chapter");
  w.lblDes->SetVisible(true);
  w.txtRename->SetVisible(true);
  w.cmdRename->SetVisible(true);
  w.cmdRename->SetEnabled(true);
  w.cmdNew->SetEnabled(false);
  w.cmdDelete->SetEnabled(false);
  w.cmdInput->SetEnabled(false);
  w.cmdMerge->SetEnabled(false);
  w.cmdCopy->SetEnabled(false);
  w.txtRename->SetFocus();
}
}  // namespace

void frmContents::cmdInput_Action() { EnterOperationMode(*this, "Rename"); }
void frmContents::cmdMerge_Action() { EnterOperationMode(*this, "Merge"); }
void frmContents::cmdCopy_Action() { EnterOperationMode(*this, "Copy"); }

void frmContents::cmdCancel_Action() {
  lblSelect->SetText("");
  lblSource->SetText("Source");
  lblDes->SetVisible(false);
  txtRename->SetText("");
  txtRename->SetVisible(false);
  cmdRename->SetVisible(false);
  cmdNew->SetEnabled(true);
  cmdDelete->SetEnabled(true);
  cmdInput->SetEnabled(true);
  cmdMerge->SetEnabled(true);
  cmdCopy->SetEnabled(true);
  List1->SetFocus();
}

// ---- Save ----

void frmContents::cmdSave_Action() {
  // A fresh connection for the new chapter, as the window keeps one per write session.
  fw::Database fresh;
  data::OpenStudyDatabase(fresh);  // does not return when the file cannot be opened
  KT9D = fresh;

  const QString name = contents::StoredChapterName(txtNewChapter->Text());
  const QStringList existing = StoredChapterNames(KT9D, "Chapters");
  switch (contents::CheckChapterName(name, existing)) {
    case contents::NameVerdict::Empty:
      fw::MsgBox("Please type your new chapter name in the box.");
      txtNewChapter->SetFocus();
      return;
    case contents::NameVerdict::Taken:
      fw::MsgBox("You already have a chapter named " + TakenName(existing, name) + ". Please choose another name.");
      txtNewChapter->SetFocus();
      return;
    case contents::NameVerdict::Ok:
      break;
  }
  const bool ok = fw::StoreWhole(KT9D, [&] {
    fw::DatabaseRecord r;
    r.Column("Chapter", name);
    r.Column("Line", "E");
    return KT9D.InsertRecord("Chapters", r);
  });
  if (!ok) return;
  List1->AddRow(name);
  cmdSave->SetEnabled(false);
  cmdNew->SetEnabled(true);
  cmdDelete->SetEnabled(true);
}

// ---- Delete Chapter ----

void frmContents::DeleteRemember() {
  if (!DeleteChapterRows(KT9D, "Remember", ChosenListChapter())) mRowsOk = false;
}

void frmContents::cmdDelete_Action() {
  const QString chapter = ChosenListChapter();
  if (chapter.isEmpty()) {
    fw::MsgBox("Please select a chapter on the list to delete.");
    return;
  }
  if (!fw::AskYesNo("Do you really want to delete chapter " + chapter +
                    "? This process will remove not only the chapter, but all the questions associated with "
                    "this chapter.  This process cannot be undone."))
    return;
  const bool ok = fw::StoreWhole(KT9D, [&] {
    mRowsOk = true;
    DeleteRemember();
    return mRowsOk && DeleteChapterRows(KT9D, "Questions", chapter) && DeleteChapterRows(KT9D, "Chapters", chapter);
  });
  if (!ok) return;
  // Every list row of the chapter goes (the selected one, and any older spelling).
  for (int row = List1->ListCount() - 1; row >= 0; --row)
    if (contents::SameChapterName(List1->List(row), chapter)) List1->RemoveRow(row);
  // Removing the row would leave a neighbouring chapter chosen that the user never
  // picked; the choice becomes the whole bank instead, with no row selected.
  List1->SetListIndex(-1);
  fw::EventArgs none;
  Reset_MouseDown(none);
  cmdDelete->SetEnabled(false);
}

// ---- Commit: Rename, Merge, Copy ----

void frmContents::cmdRename_Action() {
  const QString op = lblSelect->Text();
  bool done = false;
  if (op == "Copy") {
    CallCopy();
    done = mChapterOpDone;
  } else if (op == "Rename") {
    done = RunRename();
  } else {
    done = RunMerge();
  }
  mChapterOpDone = done;
}

void frmContents::CallCopy() { mChapterOpDone = RunCopy(); }

void frmContents::CheckList() { txtCheck->SetText(FindChapter(KT9D, txtRename->Text())); }

void frmContents::LoadList() {
  List1->DeleteAllRows();
  rs = KT9D.SQLSelect("select ID, Chapter, Line from Chapters");
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) List1->AddRow(rs->Field("Chapter"));
}

void frmContents::RenameRemember() {
  if (!RenameChapterRows(KT9D, "Remember", ChosenListChapter(),
                         contents::StoredChapterName(txtRename->Text())))
    mRowsOk = false;
}

bool frmContents::RunRename() {
  const QString chapter = ChosenListChapter();
  const QString destination = txtRename->Text();
  if (chapter.isEmpty()) {
    fw::MsgBox("Please select a chapter on the list to rename.");
    return false;
  }
  if (contents::StoredChapterName(destination).isEmpty()) {
    fw::MsgBox("Please type your new chapter name in the box.");
    txtRename->SetFocus();
    return false;
  }
  if (!fw::AskYesNo("Do you really want to rename chapter " + chapter + " to " + destination + "? ")) {
    cmdCancel->Push();
    return false;
  }
  CheckList();
  const QStringList existing = StoredChapterNames(KT9D, "Chapters");
  if (contents::CheckChapterName(destination, existing, chapter) == contents::NameVerdict::Taken) {
    fw::MsgBox("You have a chapter named  " + TakenName(existing, destination) +
               " If you would like to merge these chapters, please click on the Merge Button.");
    cmdCancel->Push();
    return false;
  }
  const QString newName = contents::StoredChapterName(destination);
  const bool ok = fw::StoreWhole(KT9D, [&] {
    mRowsOk = true;
    if (!RenameChapterRows(KT9D, "Questions", chapter, newName)) return false;
    RenameRemember();
    // The last session's chapter follows, so resuming it finds the chapter; saved
    // sessions keep the name they were saved under.
    return mRowsOk && RenameChapterRows(KT9D, "Chapters", chapter, newName) &&
           RenameChapterRows(KT9D, "Settings1", chapter, newName);
  });
  if (!ok) {
    cmdCancel->Push();
    return false;
  }
  LoadList();
  // The choice follows the chapter to its new name, so the window never names a
  // chapter that no longer exists.
  for (int row = 0; row < List1->ListCount(); ++row) {
    if (List1->List(row) == newName) {
      List1->SetListIndex(row);
      break;
    }
  }
  cmdCancel->Push();
  return true;
}

bool frmContents::CreateDestination(fw::PushButton* modeButton) {
  const QString destination = txtRename->Text();
  const QString source = ChosenListChapter();
  cmdNew->SetEnabled(true);
  cmdSave->SetEnabled(true);
  txtNewChapter->SetText(destination);
  cmdNew->Push();
  txtNewChapter->SetText(destination);
  cmdSave->Push();
  // Save refused or failed (its message has been shown): no second run.
  if (FindChapter(KT9D, destination).isEmpty()) return false;
  txtNewChapter->SetText(source);
  modeButton->SetEnabled(true);
  modeButton->Push();
  mChapterOpDone = false;
  cmdRename->Push();
  if (!mChapterOpDone) return false;
  if (modeButton == cmdCopy)
    fw::MsgBox(" Chapter " + destination + " has been created." + kCR + "All " + source +
               " questions have been copied to " + destination);
  else
    fw::MsgBox(" Chapter " + destination + " has been created." + kCR + "All " + source +
               " questions have been merged with " + destination + " questions.");
  return true;
}

namespace {
bool AskToCreate(const QString& destination) {
  return fw::AskYesNo("You have no chapter named " + destination + "." + kCR + "Would you like me to create it for you?");
}
}  // namespace

std::optional<bool> frmContents::CheckDestination(const QString& chapter, const QString& destination,
                                                  const QString& noChapterText, fw::PushButton* modeButton) {
  if (chapter.isEmpty()) {
    fw::MsgBox(noChapterText);
    return false;
  }
  if (contents::StoredChapterName(destination).isEmpty()) {
    fw::MsgBox("Please type in your detination chapter.");
    txtRename->SetFocus();
    return false;
  }
  CheckList();
  if (txtCheck->Text().isEmpty()) {
    if (!AskToCreate(destination)) return false;
    return CreateDestination(modeButton);
  }
  return std::nullopt;
}

bool frmContents::RunMerge() {
  const QString chapter = ChosenListChapter();
  const QString destination = txtRename->Text();
  if (const auto done = CheckDestination(chapter, destination,
                                         "Please select a chapter from the list to move questions from", cmdMerge))
    return *done;
  if (!fw::AskYesNo("Do you really want to merge chapter " + chapter + " with " + destination + "? ")) {
    cmdCancel->Push();
    return false;
  }
  // The questions join the destination under its stored name.
  const QString target = txtCheck->Text();
  if (!fw::StoreWhole(KT9D, [&] { return RenameChapterRows(KT9D, "Questions", chapter, target); })) {
    cmdCancel->Push();
    return false;
  }
  cmdCancel->Push();
  return true;
}

bool frmContents::RunCopy() {
  const QString chapter = ChosenListChapter();
  const QString destination = txtRename->Text();
  if (!fw::AskYesNo("Are you sure you want to copy the questions from " + chapter + " to " + destination + "?"))
    return false;
  if (const auto done =
          CheckDestination(chapter, destination, "Please select a chapter on the list to copy.", cmdCopy))
    return *done;
  const QString target = txtCheck->Text();
  static const char* const kCopied[] = {"Question", "Answer", "QNUM", "Call", "A",     "B",
                                        "C",        "D",      "Memo", "Remember", "Teach", "FF"};
  const bool ok = fw::StoreWhole(KT9D, [&] {
    // Every source row is read before the first copy is written, so a copy into the
    // chapter itself copies each question once.
    std::vector<fw::RecordSetPtr> sources;
    for (const QString& s : Spellings(KT9D, "Questions", chapter))
      sources.push_back(KT9D.SQLSelect("SELECT * FROM Questions WHERE Chapter = ? ORDER BY ID", s));
    for (const fw::RecordSetPtr& set : sources) {
      for (set->MoveFirst(); !set->Eof(); set->MoveNext()) {
        fw::DatabaseRecord r;
        for (const char* column : kCopied) r.Column(column, set->Field(column));
        r.Column("Chapter", target);
        if (!KT9D.InsertRecord("Questions", r)) return false;
      }
    }
    return true;
  });
  if (!ok) {
    cmdCancel->Push();
    return false;
  }
  fw::MsgBox("Mission Accomplished" + kCR + "All questions have been copied from " + chapter + " to " + destination +
             ".");
  cmdCancel->Push();
  return true;
}
