// What text fields and text areas share, and the texts they hold back while a print job
// runs.

#include "framework/TextEdit.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "framework/ControlWidgets.h"
#include "framework/LineEnds.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"

namespace fw {

QString TextEdit::SelText() const { return Text().mid(SelStart(), SelLength()); }

void TextEdit::SetBackColor(const QColor& c) {
  mBackColor = c;
  UpdatePalette();
}

void TextEdit::SetTextColor(const QColor& c) {
  if (mPaletteApplied && c == mTextColor) return;
  mTextColor = c;
  UpdatePalette();
}

void TextEdit::UpdatePalette() {
  QPalette p = mWidget->palette();
  p.setColor(QPalette::Base, mBackColor);
  p.setColor(QPalette::Text, mTextColor);
  mWidget->setPalette(p);
  mPaletteApplied = true;
}

void TextEdit::ChangeText(const std::function<void()>& set, const QString& before) {
  {
    CodeEdit own(this);
    QSignalBlocker block(mWidget);
    set();
  }
  if (Text() != before) Raise(events::kTextChange);
}

bool TextEdit::ApplyProperty(const QString& name, const QString& value) {
  if (name == "Alignment") SetAlignment(AlignCode(value));
  else if (name == "ReadOnly") SetReadOnly(DesignBool(value));
  else if (name == "BackColor") SetBackColor(QColor(value));
  else if (name == "MaximumCharactersAllowed") SetMaximumCharactersAllowed(value.toInt());
  else if (name == "Border") {
    // Without a border the text stands on its background alone; with one the toolkit's
    // frame stays as it is.
    if (!DesignBool(value)) {
      if (auto* field = qobject_cast<QLineEdit*>(mWidget.data())) field->setFrame(false);
      else if (auto* area = qobject_cast<QFrame*>(mWidget.data())) area->setFrameShape(QFrame::NoFrame);
    }
  }
  else if (name == "UseFocusRing" || name == "Format" || name == "Mask") {}
  else return RectControl::ApplyProperty(name, value);
  return true;
}

// ---- texts held while a print job runs ----------------------------------------------------

namespace {
std::vector<TextField*>& HeldFields() {
  static std::vector<TextField*> fields;
  return fields;
}
std::vector<TextArea*>& HeldAreas() {
  static std::vector<TextArea*> areas;
  return areas;
}
template <class T>
void Note(std::vector<T*>& held, T* c) {
  if (std::find(held.begin(), held.end(), c) == held.end()) held.push_back(c);
}
template <class T>
void Forget(std::vector<T*>& held, T* c) {
  held.erase(std::remove(held.begin(), held.end(), c), held.end());
}
}  // namespace

void HoldField(TextField* field) { Note(HeldFields(), field); }
void HoldArea(TextArea* area) { Note(HeldAreas(), area); }

QString TextAsReported(const QString& shown) {
  QString t = shown;
  for (QChar& c : t) {
    switch (c.unicode()) {
      case u'\n':
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // the toolkit's frame marks end a paragraph too
      case 0xFDD1:
        c = u'\r';
        break;
      case QChar::Nbsp:
        c = u' ';
        break;
      default:
        break;
    }
  }
  return t;
}

TextField::~TextField() { Forget(HeldFields(), this); }
TextArea::~TextArea() { Forget(HeldAreas(), this); }

void ShowHeldTexts() {
  std::vector<TextArea*> areas;
  areas.swap(HeldAreas());
  for (TextArea* a : areas) a->ShowHeldText();
  std::vector<TextField*> fields;
  fields.swap(HeldFields());
  // A field hidden since takes its text when it is shown again.
  for (TextField* f : fields)
    if (f->Widget()->isVisible()) f->ShowPendingText();
}

}  // namespace fw
