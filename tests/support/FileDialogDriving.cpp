/*
 * Acts out a user's work in the toolkit's own file dialogs by sending key and mouse events
 * straight to their widgets. InsideFileDialog arms a polling timer before the test opens a modal
 * dialog, so the script runs inside the dialog's event loop. A script usually finds an entry with
 * WaitListed and ShownList, then works on it with RightClickAndChoose, TypeInListEditor,
 * RenameWithF2 or DragWithTheMouse. What does not come about is gathered as text in `failures` for
 * the test to check once the dialog has ended.
 */
#include "FileDialogDriving.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <memory>

#include "Fixtures.h"

namespace hwtest {

void TypeInto(QWidget* w, const QString& text) {
  w->setFocus();
  for (QChar ch : text) {
    // The target is chosen again for each character because a completer's popup can open or close
    // after any key.
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : w;
    // Key code 0 with only the text, so the widget handles it as a typed character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(to, &release);
  }
}

void PressKey(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

void PressReturn(QWidget* w) {
  // Escape goes to the popup, because an open popup takes the keys; Return then reaches the field
  // itself.
  if (QWidget* popup = QApplication::activePopupWidget()) PressKey(popup, Qt::Key_Escape, QStringLiteral("\x1b"));
  PressKey(w, Qt::Key_Return, QStringLiteral("\r"));
}

void Click(QAbstractButton* button) {
  // Guarded because handling the press may delete the button; the release is then skipped.
  QPointer<QAbstractButton> b = button;
  const QPointF at = QRectF(b->rect()).center();
  const QPointF global = b->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b, &press);
  if (!b) return;
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b, &release);
}

void DoubleClick(QWidget* w, QPoint at) {
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &twice);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

bool Listed(QFileSystemModel* model, const QString& folder, const QStringList& names) {
  if (!model) return false;
  const QModelIndex dir = model->index(folder);
  // The model fills a folder lazily; fetchMore only starts the loading, so early calls can see too
  // few rows and callers poll.
  if (model->canFetchMore(dir)) model->fetchMore(dir);
  int found = 0;
  for (int row = 0; row < model->rowCount(dir); ++row) {
    const QModelIndex child = model->index(row, 0, dir);
    // A row counts only once the model has given its type text. An empty `names` is true at once.
    if (names.contains(model->fileName(child)) && !model->type(child).isEmpty()) ++found;
  }
  return found == names.size();
}

void InsideFileDialog(std::function<void(QFileDialog*)> script, QStringList& failures) {
  auto started = std::make_shared<bool>(false);
  // Parented to the application so it outlives this call while the caller goes on to open the
  // dialog; it checks every 20 ms.
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, started, script, &failures] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // The flag makes the script run at most once, even if another timeout is already queued.
    if (*started || !dialog || !dialog->isVisible()) return;
    *started = true;
    poll->stop();
    poll->deleteLater();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog)) failures << "the file dialog did not become active";
    // The script may close or delete the dialog, so it is held by a guarded pointer.
    QPointer<QFileDialog> kept = dialog;
    script(dialog);
    if (kept && kept->isVisible()) {
      auto* box = kept->findChild<QDialogButtonBox*>();
      if (QAbstractButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr) Click(cancel);
      // reject() covers a dialog without a Cancel button or one the click left open.
      if (kept && kept->isVisible()) kept->reject();
    }
  });
  poll->start();
}

QAbstractItemView* ShownList(QFileDialog* dialog) {
  auto* model = dialog->findChild<QFileSystemModel*>();
  for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
    if (view->model() == model && view->isVisible()) return view;
  return nullptr;
}

QModelIndex WaitListed(QFileDialog* dialog, const QString& path, QStringList& failures) {
  auto* model = dialog->findChild<QFileSystemModel*>();
  const QString folder = QFileInfo(path).absolutePath();
  // Polls for up to 5 s until the file is listed with its type and a view is visible.
  const bool listed = QTest::qWaitFor(
      [&] { return model && Listed(model, folder, {QFileInfo(path).fileName()}) && ShownList(dialog); }, 5000);
  if (!listed) {
    failures << "the dialog did not list " + QFileInfo(path).fileName();
    return {};
  }
  return model->index(path);
}

Offered RightClickAndChoose(QAbstractItemView* view, const QModelIndex& entry, const QString& choice) {
  // Scrolled first so that the entry's rectangle is on screen and the press lands on it.
  view->scrollTo(entry);
  const QPoint at = view->visualRect(entry).center();
  QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
  auto offered = std::make_shared<Offered>();
  auto done = std::make_shared<bool>(false);
  // Set before the context-menu event is sent, since the menu may be shown from inside that call;
  // 50 ms later it inspects whatever popup is active.
  QTimer::singleShot(50, qApp, [offered, done, choice] {
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      *done = true;
      return;
    }
    offered->shown = true;
    // The window system gives the menu the keyboard as it shows, which the application
    // ignores while the menu is open; told once it has closed, it would take the keyboard
    // from the dialog (and close the list's editor a choice opened).
    if (!QTest::qWaitFor([&] { return menu && QGuiApplication::focusWindow() == menu->windowHandle(); }, 3000)) {
      *done = true;
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      // Mnemonic ampersands are dropped, so an action text "Re&name" matches "Rename".
      const QString text = action->text().remove('&');
      if (text == "Rename") offered->rename = action->isEnabled();
      if (text == "Delete") offered->remove = action->isEnabled();
      if (text == "New Folder") offered->newFolder = action->isEnabled();
      if (text == choice) chosen = action;
    }
    if (chosen) QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    // A click on a disabled action leaves the menu open, so it is closed here.
    if (menu && menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
    *done = true;
  });
  QContextMenuEvent ask(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &ask);
  // If the timer has not finished within 3 s, the menu is reported as not shown, whatever was
  // recorded.
  if (!QTest::qWaitFor([done] { return *done; }, 3000)) offered->shown = false;
  return *offered;
}

