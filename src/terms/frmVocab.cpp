#include "terms/frmVocab.h"

#include <climits>

#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/Dialogs.h"
#include "framework/Graphics.h"
#include "framework/Speech.h"
#include "printing/frmBuild.h"
#include "study/Scoring.h"
#include "terms/TermsDesigns.h"

namespace {

const QString kHelpCaption = QStringLiteral("Help");

// The test's count one down from what its field shows, without overflowing.
QString Decremented(const QString& counter) {
  const long long n = data::ToInt(counter);
  return study::NumberText(n <= INT_MIN ? INT_MIN : n - 1);
}

// The program's one upper-casing of a term, blanks around it aside.
QString TermKey(const QString& term) { return term.trimmed().toUpper(); }

// Fills a list with one column of every row of a set and returns how many rows it added.
int FillList(fw::ListBox* list, const fw::RecordSetPtr& rows, const QString& column) {
  int count = 0;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext(), ++count) list->AddRow(rows->Field(column));
  return count;
}

void SortAscending(fw::ListBox* list) {
  list->SetSortedColumn(0);
  list->SetColumnSortDirection(0, 0);
  list->Sort();
}

}  // namespace

void frmVocab::Layout() {
  SetBackdrop(fw::Picture::FromResources("White.jpg"));
  SetTitle("Create Vocabulary Test");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(false);
  SetResizeable(false);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetSize(703, 511);
  SetPlacement(2);  // centred on the main screen
  SetVisibleAtCreation(true);
}

