#pragma once
// Driving the toolkit's own file dialogs as the student does, for the tests of the
// dialogs and the study file: keys into the name field, clicks, the list's menu and
// editor, drags with the mouse. And the fixture of those tests: the fixture study file
// installed in its folder.

#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "TestBase.h"

class QAbstractButton;
class QAbstractItemView;
class QFileDialog;
class QFileSystemModel;
class QMessageBox;
class QWidget;

namespace hwtest {

// Types into a field where the keyboard sends each key: to a completer's list while it is
// shown (it hands the key to the field).
void TypeInto(QWidget* w, const QString& text);
void PressKey(QWidget* w, int key, const QString& text);
// Return in a field: a completer's list shown for what was typed is closed first with
// Escape, where the keyboard sends it.
void PressReturn(QWidget* w);
// A click with the mouse in the middle of a button.
void Click(QAbstractButton* button);
// A double click with the mouse as the window system reports one: a click, then a second
// press that is also a double click, and its release.
void DoubleClick(QWidget* w, QPoint at);

// Whether a file model has listed the named files of a folder and named their types.
bool Listed(QFileSystemModel* model, const QString& folder, const QStringList& names);

// Runs `script` inside the next file dialog shown, once it is shown and active, and then
// cancels the dialog (with its Cancel button) unless the script ended it. `failures`
// gathers what did not come about.
void InsideFileDialog(std::function<void(QFileDialog*)> script, QStringList& failures);
// The file dialog's view that shows its list now (the list or the details view).
QAbstractItemView* ShownList(QFileDialog* dialog);
// Waits until the dialog's list shows the entry; its place in the shown view.
QModelIndex WaitListed(QFileDialog* dialog, const QString& path, QStringList& failures);

// What the list's own menu offered on an entry.
struct Offered {
  bool rename = false;
  bool remove = false;
  bool newFolder = false;
  bool shown = false;
};
// A right click on the entry in the shown list: the press selects it, the click asks for
// the list's menu. The menu's Rename, Delete and New Folder are read, and `choice` is
// chosen with the mouse (a greyed item does nothing); Escape closes a menu still open.
Offered RightClickAndChoose(QAbstractItemView* view, const QModelIndex& entry, const QString& choice);
// The name editor open in the list gets `name` in place of its text, and Return.
void TypeInListEditor(QAbstractItemView* view, const QString& name);
// F2 on the list's current entry; a name editor that opens for it gets `name` and Return.
void RenameWithF2(QAbstractItemView* view, const QString& name);

// What a drag with the mouse handed away.
struct Dragged {
  bool started = false;
  QStringList paths;  // the local files it carried
};
// A drag with the mouse in the view: a press at `from`, moves a few points at a time to
// `to` and on past it by three times the distance a drag starts at, and the release. The
// view makes the drag as it starts (the headless window system ends it at once; the drag
// is deleted on the loop's next turn): what it carried is read as it is made.
Dragged DragWithTheMouse(QAbstractItemView* view, QPoint from, QPoint to);

}  // namespace hwtest

// The tests of the toolkit's dialogs and the study file: the fixture study file in its
// folder, and what another program reads from it.
class StudyFileDialogsTest : public HwTest {
 protected:
  void SetUp() override;
  // The rows the tests marked as kept, read by another program.
  QStringList Stored();
  QString mFile;
  QString mFolder;
};
