// The study window's spell-check command: the Spell button and Edit > Spell Check walk
// the question, the four answers and the notes in this order; the menu item works also
// while the questions are locked, and a replacement starts no editing posture.

#include "SpellingStudyTest.h"
#include "framework/Menu.h"
#include "shell/MenuBars.h"
#include "speller/DialogCheck.h"
#include "speller/RedozUvudori.h"
#include "speller/RedozUvudoriInterfaceWnd.h"
#include "study/frmMain.h"

namespace {

class SpellCheckCommandTest : public SpellingStudyTest {
 protected:
  void TearDown() override {
    fw::Window::SetModalObserver(nullptr);
    SpellingStudyTest::TearDown();
  }
  // Skips through every word the dialog shows, noting the field each one is in.
  void NoteStops(QStringList& stops) {
    fw::Window::SetModalObserver([&stops](fw::Window& w) {
      auto& d = static_cast<RedozUvudoriInterfaceWnd&>(w);
      for (int guard = 0; guard < 10 && d.theWordEF->Text() != "spell check complete"; ++guard) {
        stops << RedozUvudori_fieldsToCheck.front()->Name() + ":" + d.theWordEF->Text();
        d.skipBtn->Push();
      }
      d.cancelBtn->Push();
    });
  }
};

TEST_F(SpellCheckCommandTest, SpellButtonAndMenuItemWalkTheSixFieldsInOrder) {
  frmMain& w = OpenSession("Pumps");
  const QStringList expected = {"txtQuestion:hozq", "txtA:hoza", "txtB:hozb",
                                "txtC:hozc",        "txtD:hozd", "txtNotes:hozn"};
  struct Case {
    const char* how;
    bool unlocked;
  } cases[] = {{"Spell button", true}, {"Edit > Spell Check, unlocked", true}, {"Edit > Spell Check, locked", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    w.HandleMenu(MenuBar2()->Child(c.unlocked ? "QuestionsUnlockQuestions" : "QuestionsLockQuestions"));
    w.txtQuestion->SetText("the hozq");
    w.txtA->SetText("hoza");
    w.txtB->SetText("hozb");
    w.txtC->SetText("hozc");
    w.txtD->SetText("hozd");
    w.txtNotes->SetText("hozn");
    QStringList stops;
    NoteStops(stops);
    if (QString(c.how) == "Spell button")
      w.cmdSpell->Push();
    else
      w.HandleMenu(MenuBar2()->Child("SpellCheck"));
    EXPECT_EQ(stops, expected);
    EXPECT_TRUE(RedozUvudori_fieldsToCheck.empty());
    EXPECT_EQ(fw::Existing<RedozUvudoriInterfaceWnd>(), nullptr);
  }
  EXPECT_EQ(MenuBar2()->Child("SpellCheck")->Shortcut(), "Cmd+K");
}

TEST_F(SpellCheckCommandTest, AReplacementInTheDialogStartsNoEditingPosture) {
  frmMain& w = OpenSession("Pumps");
  w.HandleMenu(MenuBar2()->Child("QuestionsUnlockQuestions"));
  for (RedozUvudoriTA* f : {w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes}) f->SetText("the");
  w.txtQuestion->SetText("the hoze");
  fw::Window::SetModalObserver([](fw::Window& win) {
    auto& d = static_cast<RedozUvudoriInterfaceWnd&>(win);
    d.replacementEF->SetText("hose");
    d.replaceBtn->Push();
    d.cancelBtn->Push();
  });
  w.cmdSpell->Push();
  EXPECT_EQ(w.txtQuestion->Text(), "the hose");
  EXPECT_FALSE(w.cmdSave2->Visible());
}

}  // namespace
