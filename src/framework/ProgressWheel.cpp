#include "framework/ProgressWheel.h"

#include <QProgressBar>

#include "framework/Window.h"

namespace fw {

ProgressWheel::ProgressWheel() : RectControl(new QProgressBar) {
  auto* bar = static_cast<QProgressBar*>(mWidget.data());
  bar->setTextVisible(false);
  bar->setRange(0, 0);  // an empty range: the toolkit's busy indicator
}

void ProgressWheel::Refresh(bool eraseBackground) {
  if (!mWidget->isVisible()) {
    // A hidden wheel leaves its place to the window behind it.
    if (eraseBackground && mWidget->parentWidget()) mWidget->parentWidget()->repaint(mWidget->geometry());
    return;
  }
  mWidget->repaint();
}

void ProgressWheel::RegisterKind() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Window::RegisterControlKind("ProgressWheel", [] { return std::make_unique<ProgressWheel>(); });
}

}  // namespace fw
