#pragma once
// What single-line text fields and multi-line text areas share, and the texts both hold
// back from the toolkit while a print job runs.

#include "framework/Control.h"

namespace fw {

// What single-line fields and multi-line areas share (the framework's TextEdit).
class TextEdit : public RectControl {
 public:
  bool HasText() const override { return true; }
  virtual int SelStart() const = 0;
  virtual void SetSelStart(int s) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int n) = 0;
  virtual QString SelText() const;
  virtual void SetSelText(const QString& t) = 0;
  int MaximumCharactersAllowed() const { return mMaxChars; }
  virtual void SetMaximumCharactersAllowed(int n) = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool r) = 0;
  int Alignment() const { return mAlignment; }
  virtual void SetAlignment(int a) = 0;
  QColor BackColor() const { return mBackColor; }
  void SetBackColor(const QColor& c);
  void SetTextColor(const QColor& c) override;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Cut() = 0;
  virtual void SelectAll() = 0;
  virtual void Undo() = 0;
  bool ApplyProperty(const QString& name, const QString& value) override;

 protected:
  explicit TextEdit(QWidget* w) : RectControl(w) {}
  void UpdatePalette();
  // Sets the text from code and raises TextChange when it changed.
  void ChangeText(const std::function<void()>& set, const QString& before);
  // The layer's own edits of the widget's text (code setting, pasting, colouring). Any
  // other change of a read-only field's text is refused and undone: the desktop's
  // accessibility interface edits the toolkit's widget directly, whatever its flag.
  class CodeEdit {
   public:
    explicit CodeEdit(TextEdit* e) : mEdit(e) { ++e->mCodeEdits; }
    ~CodeEdit() {
      if (--mEdit->mCodeEdits == 0) mEdit->CodeEditDone();
    }
    CodeEdit(const CodeEdit&) = delete;
    CodeEdit& operator=(const CodeEdit&) = delete;

   private:
    TextEdit* mEdit;
  };
  // Whether a change of the widget's text now comes from outside and is refused.
  bool RefusesChange() const { return mCodeEdits == 0 && ReadOnly(); }
  virtual void CodeEditDone() {}
  int mCodeEdits = 0;
  QColor mBackColor = Qt::white;
  int mAlignment = 0;
  int mMaxChars = 0;
  bool mPaletteApplied = false;  // the widget's palette holds the two colours
};


// While a print job runs, texts that code sets on shown text fields and areas are kept
// and read back as set, and given to the toolkit once, when the job ends (the walk over
// a set of questions sets every field once per question: only the last text is seen).
void ShowHeldTexts();

}  // namespace fw
