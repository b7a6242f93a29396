#pragma once
// The file dialogs behind OpenFile, OpenFileIn and SaveFile (Dialogs.h) and the print
// dialog's choice of a file: the toolkit's own dialog, never the desktop's, built so that
// nothing it lists is opened, nothing the program holds (or a folder holding it) is
// renamed, deleted or handed to a drag in it, and nothing in the study file's folder is
// given the study file's name or a side file's by it.
// The toolkit's file list names a file's type from its content when the name does not
// settle it (the study file, its -wal and -shm), and closing that read drops every lock
// the program holds on the file; these dialogs name types by file name alone.

#include <QString>
#include <QStringList>

class QFileDialog;
class QFileSystemModel;
class QWidget;

namespace fw {

// A file to open, "" when cancelled. The dialog starts in `folder`; a path of a file
// starts in its folder with its name typed; "" starts where the last dialog ended.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QStringList& filters, const QString& folder);
// A file to save to, "" when cancelled, starting with `suggested` as OpenFile's folder.
// An existing file is confirmed with the dialog's question unless `confirmOverwrite` is
// false.
QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& suggested, bool confirmOverwrite = true);

// Makes a file model of the toolkit (a completer's) name its files' types by name alone.
void NameTypesByFileName(QFileSystemModel& model);
// The same for a file dialog of the toolkit: its list, and the icons of its side bar.
void NameTypesByFileName(QFileDialog& dialog);

// The toolkit's dialogs keep what they remember (the last folder shown, the places of the
// side bar, the view) in a settings file that every program on the toolkit shares
// (~/.config/QtProject.conf); from now on this process keeps them in its own
// configuration folder instead, leaving the shared file as it is.
void KeepToolkitSettingsToThisProgram();

}  // namespace fw
