// The dialog's own rules: the double-click window of the suggestion list on a
// controllable clock, the Replace rule, Return, the context shown and hidden, the place
// it opens at, a missing dictionary, and the walk's refusal of answers during a step.

#include <QFile>
#include <QWindow>

#include "SpellDialogFixture.h"
#include "WindowDriving.h"
#include "framework/Screen.h"

namespace {

using SpellClicksTest = SpellDialogTest;

// "teh" shows first (its suggestions: tea, ten, the, to, then), then "hoze".
constexpr const char* kTwoWords = "hoze teh";

// One click on a suggestion row copies that row's text into "Replace With:", puts its caret at 0,
// enables Replace and opens the double-click window, yet the field keeps its text and "teh" stays
// on show.
TEST_F(SpellClicksTest, OneClickFillsAndEnablesButReplacesNothing) {
  StartOnFixture();
  Walk({{Fields().area, kTwoWords}});
  Check([&](Dialog& d) {
    ClickRow(d, 2);
    EXPECT_EQ(d.suggestionsLst->ListIndex(), 2);
    EXPECT_EQ(d.replacementEF->Text(), "the");
    EXPECT_EQ(d.replacementEF->SelStart(), 0);
    EXPECT_TRUE(d.replaceBtn->Enabled());
    EXPECT_EQ(d.theWordEF->Text(), "teh");
    EXPECT_NE(d.dblClickTmr->Mode(), 0);
    // Later moves the test clock on; by 200 ms the timer's mode is back to 0, so a click from then
    // on counts as a first click again.
    Later(200);
    EXPECT_EQ(d.dblClickTmr->Mode(), 0);  // the window closes by the clock
  });
  EXPECT_EQ(Fields().area->Text(), kTwoWords);
}

// Each case walks "hoze teh" afresh, so every case starts with "teh" on show and its five
// suggestions listed; a replacement moves the walk to "hoze", which comes before it in the field.
TEST_F(SpellClicksTest, DoubleClickWindowOnTheClock) {
  StartOnFixture();
  struct Case {
    const char* what;
    std::function<void(SpellDialogTest*, Dialog&)> clicks;
    QString text;     // the field afterwards
    QString showing;  // the word on show afterwards
  } cases[] = {
      {"a second click inside the window replaces",
       [](SpellDialogTest* t, Dialog& d) { ClickRow(d, 2); t->Later(150); ClickRow(d, 2); },
       "hoze the", "hoze"},
      {"a second click after the window does nothing more",
       [](SpellDialogTest* t, Dialog& d) { ClickRow(d, 2); t->Later(200); ClickRow(d, 2); },
       kTwoWords, "teh"},
      {"two rows clicked quickly replace with the first",
       [](SpellDialogTest* t, Dialog& d) { ClickRow(d, 1); t->Later(100); ClickRow(d, 3); },
       "hoze ten", "hoze"},
      {"a row chosen with the arrow keys, then clicked",
       [](SpellDialogTest* t, Dialog& d) {
         // Row 0 ("tea") opens a window that has closed 500 ms later; the Down key moves the
         // selection to row 1 ("ten") and opens a new window, so the click on row 4 100 ms later
         // replaces with "ten", the row chosen before that click, not "then".
         ClickRow(d, 0);
         t->Later(500);
         Key(d.suggestionsLst, Qt::Key_Down);
         t->Later(100);
         ClickRow(d, 4);
       },
       "hoze ten", "hoze"},
      {"a selection change inside the window starts its 200 ms anew",
       [](SpellDialogTest* t, Dialog& d) {
         // The Down key at 150 ms moves to row 1 and restarts the window, so the click 150 ms
         // later (300 ms after the first click) still falls inside it and replaces with "ten".
         ClickRow(d, 0);
         t->Later(150);
         Key(d.suggestionsLst, Qt::Key_Down);
         t->Later(150);
         ClickRow(d, 1);
       },
       "hoze ten", "hoze"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Walk({{Fields().area, kTwoWords}});
    Check([&](Dialog& d) {
      c.clicks(this, d);
      EXPECT_EQ(Fields().area->Text(), c.text);
      EXPECT_EQ(d.theWordEF->Text(), c.showing);
    });
  }
}

// The double click replaces "teh" with "the" and the walk moves to "hozz" with nothing chosen: no
// row selected, "Replace With:" empty, Replace disabled and the timer stopped.
TEST_F(SpellClicksTest, AfterADoubleClickReplacementTheClickChoosesNothingOfTheNextWord) {
  StartOnFixture();
  Walk({{Fields().area, "hozz teh"}});
  Check([&](Dialog& d) {
    ClickRow(d, 2);
    Later(100);
    ClickRow(d, 2);
    EXPECT_EQ(d.theWordEF->Text(), "hozz");
    EXPECT_EQ(d.suggestionsLst->ListIndex(), -1);
    EXPECT_EQ(d.replacementEF->Text(), "");
    EXPECT_FALSE(d.replaceBtn->Enabled());
    EXPECT_EQ(d.dblClickTmr->Mode(), 0);
    // Return replaces nothing with a suggestion nobody chose, and the next click only
    // chooses a row of the new word.
    Later(50);
    // Return finds Replace disabled and an empty "Replace With:", so "hozz" stays; because the
    // timer was stopped, the click 50 ms later is a first click that only chooses row 0.
    Key(d.replacementEF, Qt::Key_Return);
    ClickRow(d, 0);
    EXPECT_EQ(d.theWordEF->Text(), "hozz");
    EXPECT_EQ(d.suggestionsLst->ListIndex(), 0);
    EXPECT_EQ(d.replacementEF->Text(), d.suggestionsLst->List(0));
    EXPECT_EQ(Fields().area->Text(), "hozz the");
  });
}

// "xqzvwkj" gets no suggestions, so row 0 is the "no suggestions" row; clicking it clears what was
// typed, and a second click 50 ms later replaces nothing.
TEST_F(SpellClicksTest, TheNoSuggestionsRowEmptiesReplaceWithAndReplacesNothing) {
  StartOnFixture();
  Walk({{Fields().area, "xqzvwkj"}});
  Check([&](Dialog& d) {
    d.replacementEF->SetText("typed");
    ClickRow(d, 0);
    EXPECT_EQ(d.replacementEF->Text(), "");
    EXPECT_FALSE(d.replaceBtn->Enabled());
    Later(50);
    ClickRow(d, 0);
    EXPECT_EQ(d.theWordEF->Text(), "xqzvwkj");
  });
  EXPECT_EQ(Fields().area->Text(), "xqzvwkj");
}

// Replace is enabled only while "Replace With:" holds text, as typing "n" and then deleting it
// shows. The walk takes the field's words from last to first: "nozle", then "teh", then "hoze".
TEST_F(SpellClicksTest, ReplaceRuleWhileTypingAfterReplaceAndReturnPushingReplace) {
  StartOnFixture();
  Walk({{Fields().area, "hoze teh nozle"}});
  Check([&](Dialog& d) {
    EXPECT_FALSE(d.replaceBtn->Enabled());
    hwtest::Type(d.replacementEF, "n");
    EXPECT_TRUE(d.replaceBtn->Enabled());
    Key(d.replacementEF, Qt::Key_Backspace);
    EXPECT_EQ(d.replacementEF->Text(), "");
    EXPECT_FALSE(d.replaceBtn->Enabled());
    hwtest::Type(d.replacementEF, "nozzle");
    d.replaceBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "teh");
    EXPECT_FALSE(d.replaceBtn->Enabled());
    // Return pushes Replace, the default button.
    hwtest::Type(d.replacementEF, "the");
    Key(d.replacementEF, Qt::Key_Return);
    EXPECT_EQ(d.theWordEF->Text(), "hoze");
    // Escape pushes Cancel, only while it is enabled, and never Skip or Ignore, the
    // other cancel buttons.
    d.cancelBtn->SetEnabled(false);
    Key(d.replacementEF, Qt::Key_Escape);
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(d.theWordEF->Text(), "hoze");
    d.cancelBtn->SetEnabled(true);
    Key(d.replacementEF, Qt::Key_Escape);
    EXPECT_TRUE(d.IsClosed());
  });
  EXPECT_EQ(Fields().area->Text(), "hoze the nozzle");
  EXPECT_TRUE(ignoreList.isEmpty());
}

// Collapsing shrinks the dialog from 365 to 320, a difference of 45. Each listed control moves up
// by that 45 and the others stay where they are, so adding 45 back to the listed ones gives the
// expanded layout.
TEST_F(SpellClicksTest, CollapseAndExpandMoveEveryControlBothWaysAndReopenExpanded) {
  StartOnFixture();
  const QStringList moved = {"suggestionFld", "suggestionsLst", "replaceFld", "replacementEF",
                             "replaceBtn",    "cancelBtn",      "skipBtn",    "ignoreBtn"};
  auto geometry = [](Dialog& d) {
    QStringList out;
    for (int i = 0; i < d.ControlCount(); ++i)
      if (auto* r = dynamic_cast<fw::RectControl*>(d.Control(i)))
        out << QString("%1 %2,%3").arg(r->Name()).arg(r->Left()).arg(r->Top());
    return out;
  };
  Check([&](Dialog& d) {
    const QStringList expanded = geometry(d);
    d.DisclosureTriangle1->SetValue(false);
    EXPECT_EQ(d.Height(), 320);
    EXPECT_FALSE(d.contextFld->Visible());
    QStringList movedBack;  // the collapsed places with the moved controls put back by 45
    for (int i = 0; i < d.ControlCount(); ++i)
      if (auto* r = dynamic_cast<fw::RectControl*>(d.Control(i)))
        movedBack << QString("%1 %2,%3").arg(r->Name()).arg(r->Left()).arg(r->Top() + (moved.contains(r->Name()) ? 45 : 0));
    EXPECT_EQ(movedBack, expanded);
    // In the expanded layout these tops are 111, 283 and 325.
    EXPECT_EQ(d.suggestionsLst->Top(), 66);
    EXPECT_EQ(d.replacementEF->Top(), 238);
    EXPECT_EQ(d.cancelBtn->Top(), 280);
    d.DisclosureTriangle1->SetValue(true);
    EXPECT_EQ(d.Height(), 365);
    EXPECT_TRUE(d.contextFld->Visible());
    EXPECT_EQ(geometry(d), expanded);
    d.DisclosureTriangle1->SetValue(false);  // closed collapsed
  });
  // The dialog was closed collapsed but opens expanded again, with Cancel back at 280 + 45 = 325.
  Check([&](Dialog& d) {
    EXPECT_EQ(d.Height(), 365);
    EXPECT_TRUE(d.DisclosureTriangle1->Value());
    EXPECT_TRUE(d.contextFld->Visible());
    EXPECT_EQ(d.cancelBtn->Top(), 325);
  });
}

TEST_F(SpellClicksTest, FirstOpeningCentredOnTheMainScreenThenWhereItWasClosed) {
  StartOnFixture();
  // On a 1920 by 1080 main screen this first position is (960 - 183, 540 - 193) = (777, 347).
  const int x = int(fw::MainScreenWidth() / 2.0 - 183), y = int(fw::MainScreenHeight() / 2.0 - 193);
  Check([&](Dialog& d) {
    EXPECT_EQ(d.Left(), x);
    EXPECT_EQ(d.Top(), y);
    d.SetLeft(x + 40);
    d.SetTop(y + 30);
  });
  // Closing stores the dialog's last position in windowX and windowY, and the next opening is
  // placed there.
  EXPECT_EQ(windowX, x + 40);
  EXPECT_EQ(windowY, y + 30);
  Check([&](Dialog& d) {
    EXPECT_EQ(d.Left(), x + 40);
    EXPECT_EQ(d.Top(), y + 30);
  });
}

TEST_F(SpellClicksTest, OpenTakesTheFirstStepBeforeTheDialogShowsAndAParentHoldsIt) {
  StartOnFixture();
  Walk({{Fields().area, "teh the"}});
  std::vector<bool> shownDuringFirstStep;
  // Each yield during the first step records whether the dialog was visible; a list of only false
  // values shows that the step ran before the dialog was shown.
  fw::SetYieldObserver([&] {
    if (Dialog* d = fw::Existing<Dialog>()) shownDuringFirstStep.push_back(d->TopWidget()->isVisible());
  });
  // RedozUvudori_WindowParent decides the window that becomes the dialog's transient parent.
  RedozUvudori_WindowParent = &Fields();
  Check([&](Dialog& d) {
    EXPECT_TRUE(d.TopWidget()->isVisible());
    ASSERT_NE(d.TopWidget()->windowHandle(), nullptr);
    EXPECT_EQ(d.TopWidget()->windowHandle()->transientParent(), Fields().TopWidget()->windowHandle());
  });
  ASSERT_FALSE(shownDuringFirstStep.empty());
  EXPECT_EQ(shownDuringFirstStep, std::vector<bool>(shownDuringFirstStep.size(), false));
}

// Without StartOnFixture no dictionary is loaded; Check returns false, and the preset position
// must stay unchanged because the dialog never opened or closed.
TEST_F(SpellClicksTest, WithoutADictionaryTheMessageThenCloseWithoutAWalk) {
  // No dictionary started: the checker is off.
  windowX = 123;
  windowY = 77;
  Walk({{Fields().area, "teh"}});
  const auto before = Selection(Fields().area);
  EXPECT_FALSE(Check([](Dialog&) { ADD_FAILURE() << "the dialog stayed open"; }));
  EXPECT_EQ(responder().Messages(), QStringList{"The spelling database could not be found."});
  EXPECT_EQ(fw::Existing<Dialog>(), nullptr);
  EXPECT_EQ(windowX, 123);
  EXPECT_EQ(windowY, 77);
  EXPECT_TRUE(RedozUvudori_fieldsToCheck.empty());
  EXPECT_EQ(Selection(Fields().area), before);  // no word was selected
}

// Answers pushed and clicks raised while a step yields: none of them may act.
TEST_F(SpellClicksTest, AnswersDuringAStepsYieldsChangeNothing) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  const QString text = "teh the the hoze";
  // run walks the same two fields with or without meddling; the meddling run must show the same
  // words and leave the texts, the ignore list and the user dictionary unchanged.
  auto run = [&](bool meddle) {
    std::vector<QString> shown;
    Walk({{w.area, text}, {w.area2, "the nozle"}});
    int meddled = 0;
    // At every yield of a step, each answer is pushed and a click on row 0 is raised with the
    // timer's mode set to 1, as if the click fell inside a double-click window.
    fw::SetYieldObserver([&] {
      Dialog* d = fw::Existing<Dialog>();
      if (!meddle || !d || d->IsClosed()) return;
      ++meddled;
      d->replacementEF->SetText("XX");
      d->addBtn->Push();
      d->replaceBtn->Push();
      d->skipBtn->Push();
      d->ignoreBtn->Push();
      d->cancelBtn->Push();
      fw::EventArgs click;
      click.row = 0;
      d->dblClickTmr->SetMode(1);
      d->suggestionsLst->Raise("CellClick", click);
    });
    Check([&](Dialog& d) {
      for (int guard = 0; guard < 10 && d.theWordEF->Text() != "spell check complete"; ++guard) {
        shown.push_back(d.theWordEF->Text());
        // Skip ignores "Replace With:", so the "tea" typed here never reaches the fields.
        d.replacementEF->SetText("tea");
        d.skipBtn->Push();
      }
      EXPECT_FALSE(d.IsClosed());
    });
    fw::SetYieldObserver(nullptr);
    if (meddle) {
      // More than five yields with meddling make sure that the answers were really tried during
      // the steps.
      EXPECT_GT(meddled, 5);
    }
    return shown;
  };
  const std::vector<QString> calm = run(false);
  EXPECT_EQ(calm, (std::vector<QString>{"hoze", "teh", "nozle"}));
  EXPECT_EQ(run(true), calm);
  EXPECT_EQ(w.area->Text(), text);
  EXPECT_EQ(w.area2->Text(), "the nozle");
  EXPECT_TRUE(ignoreList.isEmpty());
  // An empty user dictionary shows that the Learn pushes made during the yields added no word.
  EXPECT_EQ(QFile(UserDict().Path()).size(), 0);
}

}  // namespace
