// The text area's styled selection colour and its selection-change event.

#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>

#include "framework/App.h"
#include "framework/Control.h"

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
  const QTextCursor c = Edit(mWidget)->textCursor();
  QTextCharFormat f;
  if (c.hasSelection()) {
    QTextCursor first(Edit(mWidget)->document());
    first.setPosition(c.selectionStart() + 1);
    f = first.charFormat();
  } else {
    f = Edit(mWidget)->currentCharFormat();
  }
  return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : TextColor();
}

void TextArea::SetSelTextColor(const QColor& color) {
  // A colour is no change of the text: TextChange stays quiet.
  QSignalBlocker block(mWidget);
  QTextCharFormat f;
  f.setForeground(color);
  QTextCursor c = Edit(mWidget)->textCursor();
  if (c.hasSelection()) c.mergeCharFormat(f);
  else Edit(mWidget)->mergeCurrentCharFormat(f);
}

}  // namespace fw
