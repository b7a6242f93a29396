// The toolkit's own file dialogs list the study file's folder while a connection holds
// the study file, and the student works in the list as a file manager: a right click and
// its menu, the Delete key, F2 and the list's name editor, New Folder, drags with the
// mouse from the list and the side bar of places, names typed into the name field. Nothing
// there renames, deletes or hands away the study file, its side files or a folder holding
// them, and nothing gets their names in their folder; the student's own files keep what
// the toolkit offers.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <memory>

#include "FileDialogDriving.h"
#include "MessageBoxAnswerer.h"
#include "OpenWatch.h"
#include "framework/Database.h"
#include "framework/Dialogs.h"

namespace {

using namespace hwtest;

namespace {
// The save dialog (Print To File) or the open dialog (Load Video), shown on `folder`.
void ShowDialogOn(bool save, const QString& folder) {
  if (save)
    fw::ToolkitDialogs().SaveFile(QStringLiteral("Print To File ..."), folder + "/");
  else
    fw::ToolkitDialogs().OpenFileIn(QString(), {}, folder);
}
}  // namespace

QFileSystemModel* model(QFileDialog* dialog) { return dialog->findChild<QFileSystemModel*>(); }

// The side bar's place of a folder ("" for the place of the whole computer).
QModelIndex PlaceOf(QAbstractItemView* places, const QString& folder) {
  QAbstractItemModel* urls = places->model();
  for (int row = 0; row < urls->rowCount(); ++row) {
    const QModelIndex place = urls->index(row, 0);
    const std::unique_ptr<QMimeData> data(urls->mimeData({place}));
    if (data && data->urls().size() == 1 && data->urls().front().toLocalFile() == folder) return place;
  }
  return {};
}

bool MakeFile(const QString& path) {
  QFile file(path);
  return file.exists() || file.open(QIODevice::WriteOnly);
}

}  // namespace

// The file dialogs' own list offers Rename, Delete (a folder with everything in it) and
// drags on what it lists. On the study file, its log, its readers' marks and the folder
// they lie in, none of it does anything, by any route a student takes: a right click and
// Delete in the list's menu (every question answered Yes), the Delete key, F2 and a new
// name; a drag with the mouse starts none. An ordinary file beside them keeps Rename and
// Delete, and New Folder stays on offer.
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
    MessageBoxAnswerer yes;
    yes.AnswerAll();
    QStringList failures;
    Offered offered;
    Dragged dragged;
    InsideFileDialog(
        [&](QFileDialog* dialog) {
          const QModelIndex entry = WaitListed(dialog, c.entry, failures);
          QAbstractItemView* view = ShownList(dialog);
          if (!entry.isValid() || !view) return;
          offered = RightClickAndChoose(view, entry, QStringLiteral("Delete"));
          if (!QFileInfo::exists(c.entry)) return;
          view->setFocus();
          QTest::keyClick(view, Qt::Key_Delete);
          QTest::qWait(50);
          if (QFileInfo::exists(c.entry)) RenameWithF2(view, "renamed");
          if (!QFileInfo::exists(c.entry)) return;
          const QPoint at = view->visualRect(model(dialog)->index(c.entry)).center();
          dragged = DragWithTheMouse(view, at, at);
        },
        failures);
    ShowDialogOn(c.save, folder);
    EXPECT_EQ(failures.join("; ").toStdString(), "");
    EXPECT_TRUE(offered.shown) << "no menu";
    EXPECT_EQ(offered.rename, !c.held) << "Rename";
    EXPECT_EQ(offered.remove, !c.held) << "Delete";
    EXPECT_TRUE(offered.newFolder) << "New Folder";
    EXPECT_EQ(QFileInfo::exists(c.entry), c.held) << yes.Texts().join("; ").toStdString();
    if (c.held) {
      EXPECT_FALSE(dragged.started) << "a drag from the list could move " << dragged.paths.join(", ").toStdString();
      EXPECT_FALSE(QFileInfo::exists(folder + "/renamed")) << "renamed";
    }
    ASSERT_TRUE(QFileInfo::exists(mFile)) << "the study file is gone";
    EXPECT_TRUE(ThisProcessLocks(mFile)) << "the program's lock on the file is gone";
    EXPECT_TRUE(QFileInfo::exists(mFile + "-wal") && QFileInfo::exists(mFile + "-shm"));
  }
  EXPECT_EQ(Stored().size(), 1) << "the commit before the dialogs is lost";
}


