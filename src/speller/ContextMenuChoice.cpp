// A spelling choice from a text area's context menu, carried out on the word under the
// click (theField's selection).

#include "framework/Controls.h"
#include "framework/Dialogs.h"
#include "speller/RedozUvudori.h"
#include "speller/WordStore.h"

namespace {
bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

void RedozUvudori_CMreplace(const QString& choice) {
  if (!theField) return;
  gDisableInlineChecking = true;
  if (!SameText(choice, "no suggestions") && !SameText(choice, "no spelling error")) {
    // The word takes the standard colour; a replacement takes it from the word.
    theField->SetSelTextColor(fw::TextArea::SystemTextColor());
    if (SameText(choice, "Learn")) {
      if (RedozUvudoriUserDictLoc.IsNull()) {
        fw::MsgBox("The user dictionary could not be found. The word has not been learned.");
      } else if (!fw::AppendTextLine(RedozUvudoriUserDictLoc, theField->SelText(), DictEncoding())) {
        fw::MsgBox("The user dictionary could not be opened. The word has not been learned.");
      } else {
        speller::Store().UserDictionaryChanged();
      }
    } else {
      // A correction is the spell checker's own edit, as a replacement in the spelling
      // dialog is: it replaces the word in a read-only area too.
      theField->SetSelText(choice);
    }
    theField->SetSelTextColor(fw::TextArea::SystemTextColor());
  }
  theField->SetSelStart(preCMselStart);
  theField->SetSelLength(0);
  gDisableInlineChecking = false;
}
