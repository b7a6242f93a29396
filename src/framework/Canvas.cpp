// Canvases, and the erasing of what lies beneath one.

#include "framework/Canvas.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "framework/App.h"
#include "framework/Graphics.h"
#include "framework/LineEnds.h"
#include "framework/Window.h"

namespace fw {

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(Canvas* c) : mCanvas(c) {}
  void paintEvent(QPaintEvent*) override;

 private:
  Canvas* mCanvas;
};

Canvas::Canvas() : RectControl(new CanvasWidget(this)) {}

void Canvas::SetBackdrop(PicturePtr p) {
  mBackdrop = std::move(p);
  Refresh();
}

void Canvas::PaintCanvas(Graphics& g) {
  if (mBackdrop) g.DrawPicture(mBackdrop.get(), 0, 0);
  EventArgs a;
  a.g = &g;
  Raise(events::kPaint, a);
}

bool Canvas::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Backdrop") SetBackdrop(Picture::FromResources(value));
  else if (name == "AcceptFocus" || name == "UseFocusRing" || name == "Transparent") {}
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Graphics g(&p, width(), height());
  // A closed window's canvas, still there until the window is deleted, runs no handler.
  if (mCanvas->Owner() && mCanvas->Owner()->IsClosed()) return;
  App::Instance().Dispatch(
      [&] {
        mCanvas->PaintCanvas(g);
        return true;
      });
}

// ---- erasing the area before drawing ----------------------------------------------------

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
