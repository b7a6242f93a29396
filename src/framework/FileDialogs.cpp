#include "framework/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "framework/Database.h"

namespace fw {
namespace {

// Names a listed file's type from its name only and gives every file the same icon: the
// toolkit's own naming reads a file whose name does not settle its type. Used from the
// file model's own thread too: it holds nothing that changes.
class TypesByName final : public QFileIconProvider {
 public:
  TypesByName() : mFile(QFileIconProvider::icon(File)), mFolder(QFileIconProvider::icon(Folder)) {}
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override { return info.isDir() ? mFolder : mFile; }
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);  // a folder, a link, a device: by kind
    const QMimeType mime = mTypes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  QIcon mFile;
  QIcon mFolder;
  QMimeDatabase mTypes;
};

// Made on first use (it needs the application's style) and never destroyed: a file
// model's thread may still hold it while the program ends.
TypesByName& Types() {
  static auto* types = new TypesByName;
  return *types;
}

// A folder that can never exist (nothing lies below a device file).
const QString kNowhere = QStringLiteral("/dev/null/nowhere");

// Where the last dialog ended, for the next one given no folder.
QString& LastFolder() {
  static QString folder;
  return folder;
}

struct Start {
  QString folder;
  QString typed;  // the name typed in the dialog's name field at the start
};

// Where a dialog given `given` starts, as the toolkit's own static dialogs choose.
Start StartOf(const QString& given) {
  Start start;
  if (!given.isEmpty()) {
    const QFileInfo info(given);
    if (info.isDir()) return {info.absoluteFilePath(), {}};
    start.typed = info.fileName();
    if (QFileInfo(info.absolutePath()).isDir()) {
      start.folder = info.absolutePath();
      return start;
    }
  }
  start.folder = QFileInfo(LastFolder()).isDir() ? LastFolder() : QDir::currentPath();
  return start;
}

// Whether a folder holds a file this program holds, a side file of one or a link to
// either (looked at by name and status, nothing opened).
bool HoldsHeldFile(const QString& folder) {
  QDirIterator entries(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  while (entries.hasNext())
    if (HeldByThisProgram(entries.next())) return true;
  return false;
}

// The toolkit's dialog lists folders as it is made, before its type naming can be set:
// the folder it is made for, and the one its last dialog ended in (in this run, or as the
// toolkit's settings remember it from any program). That last folder is made one that
// does not exist, here before a dialog is made and in each dialog as it ends, so the
// dialog lists only the folder it is made for.
void ForgetLastFolder() {
  QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  settings.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(kNowhere).toString());
}

// The toolkit's own dialog: the desktop's would read the files it lists in this process
// the same way.
class NativeDialogsOff {
 public:
  NativeDialogsOff() : mWas(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs)) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
  }
  ~NativeDialogsOff() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, mWas); }
  NativeDialogsOff(const NativeDialogsOff&) = delete;
  NativeDialogsOff& operator=(const NativeDialogsOff&) = delete;

 private:
  bool mWas;
};

QString RunFileDialog(QWidget* parent, const QString& title, const QStringList& filters, const QString& given,
                      QFileDialog::AcceptMode mode, QFileDialog::Options options) {
  const Start start = StartOf(given);
  // A folder that holds the study file is listed only once the dialog names types by
  // file name; the dialog is made in an empty folder of its own then.
  std::unique_ptr<QTemporaryDir> empty;
  if (HoldsHeldFile(start.folder)) empty = std::make_unique<QTemporaryDir>();
  const bool madeElsewhere = empty && empty->isValid();
  ForgetLastFolder();
  std::unique_ptr<QFileDialog> dialog;
  {
    NativeDialogsOff off;
    dialog = std::make_unique<QFileDialog>(parent, title, madeElsewhere ? empty->path() : start.folder);
  }
  dialog->setOptions(options | QFileDialog::DontUseNativeDialog);
  dialog->setIconProvider(&Types());
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  if (madeElsewhere) {
    dialog->setDirectory(start.folder);
    QStringList history = dialog->history();  // the folders the dialog offers to go back to
    history.removeAll(empty->path());
    dialog->setHistory(history);
  }
  if (!start.typed.isEmpty()) dialog->selectFile(start.typed);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  const QString chosen = accepted ? dialog->selectedFiles().value(0) : QString();
  LastFolder() = dialog->directory().absolutePath();
  dialog->setDirectory(kNowhere);
  return chosen;
}

}  // namespace

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QStringList& filters, const QString& folder) {
  return RunFileDialog(parent, title, filters, folder, QFileDialog::AcceptOpen, {});
}

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& suggested, bool confirmOverwrite) {
  return RunFileDialog(parent, title, {}, suggested, QFileDialog::AcceptSave,
                       confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

void NameTypesByFileName(QFileSystemModel& model) { model.setIconProvider(&Types()); }

}  // namespace fw
