/*
 * Runs the narrative review window over table Recall, whose rows are listed by Chapter and shown
 * by Chapter and Time. rs holds the current selection: Event_Open and SelectAll load every row,
 * and List1_Change narrows it to the chosen title. UpDateDisplay hands the current row to mEdit
 * and records its rowid in mShownRow. Update either adds a row through mEdit or rewrites the row
 * mShownRow names. Delete removes rows by title, then drops the matching list row, with
 * mRemovingRow muting the Change that removal raises.
 */
#include "practice/frmReview.h"

#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "practice/PracticeDesigns.h"
#include "speller/RedozUvudoriTA.h"
#include "study/Scoring.h"
#include "terms/LibraryEditing.h"

namespace {

// Every Recall row in storage order, the settings row first, with its rowid.
const QString kAllRows = QStringLiteral("SELECT rowid AS RID, * FROM Recall ORDER BY rowid");
// Titles can repeat. These rows come in storage order, and the title is compared uppercased on
// both sides, so case is ignored.
const QString kTitleRows = QStringLiteral("SELECT rowid AS RID, * FROM Recall WHERE UPPER(Chapter) = ? ORDER BY rowid");

const QString kChangeMode = QStringLiteral("txtLook");

const QString kSettingsRowKept =
    QStringLiteral("The first entry holds the student's name and the program's settings; it is not changed here.");
const QString kNoReviewShown = QStringLiteral("No review is shown. Choose a review in the list, then press Update.");
const QString kSettingsRowNotDeleted =
    QStringLiteral("The first entry holds the student's name and the program's settings; it cannot be deleted.");

}  // namespace

void frmReview::Layout() {
  SetTitle("Larkspoint Chapter Review");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(false);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetSize(1115, 566);
  SetResizeable(false);
  SetPlacement(2);  // centred on the main screen
  SetBackColor(Qt::white);
  SetHasBackColor(true);
  SetVisibleAtCreation(true);
}

void frmReview::CreateControls() {
  // Registered before the design is applied, since the design gives txtDef and txtTerm this kind.
  RedozUvudoriTA::RegisterKind();
  ApplyDesign(ReviewWindowDesign());
  Bind(List1, "List1");
  Bind(txtDef, "txtDef");
  Bind(txtTerm, "txtTerm");
  Bind(StaticText1, "StaticText1");
  Bind(txtK, "txtK");
  Bind(Canvas1, "Canvas1");
  Bind(lblTerm, "lblTerm");
  Bind(lblDef, "lblDef");
  Bind(GroupBox1, "GroupBox1");
  Bind(cmdUnlock, "cmdUnlock");
  Bind(cmdNew, "cmdNew");
  Bind(cmdSave, "cmdSave");
  Bind(cmdDelete, "cmdDelete");
  Bind(PushButton1, "PushButton1");
  Bind(cmdExit, "cmdExit");
  Bind(txtLook, "txtLook");
  Bind(txtCount, "txtCount");
  Bind(cmdRead, "cmdRead");
  Bind(StaticText2, "StaticText2");
  Bind(StaticText3, "StaticText3");

  Wire("List1", fw::events::kChange, [this] { List1_Change(); });
  Wire("txtDef", fw::events::kKeyUp, [this] { txtDef_KeyUp(); });
  Wire("txtTerm", fw::events::kKeyUp, [this] { txtTerm_KeyUp(); });
  Wire("GroupBox1", fw::events::kKeyDown, [this](fw::EventArgs& e) { return GroupBox1_KeyDown(e); });
  Wire("cmdUnlock", fw::events::kAction, [this] { cmdUnlock_Action(); });
  Wire("cmdNew", fw::events::kAction, [this] { cmdNew_Action(); });
  Wire("cmdSave", fw::events::kAction, [this] { cmdSave_Action(); });
  Wire("cmdDelete", fw::events::kAction, [this] { cmdDelete_Action(); });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });

  mEdit = {txtTerm, txtDef, lblTerm, lblDef, cmdUnlock, cmdNew, cmdSave, cmdDelete, txtCount, txtLook};

  // The design's tab order: the two fields, the list, the buttons of the group, the count
  // and Read (hidden fields are passed over).
  SetFocusOrder({"txtDef", "txtTerm", "List1", "txtK", "cmdUnlock", "cmdNew", "cmdSave", "cmdDelete", "PushButton1",
                 "cmdExit", "txtLook", "txtCount", "cmdRead"});
}

void frmReview::SelectAll() { rs = KT9D.SQLSelect(kAllRows); }

// Runs its own full select, so rs and the shown row are left alone. The first row in rowid order
// is the settings row, so with rowids 1, 4 and 7 it returns 1, and an empty table gives -1.
int64_t frmReview::SettingsRow() {
  fw::RecordSetPtr first = KT9D.SQLSelect(kAllRows);
  return first->RecordCount() > 0 ? first->Field("RID").toLongLong() : -1;
}

void frmReview::Event_Open() {
  terms::Reconnect(KT9D);
  txtDef->SetReadOnly(false);
  txtTerm->SetReadOnly(false);
  SelectAll();
  // Every row is listed, the settings row first at index 0, which RemoveListRow relies on. The
  // loop leaves rs at its end, so MoveFirst brings it back and the settings row is what
  // UpDateDisplay first shows.
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) List1->AddRow(rs->Field("Chapter"));
  rs->MoveFirst();
  UpDateDisplay();
  txtCount->SetText(study::NumberText(rs->RecordCount()));
}

