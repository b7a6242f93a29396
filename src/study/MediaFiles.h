#pragma once
// Question pictures and videos: files of the application's "Pictures" and "Video"
// folders, named by bare names kept in the question's row.

#include <QString>

#include "framework/FolderItem.h"

namespace study {

// The file a question names in one of the application's media folders; a null item
// when the name is empty or not a bare name (a path never leaves the folder).
inline fw::FolderItem MediaFile(const QString& folder, const QString& name) {
  if (!fw::FolderItem::IsBareName(name)) return {};
  return fw::FolderItem::ApplicationFolder().Child(folder).Child(name);
}

}  // namespace study
