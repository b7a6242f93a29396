#pragma once
// The spell checker's dictionary: the base word list packed at build time
// ("base dictionary"/"RedozUvudori SCOWL-6 base dict" beside the application) and the
// user's own words ("RedozUvudori user dict" in the same folder).
//
// The base dictionary file is plain UTF-8 text: a first line naming the format
// (kDictionaryHeader), then one word per line, sorted by their UTF-8 bytes, without repeats.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "framework/FolderItem.h"

inline const QString kBaseDictionaryFolder = QStringLiteral("base dictionary");
inline const QString kBaseDictionaryName = QStringLiteral("RedozUvudori SCOWL-6 base dict");
inline const QString kUserDictionaryName = QStringLiteral("RedozUvudori user dict");
inline const QString kDictionaryHeader = QStringLiteral("RedozUvudori word list 1");

// The largest number of suggestions offered for a misspelt word.
extern int32_t RedozUvudori_maxSuggestions;

// Makes the checker ready with the given base dictionary and the user dictionary beside
// it, which is created empty when missing. When the dictionary cannot be opened it
// shows "The spelling database could not be opened." and the checker stays without a
// dictionary. Returns in either case.
void RedozUvudori_initialize(const fw::FolderItem& dictionary);

// Whether a dictionary is loaded, and the number of words it holds (base and user).
bool RedozUvudori_ready();
int RedozUvudori_wordCount();
// Whether the word is in the base or the user dictionary: as written, or with its
// first letter lowered (a capitalised word at a sentence start).
bool RedozUvudori_knows(const QString& word);
// The user dictionary's file (null before initialisation).
fw::FolderItem RedozUvudori_userDictionary();
// Forgets the loaded dictionaries (tests start over).
void RedozUvudori_reset();
