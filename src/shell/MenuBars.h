#pragma once
// The program's three menu bars, each one shared instance built on first use and kept
// for the application's lifetime: MenuBar1 (the application's bar, also the contents
// window's), MenuBar2 (the study window's) and MenuBar3 (the progress window's).
// Windows reach items by name: MenuBar2()->Child("RenumberDatabase").

#include <QString>

#include "framework/Menu.h"

namespace fw {
class Window;
}

fw::MenuBar* MenuBar1();
fw::MenuBar* MenuBar2();
fw::MenuBar* MenuBar3();

// The standard editing commands of the Edit menu (EditUndo, EditCut, EditCopy,
// EditPaste, EditClear, EditSelectAll) on the text field or area of the window that a
// typed key reaches (Window::FocusedControl: the one that had the focus when the menu
// opened), whichever way the item was chosen. Undo, Cut, Paste and Delete do nothing to a
// read-only one. False when the name is no editing command or no text field has the
// focus (the window itself has it).
bool RunEditCommand(fw::Window& w, const QString& itemName);
// The names of the items that RunEditCommand carries out.
bool IsEditCommand(const QString& itemName);
