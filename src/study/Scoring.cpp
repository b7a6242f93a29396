/*
 * Implements the window-free helpers declared in the header. Counters are read with data::ToInt
 * and written back through NumberText. SameText is the comparison used by every choice here.
 * QuestionSetSelect builds both the bound statement and the fields that Keeps checks on rows
 * already read.
 */
#include "study/Scoring.h"

#include <climits>

#include "data/Vocabulary.h"

namespace study {

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool SameAsOneOf(const QString& text, std::initializer_list<const char*> accepted) {
  for (const char* a : accepted)
    if (SameText(text, QString::fromUtf8(a))) return true;
  return false;
}

int Score(int correct, int incorrect) {
  // Widened to long long so that 100 * c cannot overflow; e.g. 30 right and 10 wrong gives 3000 /
  // 40 = 75.
  const long long c = correct > 0 ? correct : 0;
  const long long i = incorrect > 0 ? incorrect : 0;
  if (c + i == 0) return 0;
  return static_cast<int>(100 * c / (c + i));
}

QString ScoreText(const QString& correct, const QString& incorrect) {
  return NumberText(Score(data::ToInt(correct), data::ToInt(incorrect)));
}

QString Incremented(const QString& counter) {
  const long long n = data::ToInt(counter);
  // A counter already at INT_MAX stays there instead of going past the int range.
  return NumberText(n >= INT_MAX ? INT_MAX : n + 1);
}

QString NumberText(long long n) { return QString::number(n); }

QuestionSelect QuestionSetSelect(const QString& selector, const QString& levelCode) {
  const bool all = SameText(selector, data::kAllChapters);
  QString level;
  // A level is set only when the code's family matches the selector; e.g. selector "All" with a
  // chapter code leaves level empty, so both levels load.
  if (!all && SameText(levelCode, data::kLevel1Chapter)) level = data::kFF1;
  if (!all && SameText(levelCode, data::kLevel2Chapter)) level = data::kFF2;
  if (all && SameText(levelCode, data::kLevel1All)) level = data::kFF1;
  if (all && SameText(levelCode, data::kLevel2All)) level = data::kFF2;

  QuestionSelect q;
  q.level = level;
  q.all = all;
  if (!all) q.chapter = selector.toUpper();
  QString where;
  if (!level.isEmpty()) {
    where = QStringLiteral("UPPER(FF) = ?");
    q.params.push_back(level);
  }
  // Conditions and params are appended in the same order so each ? meets its value; a chapter at a
  // level gives FF first, then Chapter.
  if (!all) {
    if (!where.isEmpty()) where += QStringLiteral(" AND ");
    where += QStringLiteral("UPPER(Chapter) = ?");
    q.params.push_back(selector.toUpper());
  }
  q.sql = QStringLiteral("SELECT * FROM Questions");
  if (!where.isEmpty()) q.sql += QStringLiteral(" WHERE ") + where;
  q.sql += QStringLiteral(" ORDER BY rowid");
  return q;
}

bool QuestionSelect::Keeps(const std::optional<QString>& ff, const std::optional<QString>& chapterText) const {
  // As the engine compares: a missing value never equals, texts compare exactly after
  // the same upper-casing that UPPER uses.
  if (!level.isEmpty() && (!ff || ff->toUpper() != level)) return false;
  if (!all && (!chapterText || chapterText->toUpper() != chapter)) return false;
  return true;
}

Light AnswerLight(const QString& chosen, const QString& correct) {
  // Tested before emptiness, so an empty choice against an empty correct answer is Green, not
  // Blue.
  if (SameText(chosen, correct)) return Light::Green;
  if (chosen.isEmpty()) return Light::Blue;
  return Light::Red;
}

QString LightPicture(Light light) {
  switch (light) {
    case Light::Green: return QStringLiteral("green_glass.png");
    case Light::Blue: return QStringLiteral("blue_glass.png");
    case Light::Red: break;
  }
  return QStringLiteral("red_glass.png");
}

}  // namespace study
