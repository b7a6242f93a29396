#pragma once
// Toolkit widgets behind the controls that draw themselves. Internal to the layer.

#include <QObject>
#include <QStyledItemDelegate>
#include <QWidget>

#include "framework/Control.h"

class QKeyEvent;

namespace fw {

QString KeyText(const QKeyEvent* e);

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

 private:
  Line* mLine;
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
