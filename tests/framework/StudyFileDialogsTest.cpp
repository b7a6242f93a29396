// The toolkit's own dialogs and the study file: the open dialog, the save dialog and the
// print dialog printing to a file, each run for real (headless) while a connection holds
// the study file. The student types the study file's folder, the dialog lists it, the
// student types the study file's name (or its log's, to print to) and accepts. Nothing of
// the program opens the file or its side files meanwhile (an inotify watch on each), the
// program keeps its locks, the file chosen is refused as the study file and nothing is
// printed over it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <memory>

#include "Fixtures.h"
#include "OpenWatch.h"
#include "TestBase.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "framework/FileDialogs.h"
#include "framework/Graphics.h"
#include "framework/Printing.h"

namespace {

// Types into a field where the keyboard sends each key: to a completer's list while it is
// shown (it hands the key to the field).
void TypeInto(QWidget* w, const QString& text) {
  w->setFocus();
  for (QChar ch : text) {
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : w;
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

// Return in a field: a completer's list shown for what was typed is closed first with
// Escape, where the keyboard sends it.
void PressReturn(QWidget* w) {
  if (QWidget* popup = QApplication::activePopupWidget()) PressKey(popup, Qt::Key_Escape, QStringLiteral("\x1b"));
  PressKey(w, Qt::Key_Return, QStringLiteral("\r"));
}

// A click with the mouse in the middle of a button.
void Click(QAbstractButton* button) {
  QPointer<QAbstractButton> b = button;
  const QPointF at = QRectF(b->rect()).center();
  const QPointF global = b->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b, &press);
  if (!b) return;
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b, &release);
}

// Whether a file model has listed the named files of a folder and named their types.
bool Listed(QFileSystemModel* model, const QString& folder, const QStringList& names) {
  if (!model) return false;
  const QModelIndex dir = model->index(folder);
  if (model->canFetchMore(dir)) model->fetchMore(dir);
  int found = 0;
  for (int row = 0; row < model->rowCount(dir); ++row) {
    const QModelIndex child = model->index(row, 0, dir);
    if (names.contains(model->fileName(child)) && !model->type(child).isEmpty()) ++found;
  }
  return found == names.size();
}

// Runs `shown` for each widget of the application as it is shown, before the loop it is
// shown in runs.
class OnShow final : public QObject {
 public:
  explicit OnShow(std::function<void(QWidget*)> shown) : mShown(std::move(shown)) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) mShown(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  std::function<void(QWidget*)> mShown;
};

// Plays the student's part in the real dialogs, one step at a time from a timer (a step
// that opens a modal dialog is run on the next turn of the loop, so the timer goes on
// inside it): in a file dialog, the folder typed a name at a time (each once the dialog
// has read the folder it lies in) and entered, its list awaited, the file's name typed
// and entered; in the print dialog, the file entry chosen, the folder
// typed into the file name until the name's completer lists it, the name typed, Print
// clicked, or the "..." button clicked for the same steps in its file dialog. A question
// (a file that exists) is answered Yes and kept.
class Student {
 public:
  // Lists `folder` holding the file `name` and its side files, and types `typed`.
  Student(QString folder, QString name, QString typed, bool printThroughBrowse)
      : mFolder(std::move(folder)), mName(std::move(name)), mTyped(std::move(typed)), mBrowse(printThroughBrowse) {
    mTimer.setInterval(20);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Step(); });
    mTimer.start();
    mClock.start();
    mSince.start();
  }
  Student(const Student&) = delete;
  Student& operator=(const Student&) = delete;
  QStringList questions;
  QStringList failures;  // steps that did not come about in time

 private:
  static constexpr int kWait = 5000;

  void Later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

  void Step() {
    // A dialog that waits for no step of the student's ends, and the test fails.
    if (mSince.elapsed() > 4 * kWait) {
      failures << "the dialogs did not end";
      mSince.restart();
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
          Later([d = QPointer<QDialog>(d)] {
            if (d) d->reject();
          });
        }
      }
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible() || mAnswered.contains(box)) continue;
      mAnswered << box;
      questions << box->text();
      QPointer<QMessageBox> answering = box;
      Later([answering] {
        if (answering) Click(answering->button(QMessageBox::Yes) ? answering->button(QMessageBox::Yes)
                                                                 : answering->button(QMessageBox::Ok));
      });
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* files = qobject_cast<QFileDialog*>(w); files && files->isVisible()) return FileDialogStep(files);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* print = qobject_cast<QPrintDialog*>(w); print && print->isVisible()) return PrintDialogStep(print);
    }
  }

  void Waited(const char* what) {
    if (mClock.elapsed() < kWait) return;
    failures << QString::fromUtf8(what);
    mClock.restart();
    ++mPhase;
  }

  // Whether the file dialog's list has read the folder whole (its completer lists it).
  bool FolderRead(const QString& folder) const { return mRead.contains(QDir::cleanPath(folder)); }

  void FileDialogStep(QFileDialog* dialog) {
    if (dialog != mFileDialog) {
      mFileDialog = dialog;
      mFilePhase = -1;
      mClock.restart();
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return;
    switch (mFilePhase) {
      case -1:  // the name field has the keyboard focus (the dialog follows the focus as it types)
        if (name->hasFocus()) {
          mFilePhase = 0;
        } else if (mClock.elapsed() > kWait) {
          failures << "the file dialog's name field did not get the focus";
          mFilePhase = 0;
        } else {
          dialog->activateWindow();
          name->setFocus();
          break;
        }
        [[fallthrough]];
      case 0:  // the folder typed into "File name:", one name at a time, and entered
        name->clear();
        mTypedChars = 0;
        mFilePhase = 1;
        mClock.restart();
        [[fallthrough]];
      case 1: {
        // A student reads the completer's list of a folder before typing a name in it:
        // the dialog selects in its list what the name field names as it is typed, and
        // a folder's entries read after that leave an entry selected that the field no
        // longer names, which Return then enters.
        if (mTypedChars > 0 && !FolderRead(mFolder.left(mTypedChars))) {
          if (mClock.elapsed() < kWait) break;
          failures << "the file dialog did not read " + mFolder.left(mTypedChars);
        }
        const qsizetype slash = mFolder.indexOf('/', mTypedChars);
        const qsizetype end = slash < 0 ? mFolder.size() : slash + 1;
        TypeInto(name, mFolder.mid(mTypedChars, end - mTypedChars));
        mTypedChars = end;
        mClock.restart();
        if (mTypedChars < mFolder.size()) break;
        Later([name = QPointer<QLineEdit>(name)] {
          if (name) PressReturn(name);
        });
        mFilePhase = 2;
        break;
      }
      case 2:  // the dialog shows the folder, its files listed
        if (QDir(dialog->directory()).absolutePath() == mFolder &&
            Listed(dialog->findChild<QFileSystemModel*>(), mFolder, {mName, mName + "-wal", mName + "-shm"})) {
          mFilePhase = 3;
        } else if (mClock.elapsed() > kWait) {
          failures << "the file dialog did not list the folder (it shows " + dialog->directory().absolutePath() +
                          ", its name field holds \"" + name->text() + "\")";
          mFilePhase = 3;
        }
        break;
      case 3:  // the file's name typed and entered
        name->clear();
        TypeInto(name, mTyped);
        Later([name = QPointer<QLineEdit>(name)] {
          if (name) PressReturn(name);
        });
        mFilePhase = 4;
        mFileNameEntered = true;
        break;
      default:
        break;
    }
  }

  void PrintDialogStep(QPrintDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!name || !printers || !buttons) {
      failures << "the print dialog has no file name, printer list or buttons";
      dialog->reject();
      return;
    }
    switch (mPhase) {
      case 0:  // printing to a file
        printers->setCurrentIndex(printers->count() - 1);
        mPhase = mBrowse ? 10 : 1;
        mClock.restart();
        break;
      case 1: {  // the folder typed into the file name, until its completer lists it
        name->setFocus();
        name->selectAll();
        TypeInto(name, mFolder + "/");
        mPhase = 2;
        mClock.restart();
        break;
      }
      case 2: {
        QCompleter* completer = name->completer();
        if (Listed(completer ? qobject_cast<QFileSystemModel*>(completer->model()) : nullptr, mFolder,
                   {mName, mName + "-wal", mName + "-shm"}))
          mPhase = 3;
        else
          Waited("the print dialog's file name did not list the folder");
        break;
      }
      case 3:  // the name typed after the folder
        TypeInto(name, mTyped);
        mPhase = 4;
        break;
      case 4:
      case 11: {  // Print
        QPointer<QAbstractButton> print(buttons->button(QDialogButtonBox::Ok));
        Later([print] {
          if (print) Click(print);
        });
        mPhase = 5;
        break;
      }
      case 10: {  // "..." for a file dialog of its own
        QPointer<QAbstractButton> browse = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
        if (!browse) {
          failures << "the print dialog has no \"...\" button";
          mPhase = 11;
          break;
        }
        Later([browse] {
          if (browse) Click(browse);
        });
        mPhase = 12;
        break;
      }
      case 12:  // back from the file dialog with its name
        if (mFileNameEntered) mPhase = 11;
        break;
      default:
        break;
    }
  }

  QString mFolder;
  QString mName;
  QString mTyped;
  bool mBrowse;
  QTimer mTimer;
  QElapsedTimer mClock;
  QElapsedTimer mSince;
  int mPhase = 0;
  QPointer<QFileDialog> mFileDialog;
  int mFilePhase = 0;
  qsizetype mTypedChars = 0;  // how much of the folder is typed
  QStringList mRead;          // the folders the file dialog shown last has read
  // A file dialog reads its folders on a thread of its own and tells of each on its loop.
  OnShow mShowing{[this](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
    if (!model) return;
    mRead.clear();
    QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog,
                     [this](const QString& folder) { mRead << QDir::cleanPath(folder); });
  }};
  bool mFileNameEntered = false;
  QList<QMessageBox*> mAnswered;
};

class StudyFileDialogsTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    mFile = hwtest::InstallFixtureDatabase();
    ASSERT_FALSE(mFile.isEmpty());
    mFolder = QFileInfo(mFile).absolutePath();
  }
  QStringList Stored() {
    bool ok = false;
    const QStringList rows =
        hwtest::ReadAsAnotherProgram(mFile, {"SELECT Terms FROM Vocab WHERE Def = 'kept' ORDER BY rowid"}, &ok);
    EXPECT_TRUE(ok);
    return rows;
  }
  QString mFile;
  QString mFolder;
};

// Each dialog the program shows, run for real on the study file's folder, with the
// program's connection open: the dialogs' settings remember the study file's folder as
// the last one a file dialog showed (an earlier run's), and the dialogs run one after the
// other, each starting where the last one ended. The dialogs name types by file name from
// the moment each is made: the guard for a toolkit that would name them sooner.
TEST_F(StudyFileDialogsTest, NoDialogOpensTheStudyFileOrItsSideFiles) {
  const QString elsewhere = Home() + "/Videos";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  {
    fw::KeepToolkitSettingsToThisProgram();
    QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
    toolkit.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(mFolder).toString());
  }
  fw::Database window(mFile);
  ASSERT_TRUE(window.Connect()) << window.ErrorMessage().toStdString();
  const QString name = QFileInfo(mFile).fileName();
  const auto printed = [] { return fw::RealPrintDialog() ? QStringLiteral("printed") : QString(); };
  const struct {
    const char* what;
    std::function<QString()> show;  // the file the dialog gave ("" for none)
    QString typed;                  // the name the student types after the folder
    bool printThroughBrowse = false;
  } dialogs[] = {
      {"the open dialog (Load Video)", [&] { return fw::ToolkitDialogs().OpenFileIn(QString(), {}, elsewhere); },
       name},
      {"the open dialog started where the last one ended",
       [&] { return fw::ToolkitDialogs().OpenFile(QStringLiteral("Choose Picture"), {}); }, name},
      {"the save dialog (Save Picture)",
       [&] { return fw::ToolkitDialogs().SaveFile(QStringLiteral("Save Picture"), QStringLiteral("Untitled.png")); },
       name},
      {"the print dialog printing to a file", printed, name},
      {"the print dialog printing to the file's log", printed, name + "-wal"},
      {"the print dialog's own file dialog", printed, name, true},
  };
  int round = 0;
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.what);
    ASSERT_TRUE(window.SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES (?, 'kept')", QString::number(++round)));
    OpenWatch watch({mFile, mFile + "-wal", mFile + "-shm"});
    Student student(mFolder, name, dialog.typed, dialog.printThroughBrowse);
    const QString chosen = dialog.show();
    EXPECT_EQ(student.failures.join("; ").toStdString(), "");
    EXPECT_EQ(watch.Opened().join(", ").toStdString(), "") << "a dialog opened the file outside the engine";
    EXPECT_TRUE(ThisProcessLocks(mFile)) << "the program's lock on the file is gone";
    EXPECT_TRUE(ThisProcessLocks(mFile + "-shm")) << "the program's lock on its readers' marks is gone";
    if (QString(dialog.what).startsWith("the print dialog")) {
      EXPECT_EQ(chosen.toStdString(), "") << "printed over the study file";
      EXPECT_EQ(student.questions.join("; ").toStdString(), "") << "the toolkit looked at the file";
    } else {
      EXPECT_EQ(chosen.toStdString(), mFile.toStdString());
      EXPECT_TRUE(fw::HeldByThisProgram(chosen)) << "the file chosen is not refused as the study file";
    }
    // Another program opens and closes the file: the program's log and commits stay.
    ASSERT_EQ(Stored().size(), round);
    EXPECT_TRUE(QFileInfo::exists(mFile + "-wal") && QFileInfo::exists(mFile + "-shm"))
        << "another program's close removed the program's log";
  }
}

