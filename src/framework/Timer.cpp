// Timers.

#include "framework/Timer.h"

#include <QTimer>
#include <algorithm>

#include "framework/App.h"
#include "framework/Clock.h"
#include "framework/Window.h"

namespace fw {

Timer::Timer() : mTimer(std::make_unique<QTimer>()) {
  // A period is a minimum: the toolkit's default (coarse) timers may fire up to 5 % early
  // so that timers of different periods wake the program together. A precise timer never
  // fires before its period has passed; a period of 20 ms or less (the stopwatch's 1 ms)
  // is precise in the toolkit either way, so that costs nothing.
  mTimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(mTimer.get(), &QTimer::timeout, mTimer.get(), [this] {
    if (mMode == 1) {
      mTimer->stop();
      if (!IsWired(events::kAction)) return;  // its Mode runs out by the clock
      mMode = 0;
    }
    App& app = App::Instance();
    if (app.HandlerDepth() > 0) {
      app.DeferTimer(this);  // never inside another handler
    } else {
      app.Dispatch(
          [this] {
            Fire();
            return true;
          });
    }
  });
}

Timer::~Timer() { App::Instance().ForgetTimer(this); }

int Timer::Mode() const {
  if (mMode == 1 && !IsWired(events::kAction) && Microseconds() - mStartedAt >= mPeriod * 1000.0) return 0;
  return mMode;
}

void Timer::SetMode(int m) {
  mMode = m;
  App::Instance().ForgetTimer(this);
  Restart();
}

void Timer::SetPeriod(int ms) {
  mPeriod = ms;
  if (mMode != 0) Restart();
}

void Timer::Reset() { Restart(); }

void Timer::Restart() {
  mTimer->stop();
  mStartedAt = Microseconds();
  if (mMode == 0 || !Owner() || Owner()->IsClosed()) return;
  mTimer->setSingleShot(mMode == 1);
  mTimer->start(std::max(mPeriod, 0));
}

void Timer::Fire() { Raise(events::kAction); }

bool Timer::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Period") SetPeriod(value.toInt());
  else if (name == "Mode") SetMode(value.toInt());
  else return false;
  return true;
}

}  // namespace fw
