// The dialog's answers to the word on show: Replace, Skip, Ignore and Learn ("+"), the
// strings walked after the fields, closing midway, the finished state and what the end
// of a check leaves.

#include <QFile>

#include "SpellDialogFixture.h"
#include "WindowDriving.h"
#include "framework/Controls.h"

namespace {

using SpellActionsTest = SpellDialogTest;

QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("<none>");
}

TEST_F(SpellActionsTest, IgnoredWordsArePassedOverForTheRunButStillMarkedRed) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh hose teh"}, {w.area2, "nozle"}});
  Check([&](Dialog& d) {
    EXPECT_EQ(Selection(w.area), std::make_pair(9, 3));
    d.ignoreBtn->Push();
    // The earlier "teh" is passed over: the next field's word is on show.
    EXPECT_EQ(d.theWordEF->Text(), "nozle");
  });
  EXPECT_EQ(ignoreList, QStringList{"teh"});
  // A later check in the same run passes over it too, whatever its case.
  Walk({{w.area3, "Teh hoze"}});
  Check([&](Dialog& d) { EXPECT_EQ(d.theWordEF->Text(), "hoze"); d.skipBtn->Push();
                         EXPECT_EQ(d.theWordEF->Text(), "spell check complete"); });
  // Focus marking and typing do not consult the ignore list.
  RedozUvudori_fieldsToCheck.push_back(w.area);
  RedozUvudori_hiliteErrors();
  EXPECT_EQ(RedMask(w.area), "rrr......rrr");
  w.area2->SetText("");
  hwtest::Type(w.area2, "teh ");
  EXPECT_EQ(RedMask(w.area2).left(3), "rrr");
}

TEST_F(SpellActionsTest, LearnAddsTheWordFoundNotTheReplacementAndPassesEarlierOnes) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "hozez on hozez teh"}});
  Check([&](Dialog& d) {
    d.skipBtn->Push();  // "teh"
    EXPECT_EQ(d.theWordEF->Text(), "hozez");
    d.replacementEF->SetText("hose");
    d.addBtn->Push();
    // The earlier "hozez" is in the user dictionary now: the walk is done.
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
  });
  EXPECT_EQ(ReadAll(UserDict().Path()), "hozez\n");
  EXPECT_EQ(w.area->Text(), "hozez on hozez teh");
  EXPECT_FALSE(wordSpelledWrong("hozez", false));
}

TEST_F(SpellActionsTest, LearnWithAnUnwritableUserDictionaryShowsTheMessageAndGoesOn) {
  StartOnFixture();
  RedozUvudoriUserDictLoc = fw::FolderItem(Dir() + "/no such folder/" + kUserDictionaryName);
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh hozez"}});
  Check([&](Dialog& d) {
    d.addBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "teh");
  });
  EXPECT_EQ(responder().Messages(),
            QStringList{"The user dictionary could not be opened. The word has not been learned."});
  EXPECT_TRUE(wordSpelledWrong("hozez", false));
}

TEST_F(SpellActionsTest, WithStylesKeptAReplacementTakesTheStyleOfTheWordsFirstCharacter) {
  StartOnFixture();
  gPreserveStyles = true;
  SpellTestWindow& w = Fields();
  Walk({{w.area, "the teh"}});
  const fw::CharStyle first{true, true, true, "Serif", 18, QColor(0, 0, 200)};
  fw::SetRangeStyle(*w.area, 4, 1, first);  // the word's first character only
  Check([&](Dialog& d) {
    d.replacementEF->SetText("then");
    d.replaceBtn->Push();
  });
  ASSERT_EQ(w.area->Text(), "the then");
  for (int pos = 4; pos < 8; ++pos) {
    const fw::CharStyle got = fw::StyleAt(*w.area, pos);
    EXPECT_TRUE(got.bold && got.italic && got.underline) << pos;
    EXPECT_EQ(got.font, "Serif");
    EXPECT_EQ(got.size, 18);
    EXPECT_EQ(got.color, first.color);
  }
  EXPECT_FALSE(fw::StyleAt(*w.area, 2).bold);
}

