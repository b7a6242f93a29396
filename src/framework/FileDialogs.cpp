#include "framework/FileDialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QMimeDatabase>
#include <QSettings>
#include <QStandardPaths>
#include <memory>
#include <utility>
#include <vector>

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

// The toolkit's own dialog: the desktop's would read the files it lists in this process.
// The attribute is read as the dialog is made.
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

// Whether the entry is the study file, one of its side files, or a folder they lie in.
bool Held(const QString& path) { return HeldByThisProgram(path) || FolderHoldsHeldFile(path); }

// The dialog's file list renames (Rename, F2), deletes (Delete, the Delete key: a folder
// with all it holds) and hands away (a drag) its current or selected entries. While one of
// them is held, the list's model is read-only, which greys Rename and Delete in the list's
// menu and makes both do nothing, and the list starts no drag; New Folder stays. Every
// other entry keeps what the toolkit offers.
void GuardHeldEntries(QFileDialog& dialog) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!model) return;
  std::vector<std::pair<QAbstractItemView*, bool>> views;  // the list and the details view, and their drags
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
    if (view->model() == model) views.emplace_back(view, view->dragEnabled());
  if (views.empty()) return;
  QItemSelectionModel* selection = views.front().first->selectionModel();  // the views share it
  const auto update = [model, selection, views] {
    bool held = Held(model->filePath(selection->currentIndex()));
    for (const QModelIndex& row : selection->selectedRows())
      held = held || Held(model->filePath(row));
    model->setReadOnly(held);
    for (const auto& [view, drags] : views) view->setDragEnabled(drags && !held);
  };
  QObject::connect(selection, &QItemSelectionModel::currentChanged, &dialog, update);
  QObject::connect(selection, &QItemSelectionModel::selectionChanged, &dialog, update);
  // Entering a folder (a held one, selected as it is double-clicked) offers New Folder by
  // whether the model takes a new entry there, before the selection is cleared: the
  // model takes changes again as its root changes.
  QObject::connect(model, &QFileSystemModel::rootPathChanged, &dialog, [model] { model->setReadOnly(false); });
}

QString RunFileDialog(QWidget* parent, const QString& title, const QStringList& filters, const QString& given,
                      QFileDialog::AcceptMode mode, QFileDialog::Options options) {
  KeepToolkitSettingsToThisProgram();
  const Start start = StartOf(given);
  // The dialog lists the folder it is made for (and the last one a dialog showed) on a
  // thread of its own and names the files' types as the lists arrive on this thread, once
  // the dialog's loop runs: naming by name, set here, is in place before any of them. A
  // file named as the dialog is made is looked at at once, so the typed name is given
  // after the naming.
  std::unique_ptr<QFileDialog> dialog;
  {
    NativeDialogsOff off;
    dialog = std::make_unique<QFileDialog>(parent, title, start.folder);
  }
  dialog->setOptions(options | QFileDialog::DontUseNativeDialog);
  NameTypesByFileName(*dialog);
  GuardHeldEntries(*dialog);
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  if (!start.typed.isEmpty()) dialog->selectFile(start.typed);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  const QString chosen = accepted ? dialog->selectedFiles().value(0) : QString();
  LastFolder() = dialog->directory().absolutePath();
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

void NameTypesByFileName(QFileDialog& dialog) { dialog.setIconProvider(&Types()); }

void KeepToolkitSettingsToThisProgram() {
  const QString own = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, own);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, own);
}

}  // namespace fw
