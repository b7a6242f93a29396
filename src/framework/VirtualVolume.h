#pragma once
// A virtual volume: one file holding named entries (a ustar archive), read through its
// root folder. The whole file is read when it opens; a file that cannot be read, is not
// ustar, or has a header with a bad checksum or an entry running past the end does not
// open.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/TextEncoding.h"

namespace fw {

class VirtualVolume {
 public:
  // Null when the file does not open as a volume.
  static std::shared_ptr<VirtualVolume> Open(const FolderItem& file);

  // The names of the root's entries, in stored order.
  QStringList RootNames() const;
  bool HasEntry(const QString& name) const;
  // An entry of the root by its exact name; ok false when there is none.
  QByteArray EntryBytes(const QString& name, bool* ok = nullptr) const;
  // An entry of the root read as text in an encoding, line by line.
  QStringList EntryLines(const QString& name, const TextEncoding& enc, bool* ok = nullptr) const;

 private:
  struct Item {
    QString name;
    qsizetype offset = 0;
    qsizetype size = 0;
  };
  QByteArray mBytes;
  std::vector<Item> mItems;
};

}  // namespace fw
