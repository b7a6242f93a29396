/*
 * Carries out the edit steps shared through LibraryEditing's controls: filling both fields and
 * their copies, enabling New, Update and Delete, the lock toggle, starting a new entry, reading
 * aloud and inserting a row. The lock button's caption holds the lock state, and the mode field
 * holds kNewMode while adding.
 */
#include "terms/LibraryEditing.h"

#include "data/StudyDatabase.h"
#include "framework/Dialogs.h"
#include "framework/Speech.h"
#include "study/Scoring.h"

namespace terms {

namespace {
const QString kUnlockCaption = QStringLiteral("Unlock");
}

void LibraryEditing::Show(const QString& titleText, const QString& textText) const {
  title->SetText(titleText);
  text->SetText(textText);
  titleCopy->SetText(titleText);
  textCopy->SetText(textText);
}

void LibraryEditing::SwitchButtons(bool newOn, bool updateOn, bool deleteOn) const {
  newButton->SetEnabled(newOn);
  updateButton->SetEnabled(updateOn);
  deleteButton->SetEnabled(deleteOn);
}

void LibraryEditing::ToggleLock() const {
  // The caption names what a press does: reading "Unlock" makes unlock true, so both fields become
  // writable and the caption turns to "Lock"; the next press reverses all three.
  const bool unlock = study::SameText(lockButton->Caption(), kUnlockCaption);
  title->SetReadOnly(!unlock);
  text->SetReadOnly(!unlock);
  lockButton->SetCaption(unlock ? QStringLiteral("Lock") : kUnlockCaption);
  SwitchButtons(unlock, unlock, unlock);
}

void LibraryEditing::StartNew() const {
  count->SetText(study::Incremented(count->Text()));
  SwitchButtons(false, true, false);
  title->SetFocus();
  Show("", "");
  mode->SetText(kNewMode);
}

void LibraryEditing::TextKeyUp() const {
  textCopy->SetText(text->Text());
  SwitchButtons(false, true, false);
}

void LibraryEditing::ReadAloud() const {
  fw::Speak(" ", true);
  fw::Speak(title->Text() + " !", false);
  fw::Speak(text->Text() + " .", false);
}

bool LibraryEditing::AddMode() const { return study::SameText(mode->Text(), kNewMode); }

void Reconnect(fw::Database& db) {
  fw::Database fresh;
  // The new connection is opened first and only then assigned over db.
  data::OpenStudyDatabase(fresh);
  db = fresh;
}

bool LibraryEditing::Add(fw::Database& db, const QString& table, const QString& titleColumn,
                         const QString& textColumn, fw::ListBox* list) const {
  fw::DatabaseRecord row;
  row.Column(titleColumn, title->Text().trimmed());
  row.Column(textColumn, text->Text().trimmed());
  // The list and buttons change only after StoreWhole reports the insert stored, so a failed write
  // leaves both as they were.
  if (!fw::StoreWhole(db, [&] { return db.InsertRecord(table, row); })) return false;
  list->AddRow(title->Text());
  SwitchButtons(true, false, true);
  return true;
}

}  // namespace terms
