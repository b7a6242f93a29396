// The toolkit's own dialogs and the study file: the open dialog, the save dialog and the
// print dialog printing to a file, each run for real (headless) while a connection holds
// the study file. The student types the study file's folder, the dialog lists it, the
// student types the study file's name (or its log's, to print to) and accepts. Nothing of
// the program opens the file or its side files meanwhile (an inotify watch on each), the
// program keeps its locks, the file an open dialog gives is refused as the study file, a
// save dialog refuses its name, and nothing is printed over it.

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
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>

#include "FileDialogDriving.h"
#include "MessageBoxAnswerer.h"
#include "OpenWatch.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"
#include "framework/FileDialogs.h"
#include "framework/Graphics.h"
#include "framework/Printing.h"

namespace {

using namespace hwtest;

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
  const QStringList& questions() const { return mBoxes.Texts(); }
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
    if (mBoxes.AnswerOne()) return;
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
        mToldBefore = questions().size();
        break;
      case 4:  // told that the name is refused, the student gives up: Cancel
        if (questions().size() > mToldBefore && !MessageShown()) {
          auto* buttons = dialog->findChild<QDialogButtonBox*>();
          QPointer<QAbstractButton> cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
          Later([cancel] {
            if (cancel) Click(cancel);
          });
          mCancelled = true;
          mFilePhase = 5;
        }
        break;
      default:
        break;
    }
  }

  static bool MessageShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
    return false;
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
      case 12:  // back from the file dialog with its name, or cancelled there
        if (mFileNameEntered) mPhase = mCancelled ? 13 : 11;
        break;
      case 13: {  // the student gives up printing too
        QPointer<QAbstractButton> cancel(buttons->button(QDialogButtonBox::Cancel));
        Later([cancel] {
          if (cancel) Click(cancel);
        });
        mPhase = 5;
        break;
      }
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
  qsizetype mToldBefore = 0;  // the messages shown before the file's name was entered
  bool mCancelled = false;    // a file dialog cancelled after a message
  MessageBoxAnswerer mBoxes;  // a question is answered Yes and kept
};

}  // namespace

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
  const QString refused = QStringLiteral("That name belongs to the study file. Choose another name.");
  const struct {
    const char* what;
    std::function<QString()> show;  // the file the dialog gave ("" for none)
    QString typed;                  // the name the student types after the folder
    QString chosen;                 // the file the dialog gives
    QString told;                   // what the student is told
    bool printThroughBrowse = false;
  } dialogs[] = {
      {"the open dialog (Load Video)", [&] { return fw::ToolkitDialogs().OpenFileIn(QString(), {}, elsewhere); },
       name, mFile, ""},
      {"the open dialog started where the last one ended",
       [&] { return fw::ToolkitDialogs().OpenFile(QStringLiteral("Choose Picture"), {}); }, name, mFile, ""},
      {"the save dialog (Save Picture)",
       [&] { return fw::ToolkitDialogs().SaveFile(QStringLiteral("Save Picture"), QStringLiteral("Untitled.png")); },
       name, "", refused},
      {"the print dialog printing to a file", printed, name, "", ""},
      {"the print dialog printing to the file's log", printed, name + "-wal", "", ""},
      {"the print dialog's own file dialog", printed, name, "", refused, true},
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
    // An open dialog gives the study file, which its caller refuses (the study file is
    // opened by the engine alone); a save dialog refuses the name itself; nothing is
    // printed over it, and the toolkit does not look at it (it would ask first).
    EXPECT_EQ(chosen.toStdString(), dialog.chosen.toStdString());
    if (!chosen.isEmpty()) {
      EXPECT_TRUE(fw::HeldByThisProgram(chosen)) << "the file chosen is not refused";
    }
    EXPECT_EQ(student.questions().join("; ").toStdString(), dialog.told.toStdString());
    // Another program opens and closes the file: the program's log and commits stay.
    ASSERT_EQ(Stored().size(), round);
    EXPECT_TRUE(QFileInfo::exists(mFile + "-wal") && QFileInfo::exists(mFile + "-shm"))
        << "another program's close removed the program's log";
  }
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
