// The review's three compositions and its reading aloud: the item forms as tables of
// field values to text, the walk from the row shown to the end and back to the first
// row, the window's state after each action, what each action speaks, an empty set, and
// a study window closed while the reader stays open.

#include "ReviewFixture.h"
#include "contents/frmContents.h"

namespace {

using review::ItemFields;

// The composed texts break lines with a carriage return. An item ends in two of them, or in three
// when a teach text closes it.
const QString CR = "\r";

// A fixed item: call "7", question "Q?" and answers "aa", "bb", "cc". Only the letter, the D
// answer and the teach text vary between cases.
ItemFields Fields(QString letter, QString d = "dd", QString teach = "") {
  return {"7", "Q?", "aa", "bb", "cc", d, letter, teach};
}

// The table shows these rules. Numbering prefixes "7) ". The letter picks one answer and is
// matched without case. D reading "All the above." or "All of the above.", with the full stop and
// under letter D only, lists all four answers one per line. An unknown or empty letter leaves the
// question alone. A teach text follows after a blank line and ends with three returns.
TEST(ReviewItems, CorrectAnswerFormsByLetterAndDText) {
  struct Case {
    ItemFields f;
    bool numbered;
    QString expected;
  } cases[] = {
      {Fields("A"), true, "7) Q? " + CR + CR + "aa " + CR + CR},
      {Fields("B"), false, "Q? " + CR + CR + "bb " + CR + CR},
      {Fields("c"), false, "Q? " + CR + CR + "cc " + CR + CR},  // the one comparison ignores case
      {Fields("D"), true, "7) Q? " + CR + CR + "dd " + CR + CR},
      {Fields("D", "All the above."), true,
       "7) Q? " + CR + CR + "aa " + CR + "bb " + CR + "cc " + CR + "All the above." + CR + CR},
      {Fields("D", "All of the above."), false,
       "Q? " + CR + CR + "aa " + CR + "bb " + CR + "cc " + CR + "All of the above." + CR + CR},
      {Fields("D", "All of the above"), false, "Q? " + CR + CR + "All of the above " + CR + CR},
      {Fields("D", "All the above"), false, "Q? " + CR + CR + "All the above " + CR + CR},
      {Fields("A", "All the above."), false, "Q? " + CR + CR + "aa " + CR + CR},
      {Fields("E"), true, "7) Q? " + CR + CR},
      {Fields(""), false, "Q? " + CR + CR},
      {Fields("", "dd", "Teach"), false, "Q? " + CR + CR + "Teach" + CR + CR + CR},
      {Fields("B", "dd", "Line one" + CR + "two"), true,
       "7) Q? " + CR + CR + "bb " + CR + CR + "Line one" + CR + "two" + CR + CR + CR},
  };
  for (const Case& c : cases) {
    // Several rows share a letter, so the trace joins the letter, the D text and the teach text to
    // tell the rows apart.
    SCOPED_TRACE((c.f.letter + "/" + c.f.d + "/" + c.f.teach).toStdString());
    EXPECT_EQ(review::CorrectAnswerItem(c.f, c.numbered), c.expected);
  }
}

// The all-answers form always numbers the item and lists A to D, then repeats the correct answer's
// text. D is never expanded here. An unknown letter leaves only the list and a blank line.
TEST(ReviewItems, AllAnswersFormListsEveryAnswerThenTheCorrectText) {
  const QString head = "7) Q? " + CR + CR + "A) aa " + CR + "B) bb " + CR + "C) cc " + CR;
  struct Case {
    ItemFields f;
    QString expected;
  } cases[] = {
      {Fields("A"), head + "D) dd " + CR + CR + "aa " + CR + CR},
      {Fields("C"), head + "D) dd " + CR + CR + "cc " + CR + CR},
      {Fields("d"), head + "D) dd " + CR + CR + "dd " + CR + CR},
      // Nothing is expanded in this form.
      {Fields("D", "All of the above."), head + "D) All of the above. " + CR + CR + "All of the above. " + CR + CR},
      {Fields("D", "All the above."), head + "D) All the above. " + CR + CR + "All the above. " + CR + CR},
      {Fields("X"), head + "D) dd " + CR + CR},
      {Fields("", "dd", "T"), head + "D) dd " + CR + CR + "T" + CR + CR + CR},
      {Fields("B", "dd", "T"), head + "D) dd " + CR + CR + "bb " + CR + CR + "T" + CR + CR + CR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.f.letter + "/" + c.f.d).toStdString());
    EXPECT_EQ(review::AllAnswersItem(c.f), c.expected);
  }
}

