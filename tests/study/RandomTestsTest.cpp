// Random tests and the question-count prompt: the prompt's design and life, the counts
// it accepts, each level in the chapter and the whole-bank test, the fallback when the
// chapter test finds nothing, and the hidden "Input" button.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "TestBase.h"
#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/App.h"
#include "framework/Database.h"
#include "shell/MenuBars.h"
#include "study/frmInput.h"
#include "study/frmMain.h"

namespace {

// Texts are compared exactly against the prompt label and the message boxes.
const QString kTitle = "How Many Questions Would Like For This Test?";
const QString kNumeric = "You must enter a numeric value.";
const QString kFallback = "No results found - Resetting Database To Both Levels";

// Helpers open the count prompt from a menu item, answer it, and read back the drawn Calls.
class RandomTestsTest : public LevelButtonStudyTest {
 protected:
  static void Run(const std::function<void()>& f) {
    fw::App::Instance().Dispatch([&] {
      f();
      return true;
    });
  }
  // Invokes the menu item, expects HandleMenu to return false, then returns the frmInput that the
  // item left open.
  static frmInput& OpenPrompt(frmMain& m, const char* item) {
    fw::MenuItem* it = MenuBar2()->Child(item);
    EXPECT_NE(it, nullptr) << item;
    Run([&] { EXPECT_FALSE(m.HandleMenu(it)); });
    frmInput* p = fw::Existing<frmInput>();
    EXPECT_NE(p, nullptr);
    return *p;
  }
  // Types a count, chooses a level and presses OK.
  static void Answer(frmInput& p, const QString& count, const QString& level) {
    p.txtInput->SetText(count);
    for (int i = 0; i < p.cmb3->ListCount(); ++i)
      if (p.cmb3->List(i) == level) p.cmb3->SetListIndex(i);
    Run([&] { p.cmdOK->Push(); });
  }
  // Same walk as in the builder tests: collect every Call, then step back to the saved position,
  // with Eof ending the loop.
  static QStringList Calls(frmMain& m) {
    QStringList calls;
    const int at = m.rs->Position();
    for (m.rs->MoveFirst(); !m.rs->Eof(); m.rs->MoveNext()) calls << m.rs->Field("Call");
    m.rs->MoveFirst();
    while (m.rs->Position() < at && !m.rs->Eof()) m.rs->MoveNext();
    return calls;
  }
  static QSet<QString> AsSet(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }
  // Pumps events five times so that focus settles, then sends the press to the focused widget, or
  // to the field's own widget if none has focus. The key text is char 27 for Escape and "\r" for
  // every other key.
  static void Key(fw::RectControl* field, int key) {
    field->SetFocus();
    Pump(5);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : field->Widget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Escape ? QString(QChar(27)) : "\r");
    QApplication::sendEvent(target, &press);
  }
};

