#include "terms/frmTerms.h"

#include "data/StudyDatabase.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "speller/RedozUvudoriTA.h"
#include "study/Scoring.h"
#include "terms/LibraryEditing.h"
#include "terms/TermsDesigns.h"
#include "terms/frmVocab.h"

namespace {

const QString kAllTerms = QStringLiteral("select ID, terms, def, chapter from Terms");
// The first stored row of a term, letter case aside; the term goes in upper-cased.
const QString kTermRows = QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) = ? ORDER BY rowid");
// The search: the student's text, upper-cased, is the whole pattern; their own % and _
// are the only wildcards.
const QString kSearchRows = QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) LIKE ? ORDER BY rowid");

const QString kNotChanged = QStringLiteral(
    "The term was not updated: no stored term is chosen. Choose the term in the list or search for it, then "
    "press Update again.");

}  // namespace

void frmTerms::Layout() {
  SetTitle("Terminology Library");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(true);
  SetResizeable(true);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetSize(1115, 566);
  SetPlacement(2);  // centred on the main screen
  SetBackColor(Qt::white);
  SetHasBackColor(true);
  SetVisibleAtCreation(true);
}

void frmTerms::CreateControls() {
  RedozUvudoriTA::RegisterKind();
  ApplyDesign(TermsWindowDesign());
  Bind(List1, "List1");
  Bind(txtDef, "txtDef");
  Bind(txtTerm, "txtTerm");
  Bind(cmdExit, "cmdExit");
  Bind(txtK, "txtK");
  Bind(Canvas1, "Canvas1");
  Bind(cmdRead, "cmdRead");
  Bind(lblTerm, "lblTerm");
  Bind(lblDef, "lblDef");
  Bind(GroupBox1, "GroupBox1");
  Bind(cmdUnlock, "cmdUnlock");
  Bind(cmdNew, "cmdNew");
  Bind(cmdSave, "cmdSave");
  Bind(cmdDelete, "cmdDelete");
  Bind(txtLook, "txtLook");
  Bind(Canvas2, "Canvas2");
  Bind(cmdCreate, "cmdCreate");
  Bind(txtCount, "txtCount");
  Bind(StaticText1, "StaticText1");
  Bind(PushButton1, "PushButton1");
  Bind(txtSearch, "txtSearch");
  Bind(lblSearch, "lblSearch");

  Wire("List1", fw::events::kChange, [this] { List1_Change(); });
  Wire("txtDef", fw::events::kKeyUp, [this] { txtDef_KeyUp(); });
  Wire("txtTerm", fw::events::kKeyUp, [this] { txtTerm_KeyUp(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });
  Wire("GroupBox1", fw::events::kKeyDown, [this](fw::EventArgs& e) { return GroupBox1_KeyDown(e); });
  Wire("cmdUnlock", fw::events::kAction, [this] { cmdUnlock_Action(); });
  Wire("cmdNew", fw::events::kAction, [this] { cmdNew_Action(); });
  Wire("cmdSave", fw::events::kAction, [this] { cmdSave_Action(); });
  Wire("cmdDelete", fw::events::kAction, [this] { cmdDelete_Action(); });
  Wire("cmdCreate", fw::events::kAction, [this] { cmdCreate_Action(); });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
  Wire("txtSearch", fw::events::kKeyUp, [this] { txtSearch_KeyUp(); });
  Wire("lblSearch", fw::events::kMouseDown, [this](fw::EventArgs& e) { return lblSearch_MouseDown(e); });

  mEdit = {txtTerm, txtDef, lblTerm, lblDef, cmdUnlock, cmdNew, cmdSave, cmdDelete, txtCount, txtLook};

  SetFocusOrder({"txtSearch", "txtTerm", "List1", "txtDef", "cmdExit", "cmdRead", "cmdUnlock", "cmdNew", "cmdSave",
                 "cmdDelete", "cmdCreate", "txtCount"});
}

void frmTerms::Open() {
  ResizeMode(ResizeLive);
  terms::Reconnect(KT9D);
  // Both fields start editable, although the window starts locked.
  txtDef->SetReadOnly(false);
  txtTerm->SetReadOnly(false);
  rs = KT9D.SQLSelect(kAllTerms);
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) List1->AddRow(rs->Field("terms"));
  // The display shows the first stored row, which need not be the first of the sorted list.
  rs->MoveFirst();
  UpDateDisplay();
  List1->SetSortedColumn(0);
  List1->SetColumnSortDirection(0, 0);
  List1->Sort();
  txtCount->SetText(study::NumberText(rs->RecordCount()));
  mShownRowCurrent = true;
}