// A drag from a dialog's view hands what it carries to the desktop, where a file manager
// may take the drop as a move. No view hands over the study file, a side file or a
// folder above them (the side bar's home place and its place of the whole computer
// included), however the drag goes: a press on such an entry that moves on across an
// ordinary file carries nothing either. Every drag is tried with the mouse, and what the
// view hands over is read as the drag is made. A place or a file of the student's own
// is still handed over.
TEST_F(StudyFileDialogsTest, NoViewOfADialogHandsAHeldEntryOrAFolderAboveItToADrag) {
  fw::Database window(mFile);
  ASSERT_TRUE(window.Connect()) << window.ErrorMessage().toStdString();
  ASSERT_TRUE(window.SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES ('1', 'kept')"));
  const QString ordinary = mFolder + "/notes.txt";
  ASSERT_TRUE(MakeFile(ordinary));
  const QString videos = Home() + "/Videos";
  ASSERT_TRUE(QDir().mkpath(videos));
  enum class From { Places, List, Details };
  const struct {
    const char* what;
    From from;
    bool save;       // the save dialog (printing to a file), or the open dialog (Load Video)
    QString entry;   // the entry or place pressed ("" for the place of the computer)
    QString across;  // an entry the pointer crosses on its way ("" for none)
    QStringList carried;
  } cases[] = {
      {"the side bar's home place", From::Places, false, Home(), "", {}},
      {"the side bar's home place, in the save dialog", From::Places, true, Home(), "", {}},
      {"the side bar's place of the whole computer", From::Places, false, "", "", {}},
      {"the side bar's place of a folder of the student's", From::Places, false, videos, "", {videos}},
      {"the study file in the list", From::List, true, mFile, "", {}},
      {"its log in the details", From::Details, false, mFile + "-wal", "", {}},
      {"the folder holding them, in the list of the folder above", From::List, false, mFolder, "", {}},
      {"the study file, the pointer on across an ordinary file", From::List, false, mFile, ordinary, {}},
      {"the same in the details", From::Details, true, mFile, ordinary, {}},
      {"an ordinary file", From::List, false, ordinary, "", {ordinary}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = c.from == From::Places ? mFolder : QFileInfo(c.entry).absolutePath();
    QStringList failures;
    Dragged dragged;
    InsideFileDialog(
        [&](QFileDialog* dialog) {
          dialog->setViewMode(c.from == From::Details ? QFileDialog::Detail : QFileDialog::List);
          if (c.from == From::Places)
            dialog->setSidebarUrls({QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(Home()), QUrl::fromLocalFile(videos)});
          QAbstractItemView* view = nullptr;
          QModelIndex entry;
          if (c.from == From::Places) {
            view = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
            if (view) entry = PlaceOf(view, c.entry);
          } else {
            entry = WaitListed(dialog, c.entry, failures);
            view = ShownList(dialog);
            if (entry.isValid() && view) entry = model(dialog)->index(c.entry);
          }
          if (!view || !entry.isValid()) return failures << "no entry to drag", void();
          const QPoint from = view->visualRect(entry).center();
          const QPoint to = c.across.isEmpty() ? from : view->visualRect(model(dialog)->index(c.across)).center();
          dragged = DragWithTheMouse(view, from, to);
        },
        failures);
    ShowDialogOn(c.save, folder);
    EXPECT_EQ(failures.join("; ").toStdString(), "");
    EXPECT_EQ(dragged.started, !c.carried.isEmpty()) << dragged.paths.join(", ").toStdString();
    EXPECT_EQ(dragged.paths.join(", ").toStdString(), c.carried.join(", ").toStdString());
    ASSERT_TRUE(QFileInfo::exists(mFile)) << "the study file is gone";
    EXPECT_TRUE(ThisProcessLocks(mFile)) << "the program's lock on the file is gone";
  }
  EXPECT_EQ(Stored().size(), 1) << "the commit before the dialogs is lost";
}

// In the study file's folder, the engine finds the study file and its side files by
// their names: a file or folder given one of them (a PDF renamed to the journal's name
// would be read as the engine's journal) is refused wherever a dialog gives names: the
// list's editor opened with F2 or from the list's menu, the name of a folder New Folder
// made, and the name a save dialog is given. The student is told, the entry keeps its
// name, and a save dialog stays open. The folder reached through a link counts as
// itself; the same names elsewhere are the student's to give.
TEST_F(StudyFileDialogsTest, NoDialogGivesAnEntryTheNameOfTheStudyFileOrASideFile) {
  fw::Database window(mFile);
  ASSERT_TRUE(window.Connect()) << window.ErrorMessage().toStdString();
  ASSERT_TRUE(window.SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES ('1', 'kept')"));
  const QString name = QFileInfo(mFile).fileName();
  const QString linked = Home() + "/Linked";
  ASSERT_TRUE(QFile::link(mFolder, linked));
  const QString told = QStringLiteral("That name belongs to the study file. Choose another name.");
  enum class Route { F2, Menu, NewFolder, NameField };
  const struct {
    const char* what;
    Route route;
    bool save;  // the save dialog (printing to a file), or the open dialog (Load Video)
    QString folder;
    QString given;
    bool refused;
  } cases[] = {
      {"a PDF renamed with F2 to the journal's name", Route::F2, false, mFolder, name + "-journal", true},
      {"a PDF renamed from the list's menu to the journal's name", Route::Menu, true, mFolder, name + "-journal", true},
      {"a PDF renamed to the log's name", Route::F2, true, mFolder, name + "-wal", true},
      {"a PDF renamed to the study file's name", Route::Menu, false, mFolder, name, true},
      {"a folder New Folder made, named as the journal", Route::NewFolder, true, mFolder, name + "-journal", true},
      {"the save dialog's name field: the journal's name", Route::NameField, true, mFolder, name + "-journal", true},
      {"the save dialog's name field: the readers' marks' name", Route::NameField, true, mFolder, name + "-shm",
       true},
      {"through a link to the folder: a PDF renamed to the journal's name", Route::F2, false, linked,
       name + "-journal", true},
      {"the journal's name in another folder", Route::F2, false, Home(), name + "-journal", false},
      {"the journal's name in another folder's save dialog", Route::NameField, true, Home(), name + "-journal", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString pdf = c.folder + "/lecture.pdf";
    const QString target = c.folder + "/" + c.given;
    ASSERT_TRUE(MakeFile(pdf));
    if (!c.refused) QFile::remove(target);
    MessageBoxAnswerer yes;
    yes.AnswerAll();
    QStringList failures;
    bool stayed = false;
    InsideFileDialog(
        [&](QFileDialog* dialog) {
          const QModelIndex entry = WaitListed(dialog, pdf, failures);
          QAbstractItemView* view = ShownList(dialog);
          if (!entry.isValid() || !view) return;
          const QModelIndex shown = model(dialog)->index(pdf);
          switch (c.route) {
            case Route::F2:
              QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(shown).center());
              RenameWithF2(view, c.given);
              break;
            case Route::Menu:
              if (!RightClickAndChoose(view, shown, QStringLiteral("Rename")).rename) failures << "no Rename";
              TypeInListEditor(view, c.given);
              break;
            case Route::NewFolder:
              if (auto* make = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"))) Click(make);
              TypeInListEditor(view, c.given);
              break;
            case Route::NameField: {
              auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              if (!field) return failures << "no name field", void();
              QPointer<QFileDialog> kept = dialog;
              field->setFocus();
              field->clear();
              QTest::keyClicks(field, c.given);
              PressReturn(field);
              stayed = kept && kept->isVisible();
              break;
            }
          }
          // The message comes once the list's editor has closed.
          if (c.refused && !QTest::qWaitFor([&] { return !yes.Texts().isEmpty(); }, 3000))
            failures << "the student was not told";
        },
        failures);
    const QString chosen = c.save ? fw::ToolkitDialogs().SaveFile(QStringLiteral("Print To File ..."), c.folder + "/")
                                  : fw::ToolkitDialogs().OpenFileIn(QString(), {}, c.folder);
    EXPECT_EQ(failures.join("; ").toStdString(), "");
    EXPECT_EQ(yes.Texts().join("; ").toStdString(), c.refused ? told.toStdString() : "");
    if (c.route == Route::NameField) {
      EXPECT_EQ(stayed, c.refused) << "the save dialog stays open on a refused name";
      EXPECT_EQ(chosen.toStdString(), c.refused ? "" : target.toStdString());
    } else if (c.route == Route::NewFolder) {
      EXPECT_FALSE(QFileInfo(target).isDir()) << "a folder has the name";
    } else {
      EXPECT_EQ(QFileInfo::exists(pdf), c.refused) << "the PDF lost its name";
      if (!c.refused) {
        EXPECT_TRUE(QFileInfo(target).isFile()) << "the student's own rename was refused";
      }
    }
    EXPECT_FALSE(QFileInfo::exists(mFile + "-journal")) << "the study file has a journal that is no journal";
    ASSERT_TRUE(QFileInfo::exists(mFile)) << "the study file is gone";
    EXPECT_TRUE(ThisProcessLocks(mFile)) << "the program's lock on the file is gone";
    EXPECT_TRUE(ThisProcessLocks(mFile + "-shm")) << "the program's lock on its readers' marks is gone";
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