// Answers every message box that shows with Yes (or OK), as a student who confirms
// whatever a dialog asks, and keeps their texts.
class SayYes {
 public:
  SayYes() {
    mTimer.setInterval(10);
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || mAnswered.contains(box)) continue;
        mAnswered << box;
        asked << box->text();
        QPointer<QMessageBox> answering = box;
        QTimer::singleShot(0, qApp, [answering] {
          if (answering) Click(answering->button(QMessageBox::Yes) ? answering->button(QMessageBox::Yes)
                                                                   : answering->button(QMessageBox::Ok));
        });
      }
    });
    mTimer.start();
  }
  QStringList asked;

 private:
  QTimer mTimer;
  QList<QMessageBox*> mAnswered;
};

// Runs `script` inside the next file dialog shown, once it is shown and active, and then
// cancels the dialog (with its Cancel button) unless the script ended it. `failures`
// gathers what did not come about.
void InsideFileDialog(std::function<void(QFileDialog*)> script, QStringList& failures) {
  auto started = std::make_shared<bool>(false);
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, started, script, &failures] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (*started || !dialog || !dialog->isVisible()) return;
    *started = true;
    poll->stop();
    poll->deleteLater();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog)) failures << "the file dialog did not become active";
    QPointer<QFileDialog> kept = dialog;
    script(dialog);
    if (kept && kept->isVisible()) {
      auto* box = kept->findChild<QDialogButtonBox*>();
      if (QAbstractButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr) Click(cancel);
      if (kept && kept->isVisible()) kept->reject();
    }
  });
  poll->start();
}

