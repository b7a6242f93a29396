// The toolkit's own dialogs and the study file: the open dialog, the save dialog and the
// print dialog printing to a file, each run for real (headless) while a connection holds
// the study file. The student types the study file's folder, the dialog lists it, the
// student types the study file's name (or its log's, to print to) and accepts. Nothing of
// the program opens the file or its side files meanwhile (an inotify watch on each), the
// program keeps its locks, the file chosen is refused as the study file and nothing is
// printed over it.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "Fixtures.h"
#include "OpenWatch.h"
#include "TestBase.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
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

// Plays the student's part in the real dialogs, one step at a time from a timer (a step
// that opens a modal dialog is run on the next turn of the loop, so the timer goes on
// inside it): in a file dialog, the folder typed and entered, its list awaited, the
// file's name typed and entered; in the print dialog, the file entry chosen, the folder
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

  void FileDialogStep(QFileDialog* dialog) {
    if (dialog != mFileDialog) {
      mFileDialog = dialog;
      mFilePhase = -1;
      mTries = 0;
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
      case 0:  // the folder typed into "File name:" and entered
        name->clear();
        TypeInto(name, mFolder);
        Later([name = QPointer<QLineEdit>(name)] {
          if (name) PressReturn(name);
        });
        mFilePhase = 1;
        mClock.restart();
        break;
      case 1:  // the dialog shows the folder, its files listed
        if (QDir(dialog->directory()).absolutePath() == mFolder &&
            Listed(dialog->findChild<QFileSystemModel*>(), mFolder, {mName, mName + "-wal", mName + "-shm"})) {
          mFilePhase = 2;
        } else if (QDir(dialog->directory()).absolutePath() != mFolder && mClock.elapsed() > 500 && ++mTries < 3) {
          // The dialog went to a folder on the way (one its list had selected as the
          // name was typed): the student types the folder again.
          mFilePhase = 0;
        } else if (mClock.elapsed() > kWait) {
          failures << "the file dialog did not list the folder";
          mFilePhase = 2;
        }
        break;
      case 2:  // the file's name typed and entered
        name->clear();
        TypeInto(name, mTyped);
        Later([name = QPointer<QLineEdit>(name)] {
          if (name) PressReturn(name);
        });
        mFilePhase = 3;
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
  int mTries = 0;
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
// program's connection open: the toolkit's settings remember the study file's folder as
// the last one a file dialog showed (another program's, or an earlier run's), and the
// dialogs run one after the other, each starting where the last one ended.
TEST_F(StudyFileDialogsTest, NoDialogOpensTheStudyFileOrItsSideFiles) {
  const QString elsewhere = Home() + "/Videos";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  {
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

}  // namespace
