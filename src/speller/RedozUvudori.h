#pragma once
// RedozUvudori: the spell checker. Its state lives in module-wide properties, shared by
// the lookup, the suggestion search, the spell-checking text areas and the dialog check.
//
// The dictionary is one volume file ("base dictionary"/"RedozUvudori SCOWL-6 base dict"
// beside the application) holding 84 word lists by word length and letter group; the
// user's own words are in the text file "RedozUvudori user dict" beside it, read afresh
// before every lookup and only ever appended to. While no dictionary is open the checker
// is off: no word is misspelt, nothing is coloured, nothing is learned.

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/TextEncoding.h"
#include "framework/VirtualVolume.h"

namespace fw {
class TextArea;
class Window;
}  // namespace fw

inline const QString kBaseDictionaryFolder = QStringLiteral("base dictionary");
inline const QString kBaseDictionaryName = QStringLiteral("RedozUvudori SCOWL-6 base dict");
inline const QString kUserDictionaryName = QStringLiteral("RedozUvudori user dict");

// ---- module state -------------------------------------------------------------------------

extern std::shared_ptr<fw::VirtualVolume> RedozUvudoriDB;  // null: the checker is off
extern fw::FolderItem RedozUvudoriUserDictLoc;             // null until a dictionary opened
extern const fw::TextEncoding* gDictEncoding;
extern QColor RedozUvudori_hiliteColor;
extern QColor RedozUvudori_textColor;
extern int32_t windowX, windowY;  // the Spell Check dialog's place
extern std::vector<fw::TextArea*> RedozUvudori_fieldsToCheck;
extern QStringList RedozUvudori_stringsToCheck;
extern fw::Window* RedozUvudori_WindowParent;
extern QStringList RedozUvudori_checkedStrings;
extern QStringList RedozUvudori_wordSuggestions;
extern QStringList initialSuggestions;
extern int32_t RedozUvudori_maxSuggestions;
extern bool RedozUvudori_faster;
extern bool RedozUvudoriDebug;
extern bool RedozUvudori_foreignApostrophe;
extern bool gWin98Env;
extern bool gDisableInlineChecking;
extern bool gAudibleFeedback;
extern bool gPreserveStyles;
extern fw::TextArea* theField;
extern int32_t originPos;
extern int32_t preCMselStart;
extern QString thisWord;
extern QString checkedStringText;
extern int32_t checkedStringWordStart, checkedStringWordEnd, checkedStringWordNum;
extern QStringList ignoreList;

// ---- dictionary and lookup ------------------------------------------------------------------

// Opens the dictionary (falling back to the item of the same name in the application's
// folder) and the user dictionary beside it, created empty when missing; sets the
// encoding, the colours and the dialog's place. When nothing opens: "The spelling
// database could not be opened." and the checker stays off.
void RedozUvudori_initialize(const fw::FolderItem& dictionary);

// True when the word is misspelt; with suggestions asked, they are computed for it.
bool wordSpelledWrong(const QString& word, bool suggestions);

// Colours the misspelt words of every field in RedozUvudori_fieldsToCheck, then empties
// the list (nothing happens, and the list stays, without a dictionary).
void RedozUvudori_hiliteErrors();

// The text with every separator turned into one blank: as many characters as given.
QString stripNonWordChars(const QString& text);

// Selects the word at originPos in theField and stores it in thisWord.
void getThisWord();

// True when the text's first character counts as a capital.
bool RedozUvudori_isUppercase(const QString& text);

// The dictionary's encoding (Mac OS Roman before the first initialisation).
const fw::TextEncoding& DictEncoding();

// ---- suggestions ---------------------------------------------------------------------------

// Fills RedozUvudori_wordSuggestions with the best corrections of the word, best first.
void getSuggestions(const QString& word);
// Scans one length group ("letters_7", "letters_15plus" or "userWords"): its start list,
// then its end list, appending "score<TAB>word" entries to initialSuggestions.
void getSuggestionsSearchCriteria(const QString& word, const QString& lengthGroup);
// The quick score: 60 less the common prefix and suffix lengths, as text.
QString compareWords(const QString& a, const QString& b);
// The Levenshtein distance (case counts).
int32_t EditDistance(const QString& a, const QString& b);

// ---- the text area's context menu ------------------------------------------------------------

// Carries out a spelling choice of a text area's context menu on theField: a suggestion
// replaces the word under the click, "Learn" appends it to the user dictionary.
void RedozUvudori_CMreplace(const QString& choice);

// Tests start over: every module property back to its start value.
void RedozUvudori_reset();
