// Multi-line text areas.

#include "framework/TextArea.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "framework/App.h"
#include "framework/ControlWidgets.h"
#include "framework/LineEnds.h"
#include "framework/Menu.h"
#include "framework/Printing.h"

namespace fw {

// Whether every character of a short range shows the colour already, set as a colour of
// its own. Giving a range a format, even the one it has, makes the toolkit lay the whole
// paragraph out again (a pasted text of 100,000 characters is one paragraph) and keeps
// an undo step; the spelling check colours the word it left at every caret move.
static bool HasOwnColor(const QTextDocument* doc, int start, int end, const QColor& color) {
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

static QTextEdit* TE(QWidget* w) { return static_cast<QTextEdit*>(w); }

// The toolkit wraps a line at a word's end, and inside a word only where the word alone
// is wider than the line; to find that out it measures the rest of the word again for
// every line it fills, so a word of n characters takes time n² to lay out: one pasted
// word of 100,000 characters took seconds, and so did every key after it (each key lays
// its paragraph out again). A word this long is wider than a line of any area and broken
// inside in either mode, so while the text holds one the area breaks its lines anywhere,
// which measures each line once and shows that word in the same lines. Ordinary words
// of such a text may then break inside too; a text without one wraps at words as ever.
// The longest run wrapped at words is OverlongRuns::kLongest.
//
// Chooses the wrap mode for what the document now holds. Run when its characters change:
// the toolkit tells of a change before it lays the change out, so a pasted or set text
// is laid out once, in the mode it gets here. Only the runs the change touches are read
// (OverlongRuns); a change of formats alone reads nothing.
void TextArea::FitWrapModeToWords(int position, int removed, int added) {
  if (mFormatEdits > 0) return;
  auto* e = TE(mWidget);
  mLongRuns.Changed(e->document(), position, removed, added);
  const auto mode = mLongRuns.Any() ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (e->wordWrapMode() != mode) e->setWordWrapMode(mode);
}

// A text area whose contextual menu the window can build (ConstructContextualMenu, shown
// when the handler answers true) and answer (ContextualMenuAction); without a handler the
// toolkit's editing menu shows.
class TextAreaWidget : public QTextEdit {
 public:
  explicit TextAreaWidget(TextArea* owner) : mOwner(owner) {}
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!mOwner->IsWired(events::kConstructContextualMenu)) {
      QTextEdit::contextMenuEvent(e);
      return;
    }
    // A closed window's area, still there until the window is deleted, runs no handler.
    if (Control::Watch(mOwner).Ended()) return;
    MenuItem root("ContextMenu", "");
    EventArgs a;
    a.item = &root;
    a.x = e->pos().x();
    a.y = e->pos().y();
    // A handler may close the window: then no menu shows.
    const Control::Watch owner(mOwner);
    const bool show =
        App::Instance().Dispatch([&] { return mOwner->Raise(events::kConstructContextualMenu, a); });
    if (!show || owner.Ended() || root.Count() == 0) return;
    root.Popup(this, e->pos().x(), e->pos().y(), [this, &owner](MenuItem* chosen) {
      // The window may have closed while its menu was open (a timer's action).
      if (owner.Ended()) return;
      EventArgs b;
      b.item = chosen;
      App::Instance().Dispatch([&] { return mOwner->Raise(events::kContextualMenuAction, b); });
    });
  }
  // A paste or drop of data without any format (the desktop's clipboard when nothing was
  // ever copied) inserts nothing; the toolkit's own code would read past its empty list of
  // formats.
  void insertFromMimeData(const QMimeData* source) override {
    if (!source || source->formats().isEmpty()) return;
    QTextEdit::insertFromMimeData(source);
  }

 private:
  TextArea* mOwner;
};

