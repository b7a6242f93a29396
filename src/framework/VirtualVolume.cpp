/*
 * Reads the whole file into memory and walks its 512-byte headers from the start, checking each
 * header's magic and checksum. For each root-level file or folder it records the name, the offset
 * where its data begins and its size. It then steps past the data, rounded up to whole blocks, to
 * the next header. The walk ends at the first all-zero block, and a file that has none does not
 * open. The lookups scan the recorded items in stored order, so the first entry with a given name
 * wins.
 */
#include "framework/VirtualVolume.h"

#include <QFile>

#include "framework/Database.h"
#include "framework/UstarFormat.h"

namespace fw {

namespace {

// A zero-terminated or full-width octal field; -1 when it is not a number.
qint64 Octal(const char* field, size_t width) {
  // Skips leading blanks, reads octal digits, then allows only blanks or NULs. For example,
  // "000644 \0" reads as 420.
  qint64 v = 0;
  size_t i = 0;
  while (i < width && field[i] == ' ') ++i;
  bool digits = false;
  for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
    v = v * 8 + (field[i] - '0');
    digits = true;
  }
  for (; i < width; ++i)
    if (field[i] != ' ' && field[i] != '\0') return -1;
  return digits ? v : -1;
}

}  // namespace

std::shared_ptr<VirtualVolume> VirtualVolume::Open(const FolderItem& file) {
  if (file.IsNull() || file.Directory() || HeldByThisProgram(file.Path())) return nullptr;
  QFile f(file.Path());
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  auto vol = std::make_shared<VirtualVolume>();
  vol->mBytes = f.readAll();
  const QByteArray& b = vol->mBytes;
  const qsizetype block = qsizetype(ustar::kBlock);
  qsizetype pos = 0;
  bool ended = false;
  while (pos + block <= b.size()) {
    const auto* h = reinterpret_cast<const unsigned char*>(b.constData() + pos);
    bool zero = true;
    for (qsizetype i = 0; i < block && zero; ++i) zero = h[i] == 0;
    if (zero) {
      ended = true;
      break;
    }
    if (std::memcmp(h + ustar::kMagicOffset, "ustar", 5) != 0) return nullptr;
    const qint64 sum = Octal(reinterpret_cast<const char*>(h + ustar::kChecksumOffset), 8);
    if (sum < 0 || unsigned(sum) != ustar::Checksum(h)) return nullptr;
    const qint64 size = Octal(reinterpret_cast<const char*>(h + ustar::kSizeOffset), 12);
    // The size is measured against the bytes after this header, so an entry's data always lies
    // inside mBytes.
    if (size < 0 || size > b.size() - pos - block) return nullptr;
    const char* nameField = reinterpret_cast<const char*>(h);
    const QString name = QString::fromUtf8(nameField, qsizetype(strnlen(nameField, ustar::kNameSize)));
    const char type = char(h[ustar::kTypeOffset]);
    QString root = name;
    if (root.endsWith('/')) root.chop(1);
    // "dir/" is recorded as "dir". A name with a slash left in it belongs to a subfolder and is
    // skipped.
    if (!root.isEmpty() && !root.contains('/') && (type == '0' || type == '\0' || type == '5'))
      vol->mItems.push_back({root, pos + block, qsizetype(size)});
    // For a size of 1000, the data takes (1000+511)/512*512 = 1024 bytes, so pos moves by 1536.
    pos += block + (qsizetype(size) + block - 1) / block * block;
  }
  if (!ended) return nullptr;
  return vol;
}

QStringList VirtualVolume::RootNames() const {
  QStringList names;
  for (const Item& i : mItems) names << i.name;
  return names;
}

bool VirtualVolume::HasEntry(const QString& name) const {
  for (const Item& i : mItems)
    if (i.name == name) return true;
  return false;
}

QByteArray VirtualVolume::EntryBytes(const QString& name, bool* ok) const {
  for (const Item& i : mItems) {
    if (i.name != name) continue;
    if (ok) *ok = true;
    return mBytes.mid(i.offset, i.size);
  }
  if (ok) *ok = false;
  return {};
}

QStringList VirtualVolume::EntryLines(const QString& name, const TextEncoding& enc, bool* ok) const {
  bool found = false;
  const QByteArray bytes = EntryBytes(name, &found);
  if (ok) *ok = found;
  return found ? SplitLines(enc.Decode(bytes)) : QStringList();
}

}  // namespace fw
