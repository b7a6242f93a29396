/*
 * Answers real message boxes by a 10 ms poll that calls AnswerOne until it finds no new visible
 * box. Each box it finds is remembered, so a box still on screen while its queued click waits is
 * not answered a second time.
 */
#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "WindowDriving.h"

namespace hwtest {

bool MessageBoxAnswerer::AnswerOne() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || !box->isVisible() || mAnswered.contains(box)) continue;
    mAnswered << box;
    mTexts << box->text();
    // The guarded pointer turns null if the box is deleted before the timer fires, and then
    // nothing is clicked.
    QTimer::singleShot(0, qApp, [answering = QPointer<QMessageBox>(box)] {
      if (!answering) return;
      QAbstractButton* button = answering->button(QMessageBox::Yes);
      if (!button) button = answering->button(QMessageBox::Ok);
      if (button) RealClick(button, button->rect().center());
    });
    return true;
  }
  return false;
}

MessageBoxAnswerer::MessageBoxAnswerer() {
  mPoll.setInterval(10);
  QObject::connect(&mPoll, &QTimer::timeout, [this] {
    while (AnswerOne()) {
    }
  });
}

void MessageBoxAnswerer::AnswerAll() { mPoll.start(); }

}  // namespace hwtest
