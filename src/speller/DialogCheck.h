#pragma once
// The dialog check: the module walks the fields of RedozUvudori_fieldsToCheck, then the
// strings of RedozUvudori_stringsToCheck, each from its last word to its first, and shows
// every misspelt word in the modal Spell Check dialog (RedozUvudoriInterfaceWnd). Each
// step resumes at the module's walk position; the dialog's buttons act on the word on
// show and take the next step.

#include <QString>

// Runs one dialog check over the listed fields and strings; returns when the dialog has
// closed, with both lists empty and the walked strings in RedozUvudori_checkedStrings.
void RedozUvudori_checkSpelling();

// One step: finds and presents the next misspelt word, or finishes the check.
void checkSpellingWithDialog();
// The user's answers to the word on show; each advances and takes the next step.
void replaceWord(const QString& replacement);
void skipWord();
void ignoreWord();
void addWord(const QString& word);
// True when the word is on the ignore list.
bool ignoringWord(const QString& word);
// Clears the walk when the dialog closes.
void endSpellCheck();

// True while a step runs: the dialog's answers and its closing wait for the step's end
// (a step yields to the event loop between words).
bool spellStepRunning();
