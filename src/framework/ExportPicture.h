#pragma once
// Saving a picture the user names: a save dialog through the dialog seam, written as PNG.

#include "framework/Graphics.h"

namespace fw {

// True when the picture was written; false when the user cancelled or the file could
// not be written. NilObjectException for a nil picture.
bool ExportPicture(const PicturePtr& picture);

}  // namespace fw
