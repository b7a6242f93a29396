// The spell checker's module state, its start-up, the word rules and the lookup.

#include "speller/RedozUvudori.h"

#include <cmath>
#include <utility>
#include <vector>

#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/MacRoman.h"
#include "framework/Screen.h"
#include "framework/Val.h"
#include "speller/WordRules.h"
#include "speller/WordStore.h"

std::shared_ptr<fw::VirtualVolume> RedozUvudoriDB;
fw::FolderItem RedozUvudoriUserDictLoc;
// Null until initialisation and again after a reset; DictEncoding() reads Mac OS Roman while it is
// null.
const fw::TextEncoding* gDictEncoding = nullptr;
QColor RedozUvudori_hiliteColor = QColor::fromRgb(0);
QColor RedozUvudori_textColor = QColor::fromRgb(0);
int32_t windowX = 0, windowY = 0;
// The dialog walk erases fields from the front as each one is finished, and
// RedozUvudori_hiliteErrors empties the list after colouring.
std::vector<fw::TextArea*> RedozUvudori_fieldsToCheck;
QStringList RedozUvudori_stringsToCheck;
fw::Window* RedozUvudori_WindowParent = nullptr;
QStringList RedozUvudori_checkedStrings;
QStringList RedozUvudori_wordSuggestions;
QStringList initialSuggestions;
int32_t RedozUvudori_maxSuggestions = 0;
bool RedozUvudori_faster = false;
bool RedozUvudoriDebug = false;
bool RedozUvudori_foreignApostrophe = false;
bool gWin98Env = false;
bool gDisableInlineChecking = false;
bool gAudibleFeedback = false;
bool gPreserveStyles = false;
fw::TextArea* theField = nullptr;
int32_t originPos = 0;
int32_t preCMselStart = 0;
QString thisWord;
// An empty text means no walk is under way, and the next step strips the front field or string
// afresh. checkedStringWordEnd is one past the current word, and checkedStringWordNum counts the
// blank-separated pieces still to walk.
QString checkedStringText;
int32_t checkedStringWordStart = 0, checkedStringWordEnd = 0, checkedStringWordNum = 0;
QStringList ignoreList;

namespace {

// A linear search that compares internet names without regard to case; the first match wins.
const fw::TextEncoding& EncodingNamed(const QString& internetName, const fw::TextEncoding& otherwise) {
  for (const fw::TextEncoding& e : fw::TextEncodings())
    if (e.InternetName().compare(internetName, Qt::CaseInsensitive) == 0) return e;
  return otherwise;
}

const fw::TextEncoding& MacRoman() {
  // Falls back to the first known encoding when none is named "macintosh".
  return EncodingNamed("macintosh", fw::TextEncodings().front());
}

// The encoding named by the volume's first "encoding=<name>" entry; `otherwise` when
// there is none or it names no known encoding.
const fw::TextEncoding& VolumeEncoding(const fw::VirtualVolume& volume, const fw::TextEncoding& otherwise) {
  for (const QString& name : volume.RootNames()) {
    const QStringList parts = name.split('=');
    if (parts.first().compare("encoding", Qt::CaseInsensitive) != 0) continue;
    // Only the first entry whose part before '=' is "encoding" counts. "encoding" with no '='
    // gives `otherwise`, and "encoding=a=b" looks up "a".
    return parts.size() > 1 ? EncodingNamed(parts[1], otherwise) : otherwise;
  }
  return otherwise;
}

// Opens a volume whose 84 lists are all there, loading them in the encoding; null
// otherwise.
std::shared_ptr<fw::VirtualVolume> OpenDictionary(const fw::FolderItem& file, bool readEncoding) {
  auto volume = fw::VirtualVolume::Open(file);
  if (!volume) return nullptr;
  // The encoding is chosen before Load because the lists are read in it. When Load then fails,
  // gDictEncoding keeps the new value, so RedozUvudori_initialize sets Mac OS Roman again before
  // its second attempt.
  if (readEncoding) gDictEncoding = &VolumeEncoding(*volume, *gDictEncoding);
  if (!speller::Store().Load(volume, *gDictEncoding)) return nullptr;
  return volume;
}

// Sets up the user dictionary in the folder of the dictionary that opened (once) and
// creates it empty when missing. A file that cannot be made reads as empty.
void SetUpUserDictionary(const fw::FolderItem& folder) {
  // The location is set only while it is null, so a later initialisation keeps the first folder.
  if (RedozUvudoriUserDictLoc.IsNull()) RedozUvudoriUserDictLoc = folder.Child(kUserDictionaryName);
  if (!RedozUvudoriUserDictLoc.Exists()) fw::CreateEmptyTextFile(RedozUvudoriUserDictLoc);
  speller::Store().SetUserDictionary(RedozUvudoriUserDictLoc, *gDictEncoding);
}

std::u16string_view View(const QString& s) {
  // A non-owning view of the string's UTF-16 buffer, valid only while that string lives unchanged;
  // each caller passes a string that outlives the call.
  return std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()));
}

