// The vocabulary test builder driven as the student drives it: the lists and counts at
// opening, words moved into and out of the test (table Vocab), duplicates, clearing,
// printing, spoken help and the lists' drag settings.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QTreeWidget>
#include <climits>

#include "Fixtures.h"
#include "TermsTestBase.h"
#include "framework/App.h"
#include "printing/frmBuild.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

namespace {

// Each test opens the builder from the terminology window on the bank set up by TermsTestBase. It
// then reads results back from the lists, the count fields and the Vocab table.
class VocabBuilderTest : public TermsTestBase {
 protected:
  // The builder as the student reaches it: through the library's "Create Custom Test".
  frmVocab& Open() {
    fw::Get<frmTerms>().cmdCreate->Push();
    frmVocab* v = fw::Existing<frmVocab>();
    // EXPECT_NE is used instead of ASSERT_NE because gtest's fatal assertions only compile in
    // functions returning void.
    EXPECT_NE(v, nullptr);
    return *v;
  }
  frmVocab& Reopen(frmVocab& w) {
    // The builder is closed with its own Exit button, and Pump lets the close take effect. Open
    // then builds a new builder that reads both tables again.
    w.cmdExit->Push();
    Pump();
    return Open();
  }
  // Picks the row by its exact text, blanks included, and raises the event directly.
  // DoubleClickRow, used elsewhere, sends a real mouse double click instead.
  static void DoubleClick(fw::ListBox* list, const QString& word) {
    list->SetListIndex(RowOf(list, word));
    list->Raise("DoubleClick");
  }
  // rowid order is insertion order, so this shows the words in the order they were stored.
  QStringList TestWords() { return Column("SELECT Terms FROM Vocab ORDER BY rowid"); }
};

TEST_F(VocabBuilderTest, OpeningSortsBothListsAndCountsBoth) {
  frmVocab& w = Open();
  const QStringList library = Rows(w.List1);
  // The library list holds all 7 terms, Halyard included, even though Halyard is already in the
  // test.
  ASSERT_EQ(library.size(), 7);
  // Comparing each adjacent pair checks that the whole list is sorted.
  for (int i = 1; i < library.size(); ++i) EXPECT_LE(QString::localeAwareCompare(library[i - 1], library[i]), 0);
  EXPECT_GE(library.indexOf("Halyard"), 0);  // also the words already in the test
  EXPECT_EQ(Rows(w.List2), QStringList{"Halyard"});
  // txtCountWords counts the library (7). txtCount counts the Vocab rows (1).
  EXPECT_EQ(w.txtCountWords->Text(), "7");
  EXPECT_EQ(w.txtCount->Text(), "1");
}

TEST_F(VocabBuilderTest, AddingStoresOneTrimmedRowAndMovesTheWordAcross) {
  frmVocab& w = Open();
  DoubleClick(w.List1, "Nozzle");
  DoubleClick(w.List1, "  Pike Pole  ");
  // The word is stored trimmed as "Pike Pole", while List2 below keeps the blanks it had in the
  // list.
  EXPECT_EQ(TestWords(), (QStringList{"Halyard", "Nozzle", "Pike Pole"}));
  EXPECT_EQ(Column("SELECT Def FROM Vocab WHERE Terms = 'Pike Pole'"),
            QStringList{"A pole with a hook for pulling ceilings."});
  // Appended at the end, unsorted; gone from the library list.
  EXPECT_EQ(Rows(w.List2), (QStringList{"Halyard", "Nozzle", "  Pike Pole  "}));
  EXPECT_EQ(Rows(w.List1).indexOf("Nozzle"), -1);
  // Two words moved out, so the list drops from 7 to 5.
  EXPECT_EQ(w.List1->ListCount(), 5);
  EXPECT_EQ(w.txtCount->Text(), "3");
  // N holds the test's size after an addition: Halyard plus the two new words.
  EXPECT_EQ(w.N, 3);
  EXPECT_EQ(w.txtCountWords->Text(), "7");
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(VocabBuilderTest, AMouseDoubleClickMovesExactlyOneWord) {
  frmVocab& w = Open();
  // The row is found before the click, because the lists change once the word moves.
  const int row = RowOf(w.List1, "Backdraft");
  DoubleClickRow(w.List1, row);
  EXPECT_EQ(TestWords(), (QStringList{"Halyard", "Backdraft"}));
  // 7 less 1: a single real double click moves one word, not two.
  EXPECT_EQ(w.List1->ListCount(), 6);
  EXPECT_EQ(w.txtCount->Text(), "2");
}

// After a real double click moves a word across, in either direction, no row of either
// list is chosen or current: the row that took the moved word's place was not picked.
TEST_F(VocabBuilderTest, AfterAMouseDoubleClickMovesAWordNoRowIsChosen) {
  frmVocab& w = Open();
  struct Case {
    const char* what;
    fw::ListBox* from;
    const char* word;
  } cases[] = {{"into the test", w.List1, "Backdraft"}, {"out of the test", w.List2, "Halyard"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int row = RowOf(c.from, c.word);
    // Without a following row, no row would slide into the freed place, and the check below would
    // prove nothing.
    ASSERT_LT(row + 1, c.from->ListCount());  // a row follows it, to take its place
    DoubleClickRow(c.from, row);
    Pump();
    EXPECT_EQ(Rows(c.from).indexOf(c.word), -1);
    for (fw::ListBox* list : {w.List1, w.List2}) {
      EXPECT_EQ(list->ListIndex(), -1) << list->Name().toStdString();
      // Both the list's own index and Qt's current index must be cleared.
      EXPECT_FALSE(static_cast<QTreeWidget*>(list->Widget())->currentIndex().isValid()) << list->Name().toStdString();
    }
  }
}

// A real double click on a word already in the test asks once; refused, nothing is
// stored and nothing is asked again.
TEST_F(VocabBuilderTest, AMouseDoubleClickOnADuplicateAsksOnce) {
  frmVocab& w = Open();
  // Queues "No" as the answer to the next question asked.
  responder().AnswerNext(false);
  DoubleClickRow(w.List1, RowOf(w.List1, "Halyard"));
  Pump();
  // The list holds exactly one message, so the question was asked only once.
  EXPECT_EQ(responder().Messages(),
            QStringList{"You already have the word Halyard in your vocabulary test.  Do you want a duplicate word added?"});
  EXPECT_EQ(TestWords(), QStringList{"Halyard"});
  EXPECT_EQ(w.txtCount->Text(), "1");
}

TEST_F(VocabBuilderTest, ADuplicateIsAskedForAndStoredOnlyOnYes) {
  frmVocab& w = Open();
  responder().AnswerNext(false);
  // A refused duplicate changes neither the table, the lists nor the count.
  DoubleClick(w.List1, "Halyard");
  EXPECT_EQ(responder().Messages(),
            QStringList{"You already have the word Halyard in your vocabulary test.  Do you want a duplicate word added?"});
  EXPECT_EQ(TestWords(), QStringList{"Halyard"});
  EXPECT_EQ(Rows(w.List2), QStringList{"Halyard"});
  EXPECT_GE(Rows(w.List1).indexOf("Halyard"), 0);
  EXPECT_EQ(w.txtCount->Text(), "1");

  responder().AnswerNext(true);
  // A duplicate accepted with Yes is stored again and leaves the library list.
  DoubleClick(w.List1, "Halyard");
  EXPECT_EQ(TestWords(), (QStringList{"Halyard", "Halyard"}));
  EXPECT_EQ(Rows(w.List2), (QStringList{"Halyard", "Halyard"}));
  EXPECT_EQ(Rows(w.List1).indexOf("Halyard"), -1);
  EXPECT_EQ(w.txtCount->Text(), "2");
}

TEST_F(VocabBuilderTest, ATermStoredWithBlanksIsFoundAsADuplicate) {
  frmVocab& w = Open();
  DoubleClick(w.List1, "  Pike Pole  ");
  // After reopening, Vocab is read afresh. The stored "Pike Pole" is then matched against the
  // library's "  Pike Pole  ", and the question names the trimmed word.
  frmVocab& again = Reopen(w);
  responder().AnswerNext(false);
  DoubleClick(again.List1, "  Pike Pole  ");
  EXPECT_EQ(responder().Messages(),
            QStringList{
                "You already have the word Pike Pole in your vocabulary test.  Do you want a duplicate word added?"});
  EXPECT_EQ(TestWords(), (QStringList{"Halyard", "Pike Pole"}));
}

TEST_F(VocabBuilderTest, RemovingDeletesTheFirstMatchingRowOnly) {
  // Besides Halyard, the test gets two Nozzle rows that differ in case and in Extra.
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, "INSERT INTO Vocab (Terms, Def, Extra) VALUES ('Nozzle', 'n', 'first');"
                                          "INSERT INTO Vocab (Terms, Def, Extra) VALUES ('NOZZLE', 'n', 'second');"));
  frmVocab& w = Open();
  EXPECT_EQ(w.txtCount->Text(), "3");
  DoubleClick(w.List2, "NOZZLE");
  // The query matches both spellings, and only "second" remains. So double clicking NOZZLE deleted
  // the earlier Nozzle row: the match ignores case and takes the first row.
  EXPECT_EQ(Column("SELECT Extra FROM Vocab WHERE UPPER(Terms) = 'NOZZLE'"), QStringList{"second"});
  EXPECT_EQ(w.List1->List(w.List1->LastIndex()), "NOZZLE");  // appended, unsorted
  // 7 library terms plus the removed word gives 8.
  EXPECT_EQ(w.List1->ListCount(), 8);
  EXPECT_EQ(w.List2->ListCount(), 2);
  EXPECT_EQ(w.txtCount->Text(), "2");
  // Removal does not touch N, which keeps its opening value of 0.
  EXPECT_EQ(w.N, 0);  // only an addition works it out
  EXPECT_TRUE(responder().Messages().isEmpty());
}

TEST_F(VocabBuilderTest, SelectingKeepsTheWordInTheHiddenFields) {
  frmVocab& w = Open();
  // Choosing a row copies its word into txtK. In the test list it also fills txtTerms1.
  w.List1->SetListIndex(RowOf(w.List1, "Nozzle"));
  EXPECT_EQ(w.txtK->Text(), "Nozzle");
  w.List2->SetListIndex(0);
  EXPECT_EQ(w.txtK->Text(), "Halyard");
  EXPECT_EQ(w.txtTerms1->Text(), "Halyard");
  // A double click without a selected row is ignored.
  w.List2->SetListIndex(-1);
  w.List2->Raise("DoubleClick");
  w.List1->SetListIndex(-1);
  w.List1->Raise("DoubleClick");
  EXPECT_EQ(TestWords(), QStringList{"Halyard"});
  EXPECT_EQ(w.txtCount->Text(), "1");
}

TEST_F(VocabBuilderTest, CountsMoveByOneFromWhatTheFieldShows) {
  frmVocab& w = Open();
  struct Case {
    QString shown, afterAdd, afterRemove;
  };
  // The count is worked out from the text shown. Text that is not a number counts as 0, so "abc"
  // becomes 1, then 0. A value too large is held at INT_MAX, so adding keeps INT_MAX and removing
  // gives INT_MAX - 1. INT_MIN goes up to INT_MIN + 1 and back down.
  const Case cases[] = {
      {"41", "42", "41"},
      {"abc", "1", "0"},
      {"99999999999", QString::number(INT_MAX), QString::number(INT_MAX - 1)},
      {"-2147483648", QString::number(INT_MIN + 1), QString::number(INT_MIN)},
  };
  // Each case adds Nozzle and removes it again, so every case starts from the same lists.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    w.txtCount->SetText(c.shown);
    DoubleClick(w.List1, "Nozzle");
    EXPECT_EQ(w.txtCount->Text(), c.afterAdd);
    DoubleClick(w.List2, "Nozzle");
    EXPECT_EQ(w.txtCount->Text(), c.afterRemove);
  }
  // Moving words never changes the library count.
  EXPECT_EQ(w.txtCountWords->Text(), "7");
}

