// The narrative review window driven as the student drives it, opened through the
// contents window's hidden button: listing, choosing, reading, locking, adding, changing
// and deleting reviews in Recall, the settings row kept, and leaving.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <array>
#include <functional>

#include "DesignListing.h"
#include "Fixtures.h"
#include "PracticeTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "practice/PracticeWindows.h"
#include "speller/RedozUvudoriTA.h"

namespace {

using hwtest::RowOf;
using hwtest::Rows;
using hwtest::Type;

class ReviewTest : public PracticeTestBase {
 protected:
  frmReview& Open() {
    Contents().cmdReview->Push();
    frmReview* w = fw::Existing<frmReview>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static void Choose(frmReview& w, const QString& title) { w.List1->SetListIndex(RowOf(w.List1, title)); }
  static QStringList Display(frmReview& w) {
    return {w.txtTerm->Text(), w.txtDef->Text(), w.lblTerm->Text(), w.lblDef->Text()};
  }
  static std::array<bool, 3> Buttons(frmReview& w) {
    return {w.cmdNew->Enabled(), w.cmdSave->Enabled(), w.cmdDelete->Enabled()};
  }
  QStringList Titles() { return Column("SELECT Chapter FROM Recall ORDER BY rowid"); }
  QString Name() { return Titles().value(0); }
};

TEST_F(ReviewTest, ControlListMatchesTheDesign) {
  frmReview& w = Open();
  const auto expected = hwtest::ReadListing("frmReview.design.tsv");
  ASSERT_EQ(w.ControlCount(), 20);
  ASSERT_EQ(expected.size(), 20u);
  for (int i = 0; i < w.ControlCount(); ++i) {
    const hwtest::ExpectedControl& e = expected[size_t(i)];
    fw::Control* c = w.Control(i);
    SCOPED_TRACE(e.name.toStdString());
    QStringList wired = c->WiredEvents();
    if (dynamic_cast<RedozUvudoriTA*>(c))
      for (const QString& own : RedozUvudoriTA::RenamedEvents()) wired.removeAll(own);
    wired.sort();
    // The opening fills the list, the fields, their copies and the count.
    const bool filled = QStringList{"List1", "txtDef", "txtTerm", "lblTerm", "lblDef", "txtCount", "StaticText3"}
                            .contains(e.name);
    hwtest::ExpectAsListed(c, e, wired, e.textSize, !filled);
  }
  EXPECT_TRUE(w.StaticText3->Text().startsWith(
      "This is a new feature we may be adding to our software.  It's called Chapter Review.  It basically reviews all "
      "the material in which we formulated questions from, in a narrative form. You can read it to yourself, or the "
      "computer can read it out loud to you.\r\rWe have three chapters completed."));
  EXPECT_EQ(w.StaticText2->TextColor(), QColor(Qt::red));
  EXPECT_TRUE(w.StaticText2->Bold());
  EXPECT_EQ(w.StaticText2->Alignment(), int(fw::AlignCenter));
  EXPECT_TRUE(w.lblTerm->Bold());
  EXPECT_TRUE(w.txtCount->ReadOnly());
  EXPECT_EQ(w.txtCount->Alignment(), int(fw::AlignRight));
  EXPECT_FALSE(w.txtDef->Styled());
  ASSERT_NE(w.Canvas1->Backdrop(), nullptr);
  // The title and text copies lie outside the window.
  EXPECT_FALSE(w.TopWidget()->rect().intersects(w.lblTerm->Widget()->geometry()));
  EXPECT_GE(w.lblDef->Left(), w.Width());
  EXPECT_EQ(w.FocusOrder(), (QStringList{"txtDef", "txtTerm", "List1", "cmdUnlock", "PushButton1", "cmdExit",
                                         "txtCount", "cmdRead"}));
  EXPECT_EQ(w.Title(), "Larkspoint Chapter Review");
  EXPECT_EQ(w.Width(), 1115);
  EXPECT_EQ(w.Height(), 566);
  EXPECT_FALSE(w.Resizeable());
  EXPECT_EQ(w.Placement(), 2);
  EXPECT_EQ(w.BackColor(), QColor(Qt::white));
}

TEST_F(ReviewTest, OpeningListsEveryRowAndShowsTheSettingsRow) {
  frmReview& w = Open();
  EXPECT_EQ(Rows(w.List1),
            (QStringList{"New Student", "Water Supply", "Hydrant Flow", "Crew's Checklist", "hydrant flow"}));
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_EQ(Display(w), (QStringList{"New Student", "", "New Student", ""}));
  EXPECT_EQ(w.txtCount->Text(), "5");
  EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{false, false, false}));
  EXPECT_FALSE(w.txtTerm->ReadOnly());
  EXPECT_FALSE(w.txtDef->ReadOnly());
  EXPECT_EQ(w.txtLook->Text(), "txtLook");
  EXPECT_EQ(w.txtK->Text(), "txtK");
  EXPECT_FALSE(Contents().Visible());
}