class CompositionTest : public ReviewFixture {
 protected:
  // The Pumps items as the numbered review composes them, from the first question.
  static QString Item(int call, int number, bool numbered = true) {
    // The four Pumps items as the fixture leaves them: call 2 has no teach text, and call 4's D
    // reads "All the above.", so its correct answer lists all four answers.
    const QString n = numbered ? QString::number(number) + ") " : QString();
    switch (call) {
      case 1: return n + "Which gauge shows the pressure leaving the pump? " + CR + CR + "Second answer to 1 " + CR + CR + "Teach text 1" + CR + CR + CR;
      case 2: return n + "What does cavitation sound like in a pump? " + CR + CR + "Third answer to 2 " + CR + CR;
      case 3: return n + "Which valve relieves excess discharge pressure? " + CR + CR + "First answer to 3 " + CR + CR + "Teach text 3" + CR + CR + CR;
      default: return n + "Where is the intake strainer fitted? " + CR + CR + "First answer to 4 " + CR + "Second answer to 4 " + CR + "Third answer to 4 " + CR + "All the above." + CR + CR + "Teach text 4" + CR + CR + CR;
    }
  }
  // Each recorded call becomes its text with "!" in front when it interrupts. The stop call, a
  // blank spoken with interrupt, therefore shows as "! ".
  QStringList Spoken() const {
    QStringList out;
    for (const auto& [text, interrupt] : speech.Calls()) out << (interrupt ? "!" : "") + text;
    return out;
  }
};

// Opened on row 3, the review composes only calls 3 and 4, numbered 1 and 2, speaks nothing, and
// sets the study window's count to 2. Read then composes from the first row and speaks two stops
// before the four items.
TEST_F(CompositionTest, OpeningComposesSilentlyFromTheRowShownThenShowsTheFirstRow) {
  frmRead& r = OpenReview("Pumps", 3);
  frmMain& m = fw::Get<frmMain>();
  EXPECT_EQ(r.txtRead->Text(), Item(3, 1) + Item(4, 2));
  EXPECT_TRUE(speech.Calls().empty());
  EXPECT_EQ(r.Title(), "Review of Chapter  - Pumps");
  EXPECT_EQ(m.txtN->Text(), "2");
  // The walk ends on the first row, the position label in step with it.
  EXPECT_EQ(m.txtQNUM->Text(), "1");
  EXPECT_EQ(m.txtSet->Text(), "1");
  // Read now walks the whole set, numbered from 1, and reads every item in order.
  r.cmdRead->Push();
  EXPECT_EQ(r.txtRead->Text(), Item(1, 1) + Item(2, 2) + Item(3, 3) + Item(4, 4));
  EXPECT_EQ(Spoken(), QStringList({"! ", "! ", Item(1, 1), Item(2, 2), Item(3, 3), Item(4, 4)}));
}

// The steps run in order on one reader, and each depends on the state left before it. After Show
// All, for example, Don't Number is hidden and the guide reads "Show All", so the next Read
// composes unnumbered and clears the guide. spokenCount is the stops plus the four items, or only
// the one stop for Stop.
TEST_F(CompositionTest, EachActionLeavesItsTitleFocusGuideAndButtonPair) {
  frmRead& r = OpenReview();
  frmContents& c = fw::Get<frmContents>();
  struct Step {
    const char* action;
    bool noShown;  // "Don't Number" offered
    QString guide;
    QString firstItem;
    QStringList spokenHead;
    int spokenCount;  // the stops and the four items
  } steps[] = {
      {"DontNumber", false, "", Item(1, 1, false), {"! ", Item(1, 1, false)}, 5},
      {"Read", false, "", Item(1, 1, false), {"! ", "! ", Item(1, 1, false)}, 6},
      {"Number", true, "", Item(1, 1), {"! ", Item(1, 1)}, 5},
      {"ShowAll", false, "Show All", "1) Which gauge shows the pressure leaving the pump? " + CR + CR + "A) First answer to 1 ",
       {"! "}, 5},
      {"Stop", false, "Show All", "1) Which gauge", {"! "}, 1},
      {"Read", false, "", Item(1, 1, false), {"! ", "! ", Item(1, 1, false)}, 6},
      {"Number", true, "", Item(1, 1), {"! "}, 5},
      {"Read", true, "", Item(1, 1), {"! ", "! ", Item(1, 1)}, 6},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.action);
    speech.Clear();
    // Changing the contents window's chapter text before each action makes any retitling visible.
    // Only Number, or Read while Don't Number is offered, takes the new text.
    c.txtK->SetText("Pumps (title)");
    const QString titleBefore = r.Title();
    const QString action = s.action;
    if (action == "DontNumber") r.cmdNo->Push();
    if (action == "Number") r.cmdYes->Push();
    if (action == "ShowAll") r.PushButton1->Push();
    if (action == "Read") r.cmdRead->Push();
    if (action == "Stop") r.cmdStop->Push();
    EXPECT_EQ(r.cmdNo->Visible(), s.noShown);
    EXPECT_EQ(r.cmdYes->Visible(), !s.noShown);
    EXPECT_EQ(r.txtGuide->Text(), s.guide);
    // Only the start of the text is compared. After Stop the Show All composition stays in place,
    // so its opening words are what remains to check.
    EXPECT_TRUE(r.txtRead->Text().startsWith(s.firstItem));
    // Only Number (also through Read) sets the title again.
    const bool titled = action == "Number" || (action == "Read" && s.noShown);
    EXPECT_EQ(r.Title(), titled ? QString("Review of Chapter  - Pumps (title)") : titleBefore);
    const QStringList spoken = Spoken();
    EXPECT_EQ(spoken.mid(0, s.spokenHead.size()), s.spokenHead);
    EXPECT_EQ(spoken.size(), s.spokenCount);
  }
}

