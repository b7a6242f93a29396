#pragma once
// Multi-line text areas: their text, selection and colours, and styled runs character by
// character.

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

#include "framework/OverlongRuns.h"
#include "framework/TextEdit.h"

class QTextEdit;

namespace fw {

struct CharStyle;

class TextArea : public TextEdit {
 public:
  TextArea();
  ~TextArea() override;
  // The toolkit's editor for a step that works on the area's text: a held text first.
  QTextEdit* Editor() const;
  QString ClassName() const override { return "TextArea"; }
  QString Text() const override;  // line ends as CR
  void SetText(const QString& t) override;  // raises TextChange
  void AppendText(const QString& t);
  int SelStart() const override;
  void SetSelStart(int s) override;
  int SelLength() const override;
  void SetSelLength(int n) override;
  void SetSelText(const QString& t) override;
  void SetMaximumCharactersAllowed(int n) override;
  bool ReadOnly() const override;
  void SetReadOnly(bool r) override;
  void SetAlignment(int a) override;
  void Copy() override;
  void Paste() override;
  void Cut() override;
  void SelectAll() override;
  void Undo() override;
  bool Styled() const { return mStyled; }
  void SetStyled(bool s) { mStyled = s; }
  void SetScrollbars(bool vertical, bool horizontal);
  // A single-line area (design value Multiline off) never wraps: its text runs on in one
  // line, however narrow the area.
  bool Multiline() const { return mMultiline; }
  void SetMultiline(bool m);
  int ScrollPosition() const;
  void SetScrollPosition(int line);
  // Styled runs: colour a range of text.
  void SetRangeColor(int start, int length, const QColor& c);
  // Colours the whole text `whole` and each range (start, length) `marked`, in one change:
  // the toolkit lays the text out once, and one undo step takes it all back. The caret and
  // the selection stay.
  void SetRangeColors(const QColor& whole, const std::vector<std::pair<int, int>>& ranges, const QColor& marked);
  // The position in the text under a point of the control.
  int CharPosAtXY(int x, int y) const;
  // The text colour of the selection; at a caret, the colour of what is typed next.
  QColor SelTextColor() const;
  void SetSelTextColor(const QColor& c);
  // The system's standard text colour.
  static QColor SystemTextColor() { return Qt::black; }
  bool ApplyProperty(const QString& name, const QString& value) override;

 private:
  // Raises SelChange after every change of the caret or the selection.
  void WatchSelection();
  void ShowHeldText() const;
  friend void ShowHeldTexts();
  friend void SetRangeStyle(TextArea& area, int start, int length, const CharStyle& style);
  void CodeEditDone() override;
  // The layer's changes of formats alone (colours, styles, alignment): the characters stay
  // as they are, so the check for overlong runs leaves them out. A text held during a print
  // job is shown first: that is a change of characters.
  class FormatEdit {
   public:
    explicit FormatEdit(TextArea* a) : mArea(a) {
      a->ShowHeldText();
      ++a->mFormatEdits;
    }
    ~FormatEdit() { --mArea->mFormatEdits; }
    FormatEdit(const FormatEdit&) = delete;
    FormatEdit& operator=(const FormatEdit&) = delete;

   private:
    TextArea* mArea;
  };
  int mFormatEdits = 0;
  // The runs too long to wrap at words; while there is one, lines break anywhere.
  OverlongRuns mLongRuns;
  void FitWrapModeToWords(int position, int removed, int added);
  // The undo steps of the area's own edits; a refused change is undone down to them.
  int mOwnUndoSteps = 0;
  // A change a read-only area refuses: taken back once the toolkit has made it.
  bool mOutsideChange = false;
  void TakeBackOutsideChange();
  // What a refused change puts back besides the text: the caret and the selection the
  // area showed (noted after every move and every edit of the program's own) and where
  // it was scrolled to (noted when the refused change begins).
  int mShownAnchor = 0;
  int mShownPosition = 0;
  int mShownScrollX = 0;
  int mShownScrollY = 0;
  void NoteShownCaret();
  void NoteShownScroll();
  // The text a read-only area shows: the one code set last, or what it held when it
  // became read-only. A refused change always ends on it (an outside insertion that
  // continues the last edit merges into that edit's undo step, so undoing is not enough).
  QString mOwnText;
  void NoteOwnText();
  void ApplyWrap();
  bool mStyled = true;
  bool mMultiline = true;
  int mLastAnchor = -1;
  int mLastPosition = -1;
  // A text set while a print job runs, given to the toolkit when the job ends.
  mutable bool mHeld = false;
  mutable QString mHeldShown;
};

// Styled runs of a text area, character by character: the style of one character and a
// style set on a range (Bold, Italic, Underline, Font, Size and TextColor, in this order).
struct CharStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QString font;
  int size = 0;  // whole points
  QColor color;
};

// The style of the character at a 0-based position.
CharStyle StyleAt(const TextArea& area, int pos);
// Gives a range of characters the style; TextChange stays quiet (no text changes).
void SetRangeStyle(TextArea& area, int start, int length, const CharStyle& style);

}  // namespace fw
