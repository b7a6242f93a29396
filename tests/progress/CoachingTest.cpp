// The coaching texts as plain functions: each case builds the whole expected text from the
// sentence tables below (CR line ends included) and compares it with the composed one.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>

#include "progress/Coaching.h"

using progress::AllChaptersInputs;
using progress::ChapterRow;
using progress::ContentsFigures;
using progress::RankedChapter;

namespace {

// Every line end in the composed texts is a lone carriage return, so each expected text is built
// and joined with CR; a "\n" anywhere would make the comparison fail.
const QString CR = "\r";

// Turns the texts into std::string so that a failing EXPECT_EQ prints both sides as readable text.
std::string Shown(const QString& s) { return s.toStdString(); }

// ---- the summary over all chapters: its sentence tables ----

// Verdicts, lowest band first: below 50, 50-59, 60-69, 70-79, 80-89, 90 and above.
const std::array<QString, 6> kVerdict = {
    "% is just terrible.  Unless you begin studying sincerely soon, passing a promotional or certification exam maybe impossible.",
    "% is just not a good score at all.  Unless you begin studying sincerely soon, passing a promotional or certification exam maybe impossible.",
    "% is just not good enough a score to pass a promotional or certification exam.  You need to spend more time studying.",
    "% is borderline in my opinion.  You may barely pass, but you certainly will not excel on your exam.  You need to get this score at least over 80%.  Working a little harder will go along way in achieving success.  Simply put, your reap what you sow.",
    "% is a commendable score.  You should pass your certification or promotional exam without any propblems.  I would strive to increase your score to over 90% so you provide yourself with a solid safety net",
    "% is a superior score.  You should excel on your certification or promotional exam without any propblems. This is the kind of score that will get you promoted, or put you at the top of your class in a certification exam.",
};

// Each hours band has two wordings: one for a good score and one for any other score. Each wording
// is split around the hours figure, so the sentence reads opening + hours + text.
struct HoursRow {
  QString goodOpening, goodText, otherOpening, otherText;
};
// Rows: below 1, up to 5, 6 to 10, 11 to 15, 16 and more.
const std::array<HoursRow, 5> kHours = {{
    {"Spending only ", " hours is basically like not studying at all. But looking at your score, it looks like your off to a good start. Keep going with the software and put more time in.",
     "Spending ", " hours is basically like not studying at all. You need to put in at least 20 hours or more using this product, if you want to do well on your exam. What you put into this for effort will reflect in the final outcome."},
    {"Spending only ", " hours is probably not enough time to ensure that you have a full grasp of the material needed to excel on your exam. But looking at your score, it looks like your off to a good start. Keep going with the software and put more time in.",
     "Spending ", " hours is probably not enough time to ensure that you have a full grasp of the material needed to excel on your exam. You need to put in at least 20 hours or more using this product, if you want to do well on your exam. What you put into this for effort will reflect in the final outcome."},
    {"Spending ", " hours shows that you have real dedication towards learning the material. Looking at your score, it indicates that you are progressing extremely well.  Keep trying and watch your score improve",
     "Spending ", " hours shows that you have real dedication towards learning the material.   But your score indicates that your level of competence is not sufficient to score well on your exam.  Don't give up.  Keep trying and watch your score improve."},
    {"Spending ", " hours shows shows genuine dedication towards learning the material.  Looking at your score, it indicates that you are progressing extremely well.  Keep trying and watch your score improve",
     "Spending ", " hours shows shows genuine dedication towards learning the material.   But your score indicates that your level of competence is not sufficient to score well on your exam.  Don't give up.  Keep trying and watch your score improve."},
    {"Spending ", " hours shows genuine dedication towards learning the material.  Looking at your score, it indicates that you are moving closer to mastering this material.  Keep trying and watch your score improve",
     "Spending ", " hours shows your superior dedication to excel on your exam.   But your score indicates that your level of competence is not sufficient to score well on your exam.  You have spent a lot of time studying. Don't give up.  Keep trying and watch your score improve."},
}};

// Closing sentences of the worst-chapter list by the number of rows listed (index 0 unused).
const std::array<QString, 6> kClosing = {
    "",
    "I would concentrate on this chapter right now and make sure you master the information contained in them.",
    "I would concentrate on these 2 chapters right now and make sure you master the information contained in them.",
    "I would concentrate on these 3 chapters right now and make sure you master the information contained in them.",
    "I would concentrate on these 4 chapters right now and make sure you master the information contained in them.",
    "I would concentrate on these 5 chapters right now and make sure you master the information contained in them.",
};

// Ends every summary, whether it closes with the worst-chapter list or with the perfect-score
// line.
const QString kReminder =
    "Just a reminder, you can improve your score significantly by concentrating on the questions you incorrectly answered.  You can load these by clicking the Load Incorrectly Answered Questions button below.";

// Builds n rows named Chapter 1 to Chapter n, with averages rising from 30. Ranked(3) gives
// Chapter 1 - 30, Chapter 2 - 31, Chapter 3 - 32, which suits a worst-first ranking.
std::vector<RankedChapter> Ranked(int n) {
  std::vector<RankedChapter> rows;
  for (int i = 0; i < n; ++i) rows.push_back({QString("Chapter %1").arg(i + 1), QString::number(30 + i)});
  return rows;
}

// The baseline the cases change one field at a time. Score 73 falls in the 70-79 verdict, 3 hours
// falls in the second hours row, 750 unanswered brings in the "however" clause, and a noted count
// of 7 with 7 rows held is listed as 5 rows.
AllChaptersInputs AllInputs() {
  AllChaptersInputs in;
  in.name = "Trainee";
  in.sessions = "12";
  in.listCount = "7";
  in.ranked = Ranked(7);
  in.figures.hours = "3";
  in.figures.minutes = "20";
  in.figures.totalQuestions = "900";
  in.figures.totalAnswered = "150";
  in.figures.incorrect = "40";
  in.figures.correct = "110";
  in.figures.scoreAll = "73";
  in.figures.unanswered = "750";
  return in;
}

// What the summary must read: the choices are given by the case, the words come from the
// tables above.
struct AllChoice {
  int verdict;    // index into kVerdict
  int hoursRow;   // index into kHours
  bool good;      // good-score wording of the hours row
  // Whether the "however, you have N questions you still need to answer" clause is expected.
  bool unanswered;
  int listed;     // rows in the worst-chapter list; -1 for the perfect score's line
};

// Assembles the summary in the same order the composer must follow: heading, figures paragraph,
// verdict, hours sentence, worst list or perfect line, and reminder. Each paragraph is closed by
// two CRs.
QString ExpectedAll(const AllChaptersInputs& in, const AllChoice& c) {
  const ContentsFigures& f = in.figures;
  // The name is pasted as given, so an empty name leaves "For " followed directly by the two CRs.
  QString t = "Summary And Recommendations For " + in.name + CR + CR;
  // The figures are pasted as strings, unchanged, so "0012" sessions or empty minutes appear
  // exactly as held.
  t += "Since you began using this software app, you have completed " + in.sessions +
       " sessions, and have spent a total of " + f.hours + " hours and " + f.minutes + " minutes studying. Of the " +
       f.totalQuestions + " questions in the application, you have answered a total of " + f.totalAnswered +
       " questions. In doing so, you have answered " + f.incorrect + " questions incorrectly and " + f.correct +
       " questions correctly. Based on the questions that you did answer, your overall score is " + f.scoreAll + "%, ";
  // The clause depends on the case's choice, not on this helper's own reading of the figure. The
  // cases below expect it dropped for "0" and "", and kept for "01".
  if (c.unanswered) t += "however, you have " + f.unanswered + " questions you still need to answer. ";
  t += CR + CR;
  // The verdict table sentences begin with "%", so the score is put in front: "73" + "% is
  // borderline..." reads "73% is borderline...".
  t += f.scoreAll + kVerdict[size_t(c.verdict)] + CR + CR;
  const HoursRow& h = kHours[size_t(c.hoursRow)];
  // With hours "3", row 1 and the other wording this gives "Spending 3 hours is probably not
  // enough time...".
  t += (c.good ? h.goodOpening : h.otherOpening) + f.hours + (c.good ? h.goodText : h.otherText) + CR + CR;
  // A listed count of -1 marks the perfect score. Its single line takes the place of the whole
  // worst-chapter block.
  if (c.listed < 0) {
    t += "Your score is absolutely perfect!  Great Job!" + CR;
  } else {
    // The header says "top 5" whatever number of rows follows it, even none.
    t += "Your top 5 worst scoring chapters in order are: " + CR + CR;
    // Each listed row reads "k) name - average %", numbered from 1 in ranked order.
    for (int k = 0; k < c.listed; ++k)
      t += QString::number(k + 1) + ") " + in.ranked[size_t(k)].chapter + " - " + in.ranked[size_t(k)].average + " %" + CR;
    // The closing sentence appears only when at least one row is listed. With zero rows, the
    // header's two CRs run straight into the two CRs before the reminder.
    if (c.listed > 0) t += CR + kClosing[size_t(c.listed)];
  }
  t += CR + CR + kReminder + CR + CR;
  return t;
}

}  // namespace