TEST_F(VocabBuilderTest, ClearListEmptiesTheTestOnlyOnYes) {
  // Halyard plus these three rows gives 4; adding Flashover below makes 5.
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, "INSERT INTO Vocab (Terms) VALUES ('Nozzle'), ('Nozzle'), ('Backdraft');"));
  frmVocab& w = Open();
  DoubleClick(w.List1, "Flashover");
  // Snapshot taken after Flashover left the library, to compare after clearing.
  const QStringList library = Rows(w.List1);
  responder().AnswerNext(false);
  w.cmdClear->Push();
  EXPECT_EQ(responder().Messages(),
            QStringList{"Do you really want to delete this vocabulary test ?  This process cannot be undone."});
  EXPECT_EQ(Count("Vocab"), 5);
  EXPECT_EQ(w.List2->ListCount(), 5);
  EXPECT_EQ(w.txtCount->Text(), "5");

  responder().AnswerNext(true);
  w.cmdClear->Push();
  EXPECT_EQ(Count("Vocab"), 0);
  EXPECT_EQ(w.List2->ListCount(), 0);
  EXPECT_EQ(w.txtCount->Text(), "0");
  // Clearing empties the test list only; the library list stays as it was.
  EXPECT_EQ(Rows(w.List1), library);  // the words moved out earlier come back only at reopening
}

