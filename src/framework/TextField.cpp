// Single-line text fields.

#include "framework/TextField.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "framework/App.h"
#include "framework/ControlWidgets.h"
#include "framework/Printing.h"

namespace fw {

static QLineEdit* LE(QWidget* w) { return static_cast<QLineEdit*>(w); }

// A single-line field that takes a text set while it was hidden before it is first shown.
class TextFieldWidget : public QLineEdit {
 public:
  explicit TextFieldWidget(TextField* owner) : mOwner(owner) {}
  void showEvent(QShowEvent* e) override {
    mOwner->ShowPendingText();
    QLineEdit::showEvent(e);
  }
  // The field's widget for a step that works on its text: a pending text first.
  QLineEdit* Editor() {
    mOwner->ShowPendingText();
    return this;
  }
  // The same for a step that may edit the text (see TextField::mMayHaveHistory).
  QLineEdit* EditorForChange() {
    Editor();
    mOwner->mMayHaveHistory = true;
    return this;
  }

 private:
  TextField* mOwner;
};

static TextFieldWidget* TFW(QWidget* w) { return static_cast<TextFieldWidget*>(w); }

static bool HasLineEnd(const QString& t) { return t.contains(u'\r') || t.contains(u'\n'); }

// A text as a single-line field shows it: each line end (CR, LF or both) as one space.
static QString OnOneLine(const QString& t) {
  if (!HasLineEnd(t)) return t;  // most texts have none
  QString flat = t;
  flat.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
  return flat;
}

TextField::TextField() : TextEdit(new TextFieldWidget(this)) {
  auto* e = LE(mWidget);
  // A field without a limit of its own takes the whole text (the toolkit's default cuts
  // it at 32767 characters).
  e->setMaxLength(kNoLengthLimit);
  QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString& t) {
    if (RefusesChange()) {
      // The field shows its own text again; nothing changed, no TextChange.
      QSignalBlocker block(mWidget);
      mPending = false;
      LE(mWidget)->setText(OnOneLine(mText).left(LE(mWidget)->maxLength()));
      PutCaretBack();
      return;
    }
    mMayHaveHistory = true;
    mText = t;
    EventArgs a;
    RaiseFromUser(events::kTextChange, a);
  });
  WatchSelection();
}

QString TextField::Text() const {
  // A single-line field shows line ends as spaces but keeps the text as set.
  QString shown = Shown();
  if (!HasLineEnd(mText)) return shown;
  return OnOneLine(mText) == shown ? mText : shown;
}

void TextField::SetText(const QString& t) {
  QString before = Text();
  ChangeText(
      [&] {
        mText = t;
        const QString flat = OnOneLine(t);
        const bool shown = mWidget->isVisible();
        if (!shown || PrintJob::Running()) {
          // Hidden (many fields of the study window never show): the toolkit lays the
          // text out when the field is shown, not at every set. Shown while a print job
          // runs: when the job ends (ShowHeldTexts).
          mPending = true;
          mPendingShown = flat.left(LE(mWidget)->maxLength());
          if (shown) HoldField(this);
          return;
        }
        mPending = false;
        if (SettingLeavesAsIs(flat)) return;
        LE(mWidget)->setText(flat);
        mMayHaveHistory = false;
      },
      before);
  NoteSelection(true);
}

void TextField::ShowPendingText() {
  if (!mPending) return;
  mPending = false;
  if (SettingLeavesAsIs(mPendingShown)) return;
  QSignalBlocker block(mWidget);
  LE(mWidget)->setText(mPendingShown);
  mMayHaveHistory = false;
  KeepCaret();
}

QString TextField::Shown() const { return mPending ? mPendingShown : LE(mWidget)->text(); }