// Spells out the baseline text in full, so the tables and ExpectedAll are themselves checked
// against one literal reading. The two empty strings at the end give the final two CRs after the
// reminder.
TEST(CoachingAll, TheWorkedExampleLineByLine) {
  const AllChaptersInputs in = AllInputs();
  // 73 takes verdict 3. Three hours falls in row 1, and a score below 80 takes the other wording,
  // whose opening is "Spending ".
  QStringList lines = {
      "Summary And Recommendations For Trainee",
      "",
      "Since you began using this software app, you have completed 12 sessions, and have spent a total of 3 hours and 20 minutes studying. Of the 900 questions in the application, you have answered a total of 150 questions. In doing so, you have answered 40 questions incorrectly and 110 questions correctly. Based on the questions that you did answer, your overall score is 73%, however, you have 750 questions you still need to answer. ",
      "",
      "73" + kVerdict[3],
      "",
      "Spending 3" + kHours[1].otherText,
      "",
      "Your top 5 worst scoring chapters in order are: ",
      "",
      "1) Chapter 1 - 30 %",
      "2) Chapter 2 - 31 %",
      "3) Chapter 3 - 32 %",
      "4) Chapter 4 - 33 %",
      "5) Chapter 5 - 34 %",
      "",
      kClosing[5],
      "",
      kReminder,
      "",
      "",
  };
  EXPECT_EQ(Shown(progress::TotalResultsAll(in)), Shown(lines.join(CR)));
}