TEST_F(VocabBuilderTest, PrintShowsThePrintingCenterAndClosesTheBuilder) {
  // The second pass empties Vocab before opening, so printing is checked with no words as well.
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty test" : "one word");
    if (empty) {
      ASSERT_TRUE(hwtest::RunSqlScript(mPath, "DELETE FROM Vocab;"));
    }
    frmVocab& w = Open();
    w.cmdPirint->Push();
    Pump();
    // Printing closes the builder and leaves the printing center open.
    EXPECT_EQ(fw::Existing<frmVocab>(), nullptr);
    frmBuild* center = fw::Existing<frmBuild>();
    ASSERT_NE(center, nullptr);
    EXPECT_TRUE(center->Visible());
    // The center is closed so that the next pass opens everything anew.
    center->Close();
    Pump();
  }
}

TEST_F(VocabBuilderTest, HelpSpeaksTheInstructionsAndStopSilencesThem) {
  frmVocab& w = Open();
  w.cmdHelp->Push();
  EXPECT_EQ(w.cmdHelp->Caption(), "Stop");
  using Call = std::pair<QString, bool>;
  // Each spoken instruction comes with false. The single call made by Stop below comes with true.
  EXPECT_EQ(speech.Calls(),
            (std::vector<Call>{
                {"To create and save a custom vocabulary test, double click on a word in the left list box and it "
                 "will be transfered to the right list box and be added to your test.",
                 false},
                {"To remove a word from the test, double click on the word you want to delete in the right list box.",
                 false},
                {"To start a new test, click on the clear list button and all words will be erased from your custom "
                 "test.",
                 false}}));
  // The caption stays "Stop" after the speech has ended by itself.
  speech.Clear();
  // The events run before the check stand in for the speech ending on its own.
  Pump(20);
  EXPECT_EQ(w.cmdHelp->Caption(), "Stop");
  w.cmdHelp->Push();
  EXPECT_EQ(speech.Calls(), (std::vector<Call>{{" ", true}}));
  EXPECT_EQ(w.cmdHelp->Caption(), "Help");
}

