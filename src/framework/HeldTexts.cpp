#include "framework/HeldTexts.h"

#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "framework/Control.h"

namespace fw {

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
  QSignalBlocker block(e);
  e->setPlainText(mHeldShown);
  mHeldShown.clear();
}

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
