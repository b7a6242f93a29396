/*
 * Composes the progress window's two advice texts from strings alone: TotalResultsAll builds the
 * summary over all chapters, TotalResultsChapter the account of one chapter, and ScopeScore
 * decides whether the overall score may be shown at all. Figures are pasted exactly as their texts
 * stand, and only where a sentence depends on a figure is it read through Number. The summary
 * chains a verdict on the score, the hours paragraph and either the perfect-score line or the
 * worst-chapters list. The chapter account compares its last-5 and last-10 averages and sums its
 * session counts to choose a closing recommendation.
 */
#include "progress/Coaching.h"

#include "data/Numbers.h"
#include "framework/Conversions.h"

#include <algorithm>
#include <cstdint>

namespace progress {

namespace {

// Every text ends its lines with CR; two in a row leave a blank line between paragraphs.
const QString kCR = QStringLiteral("\r");
const QString kTwoCR = QStringLiteral("\r\r");

// A figure's text read as a whole number: the number it begins with, 0 when none.
int32_t Number(const QString& text) { return fw::ToInt32(data::Val(text)); }

// Sums and differences of two 32-bit figures are taken in 64 bits, so a huge figure in a
// field cannot overflow them.
QString Whole(int64_t n) { return QString::number(n); }

// The caller pastes the score text just before the verdict, which is why each verdict begins with
// "%". Each test is a strict "less than", so 50 falls to the second text, 79 to "borderline" and
// 80 to "commendable". A negative or unreadable score, read as 0, takes the first text.
QString Verdict(int32_t score) {
  if (score < 50)
    return QStringLiteral(
        "% is just terrible.  Unless you begin studying sincerely soon, passing a promotional or certification exam "
        "maybe impossible.");
  if (score < 60)
    return QStringLiteral(
        "% is just not a good score at all.  Unless you begin studying sincerely soon, passing a promotional or "
        "certification exam maybe impossible.");
  if (score < 70)
    return QStringLiteral(
        "% is just not good enough a score to pass a promotional or certification exam.  You need to spend more "
        "time studying.");
  if (score < 80)
    return QStringLiteral(
        "% is borderline in my opinion.  You may barely pass, but you certainly will not excel on your exam.  You "
        "need to get this score at least over 80%.  Working a little harder will go along way in achieving "
        "success.  Simply put, your reap what you sow.");
  if (score < 90)
    return QStringLiteral(
        "% is a commendable score.  You should pass your certification or promotional exam without any "
        "propblems.  I would strive to increase your score to over 90% so you provide yourself with a solid "
        "safety net");
  return QStringLiteral(
      "% is a superior score.  You should excel on your certification or promotional exam without any propblems. "
      "This is the kind of score that will get you promoted, or put you at the top of your class in a "
      "certification exam.");
}

// The hours paragraph: its opening, then the hours as written, then its text. The rows
// part at 1, 5.1, 10.1 and 15.1 hours; one whole hour belongs to the row that then
// covers 1 to 5 hours, so every figure gets a paragraph.
QString HoursParagraph(int32_t hours, const QString& hoursText, bool goodScore) {
  // The hours reach here as a whole number, so the .1 bounds keep 5, 10 and 15 hours in the lower
  // row. For example, 10 hours gets the "real dedication" text and 11 hours gets the next row's
  // text.
  const double h = hours;
  // "Spending only " replaces this opening just for a good score under 5.1 hours; every other case
  // keeps the plain opening.
  QString opening = QStringLiteral("Spending ");
  QString text;
  if (h < 1) {
    if (goodScore) {
      opening = QStringLiteral("Spending only ");
      text = QStringLiteral(
          " hours is basically like not studying at all. But looking at your score, it looks like your off to a "
          "good start. Keep going with the software and put more time in.");
    } else {
      text = QStringLiteral(
          " hours is basically like not studying at all. You need to put in at least 20 hours or more using this "
          "product, if you want to do well on your exam. What you put into this for effort will reflect in the "
          "final outcome.");
    }
  } else if (h < 5.1) {
    if (goodScore) {
      opening = QStringLiteral("Spending only ");
      text = QStringLiteral(
          " hours is probably not enough time to ensure that you have a full grasp of the material needed to "
          "excel on your exam. But looking at your score, it looks like your off to a good start. Keep going with "
          "the software and put more time in.");
    } else {
      text = QStringLiteral(
          " hours is probably not enough time to ensure that you have a full grasp of the material needed to "
          "excel on your exam. You need to put in at least 20 hours or more using this product, if you want to do "
          "well on your exam. What you put into this for effort will reflect in the final outcome.");
    }
  } else if (h < 10.1) {
    text = goodScore ? QStringLiteral(
                           " hours shows that you have real dedication towards learning the material. Looking at "
                           "your score, it indicates that you are progressing extremely well.  Keep trying and "
                           "watch your score improve")
                     : QStringLiteral(
                           " hours shows that you have real dedication towards learning the material.   But your "
                           "score indicates that your level of competence is not sufficient to score well on your "
                           "exam.  Don't give up.  Keep trying and watch your score improve.");
  } else if (h < 15.1) {
    text = goodScore ? QStringLiteral(
                           " hours shows shows genuine dedication towards learning the material.  Looking at your "
                           "score, it indicates that you are progressing extremely well.  Keep trying and watch "
                           "your score improve")
                     : QStringLiteral(
                           " hours shows shows genuine dedication towards learning the material.   But your score "
                           "indicates that your level of competence is not sufficient to score well on your exam.  "
                           "Don't give up.  Keep trying and watch your score improve.");
  } else {
    text = goodScore ? QStringLiteral(
                           " hours shows genuine dedication towards learning the material.  Looking at your score, "
                           "it indicates that you are moving closer to mastering this material.  Keep trying and "
                           "watch your score improve")
                     : QStringLiteral(
                           " hours shows your superior dedication to excel on your exam.   But your score indicates "
                           "that your level of competence is not sufficient to score well on your exam.  You have "
                           "spent a lot of time studying. Don't give up.  Keep trying and watch your score "
                           "improve.");
  }
  // The hours are pasted as written while the row was chosen by their number, so "03" prints as
  // "03" in the row for 3 hours.
  return opening + hoursText + text;
}

// One chapter gets the singular wording; any other count is put into the plural text, so 3 gives
// "these 3 chapters".
QString ListClosing(int listed) {
  if (listed == 1)
    return QStringLiteral(
        "I would concentrate on this chapter right now and make sure you master the information contained in "
        "them.");
  return QStringLiteral("I would concentrate on these %1 chapters right now and make sure you master the "
                        "information contained in them.")
      .arg(listed);
}

// The lowest-scoring chapters: as many as the noted count says, at most five, and never
// more than the ranked list holds (a count left over from an earlier listing).
QString WorstChapters(const AllChaptersInputs& in) {
  // The heading always says "top 5", even when fewer rows follow or none at all.
  QString t = QStringLiteral("Your top 5 worst scoring chapters in order are: ") + kTwoCR;
  const int32_t noted = Number(in.listCount);
  // Example: a noted "7" with three ranked rows gives min 3, then clamp 3, so three rows are
  // listed. A noted "-2" clamps to 0, and only the heading is written. The minimum is taken in 64
  // bits, so comparing a 32-bit count with the vector size cannot overflow.
  const int listed = std::clamp<int64_t>(std::min<int64_t>(noted, int64_t(in.ranked.size())), 0, 5);
  for (int k = 0; k < listed; ++k) {
    const RankedChapter& row = in.ranked[size_t(k)];
    t += QString::number(k + 1) + QStringLiteral(") ") + row.chapter + QStringLiteral(" - ") + row.average +
         QStringLiteral(" %") + kCR;
  }
  // The closing sentence follows only when at least one row was listed, so an empty list leaves
  // the heading standing alone.
  if (listed >= 1) t += kCR + ListClosing(listed);
  return t;
}

}  // namespace

// A total of "0", an empty total or one without a leading number all read as 0, and each of them
// hides the score. A total such as "12abc" reads as 12, and the score is shown.
QString ScopeScore(const QString& totalAnswered, const QString& scoreAll) {
  return Number(totalAnswered) == 0 ? QString() : scoreAll;
}

QString TotalResultsAll(const AllChaptersInputs& in) {
  const ContentsFigures& f = in.figures;
  // When ScopeScore hid the score, the empty text reads as 0. The verdict line then begins with
  // "%" and takes the lowest text, and the hours paragraph takes its not-good variant.
  const int32_t score = Number(f.scoreAll);
  QString t = QStringLiteral("Summary And Recommendations For ") + in.name + kTwoCR;
  t += QStringLiteral("Since you began using this software app, you have completed ") + in.sessions +
       QStringLiteral(" sessions, and have spent a total of ") + f.hours + QStringLiteral(" hours and ") +
       f.minutes + QStringLiteral(" minutes studying. ") + QStringLiteral("Of the ") + f.totalQuestions +
       QStringLiteral(" questions in the application, you have answered a total of ") + f.totalAnswered +
       QStringLiteral(" questions. In doing so, you have answered ") + f.incorrect +
       QStringLiteral(" questions incorrectly and ") + f.correct + QStringLiteral(" questions correctly. ") +
       QStringLiteral("Based on the questions that you did answer, your overall score is ") + f.scoreAll +
       QStringLiteral("%, ");
  // The unanswered sentence is added only for a count of 1 or more; otherwise the paragraph ends
  // at "%, " and the blank line follows.
  if (Number(f.unanswered) >= 1)
    t += QStringLiteral("however, you have ") + f.unanswered + QStringLiteral(" questions you still need to answer. ");
  t += kTwoCR;
  t += f.scoreAll + Verdict(score) + kTwoCR;
  // A score of 80 or more counts as good here, the same bound at which Verdict turns to
  // "commendable".
  t += HoursParagraph(Number(f.hours), f.hours, score >= 80) + kTwoCR;
  // Only exactly 100 replaces the worst-chapters list; any other score, including one above 100,
  // goes on to the list.
  if (score == 100)
    t += QStringLiteral("Your score is absolutely perfect!  Great Job!") + kCR;
  else
    t += WorstChapters(in);
  t += kTwoCR +
       QStringLiteral(
           "Just a reminder, you can improve your score significantly by concentrating on the questions you "
           "incorrectly answered.  You can load these by clicking the Load Incorrectly Answered Questions button "
           "below.") +
       kTwoCR;
  return t;
}

ChapterAdvice TotalResultsChapter(const ChapterRow& row, const ContentsFigures& f) {
  ChapterAdvice advice;
  QString t = QStringLiteral("Statistics For Chapter - ") + row.chapter + kTwoCR;
  t += QStringLiteral("You have spent a total of ") + f.hours + QStringLiteral(" hours and ") + f.minutes +
       QStringLiteral(" minutes studying this chapter. ") + kTwoCR;
  t += QStringLiteral("The number of times you accessed this chapter: ") + row.sessions + QStringLiteral(" times. ") +
       kTwoCR;
  t += QStringLiteral("Lowest Score: ") + row.lowScore + QStringLiteral("%.") + kCR;
  t += QStringLiteral("Highest Score: ") + row.highScore + QStringLiteral("%.") + kCR;
  t += QStringLiteral("Your Overall Average Score Is: ") + row.averageAll + QStringLiteral("%.") + kTwoCR;
  t += QStringLiteral("Average Score For The Last 10 Sessions: ") + row.last10 + QStringLiteral("%.") + kCR;
  t += QStringLiteral("Average Score For The Last 5 Sessions: ") + row.last5 + QStringLiteral("%.") + kTwoCR;

  // Both averages are read as 32-bit numbers and widened before subtracting. Example: last10 "72"
  // and last5 "80" give the improvement "8". The reverse gives a drop of "8" followed by the
  // review advice, so the difference is always a positive size.
  const int64_t last10 = Number(row.last10);
  const int64_t last5 = Number(row.last5);
  if (last5 > last10) {
    advice.difference = Whole(last5 - last10);
    t += QStringLiteral("You have improved during the last 5 sessions by: ") + *advice.difference +
         QStringLiteral("%.") + kTwoCR;
  } else if (last5 == last10) {
    // Equal averages leave difference empty, so the caller keeps whatever its scratch field
    // already held.
    t += QStringLiteral(
             "Your average score for the last 5 sessions is the same as it was for the last 10 sessions.") +
         kTwoCR;
  } else {
    advice.difference = Whole(last10 - last5);
    t += QStringLiteral("Your average score for this chapter has gone down over the last 5 sessions by: ") +
         *advice.difference + QStringLiteral("%.") + kTwoCR;
    t += QStringLiteral(
             "I would recommend that you reveiw this chapter a few more times to increase the last 5 session "
             "score. ") +
         kTwoCR;
  }

  // The question count is pasted as written; an empty field leaves "There are  questions".
  t += QStringLiteral("There are ") + f.questionsChapter + QStringLiteral(" questions in this chapter.") + kCR;
  // The two counts are compared as written: 120 and 0120 differ.
  const bool allAnswered = f.questionsChapter == f.totalAnswered;
  if (allAnswered)
    t += QStringLiteral("You have answered all of them at least once.") + kTwoCR;
  else
    t += QStringLiteral("You have answered a total of ") + f.totalAnswered + QStringLiteral(" questions.") + kTwoCR;
  t += QStringLiteral("Incorrectly answered questions =  ") + f.incorrect + kCR;
  t += QStringLiteral("Correctly answered questions = ") + f.correct + kCR;
  // This uses the same 1-or-more rule as the summary. Without unanswered questions a single CR
  // closes the block, so the score sentence follows on the next line without a blank line.
  if (Number(f.unanswered) >= 1)
    t += QStringLiteral("You still have ") + f.unanswered + QStringLiteral(" questions you still need to answer. ") +
         kTwoCR;
  else
    t += kCR;
  t += QStringLiteral(
           "Based on the questions that you did answer and what is stored in the Question Memory, your overall "
           "score is ") +
       f.scoreAll + QStringLiteral("%. ") + kTwoCR;
  t += QStringLiteral("Lets look at some other statistics. ") + kTwoCR;
  t += QStringLiteral("Sessions You Scored Under 50%: ") + row.under50 + QStringLiteral(".") + kCR;
  t += QStringLiteral("Sessions You Scored Under 70%: ") + row.under70 + QStringLiteral(".") + kCR;
  t += QStringLiteral("Sessions You Scored 70 - 79%: ") + row.from70 + QStringLiteral(".") + kCR;
  t += QStringLiteral("Sessions You Scored 80 - 99%: ") + row.from80 + QStringLiteral(".") + kCR;
  t += QStringLiteral("Sessions You Scored 100%: ") + row.perfect + QStringLiteral(".") + kTwoCR;

  // Example: under50 "2" and under70 "3" give 5 weak sessions, and from80 "4" and perfect "1" give
  // 5 excelled. The sums are taken in 64 bits, so two huge counts cannot wrap.
  const int64_t weak = int64_t(Number(row.under50)) + Number(row.under70);
  const int64_t borderline = Number(row.from70);
  const int64_t excelled = int64_t(Number(row.from80)) + Number(row.perfect);
  t += QStringLiteral("There are ") + Whole(weak) + QStringLiteral(" sessions in this chapter that you were very weak in.") +
       kTwoCR;
  t += QStringLiteral("You were borderline in ") + Whole(borderline) + QStringLiteral(" sessions.") + kTwoCR;
  t += QStringLiteral("You excelled in ") + Whole(excelled) + QStringLiteral(" sessions.") + kTwoCR;

  // The branches are tried in order. More weak than excelled sessions gets the spend-more-time
  // advice. More excelled sessions with every question answered gets "mastered", and with
  // questions still unanswered gets "complete the chapter". A tie, including 0 and 0 when no
  // sessions are counted, falls to the equal-sessions text.
  if (excelled < weak)
    t += QStringLiteral(
        "Unfortunately, you had more poor sessions than good sessions, therefore we would recommend that you "
        "spend more time on this chapter?");
  else if (weak < excelled && allAnswered)
    t += QStringLiteral(
        "You have more sessions were you excelled than sessions in which you did poorly, and since you have "
        "answered all the questions in this chapter, you have basically mastered this chapter and can move on to "
        "another one.");
  else if (weak < excelled)
    t += QStringLiteral(
        "You still have questions in this chapter that have been unanswered.  You should go back and complete "
        "the chapter.  You can load unanswered questions from the Table Of Contents window.");
  else
    t += QStringLiteral(
        "You have an equal number of good sessions as poor sessions.  You may want to spend a bit more time "
        "working on this chapter.");
  t += kTwoCR;
  // The text ends with a blank line. The difference was set only in the two unequal branches, and
  // the caller writes it to txtX only when it is present.
  advice.text = t;
  return advice;
}

}  // namespace progress