// The separators of the dictionary encoding (see stripNonWordChars).
QString Separators(const fw::TextEncoding& enc) {
  QString s;
  for (char16_t c : speller::kAsciiSeparators) s += QChar(c);
  // The codes are Mac OS Roman byte values mapped to Unicode. The whole set is then converted to
  // the dictionary encoding so that it matches text converted the same way.
  for (int code : speller::kEncodingSeparatorCodes) s += QChar(fw::MacRomanToUnicode(uint8_t(code)));
  for (char16_t c : speller::kCurlyDoubleQuotes) s += QChar(c);
  return enc.Convert(s);
}

}  // namespace

const fw::TextEncoding& DictEncoding() { return gDictEncoding ? *gDictEncoding : MacRoman(); }

void RedozUvudori_initialize(const fw::FolderItem& dictionary) {
  gDictEncoding = &MacRoman();
  // Offsets from the screen centre, truncated toward zero: a screen 1024 wide gives 512 - 183 =
  // 329.
  windowX = int32_t(std::trunc(fw::MainScreenWidth() / 2.0 - 183));
  windowY = int32_t(std::trunc(fw::MainScreenHeight() / 2.0 - 193));
  RedozUvudoriDB = OpenDictionary(dictionary, true);
  if (RedozUvudoriDB) {
    SetUpUserDictionary(dictionary.Parent());
  } else {
    // A failed first attempt may have changed the encoding, and the copy in the application folder
    // is read in Mac OS Roman without looking at its entries.
    gDictEncoding = &MacRoman();
    const fw::FolderItem app = fw::FolderItem::ApplicationFolder();
    RedozUvudoriDB = OpenDictionary(app.Child(dictionary.Name()), false);
    if (RedozUvudoriDB) {
      SetUpUserDictionary(app);
    } else {
      // No lists stay loaded, and RedozUvudoriDB stays null, which keeps the checker off.
      speller::Store().Clear();
      fw::MsgBox("The spelling database could not be opened.");
    }
  }
  RedozUvudori_hiliteColor = QColor::fromRgb(255, 0, 0);
}

QString stripNonWordChars(const QString& text) {
  QString t = text;
  // "\r\n" becomes two blanks so that offsets in the stripped text still match the field one for
  // one.
  if (gWin98Env) t.replace("\r\n", "  ");
  else t.replace('\r', ' ');
  t = DictEncoding().Convert(t);
  // The separator set is built once for each encoding object (pointer compare) and reused until
  // DictEncoding() returns a different one.
  static const fw::TextEncoding* cachedFor = nullptr;
  static QString separators;
  if (cachedFor != &DictEncoding()) {
    cachedFor = &DictEncoding();
    separators = Separators(DictEncoding());
  }
  for (QChar& c : t) {
    // The apostrophe splits words only when RedozUvudori_foreignApostrophe is set.
    if (separators.contains(c) || (RedozUvudori_foreignApostrophe && c == '\'')) c = ' ';
  }
  return t;
}

bool wordSpelledWrong(const QString& word, bool suggestions) {
  // Empty words and single characters never count as misspelt, and neither does anything while no
  // dictionary is open.
  if (word.isEmpty() || !RedozUvudoriDB || word.size() < 2) return false;
  // Also never misspelt: a word that fw::ValOf reads as non-zero, any word holding '0', and any
  // word holding "--".
  if (fw::ValOf(View(word)) != 0 || word.contains('0') || word.contains("--")) return false;
  // The user's words are tried first. Then one base list is chosen by the word's length and the
  // first character of the lowered key; when there is no such list, the word counts as misspelt.
  const QString key = DictEncoding().Convert(word).toLower();
  speller::WordStore& store = speller::Store();
  if (store.UserWords().HoldsLowered(View(key))) return false;
  const speller::WordList* list = store.List(speller::ListName(int(word.size()), key.front().unicode(), true));
  if (list && list->HoldsLowered(View(key))) return false;
  if (suggestions) getSuggestions(word);
  return true;
}

