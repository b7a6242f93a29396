#pragma once
// A canvas that erases its area before it draws: it paints the window's background (its
// backdrop picture, or its colour) under its own drawing, so the controls that lie
// beneath it are hidden while it is shown. A canvas that does not erase lets them show
// through wherever it draws nothing.

namespace fw {

class Canvas;
class Window;

// Makes a canvas of a window erase its area before each of its paints.
void EraseBackground(Window& w, Canvas* c);

}  // namespace fw
