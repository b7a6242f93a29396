#pragma once
// Pictures shown at another size than their own, scaled smoothly: shrunk, each pixel is
// the average of the pixels it covers, so thin lines stay visible (fainter) instead of
// dropping out as they do when every few rows and columns are skipped.

#include "framework/Graphics.h"

namespace fw {

// The whole picture at width by height; nullptr for no picture or a side of 0 or less.
PicturePtr SmoothlyScaled(const Picture* picture, int width, int height);

}  // namespace fw
