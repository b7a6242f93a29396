#pragma once
// What the contents window counts and writes about the chosen chapter (or the whole
// bank): the question counts, the score and its light, the statistics text, the study
// time arithmetic and the last-session panel. Everything but CountQuestions is plain
// arithmetic and text, testable without a window or a database.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "framework/Database.h"

namespace contents {

// Plain decimal digits, no separators: how every count, score and time is written.
QString FormatWhole(std::int64_t value);
// Clamps a 64-bit sum into the 32-bit range the fields hold.
int ClampToInt(std::int64_t value);

// The counts behind the statistics of one scope: the chapter in the selector, or the
// whole bank when the selector is "All" (in any letter case).
struct QuestionCounts {
  int bank = 0;        // questions in the whole bank
  int chapter = 0;     // questions of the named chapter (0 for the whole bank)
  int unanswered = 0;  // Remember "R"
  int answered = 0;    // Remember "X"
  int level1 = 0, level2 = 0, level3 = 0;
  QStringList incorrect;  // texts of the questions in the question memory, storage order

  int Incorrect() const { return int(incorrect.size()); }
  // Answered minus incorrect; never below 0 even when the flags disagree.
  int Correct() const { return answered > Incorrect() ? answered - Incorrect() : 0; }
};

// Counts the scope's questions on a connection. Every value is bound.
QuestionCounts CountQuestions(fw::Database& db, const QString& selector);

// 100 x correct / (correct + incorrect) rounded half up to a whole number (2 of 3 is 67),
// computed on whole numbers; 0 when nothing counts.
int ScorePercent(std::int64_t correct, std::int64_t incorrect);

// The score light: green from 80, yellow 70 to 79, red below 70, blue when nothing in
// the scope is answered.
enum class ScoreLight { Green, Yellow, Red, Blue };
ScoreLight LightFor(int answered, int score);
// The bundle picture of a light.
QString LightPicture(ScoreLight light);

// The figures the statistics text is made of, as the window holds them.
struct StatisticsFigures {
  QString chapterShown;  // the visible chapter field: opens the first line
  bool wholeBank = false;  // the selector is "All": its wording and the bank's count
  int count = 0;           // questions of the scope (the bank's for the whole bank)
  QString incorrect, correct, answered;
  int unanswered = 0;
  int answeredCount = 0;   // no score line when 0
  QString score;
  QString hours, minutes;  // study time texts as held
  int bank = 0;
};

// The statistics text, lines ended by CR.
QString StatisticsText(const StatisticsFigures& f);

// Study time held by the window plus a session's time: minutes above 60 carry one hour
// (exactly 60 stays 60 minutes).
struct StudyTime {
  int hours = 0;
  int minutes = 0;
};
StudyTime AddSessionTime(const QString& minutes, const QString& hours, const QString& newMinutes,
                         const QString& newHours);
// One chapter's time added to a running total: 60 minutes and more carry one hour.
StudyTime AddToTotal(const QString& totalMinutes, const QString& totalHours, const QString& rowMinutes,
                     const QString& rowHours);

// The last session as kept in the settings row.
struct LastSession {
  QString chapter, date, time, duration, correct, incorrect, score, count;
};
// The caption column and the value column of the last-session panel, each line ended
// by CR.
QString LastSessionCaptions();
QString LastSessionValues(const LastSession& s);

}  // namespace contents