TEST_F(RandomTestsTest, ThePromptIsDesignedAsAMovableModalDialog) {
  frmMain& m = StartSession("Pumps");
  frmInput& p = OpenPrompt(m, "RandomFromCurrent");
  EXPECT_EQ(p.Title(), "Larkspoint Software");
  EXPECT_EQ(p.Width(), 421);
  EXPECT_EQ(p.Height(), 237);
  EXPECT_EQ(p.FrameKind(), fw::Window::MovableModal);
  EXPECT_EQ(p.TopWidget()->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(p.CloseButton());
  EXPECT_FALSE(p.Resizeable());
  EXPECT_FALSE(p.TopWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(p.TopWidget()->windowFlags() & Qt::WindowMinimizeButtonHint);
  struct Row {
    fw::RectControl* c;
    const char* name;
    int left, top, width, height;
    bool shown;
  } rows[] = {
      {p.lblTitle, "lblTitle", 20, 22, 381, 25, true},   {p.txtInput, "txtInput", 179, 51, 62, 20, true},
      {p.cmb3, "cmb3", 140, 83, 140, 20, true},          {p.cmdOK, "cmdOK", 119, 197, 73, 20, true},
      {p.cmdCancel, "cmdCancel", 226, 197, 73, 20, true}, {p.txtTrace, "txtTrace", 391, 115, 30, 26, false},
  };
  // Exactly six controls; the loop below checks each one's creation index, name, geometry and
  // visibility.
  ASSERT_EQ(p.ControlCount(), 6);
  for (int i = 0; i < 6; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(p.Control(i), r.c) << "creation order";
    EXPECT_EQ(r.c->Name(), r.name);
    EXPECT_EQ((QList<int>{r.c->Left(), r.c->Top(), r.c->Width(), r.c->Height()}),
              (QList<int>{r.left, r.top, r.width, r.height}));
    EXPECT_EQ(r.c->Visible(), r.shown);
  }
  EXPECT_EQ(p.cmdOK->Text(), "Ok");
  EXPECT_TRUE(p.cmdOK->Default());
  EXPECT_EQ(p.cmdCancel->Text(), "Cancel");
  EXPECT_TRUE(p.cmdCancel->Cancel());
  EXPECT_TRUE(p.txtTrace->ReadOnly());
  EXPECT_EQ(p.txtInput->Text(), "");
  // The three levels in this order, with Both Levels selected at the start.
  EXPECT_EQ((QStringList{p.cmb3->List(0), p.cmb3->List(1), p.cmb3->List(2)}),
            (QStringList{"Both Levels", "Fire Fighter I", "Fire Fighter II"}));
  EXPECT_EQ(p.cmb3->ListCount(), 3);
  EXPECT_EQ(p.cmb3->Text(), "Both Levels");
}

TEST_F(RandomTestsTest, OpeningShowsThePromptWithoutWaitingThenWritesTitleAndMode) {
  frmMain& m = StartSession("Pumps");
  // Each item writes its own mode digit into the hidden txtTrace.
  for (const auto& [item, mode] : {std::pair{"RandomFromCurrent", "1"}, std::pair{"RandomAll", "2"}}) {
    SCOPED_TRACE(item);
    // The prompt's opening runs inside the show; the menu command goes on after it and
    // writes the question and the mode.
    frmInput& p = OpenPrompt(m, item);
    EXPECT_EQ(p.lblTitle->Text(), kTitle);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.txtTrace->Text(), mode);
    EXPECT_TRUE(m.Visible());
    Run([&] { p.cmdCancel->Push(); });
    EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
  }
  EXPECT_EQ(MenuBar2()->Child("RandomFromCurrent")->EffectiveShortcut(), "Cmd+R");
  // RandomAll has no shortcut, so Cmd+A stays with Select All.
  EXPECT_EQ(MenuBar2()->Child("RandomAll")->EffectiveShortcut(), "") << "Select All keeps Cmd+A";
}

TEST_F(RandomTestsTest, OkTakesOnlyDigitsAndKeepsThePromptOpenOtherwise) {
  frmMain& m = StartSession("Pumps");
  frmInput& p = OpenPrompt(m, "RandomFromCurrent");
  const QString shown = m.txtQuestion->Text();
  responder().ClearMessages();
  // An empty count is refused with no message at all.
  Answer(p, "", "Fire Fighter I");
  EXPECT_TRUE(responder().Messages().isEmpty());
  // Sign, decimal, exponent, inner-space and blank-only counts each give the numeric message; the
  // text stays as typed and the prompt stays open.
  for (const char* typed : {"abc", "-5", "2.5", "1e3", "+3", "3 4", "   "}) {
    SCOPED_TRACE(typed);
    responder().ClearMessages();
    Answer(p, typed, "Fire Fighter I");
    EXPECT_EQ(responder().Messages(), QStringList{kNumeric});
    ASSERT_EQ(fw::Existing<frmInput>(), &p) << "the prompt stays open";
    EXPECT_EQ(p.txtInput->Text(), typed) << "as typed";
  }
  // No draw happened: the main window's question and count field are unchanged.
  EXPECT_EQ(m.txtQuestion->Text(), shown) << "nothing drawn";
  EXPECT_EQ(m.txtInput->Text(), "");
}

struct LevelCase {
  const char* what;
  const char* item;
  QString sessionChapter;
  QString count;
  QString level;
  QStringList pool;  // the questions the test draws from
  int expectedCount;
  // With fallback set, pool is also the exact storage order expected.
  bool fallback;  // the chapter test found nothing: the message, then the chapter in order
};

TEST_F(RandomTestsTest, EachLevelDrawsFromItsQuestions) {
  const QString eclairage = QString::fromUtf8("\xC3\x89" "clairage");
  const QStringList all = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  // In a chapter test, Both Levels draws only level-3 questions. A chapter with none, a count of 0
  // and the "All" chapter fall back to the whole chapter in order. In the bank test, Both Levels
  // covers every level, and a count of 0 gives an empty set with no fallback.
  const LevelCase cases[] = {
      {"chapter, level I", "RandomFromCurrent", "Pumps", "10", "Fire Fighter I", {"1", "4"}, 2, false},
      {"chapter, level II", "RandomFromCurrent", "Pumps", "10", "Fire Fighter II", {"2"}, 1, false},
      {"chapter, both = level 3 only", "RandomFromCurrent", "Pumps", "10", "Both Levels", {"3"}, 1, false},
      {"chapter, one of two", "RandomFromCurrent", "Pumps", " 1 ", "Fire Fighter I", {"1", "4"}, 1, false},
      {"chapter with an apostrophe", "RandomFromCurrent", "Chief's Orders", "5", "Fire Fighter II", {"6"}, 1, false},
      {"chapter without level 3", "RandomFromCurrent", eclairage, "5", "Both Levels", {"8", "9"}, 2, true},
      {"chapter, count 0", "RandomFromCurrent", "Pumps", "0", "Fire Fighter I", {"1", "2", "3", "4"}, 4, true},
      {"chapter test over all chapters", "RandomFromCurrent", "All", "5", "Fire Fighter I", all, 12, true},
      {"chapter, huge count", "RandomFromCurrent", "Ladders", "99999999999999", "Fire Fighter I", {"10"}, 1, false},
      {"bank, level I", "RandomAll", "Pumps", "100", "Fire Fighter I", {"1", "4", "5", "8", "10"}, 5, false},
      {"bank, level II", "RandomAll", "Ladders", "3", "Fire Fighter II", {"2", "6", "9", "11"}, 3, false},
      {"bank, both = every level", "RandomAll", "Pumps", "12", "Both Levels", all, 12, false},
      {"bank, count 0", "RandomAll", "Pumps", "0", "Both Levels", {}, 0, false},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.what);
    fw::App::Instance().ResetForTests();
    // A mark on position 1 and none on 3, where the session stands before the test.
    ASSERT_TRUE(db.SQLExecute("UPDATE Mark SET XX = CASE WHEN ID = 1 THEN 'X' ELSE '' END"));
    frmMain& m = StartSession(c.sessionChapter);
    // A correct count of 2 and two Nexts place the session at position 3 before the test.
    m.txtCorrect->SetText("2");
    Run([&] { m.cmdNext->Push(); });
    Run([&] { m.cmdNext->Push(); });
    frmInput& p = OpenPrompt(m, c.item);
    responder().ClearMessages();
    bool promptOpenAtMessage = false;
    // Records whether the prompt still exists while a message box is up; the fallback cases expect
    // that it does.
    responder().WhileMsgBoxOpen([&] { promptOpenAtMessage = fw::Existing<frmInput>() != nullptr; });
    Answer(p, c.count, c.level);
    responder().WhileMsgBoxOpen(nullptr);

    EXPECT_EQ(fw::Existing<frmInput>(), nullptr) << "closed after the test";
    const QStringList calls = Calls(m);
    EXPECT_EQ(calls.size(), c.expectedCount);
    EXPECT_TRUE(AsSet(c.pool).contains(AsSet(calls)));
    EXPECT_EQ(m.txtCount->Text(), QString::number(c.expectedCount));
    if (c.fallback) {
      EXPECT_EQ(responder().Messages(), QStringList{kFallback});
      EXPECT_TRUE(promptOpenAtMessage);
      EXPECT_EQ(calls, c.pool) << "storage order";
    } else {
      EXPECT_TRUE(responder().Messages().isEmpty());
    }
    // value(0) gives an empty string when nothing was drawn.
    EXPECT_EQ(m.txtCall->Text(), calls.value(0));
    EXPECT_EQ(m.txtSet->Text(), "1");
    EXPECT_EQ(m.ProgressBar1->Value(), 1);
    EXPECT_EQ(m.lblX->Text(), "X") << "Mark row 1";
    EXPECT_EQ(m.txtKL->Text(), c.level);
    EXPECT_EQ(m.txtInput->Text(), c.count);
    EXPECT_EQ(m.txtCorrect->Text(), "2") << "the counts go on";
    // The bank test sets the chapter field to "All"; the chapter test keeps the session's chapter.
    EXPECT_EQ(m.txtK->Text(), QString(c.item) == "RandomAll" ? "All" : c.sessionChapter);
  }
}

