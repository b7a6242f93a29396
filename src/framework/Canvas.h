#pragma once
// Canvases: a backdrop picture and what the Paint event draws.

#include "framework/Control.h"

namespace fw {

class Canvas : public RectControl {
 public:
  Canvas();
  QString ClassName() const override { return "Canvas"; }
  PicturePtr Backdrop() const { return mBackdrop; }
  void SetBackdrop(PicturePtr p);
  bool ApplyProperty(const QString& name, const QString& value) override;
  // Draws the canvas: its backdrop at its own size, then its Paint event.
  virtual void PaintCanvas(Graphics& g);

 protected:
  PicturePtr mBackdrop;
};

// A canvas that erases its area before it draws: it paints the window's background (its
// backdrop picture, or its colour) under its own drawing, so the controls that lie
// beneath it are hidden while it is shown. A canvas that does not erase lets them show
// through wherever it draws nothing.
//
// Makes a canvas of a window erase its area before each of its paints.
void EraseBackground(Window& w, Canvas* c);

}  // namespace fw
