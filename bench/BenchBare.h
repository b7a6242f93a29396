#pragma once
// A bare shown Qt window standing beside a window of the program: for each control
// given, the plain Qt widget of its kind (a QTextEdit for a text area, a QLineEdit for a
// text field, a QPushButton for a button, a QLabel for a label, ...) at the same place in
// the window, of the same size and font, in a top-level widget of the window's size. The
// floor of what showing the same things on screen costs with no layer in between.

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace fw {
class Control;
class Window;
}  // namespace fw

namespace bench {

// A bare window of the given controls alone (BuildBare over them), shown and painted.
class BareWindow {
 public:
  BareWindow(const fw::Window& like, const std::vector<fw::Control*>& controls);
  ~BareWindow();
  int Count() const { return mCount; }
  // Sets the text of the i-th control's stand-in, as the toolkit's own call does.
  void SetText(int i, const QString& text);
  QWidget* Top() const { return mTop.get(); }

 private:
  std::unique_ptr<QWidget> mTop;
  int mCount = 0;
};

// One control of a window as a bare window of the same widgets builds it: its kind, its
// place in the window, its text, font and visibility.
struct Stand {
  const fw::Control* control = nullptr;
  QString kind;
  QRect place;
  QString text;
  QFont font;
  bool shown = true;
};

// Every control of the window that has a widget, as it stands now.
std::vector<Stand> TableOf(const fw::Window& w);

// A bare top-level widget of the given size holding each control of the table as the
// plain Qt widget of its kind, with its text, place, font and visibility; shown (its
// first paint is the caller's next event turn). The caller owns it.
QWidget* BuildBare(const std::vector<Stand>& table, QSize size);
// The stand-in of the table's i-th control in a window BuildBare made.
QWidget* BareStandIn(QWidget* top, int i);
// Sets a stand-in's text as the toolkit's own call for its kind does.
void SetBareText(QWidget* standIn, const QString& text);

// The visible controls of a window that have a text, with those texts.
std::vector<std::pair<fw::Control*, QString>> ShownTexts(const fw::Window& w);

// Lets the toolkit run what is posted (deferred actions, repaints) until nothing is left.
void PaintPending();

}  // namespace bench