TEST_F(VocabBuilderTest, AWordWithAnApostropheIsAddedFoundAsADuplicateAndRemoved) {
  frmVocab& w = Open();
  // A bound parameter avoids quoting the apostrophe in the lookup.
  DoubleClick(w.List1, "Firefighter's Helmet");
  EXPECT_EQ(Column("SELECT Def FROM Vocab WHERE Terms = ?", {"Firefighter's Helmet"}),
            QStringList{"The crew's head protection."});
  frmVocab& again = Reopen(w);
  responder().AnswerNext(false);
  DoubleClick(again.List1, "Firefighter's Helmet");
  EXPECT_EQ(responder().Messages(), QStringList{"You already have the word Firefighter's Helmet in your vocabulary "
                                                "test.  Do you want a duplicate word added?"});
  // The same word is then removed from the test list, leaving only Halyard.
  DoubleClick(again.List2, "Firefighter's Helmet");
  EXPECT_EQ(TestWords(), QStringList{"Halyard"});
  EXPECT_EQ(again.txtCount->Text(), "1");
}

TEST_F(VocabBuilderTest, ATermDeletedFromTheLibraryMeanwhileStoresNothing) {
  frmVocab& w = Open();
  // The library list was filled before this delete. The word is still shown, but nothing is found
  // for it, so nothing is stored and it stays where it was.
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, "DELETE FROM Terms WHERE terms = 'Backdraft';"));
  DoubleClick(w.List1, "Backdraft");
  EXPECT_EQ(TestWords(), QStringList{"Halyard"});
  EXPECT_GE(Rows(w.List1).indexOf("Backdraft"), 0);
  EXPECT_EQ(Rows(w.List2), QStringList{"Halyard"});
  EXPECT_EQ(w.txtCount->Text(), "1");
}

