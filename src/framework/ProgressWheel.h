#pragma once
// The activity wheel: a small busy indicator that turns while it is shown.

#include "framework/Control.h"

namespace fw {

class ProgressWheel : public RectControl {
 public:
  ProgressWheel();
  QString ClassName() const override { return "ProgressWheel"; }
  // Paints the wheel now, before returning (with its background when asked), so that it
  // shows while a long piece of work keeps the event loop busy.
  void Refresh(bool eraseBackground);
  // Makes the kind "ProgressWheel" known to the window designs (once).
  static void RegisterKind();
};

}  // namespace fw
