#pragma once
// RedozUvudoriTA: the multi-line text area of the question, answer and notes fields.
// Until the spell checker is in place it is a plain text area that raises its events
// under its own names: the text area's KeyDown reaches the window as
// RedozUvudoriTA_KeyDown (its result is the key's result), Open as RedozUvudoriTA_Open,
// SelChange as RedozUvudoriTA_SelChange, and the contextual menu's events as
// RedozUvudori_ConstructContextualMenu and RedozUvudori_ContextualMenuAction (without a
// window handler the menu offers the plain area's Cut, Copy, Paste and Select All). Every
// other text-area event (GotFocus, LostFocus, ...) passes to the window unchanged.

#include <QString>
#include <QStringList>

#include "framework/Control.h"

class RedozUvudoriTA : public fw::TextArea {
 public:
  RedozUvudoriTA();
  QString ClassName() const override { return "RedozUvudoriTA"; }

  // The text-area events this control takes itself and raises under its own names.
  static const QStringList& RenamedEvents();
  // The window-facing name of a text-area event ("KeyDown" -> "RedozUvudoriTA_KeyDown").
  static QString OwnEventName(const QString& textAreaEvent);

  // Makes the kind "RedozUvudoriTA" known to the window designs (once).
  static void RegisterKind();
};