TEST_F(VocabBuilderTest, ReorderingAndDroppingChangeNeitherTablesNorCounts) {
  ASSERT_TRUE(hwtest::RunSqlScript(mPath, "INSERT INTO Vocab (Terms) VALUES ('Nozzle');"));
  frmVocab& w = Open();
  auto* tree = qobject_cast<QTreeWidget*>(w.List2->Widget());
  ASSERT_NE(tree, nullptr);
  // What a drag inside the test list leaves: the rows in another order on the screen.
  tree->insertTopLevelItem(0, tree->takeTopLevelItem(1));
  EXPECT_EQ(Rows(w.List2), (QStringList{"Nozzle", "Halyard"}));
  // Vocab keeps its stored order whatever the screen shows.
  EXPECT_EQ(TestWords(), (QStringList{"Halyard", "Nozzle"}));
  EXPECT_EQ(w.txtCount->Text(), "2");

  // Text dropped on the library list is taken and changes nothing.
  const QStringList library = Rows(w.List1);
  QMimeData text;
  text.setText("Dropped words");
  QWidget* port = qobject_cast<QTreeWidget*>(w.List1->Widget())->viewport();
  // Enter and drop events go to the viewport, where a tree widget takes drags.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(port, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(port, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(Rows(w.List1), library);
  EXPECT_EQ(Count("Terms"), 7);
  EXPECT_EQ(Count("Vocab"), 2);
}

TEST_F(VocabBuilderTest, ShowingAgainKeepsTheOpenBuilder) {
  frmVocab& w = Open();
  DoubleClick(w.List1, "Nozzle");
  // Opening again returns the same window with its changed lists, not a new one.
  frmVocab& same = Open();
  EXPECT_EQ(&same, &w);
  EXPECT_EQ(Rows(w.List2), (QStringList{"Halyard", "Nozzle"}));
  // Reopened after closing, both tables are read afresh.
  frmVocab& fresh = Reopen(w);
  // A fresh builder lists all 7 terms again, Nozzle included, and counts the 2 stored words.
  EXPECT_EQ(fresh.List1->ListCount(), 7);
  EXPECT_EQ(fresh.txtCount->Text(), "2");
}

}  // namespace
