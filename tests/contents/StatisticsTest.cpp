// The statistics of the contents window: score arithmetic and light, the exact text for
// a chapter and for the whole bank, the study-time arithmetic, and the recount driven
// through the window on the fixture bank.

#include <QStringList>
#include <climits>

#include "Fixtures.h"
#include "TestBase.h"
#include "contents/Statistics.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Graphics.h"

namespace {

using contents::ScoreLight;

// Each expected value is correct*100/(correct+incorrect) rounded half up: 2/3 is 66.67 so 67, 1/8
// is 12.5 so 13, 1/200 is 0.5 so 1 while 1/202 is 0.495 so 0, and 397/400 is 99.25 so 99.
TEST(ScorePercent, WholeNumbersRoundedHalfUpWithoutFloatingPoint) {
  struct Case {
    // The counts are 64-bit, so the INT_MAX cases, whose total of 2*INT_MAX does not fit in int,
    // can still expect 50 and 100.
    std::int64_t correct, incorrect;
    int expected;
  };
  const Case cases[] = {
      {97, 0, 100}, {161, 0, 100}, {167, 0, 100}, {193, 0, 100},  // floating point gave 99 here
      {9, 3, 75},   {2, 1, 67},    {5, 1, 83},    {1, 2, 33},    {0, 4, 0},
      {1, 7, 13},   {3, 5, 38},    // exactly half (12.5, 37.5) goes up
      {0, 0, 0},    // nothing counted: no division
      {1, 199, 1},  {1, 201, 0},   {199, 1, 100}, {399, 1, 100}, {397, 3, 99},
      {INT_MAX, INT_MAX, 50},      {INT_MAX, 1, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(contents::ScorePercent(c.correct, c.incorrect), c.expected) << c.correct << "/" << c.incorrect;
}

// The light bands by score: 80 and up is green, 70 to 79 is yellow and below 70 is red. With
// nothing answered the light is blue whatever the score, as the case with 0 answered and a score
// of 100 shows.
TEST(ScoreLight, EveryScoreHasAColourAndNothingAnsweredIsBlue) {
  struct Case {
    int answered, score;
    ScoreLight expected;
  };
  const Case cases[] = {
      {5, 100, ScoreLight::Green}, {5, 81, ScoreLight::Green}, {5, 80, ScoreLight::Green},
      {5, 79, ScoreLight::Yellow}, {5, 70, ScoreLight::Yellow}, {5, 69, ScoreLight::Red},
      {5, 2, ScoreLight::Red},     {5, 1, ScoreLight::Red},     {5, 0, ScoreLight::Red},
      {0, 0, ScoreLight::Blue},    {0, 100, ScoreLight::Blue},
  };
  for (const Case& c : cases)
    EXPECT_EQ(contents::LightFor(c.answered, c.score), c.expected) << c.answered << " answered, " << c.score;
  // Each light has its own resource picture name, which LightOf in the window fixture below
  // compares against.
  EXPECT_EQ(contents::LightPicture(ScoreLight::Green), "green_glass.png");
  EXPECT_EQ(contents::LightPicture(ScoreLight::Yellow), "yellow_glass.png");
  EXPECT_EQ(contents::LightPicture(ScoreLight::Red), "red_glass.png");
  EXPECT_EQ(contents::LightPicture(ScoreLight::Blue), "blue_glass.png");
}

// Figures for a chapter named Pumps. The incorrect, correct, answered, score and time fields are
// text, while count, unanswered, answeredCount and bank are numbers.
contents::StatisticsFigures Pumps() {
  contents::StatisticsFigures f;
  f.chapterShown = "Pumps";
  f.count = 40;
  f.incorrect = "3";
  f.correct = "9";
  f.answered = "12";
  f.unanswered = 28;
  f.answeredCount = 12;
  f.score = "75";
  f.hours = "3";
  f.minutes = "5";
  f.bank = 1200;
  return f;
}

TEST(StatisticsText, ChapterLayoutLineByLine) {
  // The text separates lines with carriage returns only, so splitting on CR gives one entry per
  // line, and the two trailing CRs leave two empty entries.
  const QStringList lines = contents::StatisticsText(Pumps()).split('\r');
  const QStringList expected = {"Pumps has 40 questions.",
                                "",
                                "3  Incorrectly Answered Questions.",
                                "9  Correctly Answered Questions.",
                                "------------------------------------",
                                "12  Total Questions Answered.",
                                "",
                                "28 Unanswered Questions.",
                                "",
                                "75%  From All Questions Answered",
                                "",
                                "Study Time: 3 Hours & 5 Minutes",
                                "",
                                "There are 1200 Questions in Hosewise Version 3.0",
                                "",
                                ""};  // the text ends with two CRs
  EXPECT_EQ(lines, expected);
}

TEST(StatisticsText, WholeBankWordingAndTheOptionalScoreLine) {
  contents::StatisticsFigures f = Pumps();
  f.chapterShown = "All";
  // Whole-bank figures get their own wording and a blank line before the dashes, so the test pins
  // the exact prefix.
  f.wholeBank = true;
  f.count = 1200;
  QString t = contents::StatisticsText(f);
  EXPECT_TRUE(t.startsWith("All has 1200 questions.\r\r3  Incorectly Answered Questions.\r"
                           "9  Correctly Answered Questions.\r\r------------------------------------\r"))
      << t.toStdString();

  // With answeredCount at zero the score line and its blank line are dropped, so the unanswered
  // line runs straight into the study time.
  f.answeredCount = 0;
  t = contents::StatisticsText(f);
  EXPECT_FALSE(t.contains("From All Questions Answered"));
  EXPECT_TRUE(t.contains("28 Unanswered Questions.\r\rStudy Time: 3 Hours & 5 Minutes\r\r"));

  // Empty or blank hours and minutes print as 0.
  f.hours = "";
  f.minutes = " ";
  EXPECT_TRUE(contents::StatisticsText(f).contains("Study Time: 0 Hours & 0 Minutes\r\r"))
      << "a chapter with no time held (never studied, or reset) reads 0, not a gap";

  // With wholeBank off, the first line agrees in number with count: only 1 takes the singular
  // "question", while 0 and 2 take the plural.
  f.wholeBank = false;
  for (auto [count, ending] : {std::pair{1, " question."}, {0, " questions."}, {2, " questions."}}) {
    f.count = count;
    EXPECT_TRUE(contents::StatisticsText(f).startsWith("All has " + QString::number(count) + ending + "\r\r"));
  }
}

// AddSessionTime carries only when the minutes exceed 60: 35+25 is 60 and stays, with hours 2+0.
// 36+25 is 61, giving 1 minute and hours 2+1+1 = 4. AddToTotal carries at 60 itself, so 50+20 = 70
// becomes 1 hour 10. Text that is not a number counts as 0, and the eleven-digit inputs clamp each
// sum to INT_MAX.
TEST(StudyTime, SessionTimeCarriesAboveSixtyAndTotalsFromSixty) {
  struct Case {
    const char *m, *h, *nm, *nh;
    int hours, minutes;
  };
  const Case session[] = {
      {"35", "2", "25", "0", 2, 60},  // exactly 60 stays 60 minutes
      {"36", "2", "25", "1", 4, 1},
      {"", "", "10", "0", 0, 10},
      {"E", "abc", "5", "", 0, 5},
      {"99999999999", "99999999999", "99999999999", "99999999999", INT_MAX, INT_MAX},
  };
  for (const Case& c : session) {
    const auto t = contents::AddSessionTime(c.m, c.h, c.nm, c.nh);
    EXPECT_EQ(t.hours, c.hours) << c.m << "+" << c.nm;
    EXPECT_EQ(t.minutes, c.minutes) << c.m << "+" << c.nm;
  }
  const Case total[] = {
      {"50", "0", "20", "0", 1, 10},
      {"0", "0", "60", "0", 1, 0},
      {"", "", "59", "2", 2, 59},
      {"99999999999", "99999999999", "99999999999", "99999999999", INT_MAX, INT_MAX},
  };
  for (const Case& c : total) {
    const auto t = contents::AddToTotal(c.m, c.h, c.nm, c.nh);
    EXPECT_EQ(t.hours, c.hours) << c.m << "+" << c.nm;
    EXPECT_EQ(t.minutes, c.minutes) << c.m << "+" << c.nm;
  }
}

// The window on the fixture bank: Pumps has four questions (levels 1, 2, 3, 1); three
// are answered, one of them wrongly.
class ChapterStatisticsTest : public HwTest {
 protected:
  // Marks the questions with Call 1, 2 and 3 as answered and Call 2 as also wrong. It then sets
  // Pumps to 3 h 5 min and Ladders to 1 h 50 min, so the whole-bank time works out to 4 h 55 min.
  frmContents& Open() {
    const QString db = hwtest::InstallFixtureDatabase();
    EXPECT_TRUE(hwtest::RunSqlScript(db,
                                     "UPDATE Questions SET Remember = 'X' WHERE Call IN ('1', '2', '3');"
                                     "UPDATE Questions SET X = 'X' WHERE Call = '2';"
                                     "UPDATE Chapters SET Minutes = '5', Hours = '3' WHERE Chapter = 'Pumps';"
                                     "UPDATE Chapters SET Minutes = '50', Hours = '1' WHERE Chapter = 'Ladders';"));
    return fw::Get<frmContents>();
  }
  static void Choose(frmContents& w, const QString& chapter) {
    for (int i = 0; i < w.List1->ListCount(); ++i)
      if (w.List1->List(i) == chapter) return w.List1->SetListIndex(i);
    ADD_FAILURE() << "no row " << chapter.toStdString();
  }
  // Returns the picture name whose resource image equals the one on Light1, or an empty string
  // when none matches; a missing image never counts as a match.
  static QString LightOf(frmContents& w) {
    for (auto light : {ScoreLight::Green, ScoreLight::Yellow, ScoreLight::Red, ScoreLight::Blue})
      if (w.Light1->SourceImage() && w.Light1->SourceImage() == fw::Picture::FromResources(contents::LightPicture(light)))
        return contents::LightPicture(light);
    return {};
  }
};

// In Pumps 3 of 4 questions are answered and 1 is wrong, so 2 are correct and 2/3 rounds to 67,
// which is below 70 and therefore red. Levels 1, 2, 3, 1 give level counts of 2, 1 and 1.
TEST_F(ChapterStatisticsTest, ChapterTextCountsListLevelsAndLight) {
  frmContents& w = Open();
  Choose(w, "Pumps");
  EXPECT_EQ(w.staCount->Text(),
            "Pumps has 4 questions.\r\r"
            "1  Incorrectly Answered Questions.\r"
            "2  Correctly Answered Questions.\r"
            "------------------------------------\r"
            "3  Total Questions Answered.\r\r"
            "1 Unanswered Questions.\r\r"
            "67%  From All Questions Answered\r\r"
            "Study Time: 3 Hours & 5 Minutes\r\r"
            "There are 12 Questions in Hosewise Version 3.0\r\r");
  ASSERT_EQ(w.List2->ListCount(), 2);
  EXPECT_EQ(w.List2->List(0), "What does cavitation sound like in a pump?");
  EXPECT_EQ(w.List2->List(1), "");
  EXPECT_EQ(QStringList({w.txtL1->Text(), w.txtL2->Text(), w.txtL3->Text()}), QStringList({"2", "1", "1"}));
  EXPECT_EQ(QStringList({w.txtN->Text(), w.txtUn->Text(), w.txtCC->Text(), w.txtTC->Text(), w.txtXX->Text()}),
            QStringList({"1", "1", "3", "2", "67"}));
  EXPECT_EQ(QStringList({w.txtDTotalQuestions->Text(), w.txtDQuestionsChapter->Text(), w.txtDIncorrect->Text(),
                         w.txtDCorrect->Text(), w.txtDTotalAnswered->Text(), w.txtDUnanswered->Text(),
                         w.txtDScoreAll->Text(), w.txtDHours->Text(), w.txtDMinutes->Text()}),
            QStringList({"12", "4", "1", "2", "3", "1", "67", "3", "5"}));
  EXPECT_EQ(LightOf(w), "red_glass.png");
}

// Pressing Reset switches to the whole bank: 12 questions with 3 answered leaves 9 unanswered, and
// the score stays 67. Study time adds both chapters, 5+50 minutes and 3+1 hours. The level counts
// become the bank's 5, 4 and 3, while the chapter count field keeps 4.
TEST_F(ChapterStatisticsTest, WholeBankTextKeepsTheChapterCountAndSumsTheTime) {
  frmContents& w = Open();
  Choose(w, "Pumps");
  fw::EventArgs press;
  w.Reset->Raise("MouseDown", press);
  EXPECT_EQ(w.staCount->Text(),
            "All has 12 questions.\r\r"
            "1  Incorectly Answered Questions.\r"
            "2  Correctly Answered Questions.\r\r"
            "------------------------------------\r"
            "3  Total Questions Answered.\r\r"
            "9 Unanswered Questions.\r\r"
            "67%  From All Questions Answered\r\r"
            "Study Time: 4 Hours & 55 Minutes\r\r"
            "There are 12 Questions in Hosewise Version 3.0\r\r");
  EXPECT_EQ(w.txtDQuestionsChapter->Text(), "4");  // left from the chapter
  EXPECT_EQ(w.txtL1->Text(), "5");
  EXPECT_EQ(w.txtL2->Text(), "4");
  EXPECT_EQ(w.txtL3->Text(), "3");
}

// Ladders has nothing answered, so the score line disappears, the light turns blue and the chapter
// score fields read 0, yet txtDScoreAll still shows the 67 from Pumps.
TEST_F(ChapterStatisticsTest, NothingAnsweredIsBlueWithoutScoreLineAndKeepsTheLastScore) {
  frmContents& w = Open();
  Choose(w, "Pumps");
  Choose(w, "Ladders");
  EXPECT_FALSE(w.staCount->Text().contains("From All Questions Answered"));
  EXPECT_EQ(w.txtCC->Text(), "0");
  EXPECT_EQ(w.txtDTotalAnswered->Text(), "0");
  EXPECT_EQ(w.txtXX->Text(), "0");
  EXPECT_EQ(w.txtDScoreAll->Text(), "67");  // kept from the chapter before
  EXPECT_EQ(LightOf(w), "blue_glass.png");
}

// A level button is enabled only while its level count is nonzero. A name that matches no chapter
// zeroes every count and disables all three buttons.
TEST_F(ChapterStatisticsTest, LevelButtonsFollowTheLevelCounts) {
  frmContents& w = Open();
  Choose(w, QString::fromUtf8("\xC3\x89" "clairage"));  // levels 1 and 2 only
  EXPECT_EQ(w.txtL3->Text(), "0");
  EXPECT_TRUE(w.cmdL1->Enabled());
  EXPECT_TRUE(w.cmdL2->Enabled());
  EXPECT_FALSE(w.cmdL3->Enabled());
  Choose(w, "Ladders");
  EXPECT_TRUE(w.cmdL3->Enabled());
  // A name that is no chapter: zero everywhere, every level button off.
  w.txtK->SetText("Nowhere");
  w.txtChapter->SetText("Nowhere");
  w.cmdGet->Push();
  EXPECT_TRUE(w.staCount->Text().startsWith("Nowhere has 0 questions.\r\r0  Incorrectly Answered Questions.\r"));
  EXPECT_FALSE(w.cmdL1->Enabled() || w.cmdL2->Enabled() || w.cmdL3->Enabled());
}

// The first line echoes the selector exactly as typed. Lower-case "chief's orders" still finds 3
// questions, and any case of "all" selects the whole bank. The selector full of quotes finds no
// chapter, so the name is matched as a value rather than becoming part of the query.
TEST_F(ChapterStatisticsTest, ChapterNamesAreBoundAndAllMatchesInAnyCase) {
  frmContents& w = Open();
  struct Case {
    QString selector;
    QString firstLine;
  };
  const Case cases[] = {
      {"Chief's Orders", "Chief's Orders has 3 questions."},
      {"chief's orders", "chief's orders has 3 questions."},
      {"ALL", "ALL has 12 questions."},
      {"all", "all has 12 questions."},
      {"x' OR '1'='1", "x' OR '1'='1 has 0 questions."},
  };
  for (const Case& c : cases) {
    w.txtK->SetText(c.selector);
    w.txtChapter->SetText(c.selector);
    w.cmdGet->Push();
    EXPECT_EQ(w.staCount->Text().section('\r', 0, 0), c.firstLine);
  }
  // Whole-bank wording for "ALL" too, and the summed study time.
  w.txtK->SetText("ALL");
  w.txtChapter->SetText("ALL");
  w.cmdGet->Push();
  EXPECT_TRUE(w.staCount->Text().contains("Incorectly"));
  EXPECT_TRUE(w.staCount->Text().contains("Study Time: 4 Hours & 55 Minutes"));
}

}  // namespace
