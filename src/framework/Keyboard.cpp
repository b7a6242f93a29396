/*
 * Answers whether Control is held: true while the last noted key carried it, otherwise the
 * keyboard's live state; also beeps.
 */
#include "framework/Keyboard.h"

#include <QApplication>
#include <QGuiApplication>

namespace fw {

namespace {
bool gCommandOfLastKey = false;
}

void NoteKeyModifiers(bool command) { gCommandOfLastKey = command; }

bool CommandKeyHeld() {
  return gCommandOfLastKey || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void Beep() { QApplication::beep(); }

}  // namespace fw
