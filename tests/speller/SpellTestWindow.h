#pragma once
// A window with three spell-checking text areas for the speller's tests, and readers of
// the colours of a field's characters that leave its selection alone.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "framework/Window.h"
#include "speller/RedozUvudoriTA.h"

class SpellTestWindow : public fw::Window {
 public:
  RedozUvudoriTA* area = nullptr;
  RedozUvudoriTA* area2 = nullptr;
  RedozUvudoriTA* area3 = nullptr;

 protected:
  void CreateControls() override {
    RedozUvudoriTA::RegisterKind();
    ApplyDesign({{"txtArea", "RedozUvudoriTA", "", 10, 10, 300, 120, "", true, true, "", {}},
                 {"txtArea2", "RedozUvudoriTA", "", 10, 140, 300, 60, "", true, true, "", {}},
                 {"txtArea3", "RedozUvudoriTA", "", 10, 210, 300, 60, "", true, true, "", {}}});
    Bind(area, "txtArea");
    Bind(area2, "txtArea2");
    Bind(area3, "txtArea3");
  }
};

// One letter per character of the field: 'r' red, '.' any other colour.
inline QString RedMask(fw::TextArea* field) {
  auto* edit = static_cast<QTextEdit*>(field->Widget());
  QString mask;
  QTextCursor c(edit->document());
  const int n = edit->document()->characterCount() - 1;
  for (int i = 0; i < n; ++i) {
    c.setPosition(i + 1);
    const QTextCharFormat f = c.charFormat();
    const bool red = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().color() == QColor(255, 0, 0);
    mask += red ? 'r' : '.';
  }
  return mask;
}