TextArea::TextArea() : TextEdit(new TextAreaWidget(this)) {
  auto* e = TE(mWidget);
  e->setAcceptRichText(false);
  e->setTabChangesFocus(true);
  QObject::connect(e->document(), &QTextDocument::contentsChange, e,
                   [this](int position, int removed, int added) { FitWrapModeToWords(position, removed, added); });
  // The document tells of a change before the toolkit moves the caret or the scroll bars
  // for it: a change a read-only area refuses is noted there, with where the area was
  // scrolled to.
  QObject::connect(e->document(), &QTextDocument::contentsChange, e, [this] {
    if (mOutsideChange || !RefusesChange()) return;
    mOutsideChange = true;
    NoteShownScroll();
  });
  QObject::connect(e, &QTextEdit::textChanged, e, [this] {
    QTextDocument* doc = TE(mWidget)->document();
    if (RefusesChange()) {
      TakeBackOutsideChange();
      return;
    }
    mOwnUndoSteps = doc->availableUndoSteps();
    EventArgs a;
    RaiseFromUser(events::kTextChange, a);
  });
  WatchSelection();
}

// What came from outside is taken back, step by step (a replacement comes as a removal
// and an insertion), which brings back the colours and styled runs of what it removed.
// An insertion that continues the last edit is merged into that edit's undo step: where
// the steps do not reach the area's own text, only the characters that differ from it
// are put back, so the rest keeps its formats, and the refused text is no longer one
// undo away. The caret, the selection and the scroll position are then those the area
// showed. Nothing changed, no TextChange and no SelChange.
void TextArea::TakeBackOutsideChange() {
  auto* e = TE(mWidget);
  QTextDocument* doc = e->document();
  if (!mOutsideChange) NoteShownScroll();
  {
    CodeEdit own(this);
    QSignalBlocker block(mWidget);
    while (doc->availableUndoSteps() > mOwnUndoSteps && doc->isUndoAvailable()) doc->undo();
    doc->clearUndoRedoStacks(QTextDocument::RedoStack);
    const QString now = doc->toRawText();
    if (now != mOwnText) {
      const qsizetype most = std::min(now.size(), mOwnText.size());
      qsizetype head = 0;
      while (head < most && now[head] == mOwnText[head]) ++head;
      qsizetype tail = 0;
      while (tail < most - head && now[now.size() - 1 - tail] == mOwnText[mOwnText.size() - 1 - tail]) ++tail;
      QTextCursor differing(doc);
      differing.setPosition(int(head));
      differing.setPosition(int(now.size() - tail), QTextCursor::KeepAnchor);
      differing.insertText(mOwnText.mid(head, mOwnText.size() - tail - head));
      doc->clearUndoRedoStacks();
    }
    const int end = doc->characterCount() - 1;
    QTextCursor caret = e->textCursor();
    caret.setPosition(std::clamp(mShownAnchor, 0, end));
    caret.setPosition(std::clamp(mShownPosition, 0, end), QTextCursor::KeepAnchor);
    e->setTextCursor(caret);  // scrolls to the caret
    e->horizontalScrollBar()->setValue(mShownScrollX);
    e->verticalScrollBar()->setValue(mShownScrollY);
  }
  mOutsideChange = false;
}

void TextArea::NoteShownScroll() {
  mShownScrollX = TE(mWidget)->horizontalScrollBar()->value();
  mShownScrollY = TE(mWidget)->verticalScrollBar()->value();
}

void TextArea::NoteShownCaret() {
  const QTextCursor c = TE(mWidget)->textCursor();
  mShownAnchor = c.anchor();
  mShownPosition = c.position();
}

QString TextArea::Text() const {
  if (mHeld) return TextAsReported(mHeldShown);
  QString t = TE(mWidget)->toPlainText();
  t.replace(QChar::ParagraphSeparator, '\r');
  t.replace(QChar::LineSeparator, '\r');
  t.replace('\n', '\r');
  return t;
}

// An empty area set empty again comes out as it was when nothing of a set's work is left
// to do: nothing to undo or redo (every change of the text or of its formats, spelling
// marks included, leaves a step), not modified, nothing selected, no focus. The study
// window's notes are empty for most questions.
static bool EmptyAsASetLeavesIt(const QTextEdit* e) {
  const QTextDocument* d = e->document();
  return d->isEmpty() && !d->isUndoAvailable() && !d->isRedoAvailable() && !d->isModified() &&
         !e->textCursor().hasSelection() && !e->hasFocus();
}

void TextArea::SetText(const QString& t) {
  QString before = Text();
  ChangeText(
      [&] {
        const QString shown = WithLineBreaks(t);
        if (PrintJob::Running()) {
          // The toolkit gets the text when the job ends (ShowHeldTexts).
          mHeld = true;
          mHeldShown = shown;
          HoldArea(this);
          return;
        }
        mHeld = false;
        if (shown.isEmpty() && EmptyAsASetLeavesIt(TE(mWidget))) return;
        TE(mWidget)->setPlainText(shown);
      },
      before);
  NoteOwnText();
}