void frmVocab::CreateControls() {
  ApplyDesign(VocabWindowDesign());
  Bind(txtK, "txtK");
  Bind(txtDef1, "txtDef1");
  Bind(txtTerms2, "txtTerms2");
  Bind(txtDef2, "txtDef2");
  Bind(txtTerms1, "txtTerms1");
  Bind(GroupBox1, "GroupBox1");
  Bind(List1, "List1");
  Bind(cmdClear, "cmdClear");
  Bind(txtCountWords, "txtCountWords");
  Bind(StaticText1, "StaticText1");
  Bind(cmdPirint, "cmdPirint");
  Bind(List2, "List2");
  Bind(txtCount, "txtCount");
  Bind(StaticText2, "StaticText2");
  Bind(cmdExit, "cmdExit");
  Bind(Canvas1, "Canvas1");
  Bind(cmdHelp, "cmdHelp");
  Bind(StaticText3, "StaticText3");
  Bind(StaticText4, "StaticText4");
  Bind(txtCheck, "txtCheck");

  Wire("List1", fw::events::kDoubleClick, [this] { List1_DoubleClick(); });
  Wire("List1", fw::events::kChange, [this] { List1_Change(); });
  Wire("cmdClear", fw::events::kAction, [this] { cmdClear_Action(); });
  Wire("cmdPirint", fw::events::kAction, [this] { cmdPirint_Action(); });
  Wire("List2", fw::events::kChange, [this] { List2_Change(); });
  Wire("List2", fw::events::kDoubleClick, [this] { List2_DoubleClick(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("cmdHelp", fw::events::kAction, [this] { cmdHelp_Action(); });

  SetFocusOrder({"List1", "cmdClear", "txtCountWords", "cmdPirint", "List2", "txtCount", "cmdExit", "cmdHelp"});
  // The list's own opening comes before the window's.
  List1_Open();
}

void frmVocab::List1_Open() { List1->AcceptTextDrop(); }

void frmVocab::Event_Open() {
  data::OpenStudyDatabase(KT9D);  // on failure: the message, and the program quits
  rs = KT9D.SQLSelect("select ID, terms, def, chapter from Terms");
  txtCountWords->SetText(study::NumberText(FillList(List1, rs, "terms")));
  SortAscending(List1);
  cs = KT9D.SQLSelect("select ID, Terms, Def, Extra from Vocab");
  txtCount->SetText(study::NumberText(FillList(List2, cs, "Terms")));
  SortAscending(List2);
}

void frmVocab::List1_Change() { txtK->SetText(List1->Text()); }

void frmVocab::List2_Change() {
  txtTerms1->SetText(List2->Text());
  txtK->SetText(List2->Text());
}

void frmVocab::List1_DoubleClick() {
  const int row = List1->ListIndex();
  if (row < 0) return;
  const QString word = List1->List(row);
  txtK->SetText(word);

  // Is the word in the test already? The test keeps its words trimmed, so the list's
  // text is compared trimmed too.
  rs = KT9D.SQLSelect("SELECT * FROM Vocab WHERE UPPER(terms) = ? ORDER BY rowid", TermKey(word));
  txtCheck->SetText(rs->RecordCount() > 0 ? rs->Field("terms") : QString());
  if (rs->RecordCount() > 0 && TermKey(txtCheck->Text()) == TermKey(txtK->Text())) {
    if (!fw::AskYesNo("You already have the word " + txtCheck->Text() +
                      " in your vocabulary test.  Do you want a duplicate word added?"))
      return;
  }

  cs = KT9D.SQLSelect("SELECT * FROM Terms WHERE UPPER(terms) = ? ORDER BY rowid", word.toUpper());
  // A term deleted from the library since the builder opened has nothing to copy.
  if (cs->RecordCount() == 0) return;
  txtTerms2->SetText(cs->Field("terms"));
  txtDef2->SetText(cs->Field("def"));

  fw::DatabaseRecord entry;
  entry.Column("Terms", txtTerms2->Text().trimmed());
  entry.Column("Def", txtDef2->Text().trimmed());
  if (!fw::StoreWhole(KT9D, [&] { return KT9D.InsertRecord("Vocab", entry); })) return;
  List2->AddRow(txtTerms2->Text());
  List1->RemoveRow(row);
  N = data::ToInt(study::Incremented(txtCount->Text()));
  txtCount->SetText(study::NumberText(N));
}

void frmVocab::List2_DoubleClick() {
  const int row = List2->ListIndex();
  if (row < 0) return;
  const QString word = List2->List(row);
  // The first stored row of the word goes; further rows of it stay.
  rs = KT9D.SQLSelect("SELECT * FROM Vocab WHERE UPPER(Terms) = ? ORDER BY rowid", word.toUpper());
  if (rs->RecordCount() > 0 && !fw::StoreWhole(KT9D, [&] { return rs->DeleteRecord(); })) return;
  List1->AddRow(word);
  List2->RemoveRow(row);
  txtCount->SetText(Decremented(txtCount->Text()));
}

void frmVocab::cmdClear_Action() {
  if (!fw::AskYesNo("Do you really want to delete this vocabulary test ?  This process cannot be undone.")) return;
  // One statement empties the table, whatever order its rows are in.
  if (!fw::StoreWhole(KT9D, [&] { return KT9D.SQLExecute("DELETE FROM Vocab"); })) return;
  List2->DeleteAllRows();
  txtCount->SetText("0");
}

void frmVocab::cmdPirint_Action() {
  fw::Get<frmBuild>().Show();
  Close();
}

void frmVocab::cmdExit_Action() { Close(); }

void frmVocab::cmdHelp_Action() {
  if (study::SameText(cmdHelp->Caption(), kHelpCaption)) {
    cmdHelp->SetCaption("Stop");
    fw::Speak(
        "To create and save a custom vocabulary test, double click on a word in the left list box and it will be "
        "transfered to the right list box and be added to your test.",
        false);
    fw::Speak("To remove a word from the test, double click on the word you want to delete in the right list box.",
              false);
    fw::Speak(
        "To start a new test, click on the clear list button and all words will be erased from your custom test.",
        false);
  } else {
    fw::Speak(" ", true);
    cmdHelp->SetCaption(kHelpCaption);
  }
}