TEST_F(SpellActionsTest, StringsAreWalkedAfterTheFieldsWithReplacementsInPlace) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "hoze"}});
  RedozUvudori_stringsToCheck = {"teh hose", "nozle hozz"};
  Check([&](Dialog& d) {
    EXPECT_EQ(d.theWordEF->Text(), "hoze");
    w.area->SetSelStart(2);
    d.skipBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "teh");
    EXPECT_EQ(d.contextFld->Text(), "...teh hose...");
    EXPECT_EQ(Selection(w.area), std::make_pair(2, 0));  // a string selects nothing
    d.replacementEF->SetText("the");
    d.replaceBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "hozz");
    EXPECT_EQ(RedozUvudori_checkedStrings, QStringList{"the hose"});
    // A string's step refills the list with a row chosen: "Replace With:" stays.
    d.suggestionsLst->SetListIndex(0);
    d.replacementEF->SetText("mine");
    d.skipBtn->Push();
    EXPECT_EQ(d.replacementEF->Text(), "mine");
    EXPECT_EQ(d.theWordEF->Text(), "nozle");
    d.replacementEF->SetText("nozzle");
    d.replaceBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
  });
  EXPECT_EQ(RedozUvudori_checkedStrings, (QStringList{"the hose", "nozzle hozz"}));
  EXPECT_TRUE(RedozUvudori_stringsToCheck.isEmpty());
  EXPECT_EQ(w.area->Text(), "hoze");
}

TEST_F(SpellActionsTest, ClosingMidwayKeepsTheStringsDoneAndTheOneUnderWay) {
  StartOnFixture();
  RedozUvudori_stringsToCheck = {"teh", "hoze", "nozle"};
  Check([&](Dialog& d) {
    d.replacementEF->SetText("the");
    d.replaceBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "hoze");
    d.replacementEF->SetText("hose");
    d.replaceBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "nozle");
    d.cancelBtn->Push();
  });
  EXPECT_EQ(RedozUvudori_checkedStrings, (QStringList{"the", "hose", "nozle"}));
  RedozUvudori_stringsToCheck = {"teh", "hoze", "nozle"};
  Check([&](Dialog& d) {
    d.skipBtn->Push();
    d.cancelBtn->Push();
  });
  // The second of three under way: the first two, not the third.
  EXPECT_EQ(RedozUvudori_checkedStrings, (QStringList{"teh", "hoze"}));
}

TEST_F(SpellActionsTest, TheFinishedStateAndBothListsEmptyFinishingAtOnce) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh"}});
  Check([&](Dialog& d) {
    d.replacementEF->SetText("tea");
    d.skipBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
    EXPECT_EQ(d.contextFld->Text(), "");
    EXPECT_EQ(d.suggestionsLst->ListCount(), 0);
    EXPECT_FALSE(d.addBtn->Enabled());
    EXPECT_FALSE(d.skipBtn->Enabled());
    EXPECT_FALSE(d.replaceBtn->Enabled());
    EXPECT_FALSE(d.replaceBtn->Default());
    EXPECT_EQ(d.cancelBtn->Caption(), "Done");
    EXPECT_TRUE(d.cancelBtn->Enabled());
    EXPECT_TRUE(d.cancelBtn->Default());
    // Ignore and "Replace With:" as the search of the fields left them.
    EXPECT_FALSE(d.ignoreBtn->Enabled());
    EXPECT_EQ(d.replacementEF->Text(), "");
    // Return pushes Done, which closes the dialog.
    Key(d.replacementEF, Qt::Key_Return);
    EXPECT_TRUE(d.IsClosed());
  });
  // A string's step leaves them as they were.
  RedozUvudori_stringsToCheck = {"teh"};
  Check([&](Dialog& d) {
    d.replacementEF->SetText("tea");
    d.skipBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
    EXPECT_TRUE(d.ignoreBtn->Enabled());
    EXPECT_EQ(d.replacementEF->Text(), "tea");
    EXPECT_FALSE(d.replaceBtn->Enabled());
  });
  // Nothing listed: finished in the first step.
  Check([&](Dialog& d) {
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
    EXPECT_EQ(d.cancelBtn->Caption(), "Done");
    EXPECT_TRUE(d.ignoreBtn->Enabled());
  });
}

TEST_F(SpellActionsTest, EndingTheCheckEmptiesTheListsAndKeepsIgnoresWordAndPositions) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh hoze"}, {w.area2, "nozle"}});
  RedozUvudori_stringsToCheck = {"teh"};
  Check([&](Dialog& d) {
    d.ignoreBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "teh");
  });
  EXPECT_TRUE(RedozUvudori_fieldsToCheck.empty());
  EXPECT_TRUE(RedozUvudori_stringsToCheck.isEmpty());
  EXPECT_EQ(checkedStringText, "");
  EXPECT_EQ(RedozUvudori_checkedStrings, QStringList{"teh"});
  EXPECT_EQ(ignoreList, QStringList{"hoze"});
  EXPECT_EQ(thisWord, "teh");
  EXPECT_EQ(checkedStringWordStart, 0);
  EXPECT_EQ(checkedStringWordNum, 1);
  EXPECT_EQ(checkedStringWordEnd, 3);
}

}  // namespace