void TextArea::NoteOwnText() {
  // Only a read-only area refuses changes; the text is noted when it becomes one. A text
  // held during a print job is noted when the area takes it (ShowHeldText).
  if (mHeld || !TE(mWidget)->isReadOnly()) return;
  mOwnText = TE(mWidget)->document()->toRawText();
}

void TextArea::AppendText(const QString& t) {
  CodeEdit own(this);
  QString before = Text();
  ChangeText(
      [&] {
        QTextCursor c = Editor()->textCursor();
        c.movePosition(QTextCursor::End);
        c.insertText(WithLineBreaks(t));
      },
      before);
  NoteOwnText();
}

int TextArea::SelStart() const { return Editor()->textCursor().selectionStart(); }
void TextArea::SetSelStart(int s) {
  QTextCursor c = Editor()->textCursor();
  c.setPosition(std::clamp(s, 0, int(Editor()->toPlainText().size())));
  Editor()->setTextCursor(c);
}
int TextArea::SelLength() const {
  QTextCursor c = Editor()->textCursor();
  return c.selectionEnd() - c.selectionStart();
}
void TextArea::SetSelLength(int n) {
  QTextCursor c = Editor()->textCursor();
  int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + n, 0, int(Editor()->toPlainText().size())), QTextCursor::KeepAnchor);
  Editor()->setTextCursor(c);
}
void TextArea::SetSelText(const QString& t) {
  {
    CodeEdit own(this);
    Editor()->textCursor().insertText(WithLineBreaks(t));
  }
  NoteOwnText();
}
void TextArea::SetMaximumCharactersAllowed(int n) { mMaxChars = n; }
bool TextArea::ReadOnly() const { return Editor()->isReadOnly(); }
void TextArea::SetReadOnly(bool r) {
  Editor()->setReadOnly(r);
  NoteOwnText();
}
void TextArea::SetAlignment(int a) {
  CodeEdit own(this);
  FormatEdit formats(this);
  mAlignment = a;
  Editor()->setAlignment(HAlign(a));
}
void TextArea::Copy() { Editor()->copy(); }
// Paste, Cut and Undo are the student's editing commands (the Edit menu, a window's own
// button): they do nothing to a read-only area.
void TextArea::Paste() {
  if (!ReadOnly()) Editor()->paste();
}
void TextArea::Cut() {
  if (!ReadOnly()) Editor()->cut();
}
void TextArea::SelectAll() { Editor()->selectAll(); }
void TextArea::Undo() {
  if (!ReadOnly()) Editor()->undo();
}

void TextArea::CodeEditDone() {
  mOwnUndoSteps = TE(mWidget)->document()->availableUndoSteps();
  NoteShownCaret();  // code moves the caret with the widget's signals blocked
}

void TextArea::SetScrollbars(bool vertical, bool horizontal) {
  Editor()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  Editor()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  ApplyWrap();
}

void TextArea::SetMultiline(bool m) {
  mMultiline = m;
  ApplyWrap();
}

// Lines wrap at the area's width only in a multi-line area without a horizontal scroll
// bar. A single-line area wrapping one long word would break it into a line per few
// characters: a 100,000-character paste into a 32-pixel area made thousands of lines.
void TextArea::ApplyWrap() {
  const bool horizontal = Editor()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  const auto wrap = horizontal || !mMultiline ? QTextEdit::NoWrap : QTextEdit::WidgetWidth;
  // The toolkit lays the whole text out again whenever the wrap mode is set, also to the
  // mode it has (a design sets both scroll bars, one after the other).
  if (Editor()->lineWrapMode() != wrap) Editor()->setLineWrapMode(wrap);
}

int TextArea::ScrollPosition() const { return Editor()->verticalScrollBar()->value(); }
void TextArea::SetScrollPosition(int line) { Editor()->verticalScrollBar()->setValue(line); }

