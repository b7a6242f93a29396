/*
 * Turns the question table and the window's held text fields into the figures and texts the
 * contents window shows. CountQuestions alone reads the database: one aggregate query over the
 * scope, one bank-wide count when a chapter is chosen, and one listing of the wrongly answered
 * questions. The rest is arithmetic on whole numbers: the percent and its light, the
 * minute-to-hour carry, and the CR-separated texts of the statistics and last-session panels,
 * whose caption and value lines are built in matching order.
 */
#include "contents/Statistics.h"

#include <climits>

#include "data/Vocabulary.h"

namespace contents {

namespace {

const QString kCR = QStringLiteral("\r");

// One pass over the scope's rows gives every count; the flags are compared upper-cased
// as they are everywhere else. SUM over no rows is NULL, which reads as 0.
const QString kCountColumns = QStringLiteral(
    "SELECT COUNT(*) AS n, "
    "SUM(UPPER(Remember) = 'R') AS u, SUM(UPPER(Remember) = 'X') AS a, "
    "SUM(UPPER(FF) = '1') AS l1, SUM(UPPER(FF) = '2') AS l2, SUM(UPPER(FF) = '3') AS l3 "
    "FROM Questions");

int Read(const fw::RecordSetPtr& rs, const char* column) {
  return data::ToInt(rs->Field(QString::fromLatin1(column)));
}

}  // namespace

QString FormatWhole(std::int64_t value) { return QString::number(value); }

// Used on the study-time sums, which are added in 64 bits so that two large int fields cannot wrap
// before they are clamped.
int ClampToInt(std::int64_t value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

QuestionCounts CountQuestions(fw::Database& db, const QString& selector) {
  QuestionCounts c;
  const bool wholeBank = data::IsAllChapters(selector);
  const QString upper = selector.toUpper();

  fw::RecordSetPtr scope = wholeBank ? db.SQLSelect(kCountColumns)
                                     : db.SQLSelect(kCountColumns + " WHERE UPPER(Chapter) = ?", upper);
  c.unanswered = Read(scope, "u");
  c.answered = Read(scope, "a");
  c.level1 = Read(scope, "l1");
  c.level2 = Read(scope, "l2");
  c.level3 = Read(scope, "l3");
  // For the whole bank the row count goes to bank and chapter stays 0; for a chapter the same
  // count is the chapter's, and bank needs its own unfiltered count.
  if (wholeBank) {
    c.bank = Read(scope, "n");
  } else {
    c.chapter = Read(scope, "n");
    c.bank = Read(db.SQLSelect(QStringLiteral("SELECT COUNT(*) AS n FROM Questions")), "n");
  }

  // The question memory is the rows whose X column holds X in any case; their texts are kept
  // rather than a count, and Incorrect() is their number.
  fw::RecordSetPtr wrong =
      wholeBank ? db.SQLSelect(QStringLiteral("SELECT Question FROM Questions WHERE UPPER(X) = 'X'"))
                : db.SQLSelect(QStringLiteral("SELECT Question FROM Questions WHERE UPPER(X) = 'X' AND "
                                              "UPPER(Chapter) = ?"),
                               upper);
  if (wrong)
    for (wrong->MoveFirst(); !wrong->Eof(); wrong->MoveNext()) c.incorrect << wrong->Field("Question");
  return c;
}

// Negative inputs count as 0. Example: 7 correct and 1 incorrect gives (1400 + 8) / 16 = 88, the
// 87.5 rounded up.
int ScorePercent(std::int64_t correct, std::int64_t incorrect) {
  if (correct < 0) correct = 0;
  if (incorrect < 0) incorrect = 0;
  const std::int64_t counted = correct + incorrect;
  if (counted == 0) return 0;
  // Rounded half up on whole numbers: 100c/n + 1/2 = (200c + n) / 2n.
  return static_cast<int>((200 * correct + counted) / (2 * counted));
}

// Nothing answered gives blue whatever the score; otherwise 79 is yellow and 80 is green.
ScoreLight LightFor(int answered, int score) {
  if (answered == 0) return ScoreLight::Blue;
  if (score >= 80) return ScoreLight::Green;
  if (score >= 70) return ScoreLight::Yellow;
  return ScoreLight::Red;
}

QString LightPicture(ScoreLight light) {
  switch (light) {
    case ScoreLight::Green: return QStringLiteral("green_glass.png");
    case ScoreLight::Yellow: return QStringLiteral("yellow_glass.png");
    case ScoreLight::Red: return QStringLiteral("red_glass.png");
    case ScoreLight::Blue: break;
  }
  // Blue, and any value outside the listed cases, falls through to the blue picture.
  return QStringLiteral("blue_glass.png");
}

QString StatisticsText(const StatisticsFigures& f) {
  const QString count = FormatWhole(f.count);
  // The plural is chosen on the written count, so only exactly 1 reads "question."; the whole-bank
  // wording also adds a blank line after the correct count.
  QString t = f.chapterShown + " has " + count + (count == "1" ? " question." : " questions.") + kCR + kCR;
  t += f.incorrect + (f.wholeBank ? "  Incorectly Answered Questions." : "  Incorrectly Answered Questions.") + kCR;
  t += f.correct + "  Correctly Answered Questions." + kCR + (f.wholeBank ? kCR : QString());
  t += QString(36, '-') + kCR;
  t += f.answered + "  Total Questions Answered." + kCR + kCR;
  t += FormatWhole(f.unanswered) + " Unanswered Questions." + kCR + kCR;
  if (f.answeredCount != 0) t += f.score + "%  From All Questions Answered" + kCR + kCR;
  // A chapter never studied (or reset) holds no time: it reads as 0, not as a gap.
  const auto orZero = [](const QString& v) { return v.trimmed().isEmpty() ? QStringLiteral("0") : v; };
  t += "Study Time: " + orZero(f.hours) + " Hours & " + orZero(f.minutes) + " Minutes" + kCR + kCR;
  t += "There are " + FormatWhole(f.bank) + " Questions in Hosewise Version 3.0" + kCR + kCR;
  return t;
}

StudyTime AddSessionTime(const QString& minutes, const QString& hours, const QString& newMinutes,
                         const QString& newHours) {
  const std::int64_t s = std::int64_t(data::ToInt(minutes)) + data::ToInt(newMinutes);
  std::int64_t h = std::int64_t(data::ToInt(hours)) + data::ToInt(newHours);
  std::int64_t m = s;
  // Only one hour is carried: 50 held plus 20 new is 70, giving 10 minutes and one more hour,
  // while exactly 60 stays 60 minutes.
  if (s > 60) {
    m = s - 60;
    h += 1;
  }
  return {ClampToInt(h), ClampToInt(m)};
}

StudyTime AddToTotal(const QString& totalMinutes, const QString& totalHours, const QString& rowMinutes,
                     const QString& rowHours) {
  const std::int64_t t = std::int64_t(data::ToInt(totalMinutes)) + data::ToInt(rowMinutes);
  std::int64_t h = std::int64_t(data::ToInt(totalHours)) + data::ToInt(rowHours);
  std::int64_t m = t;
  // Here the carry starts at 60, unlike AddSessionTime: a total of 45 plus a row of 15 becomes 0
  // minutes and one more hour.
  if (t > 59) {
    m = t - 60;
    h += 1;
  }
  return {ClampToInt(h), ClampToInt(m)};
}

QString LastSessionCaptions() {
  static const char* const kCaptions[] = {
      "Last Chapter Accessed -",   "Date Of Access -",
      "Time Of Access -",          "Time Duration -",
      "Number Of Questions Answered Correctly -", "Number Of Questions Answered Incorrectly -",
      "Score -",                   "Last Question Answered -"};
  QString t;
  for (const char* c : kCaptions) t += QString::fromLatin1(c) + kCR;
  return t;
}

// The lines follow the caption order of LastSessionCaptions; only the score gets a "%" appended.
QString LastSessionValues(const LastSession& s) {
  return s.chapter + kCR + s.date + kCR + s.time + kCR + s.duration + kCR + s.correct + kCR + s.incorrect +
         kCR + s.score + "%" + kCR + s.count + kCR;
}

}  // namespace contents
