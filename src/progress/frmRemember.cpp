#include "progress/frmRemember.h"

#include "shell/MenuBars.h"

namespace {

// clang-format off
const fw::DesignTable kRememberDesign = {
  {"txtTitle", "TextField", "", 20, 620, 400, 22, "", true, true, ""},
};
// clang-format on

}  // namespace

void frmRemember::Layout() {
  SetMenuBar(MenuBar3());
  SetTitle("Progress");
  SetSize(800, 600);
  SetFrame(Document);
}

void frmRemember::CreateControls() {
  ApplyDesign(kRememberDesign);
  Bind(txtTitle, "txtTitle");
}