TEST_F(ReviewTest, ChoosingFindsTheFirstRowOfATitleLetterCaseAside) {
  frmReview& w = Open();
  sqlite3* first = w.KT9D.Handle();
  Choose(w, "hydrant flow");
  EXPECT_NE(w.KT9D.Handle(), first);
  EXPECT_EQ(Display(w), (QStringList{"Hydrant Flow", "Flow text.", "Hydrant Flow", "Flow text."}));
  EXPECT_EQ(w.txtK->Text(), "hydrant flow");
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{false, false, true}));  // Delete even while locked
  Choose(w, "Crew's Checklist");
  EXPECT_EQ(w.txtDef->Text(), "Check text.");
  // A cleared selection finds no row: the fields and copies empty.
  w.List1->SetListIndex(-1);
  EXPECT_EQ(Display(w), (QStringList{"", "", "", ""}));
}

TEST_F(ReviewTest, LockNewAndTheKeyRulesFollowTheTables) {
  frmReview& w = Open();
  struct Step {
    const char* what;
    std::function<void()> act;
    std::array<bool, 3> buttons;
  };
  const Step steps[] = {
      {"unlock", [&] { w.cmdUnlock->Push(); }, {true, true, true}},
      {"lock", [&] { w.cmdUnlock->Push(); }, {false, false, false}},
      {"choose", [&] { Choose(w, "Water Supply"); }, {false, false, true}},
      {"title key", [&] { Type(w.txtTerm, "s"); }, {false, false, true}},
      {"text key", [&] { Type(w.txtDef, "!"); }, {false, true, false}},
      {"read", [&] { w.cmdRead->Push(); }, {false, true, false}},
      {"new", [&] { w.cmdNew->Push(); }, {false, true, false}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(Buttons(w), s.buttons);
  }
  EXPECT_TRUE(w.txtTerm->ReadOnly());  // locked after an unlock
  EXPECT_EQ(w.txtCount->Text(), "6");
  EXPECT_EQ(Display(w), (QStringList{"", "", "", ""}));
  EXPECT_EQ(w.txtLook->Text(), "New");
  w.cmdNew->Push();
  EXPECT_EQ(w.txtCount->Text(), "7");
  EXPECT_EQ(Titles().size(), 5);  // New writes nothing
}

TEST_F(ReviewTest, UpdateAddsTrimmedThenChangesTheReviewJustAdded) {
  frmReview& w = Open();
  w.cmdUnlock->Push();
  w.cmdNew->Push();
  w.txtTerm->SetText(" Valve Care ");
  w.txtDef->SetText("  Turn valves slowly.  ");
  w.cmdSave->Push();
  EXPECT_EQ(Column("SELECT Time FROM Recall WHERE Chapter = 'Valve Care'"), QStringList{"Turn valves slowly."});
  EXPECT_EQ(w.List1->List(w.List1->LastIndex()), " Valve Care ");
  EXPECT_EQ(w.txtCount->Text(), "6");
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{true, false, true}));
  // The add mode ended: the next Update changes the added review, adds nothing.
  EXPECT_EQ(w.txtLook->Text(), "txtLook");
  w.txtDef->SetText("Turn valves slowly and fully.");
  w.cmdSave->Push();
  EXPECT_EQ(Column("SELECT Time FROM Recall WHERE Chapter = 'Valve Care'"),
            QStringList{"Turn valves slowly and fully."});
  EXPECT_EQ(Titles().size(), 6);
  EXPECT_EQ(Name(), "New Student");
}

TEST_F(ReviewTest, ChangeWritesTheShownReviewTrimmedAndTheListKeepsItsTitle) {
  frmReview& w = Open();
  w.cmdUnlock->Push();
  Choose(w, "Water Supply");
  w.txtTerm->SetText(" Water Supply Basics ");
  w.txtDef->SetText(" Changed. ");
  w.cmdSave->Push();
  EXPECT_EQ(Titles()[1], "Water Supply Basics");
  EXPECT_EQ(Column("SELECT Time FROM Recall WHERE rowid = (SELECT rowid FROM Recall ORDER BY rowid LIMIT 1 OFFSET 1)"),
            QStringList{"Changed."});
  EXPECT_GE(Rows(w.List1).indexOf("Water Supply"), 0);
  // The retitled review is no longer found under the list's old title.
  Choose(w, "Water Supply");
  EXPECT_EQ(Display(w), (QStringList{"", "", "", ""}));
}

