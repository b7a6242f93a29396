#pragma once
// Single-line text fields.

#include "framework/TextEdit.h"

namespace fw {

class TextField : public TextEdit {
 public:
  TextField();
  ~TextField() override;
  QString ClassName() const override { return "TextField"; }
  QString Text() const override;
  void SetText(const QString& t) override;  // raises TextChange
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

 private:
  // Raises SelChange after every change of the caret or the selection, also when code
  // sets the text or the caret.
  void WatchSelection();
  void NoteSelection(bool textSet);
  // Notes where the widget's caret and the other end of its selection are, and puts them
  // back after a refused change (the toolkit's change put the caret at the end).
  void KeepCaret();
  void PutCaretBack();
  bool SettingLeavesAsIs(const QString& flat) const;
  // Gives the widget a text set while it was hidden; the widget calls it when shown, and
  // every step that works on the widget's own text first.
  void ShowPendingText();
  // The text the field shows (or will show once it is shown).
  QString Shown() const;
  friend class TextFieldWidget;
  friend void ShowHeldTexts();
  int mLastSelStart = 0;
  int mLastSelLength = 0;
  int mCaret = 0;
  int mAnchor = 0;  // the selection's other end; the caret when nothing is selected
  QString mText;  // kept as set: line ends survive a single-line field
  // Edited since the text was last set: by the user, or by code through the selection,
  // the clipboard or undo (a read-only field hides its undo history from the toolkit's
  // queries).
  bool mMayHaveHistory = false;
  bool mPending = false;
  QString mPendingShown;
};

}  // namespace fw
