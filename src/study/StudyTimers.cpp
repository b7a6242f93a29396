// The study window's two clocks. The stopwatch (Timer1, status bar label txtTimer2) shows
// minutes and seconds taken from the microsecond counter, never counted in ticks, so a
// late tick loses nothing and a pause lasts from Stop to the next Start. The study
// timer (Timer9 pushing cmdTime once a second) counts the seconds the window exists in
// three hidden fields and writes them into the title; nothing pauses it.

#include "data/Vocabulary.h"
#include "framework/Clock.h"
#include "study/TimeFormat.h"
#include "study/frmMain.h"

namespace {

constexpr int kTimerOff = 0;
constexpr int kTimerRepeating = 2;

int32_t ClockSeconds() { return study::WholeSeconds(fw::Microseconds()); }

}  // namespace

void frmMain::StartStopWatch() {
  if (Timer1->Mode() != kTimerOff) return;  // a running stopwatch keeps its start
  startTime = study::SecondsBetween(ClockSeconds(), elapsedTime);
  Timer1->SetMode(kTimerRepeating);
}

void frmMain::StopStopWatch() {
  if (Timer1->Mode() != kTimerRepeating) return;
  UpdateStopWatch();
  Timer1->SetMode(kTimerOff);
}

void frmMain::UpdateStopWatch() {
  elapsedTime = study::SecondsBetween(ClockSeconds(), startTime);
  txtTimer2->SetText(study::StopwatchText(elapsedTime));
}

void frmMain::ResetStopWatch() {
  // Stopping first (without taking the time) makes the start below count from now, so
  // a running stopwatch also ends at "00:00" rather than stopped at the time it reached.
  Timer1->SetMode(kTimerOff);
  elapsedTime = 0;
  StartStopWatch();
  StopStopWatch();
}

bool frmMain::Timer1_Action(fw::EventArgs&) {
  UpdateStopWatch();
  return false;
}

// The pause arrow: SW remembers what its next press does (0 stop, 1 start).
bool frmMain::PopupArrow1_MouseDown(fw::EventArgs&) {
  if (SW == 0) {
    StopStopWatch();
    SW = 1;
  } else if (SW == 1) {
    StartStopWatch();
    SW = 0;
  }
  return false;
}

// The reset arrow leaves the pause arrow ready to start the stopwatch again.
bool frmMain::PopupArrow2_MouseDown(fw::EventArgs&) {
  ResetStopWatch();
  SW = 1;
  return false;
}

bool frmMain::cmdReset_Action(fw::EventArgs&) {
  ResetStopWatch();
  return false;
}

// A key press in the status bar refreshes the display. Only a running stopwatch is
// refreshed: recomputing a stopped one would count the paused time in.
bool frmMain::GroupBox1_KeyDown(fw::EventArgs&) {
  if (Timer1->Mode() == kTimerRepeating) UpdateStopWatch();
  return false;  // the key goes on
}

bool frmMain::_OptionsStartStopwatch_Action() {
  StartStopWatch();
  return false;
}

bool frmMain::_OptionsStopStopwatch_Action() {
  StopStopWatch();
  return false;
}

bool frmMain::_OptionsResetStopwatch_Action() {
  ResetStopWatch();
  return false;
}

bool frmMain::Timer9_Action(fw::EventArgs&) {
  cmdTime->Push();
  return false;
}

// One second of the study timer. Minutes and hours are rewritten only when carried.
bool frmMain::cmdTime_Action(fw::EventArgs&) {
  const study::StudyTime before{data::ToInt(txtHours->Text()), data::ToInt(txtMinutes->Text()),
                                data::ToInt(txtSeconds->Text())};
  const study::StudyTimerStepResult step = study::StudyTimerStep(before);
  txtSeconds->SetText(QString::number(step.time.seconds));
  if (step.minutesWritten) txtMinutes->SetText(QString::number(step.time.minutes));
  if (step.hoursWritten) txtHours->SetText(QString::number(step.time.hours));
  SetTitle(study::StudyTimerTitle(txtHours->Text(), txtMinutes->Text(), txtSeconds->Text()));
  return false;
}

void frmMain::RegisterTimerAndExitMenus() {
  OnMenu("FileExit", [this] { return _FileExit_Action(); });
  OnMenu("OptionsStartStopwatch", [this] { return _OptionsStartStopwatch_Action(); });
  OnMenu("OptionsStopStopwatch", [this] { return _OptionsStopStopwatch_Action(); });
  OnMenu("OptionsResetStopwatch", [this] { return _OptionsResetStopwatch_Action(); });
}