// Setting a text puts the caret at its end, drops the selection and the undo history and
// clears the modified flag. A field that shows that very text in that very state, and has
// no focus (nothing of the input method to reset), would come out of it unchanged: the
// toolkit's cost of laying the text out again is all it would add. Many hidden fields of
// the study window receive the same text at every question.
bool TextField::SettingLeavesAsIs(const QString& flat) const {
  const auto* e = LE(mWidget);
  return !mMayHaveHistory && e->text() == flat && e->cursorPosition() == flat.size() && !e->hasSelectedText() &&
         !e->isModified() && !e->isUndoAvailable() && !e->isRedoAvailable() && e->echoMode() == QLineEdit::Normal &&
         e->inputMask().isEmpty() && !e->hasFocus();
}

// A text waiting to be shown stands as a set leaves it: the caret at its end, nothing
// selected.
int TextField::SelStart() const {
  if (mPending) return int(mPendingShown.size());
  auto* e = LE(mWidget);
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TextField::SetSelStart(int s) { TFW(mWidget)->Editor()->setCursorPosition(s); }
int TextField::SelLength() const { return mPending ? 0 : int(LE(mWidget)->selectedText().size()); }
void TextField::SetSelLength(int n) {
  QLineEdit* e = TFW(mWidget)->Editor();
  e->setSelection(SelStart(), n);
}
void TextField::SetSelText(const QString& t) {
  CodeEdit own(this);
  TFW(mWidget)->EditorForChange()->insert(t);
}
void TextField::SetMaximumCharactersAllowed(int n) {
  mMaxChars = n;
  TFW(mWidget)->Editor()->setMaxLength(n > 0 ? n : kNoLengthLimit);
}
bool TextField::ReadOnly() const { return LE(mWidget)->isReadOnly(); }
void TextField::SetReadOnly(bool r) { LE(mWidget)->setReadOnly(r); }
void TextField::SetAlignment(int a) {
  mAlignment = a;
  LE(mWidget)->setAlignment(HAlign(a) | Qt::AlignVCenter);
}
void TextField::Copy() { TFW(mWidget)->Editor()->copy(); }
// Paste, Cut and Undo are the student's editing commands (the Edit menu, a window's own
// button): they do nothing to a read-only field.
void TextField::Paste() {
  if (!ReadOnly()) TFW(mWidget)->EditorForChange()->paste();
}
void TextField::Cut() {
  if (!ReadOnly()) TFW(mWidget)->EditorForChange()->cut();
}
void TextField::SelectAll() { TFW(mWidget)->Editor()->selectAll(); }
void TextField::Undo() {
  if (!ReadOnly()) TFW(mWidget)->EditorForChange()->undo();
}

// ---- the selection-change event ---------------------------------------------------------
// One SelChange after every change of the caret or the selection, by the user or by code,
// and after code has set the text.

void TextField::WatchSelection() {
  auto* e = static_cast<QLineEdit*>(mWidget.data());
  QObject::connect(e, &QLineEdit::cursorPositionChanged, e, [this] {
    KeepCaret();
    NoteSelection(false);
  });
  QObject::connect(e, &QLineEdit::selectionChanged, e, [this] {
    KeepCaret();
    NoteSelection(false);
  });
}

// The toolkit tells of a change of the text before it tells of the caret it moved, so
// what was kept here is still the caret and the selection from before the change.
void TextField::KeepCaret() {
  const auto* e = LE(mWidget);
  mCaret = e->cursorPosition();
  mAnchor = !e->hasSelectedText() ? mCaret : mCaret == e->selectionStart() ? e->selectionEnd() : e->selectionStart();
}

void TextField::PutCaretBack() {
  auto* e = LE(mWidget);
  const int length = int(e->text().size());
  const int caret = std::clamp(mCaret, 0, length), anchor = std::clamp(mAnchor, 0, length);
  if (caret == anchor) e->setCursorPosition(caret);
  else e->setSelection(anchor, caret - anchor);
  KeepCaret();
}

void TextField::NoteSelection(bool textSet) {
  const int start = SelStart(), length = SelLength();
  if (!textSet && start == mLastSelStart && length == mLastSelLength) return;
  mLastSelStart = start;
  mLastSelLength = length;
  EventArgs a;
  RaiseFromUser(events::kSelChange, a);
}

}  // namespace fw
