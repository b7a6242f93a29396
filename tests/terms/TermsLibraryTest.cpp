// The terminology library driven as the student drives it: opening, choosing, searching,
// reading aloud, locking, and New, Update and Delete on table Terms.

#include <QStringList>
#include <QWidget>

#include "Fixtures.h"
#include "TermsTestBase.h"
#include "framework/App.h"
#include "speller/RedozUvudoriTA.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

namespace {

class TermsLibraryTest : public TermsTestBase {
 protected:
  frmTerms& Open() { return fw::Get<frmTerms>(); }
  static void Choose(frmTerms& w, const QString& term) { w.List1->SetListIndex(RowOf(w.List1, term)); }
  // The four display fields: term, definition, large term, large definition.
  static QStringList Display(frmTerms& w) {
    return {w.txtTerm->Text(), w.txtDef->Text(), w.lblTerm->Text(), w.lblDef->Text()};
  }
  // New, Update, Delete enabled.
  static std::array<bool, 3> Buttons(frmTerms& w) {
    return {w.cmdNew->Enabled(), w.cmdSave->Enabled(), w.cmdDelete->Enabled()};
  }
  QStringList StoredTerms() { return Column("SELECT terms FROM Terms ORDER BY rowid"); }
};

TEST_F(TermsLibraryTest, OpeningListsEveryTermSortedAndShowsTheFirstStoredRow) {
  frmTerms& w = Open();
  QStringList rows = Rows(w.List1);
  ASSERT_EQ(rows.size(), 7);
  for (int i = 1; i < rows.size(); ++i)
    EXPECT_LE(QString::localeAwareCompare(rows[i - 1], rows[i]), 0) << rows[i].toStdString();
  QStringList stored;
  for (const auto& r : LibraryRows()) stored << r.first;
  rows.sort();
  stored.sort();
  EXPECT_EQ(rows, stored);
  EXPECT_EQ(w.List1->ListIndex(), -1);
  // The first stored row, not the first of the sorted list.
  EXPECT_EQ(Display(w), (QStringList{"Nozzle", "The fitting that shapes the stream.", "Nozzle",
                                     "The fitting that shapes the stream."}));
  EXPECT_EQ(w.txtCount->Text(), "7");
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
  EXPECT_FALSE(w.txtTerm->ReadOnly());
  EXPECT_FALSE(w.txtDef->ReadOnly());
}

TEST_F(TermsLibraryTest, ChoosingATermOpensANewConnectionAndShowsItsFirstRow) {
  frmTerms& w = Open();
  const QString before = w.KT9D.DatabaseFile();
  sqlite3* first = w.KT9D.Handle();
  Choose(w, "FLASHOVER");
  EXPECT_NE(w.KT9D.Handle(), first);
  EXPECT_EQ(w.KT9D.DatabaseFile(), before);
  EXPECT_TRUE(w.cmdDelete->Enabled());  // also while locked
  EXPECT_FALSE(w.cmdNew->Enabled());
  EXPECT_EQ(w.txtK->Text(), "FLASHOVER");
  // Letter case aside, the first stored of the two rows is shown.
  EXPECT_EQ(Display(w)[0], "Flashover");
  EXPECT_EQ(Display(w)[1], "Every surface in a room ignites at once.");

  // An apostrophe and blanks around a term are looked up as they stand.
  Choose(w, "Firefighter's Helmet");
  EXPECT_EQ(Display(w)[1], "The crew's head protection.");
  Choose(w, "  Pike Pole  ");
  EXPECT_EQ(Display(w)[1], "A pole with a hook for pulling ceilings.");
}

TEST_F(TermsLibraryTest, SearchMatchesWholeTermsIgnoringCaseWithTheStudentsOwnWildcards) {
  frmTerms& w = Open();
  sqlite3* connection = w.KT9D.Handle();
  struct Case {
    QString typed, term, def;
  };
  const Case cases[] = {
      {"halyard", "Halyard", "The rope that raises a fly section."},
      {"flashover", "Flashover", "Every surface in a room ignites at once."},
      {"firefighter's helmet", "Firefighter's Helmet", "The crew's head protection."},
      {"back%", "Backdraft", "A sudden fire when air reaches a hot, starved room."},
      {"%pike%", "  Pike Pole  ", "A pole with a hook for pulling ceilings."},
      {"n_zzle", "Nozzle", "The fitting that shapes the stream."},
      {"noz", "", ""},                     // a part of a term finds nothing without a wildcard
      {"back' OR '1'='1", "", ""},         // a quote is only text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    w.lblSearch->Raise("MouseDown");
    EXPECT_EQ(w.lblSearch->Text(), "Search");
    Type(w.txtSearch, c.typed);
    EXPECT_EQ(w.txtSearch->Text(), c.typed);
    EXPECT_EQ(w.lblSearch->Text(), "Click To Clear");
    EXPECT_EQ(Display(w), (QStringList{c.term, c.def, c.term, c.def}));
  }
  // The search leaves the list, the buttons and the connection as they were.
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(w.KT9D.Handle(), connection);
  EXPECT_EQ(StoredTerms().size(), 7);

  // Clearing empties the field and restores the label; the shown term stays.
  w.txtSearch->SetText("halyard");
  w.txtSearch_KeyUp();
  w.lblSearch->Raise("MouseDown");
  EXPECT_EQ(w.txtSearch->Text(), "");
  EXPECT_EQ(w.lblSearch->Text(), "Search");
  EXPECT_EQ(Display(w)[0], "Halyard");
}

TEST_F(TermsLibraryTest, SearchWithoutMatchLeavesTheWindowUsable) {
  frmTerms& w = Open();
  Type(w.txtSearch, "zzz");
  EXPECT_EQ(w.txtTerm->Text(), "");
  // Choosing, reading and a change-Update still work afterwards; the failed Update says so.
  w.cmdUnlock->Push();
  responder().ClearMessages();
  w.cmdSave->Push();
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(w.cmdSave->Enabled());
  Choose(w, "Halyard");
  EXPECT_EQ(Display(w)[0], "Halyard");
  EXPECT_EQ(StoredTerms().size(), 7);
}

TEST_F(TermsLibraryTest, ReadSpeaksTheFieldsAsEditedAndASecondReadInterrupts) {
  frmTerms& w = Open();
  Choose(w, "Halyard");
  w.txtTerm->SetText("Halyards");
  w.txtDef->SetText("Edited definition");
  w.cmdRead->Push();
  using Call = std::pair<QString, bool>;
  EXPECT_EQ(speech.Calls(), (std::vector<Call>{{" ", true}, {"Halyards !", false}, {"Edited definition .", false}}));
  w.cmdRead->Push();
  EXPECT_EQ(speech.Calls().size(), 6u);
  EXPECT_EQ(speech.Calls()[3], (Call{" ", true}));
  EXPECT_EQ(speech.Queue(), (std::vector<QString>{"Halyards !", "Edited definition ."}));
}

TEST_F(TermsLibraryTest, TypingCopiesIntoTheLargeLabelsAndTheDefinitionEnablesUpdate) {
  frmTerms& w = Open();
  // Locked, yet typing in the definition enables Update.
  Type(w.txtDef, "!");
  EXPECT_EQ(w.lblDef->Text(), "The fitting that shapes the stream.!");
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{false, true, false}));
  Choose(w, "Backdraft");
  Type(w.txtTerm, "X");
  EXPECT_EQ(w.lblTerm->Text(), "BackdraftX");
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{false, true, true}));  // the term field changes no button
}

