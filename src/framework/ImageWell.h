#pragma once
// Image wells: a picture centred in the box.

#include "framework/Control.h"

namespace fw {

class ImageWell : public RectControl {
 public:
  ImageWell();
  QString ClassName() const override { return "ImageWell"; }
  PicturePtr Image() const { return mImage; }
  void SetImage(PicturePtr p);
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  PicturePtr mImage;
};

}  // namespace fw
