/*
 * Keeps word lists in memory: each text is split into a '\n'-joined buffer with line offsets, then
 * into a lower-cased copy with an open-addressing hash table over it for exact case-insensitive
 * lookups. WordStore::Load only checks that all 84 list names exist on the volume. List decodes
 * and indexes a list the first time it is asked for, and UserWords reads the user file again when
 * its stat stamp changes. Every List and UserWords call first reports its name to the observer,
 * when one is set.
 */
#include "speller/WordStore.h"

#include <QHash>
#include <sys/stat.h>

namespace speller {

namespace {

ListObserver& Observer() {
  static ListObserver observer;
  return observer;
}

size_t HashOf(std::u16string_view s) { return size_t(qHash(QStringView(s.data(), qsizetype(s.size())))); }

// Appends the lines of a text to a buffer, each ended by '\n', noting their starts.
void SplitInto(QStringView text, std::u16string& buffer, std::vector<uint32_t>& starts) {
  // CRLF counts as one break, a last line without a terminator is kept, and an empty line becomes
  // an empty entry: "a\r\nb" gives the buffer "a\nb\n" with starts {0, 2, 4}.
  buffer.clear();
  starts.clear();
  buffer.reserve(size_t(text.size()) + 1);
  qsizetype from = 0;
  const qsizetype n = text.size();
  auto add = [&](qsizetype end) {
    starts.push_back(uint32_t(buffer.size()));
    buffer.append(reinterpret_cast<const char16_t*>(text.data()) + from, size_t(end - from));
    buffer.push_back(u'\n');
  };
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != '\r' && c != '\n') continue;
    add(i);
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    from = i + 1;
  }
  if (from < n) add(n);
  // This sentinel start lets Line(i) take any line's length from starts[i+1], the last line
  // included.
  starts.push_back(uint32_t(buffer.size()));
}

}  // namespace

void SetListObserver(ListObserver observer) { Observer() = std::move(observer); }

void NotifyListAccess(const QString& list) {
  if (Observer()) Observer()(list);
}

QString LetterGroup(char16_t c) {
  // Groups by raw code (101 is 'e' and 111 is 'o' in ASCII), so capitals, digits and anything else
  // below 'a' fall into _a_e.
  if (c <= 101) return "_a_e";
  if (c <= 111) return "_f_o";
  return "_p_z";
}

QString LengthGroup(int length) {
  return length >= 15 ? QStringLiteral("letters_15plus") : "letters_" + QString::number(length);
}

QString ListName(int length, char16_t groupChar, bool start) {
  return LengthGroup(length) + LetterGroup(groupChar) + (start ? "_start" : "_end");
}

void WordList::Assign(const QString& text) {
  SplitInto(text, mText, mStarts);
  mText.shrink_to_fit();
  BuildIndex();
}

void WordList::BuildIndex() {
  QString lowered;
  lowered.reserve(qsizetype(mText.size()));
  for (size_t i = 0; i < Count(); ++i) {
    const std::u16string_view line = Line(i);
    lowered += QStringView(line.data(), qsizetype(line.size())).toString().toLower();
    lowered += QChar('\n');
  }
  // Lower-casing can change a line's length: split the lowered text afresh. It has
  // exactly as many '\n' as there are lines, since no line holds one.
  SplitInto(lowered, mLowered, mLowStarts);
  mLowered.shrink_to_fit();
  // A power of two at least twice the line count, so masking stands in for modulo and a probe
  // always reaches an empty slot: 100 lines give 256 slots.
  size_t tableSize = 16;
  while (tableSize < Count() * 2) tableSize *= 2;
  mSlots.assign(tableSize, 0);
  for (size_t i = 0; i < Count(); ++i) {
    const std::u16string_view low =
        std::u16string_view(mLowered).substr(mLowStarts[i], mLowStarts[i + 1] - mLowStarts[i] - 1);
    // Linear probing; a slot holds the line index + 1 so that 0 marks it empty, and duplicate
    // lowered lines each take a slot.
    size_t s = HashOf(low) & (tableSize - 1);
    while (mSlots[s] != 0) s = (s + 1) & (tableSize - 1);
    mSlots[s] = uint32_t(i + 1);
  }
}

