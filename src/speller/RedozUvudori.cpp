#include "speller/RedozUvudori.h"

#include <algorithm>
#include <unordered_set>

#include "framework/Dialogs.h"

int32_t RedozUvudori_maxSuggestions = 0;

namespace {

struct SpellState {
  bool ready = false;
  std::unordered_set<QString> words;
  fw::FolderItem userDictionary;
};

SpellState& State() {
  static SpellState state;
  return state;
}

// Reads a packed base dictionary; false when it is missing, unreadable or not ours.
bool LoadBase(const fw::FolderItem& file, std::unordered_set<QString>& into) {
  if (file.IsNull() || !file.Exists() || file.Directory()) return false;
  bool ok = false;
  const QStringList lines = file.ReadLines(&ok);
  if (!ok || lines.isEmpty() || lines.first() != kDictionaryHeader) return false;
  into.reserve(size_t(lines.size()));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (!lines[i].isEmpty()) into.insert(lines[i]);
  }
  return true;
}

}  // namespace

void RedozUvudori_initialize(const fw::FolderItem& dictionary) {
  SpellState& s = State();
  s.ready = false;
  s.words.clear();
  if (!LoadBase(dictionary, s.words)) {
    s.words.clear();
    fw::MsgBox("The spelling database could not be opened.");
    return;
  }
  s.userDictionary = dictionary.Parent().Child(kUserDictionaryName);
  if (!s.userDictionary.IsNull()) {
    if (!s.userDictionary.Exists()) {
      // A read-only application folder leaves the user without a user dictionary; the
      // base dictionary still works.
      s.userDictionary.WriteLines({});
    }
    bool ok = false;
    for (const QString& w : s.userDictionary.ReadLines(&ok)) {
      if (!w.isEmpty()) s.words.insert(w);
    }
  }
  s.ready = true;
}

bool RedozUvudori_ready() { return State().ready; }

int RedozUvudori_wordCount() { return int(State().words.size()); }

bool RedozUvudori_knows(const QString& word) {
  const SpellState& s = State();
  if (!s.ready || word.isEmpty()) return false;
  if (s.words.count(word)) return true;
  QString lowered = word;
  lowered[0] = lowered[0].toLower();
  return s.words.count(lowered) > 0;
}

fw::FolderItem RedozUvudori_userDictionary() { return State().userDictionary; }

void RedozUvudori_reset() {
  State() = SpellState();
  RedozUvudori_maxSuggestions = 0;
}