void TypeInListEditor(QAbstractItemView* view, const QString& name) {
  QLineEdit* field = nullptr;
  for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>())
    if (edit->isVisible()) field = edit;
  if (!field) return;
  if (!field->hasFocus()) QTest::mouseClick(field, Qt::LeftButton);
  // Selected first so the typed name replaces the old text.
  field->selectAll();
  QTest::keyClicks(field, name);
  QTest::keyClick(field, Qt::Key_Return);
  // Gives the event loop 50 ms to handle what Return set off before the caller checks.
  QTest::qWait(50);
}

void RenameWithF2(QAbstractItemView* view, const QString& name) {
  view->setFocus();
  QTest::keyClick(view, Qt::Key_F2);
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // When the focused widget is not a line edit inside this view, F2 opened no editor and nothing
  // is typed.
  if (!field || !view->isAncestorOf(field)) return;
  TypeInListEditor(view, name);
}

namespace {

// Sees each object made with the view as its parent (a drag is made so), and what each
// drag carries as it is made.
class DragWatch final : public QObject {
 public:
  explicit DragWatch(QAbstractItemView* view) : mView(view) { view->installEventFilter(this); }
  ~DragWatch() override {
    if (mView) mView->removeEventFilter(this);
  }
  DragWatch(const DragWatch&) = delete;
  DragWatch& operator=(const DragWatch&) = delete;
  bool eventFilter(QObject* /*view*/, QEvent* event) override {
    // Every child added to the view is kept under a guarded pointer, since a drag is made with the
    // view as its parent and may be deleted later.
    if (event->type() == QEvent::ChildAdded) mMade << static_cast<QChildEvent*>(event)->child();
    return false;
  }
  // Read after each move: a drag made by it still lives (its deletion waits for the loop).
  void Read(Dragged& dragged) {
    for (const QPointer<QObject>& made : mMade) {
      auto* drag = qobject_cast<QDrag*>(made.data());
      // mSeen makes each drag count once across the repeated reads.
      if (!drag || mSeen.contains(drag)) continue;
      mSeen << drag;
      dragged.started = true;
      if (drag->mimeData())
        for (const QUrl& url : drag->mimeData()->urls()) dragged.paths << url.toString(QUrl::PreferLocalFile);
    }
  }

 private:
  QPointer<QAbstractItemView> mView;
  QList<QPointer<QObject>> mMade;
  QList<QDrag*> mSeen;
};

}  // namespace

Dragged DragWithTheMouse(QAbstractItemView* view, QPoint from, QPoint to) {
  Dragged dragged;
  DragWatch watch(view);
  QWidget* port = view->viewport();
  // For example, a start distance of 10 gives beyond = 30: ten further moves of 3 px below `to`.
  const int beyond = 3 * QApplication::startDragDistance();
  // Starts at the end of the whole path and is overwritten by each move, so the release lands
  // where the mouse last was.
  QPoint last = to + QPoint(0, beyond);
  QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
  QList<QPoint> way;
  // About one move per 3 px of Manhattan distance, at least one; from (0,0) to (30,0) gives 10
  // moves of 3 px.
  const int steps = qMax(1, (to - from).manhattanLength() / 3);
  for (int step = 1; step <= steps; ++step) way << from + (to - from) * step / steps;
  for (int step = 1; step <= beyond / 3; ++step) way << to + QPoint(0, 3 * step);
  for (const QPoint& at : way) {
    QTest::mouseMove(port, at);
    // Read after every move, while a drag made by it still lives.
    watch.Read(dragged);
    last = at;
  }
  QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, last);
  watch.Read(dragged);
  return dragged;
}

}  // namespace hwtest

void StudyFileDialogsTest::SetUp() {
  HwTest::SetUp();
  // Installed where the program looks for its file, so the dialogs start from that folder.
  mFile = hwtest::InstallFixtureDatabase();
  ASSERT_FALSE(mFile.isEmpty());
  mFolder = QFileInfo(mFile).absolutePath();
}

QStringList StudyFileDialogsTest::Stored() {
  bool ok = false;
  // Read by a separate process, so only what reached the file is seen.
  const QStringList rows =
      hwtest::ReadAsAnotherProgram(mFile, {"SELECT Terms FROM Vocab WHERE Def = 'kept' ORDER BY rowid"}, &ok);
  EXPECT_TRUE(ok);
  return rows;
}