// Walks the score across each band joint, with the hours held at 3 so that only the verdict and
// the hours wording change.
TEST(CoachingAll, VerdictAtEveryBandJoint) {
  struct Case {
    QString score;
    int verdict;
    int listed;
  };
  // The hours (3) stay in the second row; its wording turns good at 80. 100 replaces the list.
  const Case cases[] = {{"0", 0, 5},  {"49", 0, 5}, {"50", 1, 5}, {"59", 1, 5}, {"60", 2, 5}, {"69", 2, 5},
                        {"70", 3, 5}, {"79", 3, 5}, {"80", 4, 5}, {"89", 4, 5}, {"90", 5, 5}, {"99", 5, 5},
                        {"100", 5, -1}, {"-3", 0, 5}, {"", 0, 5}, {"abc", 0, 5}, {"085", 4, 5}};
  // By the expected values, "-3", "" and "abc" all take the lowest band, "085" reads as 85, and
  // "100" gets the top verdict with the perfect line in place of the list.
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.score));
    AllChaptersInputs in = AllInputs();
    in.figures.scoreAll = c.score;
    // The hours sentence switches to the good wording from verdict 4 upward, that is, at a score
    // of 80 or more.
    const bool good = c.verdict >= 4;
    EXPECT_EQ(Shown(progress::TotalResultsAll(in)), Shown(ExpectedAll(in, {c.verdict, 1, good, true, c.listed})));
  }
}

