// The study window's stopwatch and study timer, driven by a fake microsecond counter and
// by firing the timers directly, never by waiting.

#include <QString>

#include "Fixtures.h"
#include "TestBase.h"
#include "framework/App.h"
#include "framework/Clock.h"
#include "framework/Label.h"
#include "shell/MenuBars.h"
#include "study/TimeFormat.h"
#include "study/frmMain.h"

namespace {

TEST(StopwatchTextTest, MinutesAndSecondsWithAtLeastTwoDigits) {
  const struct {
    int32_t seconds;
    const char* text;
  } cases[] = {{0, "00:00"},     {1, "00:01"},     {59, "00:59"},       {60, "01:00"},
               {3599, "59:59"},  {3600, "60:00"},  {6000, "100:00"},    {-5, "00:00"},
               {INT32_MAX, "35791394:07"}};
  for (const auto& c : cases) EXPECT_EQ(study::StopwatchText(c.seconds), c.text) << c.seconds;
}

TEST(StudyTimerStepTest, CarriesSecondsIntoMinutesAndMinutesIntoHours) {
  const struct {
    study::StudyTime before, after;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 0, 59}, {0, 1, 0}},
      {{0, 59, 59}, {1, 0, 0}},
      {{0, 60, 5}, {1, 0, 6}},  // the minute test runs without a carry too
      {{INT32_MAX, 59, 59}, {INT32_MAX, 0, 0}},
      {{0, 0, INT32_MAX}, {0, 0, INT32_MAX}},
  };
  for (const auto& c : cases) {
    const study::StudyTime t = study::StudyTimerStep(c.before).time;
    EXPECT_EQ(t.hours, c.after.hours);
    EXPECT_EQ(t.minutes, c.after.minutes);
    EXPECT_EQ(t.seconds, c.after.seconds);
  }
}

TEST(WholeSecondsTest, TruncatesAndStaysWithin32Bits) {
  EXPECT_EQ(study::WholeSeconds(1999999.0), 1);
  EXPECT_EQ(study::WholeSeconds(1e30), INT32_MAX);
  EXPECT_EQ(study::WholeSeconds(-1e30), INT32_MIN);
  EXPECT_EQ(study::SecondsBetween(INT32_MIN, 5), INT32_MIN);
}

class StudyTimersTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    hwtest::InstallFixtureDatabase();
    fw::SetMicrosecondsSource([this] { return now; });
    w = &fw::Get<frmMain>();
    // As a session's opening leaves it: stopwatch from "00:00", study timer at zero.
    w->txtTimer2->SetText("00:00");
    w->cmdReset->Push();
    w->elapsedTime = 0;
    w->StartStopWatch();
    w->SW = 0;
    for (auto* f : {w->txtHours, w->txtMinutes, w->txtSeconds}) f->SetText("0");
  }
  void TearDown() override {
    fw::SetMicrosecondsSource({});
    HwTest::TearDown();
  }
  void Advance(double seconds) { now += seconds * 1e6; }
  // One tick of the stopwatch timer, as the event loop delivers it while it runs.
  void Tick() {
    if (w->Timer1->Mode() != 0) w->Timer1->Fire();
  }
  void Press(fw::RectControl* c) {
    fw::EventArgs e;
    c->Raise("MouseDown", e);
  }
  void Menu(const char* item) { w->HandleMenu(MenuBar2()->Child(item)); }
  bool Running() const { return w->Timer1->Mode() == 2; }

  double now = 5000e6;  // the computer has been up a while
  frmMain* w = nullptr;
};

TEST_F(StudyTimersTest, StopwatchCountsFromTheClockNotFromTicks) {
  EXPECT_EQ(w->txtTimer2->Text(), "00:00");
  EXPECT_TRUE(Running());
  Advance(1);
  Tick();
  EXPECT_EQ(w->txtTimer2->Text(), "00:01");
  Advance(129);  // no ticks meanwhile: a busy loop loses no time
  Tick();
  EXPECT_EQ(w->txtTimer2->Text(), "02:10");
  EXPECT_EQ(w->elapsedTime, 130);
}

// The stopwatch writes its caption at every tick of a millisecond; the caption changes
// once a second, and only then is it measured against its box again.
TEST_F(StudyTimersTest, TicksThatLeaveTheShownTimeAsItIsMeasureNothing) {
  w->Show();
  Pump(20);
  ASSERT_TRUE(w->txtTimer2->IsShown());
  const int before = fw::Label::FitsMeasuredForTests();
  for (int tick = 0; tick < 2500; ++tick) {
    Advance(0.001);
    Tick();
  }
  EXPECT_EQ(w->txtTimer2->Text(), "00:02");
  EXPECT_EQ(fw::Label::FitsMeasuredForTests() - before, 2);  // "00:01", "00:02"
}

