// The single-line field's selection-change event: one SelChange after every change of the
// caret or the selection, by the user or by code, and after code has set the text.

#include <QLineEdit>

#include "framework/App.h"
#include "framework/Control.h"

namespace fw {

void TextField::WatchSelection() {
  auto* e = static_cast<QLineEdit*>(mWidget.data());
  QObject::connect(e, &QLineEdit::cursorPositionChanged, e, [this] { NoteSelection(false); });
  QObject::connect(e, &QLineEdit::selectionChanged, e, [this] { NoteSelection(false); });
}

void TextField::NoteSelection(bool textSet) {
  const int start = SelStart(), length = SelLength();
  if (!textSet && start == mLastSelStart && length == mLastSelLength) return;
  mLastSelStart = start;
  mLastSelLength = length;
  EventArgs a;
  RaiseFromUser("SelChange", a);
}

}  // namespace fw
