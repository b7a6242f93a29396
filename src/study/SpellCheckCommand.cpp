// The spell-check command: the Spell button and Edit > Spell Check walk the question, the
// four answers and the notes, in this order, in the Spell Check dialog.

#include "speller/DialogCheck.h"
#include "speller/RedozUvudori.h"
#include "study/frmMain.h"

void frmMain::CheckSpellingOfQuestion() {
  for (fw::TextArea* field : {txtQuestion, txtA, txtB, txtC, txtD, txtNotes})
    RedozUvudori_fieldsToCheck.push_back(field);
  RedozUvudori_checkSpelling();
}

bool frmMain::cmdSpell_Action(fw::EventArgs&) {
  CheckSpellingOfQuestion();
  return false;
}

bool frmMain::_SpellCheck_Action() {
  CheckSpellingOfQuestion();
  return false;
}
