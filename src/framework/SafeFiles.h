#pragma once
// Removing the program's own files without ever reaching outside them: a file or folder
// given by a fixed place is touched only when neither it nor any folder on its way below
// `root` is a symbolic link, and a folder's contents are removed without following links.

#include "framework/FolderItem.h"

namespace fw {

// Whether `item` lies below `root` through real folders only (no link on the way, the
// item itself no link). False when either path is empty or relative.
bool IsPlainPathBelow(const FolderItem& root, const FolderItem& item);

// Moves a regular file to the desktop trash when it lies plainly below `root`.
bool MovePlainFileToTrash(const FolderItem& root, const FolderItem& file);

// Deletes a real folder lying plainly below `root`, with its contents; links inside it
// are removed as links, never followed.
bool DeletePlainFolder(const FolderItem& root, const FolderItem& folder);

}  // namespace fw
