// The text area's styled selection colour and its selection-change event.

#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "framework/App.h"
#include "framework/Control.h"
#include "framework/ControlWidgets.h"

namespace fw {

static QTextEdit* Edit(QWidget* w) { return static_cast<QTextEdit*>(w); }

void TextArea::WatchSelection() {
  auto* e = Edit(mWidget);
  // The caret and the selection move together; one change raises one SelChange, also
  // when code moves them.
  auto changed = [this] {
    const QTextCursor c = Edit(mWidget)->textCursor();
    if (c.anchor() == mLastAnchor && c.position() == mLastPosition) return;
    mLastAnchor = c.anchor();
    mLastPosition = c.position();
    EventArgs a;
    RaiseFromUser("SelChange", a);
  };
  QObject::connect(e, &QTextEdit::selectionChanged, e, changed);
  QObject::connect(e, &QTextEdit::cursorPositionChanged, e, changed);
}

QColor TextArea::SelTextColor() const {
  const QTextCursor c = Editor()->textCursor();
  QTextCharFormat f;
  if (c.hasSelection()) {
    QTextCursor first(Editor()->document());
    first.setPosition(c.selectionStart() + 1);
    f = first.charFormat();
  } else {
    f = Editor()->currentCharFormat();
  }
  return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : TextColor();
}

// Whether every character of a short range shows the colour already, set as a colour of
// its own. Giving a range a format, even the one it has, makes the toolkit lay the whole
// paragraph out again (a pasted text of 100,000 characters is one paragraph) and keeps
// an undo step; the spelling check colours the word it left at every caret move.
bool HasOwnColor(const QTextDocument* doc, int start, int end, const QColor& color) {
  constexpr int kShort = 256;  // a longer range is coloured without looking
  if (end - start > kShort) return false;
  QTextCursor c(const_cast<QTextDocument*>(doc));
  for (int p = start; p < end; ++p) {
    c.setPosition(p + 1);  // the format of the character before the position
    const QTextCharFormat f = c.charFormat();
    if (!f.hasProperty(QTextFormat::ForegroundBrush)) return false;
    const QBrush b = f.foreground();
    if (b.style() != Qt::SolidPattern || b.color() != color) return false;
  }
  return true;
}

void TextArea::SetSelTextColor(const QColor& color) {
  // A colour is no change of the text: TextChange stays quiet.
  QSignalBlocker block(mWidget);
  QTextCharFormat f;
  f.setForeground(color);
  QTextCursor c = Editor()->textCursor();
  if (!c.hasSelection()) Editor()->mergeCurrentCharFormat(f);
  else if (!HasOwnColor(Editor()->document(), c.selectionStart(), c.selectionEnd(), color)) c.mergeCharFormat(f);
}

}  // namespace fw