TEST_F(StudyTimersTest, PauseArrowStopsAndResumesWithoutCountingThePause) {
  Advance(130);
  Tick();
  Press(w->PopupArrow1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(w->SW, 1);
  Advance(30);
  Tick();
  // A key in the status bar does not recompute a stopped stopwatch.
  fw::EventArgs key;
  key.key = "x";
  w->GroupBox1->Raise("KeyDown", key);
  EXPECT_EQ(w->txtTimer2->Text(), "02:10");
  Press(w->PopupArrow1);
  EXPECT_TRUE(Running());
  EXPECT_EQ(w->SW, 0);
  Advance(5);
  Tick();
  EXPECT_EQ(w->txtTimer2->Text(), "02:15");
  // While it runs, a key refreshes it like a tick.
  Advance(1);
  w->GroupBox1->Raise("KeyDown", key);
  EXPECT_EQ(w->txtTimer2->Text(), "02:16");
}

TEST_F(StudyTimersTest, ResetShowsZeroAndLeavesTheStopwatchStoppedRunningOrNot) {
  struct Way {
    const char* name;
    std::function<void()> reset;
    int swAfter;  // -1: left as it was
  };
  const Way ways[] = {
      {"button", [this] { w->cmdReset->Push(); }, -1},
      {"menu", [this] { Menu("OptionsResetStopwatch"); }, -1},
      {"arrow", [this] { Press(w->PopupArrow2); }, 1},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    w->cmdReset->Push();
    w->SW = 0;
    w->StartStopWatch();
    Advance(75);
    Tick();
    ASSERT_EQ(w->txtTimer2->Text(), "01:15");
    way.reset();
    EXPECT_EQ(w->txtTimer2->Text(), "00:00");
    EXPECT_EQ(w->elapsedTime, 0);
    EXPECT_FALSE(Running());
    EXPECT_EQ(w->SW, way.swAfter < 0 ? 0 : way.swAfter);
    // Reset of a stopped stopwatch: still "00:00"; the pause arrow starts it from there.
    Advance(20);
    way.reset();
    EXPECT_EQ(w->txtTimer2->Text(), "00:00");
    w->SW = 1;
    Press(w->PopupArrow1);
    Advance(3);
    Tick();
    EXPECT_EQ(w->txtTimer2->Text(), "00:03");
  }
}

TEST_F(StudyTimersTest, MenuStartAndStopAndThePauseArrowsMemory) {
  Advance(10);
  Menu("OptionsStopStopwatch");
  EXPECT_FALSE(Running());
  EXPECT_EQ(w->txtTimer2->Text(), "00:10");
  Menu("OptionsStopStopwatch");  // stop on a stopped stopwatch changes nothing
  Advance(50);
  // The arrow still remembers "stop next": this press changes nothing visible.
  Press(w->PopupArrow1);
  EXPECT_FALSE(Running());
  EXPECT_EQ(w->SW, 1);
  EXPECT_EQ(w->txtTimer2->Text(), "00:10");
  Press(w->PopupArrow1);
  EXPECT_TRUE(Running());
  const int32_t start = w->startTime;
  Menu("OptionsStartStopwatch");  // start on a running stopwatch keeps its start
  EXPECT_EQ(w->startTime, start);
  Advance(2);
  Tick();
  EXPECT_EQ(w->txtTimer2->Text(), "00:12");
}

TEST_F(StudyTimersTest, StudyTimerCountsOneSecondPerTickIntoTheTitle) {
  const struct {
    int ticks;
    const char* title;
  } cases[] = {{59, "0 : 0 : 59"}, {1, "0 : 1 : 0"}, {3540, "1 : 0 : 0"}, {3600, "2 : 0 : 0"}};
  for (const auto& c : cases) {
    for (int i = 0; i < c.ticks; ++i) w->Timer9->Fire();
    EXPECT_EQ(w->Title(), QString("Hosewise Version 3.0  - Study Timer:  ") + c.title);
  }
  EXPECT_EQ(w->txtHours->Text(), "2");
  EXPECT_EQ(w->txtMinutes->Text(), "0");
  EXPECT_EQ(w->txtSeconds->Text(), "0");
}

TEST_F(StudyTimersTest, StudyTimerReadsUnusualTextsWithoutOverflow) {
  const struct {
    const char *hours, *minutes, *seconds, *title;
  } cases[] = {
      {"", "", "", "Hosewise Version 3.0  - Study Timer:   :  : 1"},
      {"E", "abc", "59", "Hosewise Version 3.0  - Study Timer:  E : 1 : 0"},
      {"99999999999", "59", "59", "Hosewise Version 3.0  - Study Timer:  2147483647 : 0 : 0"},
      {"1", "2", "99999999999", "Hosewise Version 3.0  - Study Timer:  1 : 2 : 2147483647"},
  };
  for (const auto& c : cases) {
    w->txtHours->SetText(c.hours);
    w->txtMinutes->SetText(c.minutes);
    w->txtSeconds->SetText(c.seconds);
    w->cmdTime->Push();
    EXPECT_EQ(w->Title(), c.title);
  }
}

}  // namespace
