#include "framework/FileDialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMetaProperty>
#include <QMimeData>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUrl>
#include <memory>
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

// Whether a drag of the entries would hand away a held file or a folder holding one: what
// the view's model gives a drag is read (the list's files, the side bar's places). The
// place of the whole computer ("file:" with no path) holds everything.
bool CarriesHeld(const QAbstractItemModel* model, QModelIndexList entries) {
  entries.removeIf([](const QModelIndex& entry) { return !entry.isValid(); });
  if (!model || entries.isEmpty()) return false;
  const std::unique_ptr<QMimeData> carried(model->mimeData(entries));
  if (!carried) return false;
  for (const QUrl& url : carried->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (Held(path.isEmpty() ? QDir::rootPath() : path)) return true;
  }
  return false;
}

// Keeps one view of a dialog (the side bar of places, the list, the details, a combo's or
// the completer's list) from handing a held entry, or a folder holding one, to a drag. A
// view starts a drag of its selection once the pointer, pressed, moves far enough; before
// each such move the view's drags are off while what it would carry is held, and for the
// whole press when it began on a held entry (the selection follows the pointer across
// other entries as it moves on).
class NoDragOfHeldEntries final : public QObject {
 public:
  explicit NoDragOfHeldEntries(QAbstractItemView* view) : QObject(view), mView(view) {
    view->viewport()->installEventFilter(this);
  }

  bool eventFilter(QObject* /*viewport*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        // A row is carried by its first column (the details name its file there).
        const QModelIndex pressed = mView->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        mFromHeld = mFromHeld || CarriesHeld(mView->model(), {pressed.siblingAtColumn(0)});
        break;
      }
      case QEvent::MouseMove:
        if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
          const QItemSelectionModel* selection = mView->selectionModel();
          DragsOff(mFromHeld || (selection && CarriesHeld(mView->model(), selection->selectedIndexes())));
        }
        break;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) mFromHeld = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void DragsOff(bool off) {
    if (off && mView->dragEnabled()) {
      mView->setDragEnabled(false);
      mTurnedOff = true;
    } else if (!off && mTurnedOff) {
      mView->setDragEnabled(true);
      mTurnedOff = false;
    }
  }

  QAbstractItemView* mView;
  bool mFromHeld = false;   // the press began on a held entry
  bool mTurnedOff = false;  // the view's drags are off for a held entry
};

// What a dialog tells the student who gives a name the engine would take for the study
// file's or one of its side files'.
const char* const kNameOfStudyFile = "That name belongs to the study file. Choose another name.";

void TellNameOfStudyFile(QWidget* over) {
  QMessageBox box(over);
  box.setWindowTitle(QString());
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromUtf8(kNameOfStudyFile));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

// The list's and the details' editor renames an entry (F2, Rename in the list's menu, the
// name of a folder New Folder made) through the view's delegate. A new name the engine
// would find as the study file or one of its side files (its folder reached by any path)
// is refused: the entry keeps its name and the student is told once the editor closed.
// Everything else is the toolkit's delegate's.
class RefuseStudyFileNames final : public QStyledItemDelegate {
 public:
  RefuseStudyFileNames(QAbstractItemDelegate* toolkit, QAbstractItemView* view)
      : QStyledItemDelegate(view), mToolkit(toolkit), mView(view) {
    connect(toolkit, &QAbstractItemDelegate::sizeHintChanged, this, &QAbstractItemDelegate::sizeHintChanged);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const QMetaProperty value = editor->metaObject()->userProperty();
    const QString name = value.isValid() ? value.read(editor).toString() : QString();
    const QString folder = index.parent().data(QFileSystemModel::FilePathRole).toString();
    if (!name.isEmpty() && !name.contains('/') && !folder.isEmpty() && HeldByThisProgram(folder + '/' + name) &&
        name != index.data(Qt::EditRole).toString()) {
      QTimer::singleShot(0, mView, [view = QPointer<QAbstractItemView>(mView)] {
        if (view) TellNameOfStudyFile(view->window());
      });
      return;
    }
    mToolkit->setModelData(editor, model, index);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    mToolkit->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return mToolkit->sizeHint(option, index);
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return mToolkit->createEditor(parent, option, index);
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    mToolkit->setEditorData(editor, index);
  }
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override {
    mToolkit->updateEditorGeometry(editor, option, index);
  }
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    return mToolkit->editorEvent(event, model, option, index);
  }
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    return mToolkit->helpEvent(event, view, option, index);
  }

 private:
  QAbstractItemDelegate* mToolkit;  // the view's own, a child of the view as this one is
  QAbstractItemView* mView;
};

// The toolkit's file dialog, whose save dialog refuses a name the engine would find as
// the study file or one of its side files, as it is accepted (Save, Return in the name
// field, the name of a file selected in the list): the dialog stays, and the student is
// told. A folder of the name is entered as before.
class RefusingFileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QString chosen = selectedFiles().value(0);
    if (acceptMode() == AcceptSave && !chosen.isEmpty() && !QFileInfo(chosen).isDir() && HeldByThisProgram(chosen))
      return TellNameOfStudyFile(this);
    QFileDialog::accept();
  }
};

// Guards the dialog's views. The file list renames (Rename, F2), deletes (Delete, the
// Delete key: a folder with all it holds) its current or selected entries: while one of
// them is held, the list's model is read-only, which greys Rename and Delete in the list's
// menu and makes both do nothing; New Folder stays. No view hands a held entry to a drag,
// and the list's editor gives no entry a held name. Every other entry keeps what the
// toolkit offers.
void GuardHeldEntries(QFileDialog& dialog) {
  // A combo's list and the completer's list are made as they are first shown: made now,
  // they are guarded with the others.
  for (QComboBox* combo : dialog.findChildren<QComboBox*>()) combo->view();
  std::vector<QAbstractItemView*> views;
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) views.push_back(view);
  for (QCompleter* completer : dialog.findChildren<QCompleter*>())
    if (QAbstractItemView* popup = completer->popup()) views.push_back(popup);
  for (QAbstractItemView* view : views) new NoDragOfHeldEntries(view);

  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!model) return;
  std::vector<QAbstractItemView*> lists;  // the list and the details view
  for (QAbstractItemView* view : views) {
    if (view->model() != model || !view->itemDelegate()) continue;  // the details' header has none
    lists.push_back(view);
    view->setItemDelegate(new RefuseStudyFileNames(view->itemDelegate(), view));
  }
  if (lists.empty()) return;
  QItemSelectionModel* selection = lists.front()->selectionModel();  // the views share it
  const auto update = [model, selection] {
    bool held = Held(model->filePath(selection->currentIndex()));
    for (const QModelIndex& row : selection->selectedRows())
      held = held || Held(model->filePath(row));
    model->setReadOnly(held);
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
    dialog = std::make_unique<RefusingFileDialog>(parent, title, start.folder);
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
