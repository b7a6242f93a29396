#pragma once
// Toolkit widgets behind the controls that draw themselves. Internal to the layer.

#include <QComboBox>
#include <QObject>
#include <QStyledItemDelegate>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "framework/Control.h"

class QKeyEvent;
class QTextDocument;

namespace fw {

// The length limit of a field that has none of its own: every text fits.
inline constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

QString KeyText(const QKeyEvent* e);

// Whether every character of the short range [start, end) already has the colour as its
// own (TextAreaExtras).
bool HasOwnColor(const QTextDocument* doc, int start, int end, const QColor& color);
// Text fields, text areas and labels hold no controls of their own: a control that the
// design places inside one is drawn beside it, in the widget of the nearest container
// that does hold controls (its host; none: the window), at its own window position.
bool HoldsItsControls(const RectControl* c);
RectControl* HostOf(const RectControl* c);
QWidget* HostWidgetOf(const RectControl* c);

// Turns the toolkit's mouse, key and focus events into the control's events.
class ControlEventFilter : public QObject {
 public:
  ControlEventFilter(RectControl* c, QObject* parent);
  bool eventFilter(QObject* watched, QEvent* ev) override;

 private:
  RectControl* mControl;
};

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(Canvas* c) : mCanvas(c) {}
  void paintEvent(QPaintEvent*) override;

 private:
  Canvas* mCanvas;
};

class RectangleWidget : public QWidget {
 public:
  explicit RectangleWidget(Rectangle* r) : mRect(r) {}
  void paintEvent(QPaintEvent*) override;

 private:
  Rectangle* mRect;
};

class LineWidget : public QWidget {
 public:
  explicit LineWidget(Line* l) : mLine(l) {}
  void paintEvent(QPaintEvent*) override;
  // The line's width in points (1 unless the design gives one); a wider line is centred on
  // the one-pixel line and the widget holds Pad pixels beside it on each side.
  int LineWidth() const { return mWidth; }
  void SetLineWidth(int w) { mWidth = std::max(w, 0); }
  int Pad() const { return std::max(mWidth, 1) / 2; }

 private:
  Line* mLine;
  int mWidth = 1;
};

// A popup menu drawn at its natural height at the top of its design box, however tall
// the box is: below it, what lies beneath shows and takes the clicks.
class PopupWidget : public QComboBox {
 public:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  int ShownHeight() const { return std::min(height(), sizeHint().height()); }
  void FitMask();
};

class ArrowWidget : public QWidget {
 public:
  explicit ArrowWidget(PopupArrow* a) : mArrow(a) {}
  void paintEvent(QPaintEvent*) override;

 private:
  PopupArrow* mArrow;
};

class ImageWellWidget : public QWidget {
 public:
  explicit ImageWellWidget(ImageWell* w) : mWell(w) {}
  void paintEvent(QPaintEvent*) override;

 private:
  ImageWell* mWell;
};

// Paints list cells: per-cell colours, and the CellTextPaint/CellBackgroundPaint events.
class ListDelegate : public QStyledItemDelegate {
 public:
  ListDelegate(ListBox* list, QObject* parent) : QStyledItemDelegate(parent), mList(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ListBox* mList;
};

}  // namespace fw
