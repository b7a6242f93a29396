// frmMain: the window itself, its properties and its bar. The controls come from
// MainWindowDesign.cpp; the handlers from the files named for what the student does
// (Answering.cpp, SavedSessions.cpp, StudyTimers.cpp, …).

#include "study/frmMain.h"

#include "framework/Graphics.h"
#include "shell/MenuBars.h"
#include "study/frmImage.h"
#include "study/frmTeach.h"

frmMain::frmMain() {
  // The question, answer and notes areas are spell-checking text areas.
  RedozUvudoriTA::RegisterKind();
  // File > Exit and the stopwatch items of the Options menu.
  RegisterTimerAndExitMenus();
  // Help and Edit > Select All.
  AddMenuHandlers();
  // The Questions menu and the renumbering items of the Edit menu.
  RegisterEditingMenus();
  // Drills, filters, order, review, memory resets and random tests.
  RegisterStudyModeMenus();
}

frmMain::~frmMain() = default;

void frmMain::Layout() {
  SetBackdrop(fw::Picture::FromResources("LarkspointNite.jpg"));
  SetMenuBar(MenuBar2());
  SetPlacement(1);  // over the frontmost window
  SetSize(1277, 765);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetFrame(Document);
  // Composited drawing is what the toolkit does anyway.
  SetHasBackColor(false);  // the backdrop is the background
  SetBackColor(QColor(0xff, 0xff, 0xff));
  SetTitle("Hosewise Version 3.0 - Mac Version");
  SetVisibleAtCreation(false);  // shown by the commands that start a session
  // Not full screen, and the menu bar stays visible: the toolkit's defaults.
  SetCloseButton(false);  // a session ends through Exit
  SetResizeable(true);    // the controls follow the size live while dragging
  SetMaximizeButton(true);
  SetMinimizeButton(true);
}

void frmMain::Event_Close() {
  // Their buttons write into this window's question; left open they would reach a later
  // session's question, or none.
  if (frmTeach* teach = fw::Existing<frmTeach>()) teach->Close();
  if (frmImage* image = fw::Existing<frmImage>()) image->Close();
}
