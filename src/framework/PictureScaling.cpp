/*
 * Resizes a picture's image to exactly the asked size, stretching it freely, into a new shared
 * picture.
 */
#include "framework/PictureScaling.h"

namespace fw {

PicturePtr SmoothlyScaled(const Picture* picture, int width, int height) {
  if (!picture || picture->IsNull() || width <= 0 || height <= 0) return nullptr;
  return std::make_shared<Picture>(
      picture->Image().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace fw
