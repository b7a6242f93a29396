#pragma once
// What the terminology library and the narrative review window share: a title (term)
// field and a text field with their large copies, the Lock/Unlock toggle with New,
// Update and Delete, reading both fields aloud, and a connection opened anew.

#include <QString>

#include "framework/Controls.h"
#include "framework/Database.h"

namespace terms {

struct LibraryEditing {
  fw::TextArea* title = nullptr;
  fw::TextArea* text = nullptr;
  fw::Label* titleCopy = nullptr;
  fw::Label* textCopy = nullptr;
  fw::PushButton* lockButton = nullptr;
  fw::PushButton* newButton = nullptr;
  fw::PushButton* updateButton = nullptr;
  fw::PushButton* deleteButton = nullptr;
  fw::TextField* count = nullptr;
  fw::TextField* mode = nullptr;

  // The fields and their copies show a title and its text.
  void Show(const QString& titleText, const QString& textText) const;
  void SwitchButtons(bool newOn, bool updateOn, bool deleteOn) const;
  // "Unlock" makes both fields editable and enables the three buttons, "Lock" the reverse.
  void ToggleLock() const;
  // New: counted at once, the fields and copies emptied, the focus in the title, the mode
  // "New". Nothing is written.
  void StartNew() const;
  // A key released in the text field: its copy follows, Update alone is enabled.
  void TextKeyUp() const;
  // Stops any speech, then reads the title and the text as they stand.
  void ReadAloud() const;
  bool AddMode() const;
  // Update in the add mode: the title and text, trimmed, stored as a new row of the
  // table; the list gets the title as typed at its end. False when it could not be
  // stored (the student is told with the one write-failed message and nothing changes).
  bool Add(fw::Database& db, const QString& table, const QString& titleColumn, const QString& textColumn,
           fw::ListBox* list) const;
};

// A new connection to the study database in place of db's (on failure the message, and
// the program quits).
void Reconnect(fw::Database& db);

inline const QString kNewMode = QStringLiteral("New");

}  // namespace terms