// The file dialog's view that shows its list now (the list or the details view).
QAbstractItemView* ShownList(QFileDialog* dialog) {
  auto* model = dialog->findChild<QFileSystemModel*>();
  for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
    if (view->model() == model && view->isVisible()) return view;
  return nullptr;
}

// Waits until the dialog's list shows the entry; its place in the shown view.
QModelIndex WaitListed(QFileDialog* dialog, const QString& path, QStringList& failures) {
  auto* model = dialog->findChild<QFileSystemModel*>();
  const QString folder = QFileInfo(path).absolutePath();
  const bool listed = QTest::qWaitFor(
      [&] { return model && Listed(model, folder, {QFileInfo(path).fileName()}) && ShownList(dialog); }, 5000);
  if (!listed) {
    failures << "the dialog did not list " + QFileInfo(path).fileName();
    return {};
  }
  return model->index(path);
}

// What the list's own menu offered on an entry.
struct Offered {
  bool rename = false;
  bool remove = false;
  bool newFolder = false;
  bool shown = false;
};

// A right click on the entry in the shown list: the press selects it, the click asks for
// the list's menu. The menu's Rename and Delete are read, and Delete is chosen with the
// mouse (a greyed item does nothing); Escape closes a menu still open.
Offered RightClickAndDelete(QAbstractItemView* view, const QModelIndex& entry) {
  view->scrollTo(entry);
  const QPoint at = view->visualRect(entry).center();
  QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
  auto offered = std::make_shared<Offered>();
  auto done = std::make_shared<bool>(false);
  QTimer::singleShot(50, qApp, [offered, done] {
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      *done = true;
      return;
    }
    offered->shown = true;
    QAction* remove = nullptr;
    for (QAction* action : menu->actions()) {
      const QString text = action->text().remove('&');
      if (text == "Rename") offered->rename = action->isEnabled();
      if (text == "Delete") {
        offered->remove = action->isEnabled();
        remove = action;
      }
      if (text == "New Folder") offered->newFolder = action->isEnabled();
    }
    if (remove) QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(remove).center());
    if (menu && menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
    *done = true;
  });
  QContextMenuEvent ask(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &ask);
  if (!QTest::qWaitFor([done] { return *done; }, 3000)) offered->shown = false;
  return *offered;
}

// A double click with the mouse as the window system reports one: a click, then a second
// press that is also a double click, and its release.
void DoubleClick(QWidget* w, QPoint at) {
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &twice);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

