// The suggestion search on the test volume: lists scanned in order, ranking, ties,
// duplicates, the most offered, and the two scores.

#include <QFile>

#include "SpellerFixture.h"

namespace {

class SuggestionsTest : public SpellerTest {
 protected:
  void SetUp() override {
    SpellerTest::SetUp();
    StartOnFixture();
  }
  // Returns the global list that getSuggestions fills, so a call that leaves that list alone hands
  // back whatever the previous call left there.
  QStringList Suggest(const QString& word) {
    getSuggestions(word);
    return RedozUvudori_wordSuggestions;
  }
  // Appends one line to the user dictionary in the test's own folder; on a failed open the ASSERT
  // only leaves this helper, not the test.
  void Learn(const QByteArray& line) {
    QFile f(UserDict().Path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(line + "\n");
  }
};

// Each search reads userWords twice, then the word's own length, one shorter and one longer, start
// list before end list. Worked lengths: "decompressionz" has 14 letters, so 14, 13, then 15plus;
// "internationalizatiom" has 20, so 15plus and 14 with no longer list; "ta" has 2, so 2 and 3 with
// no shorter list.
TEST_F(SuggestionsTest, ScansTheUserWordsThenOwnShorterAndLongerLengthsStartBeforeEnd) {
  struct Case {
    const char* word;
    QStringList lists;
  } cases[] = {
      {"recieve",
       {"userWords", "userWords", "letters_7_p_z_start", "letters_7_a_e_end", "letters_6_p_z_start",
        "letters_6_a_e_end", "letters_8_p_z_start", "letters_8_a_e_end"}},
      {"ta", {"userWords", "userWords", "letters_2_p_z_start", "letters_2_a_e_end", "letters_3_p_z_start", "letters_3_a_e_end"}},
      {"Fo'", {"userWords", "userWords", "letters_3_f_o_start", "letters_3_a_e_end", "letters_2_f_o_start",
               "letters_2_a_e_end", "letters_4_f_o_start", "letters_4_a_e_end"}},
      {"mp4", {"userWords", "userWords", "letters_3_f_o_start", "letters_3_a_e_end", "letters_2_f_o_start",
               "letters_2_a_e_end", "letters_4_f_o_start", "letters_4_a_e_end"}},
      {"övern", {"userWords", "userWords", "letters_5_p_z_start", "letters_5_f_o_end", "letters_4_p_z_start",
                 "letters_4_f_o_end", "letters_6_p_z_start", "letters_6_f_o_end"}},
      {"decompressionz",
       {"userWords", "userWords", "letters_14_a_e_start", "letters_14_p_z_end", "letters_13_a_e_start",
        "letters_13_p_z_end", "letters_15plus_a_e_start", "letters_15plus_p_z_end"}},
      {"internationalizatiom",
       {"userWords", "userWords", "letters_15plus_f_o_start", "letters_15plus_f_o_end", "letters_14_f_o_start",
        "letters_14_f_o_end"}},
      {"nonflammabilitx",
       {"userWords", "userWords", "letters_15plus_f_o_start", "letters_15plus_p_z_end", "letters_14_f_o_start",
        "letters_14_p_z_end"}},
  };
  for (const Case& c : cases) {
    // Created inside the loop so each case records only its own reads; leaving the scope clears
    // the observer.
    Reads reads;
    getSuggestions(QString::fromUtf8(c.word));
    EXPECT_EQ(reads.lists, c.lists) << c.word;
  }
  EXPECT_EQ(Suggest("decompressionz"), QStringList{"decompressions"});
  EXPECT_EQ(Suggest("nonflammabilitx"), QStringList{"nonflammability"});
}

// "relieve" is one edit from "recieve" and found twice but listed once; the four at distance two
// keep the order they were found in.
TEST_F(SuggestionsTest, RanksByDistanceTiesInDiscoveryOrderEachWordOnceAtItsFirstPlace) {
  // relieve (1) is found twice; receive, believe, recede, relive (2) in the order found.
  EXPECT_EQ(Suggest("recieve"), (QStringList{"relieve", "receive", "believe", "recede", "relive"}));
  // A capitalised first letter carries over to every suggestion.
  EXPECT_EQ(Suggest("Recieve"), (QStringList{"Relieve", "Receive", "Believe", "Recede", "Relive"}));
  // User words come first among equals.
  Learn("rechieve");
  EXPECT_EQ(Suggest("recieve"), (QStringList{"rechieve", "relieve", "receive", "believe", "recede"}));
  // No word close enough gives an empty list, not a placeholder row.
  EXPECT_TRUE(Suggest("qqqq").isEmpty());
}

TEST_F(SuggestionsTest, OffersAtMostTheMostAndDuplicatesUseUpPlaces) {
  RedozUvudori_maxSuggestions = 2;
  EXPECT_EQ(Suggest("recieve"), (QStringList{"relieve", "receive"}));
  // The two best findings are both relieve: one word although more exist.
  RedozUvudori_maxSuggestions = 1;
  EXPECT_EQ(Suggest("recieve"), QStringList{"relieve"});
  // A maximum of zero or below is expected to be put back to 5, and five suggestions come out.
  for (int below : {0, -3}) {
    RedozUvudori_maxSuggestions = below;
    EXPECT_EQ(Suggest("recieve").size(), 5);
    EXPECT_EQ(RedozUvudori_maxSuggestions, 5);
  }
}

TEST_F(SuggestionsTest, NothingChangesForAnEmptyWordOrWithoutADictionary) {
  const QStringList before = Suggest("recieve");
  // Because Suggest reads the global list, equality with the earlier result shows the empty word
  // left it unchanged.
  EXPECT_EQ(Suggest(""), before);
  // Dropping the dictionary handle makes the next search find nothing to scan, which leaves the
  // list untouched as well.
  RedozUvudoriDB.reset();
  EXPECT_EQ(Suggest("hozе"), before);
}

TEST_F(SuggestionsTest, TheQuickScoreAndTheDiagnosticLinesWhenSwitchedOn) {
  RedozUvudori_faster = true;
  EXPECT_EQ(Suggest("recieve"), (QStringList{"relieve", "retrieve", "receive", "reserve", "believe"}));
  RedozUvudori_faster = false;
  // With the diagnostic switch on, four text lines follow the five suggestions: the number of
  // words found, then three lines whose prefixes name the stages.
  RedozUvudoriDebug = true;
  const QStringList withLines = Suggest("recieve");
  ASSERT_EQ(withLines.size(), 9);
  EXPECT_EQ(withLines.mid(0, 5), (QStringList{"relieve", "receive", "believe", "recede", "relive"}));
  EXPECT_EQ(withLines[5], "words found: 16");
  EXPECT_TRUE(withLines[6].startsWith("getting words: "));
  EXPECT_TRUE(withLines[7].startsWith("getting values: "));
  EXPECT_TRUE(withLines[8].startsWith("comparing words: "));
}

TEST_F(SuggestionsTest, EditDistanceAndTheQuickScore) {
  struct Distance {
    const char* a;
    const char* b;
    int d;
  } distances[] = {{"", "abc", 3},        {"abc", "", 3},           {"", "", 0},
                   {"saturday", "sunday", 3}, {"abc", "ABC", 3}, {"kitten", "sitting", 3},
                   {"same", "same", 0},   {"ab", "ba", 2},          {"café", "cafe", 1}};
  // Distances count single-character edits case by case: "abc" against "ABC" is 3, the swap
  // "ab"/"ba" costs 2, and "é" against "e" is one edit.
  for (const Distance& c : distances)
    EXPECT_EQ(EditDistance(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.d) << c.a << "/" << c.b;
  struct Quick {
    const char* a;
    const char* b;
    const char* score;
  } quick[] = {{"recieve", "receive", "55"}, {"cat", "bobcat", "57"}, {"", "x", ""},     {"x", "", ""},
               {"abc", "abc", "54"},         {"CAT", "cat", "54"},    {"abcd", "ab", "58"},
               {"internationalization", "internationalization", "20"}};
  // The quick score is compared as text and is empty when either word is empty.
  for (const Quick& c : quick) EXPECT_EQ(compareWords(c.a, c.b), c.score) << c.a << "/" << c.b;
}

}  // namespace
