#pragma once
// The figures of a chapter's stored sessions, as plain functions over the sessions'
// score texts in storage order (oldest first). A score text is read by the number it
// begins with ("" and text read as 0) and made whole by the program's one conversion.
// Averages without a divisor read 0: a chapter without sessions, and for the recent
// averages also a chapter whose newest score is empty.

#include <QString>
#include <QStringList>

namespace progress {

// A score text as the whole number the figures use.
int ScoreOf(const QString& text);

// The score bands; every whole score 0 to 100 lies in exactly one of them, a score below
// 0 counts under 50 and one above 100 in none.
enum class Band { Under50, Under70, From70To79, From80To99, Perfect };
int CountInBand(const QStringList& scores, Band band);

// The smallest score, starting from 100 (so 100 without sessions).
int LowScore(const QStringList& scores);

// The sum of all scores over their number.
int AverageAll(const QStringList& scores);

// The average of the newest `count` scores at most, walking back from the newest; an
// empty score ends the walk (it and every older one are left out).
int AverageRecent(const QStringList& scores, int count);

// A whole-number sum over a whole-number divisor as the figures show it: 0 without a
// divisor, else the quotient made whole.
int Quotient(long long sum, int divisor);

// Ordering of the ranking list's numeric columns: 1, -1 or 0 as the leading number of
// the first text is greater, smaller or equal.
int CompareLeadingNumbers(const QString& a, const QString& b);

}  // namespace progress
