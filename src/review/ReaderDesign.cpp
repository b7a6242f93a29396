// The review reader as designed: its settings and its controls in creation order. Edit
// the rows, not the layout code.

#include "review/frmRead.h"

// Each row lists name, kind, parent, left, top, width, height, caption, two flags, event and extra
// properties. The rows are kept in creation order, and CreateControls binds each control to its
// member by that name. txtV sits at left 1081, past the 1019-pixel width set in Layout.
const fw::DesignTable& ReadWindowDesign() {
  // Being static, the table is built once, and the reference returned stays valid for every window
  // that applies it.
  static const fw::DesignTable table = {
      {"cmdRead", "PushButton", "", 48, 627, 80, 23, "Read", true, true, "Action", {{"Cancel", "1"}}},
      {"cmdPrint", "PushButton", "", 800, 627, 80, 23, "Print", true, true, "Action", {}},
      {"cmdStop", "PushButton", "", 140, 627, 80, 23, "Stop", true, true, "Action", {}},
      {"cmdExit", "PushButton", "", 906, 627, 80, 23, "Exit", true, true, "Action", {}},
      {"cmdNo", "PushButton", "", 232, 627, 124, 23, "Don't Number", true, true, "Action", {}},
      {"frm1", "GroupBox", "", 26, 25, 966, 561, "", true, true, "", {}},
      {"txtRead", "TextArea", "frm1", 48, 47, 931, 517, "", true, true, "", {{"Multiline", "1"}, {"Styled", "1"}, {"ReadOnly", "1"}, {"Border", "0"}, {"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "0"}, {"HideSelection", "1"}, {"TextColor", "#000000"}, {"BackColor", "#ffffff"}}},
      {"txtV", "TextField", "", 1081, 340, 80, 22, "", true, true, "", {{"Alignment", "left"}, {"Border", "1"}}},
      {"cmdYes", "PushButton", "", 368, 627, 124, 23, "Number", false, true, "Action", {}},
      {"PushButton1", "PushButton", "", 625, 627, 151, 23, "Show Me All Answers", true, true, "Action", {}},
      {"txtGuide", "TextField", "", 235, 1, 187, 22, "", false, true, "", {{"Alignment", "left"}, {"Border", "1"}}},
  };
  return table;
}

void frmRead::Layout() {
  SetTitle("Review Chapter");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(true);
  SetResizeable(true);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  // The design coordinates fit this size. The elastic base records the controls at this size when
  // the window opens and scales from there.
  SetSize(1019, 667);
  SetPlacement(1);  // over the frontmost window, the study window that opens it
  SetBackColor(Qt::white);
  SetHasBackColor(true);
  SetVisibleAtCreation(true);
}

void frmRead::CreateControls() {
  // The controls exist only after the design is applied, so the Bind and Wire calls, which find
  // them by name, must follow it.
  ApplyDesign(ReadWindowDesign());
  Bind(cmdRead, "cmdRead");
  Bind(cmdPrint, "cmdPrint");
  Bind(cmdStop, "cmdStop");
  Bind(cmdExit, "cmdExit");
  Bind(cmdNo, "cmdNo");
  Bind(frm1, "frm1");
  Bind(txtRead, "txtRead");
  Bind(txtV, "txtV");
  Bind(cmdYes, "cmdYes");
  Bind(PushButton1, "PushButton1");
  Bind(txtGuide, "txtGuide");
  // Only the push buttons get handlers; frm1, txtRead, txtV and txtGuide are bound but have no
  // events wired.
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });
  Wire("cmdPrint", fw::events::kAction, [this] { cmdPrint_Action(); });
  Wire("cmdStop", fw::events::kAction, [this] { cmdStop_Action(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("cmdNo", fw::events::kAction, [this] { cmdNo_Action(); });
  Wire("cmdYes", fw::events::kAction, [this] { cmdYes_Action(); });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
  // cmdExit comes first in the focus order; frm1 and txtGuide are left out of it.
  SetFocusOrder({"cmdExit", "cmdRead", "cmdPrint", "cmdStop", "cmdNo", "txtRead", "txtV", "cmdYes", "PushButton1"});
}
