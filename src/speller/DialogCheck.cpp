// The walk of the dialog check. Positions are 0-based offsets into checkedStringText,
// the walked text with its separators blanked one for one, so that they are valid in the
// field or string itself. The walk goes from the last word to the first: a replacement
// of another length moves only text that has been walked already, and the positions
// stay valid without stripping the text again.

#include "speller/DialogCheck.h"

#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "framework/EventYield.h"
#include "framework/TextEncoding.h"
#include "framework/Window.h"
#include "speller/RedozUvudori.h"
#include "speller/RedozUvudoriInterfaceWnd.h"
#include "speller/WordStore.h"

namespace {

const QString kNoSuggestions = QStringLiteral("no suggestions");

bool gStepRunning = false;

RedozUvudoriInterfaceWnd& Dialog() { return fw::Get<RedozUvudoriInterfaceWnd>(); }

// A word is on show while either list still holds the text under way.
bool WordOnShow() { return !RedozUvudori_fieldsToCheck.empty() || !RedozUvudori_stringsToCheck.empty(); }

void StartText(const QString& text) {
  checkedStringText = stripNonWordChars(text);
  checkedStringWordEnd = int32_t(checkedStringText.size());
  // Fields separated by single blanks: two blanks in a row enclose an empty word.
  checkedStringWordNum = checkedStringText.isEmpty() ? 0 : int32_t(checkedStringText.count(' ') + 1);
}

// Reads the current word (the one ending at checkedStringWordEnd) and tells whether it is
// to be presented.
bool InspectWord() {
  const int end = checkedStringWordEnd;
  const int start = end <= 0 ? 0 : int(checkedStringText.lastIndexOf(' ', end - 1)) + 1;
  thisWord = checkedStringText.mid(start, end - start);
  checkedStringWordStart = checkedStringWordEnd - int32_t(thisWord.size());
  return wordSpelledWrong(thisWord, false) && !ignoringWord(thisWord);
}

void Advance() {
  checkedStringWordEnd = checkedStringWordStart - 1;  // over the blank before the word
  checkedStringWordNum -= 1;
}

// Moves a field's selection without the field's own check as the user types.
template <class F>
void Quietly(F fn) {
  const bool was = gDisableInlineChecking;
  gDisableInlineChecking = true;
  fn();
  gDisableInlineChecking = was;
}

void SelectWord(fw::TextArea* field) {
  Quietly([field] {
    field->SetSelStart(checkedStringWordStart);
    field->SetSelLength(int(thisWord.size()));
  });
}

// Puts a text in place of the word on show: in the field under way (in the standard
// colour, which takes the highlight off the word) or in the string under way.
void PutInPlace(const QString& text) {
  if (RedozUvudori_fieldsToCheck.empty()) {
    QString& s = RedozUvudori_stringsToCheck.first();
    s = s.left(checkedStringWordStart) + text + s.right(s.size() - checkedStringWordEnd);
    return;
  }
  fw::TextArea* field = RedozUvudori_fieldsToCheck.front();
  Quietly([&] {
    field->SetSelStart(checkedStringWordStart);
    field->SetSelLength(int(thisWord.size()));
    field->SetSelTextColor(RedozUvudori_textColor);
    field->SetSelText(text);
  });
}

void Present(int before, int after) {
  RedozUvudoriInterfaceWnd& dlg = Dialog();
  dlg.gLoadingLst = true;
  dlg.theWordEF->SetText(thisWord);
  // The excerpt starts at the 1-based position s; a start of 0 reads from the first
  // character, as 1 does. Dots stand at both ends every time.
  const int s = std::max(int(checkedStringWordStart) - before, 0);
  const int n = std::min(int(thisWord.size()) + after, int(checkedStringText.size()));
  dlg.contextFld->SetText("..." + checkedStringText.mid(std::max(s, 1) - 1, n) + "...");
  getSuggestions(thisWord);
  dlg.suggestionsLst->DeleteAllRows();
  if (RedozUvudori_wordSuggestions.isEmpty()) {
    dlg.suggestionsLst->AddRow(kNoSuggestions);
  } else {
    for (const QString& suggestion : RedozUvudori_wordSuggestions) {
      dlg.suggestionsLst->AddRow(suggestion);
      fw::YieldToEventLoop();
    }
  }
  dlg.gLoadingLst = false;
  dlg.toggleControlEnable(true);
}

// Walks the fields; true when a word is on show at the end.
bool WalkFields(RedozUvudoriInterfaceWnd& dlg) {
  dlg.toggleControlEnable(false);
  dlg.replacementEF->SetText("");
  auto& fields = RedozUvudori_fieldsToCheck;
  if (checkedStringText.isEmpty()) StartText(fields.front()->Text());
  for (;;) {
    if (checkedStringWordNum == 0) {
      fields.erase(fields.begin());
      if (fields.empty()) {
        checkedStringText.clear();
        return false;
      }
      StartText(fields.front()->Text());
      fw::YieldToEventLoop();
      continue;
    }
    if (InspectWord()) {
      Present(20, 40);
      SelectWord(fields.front());
      return true;
    }
    Advance();
    fw::YieldToEventLoop();
  }
}

void WalkStrings(RedozUvudoriInterfaceWnd& dlg) {
  auto& strings = RedozUvudori_stringsToCheck;
  if (checkedStringText.isEmpty()) {
    StartText(strings.first());
    RedozUvudori_checkedStrings.clear();
  }
  for (;;) {
    if (checkedStringWordNum == 0) {
      RedozUvudori_checkedStrings.append(strings.takeFirst());
      if (strings.isEmpty()) {
        checkedStringText.clear();
        dlg.completeSpelling();
        return;
      }
      StartText(strings.first());
      fw::YieldToEventLoop();
      continue;
    }
    if (InspectWord()) {
      Present(25, 50);
      return;
    }
    Advance();
    fw::YieldToEventLoop();
  }
}

}  // namespace