TEST_F(RandomTestsTest, TwoTestsInARowAreIndependentDraws) {
  frmMain& m = StartSession("Pumps");
  QSet<QString> orders;
  // Six full draws of all 12 questions; at least two distinct orders must appear.
  for (int i = 0; i < 6; ++i) {
    frmInput& p = OpenPrompt(m, "RandomAll");
    Answer(p, "12", "Both Levels");
    orders.insert(Calls(m).join(","));
  }
  EXPECT_GT(orders.size(), 1);
}

TEST_F(RandomTestsTest, CancelCloseBoxAndEscapeChangeNothingAndReturnIsOk) {
  frmMain& m = StartSession("Pumps");
  const QString shown = m.txtQuestion->Text();
  struct Case {
    const char* what;
    std::function<void(frmInput&)> act;
  } cases[] = {
      {"Cancel", [](frmInput& p) { Run([&] { p.cmdCancel->Push(); }); }},
      {"close box", [](frmInput& p) { p.TopWidget()->close(); }},
      {"Escape", [](frmInput& p) { Key(p.txtInput, Qt::Key_Escape); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmInput& p = OpenPrompt(m, "RandomFromCurrent");
    // Each opening gives a fresh prompt with an empty count and Both Levels selected.
    EXPECT_EQ(p.txtInput->Text(), "") << "a fresh prompt each time";
    EXPECT_EQ(p.cmb3->Text(), "Both Levels");
    p.txtInput->SetText("2");
    p.cmb3->SetListIndex(1);
    c.act(p);
    Pump();
    EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
    EXPECT_EQ(m.txtQuestion->Text(), shown);
    EXPECT_EQ(m.txtInput->Text(), "");
    // "3Ch" is the level field before any test; each way of leaving must keep it.
    EXPECT_EQ(m.txtKL->Text(), "3Ch");
  }
  frmInput& p = OpenPrompt(m, "RandomFromCurrent");
  p.txtInput->SetText("1");
  Key(p.txtInput, Qt::Key_Return);
  Pump();
  EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
  EXPECT_EQ(m.txtCount->Text(), "1");
  // Return acts as OK, with the default Both Levels and a count of 1.
  EXPECT_EQ(m.txtCall->Text(), "3") << "Both Levels in the chapter test: level 3 only";
}

TEST_F(RandomTestsTest, TheHiddenInputButtonDrawsTenAtOnceThenThePromptDrawsTheTest) {
  // Ten extra level-1 Ladders questions, with Calls 13 to 22 and QNUM 4 to 13.
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(db.SQLExecute("INSERT INTO Questions (Question, Chapter, QNUM, Call, FF, Remember) "
                              "VALUES ('Extra', 'Ladders', ?, ?, '1', 'R')",
                              QString::number(4 + i), QString::number(13 + i)));
  frmMain& m = StartSession("Ladders");
  Run([&] { m.cmdNext->Push(); });
  Run([&] { m.cmdInput->Push(); });
  frmInput* p = fw::Existing<frmInput>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txtTrace->Text(), "1");
  EXPECT_EQ(p->lblTitle->Text(), kTitle);
  // Pushing the button has already drawn ten questions before the prompt is answered.
  EXPECT_EQ(m.txtCount->Text(), "10");
  EXPECT_EQ(m.txtSet->Text(), "1");
  EXPECT_EQ(m.ProgressBar1->Value(), 1);
  Answer(*p, "4", "Fire Fighter I");
  EXPECT_EQ(m.txtCount->Text(), "4");
  EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
}

TEST_F(RandomTestsTest, APromptThatCannotConnectAbortsTheProgram) {
  frmMain& m = StartSession("Pumps");
  frmInput& p = OpenPrompt(m, "RandomFromCurrent");
  // Moving the study file away makes the prompt's connection fail; it is moved back at the end.
  ASSERT_TRUE(QFile::rename(data::StudyDatabasePath(), data::StudyDatabasePath() + ".away"));
  responder().ClearMessages();
  Answer(p, "2", "Both Levels");
  EXPECT_EQ(responder().Messages(), QStringList{"Cannot open the database.  Aborting."});
  EXPECT_TRUE(fw::App::Instance().Quitting());
  QFile::rename(data::StudyDatabasePath() + ".away", data::StudyDatabasePath());
}

}  // namespace
