#pragma once
// Files and folders: a path with the lookups the program needs. The special folders
// map to the desktop's places (the application's folder, its Resources folder,
// Documents, the generic data and config locations, the trash).

#include <QString>
#include <QStringList>

namespace fw {

class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(const QString& path) : mPath(path) {}

  static FolderItem ApplicationFolder();   // the executable's folder
  static FolderItem ResourcesFolder();     // Resources/ in the application's folder
  static FolderItem DocumentsFolder();     // $HOME/Documents
  static FolderItem ApplicationSupportFolder();  // the generic data location
  static FolderItem PreferencesFolder();   // the generic config location

  // A name read from the database (a picture or video file) must be a bare name:
  // not empty, not "." or "..", no path separator.
  static bool IsBareName(const QString& name);

  QString Path() const { return mPath; }
  QString Name() const;
  bool IsNull() const { return mPath.isEmpty(); }
  bool Exists() const;
  bool Directory() const;
  qint64 Length() const;

  // The child of this folder by name: the exact name when it exists, else the first
  // entry whose name matches without regard to case, else the exact name (not yet
  // existing). A name that is not bare gives a null item: no file.
  FolderItem Child(const QString& name) const;
  FolderItem Parent() const;

  bool CreateAsFolder() const;  // with missing parents
  bool Delete() const;          // a file, or a folder with its contents
  bool MoveToTrash() const;
  bool CopyFileTo(const FolderItem& destination) const;

  // Text files, line by line (CR, LF and CRLF all end a line).
  QStringList ReadLines(bool* ok = nullptr) const;
  bool AppendLine(const QString& line) const;  // creates the file when missing
  bool WriteLines(const QStringList& lines) const;

 private:
  QString mPath;
};

}  // namespace fw
