#include "framework/EventYield.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace fw {

namespace {
std::function<void()> gObserver;
}

void YieldToEventLoop() {
  if (gObserver) gObserver();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SetYieldObserver(std::function<void()> observer) { gObserver = std::move(observer); }

}  // namespace fw