// Walks the hours across each row joint in both wordings.
TEST(CoachingAll, HoursRowsAtTheirJointsInBothWordings) {
  struct Case {
    QString hours;
    int row;
  };
  // One whole hour takes the second row, which then covers 1 to 5 hours.
  const Case cases[] = {{"0", 0},  {"-2", 0},  {"", 0},   {"1", 1},  {"2", 1},  {"5", 1},  {"03", 1}, {"6", 2},
                        {"10", 2}, {"11", 3},  {"15", 3}, {"16", 4}, {"250", 4}, {"5.9", 1}, {"x7", 0}};
  // By the expected rows, empty, negative and "x7" fall in row 0. Every value from 1 to 5 falls in
  // row 1, including "03" and "5.9". Rows 2, 3 and 4 start at 6, 11 and 16.
  for (const Case& c : cases) {
    // 79 and 80 straddle the score at which both the verdict (3 to 4) and the hours wording
    // change, so each hours value is checked on both sides.
    for (const QString score : {"79", "80"}) {
      SCOPED_TRACE(Shown(c.hours + " hours, score " + score));
      AllChaptersInputs in = AllInputs();
      in.figures.hours = c.hours;
      in.figures.scoreAll = score;
      const bool good = score == "80";
      EXPECT_EQ(Shown(progress::TotalResultsAll(in)),
                Shown(ExpectedAll(in, {good ? 4 : 3, c.row, good, true, 5})));
    }
  }
}

// The noted list count is kept within 0 to 5 and within the rows the ranking actually holds.
TEST(CoachingAll, WorstChapterListNeverRunsPastTheRowsHeld) {
  struct Case {
    QString count;
    int rowsHeld;
    int listed;
  };
  const Case cases[] = {
      {"0", 7, 0},  {"", 7, 0},   {"none", 7, 0}, {"-4", 7, 0}, {"1", 7, 1},
      {"2", 7, 2},  {"3", 7, 3},  {"4", 7, 4},    {"5", 7, 5},  {"7", 7, 5},
      {"12", 12, 5}, {"99999999999", 12, 5},
      // A count left over from an earlier listing: the list holds fewer rows, or none.
      {"7", 0, 0},  {"7", 2, 2},  {"3", 1, 1},
  };
  // Non-numbers and negatives list nothing, and an 11-digit count still lists 5. A stale "7" with
  // only 2 rows held lists 2, and with no rows held it lists none.
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.count + " noted, rows " + QString::number(c.rowsHeld)));
    AllChaptersInputs in = AllInputs();
    in.listCount = c.count;
    // The number of rows held is set apart from the noted count, so the two can disagree.
    in.ranked = Ranked(c.rowsHeld);
    EXPECT_EQ(Shown(progress::TotalResultsAll(in)), Shown(ExpectedAll(in, {3, 1, false, true, c.listed})));
  }
}

// With nothing listed and no closing sentence, the header's two CRs meet the reminder's leading
// two, giving four in a row.
TEST(CoachingAll, EmptyListLeavesFourLineEndsBeforeTheReminder) {
  AllChaptersInputs in = AllInputs();
  in.listCount = "";
  EXPECT_TRUE(progress::TotalResultsAll(in).endsWith("are: " + CR + CR + CR + CR + kReminder + CR + CR));
}

