// Image wells.

#include "framework/ImageWell.h"

#include <QPainter>
#include <QWidget>

#include "framework/LineEnds.h"

namespace fw {

// Shows a picture centred at its natural size: SetImage, also reached through the Image and
// Backdrop design properties, stores it and repaints, and each paint draws it.
class ImageWellWidget : public QWidget {
 public:
  explicit ImageWellWidget(ImageWell* w) : mWell(w) {}
  void paintEvent(QPaintEvent*) override;

 private:
  ImageWell* mWell;
};

ImageWell::ImageWell() : RectControl(new ImageWellWidget(this)) {}

void ImageWell::SetImage(PicturePtr p) {
  mImage = std::move(p);
  Refresh();
}

bool ImageWell::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Image" || name == "Backdrop") SetImage(Picture::FromResources(value));
  else return RectControl::ApplyProperty(name, value);
  return true;
}

void ImageWellWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (auto img = mWell->Image()) {
    // A 100-pixel well with a 60-pixel picture gives x 20; a larger picture gets a negative offset
    // and is clipped.
    QPoint at((width() - img->Width()) / 2, (height() - img->Height()) / 2);
    p.drawImage(at, img->Image());
  }
}

}  // namespace fw