TEST_F(ReviewTest, DeleteAsksAndRemovesTheFirstRowOfTheTitle) {
  frmReview& w = Open();
  Choose(w, "hydrant flow");
  responder().AnswerNext(false);
  w.cmdDelete->Push();
  EXPECT_EQ(responder().Messages(), QStringList{"Do you really want to delete definition Hydrant Flow? "});
  EXPECT_EQ(Titles().size(), 5);

  responder().AnswerNext(true);
  w.cmdDelete->Push();
  // The first stored "Hydrant Flow" goes; the selected list row shows the same title.
  EXPECT_EQ(Titles(), (QStringList{"New Student", "Water Supply", "Crew's Checklist", "hydrant flow"}));
  EXPECT_EQ(Rows(w.List1), (QStringList{"New Student", "Water Supply", "Hydrant Flow", "Crew's Checklist"}));
  EXPECT_EQ(w.txtCount->Text(), "4");
  EXPECT_FALSE(w.cmdDelete->Enabled());
  EXPECT_EQ(w.txtTerm->Text(), "Hydrant Flow");  // the fields keep the deleted review

  // An apostrophe deletes like any other title.
  Choose(w, "Crew's Checklist");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  EXPECT_EQ(Titles(), (QStringList{"New Student", "Water Supply", "hydrant flow"}));
}

// After a confirmed Delete the fields keep the deleted review and no list row is chosen,
// so a click on any row, the neighbour of the deleted one included, shows that row.
TEST_F(ReviewTest, AfterADeleteNoRowIsChosenAndAClickOnAnyRowShowsIt) {
  frmReview& w = Open();
  w.Show();
  Choose(w, "Water Supply");
  const int deleted = w.List1->ListIndex();
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_EQ(w.txtTerm->Text(), "Water Supply");
  const QString next = w.List1->List(deleted);
  hwtest::ClickRow(w.List1, deleted);
  EXPECT_EQ(w.txtTerm->Text(), next);
  EXPECT_TRUE(w.cmdDelete->Enabled());
}

// The title and text fields are single-line areas 32 pixels wide: a long paste, by Ctrl+V
// into the title and by the window's Paste button into the text, stays one line (wrapped
// at that width it made a line per few characters and froze the window for a minute).
TEST_F(ReviewTest, ALongPasteIntoTheTitleOrTheTextStaysOneLine) {
  frmReview& w = Open();
  w.Show();
  Pump(5);
  w.cmdUnlock->Push();
  const QString pasted = QString("the hose reel holds water ").repeated(400);
  QApplication::clipboard()->setText(pasted);
  auto lines = [](fw::TextArea* area) {
    QTextDocument* doc = static_cast<QTextEdit*>(area->Widget())->document();
    doc->documentLayout()->documentSize();
    return doc->firstBlock().layout()->lineCount();
  };
  // Into empty fields (the settings row's title is shown at opening).
  w.txtTerm->SetText("");
  w.txtDef->SetText("");
  QWidget* title = w.txtTerm->Widget();
  title->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "v");
  QApplication::sendEvent(title, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, "v");
  QApplication::sendEvent(title, &release);
  Pump(5);
  EXPECT_EQ(w.txtTerm->Text(), pasted);
  EXPECT_EQ(lines(w.txtTerm), 1);
  w.PushButton1->Push();
  Pump(5);
  EXPECT_EQ(w.txtDef->Text(), pasted);
  EXPECT_EQ(lines(w.txtDef), 1);
}

// The review count is a read-only field: a text set through the desktop's accessibility
// interface leaves it as it was.
TEST_F(ReviewTest, TheCountRefusesATextSetThroughTheAccessibilityInterface) {
  frmReview& w = Open();
  w.Show();
  Pump(5);
  const QString count = w.txtCount->Text();
  ASSERT_TRUE(w.txtCount->ReadOnly());
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.txtCount->Widget());
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->editableTextInterface(), nullptr);
  iface->editableTextInterface()->replaceText(0, iface->textInterface()->characterCount(), "Chapter of a long name");
  Pump(5);
  EXPECT_EQ(w.txtCount->Text(), count);
  EXPECT_EQ(iface->text(QAccessible::Value), count);
}

