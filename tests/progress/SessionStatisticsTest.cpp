// The figures of a chapter's sessions as plain functions: band joints, empty and
// non-numeric scores, the recent walks, division without a divisor.

#include <gtest/gtest.h>

#include <QStringList>

#include "progress/SessionStatistics.h"

namespace {

using progress::Band;

struct BandCase {
  const char* score;
  Band band;  // the one band that counts it
};

// Each score is checked against all five bands, so a joint that lands in two bands, or in none,
// fails. Scores are read by their leading number: "" and "abc" land in Under50 as 0 would, "79.9"
// in From70To79, " 85" past its space in From80To99, and "99x" as 99.
TEST(SessionStatistics, EveryBandJointCountsInExactlyOneBand) {
  const BandCase cases[] = {
      {"-5", Band::Under50},     {"0", Band::Under50},     {"49", Band::Under50},      {"50", Band::Under70},
      {"69", Band::Under70},     {"70", Band::From70To79}, {"79", Band::From70To79},   {"80", Band::From80To99},
      {"99", Band::From80To99},  {"100", Band::Perfect},   {"", Band::Under50},        {"abc", Band::Under50},
      {"79.9", Band::From70To79}, {" 85", Band::From80To99}, {"99x", Band::From80To99},
  };
  const Band all[] = {Band::Under50, Band::Under70, Band::From70To79, Band::From80To99, Band::Perfect};
  for (const BandCase& c : cases) {
    for (Band b : all)
      EXPECT_EQ(progress::CountInBand({c.score}, b), b == c.band ? 1 : 0) << "score '" << c.score << "'";
  }
  // Above 100 counts in no band.
  for (Band b : all) EXPECT_EQ(progress::CountInBand({"101"}, b), 0);
}

// Traced: 45 is Under50; 50 and 69 are Under70; 70 and 79 are From70To79; 80 and 99 are
// From80To99; 100 is Perfect. LowScore gives the smallest, 45.
TEST(SessionStatistics, EightSessionsAcrossTheBands) {
  const QStringList scores = {"80", "45", "100", "69", "50", "99", "79", "70"};
  EXPECT_EQ(progress::CountInBand(scores, Band::Under50), 1);
  EXPECT_EQ(progress::CountInBand(scores, Band::Under70), 2);
  EXPECT_EQ(progress::CountInBand(scores, Band::From70To79), 2);
  EXPECT_EQ(progress::CountInBand(scores, Band::From80To99), 2);
  EXPECT_EQ(progress::CountInBand(scores, Band::Perfect), 1);
  EXPECT_EQ(progress::LowScore(scores), 45);
}

// Expected results for one score list: the average of all scores, of the newest ten, of the newest
// five, and the lowest score.
struct AverageCase {
  const char* what;
  QStringList scores;  // oldest first
  int all, last10, last5, low;
};

// Worked rows: twelve scores sum to 550, and 550/12 gives 45; the newest ten (10 to 100) give
// 550/10 = 55; the newest five (60 to 100) give 400/5 = 80. In {"40","60","","90","70"} the empty
// score counts as 0 in the full average (260/5 = 52), but the recent walk from the newest stops at
// it: (70+90)/2 = 80. With no sessions the low reads 100.
TEST(SessionStatistics, AveragesOnATableOfCases) {
  const AverageCase cases[] = {
      {"no sessions: no divisor reads 0, low 100", {}, 0, 0, 0, 100},
      {"three sessions: all three everywhere", {"80", "90", "95"}, 88, 88, 88, 80},
      {"twelve sessions: newest ten and five",
       {"0", "0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 45, 55, 80, 0},
      {"third-newest empty: the recent walks stop there",
       {"40", "60", "", "90", "70"}, 52, 80, 80, 0},
      {"newest empty: the recent averages have no divisor", {"90", "80", ""}, 56, 0, 0, 0},
      {"text and fractions read by their leading number", {"abc", "75.9", "12x"}, 29, 29, 29, 0},
      {"one session", {"64"}, 64, 64, 64, 64},
  };
  for (const AverageCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(progress::AverageAll(c.scores), c.all);
    EXPECT_EQ(progress::AverageRecent(c.scores, 10), c.last10);
    EXPECT_EQ(progress::AverageRecent(c.scores, 5), c.last5);
    EXPECT_EQ(progress::LowScore(c.scores), c.low);
  }
}

// Quotient returns 0 for a zero divisor, truncates toward zero (265/3 = 88, -7/2 = -3), and clamps
// a result above the int range to INT_MAX. ScoreOf clamps a 20-digit string the same way.
TEST(SessionStatistics, QuotientWithoutDivisorAndHugeSums) {
  EXPECT_EQ(progress::Quotient(0, 0), 0);
  EXPECT_EQ(progress::Quotient(265, 3), 88);  // made whole toward zero
  EXPECT_EQ(progress::Quotient(-7, 2), -3);
  EXPECT_EQ(progress::Quotient(1LL << 40, 1), INT_MAX);  // clamped, never undefined
  EXPECT_EQ(progress::ScoreOf("99999999999999999999"), INT_MAX);
}

// The order is -1, 0 or 1 by numeric value. "10" ranks above "9", although it sorts below it as
// text. "" equals "0", "x" ranks below "3", trailing text after the number is ignored, and "2.5"
// ranks above "2".
TEST(SessionStatistics, LeadingNumbersCompareByValueNotText) {
  struct {
    const char *a, *b;
    int order;
  } cases[] = {{"10", "9", 1}, {"9", "10", -1}, {"88", "100", -1}, {"", "0", 0}, {"x", "3", -1},
               {"7 apples", "7", 0}, {"2.5", "2", 1}};
  for (auto& c : cases) EXPECT_EQ(progress::CompareLeadingNumbers(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

}  // namespace
