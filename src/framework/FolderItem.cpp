/*
 * Wraps a path string with the file-system lookups the program needs: special folders come from
 * the application object or the toolkit's writable standard locations, Child resolves a bare name
 * exactly or without regard to case, and the line helpers read and write UTF-8 text. An empty path
 * makes each lookup give false, zero or a null item. Reading, appending, writing and copying
 * refuse any path HeldByThisProgram reports.
 */
#include "framework/FolderItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "framework/Database.h"
#include "framework/App.h"

namespace fw {

namespace {
// The toolkit gives "" for a location it cannot determine, so that folder is then a null item.
QString Location(QStandardPaths::StandardLocation where) {
  return QStandardPaths::writableLocation(where);
}
}  // namespace

FolderItem FolderItem::ApplicationFolder() {
  return FolderItem(App::Instance().ApplicationFolder());
}
FolderItem FolderItem::ResourcesFolder() { return ApplicationFolder().Child(QStringLiteral("Resources")); }
FolderItem FolderItem::DocumentsFolder() { return FolderItem(Location(QStandardPaths::DocumentsLocation)); }
FolderItem FolderItem::ApplicationSupportFolder() {
  return FolderItem(Location(QStandardPaths::GenericDataLocation));
}
FolderItem FolderItem::PreferencesFolder() {
  return FolderItem(Location(QStandardPaths::GenericConfigLocation));
}

bool FolderItem::IsBareName(const QString& name) {
  // Both separators are refused on every platform, so a name from the database cannot reach
  // outside its folder.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  return !name.contains('/') && !name.contains('\\') && !name.contains(QChar(0));
}

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }
bool FolderItem::Exists() const { return !mPath.isEmpty() && QFileInfo::exists(mPath); }
bool FolderItem::Directory() const { return !mPath.isEmpty() && QFileInfo(mPath).isDir(); }
qint64 FolderItem::Length() const { return mPath.isEmpty() ? 0 : QFileInfo(mPath).size(); }

FolderItem FolderItem::Child(const QString& name) const {
  if (mPath.isEmpty() || !IsBareName(name)) return {};
  const QDir dir(mPath);
  const QString exact = dir.filePath(name);
  // An exact match wins, so with both "Photo.jpg" and "photo.jpg" present, "Photo.jpg" asks for
  // the first; hidden and system entries are listed so "photo.JPG" still finds ".Photo.jpg"-style
  // names only by exact case-free equality.
  if (QFileInfo::exists(exact)) return FolderItem(exact);
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return FolderItem(dir.filePath(entry));
  return FolderItem(exact);
}

FolderItem FolderItem::Parent() const {
  if (mPath.isEmpty()) return {};
  return FolderItem(QFileInfo(mPath).absolutePath());
}

bool FolderItem::CreateAsFolder() const { return !mPath.isEmpty() && QDir().mkpath(mPath); }

bool FolderItem::Delete() const {
  // Checking existence first makes an empty path or a missing file give false.
  if (!Exists()) return false;
  if (Directory()) return QDir(mPath).removeRecursively();
  return QFile::remove(mPath);
}

bool FolderItem::MoveToTrash() const { return Exists() && QFile::moveToTrash(mPath); }

bool FolderItem::CopyFileTo(const FolderItem& destination) const {
  // An existing destination is never overwritten: the copy is refused instead.
  return Exists() && !destination.IsNull() && !destination.Exists() && !HeldByThisProgram(mPath) &&
         QFile::copy(mPath, destination.mPath);
}

QStringList FolderItem::ReadLines(bool* ok) const {
  QFile f(mPath);
  if (mPath.isEmpty() || HeldByThisProgram(mPath) || !f.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return {};
  }
  QString text = QString::fromUtf8(f.readAll());
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace('\r', '\n');
  QStringList lines = text.split('\n');
  // E.g. "a\r\nb\rc\n" becomes "a\nb\nc\n", splits to a, b, c and "", and the trailing "" is
  // dropped; an empty file gives no lines with ok true.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final line end
  if (ok) *ok = true;
  return lines;
}

bool FolderItem::AppendLine(const QString& line) const {
  QFile f(mPath);
  if (mPath.isEmpty() || HeldByThisProgram(mPath) || !f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const QByteArray bytes = (line + '\n').toUtf8();
  // A partial write counts as failure, though the bytes written stay in the file.
  return f.write(bytes) == bytes.size();
}

bool FolderItem::WriteLines(const QStringList& lines) const {
  QFile f(mPath);
  if (mPath.isEmpty() || HeldByThisProgram(mPath) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray bytes;
  // Every line, the last included, ends with LF, so ReadLines returns the same list when no line
  // holds CR or LF.
  for (const QString& l : lines) bytes += (l + '\n').toUtf8();
  return f.write(bytes) == bytes.size();
}

}  // namespace fw