// Moved to row 2, Show All composes calls 2 to 4, numbered 1 to 3. That gives four speech calls:
// the interrupting stop, then three items spoken without interrupt. The count reads 3, and the
// position returns to 1.
TEST_F(CompositionTest, AllAnswersReviewNumbersEveryItemAndMarksTheWindow) {
  frmRead& r = OpenReview("Pumps", 2);
  frmMain& m = fw::Get<frmMain>();
  MoveTo(m, 2);
  speech.Clear();
  r.PushButton1->Push();
  const QString second = "1) What does cavitation sound like in a pump? " + CR + CR + "A) First answer to 2 " + CR +
                         "B) Second answer to 2 " + CR + "C) Third answer to 2 " + CR + "D) Fourth answer to 2 " +
                         CR + CR + "Third answer to 2 " + CR + CR;
  EXPECT_TRUE(r.txtRead->Text().startsWith(second));
  EXPECT_TRUE(r.txtRead->Text().endsWith("3) Where is the intake strainer fitted? " + CR + CR + "A) First answer to 4 " +
                                         CR + "B) Second answer to 4 " + CR + "C) Third answer to 4 " + CR +
                                         "D) All the above. " + CR + CR + "All the above. " + CR + CR +
                                         "Teach text 4" + CR + CR + CR));
  EXPECT_EQ(speech.Calls().size(), 4u);
  EXPECT_EQ(speech.Calls()[1].first, second);
  EXPECT_FALSE(speech.Calls()[1].second);
  EXPECT_EQ(m.txtN->Text(), "3");
  EXPECT_EQ(m.txtQNUM->Text(), "1");
  EXPECT_EQ(r.txtGuide->Text(), "Show All");
}

// Exit speaks one interrupting stop, shows the hidden study window again and removes the reader.
// Closing through the close box removes it without any speech call.
TEST_F(CompositionTest, ExitStopsAndShowsTheStudyWindowWhileTheCloseBoxLeavesSpeechGoing) {
  frmRead& r = OpenReview();
  frmMain& m = fw::Get<frmMain>();
  r.cmdYes->Push();
  m.Hide();
  speech.Clear();
  r.cmdExit->Push();
  Pump();
  EXPECT_EQ(Spoken(), QStringList({"! "}));
  EXPECT_TRUE(m.Visible());
  EXPECT_EQ(fw::Existing<frmRead>(), nullptr);

  frmRead& again = OpenReview();
  again.cmdYes->Push();
  speech.Clear();
  again.NotifyCloseRequest();
  Pump();
  EXPECT_EQ(fw::Existing<frmRead>(), nullptr);
  EXPECT_TRUE(speech.Calls().empty());
}

// The query with WHERE 0 yields no rows. Each button then leaves the text empty and speaks only
// interrupting blanks, the study window's count keeps "kept", and the set position reads 0.
TEST_F(CompositionTest, AnEmptySetGivesAnEmptyReviewAndOnlyTheStop) {
  frmMain& m = OpenSession("Pumps");
  m.rs = m.KT9D.SQLSelect("SELECT * FROM Questions WHERE 0");
  m.txtN->SetText("kept");
  m.cmdReview1->Push();
  frmRead& r = *fw::Existing<frmRead>();
  EXPECT_EQ(r.txtRead->Text(), "");
  for (fw::PushButton* b : {r.cmdNo, r.cmdYes, r.PushButton1, r.cmdRead}) {
    speech.Clear();
    b->Push();
    EXPECT_EQ(r.txtRead->Text(), "") << b->Name().toStdString();
    for (const auto& call : speech.Calls()) EXPECT_EQ(call, std::make_pair(QString(" "), true));
  }
  EXPECT_EQ(m.txtN->Text(), "kept");
  EXPECT_EQ(m.txtSet->Text(), "0");
}

// Get creates a fresh study window once the old one is gone. It reloads the contents window's
// chapter, so all four items are composed again.
TEST_F(CompositionTest, AStudyWindowClosedMeanwhileOpensAgainOnFirstUse) {
  frmRead& r = OpenReview();
  fw::Get<frmMain>().Close();
  Pump();
  ASSERT_EQ(fw::Existing<frmMain>(), nullptr);
  r.cmdYes->Push();
  ASSERT_NE(fw::Existing<frmMain>(), nullptr);
  // The new study window loads the contents window's chapter again.
  EXPECT_EQ(r.txtRead->Text(), Item(1, 1) + Item(2, 2) + Item(3, 3) + Item(4, 4));
}

}  // namespace