void TextArea::SetRangeColor(int start, int length, const QColor& c) {
  CodeEdit own(this);
  FormatEdit formats(this);
  QSignalBlocker block(mWidget);
  QTextCursor cur(Editor()->document());
  cur.setPosition(start);
  cur.setPosition(start + length, QTextCursor::KeepAnchor);
  if (HasOwnColor(TE(mWidget)->document(), cur.selectionStart(), cur.selectionEnd(), c)) return;
  QTextCharFormat f;
  f.setForeground(c);
  cur.mergeCharFormat(f);
}

int TextArea::CharPosAtXY(int x, int y) const {
  return Editor()->cursorForPosition(Editor()->viewport()->mapFrom(mWidget, QPoint(x, y))).position();
}

bool TextArea::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Styled") SetStyled(DesignBool(value));
  else if (name == "ScrollbarVertical") SetScrollbars(DesignBool(value), Editor()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
  else if (name == "ScrollbarHorizontal") SetScrollbars(Editor()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, DesignBool(value));
  else if (name == "Multiline") SetMultiline(DesignBool(value));
  else if (name == "HideSelection") {}
  else return TextEdit::ApplyProperty(name, value);
  return true;
}

QTextEdit* TextArea::Editor() const {
  ShowHeldText();
  return static_cast<QTextEdit*>(mWidget.data());
}

void TextArea::ShowHeldText() const {
  if (!mHeld) return;
  mHeld = false;
  auto* e = static_cast<QTextEdit*>(mWidget.data());
  // As a set from code leaves it: no TextChange (raised when the text was set), no
  // SelChange.
  CodeEdit own(const_cast<TextArea*>(this));
  QSignalBlocker block(e);
  e->setPlainText(mHeldShown);
  mHeldShown.clear();
  const_cast<TextArea*>(this)->NoteOwnText();
}

// ---- the styled selection colour and the selection-change event ------------------------

void TextArea::WatchSelection() {
  auto* e = TE(mWidget);
  // The caret and the selection move together; one change raises one SelChange, also
  // when code moves them.
  auto changed = [this] {
    // A refused change moves the caret with the text; it is put back with the text.
    if (mOutsideChange) return;
    NoteShownCaret();
    const QTextCursor c = TE(mWidget)->textCursor();
    if (c.anchor() == mLastAnchor && c.position() == mLastPosition) return;
    mLastAnchor = c.anchor();
    mLastPosition = c.position();
    EventArgs a;
    RaiseFromUser(events::kSelChange, a);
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

void TextArea::SetSelTextColor(const QColor& color) {
  // A colour is no change of the text: TextChange stays quiet.
  CodeEdit own(this);
  FormatEdit formats(this);
  QSignalBlocker block(mWidget);
  QTextCharFormat f;
  f.setForeground(color);
  QTextCursor c = Editor()->textCursor();
  if (!c.hasSelection()) Editor()->mergeCurrentCharFormat(f);
  else if (!HasOwnColor(Editor()->document(), c.selectionStart(), c.selectionEnd(), color)) c.mergeCharFormat(f);
}

// ---- styled runs ----------------------------------------------------------------------

CharStyle StyleAt(const TextArea& area, int pos) {
  QTextEdit* edit = area.Editor();
  QTextCursor c(edit->document());
  c.setPosition(std::clamp(pos + 1, 0, edit->document()->characterCount() - 1));
  const QTextCharFormat f = c.charFormat();
  const QFont font = f.font().resolve(edit->font());
  CharStyle s;
  s.bold = font.bold();
  s.italic = font.italic();
  s.underline = font.underline();
  s.font = font.family();
  // A size given in pixels counts as points: the designs' sizes are pixels at 72 dpi.
  const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
  s.size = int(std::lround(size));
  s.color = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : area.TextColor();
  return s;
}

void SetRangeStyle(TextArea& area, int start, int length, const CharStyle& style) {
  TextArea::CodeEdit own(&area);
  TextArea::FormatEdit formats(&area);
  QTextEdit* edit = area.Editor();
  QSignalBlocker block(edit);
  QTextCursor c(edit->document());
  c.setPosition(start);
  c.setPosition(std::min(start + length, edit->document()->characterCount() - 1), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(style.italic);
  f.setFontUnderline(style.underline);
  f.setFontFamilies(QStringList{style.font});
  if (style.size > 0) f.setFontPointSize(style.size);
  f.setForeground(style.color);
  c.mergeCharFormat(f);
}

}  // namespace fw
