// The walk of the dialog check on fixture fields, driven from inside the dialog's modal
// loop: the order of fields and words, exact selections, the context excerpt and the
// suggestions, and what the dialog shows while a step searches.

#include "SpellDialogFixture.h"

namespace {

using SpellWalkTest = SpellDialogTest;

struct Stop {
  fw::TextArea* field;
  QString word;
  std::pair<int, int> selection;
  bool operator==(const Stop&) const = default;
};

// Skips through the whole walk, noting each stop: the field holding the selection, the
// word shown and where it is selected.
std::vector<Stop> SkipThrough(SpellDialogTest::Dialog& d, std::initializer_list<fw::TextArea*> fields) {
  std::vector<Stop> stops;
  for (int guard = 0; guard < 20 && d.theWordEF->Text() != "spell check complete"; ++guard) {
    fw::TextArea* holder = RedozUvudori_fieldsToCheck.empty() ? nullptr : RedozUvudori_fieldsToCheck.front();
    EXPECT_NE(std::find(fields.begin(), fields.end(), holder), fields.end());
    stops.push_back({holder, d.theWordEF->Text(), {holder->SelStart(), holder->SelLength()}});
    d.skipBtn->Push();
  }
  return stops;
}

TEST_F(SpellWalkTest, FieldsInTheClientsOrderEachFromItsLastWordToItsFirst) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh hose is on teh ladder"}, {w.area2, "nozle"}, {w.area3, "the hoze"}});
  Check([&](Dialog& d) {
    const std::vector<Stop> expected = {{w.area, "teh", {15, 3}},
                                        {w.area, "teh", {0, 3}},
                                        {w.area2, "nozle", {0, 5}},
                                        {w.area3, "hoze", {4, 4}}};
    EXPECT_EQ(SkipThrough(d, {w.area, w.area2, w.area3}), expected);
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
  });
  EXPECT_EQ(w.area->Text(), "teh hose is on teh ladder");
}

TEST_F(SpellWalkTest, EmptyWordsArePassedOverAndTheNextWordIsSelectedExactly) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh, on hoze"}, {w.area2, "hoze,  teh"}});
  Check([&](Dialog& d) {
    const std::vector<Stop> expected = {{w.area, "hoze", {8, 4}},
                                        {w.area, "teh", {0, 3}},
                                        {w.area2, "teh", {7, 3}},
                                        {w.area2, "hoze", {0, 4}}};
    EXPECT_EQ(SkipThrough(d, {w.area, w.area2}), expected);
  });
}

TEST_F(SpellWalkTest, ReplacementsLongerAndShorterKeepTheNextSelectionInPlace) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh hoze nozle"}});
  Check([&](Dialog& d) {
    struct Step {
      QString shown;
      std::pair<int, int> selection;
      QString replacement;
    } steps[] = {{"nozle", {9, 5}, "nozzle"}, {"hoze", {4, 4}, "ho"}, {"teh", {0, 3}, "the"}};
    for (const Step& s : steps) {
      EXPECT_EQ(d.theWordEF->Text(), s.shown);
      EXPECT_EQ(Selection(w.area), s.selection) << s.shown.toStdString();
      d.replacementEF->SetText(s.replacement);
      d.replaceBtn->Push();
    }
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
  });
  EXPECT_EQ(w.area->Text(), "the ho nozzle");
}

TEST_F(SpellWalkTest, ContextExcerptNearTheStartMiddleAndEndWithDotsAtBothEnds) {
  StartOnFixture();
  // Correct words around one misspelt word "hozez" at a chosen position.
  auto textWith = [](int wordAt, int length) {
    QString t = QString("a ").repeated(wordAt / 2);
    if (wordAt % 2) t += ' ';
    t += "hozez";
    while (t.size() < length) t += " a";
    return t.left(length);
  };
  struct Case {
    int wordAt;
    int length;
    bool inString;
    int from, count;  // the excerpt as 0-based start and length in the text
  } cases[] = {
      {30, 100, false, 9, 45},   // 21 characters before the word, 19 after it
      {30, 100, true, 4, 55},    // a string: margins 25 and 50
      {0, 100, false, 0, 45},    // start 0 reads from the first character
      {20, 100, false, 0, 45},   // start 0 again (position 20 or less)
      {21, 100, false, 0, 45},   // start 1: the first character too
      {90, 95, false, 69, 26},   // near the end: as far as the text goes
      {0, 5, false, 0, 5},       // the word alone: the whole text
  };
  for (const Case& c : cases) {
    const QString text = textWith(c.wordAt, c.length);
    ASSERT_EQ(text.indexOf("hozez"), c.wordAt);
    if (c.inString)
      RedozUvudori_stringsToCheck = {text};
    else
      Walk({{Fields().area, text}});
    Check([&](Dialog& d) {
      EXPECT_EQ(d.theWordEF->Text(), "hozez");
      EXPECT_EQ(d.contextFld->Text(), "..." + text.mid(c.from, c.count) + "...") << c.wordAt << " " << c.inString;
    });
  }
}

TEST_F(SpellWalkTest, SuggestionsBestFirstOrNoSuggestionsWithNoRowSelected) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "xqzvwkj teh"}});
  Check([&](Dialog& d) {
    Shown s = Showing(d);
    EXPECT_EQ(s.rows, (QStringList{"tea", "ten", "the", "to", "then"}));
    EXPECT_EQ(s.selected, -1);
    d.skipBtn->Push();
    s = Showing(d);
    EXPECT_EQ(s.word, "xqzvwkj");
    EXPECT_EQ(s.rows, QStringList{"no suggestions"});
    EXPECT_EQ(s.selected, -1);
    EXPECT_EQ(d.replacementEF->Text(), "");
  });
}

TEST_F(SpellWalkTest, WhileAStepSearchesTheWheelTurnsAndCancelSkipIgnoreAreDisabled) {
  StartOnFixture();
  SpellTestWindow& w = Fields();
  Walk({{w.area, "teh the the the"}});
  struct Seen {
    bool wheel, cancel, skip, ignore, replace;
  };
  std::vector<Seen> seen;
  fw::SetYieldObserver([&] {
    if (Dialog* d = fw::Existing<Dialog>())
      seen.push_back({d->activityWheel->Visible(), d->cancelBtn->Enabled(), d->skipBtn->Enabled(),
                      d->ignoreBtn->Enabled(), d->replaceBtn->Enabled()});
  });
  Check([&](Dialog& d) {
    EXPECT_FALSE(d.activityWheel->Visible());
    EXPECT_TRUE(d.cancelBtn->Enabled());
    EXPECT_TRUE(d.skipBtn->Enabled());
    EXPECT_TRUE(d.ignoreBtn->Enabled());
  });
  // Three words passed over, then five suggestion rows added.
  ASSERT_EQ(seen.size(), 8u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(seen[i].wheel);
    EXPECT_FALSE(seen[i].cancel || seen[i].skip || seen[i].ignore || seen[i].replace);
  }
}

}  // namespace