void frmReview::UpDateDisplay() {
  // A selection that found no row shows empty fields.
  mEdit.Show(rs->Field("Chapter"), rs->Field("Time"));
  // Off any row, mShownRow becomes -1, so ChangeReview refuses a change-Update after an empty
  // selection.
  const bool onRow = !rs->Eof() && !rs->Bof();
  mShownRow = onRow ? rs->Field("RID").toLongLong() : -1;
}

void frmReview::List1_Change() {
  if (mRemovingRow) return;  // a Delete taking its row away is no choice
  cmdDelete->SetEnabled(true);
  terms::Reconnect(KT9D);
  txtK->SetText(List1->Text());
  // rs now holds every row carrying the chosen title, whatever its case.
  rs = KT9D.SQLSelect(kTitleRows, txtK->Text().toUpper());
  UpDateDisplay();
  // A review chosen after an addition is changed, not added again.
  txtLook->SetText(kChangeMode);
}

void frmReview::txtTerm_KeyUp() { lblTerm->SetText(txtTerm->Text()); }

void frmReview::txtDef_KeyUp() { mEdit.TextKeyUp(); }

bool frmReview::GroupBox1_KeyDown(fw::EventArgs&) { return false; }

void frmReview::cmdUnlock_Action() { mEdit.ToggleLock(); }

void frmReview::cmdNew_Action() { mEdit.StartNew(); }

void frmReview::cmdSave_Action() {
  if (mEdit.AddMode())
    AddReview();
  else
    ChangeReview();
}

void frmReview::AddReview() {
  SelectAll();
  if (!mEdit.Add(KT9D, "Recall", "Chapter", "Time", List1)) return;
  // On success the new row's rowid becomes the shown row; when Add fails, nothing here changes.
  mShownRow = KT9D.LastRowID();
  // The addition ends the add mode: a later Update changes the review just added.
  txtLook->SetText(kChangeMode);
}

// Refused when no row is shown or when the shown row is the settings row. Otherwise the trimmed
// title and text are written over that rowid inside StoreWhole, and List1 keeps its old title
// text.
void frmReview::ChangeReview() {
  if (mShownRow < 0) {
    fw::MsgBox(kNoReviewShown);
    return;
  }
  if (mShownRow == SettingsRow()) {
    fw::MsgBox(kSettingsRowKept);
    return;
  }
  mEdit.SwitchButtons(true, false, true);
  fw::StoreWhole(KT9D, [&] {
    return KT9D.SQLExecute("UPDATE Recall SET Chapter = ?, Time = ? WHERE rowid = ?", txtTerm->Text().trimmed(),
                           txtDef->Text().trimmed(), QString::number(mShownRow));
  });
}

void frmReview::cmdDelete_Action() {
  if (List1->ListIndex() < 0) return;  // nothing chosen: nothing asked, nothing deleted
  // The title comes from txtTerm, not the list, so an edited title field decides which rows are
  // matched and which list row is removed.
  const QString title = txtTerm->Text();
  if (!fw::AskYesNo("Do you really want to delete definition " + title + "? ")) return;
  rs = KT9D.SQLSelect(kTitleRows, title.toUpper());
  // When no row matches, nothing is deleted, yet the count, the Delete button and the shown row
  // are still reset below.
  if (rs->RecordCount() > 0) {
    if (rs->Field("RID").toLongLong() == SettingsRow()) {
      fw::MsgBox(kSettingsRowNotDeleted);
      return;
    }
    if (!fw::StoreWhole(KT9D, [&] { return rs->DeleteRecord(); })) return;
    RemoveListRow(title);
  }
  SelectAll();
  txtCount->SetText(study::NumberText(rs->RecordCount()));
  cmdDelete->SetEnabled(false);
  // The fields keep the deleted review; Update has nothing to change until a choice.
  mShownRow = -1;
}

// mRemovingRow stays true across RemoveRow so that List1_Change ignores the Change it raises. The
// selected row is taken when its text matches; otherwise the search starts at 1. With rows
// Settings, Airway and Trauma, Trauma selected and title trauma, row 2 goes; with title airway
// instead, the scan finds row 1.
void frmReview::RemoveListRow(const QString& title) {
  mRemovingRow = true;
  const QString key = title.toUpper();
  int row = List1->ListIndex();
  if (row < 0 || List1->List(row).toUpper() != key) {
    row = -1;
    // Row 0 lists the settings row, which is never deleted here.
    for (int i = 1; i < List1->ListCount() && row < 0; ++i)
      if (List1->List(i).toUpper() == key) row = i;
  }
  if (row >= 0) List1->RemoveRow(row);
  mRemovingRow = false;
}

void frmReview::PushButton1_Action() { txtDef->Paste(); }

void frmReview::cmdRead_Action() { mEdit.ReadAloud(); }

void frmReview::cmdExit_Action() {
  // Set before Close so that Event_Close, if Close raises it, does not silence speech and show the
  // contents window a second time.
  mLeaving = true;
  fw::Speak(" ", true);
  Close();
  fw::Get<frmContents>().Show();
}

void frmReview::Event_Close() {
  // The close box leaves as Exit does: speech silenced, the contents window shown again.
  if (mLeaving) return;
  mLeaving = true;
  fw::Speak(" ", true);
  fw::Get<frmContents>().Show();
}
