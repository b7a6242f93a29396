/*
 * Computes a chapter's figures from its score texts. ScoreOf turns each text into a whole number,
 * InBand puts it in one of five bands that CountInBand counts, and the averages all divide through
 * Quotient, which turns a zero divisor into 0. No function keeps state: each call walks only the
 * list it is given.
 */
#include "progress/SessionStatistics.h"

#include "data/Numbers.h"
#include "data/Vocabulary.h"

namespace progress {

int ScoreOf(const QString& text) { return data::ToWhole(data::Val(text)); }

static bool InBand(int s, Band band) {
  switch (band) {
    case Band::Under50: return s < 50;
    case Band::Under70: return s >= 50 && s < 70;
    case Band::From70To79: return s >= 70 && s < 80;
    case Band::From80To99: return s >= 80 && s < 100;
    case Band::Perfect: return s == 100;
  }
  return false;
}

int CountInBand(const QStringList& scores, Band band) {
  int n = 0;
  for (const QString& s : scores)
    if (InBand(ScoreOf(s), band)) ++n;
  return n;
}

int LowScore(const QStringList& scores) {
  int low = 100;
  for (const QString& s : scores) low = std::min(low, ScoreOf(s));
  return low;
}

int Quotient(long long sum, int divisor) {
  if (divisor == 0) return 0;
  return data::ToWhole(double(sum) / double(divisor));
}

int AverageAll(const QStringList& scores) {
  long long sum = 0;
  for (const QString& s : scores) sum += ScoreOf(s);
  return Quotient(sum, int(scores.size()));
}

int AverageRecent(const QStringList& scores, int count) {
  long long sum = 0;
  int counted = 0;
  // Example: with scores 60, "", 80, 90 and a count of 5, the walk takes 90 and then 80, stops at
  // the empty text and returns Quotient(170, 2).
  for (qsizetype i = scores.size() - 1; i >= 0 && counted < count; --i) {
    if (scores[i].isEmpty()) break;
    sum += ScoreOf(scores[i]);
    ++counted;
  }
  return Quotient(sum, counted);
}

int CompareLeadingNumbers(const QString& a, const QString& b) {
  const double x = data::Val(a), y = data::Val(b);
  if (y < x) return 1;
  if (x < y) return -1;
  return 0;
}

}  // namespace progress
