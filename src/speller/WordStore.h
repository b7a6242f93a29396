#pragma once
// The spell checker's words in memory: the 84 read-only lists of the dictionary volume,
// each decoded and indexed the first time a lookup needs it (start-up only checks that
// every list is there), and the user dictionary, read again whenever its size or
// time changes or the program appends to it. A lookup or a suggestion scan reads these
// instead of the files, with the same outcome as reading the files afresh each time.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/TextEncoding.h"
#include "framework/VirtualVolume.h"

namespace speller {

// One word list: its lines in file order.
class WordList {
 public:
  size_t Count() const { return mStarts.empty() ? 0 : mStarts.size() - 1; }
  std::u16string_view Line(size_t i) const {
    return std::u16string_view(mText).substr(mStarts[i], mStarts[i + 1] - mStarts[i] - 1);
  }
  // Whether a line, lower-cased, equals the key (the key lower-cased already).
  bool HoldsLowered(std::u16string_view key) const;
  // Fills the list from decoded text (lines ended by CR, LF or CRLF).
  void Assign(const QString& text);

 private:
  void BuildIndex();
  std::u16string mText;  // each line followed by one '\n'
  std::vector<uint32_t> mStarts;  // line starts, and one past the end
  std::u16string mLowered;        // the lines lower-cased, likewise
  std::vector<uint32_t> mLowStarts;
  std::vector<uint32_t> mSlots;   // open addressing over mLowered: line + 1, 0 empty
};

// The name of a list: "letters_" + length (or "15plus") + "_a_e"/"_f_o"/"_p_z" chosen by
// the code of a character + "_start" or "_end".
QString ListName(int length, char16_t groupChar, bool start);
// The length group alone: "letters_7", "letters_15plus".
QString LengthGroup(int length);
// "_a_e", "_f_o" or "_p_z" for a character code.
QString LetterGroup(char16_t c);

class WordStore {
 public:
  // Takes the volume's lists, each read when first needed; false when one of the 84 is
  // missing.
  bool Load(std::shared_ptr<const fw::VirtualVolume> volume, const fw::TextEncoding& enc);
  void Clear();
  // A list by name, null when missing; every access is reported to the observer.
  const WordList* List(const QString& name) const;

  // The user dictionary file and its encoding; the file is read when it changed.
  void SetUserDictionary(const fw::FolderItem& file, const fw::TextEncoding& enc);
  const WordList& UserWords();
  // The program appended to the file: read it again at the next use.
  void UserDictionaryChanged() { mUserStamp = {}; }

 private:
  struct Entry {
    QString name;
    mutable std::optional<WordList> list;  // read at the first lookup that needs it
  };
  std::vector<Entry> mLists;
  std::shared_ptr<const fw::VirtualVolume> mVolume;
  const fw::TextEncoding* mEnc = nullptr;
  fw::FolderItem mUserFile;
  const fw::TextEncoding* mUserEnc = nullptr;
  WordList mUser;
  struct Stamp {
    long long size = -1, sec = -1, nsec = -1, ino = -1;
    bool operator==(const Stamp&) const = default;
  } mUserStamp;
  std::string mUserPath;
};

WordStore& Store();

// Tests watch which lists and user dictionary reads a lookup or search makes.
using ListObserver = std::function<void(const QString& list)>;
void SetListObserver(ListObserver observer);
void NotifyListAccess(const QString& list);

}  // namespace speller
