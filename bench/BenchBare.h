#pragma once
// A bare shown Qt window standing beside a window of the program: for each control
// given, the plain Qt widget of its kind (a QTextEdit for a text area, a QLineEdit for a
// text field, a QLabel for anything else with a text) at the same place in the window,
// of the same size and font, in a top-level widget of the window's size. The floor of
// what showing texts on screen costs with no layer in between.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fw {
class Control;
class Window;
}  // namespace fw

namespace bench {

class BareWindow {
 public:
  BareWindow(const fw::Window& like, const std::vector<fw::Control*>& controls);
  ~BareWindow();
  int Count() const { return int(mSetters.size()); }
  // Sets the text of the i-th control's stand-in, as the toolkit's own call does.
  void SetText(int i, const QString& text);
  QWidget* Top() const { return mTop.get(); }

 private:
  std::unique_ptr<QWidget> mTop;
  std::vector<std::function<void(const QString&)>> mSetters;
};

// The visible controls of a window that have a text, with those texts.
std::vector<std::pair<fw::Control*, QString>> ShownTexts(const fw::Window& w);

// Lets the toolkit run what is posted (deferred actions, repaints) until nothing is left.
void PaintPending();

}  // namespace bench
