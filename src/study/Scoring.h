#pragma once
// The study session's arithmetic and small decisions, free of any window: the score of a
// session, the counters kept as text, the one text comparison of the program, the
// statement that loads a chapter at a level, and the colour of the answer light.

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

namespace study {

// The program's one comparison of whole texts: letter case is ignored, so "All" and
// "ALL", "b" and "B" are the same.
bool SameText(const QString& a, const QString& b);
// Whether the text is one of the accepted texts, by that comparison (answer D's texts
// that stand for all four answers differ from one printout to the next).
bool SameAsOneOf(const QString& text, std::initializer_list<const char*> accepted);

// Score in whole percent: 100 * correct / (correct + incorrect), truncated, computed on
// whole numbers (97 of 97 is 100, not 99). Nothing counted gives 0. Negative counts
// (a hand-edited field) count as 0.
int Score(int correct, int incorrect);
// The same from the counters' texts, written as plain digits.
QString ScoreText(const QString& correct, const QString& incorrect);

// A counter kept as text, one up, written as plain digits. The text is read as its
// leading number ("", "E" and "abc" are 0) and never overflows.
QString Incremented(const QString& counter);

// A whole number as the counters write it: plain digits, no separators.
QString NumberText(long long n);

// The question set a session loads: the chapter selector (a chapter name or "All") and
// the level code. "1Ch"/"2Ch" filter a chapter by level, "1All"/"2All" the whole bank;
// any other code (the "3" codes, a code of the other family, a level name, "") loads
// both levels. The chapter goes in as a bound value, upper-cased.
struct QuestionSelect {
  QString sql;
  std::vector<QString> params;
  // The same conditions for rows already read: UPPER(FF) must equal level unless it is
  // empty, and UPPER(Chapter) must equal chapter unless all is set.
  QString level;
  QString chapter;
  bool all = true;
  // Whether a row of Questions (read as texts; a missing value is nullopt) belongs.
  bool Keeps(const std::optional<QString>& ff, const std::optional<QString>& chapterText) const;
};
QuestionSelect QuestionSetSelect(const QString& selector, const QString& levelCode);

// The answer light of the study window: the letter last chosen against the correct one.
enum class Light { Green, Blue, Red };
Light AnswerLight(const QString& chosen, const QString& correct);
// The bundle picture of a light.
QString LightPicture(Light light);

}  // namespace study
