/*
 * Removes files and folders only when they lie below a root through real folders: IsPlainPathBelow
 * checks both paths and every step between them before the trash and delete helpers act, and
 * folder deletion walks the tree itself, unlinking links rather than entering them.
 */
#include "framework/SafeFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace fw {

namespace {

// Removes a folder's tree: links and files are unlinked, real folders walked into.
bool RemoveTree(const QString& path) {
  // Failures are collected, not stopped on, so the other entries are still removed; the final
  // rmdir then fails if anything was left.
  bool ok = true;
  QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    it.next();
    const QFileInfo fi = it.fileInfo();
    // A link to a folder also reports isDir, so the link test comes first and removes only the
    // link.
    if (fi.isSymLink() || !fi.isDir())
      ok = QFile::remove(fi.filePath()) && ok;
    else
      ok = RemoveTree(fi.filePath()) && ok;
  }
  return QDir().rmdir(path) && ok;
}

}  // namespace

bool IsPlainPathBelow(const FolderItem& root, const FolderItem& item) {
  const QString rootPath = QDir::cleanPath(root.Path());
  const QString itemPath = QDir::cleanPath(item.Path());
  if (root.IsNull() || item.IsNull() || QDir::isRelativePath(rootPath) || QDir::isRelativePath(itemPath))
    return false;
  // The added '/' keeps a sibling sharing the prefix, like /data/appx under /data/app, from
  // matching, and rejects the root itself.
  if (!itemPath.startsWith(rootPath + '/')) return false;
  // Every step from the root down to the item must be a real entry, not a link.
  QString walk = rootPath;
  for (const QString& part : itemPath.mid(rootPath.size() + 1).split('/', Qt::SkipEmptyParts)) {
    if (part == "." || part == "..") return false;
    walk += '/' + part;
    // Each prefix is tested in turn: root /a and item /a/b/c check /a/b, then /a/b/c.
    if (QFileInfo(walk).isSymLink()) return false;
  }
  return true;
}

bool MovePlainFileToTrash(const FolderItem& root, const FolderItem& file) {
  if (!IsPlainPathBelow(root, file)) return false;
  const QFileInfo fi(file.Path());
  if (!fi.exists() || !fi.isFile()) return false;
  return QFile::moveToTrash(file.Path());
}

bool DeletePlainFolder(const FolderItem& root, const FolderItem& folder) {
  if (!IsPlainPathBelow(root, folder)) return false;
  const QFileInfo fi(folder.Path());
  if (!fi.exists() || !fi.isDir()) return false;
  return RemoveTree(folder.Path());
}

}  // namespace fw