// F2 on the list's current entry; a name field that opens for it gets `name` and Return.
void RenameWithF2(QAbstractItemView* view, const QString& name) {
  view->setFocus();
  QTest::keyClick(view, Qt::Key_F2);
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!field || !view->isAncestorOf(field)) return;
  field->selectAll();
  QTest::keyClicks(field, name);
  QTest::keyClick(field, Qt::Key_Return);
  QTest::qWait(50);
}

}  // namespace

// The file dialogs' own list offers Rename, Delete (a folder with everything in it) and
// drags on what it lists. On the study file, its log, its readers' marks and the folder
// they lie in, none of it does anything, by any route a student takes: a right click and
// Delete in the list's menu (every question answered Yes), the Delete key, F2 and a new
// name; a drag cannot start. An ordinary file beside them keeps Rename and Delete, and New
// Folder stays on offer.
TEST_F(StudyFileDialogsTest, HeldFilesAndTheirFolderCannotBeRenamedOrDeletedInTheList) {
  fw::Database window(mFile);
  ASSERT_TRUE(window.Connect()) << window.ErrorMessage().toStdString();
  ASSERT_TRUE(window.SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES ('1', 'kept')"));
  const QString ordinary = mFolder + "/notes.txt";
  {
    QFile notes(ordinary);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* what;
    QString entry;
    bool save;  // the save dialog (printing to a file), or the open dialog (Load Video)
    bool held;
  } cases[] = {
      {"the study file, in the save dialog", mFile, true, true},
      {"its log, in the save dialog", mFile + "-wal", true, true},
      {"its readers' marks, in the open dialog", mFile + "-shm", false, true},
      {"the study file, in the open dialog", mFile, false, true},
      {"the folder holding them, in the open dialog", mFolder, false, true},
      {"the folder holding them, in the save dialog", mFolder, true, true},
      {"an ordinary file beside them", ordinary, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = QFileInfo(c.entry).absolutePath();
    SayYes yes;
    QStringList failures;
    Offered offered;
    bool drags = false;
    InsideFileDialog(
        [&](QFileDialog* dialog) {
          const QModelIndex entry = WaitListed(dialog, c.entry, failures);
          QAbstractItemView* view = ShownList(dialog);
          if (!entry.isValid() || !view) return;
          offered = RightClickAndDelete(view, entry);
          if (!QFileInfo::exists(c.entry)) return;
          drags = view->dragEnabled();
          view->setFocus();
          QTest::keyClick(view, Qt::Key_Delete);
          QTest::qWait(50);
          if (QFileInfo::exists(c.entry)) RenameWithF2(view, "renamed");
        },
        failures);
    if (c.save)
      fw::ToolkitDialogs().SaveFile(QStringLiteral("Print To File ..."), folder + "/");
    else
      fw::ToolkitDialogs().OpenFileIn(QString(), {}, folder);
    EXPECT_EQ(failures.join("; ").toStdString(), "");
    EXPECT_TRUE(offered.shown) << "no menu";
    EXPECT_EQ(offered.rename, !c.held) << "Rename";
    EXPECT_EQ(offered.remove, !c.held) << "Delete";
    EXPECT_TRUE(offered.newFolder) << "New Folder";
    EXPECT_EQ(QFileInfo::exists(c.entry), c.held) << yes.asked.join("; ").toStdString();
    if (c.held) {
      EXPECT_FALSE(drags) << "a drag from the list could move it";
      EXPECT_FALSE(QFileInfo::exists(folder + "/renamed")) << "renamed";
    }
    ASSERT_TRUE(QFileInfo::exists(mFile)) << "the study file is gone";
    EXPECT_TRUE(ThisProcessLocks(mFile)) << "the program's lock on the file is gone";
    EXPECT_TRUE(QFileInfo::exists(mFile + "-wal") && QFileInfo::exists(mFile + "-shm"));
  }
  EXPECT_EQ(Stored().size(), 1) << "the commit before the dialogs is lost";
}

// The save dialog stays what a student expects: from the folder above, a double click on
// the study file's folder enters it, New Folder makes a folder there, and a new name typed
// there is the file saved to.
TEST_F(StudyFileDialogsTest, TheSaveDialogEntersTheStudyFilesFolderMakesFoldersAndSavesANewName) {
  fw::Database window(mFile);
  ASSERT_TRUE(window.Connect()) << window.ErrorMessage().toStdString();
  ASSERT_TRUE(window.SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES ('1', 'kept')"));
  QStringList failures;
  InsideFileDialog(
      [&](QFileDialog* dialog) {
        const QModelIndex folder = WaitListed(dialog, mFolder, failures);
        QAbstractItemView* view = ShownList(dialog);
        if (!folder.isValid() || !view) return;
        view->scrollTo(folder);
        DoubleClick(view->viewport(), view->visualRect(folder).center());
        if (!QTest::qWaitFor([&] { return dialog->directory().absolutePath() == mFolder; }, 3000))
          failures << "the double click did not enter the folder";
        WaitListed(dialog, mFile, failures);
        auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        if (!newFolder || !newFolder->isEnabled()) failures << "New Folder is not on offer";
        else Click(newFolder);
        if (!QTest::qWaitFor([&] { return QFileInfo(mFolder + "/New Folder").isDir(); }, 3000))
          failures << "New Folder made no folder";
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (QWidget* editor = QApplication::focusWidget(); editor && editor != field)
          QTest::keyClick(editor, Qt::Key_Return);  // the new folder keeps its name
        if (!field) return failures << "no name field", void();
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, "my test.pdf");
        PressReturn(field);
      },
      failures);
  const QString chosen =
      fw::ToolkitDialogs().SaveFile(QStringLiteral("Print To File ..."), QFileInfo(mFolder).absolutePath() + "/");
  EXPECT_EQ(failures.join("; ").toStdString(), "");
  EXPECT_EQ(chosen.toStdString(), (mFolder + "/my test.pdf").toStdString());
  EXPECT_TRUE(ThisProcessLocks(mFile));
}

// A file dialog on the study file's folder, opened and used as a student does, leaves
// nothing of its own behind: its Back button leads to no temporary folder (and its list
// of folders names none), no folder is made in TMPDIR while it shows, and the toolkit's
// settings file that every program on the toolkit shares holds what it held (or is still
// missing).
TEST_F(StudyFileDialogsTest, AFileDialogLeavesNoTemporaryFolderAndNoSharedSetting) {
  fw::Database window(mFile);
  ASSERT_TRUE(window.Connect()) << window.ErrorMessage().toStdString();
  const QString temp = Home() + "/tmp";
  ASSERT_TRUE(QDir().mkpath(temp));
  const QByteArray oldTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(temp));
  // Where the toolkit keeps the settings it shares in a process started with this home.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Home() + "/.config");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Home() + "/.config");
  const QString shared = Home() + "/.config/QtProject.conf";
  const QByteArray before = "[FileDialog]\nlastVisited=file:///home/someone/Music\nviewMode=Detail\n";
  const struct {
    const char* what;
    bool save;
    bool sharedFileThere;
  } cases[] = {
      {"the save dialog (printing to a file), the shared file there", true, true},
      {"the open dialog (Load Video), the shared file there", false, true},
      {"the save dialog, no shared file", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(shared);
    if (c.sharedFileThere) {
      ASSERT_TRUE(QDir().mkpath(Home() + "/.config"));
      QFile file(shared);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(before);
    }
    QStringList failures;
    QStringList history;
    QString back;
    QStringList made;
    InsideFileDialog(
        [&](QFileDialog* dialog) {
          WaitListed(dialog, mFile, failures);
          made = QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
          history = dialog->history();
          auto* backButton = dialog->findChild<QToolButton*>(QStringLiteral("backButton"));
          if (backButton && backButton->isEnabled()) {
            Click(backButton);
            back = dialog->directory().absolutePath();
          }
        },
        failures);
    if (c.save)
      fw::ToolkitDialogs().SaveFile(QStringLiteral("Print To File ..."), mFolder + "/my test.pdf");
    else
      fw::ToolkitDialogs().OpenFileIn(QString(), {}, mFolder);
    EXPECT_EQ(failures.join("; ").toStdString(), "");
    EXPECT_EQ(made.join(", ").toStdString(), "") << "a folder made in TMPDIR while the dialog shows";
    EXPECT_FALSE(back.startsWith(temp)) << "Back leads to " << back.toStdString();
    for (const QString& folder : history) EXPECT_FALSE(folder.startsWith(temp)) << folder.toStdString();
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", ").toStdString(),
              "");
    QFile file(shared);
    if (c.sharedFileThere) {
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll().toStdString(), before.toStdString()) << "the shared settings changed";
    } else {
      EXPECT_FALSE(file.exists()) << "the shared settings file was made";
    }
  }
  if (oldTemp.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", oldTemp);
}