namespace {

// The pieces of a prepared text between single blanks: start and length of each.
std::vector<std::pair<int, int>> Pieces(const QString& prepared) {
  std::vector<std::pair<int, int>> pieces;
  int start = 0;
  // i runs to the size inclusive so that the last piece is closed: "ab  c" gives (0,2), (3,0),
  // (4,1), and an empty text gives one empty piece, which wordSpelledWrong rejects.
  for (int i = 0; i <= int(prepared.size()); ++i) {
    if (i == int(prepared.size()) || prepared[i] == ' ') {
      pieces.emplace_back(start, i - start);
      start = i + 1;
    }
  }
  return pieces;
}

}  // namespace

void RedozUvudori_hiliteErrors() {
  if (RedozUvudori_fieldsToCheck.empty() || !RedozUvudoriDB) return;
  // Colouring moves selections, so the field's own check is off during the loop; it is set to
  // false afterwards, not restored to an earlier value.
  gDisableInlineChecking = true;
  for (fw::TextArea* field : RedozUvudori_fieldsToCheck) {
    const QString text = field->Text();
    if (text.isEmpty()) continue;
    const QString prepared = stripNonWordChars(text);
    std::vector<std::pair<int, int>> misspelt;
    for (const auto& [start, length] : Pieces(prepared))
      if (wordSpelledWrong(prepared.mid(start, length), false)) misspelt.emplace_back(start, length);
    // The text in its colour and the misspelt words in theirs, as one change of the field:
    // a change per word made the toolkit lay the text out again for each.
    field->SetRangeColors(RedozUvudori_textColor, misspelt, RedozUvudori_hiliteColor);
    // With the caret at the end in the standard colour, new typing is not coloured as an error.
    field->SetSelStart(int(text.size()));
    field->SetSelTextColor(RedozUvudori_textColor);
  }
  // The list is emptied only after colouring; the early return leaves it in place.
  RedozUvudori_fieldsToCheck.clear();
  gDisableInlineChecking = false;
}

void getThisWord() {
  const QString text = theField->Text();
  const int n = int(text.size());
  // A caret left one past the text (Backspace at a field's end) counts as at the end.
  originPos = std::clamp(originPos, 0, n);
  // Only 20 characters on each side are stripped. With originPos 50 in a text of 100, the window
  // is 30..70, and the piece offsets below are relative to w.
  const int w = std::max(originPos - 20, 0);
  const int end = std::min(originPos + 20, n);
  const QString prepared = stripNonWordChars(text.mid(w, end - w));
  for (const auto& [offset, length] : Pieces(prepared)) {
    // The first piece whose end reaches the caret is selected, so a caret just after a word picks
    // that word. In window "the cat", caret offset 3 picks "the" and offset 4 picks "cat".
    if (offset + length < originPos - w) continue;
    theField->SetSelStart(w + offset);
    theField->SetSelLength(length);
    break;
  }
  thisWord = theField->SelText();
}

bool RedozUvudori_isUppercase(const QString& text) {
  if (text.isEmpty()) return false;
  // Only the first UTF-16 unit is tested; 65..90 are ASCII A to Z.
  const int code = text.front().unicode();
  return (code >= 65 && code <= 90) || (code >= 132 && code <= 134) || (code >= 153 && code <= 155) ||
         code == 165;
}

void RedozUvudori_reset() {
  // Every module property returns to its declared start value, and the store is emptied, with a
  // null user dictionary in Mac OS Roman.
  RedozUvudoriDB.reset();
  RedozUvudoriUserDictLoc = fw::FolderItem();
  gDictEncoding = nullptr;
  RedozUvudori_hiliteColor = RedozUvudori_textColor = QColor::fromRgb(0);
  windowX = windowY = 0;
  RedozUvudori_fieldsToCheck.clear();
  RedozUvudori_stringsToCheck.clear();
  RedozUvudori_WindowParent = nullptr;
  RedozUvudori_checkedStrings.clear();
  RedozUvudori_wordSuggestions.clear();
  initialSuggestions.clear();
  RedozUvudori_maxSuggestions = 0;
  RedozUvudori_faster = RedozUvudoriDebug = RedozUvudori_foreignApostrophe = false;
  gWin98Env = gDisableInlineChecking = gAudibleFeedback = gPreserveStyles = false;
  theField = nullptr;
  originPos = preCMselStart = 0;
  thisWord.clear();
  checkedStringText.clear();
  checkedStringWordStart = checkedStringWordEnd = checkedStringWordNum = 0;
  ignoreList.clear();
  speller::Store().Clear();
  speller::Store().SetUserDictionary(fw::FolderItem(), MacRoman());
}
