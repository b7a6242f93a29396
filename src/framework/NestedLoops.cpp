#include "framework/NestedLoops.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QThread>
#include <vector>

#include "framework/App.h"

namespace fw {

namespace {

// The layer's own loops running now, innermost last.
std::vector<QEventLoop*> gLoops;

}  // namespace

void RunNestedLoop(QEventLoop& loop) {
  if (App::Instance().Quitting()) return;
  gLoops.push_back(&loop);
  struct Leave {
    ~Leave() { gLoops.pop_back(); }
  } leave;
  loop.exec();
}

void EndNestedLoops(int code) {
  if (QThread::currentThread()->loopLevel() == 0) return;
  for (QEventLoop* loop : gLoops) loop->exit(code);
  // A menu closes with its submenus; the bound only guards against a popup that stays.
  constexpr int kMostPopups = 32;
  for (int i = 0; i < kMostPopups && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
  QList<QPointer<QDialog>> dialogs;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible() && dialog->isModal()) dialogs << dialog;
  for (const QPointer<QDialog>& dialog : dialogs)
    if (dialog && dialog->isVisible()) dialog->reject();
}

}  // namespace fw