bool spellStepRunning() { return gStepRunning; }

void RedozUvudori_checkSpelling() {
  RedozUvudori_checkedStrings.clear();
  // The dialog lives inside one handler from its creation to its close, so that a dialog
  // closed by its own Open is still there to be asked.
  fw::App::Instance().Raise([] {
    RedozUvudoriInterfaceWnd& dlg = fw::Get<RedozUvudoriInterfaceWnd>();
    if (RedozUvudori_WindowParent)
      dlg.ShowModalWithin(RedozUvudori_WindowParent);
    else
      dlg.ShowModal();
    return true;
  });
}

void checkSpellingWithDialog() {
  RedozUvudoriInterfaceWnd& dlg = Dialog();
  if (!RedozUvudoriDB) {
    dlg.toggleProgress(false);
    return;
  }
  if (gStepRunning) return;  // one step at a time
  struct Running {
    Running() { gStepRunning = true; }
    ~Running() { gStepRunning = false; }
  } running;
  dlg.toggleProgress(true);
  const bool shown = !RedozUvudori_fieldsToCheck.empty() && WalkFields(dlg);
  if (!shown) {
    if (!RedozUvudori_stringsToCheck.isEmpty()) {
      WalkStrings(dlg);
    } else if (RedozUvudori_fieldsToCheck.empty()) {
      checkedStringText.clear();
      dlg.completeSpelling();
    }
  }
  dlg.toggleProgress(false);
}

bool ignoringWord(const QString& word) {
  for (const QString& entry : ignoreList) {
    if (entry.compare(word, Qt::CaseInsensitive) == 0) return true;
    fw::YieldToEventLoop();
  }
  return false;
}

void replaceWord(const QString& replacement) {
  if (gStepRunning || !WordOnShow()) return;
  fw::TextArea* field = RedozUvudori_fieldsToCheck.empty() ? nullptr : RedozUvudori_fieldsToCheck.front();
  // With styles kept, the replacement takes the style of the word's first character.
  const bool keepStyle = gPreserveStyles && field;
  const fw::CharStyle style = keepStyle ? fw::StyleAt(*field, checkedStringWordStart) : fw::CharStyle{};
  PutInPlace(replacement);
  if (keepStyle) fw::SetRangeStyle(*field, checkedStringWordStart, int(replacement.size()), style);
  Advance();
  checkSpellingWithDialog();
}

void skipWord() {
  if (gStepRunning || !WordOnShow()) return;
  Advance();
  checkSpellingWithDialog();
}

void ignoreWord() {
  if (gStepRunning || !WordOnShow()) return;
  ignoreList.append(thisWord);
  Advance();
  checkSpellingWithDialog();
}

void addWord(const QString& word) {
  if (gStepRunning || !WordOnShow()) return;
  if (RedozUvudoriDB) {
    if (!RedozUvudoriUserDictLoc.IsNull() && fw::AppendTextLine(RedozUvudoriUserDictLoc, word, DictEncoding()))
      speller::Store().UserDictionaryChanged();
    else
      fw::MsgBox("The user dictionary could not be opened. The word has not been learned.");
  }
  PutInPlace(word);
  Advance();
  checkSpellingWithDialog();
}

void endSpellCheck() {
  RedozUvudori_fieldsToCheck.clear();
  if (!RedozUvudori_stringsToCheck.isEmpty()) RedozUvudori_checkedStrings.append(RedozUvudori_stringsToCheck.first());
  checkedStringText.clear();
  RedozUvudori_stringsToCheck.clear();
}