// Figures and cells go into the summary exactly as they stand, and only a few are read as numbers
// to choose wording.
TEST(CoachingAll, FiguresPastedAsTheyStand) {
  struct Case {
    const char* what;
    void (*change)(AllChaptersInputs&);
    bool unanswered;
  };
  // The unanswered clause is dropped for "0" and "", and kept for "01", which counts as one
  // question.
  const Case cases[] = {
      {"nothing unanswered", [](AllChaptersInputs& in) { in.figures.unanswered = "0"; }, false},
      {"empty unanswered", [](AllChaptersInputs& in) { in.figures.unanswered = ""; }, false},
      {"one unanswered", [](AllChaptersInputs& in) { in.figures.unanswered = "01"; }, true},
      {"empty name and score", [](AllChaptersInputs& in) { in.name = ""; in.figures.scoreAll = ""; }, true},
      {"leading zeros and odd cells",
       [](AllChaptersInputs& in) {
         // "03" is printed as "03" yet still selects hours row 1.
         in.figures.hours = "03";
         // Empty minutes leave "hours and  minutes" with a double space.
         in.figures.minutes = "";
         in.sessions = "0012";
         // A chapter name holding an apostrophe, a percent sign and quotes, with an empty average,
         // is listed verbatim as row 1.
         in.ranked[0] = {"O'Brien's 100% \"Ladders\"", ""};
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AllChaptersInputs in = AllInputs();
    c.change(in);
    // An empty score takes the lowest verdict, and every other case keeps 73 and verdict 3.
    const int verdict = in.figures.scoreAll.isEmpty() ? 0 : 3;
    EXPECT_EQ(Shown(progress::TotalResultsAll(in)), Shown(ExpectedAll(in, {verdict, 1, false, c.unanswered, 5})));
  }
  // Spot-checks the empty name and empty score directly against the text, without going through
  // ExpectedAll.
  AllChaptersInputs in = AllInputs();
  in.name = "";
  in.figures.scoreAll = "";
  const QString text = progress::TotalResultsAll(in);
  EXPECT_TRUE(text.startsWith("Summary And Recommendations For " + CR + CR));
  EXPECT_TRUE(text.contains("your overall score is %, however"));
  // With an empty score the verdict line starts straight with "% is just terrible".
  EXPECT_TRUE(text.contains(CR + CR + kVerdict[0] + CR));
}

// Composing twice from the same inputs must give identical text.
TEST(CoachingAll, SameInputsSameText) {
  const AllChaptersInputs in = AllInputs();
  EXPECT_EQ(progress::TotalResultsAll(in), progress::TotalResultsAll(in));
}

// ---- the account of one chapter ----

namespace {

// Followed by the difference and "%.".
const QString kImproved = "You have improved during the last 5 sessions by: ";
const QString kSame = "Your average score for the last 5 sessions is the same as it was for the last 10 sessions.";
// Followed by the difference, then the review advice as its own paragraph.
const QString kDown = "Your average score for this chapter has gone down over the last 5 sessions by: ";
const QString kReview = "I would recommend that you reveiw this chapter a few more times to increase the last 5 session score. ";
// Replaces "You have answered a total of N questions." when the answered figure equals the
// chapter's question count.
const QString kAllOnce = "You have answered all of them at least once.";
// Closing recommendations: more poor, mastered, still unanswered, equal.
const std::array<QString, 4> kRecommend = {
    "Unfortunately, you had more poor sessions than good sessions, therefore we would recommend that you spend more time on this chapter?",
    "You have more sessions were you excelled than sessions in which you did poorly, and since you have answered all the questions in this chapter, you have basically mastered this chapter and can move on to another one.",
    "You still have questions in this chapter that have been unanswered.  You should go back and complete the chapter.  You can load unanswered questions from the Table Of Contents window.",
    "You have an equal number of good sessions as poor sessions.  You may want to spend a bit more time working on this chapter.",
};

// A chapter of 7 sessions whose band counts are 1, 2, 2, 1, 1, and whose last five sessions
// average 76 against 71 for the last ten.
ChapterRow Ladders() {
  return {"Ladders", "45", "100", "71", "76", "71", "1", "2", "2", "1", "1", "7"};
}

// 95 of 120 answered with 25 left, so the "all answered" sentence is not used and the unanswered
// line is.
ContentsFigures LaddersFigures() {
  ContentsFigures f;
  f.hours = "2";
  f.minutes = "35";
  f.questionsChapter = "120";
  f.totalAnswered = "95";
  f.incorrect = "30";
  f.correct = "65";
  f.unanswered = "25";
  f.scoreAll = "68";
  return f;
}

// Direction of the last-five average against the last-ten average.
enum class Trend { Up, Same, Down };

struct ChapterChoice {
  Trend trend;
  QString difference;  // the figure the trend sentence shows
  // Whether the chapter's question count and its answered count read as equal.
  bool allAnswered;
  // Whether the "You still have N questions" line is expected.
  bool unansweredLine;
  // Derived counts expected in the closing paragraph. Cases set them directly instead of summing
  // the row here.
  QString weak, borderline, excelled;
  int recommend;  // index into kRecommend
};

// Builds the chapter account from the row cells and figures, with the trend, answered wording,
// derived counts and recommendation supplied by the case.
QString ExpectedChapter(const ChapterRow& r, const ContentsFigures& f, const ChapterChoice& c) {
  QString t = "Statistics For Chapter - " + r.chapter + CR + CR;
  t += "You have spent a total of " + f.hours + " hours and " + f.minutes + " minutes studying this chapter. " + CR + CR;
  t += "The number of times you accessed this chapter: " + r.sessions + " times. " + CR + CR;
  t += "Lowest Score: " + r.lowScore + "%." + CR;
  t += "Highest Score: " + r.highScore + "%." + CR;
  t += "Your Overall Average Score Is: " + r.averageAll + "%." + CR + CR;
  t += "Average Score For The Last 10 Sessions: " + r.last10 + "%." + CR;
  t += "Average Score For The Last 5 Sessions: " + r.last5 + "%." + CR + CR;
  switch (c.trend) {
    case Trend::Up: t += kImproved + c.difference + "%." + CR + CR; break;
    case Trend::Same: t += kSame + CR + CR; break;
    // A drop adds the review advice after the difference.
    case Trend::Down: t += kDown + c.difference + "%." + CR + CR + kReview + CR + CR; break;
  }
  t += "There are " + f.questionsChapter + " questions in this chapter." + CR;
  t += (c.allAnswered ? kAllOnce : "You have answered a total of " + f.totalAnswered + " questions.") + CR + CR;
  t += "Incorrectly answered questions =  " + f.incorrect + CR;
  t += "Correctly answered questions = " + f.correct + CR;
  // Without the unanswered line, a single CR still leaves a blank line after the correct count.
  t += c.unansweredLine ? "You still have " + f.unanswered + " questions you still need to answer. " + CR + CR : CR;
  t += "Based on the questions that you did answer and what is stored in the Question Memory, your overall score is " +
       f.scoreAll + "%. " + CR + CR;
  t += "Lets look at some other statistics. " + CR + CR;
  t += "Sessions You Scored Under 50%: " + r.under50 + "." + CR;
  t += "Sessions You Scored Under 70%: " + r.under70 + "." + CR;
  t += "Sessions You Scored 70 - 79%: " + r.from70 + "." + CR;
  t += "Sessions You Scored 80 - 99%: " + r.from80 + "." + CR;
  t += "Sessions You Scored 100%: " + r.perfect + "." + CR + CR;
  // In the worked example, weak 3 is under 50 (1) plus under 70 (2), borderline 2 is the 70-79
  // count, and excelled 2 is 80-99 (1) plus 100 (1).
  t += "There are " + c.weak + " sessions in this chapter that you were very weak in." + CR + CR;
  t += "You were borderline in " + c.borderline + " sessions." + CR + CR;
  t += "You excelled in " + c.excelled + " sessions." + CR + CR;
  t += kRecommend[size_t(c.recommend)] + CR + CR;
  return t;
}

// The choices the Ladders baseline must give: up by 76 - 71 = 5, not all answered, unanswered line
// shown, and recommendation 0 because weak 3 outnumbers excelled 2.
const ChapterChoice kLaddersChoice = {Trend::Up, "5", false, true, "3", "2", "2", 0};

}  // namespace

TEST(CoachingChapter, TheWorkedExampleLineByLine) {
  const QStringList lines = {
      "Statistics For Chapter - Ladders",
      "",
      "You have spent a total of 2 hours and 35 minutes studying this chapter. ",
      "",
      "The number of times you accessed this chapter: 7 times. ",
      "",
      "Lowest Score: 45%.",
      "Highest Score: 100%.",
      "Your Overall Average Score Is: 71%.",
      "",
      "Average Score For The Last 10 Sessions: 71%.",
      "Average Score For The Last 5 Sessions: 76%.",
      "",
      "You have improved during the last 5 sessions by: 5%.",
      "",
      "There are 120 questions in this chapter.",
      "You have answered a total of 95 questions.",
      "",
      "Incorrectly answered questions =  30",
      "Correctly answered questions = 65",
      "You still have 25 questions you still need to answer. ",
      "",
      "Based on the questions that you did answer and what is stored in the Question Memory, your overall score is 68%. ",
      "",
      "Lets look at some other statistics. ",
      "",
      "Sessions You Scored Under 50%: 1.",
      "Sessions You Scored Under 70%: 2.",
      "Sessions You Scored 70 - 79%: 2.",
      "Sessions You Scored 80 - 99%: 1.",
      "Sessions You Scored 100%: 1.",
      "",
      "There are 3 sessions in this chapter that you were very weak in.",
      "",
      "You were borderline in 2 sessions.",
      "",
      "You excelled in 2 sessions.",
      "",
      kRecommend[0],
      "",
      "",
  };
  const progress::ChapterAdvice advice = progress::TotalResultsChapter(Ladders(), LaddersFigures());
  EXPECT_EQ(Shown(advice.text), Shown(lines.join(CR)));
  // The difference is also returned on its own, beside the text.
  EXPECT_EQ(advice.difference, QString("5"));
}

TEST(CoachingChapter, TrendUpEqualAndDown) {
  struct Case {
    QString last10, last5;
    Trend trend;
    std::optional<QString> difference;
  };
  // Empty cells read as 0: "" against "40" is up by 40. "071" equals "71". The int extremes give
  // 4294967295 either way, so the difference is not confined to int. An equal trend returns no
  // difference at all.
  const Case cases[] = {
      {"71", "76", Trend::Up, "5"},      {"76", "71", Trend::Down, "5"},  {"71", "71", Trend::Same, std::nullopt},
      {"", "", Trend::Same, std::nullopt}, {"0", "", Trend::Same, std::nullopt}, {"", "40", Trend::Up, "40"},
      {"071", "71", Trend::Same, std::nullopt}, {"-2147483648", "2147483647", Trend::Up, "4294967295"},
      {"2147483647", "-2147483648", Trend::Down, "4294967295"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.last10 + " / " + c.last5));
    ChapterRow row = Ladders();
    row.last10 = c.last10;
    row.last5 = c.last5;
    ChapterChoice choice = kLaddersChoice;
    choice.trend = c.trend;
    // An equal trend shows no figure, so the empty string is never printed.
    choice.difference = c.difference.value_or("");
    const progress::ChapterAdvice advice = progress::TotalResultsChapter(row, LaddersFigures());
    EXPECT_EQ(Shown(advice.text), Shown(ExpectedChapter(row, LaddersFigures(), choice)));
    EXPECT_EQ(advice.difference, c.difference);
  }
}

TEST(CoachingChapter, QuestionsAnsweredComparedAsWritten) {
  struct Case {
    QString questions, answered, unanswered;
    bool allAnswered, unansweredLine;
  };
  // "120" against "0120" is not "all answered", while "" against "" is, so the two counts are
  // compared as text. The unanswered line appears only for a number above zero: "0", "", "-1" and
  // "abc" leave it out.
  const Case cases[] = {
      {"120", "120", "0", true, false}, {"120", "95", "25", false, true},  {"120", "0120", "0", false, false},
      {"0120", "120", "", false, false}, {"", "", "", true, false},       {"120", "119", "1", false, true},
      {"120", "120", "-1", true, false}, {"120", "95", "abc", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.questions + " / " + c.answered + " / " + c.unanswered));
    ContentsFigures f = LaddersFigures();
    f.questionsChapter = c.questions;
    f.totalAnswered = c.answered;
    f.unanswered = c.unanswered;
    ChapterChoice choice = kLaddersChoice;
    choice.allAnswered = c.allAnswered;
    choice.unansweredLine = c.unansweredLine;
    EXPECT_EQ(Shown(progress::TotalResultsChapter(Ladders(), f).text), Shown(ExpectedChapter(Ladders(), f, choice)));
  }
}