bool WordList::HoldsLowered(std::u16string_view key) const {
  // A list that was never Assigned has no table and holds nothing; Assign always builds at least
  // 16 slots.
  if (mSlots.empty()) return false;
  const size_t mask = mSlots.size() - 1;
  for (size_t s = HashOf(key) & mask; mSlots[s] != 0; s = (s + 1) & mask) {
    const size_t i = mSlots[s] - 1;
    const std::u16string_view low =
        std::u16string_view(mLowered).substr(mLowStarts[i], mLowStarts[i + 1] - mLowStarts[i] - 1);
    if (low == key) return true;
  }
  return false;
}

bool WordStore::Load(std::shared_ptr<const fw::VirtualVolume> volume, const fw::TextEncoding& enc) {
  // Load starts empty and clears everything again on a missing list, so a failed Load leaves no
  // lists and no volume.
  Clear();
  for (int length = 2; length <= 15; ++length)
    for (char16_t group : {u'a', u'f', u'p'})
      for (bool start : {true, false}) {
        const QString name = ListName(length, group, start);
        if (!volume->HasEntry(name)) {
          Clear();
          return false;
        }
        // The entry is registered unread; List fills it on first demand.
        mLists.push_back({name, std::nullopt});
      }
  mVolume = std::move(volume);
  // The encoding is kept by pointer, so enc has to outlive the store's lookups.
  mEnc = &enc;
  return true;
}

void WordStore::Clear() {
  mLists.clear();
  mVolume.reset();
  mEnc = nullptr;
  mUser = WordList();
  mUserStamp = {};
}

const WordList* WordStore::List(const QString& name) const {
  // Reported before the search, so lookups of missing names are reported too.
  NotifyListAccess(name);
  for (const Entry& e : mLists) {
    if (e.name != name) continue;
    // e.list is mutable, so this const method can cache the decoded list; later calls for the same
    // name reuse it.
    if (!e.list) {
      e.list.emplace();
      e.list->Assign(mEnc->Decode(mVolume->EntryBytes(name)));
    }
    return &*e.list;
  }
  // Null for any name not loaded, which is every name after Clear or a failed Load.
  return nullptr;
}

void WordStore::SetUserDictionary(const fw::FolderItem& file, const fw::TextEncoding& enc) {
  mUserFile = file;
  mUserEnc = &enc;
  mUserPath = file.Path().toStdString();
  // Resetting the stamp makes the next UserWords read the new file.
  mUserStamp = {};
}

const WordList& WordStore::UserWords() {
  NotifyListAccess("userWords");
  Stamp now;
  struct stat st;
  // With no path, or a failed stat, the stamp stays at all -1.
  if (!mUserPath.empty() && ::stat(mUserPath.c_str(), &st) == 0)
    now = {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, (long long)st.st_ino};
  // A matching size, time and inode skip the read; a size of -1 never counts as unchanged, so a
  // missing file is checked on every call and yields an empty list.
  if (now == mUserStamp && now.size >= 0) return mUser;
  mUserStamp = now;
  // A user dictionary that cannot be read counts as empty.
  mUser = WordList();
  // A file of size 0 gives an empty list without being read.
  if (now.size > 0 && mUserEnc) {
    bool ok = false;
    const QStringList lines = fw::ReadTextLines(mUserFile, *mUserEnc, &ok);
    // The lines are joined with '\n' for Assign, which splits them again.
    if (ok) mUser.Assign(lines.join('\n'));
  }
  return mUser;
}

WordStore& Store() {
  static WordStore store;
  return store;
}

}  // namespace speller
