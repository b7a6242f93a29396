#pragma once
// The progress window's written advice, composed from texts alone: the summary over all
// chapters and the account of one chapter. The window hands in its fields and the
// contents window's statistics copies; nothing here reads a table or touches a window,
// so the texts can be checked without one.
//
// Figures are pasted as their fields hold them (a leading zero kept, an empty field adding
// nothing); where a figure decides a sentence it is read by the number its text begins
// with, 0 when it begins with none. Line ends are CR.

#include <QString>
#include <optional>
#include <vector>

namespace progress {

// The contents window's statistics copies (txtDHours ... txtDScoreAll), for the whole bank
// or for the chosen chapter.
struct ContentsFigures {
  QString hours;             // txtDHours
  QString minutes;           // txtDMinutes
  QString totalQuestions;    // txtDTotalQuestions
  QString questionsChapter;  // txtDQuestionsChapter
  QString totalAnswered;     // txtDTotalAnswered
  QString incorrect;         // txtDIncorrect
  QString correct;           // txtDCorrect
  QString unanswered;        // txtDUnanswered
  QString scoreAll;          // txtDScoreAll
};

// The overall score the contents window holds (txtDScoreAll) as the advice and the
// window's title may show it: only when something in the recounted scope is answered
// (txtDTotalAnswered). A recount that finds nothing answered leaves the field holding an
// earlier scope's score, which is never shown as this one's; the empty text is shown
// instead, as for a student who has answered nothing yet.
QString ScopeScore(const QString& totalAnswered, const QString& scoreAll);

// One row of the ranked chapter list: its "Chapter Name" and "Avg. Score" cells.
struct RankedChapter {
  QString chapter;
  QString average;
};

struct AllChaptersInputs {
  QString name;       // the student's name
  QString sessions;   // the session total of the listed chapters
  QString listCount;  // the count of ranked rows the window noted
  // The first rows the ranked list really holds (at most five are read). The list never
  // runs past these, whatever the noted count says.
  std::vector<RankedChapter> ranked;
  ContentsFigures figures;
};

// The summary and recommendations over all chapters.
QString TotalResultsAll(const AllChaptersInputs& in);

// The cells of the chosen row of the chapter results table, in column order.
struct ChapterRow {
  QString chapter;
  QString lowScore;
  QString highScore;
  QString last10;
  QString last5;
  QString averageAll;
  QString under50;
  QString under70;
  QString from70;
  QString from80;
  QString perfect;
  QString sessions;
};

struct ChapterAdvice {
  QString text;
  // The size of the change between the last five and the last ten sessions' averages,
  // when they differ (the window keeps it in its scratch field); none when they are equal.
  std::optional<QString> difference;
};

// The statistics and recommendations for one chapter.
ChapterAdvice TotalResultsChapter(const ChapterRow& row, const ContentsFigures& figures);

}  // namespace progress
