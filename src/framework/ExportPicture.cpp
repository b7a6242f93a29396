#include "framework/ExportPicture.h"

#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "framework/Errors.h"

namespace fw {

bool ExportPicture(const PicturePtr& picture) {
  if (!picture) throw NilObjectException("ExportPicture: no picture");
  QString path = SaveFile("Save Picture", "Untitled.png");
  if (path.isEmpty()) return false;
  if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
  // Never written over the study file (nor opened outside the engine).
  if (HeldByThisProgram(path)) return false;
  return picture->Image().save(path, "PNG");
}

}  // namespace fw