TEST_F(TermsLibraryTest, LockAndUnlockFollowTheButtonTable) {
  frmTerms& w = Open();
  struct Step {
    const char* what;
    std::function<void()> act;
    std::array<bool, 3> buttons;
  };
  const Step steps[] = {
      {"unlock", [&] { w.cmdUnlock->Push(); }, {true, true, true}},
      {"lock", [&] { w.cmdUnlock->Push(); }, {false, false, false}},
      {"choose", [&] { Choose(w, "Nozzle"); }, {false, false, true}},
      {"search", [&] { Type(w.txtSearch, "halyard"); }, {false, false, true}},
      {"clear search", [&] { w.lblSearch->Raise("MouseDown"); }, {false, false, true}},
      {"read", [&] { w.cmdRead->Push(); }, {false, false, true}},
      {"definition key", [&] { Type(w.txtDef, " "); }, {false, true, false}},
      {"unlock again", [&] { w.cmdUnlock->Push(); }, {true, true, true}},
      {"new", [&] { w.cmdNew->Push(); }, {false, true, false}},
      {"update", [&] { w.cmdSave->Push(); }, {true, false, true}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(Buttons(w), s.buttons);
  }
  EXPECT_EQ(w.cmdUnlock->Caption(), "Lock");
  w.cmdUnlock->Push();
  EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
  // Locked after an unlock: both fields read-only, which the opening state is not.
  EXPECT_TRUE(w.txtTerm->ReadOnly());
  EXPECT_TRUE(w.txtDef->ReadOnly());
  w.cmdUnlock->Push();
  EXPECT_FALSE(w.txtTerm->ReadOnly());
  EXPECT_FALSE(w.txtDef->ReadOnly());
  // Delete answered Yes switches Delete off and leaves New and Update.
  Choose(w, "Nozzle");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{true, true, false}));
}