void frmTerms::UpDateDisplay() {
  mEdit.Show(rs->Field("terms"), rs->Field("def"));
}

void frmTerms::List1_Change() {
  if (mRemovingRow) return;  // a Delete taking the deleted term's row away is no choice
  terms::Reconnect(KT9D);
  cmdDelete->SetEnabled(true);
  txtK->SetText(List1->Text());
  rs = KT9D.SQLSelect(kTermRows, txtK->Text().toUpper());
  UpDateDisplay();
  mShownRowCurrent = true;
}

void frmTerms::txtSearch_KeyUp() {
  rs = KT9D.SQLSelect(kSearchRows, txtSearch->Text().toUpper());
  UpDateDisplay();
  lblSearch->SetText("Click To Clear");
  mShownRowCurrent = true;
}

bool frmTerms::lblSearch_MouseDown(fw::EventArgs&) {
  txtSearch->SetText("");
  lblSearch->SetText("Search");
  return false;
}

void frmTerms::cmdRead_Action() { mEdit.ReadAloud(); }

void frmTerms::cmdUnlock_Action() { mEdit.ToggleLock(); }

void frmTerms::txtTerm_KeyUp() { lblTerm->SetText(txtTerm->Text()); }

void frmTerms::txtDef_KeyUp() { mEdit.TextKeyUp(); }

// The new term is counted at once; the count is taken afresh at a confirmed Delete. The
// mark stays for the window's life: every later Update inserts.
void frmTerms::cmdNew_Action() { mEdit.StartNew(); }

void frmTerms::cmdSave_Action() {
  if (mEdit.AddMode())
    InsertTerm();
  else
    ChangeTerm();
}

void frmTerms::InsertTerm() {
  (void)mEdit.Add(KT9D, "Terms", "Terms", "Def", List1);  // the student was told of a failure
}

void frmTerms::ChangeTerm() {
  // After a confirmed Delete rs stands on the table's first row, not on the shown term;
  // a set without a current row (a search that found nothing) has nothing to change.
  if (!mShownRowCurrent || !rs || rs->Eof() || rs->Bof()) {
    fw::MsgBox(kNotChanged);
    return;
  }
  rs->Edit();
  rs->SetField("Terms", txtTerm->Text().trimmed());
  rs->SetField("Def", txtDef->Text().trimmed());
  if (!fw::StoreWhole(KT9D, [&] { return rs->Update(); })) return;
  mEdit.SwitchButtons(true, false, true);
}

void frmTerms::cmdDelete_Action() {
  const QString term = txtTerm->Text();
  if (!fw::AskYesNo("Do you really want to delete definition " + term + "? ")) return;
  rs = KT9D.SQLSelect("SELECT * FROM Terms WHERE UPPER(Terms) = ? ORDER BY rowid", term.toUpper());
  if (rs->RecordCount() > 0) {
    if (fw::StoreWhole(KT9D, [&] { return rs->DeleteRecord(); })) RemoveDeletedListRow(term);
  }
  rs = KT9D.SQLSelect(kAllTerms);
  txtCount->SetText(study::NumberText(rs->RecordCount()));
  cmdDelete->SetEnabled(false);
  // The display keeps the deleted term while rs holds the whole table.
  mShownRowCurrent = false;
}

void frmTerms::RemoveDeletedListRow(const QString& term) {
  struct Removing {
    bool& flag;
    explicit Removing(bool& f) : flag(f) { flag = true; }
    ~Removing() { flag = false; }
  } removing(mRemovingRow);
  const int selected = List1->ListIndex();
  if (selected < 0) return;  // no row chosen: no list row goes
  const QString key = term.toUpper();
  if (List1->List(selected).toUpper() == key) {
    List1->RemoveRow(selected);
    return;
  }
  // After a search the chosen row can be another term: the deleted term's own row goes.
  for (int i = 0; i < List1->ListCount(); ++i)
    if (List1->List(i).toUpper() == key) {
      List1->RemoveRow(i);
      return;
    }
}

void frmTerms::cmdCreate_Action() { fw::Get<frmVocab>().Show(); }

void frmTerms::cmdExit_Action() { Close(); }

void frmTerms::PushButton1_Action() {
  txtDef->Paste();
  txtDef->SetText(txtDef->Text() + ".");
}

bool frmTerms::GroupBox1_KeyDown(fw::EventArgs&) { return false; }