TEST(CoachingChapter, BandsCountedAndEachRecommendation) {
  struct Case {
    std::array<QString, 5> bands;  // under 50, 50-69, 70-79, 80-99, 100
    QString answered;              // of 120 questions
    QString weak, borderline, excelled;
    int recommend;
  };
  // Weak is under 50 plus 50-69, borderline is 70-79, and excelled is 80-99 plus 100; empty cells
  // count 0 and "02" counts 2. Weak above excelled gives recommendation 0. Excelled above weak
  // gives 1 when every question is answered and 2 otherwise. A tie gives 3. "0120" answered is not
  // "all answered", so it takes 2. Two int maxima sum to 4294967294 without wrapping.
  const Case cases[] = {
      {{"1", "2", "2", "1", "1"}, "95", "3", "2", "2", 0},
      {{"0", "1", "5", "1", "0"}, "95", "1", "5", "1", 3},
      {{"0", "0", "0", "0", "0"}, "95", "0", "0", "0", 3},
      {{"", "", "", "", ""}, "95", "0", "0", "0", 3},
      {{"0", "1", "", "2", "1"}, "120", "1", "0", "3", 1},
      {{"0", "1", "", "2", "1"}, "95", "1", "0", "3", 2},
      {{"0", "1", "3", "2", "1"}, "0120", "1", "3", "3", 2},
      {{"02", "", "1", "1", ""}, "120", "2", "1", "1", 0},
      {{"2147483647", "2147483647", "0", "0", "0"}, "95", "4294967294", "0", "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(QStringList(c.bands.begin(), c.bands.end()).join(",") + " answered " + c.answered));
    ChapterRow row = Ladders();
    row.under50 = c.bands[0];
    row.under70 = c.bands[1];
    row.from70 = c.bands[2];
    row.from80 = c.bands[3];
    row.perfect = c.bands[4];
    ContentsFigures f = LaddersFigures();
    f.totalAnswered = c.answered;
    ChapterChoice choice = kLaddersChoice;
    // "All answered" here means the answered text is exactly "120", matching LaddersFigures'
    // question count.
    choice.allAnswered = c.answered == "120";
    choice.weak = c.weak;
    choice.borderline = c.borderline;
    choice.excelled = c.excelled;
    choice.recommend = c.recommend;
    EXPECT_EQ(Shown(progress::TotalResultsChapter(row, f).text), Shown(ExpectedChapter(row, f, choice)));
  }
}

// Empty everything: trend equal, "" equal to "" counts as all answered, no unanswered line, every
// derived count 0, and the 0-0 tie takes recommendation 3.
TEST(CoachingChapter, EmptyCellsAndFieldsAddNothing) {
  const ChapterRow row{"", "", "", "", "", "", "", "", "", "", "", ""};
  const ContentsFigures f;
  const ChapterChoice choice = {Trend::Same, "", true, false, "0", "0", "0", 3};
  const progress::ChapterAdvice advice = progress::TotalResultsChapter(row, f);
  EXPECT_EQ(Shown(advice.text), Shown(ExpectedChapter(row, f, choice)));
  // An equal trend, here from two empty cells, returns no difference.
  EXPECT_FALSE(advice.difference);
  EXPECT_TRUE(advice.text.startsWith("Statistics For Chapter - " + CR + CR + "You have spent a total of  hours and  minutes"));
}

// Two calls on the same inputs must agree in both text and difference.
TEST(CoachingChapter, SameInputsSameText) {
  const progress::ChapterAdvice a = progress::TotalResultsChapter(Ladders(), LaddersFigures());
  const progress::ChapterAdvice b = progress::TotalResultsChapter(Ladders(), LaddersFigures());
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.difference, b.difference);
}
