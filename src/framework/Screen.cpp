/*
 * Reports the primary screen's geometry width and height, or 0 when the application has no primary
 * screen.
 */
#include "framework/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {

int MainScreenWidth() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int MainScreenHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

}  // namespace fw