// After a confirmed Delete the fields keep the deleted term and no list row is chosen, so
// a click on any row, the neighbour of the deleted one included, shows that row.
TEST_F(TermsLibraryTest, AfterADeleteNoRowIsChosenAndAClickOnAnyRowShowsIt) {
  frmTerms& w = Open();
  w.Show();
  Choose(w, "Halyard");
  const int deleted = w.List1->ListIndex();
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_EQ(w.txtTerm->Text(), "Halyard");
  for (int row = 0; row < w.List1->ListCount(); ++row)
    EXPECT_FALSE(w.List1->Selected(row)) << "row " << row;
  // The neighbour the toolkit would have moved the selection to, then the first row.
  for (int row : {std::min(deleted, w.List1->ListCount() - 1), 0}) {
    hwtest::ClickRow(w.List1, row);
    EXPECT_EQ(w.List1->ListIndex(), row);
    EXPECT_EQ(w.txtTerm->Text().trimmed(), w.List1->List(row).trimmed());
  }
  EXPECT_TRUE(w.cmdDelete->Enabled());
}

TEST_F(TermsLibraryTest, NewCountsAtOnceAndUpdateInsertsTrimmedWhileTheListShowsItAsTyped) {
  frmTerms& w = Open();
  w.cmdUnlock->Push();
  w.cmdNew->Push();
  EXPECT_EQ(w.txtCount->Text(), "8");
  EXPECT_EQ(w.txtLook->Text(), "New");
  EXPECT_EQ(Display(w), (QStringList{"", "", "", ""}));
  EXPECT_EQ(w.TopWidget()->focusWidget(), w.txtTerm->Widget());  // the window's focus, active or not
  Type(w.txtTerm, "  O'Brien Tool ");
  Type(w.txtDef, " A bar for prying doors. ");
  w.cmdSave->Push();
  EXPECT_EQ(Column("SELECT def FROM Terms WHERE terms = ?", {"O'Brien Tool"}),
            QStringList{"A bar for prying doors."});
  EXPECT_EQ(Count("Terms"), 8);
  EXPECT_EQ(w.List1->List(w.List1->LastIndex()), "  O'Brien Tool ");  // appended, unsorted
  EXPECT_EQ(w.txtCount->Text(), "8");                                   // New counted it already
  // New pressed again after Lock and Unlock counts again without saving.
  w.cmdUnlock->Push();
  w.cmdUnlock->Push();
  w.cmdNew->Push();
  EXPECT_EQ(w.txtCount->Text(), "9");

  // The mark stays: a term chosen, edited and updated is inserted as a further row.
  Choose(w, "Halyard");
  w.txtDef->SetText("A second Halyard row.");
  w.cmdSave->Push();
  EXPECT_EQ(Column("SELECT def FROM Terms WHERE terms = 'Halyard' ORDER BY rowid"),
            (QStringList{"The rope that raises a fly section.", "A second Halyard row."}));
  EXPECT_EQ(w.List1->List(w.List1->LastIndex()), "Halyard");
  EXPECT_EQ(w.txtLook->Text(), "New");
  // Choosing the row shown as typed with blanks matches no stored row.
  Choose(w, "  O'Brien Tool ");
  EXPECT_EQ(w.txtTerm->Text(), "");
}

