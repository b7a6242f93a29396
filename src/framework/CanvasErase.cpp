#include "framework/CanvasErase.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "framework/Control.h"
#include "framework/Graphics.h"
#include "framework/Window.h"

namespace fw {

namespace {

class EraseFilter : public QObject {
 public:
  EraseFilter(Window* w, QWidget* canvas) : QObject(canvas), mWindow(w), mCanvas(canvas) {}

  bool eventFilter(QObject* watched, QEvent* ev) override {
    if (watched != mCanvas || ev->type() != QEvent::Paint) return false;
    // The window's own painting (its colour, its backdrop and what its paint handler
    // draws, a stretched skin picture among them), shifted so that the canvas shows the
    // part it lies over: the canvas then meets the window without a seam.
    QWidget* content = mWindow->ContentWidget();
    const QPoint at = mCanvas->mapTo(content, QPoint(0, 0));
    {
      QPainter p(mCanvas);
      p.fillRect(mCanvas->rect(), content->palette().window());
      p.translate(-at);
      Graphics g(&p, content->width(), content->height());
      mWindow->NotifyPaint(g);
    }
    return false;  // the canvas draws itself on top
  }

 private:
  Window* mWindow;
  QWidget* mCanvas;
};

}  // namespace

void EraseBackground(Window& w, Canvas* c) {
  QWidget* widget = c->Widget();
  widget->installEventFilter(new EraseFilter(&w, widget));
}

}  // namespace fw
