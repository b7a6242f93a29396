/*
 * Builds the About window from a fixed design table. Layout sets the window's frame, title, size
 * and menu bar, using the shared application bar whose Quit item ends the program. CreateControls
 * creates a canvas, an OK button and seven grey labels from the table, binds each one to its
 * member pointer and wires the button. The member pointers stay null until CreateControls has
 * bound them. OK only closes the window.
 */
#include "shell/frmAbout.h"

#include "framework/App.h"
#include "framework/Graphics.h"
#include "shell/MenuBars.h"

namespace {

// The one text colour that every label in the design uses.
const char* const kGrey = "#666666";

// clang-format off
const fw::DesignTable kAboutDesign = {
  // name          type          container left top  width height text  shown enabled handlers
  {"Canvas1",     "Canvas",     "",        214, 14,  349, 230, "",    true, true, ""},
  {"cmdExit",     "PushButton", "",        686, 547, 71,  20,  "OK",  true, true, "Action"},
  {"StaticText1", "Label",      "",        34,  267, 743, 32,  "Hosewise Version 3.0", true, true, "",
     {{"TextColor", kGrey}, {"TextSize", "16"}, {"Bold", "1"}, {"Multiline", "1"}}},
  {"StaticText2", "Label",      "",        34,  293, 480, 24,  "Mac OS X  ", true, true, "",
     {{"TextColor", kGrey}, {"TextSize", "15"}, {"Bold", "1"}, {"Multiline", "1"}}},
  {"StaticText3", "Label",      "",        34,  547, 426, 24,
     "Tervane Build 4.02 S - Last Updated December 29, 2015", true, true, "",
     {{"TextColor", kGrey}, {"TextSize", "15"}}},
  {"StaticText4", "Label",      "",        34,  320, 564, 22,
     "Copyright \u00a9 2001-2015 Larkspoint Publishing. All rights reserved.", true, true, "",
     {{"TextColor", kGrey}, {"TextSize", "15"}, {"Bold", "1"}, {"Multiline", "1"}}},
  {"StaticText5", "Label",      "",        34,  347, 647, 24,
     "Hosewise and Larkspoint are trademarks of Larkspoint Publishing.", true, true, "",
     {{"TextColor", kGrey}, {"TextSize", "15"}, {"Multiline", "1"}}},
  {"StaticText6", "Label",      "",        34,  493, 708, 52,
     "This program is licensed to one user for personal study. It may not be copied, "
     "resold or placed on a network without the written permission of Larkspoint "
     "Publishing.", true, true, "",
     {{"TextColor", kGrey}, {"TextSize", "13"}, {"Multiline", "1"}}},
  {"StaticText7", "Label",      "",        34,  373, 708, 108,
     "The questions in this program are written to help fire fighters prepare for their "
     "certification examinations. They are a study aid only: always follow the standard "
     "operating procedures of your own department and the current edition of the "
     "reference texts. Larkspoint Publishing accepts no responsibility for the use made "
     "of the material in this program.", true, true, "",
     {{"TextColor", kGrey}, {"TextSize", "13"}, {"Multiline", "1"}}},
};
// clang-format on

}  // namespace

frmAbout::frmAbout() = default;

void frmAbout::Layout() {
  SetBackdrop(fw::Picture::FromResources("White.jpg"));
  // No bar of its own: the application's bar shows, and its Quit item quits. The bar
  // comes before the size, which is the area below it.
  SetMenuBar(MenuBar1());
  // Quit is handled here because this window shows the application bar rather than a bar of its
  // own.
  OnMenu("FileQuit", [] { fw::Quit(0); return true; });
  SetPlacement(2);
  // The size leaves room for the lowest design rows: OK ends at 686 + 71 = 757 across and 547 + 20
  // = 567 down, both inside 777 by 597.
  SetSize(777, 597);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetFrame(ModelessDialog);
  SetBackColor(QColor(0xff, 0xff, 0xff));
  SetHasBackColor(false);
  SetTitle("About Hosewise Version 3.0 For Mac");
  SetCloseButton(true);
  // The window keeps its design size, and the controls are placed at fixed positions.
  SetResizeable(false);
  SetMaximizeButton(false);
  SetMinimizeButton(true);
}

void frmAbout::CreateControls() {
  // The design table creates the controls, so each Bind below has to come after this call to find
  // its control by name.
  ApplyDesign(kAboutDesign);
  Bind(Canvas1, "Canvas1");
  Bind(cmdExit, "cmdExit");
  Bind(StaticText1, "StaticText1");
  Bind(StaticText2, "StaticText2");
  Bind(StaticText3, "StaticText3");
  Bind(StaticText4, "StaticText4");
  Bind(StaticText5, "StaticText5");
  Bind(StaticText6, "StaticText6");
  Bind(StaticText7, "StaticText7");
  // Wiring comes last, once cmdExit is bound and the handler can use it.
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
}

void frmAbout::cmdExit_Action() { Close(); }