TEST_F(TermsLibraryTest, ChangeUpdateWritesTheShownRowTrimmedAndKeepsTheOldListText) {
  frmTerms& w = Open();
  w.cmdUnlock->Push();
  Choose(w, "Backdraft");
  w.txtTerm->SetText(" Back Draft ");
  w.txtDef->SetText("  Changed.  ");
  w.cmdSave->Push();
  EXPECT_EQ(StoredTerms()[1], "Back Draft");
  EXPECT_EQ(Column("SELECT def FROM Terms WHERE rowid = 2"), QStringList{"Changed."});
  EXPECT_EQ(Count("Terms"), 7);
  EXPECT_GE(Rows(w.List1).indexOf("Backdraft"), 0);
  EXPECT_EQ(Rows(w.List1).indexOf(" Back Draft "), -1);
  EXPECT_EQ(w.txtCount->Text(), "7");
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(TermsLibraryTest, DeleteAnsweredNoChangesNothing) {
  frmTerms& w = Open();
  Choose(w, "Nozzle");
  responder().AnswerNext(false);
  w.cmdDelete->Push();
  EXPECT_EQ(responder().Messages(), QStringList{"Do you really want to delete definition Nozzle? "});
  EXPECT_EQ(Count("Terms"), 7);
  EXPECT_EQ(w.List1->ListCount(), 7);
  EXPECT_TRUE(w.cmdDelete->Enabled());
}

TEST_F(TermsLibraryTest, DeleteAnsweredYesRemovesTheFirstMatchingRowOnly) {
  frmTerms& w = Open();
  Choose(w, "FLASHOVER");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  // The shown term is "Flashover": the first stored of the two goes, the selected list
  // row (which holds the same term, letter case aside) with it.
  EXPECT_EQ(Column("SELECT terms FROM Terms WHERE UPPER(terms) = 'FLASHOVER'"), QStringList{"FLASHOVER"});
  EXPECT_EQ(w.List1->ListCount(), 6);
  EXPECT_EQ(Rows(w.List1).indexOf("FLASHOVER"), -1);
  EXPECT_GE(Rows(w.List1).indexOf("Flashover"), 0);
  EXPECT_EQ(w.txtCount->Text(), "6");
  // The display keeps the deleted term.
  EXPECT_EQ(Display(w)[0], "Flashover");
  EXPECT_FALSE(w.cmdDelete->Enabled());

  // An apostrophe deletes like any other text.
  Choose(w, "Firefighter's Helmet");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  EXPECT_EQ(Column("SELECT COUNT(*) FROM Terms WHERE terms = ?", {"Firefighter's Helmet"}), QStringList{"0"});
  EXPECT_EQ(w.List1->ListCount(), 5);
}

TEST_F(TermsLibraryTest, DeleteAfterASearchRemovesTheDeletedTermsRowNotTheSelectedOne) {
  frmTerms& w = Open();
  Choose(w, "Nozzle");
  Type(w.txtSearch, "halyard");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  EXPECT_EQ(Column("SELECT COUNT(*) FROM Terms WHERE terms = 'Halyard'"), QStringList{"0"});
  EXPECT_GE(Rows(w.List1).indexOf("Nozzle"), 0);
  EXPECT_EQ(Rows(w.List1).indexOf("Halyard"), -1);

  // With no row selected no list row goes.
  frmTerms& again = (w.cmdExit->Push(), Pump(), Open());
  Type(again.txtSearch, "backdraft");
  responder().AnswerNext(true);
  again.cmdDelete->Push();
  EXPECT_EQ(Count("Terms"), 5);
  EXPECT_EQ(again.List1->ListCount(), 6);
}

TEST_F(TermsLibraryTest, ChangeUpdateAfterADeleteWritesNothingUntilATermIsChosenAgain) {
  frmTerms& w = Open();
  w.cmdUnlock->Push();
  Choose(w, "Backdraft");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  const QStringList before = StoredTerms();
  // The fields still show the deleted term; the table's first row must not take it.
  w.txtDef->SetText("Overwrite?");
  w.cmdSave->Push();
  EXPECT_EQ(StoredTerms(), before);
  EXPECT_EQ(Column("SELECT def FROM Terms WHERE terms = 'Nozzle'"),
            QStringList{"The fitting that shapes the stream."});
  ASSERT_EQ(responder().Messages().size(), 2);
  EXPECT_TRUE(w.cmdSave->Enabled());  // not shown as saved
  // Found again, the change goes to the found row.
  Type(w.txtSearch, "nozzle");
  w.txtDef->SetText("Now changed.");
  w.cmdSave->Push();
  EXPECT_EQ(Column("SELECT def FROM Terms WHERE terms = 'Nozzle'"), QStringList{"Now changed."});
  EXPECT_FALSE(w.cmdSave->Enabled());
}

TEST_F(TermsLibraryTest, CreateCustomTestShowsTheBuilderAndExitCloses) {
  frmTerms& w = Open();
  w.cmdCreate->Push();
  frmVocab* v = fw::Existing<frmVocab>();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->Visible());
  EXPECT_FALSE(w.PushButton1->Visible());
  w.cmdExit->Push();
  Pump();
  EXPECT_EQ(fw::Existing<frmTerms>(), nullptr);
  EXPECT_NE(fw::Existing<frmVocab>(), nullptr);  // the builder stays
}

TEST_F(TermsLibraryTest, AFailedInsertSaysSoAndLeavesTheList) {
  ASSERT_TRUE(hwtest::RunSqlScript(
      mPath, "CREATE TRIGGER refuse_add BEFORE INSERT ON Terms BEGIN SELECT RAISE(ABORT, 'no'); END;"));
  responder().ExpectWriteFailedMessage();
  frmTerms& w = Open();
  w.cmdUnlock->Push();
  w.cmdNew->Push();
  w.txtTerm->SetText("Wye");
  w.cmdSave->Push();
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages()[0])) << responder().Messages()[0].toStdString();
  EXPECT_EQ(w.List1->ListCount(), 7);
  EXPECT_TRUE(w.cmdSave->Enabled());
}

TEST_F(TermsLibraryTest, GroupBoxKeyIsLeftUnhandled) {
  frmTerms& w = Open();
  fw::EventArgs e;
  e.key = "a";
  EXPECT_FALSE(w.GroupBox1->Raise("KeyDown", e));
}

}  // namespace
