#pragma once
// RedozUvudoriTA: the multi-line text area that checks spelling as the user types. When
// the caret leaves a word (a delimiter key, an arrow key, a click elsewhere) the word is
// looked up and coloured red when misspelt, in the normal colour otherwise; the word the
// caret moves into shows in the normal colour while it is edited. Its context menu
// offers, for a misspelt word under the mouse, up to five corrections and "Learn".
//
// The control takes the text area's events itself and raises its own to the window:
// RedozUvudoriTA_Open, RedozUvudoriTA_KeyDown (every key reaches the text whatever the
// window answers), RedozUvudoriTA_SelChange, RedozUvudori_ConstructContextualMenu (the
// menu shows only when the window answers true) and RedozUvudori_ContextualMenuAction.
// Other text-area events (GotFocus, ...) reach the window unchanged.

#include <QString>
#include <QStringList>

#include "framework/Controls.h"

namespace fw {
class MenuItem;
}

class RedozUvudoriTA : public fw::TextArea {
 public:
  RedozUvudoriTA();
  // A closed window's area leaves the checker's module state, which names areas by
  // pointer (the fields waiting for their marks, the field of the last word looked up).
  ~RedozUvudoriTA() override;
  QString ClassName() const override { return "RedozUvudoriTA"; }

  virtual void Event_SelChange();
  virtual void Event_Open();
  virtual bool Event_KeyDown(const QString& key);
  virtual bool Event_ConstructContextualMenu(fw::MenuItem* menu, int x, int y);
  virtual bool Event_ContextualMenuAction(fw::MenuItem* item);

  // The text-area events the control takes itself to raise its own.
  static const QStringList& RenamedEvents();

  // Makes the kind "RedozUvudoriTA" known to the window designs (once).
  static void RegisterKind();

 private:
  // Runs fn with the control's own selection moves kept from starting a check.
  template <class F>
  void Quietly(F fn);

  QString theLastKey;
  int32_t prevSelPos = 0;
  bool mOwnMove = false;
};
