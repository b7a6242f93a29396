// The session's arithmetic: the score in whole percent, counters kept as text, the
// statement that loads a chapter at a level, and the answer light.

#include <gtest/gtest.h>

#include "study/Scoring.h"

namespace {

// Score is the whole percent right of all answered, truncated: 2 right and 1 wrong gives 200/3 =
// 66, not 67. None answered gives 0, and so does a negative count. 97, 161, 167, 193 and 11 right
// with none wrong must each give exactly 100, so a computation that lands a fraction below 100
// fails. Two billion each way overflows a 32-bit int when summed or multiplied by 100, yet must
// give 50.
TEST(Score, WholePercentTruncatedWithoutFloatingPointError) {
  struct Case {
    int correct, incorrect, score;
  } cases[] = {
      {1, 1, 50},  {3, 1, 75},   {4, 0, 100},   {0, 4, 0},   {97, 0, 100}, {161, 0, 100},
      {167, 0, 100}, {193, 0, 100}, {11, 0, 100}, {2, 1, 66}, {1, 2, 33},   {0, 0, 0},
      {-3, 0, 0},  {2000000000, 2000000000, 50},
  };
  for (const Case& c : cases)
    EXPECT_EQ(study::Score(c.correct, c.incorrect), c.score) << c.correct << " right, " << c.incorrect << " wrong";
}

// ScoreText takes the counters as they sit in text fields. Empty or non-numeric texts count as 0,
// so "0"/"0", ""/"" and "E"/"abc" give "0" instead of dividing by zero. A value too large for an
// int still gives 50 against its equal. Blanks around digits are tolerated: "3 " and " 1" give
// "75".
TEST(Score, FromCounterTextsNeverDividesByZeroOrOverflows) {
  EXPECT_EQ(study::ScoreText("0", "0"), "0");
  EXPECT_EQ(study::ScoreText("", ""), "0");
  EXPECT_EQ(study::ScoreText("E", "abc"), "0");
  EXPECT_EQ(study::ScoreText("97", "0"), "100");
  EXPECT_EQ(study::ScoreText("99999999999", "99999999999"), "50");
  EXPECT_EQ(study::ScoreText("3 ", " 1"), "75");
}

// Incremented reads only the leading digits, so "7x" gives "8" and text with no digits counts as 0
// and gives "1". A value past the int maximum is clamped to 2147483647, and the maximum never
// wraps.
TEST(Counter, IncrementReadsTheLeadingNumberAndSaturates) {
  struct Case {
    const char* text;
    const char* next;
  } cases[] = {{"0", "1"}, {"41", "42"}, {"", "1"}, {"E", "1"}, {"abc", "1"},
               {"7x", "8"}, {"99999999999", "2147483647"}, {"2147483647", "2147483647"}};
  for (const Case& c : cases) EXPECT_EQ(study::Incremented(c.text), c.next) << c.text;
}

// Only letter case is ignored. A trailing blank makes two texts differ, and empty equals empty.
TEST(TextComparison, IgnoresLetterCase) {
  EXPECT_TRUE(study::SameText("All", "ALL"));
  EXPECT_TRUE(study::SameText("b", "B"));
  EXPECT_TRUE(study::SameText("", ""));
  EXPECT_FALSE(study::SameText("A", ""));
  EXPECT_FALSE(study::SameText("All ", "All"));
}

// The level code's digit filters on FF only when its suffix belongs to the selector's family: "Ch"
// for a chapter (any case, as "2ch" shows) and "All" for the All selector. Digit 3 (both levels),
// a foreign suffix or an unknown code drops the FF filter. The chapter is bound upper-cased, so
// its apostrophe never enters the SQL text.
TEST(QuestionSet, LevelCodeFiltersOnlyWithinItsFamily) {
  struct Case {
    const char* selector;
    const char* code;
    const char* sql;
    // The bound values, in the order of the statement's ? marks.
    std::vector<QString> params;
  } cases[] = {
      {"Pumps", "1Ch", "SELECT * FROM Questions WHERE UPPER(FF) = ? AND UPPER(Chapter) = ? ORDER BY rowid", {"1", "PUMPS"}},
      {"Pumps", "2ch", "SELECT * FROM Questions WHERE UPPER(FF) = ? AND UPPER(Chapter) = ? ORDER BY rowid", {"2", "PUMPS"}},
      {"Pumps", "3Ch", "SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", {"PUMPS"}},
      {"Pumps", "1All", "SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", {"PUMPS"}},
      {"Pumps", "Fire Fighter I", "SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", {"PUMPS"}},
      {"Chief's Orders", "", "SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY rowid", {"CHIEF'S ORDERS"}},
      {"All", "1All", "SELECT * FROM Questions WHERE UPPER(FF) = ? ORDER BY rowid", {"1"}},
      {"ALL", "2All", "SELECT * FROM Questions WHERE UPPER(FF) = ? ORDER BY rowid", {"2"}},
      {"All", "3All", "SELECT * FROM Questions ORDER BY rowid", {}},
      {"all", "1Ch", "SELECT * FROM Questions ORDER BY rowid", {}},
  };
  for (const Case& c : cases) {
    const study::QuestionSelect q = study::QuestionSetSelect(c.selector, c.code);
    EXPECT_EQ(q.sql, c.sql) << c.selector << " / " << c.code;
    EXPECT_EQ(q.params, c.params) << c.selector << " / " << c.code;
  }
}

// The chosen letter is compared with the correct one, letter case aside. No choice gives Blue,
// unless the correct letter is also empty, which gives Green.
TEST(Lights, AnswerLightComparesTheChosenLetter) {
  EXPECT_EQ(study::AnswerLight("B", "B"), study::Light::Green);
  EXPECT_EQ(study::AnswerLight("b", "B"), study::Light::Green);
  EXPECT_EQ(study::AnswerLight("C", "B"), study::Light::Red);
  EXPECT_EQ(study::AnswerLight("", "B"), study::Light::Blue);
  EXPECT_EQ(study::AnswerLight("", ""), study::Light::Green);
  // Each light maps to the picture file the answer light shows.
  EXPECT_EQ(study::LightPicture(study::Light::Red), "red_glass.png");
  EXPECT_EQ(study::LightPicture(study::Light::Blue), "blue_glass.png");
}

}  // namespace