TEST_F(ReviewTest, TheSettingsRowIsNeverWrittenOrDeleted) {
  frmReview& w = Open();
  w.cmdUnlock->Push();
  // Shown at opening: an Update refuses it.
  w.txtTerm->SetText("Overwritten");
  w.cmdSave->Push();
  EXPECT_EQ(Name(), "New Student");
  ASSERT_EQ(responder().Messages().size(), 1);
  // After a Delete the set stands on the settings row while the fields show the deleted
  // review: an Update writes nothing.
  Choose(w, "Water Supply");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  w.cmdSave->Push();
  EXPECT_EQ(Name(), "New Student");
  EXPECT_EQ(Titles().size(), 4);
  // Chosen in the list, it is neither deleted nor changed.
  responder().ClearMessages();
  Choose(w, "New Student");
  responder().AnswerNext(true);
  w.cmdDelete->Push();
  EXPECT_EQ(responder().Messages().size(), 2);  // the question, then why not
  EXPECT_EQ(Titles().size(), 4);
  EXPECT_EQ(Rows(w.List1).first(), "New Student");
  EXPECT_EQ(Column("SELECT Count FROM Recall ORDER BY rowid LIMIT 1"), QStringList{"Normal"});
}

TEST_F(ReviewTest, AFailedWriteSaysSoAndLeavesTheListAndCount) {
  ASSERT_TRUE(hwtest::RunSqlScript(mPath,
                                   "CREATE TRIGGER refuse_add BEFORE INSERT ON Recall BEGIN SELECT RAISE(ABORT, 'no'); END;"
                                   "CREATE TRIGGER refuse_delete BEFORE DELETE ON Recall BEGIN SELECT RAISE(ABORT, 'no'); "
                                   "END;"));
  responder().ExpectWriteFailedMessage();
  frmReview& w = Open();
  w.cmdUnlock->Push();
  w.cmdNew->Push();
  w.txtTerm->SetText("Valve Care");
  w.cmdSave->Push();
  ASSERT_EQ(responder().Messages().size(), 1);
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages()[0])) << responder().Messages()[0].toStdString();
  EXPECT_EQ(w.List1->ListCount(), 5);
  EXPECT_EQ(w.txtCount->Text(), "6");  // as New left it
  EXPECT_TRUE(w.cmdSave->Enabled());

  Choose(w, "Water Supply");
  responder().AnswerNext(true);
  responder().ExpectWriteFailedMessage();
  w.cmdDelete->Push();
  EXPECT_TRUE(IsWriteFailedMessage(responder().Messages().last())) << responder().Messages().last().toStdString();
  EXPECT_EQ(w.List1->ListCount(), 5);
  EXPECT_EQ(Titles().size(), 5);
}

TEST_F(ReviewTest, DeleteWithoutASelectedRowAsksNothing) {
  frmReview& w = Open();
  w.cmdUnlock->Push();
  w.cmdDelete->Push();
  EXPECT_TRUE(responder().Messages().isEmpty());
  EXPECT_EQ(Titles().size(), 5);
  EXPECT_EQ(w.List1->ListCount(), 5);
}

TEST_F(ReviewTest, ReadPasteAndLeaving) {
  frmReview& w = Open();
  Choose(w, "Water Supply");
  w.cmdRead->Push();
  using Call = std::pair<QString, bool>;
  EXPECT_EQ(speech.Calls(), (std::vector<Call>{{" ", true}, {"Water Supply !", false}, {"Supply text. .", false}}));

  QApplication::clipboard()->setText("Pasted words");
  w.txtDef->SetSelStart(0);
  w.PushButton1->Push();
  EXPECT_EQ(w.txtDef->Text(), "Pasted wordsSupply text.");
  EXPECT_EQ(w.lblDef->Text(), "Supply text.");
  EXPECT_EQ(Buttons(w), (std::array<bool, 3>{false, false, true}));

  speech.Clear();
  w.cmdExit->Push();
  Pump();
  EXPECT_EQ(fw::Existing<frmReview>(), nullptr);
  EXPECT_TRUE(Contents().Visible());
  EXPECT_EQ(speech.Calls(), (std::vector<Call>{{" ", true}}));

  // The close box leaves the same way; the next opening starts afresh.
  frmReview& again = Open();
  EXPECT_EQ(again.txtCount->Text(), "5");
  EXPECT_EQ(again.List1->ListIndex(), -1);
  EXPECT_FALSE(Contents().Visible());
  speech.Clear();
  again.NotifyCloseRequest();
  Pump();
  EXPECT_EQ(fw::Existing<frmReview>(), nullptr);
  EXPECT_TRUE(Contents().Visible());
  EXPECT_EQ(speech.Calls(), (std::vector<Call>{{" ", true}}));
}

}  // namespace
