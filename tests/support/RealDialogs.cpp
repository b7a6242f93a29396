/*
 * Reads what real dialogs show, and keeps tests from hanging on a pipe read. The 20 ms poll is
 * started before show(), so it fires inside the dialog's own event loop, reads the label and
 * closes the dialog. PipeWatchdog's thread waits on a condition variable until Stop or the limit.
 */
#include "RealDialogs.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

QString ShownLabelText(const QLabel* label) {
  if (!label) return QStringLiteral("<no label>");
  const QString t = label->text();
  const bool markup = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
  if (markup) {
    QTextDocument doc;
    doc.setHtml(t);
    return doc.toPlainText();
  }
  // Only a label with a buddy takes "&" for a shortcut mark.
  if (!label->buddy()) return t;
  QString shown;
  for (qsizetype i = 0; i < t.size(); ++i) {
    // An "&" drops out and the character after it stays: "Sa&ve" gives "Save", "&&" gives "&", and
    // a final "&" is kept.
    if (t[i] == '&' && i + 1 < t.size()) ++i;
    shown += t[i];
  }
  return shown;
}

QString ShownByRealDialog(const std::function<void()>& show) {
  QString seen = QStringLiteral("<no dialog>");
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        seen = ShownLabelText(box->findChild<QLabel*>("qt_msgbox_label"));
        box->done(QMessageBox::No);
        return;
      }
      if (auto* prompt = qobject_cast<QInputDialog*>(w)) {
        seen = ShownLabelText(prompt->findChild<QLabel*>());
        prompt->reject();
        return;
      }
    }
  });
  poll.start();
  show();
  return seen;
}

PipeWatchdog::PipeWatchdog(const QByteArray& path, std::chrono::milliseconds limit)
    : mThread([this, path, limit] {
        std::unique_lock lock(mMutex);
        // A Stop that comes before the limit ends the thread without firing.
        if (mCv.wait_for(lock, limit, [this] { return mDone; })) return;
        mFired = true;
        while (!mDone) {
          // A nonblocking open of the write end succeeds only while a reader has the pipe open.
          // Closing it at once gives that reader end of file.
          const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
          if (fd >= 0) ::close(fd);
          mCv.wait_for(lock, std::chrono::milliseconds(20), [this] { return mDone; });
        }
      }) {}

PipeWatchdog::~PipeWatchdog() { Stop(); }

bool PipeWatchdog::Stop() {
  {
    std::lock_guard lock(mMutex);
    mDone = true;
  }
  mCv.notify_all();
  if (mThread.joinable()) mThread.join();
  std::lock_guard lock(mMutex);
  return mFired;
}
