#pragma once
// Timers: a control without a rectangle whose Action runs once or repeatedly.

#include <memory>

#include "framework/Control.h"

class QTimer;

namespace fw {

class Timer : public Control {
 public:
  Timer();
  ~Timer() override;
  QString ClassName() const override { return "Timer"; }
  // 0 off, 1 fires once one period after the mode was set, 2 repeats. A single shot
  // without an action only marks a period: it runs out by the clock (Microseconds), also
  // while a handler or a modal loop runs; only actions wait for the running handler.
  int Mode() const;
  void SetMode(int m);
  int Period() const { return mPeriod; }
  void SetPeriod(int ms);
  // Restarts the count.
  void Reset();
  // Runs the action now (the application calls it when the timer fires).
  void Fire();
  bool ApplyProperty(const QString& name, const QString& value);

 private:
  void Restart();
  std::unique_ptr<QTimer> mTimer;
  int mMode = 2;
  int mPeriod = 1000;
  double mStartedAt = 0;  // Microseconds() when the count last started
};

}  // namespace fw
