// Every control shows the font of its own values, whatever happens to the fonts of the
// containers around it: a container's font changed, a control moved into another
// container, fonts changed back.
#include <gtest/gtest.h>

#include <functional>

#include "TestBase.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/Window.h"

using namespace fw;

namespace {

// A window whose design nests plain and bold group boxes, and sets one control outside them with
// its own text size, so that containers' font changes could reach it.
class wndFonts : public Window {
 public:
  void Layout() override { SetSize(520, 320); }
  void CreateControls() override {
    // Each row names a control, its type and its container in the third field (empty for the
    // window itself). lblBold, grpBold and lblInBold start bold; txtArea starts at text size 13.
    static const DesignTable design = {
        {"grpOuter", "GroupBox", "", 10, 10, 300, 220, "Outer", true, true, ""},
        {"grpInner", "GroupBox", "grpOuter", 20, 40, 200, 120, "", true, true, ""},
        {"lblIn", "Label", "grpInner", 30, 70, 100, 20, "inner", true, true, ""},
        {"txtIn", "TextField", "grpInner", 30, 100, 100, 22, "field", true, true, ""},
        {"lblBold", "Label", "grpOuter", 20, 180, 100, 20, "bold", true, true, "", {{"Bold", "1"}}},
        {"cmbIn", "ComboBox", "grpOuter", 130, 180, 120, 22, "", true, true, ""},
        {"grpBold", "GroupBox", "", 320, 10, 190, 120, "Bold", true, true, "", {{"Bold", "1"}}},
        {"lblInBold", "Label", "grpBold", 330, 40, 100, 20, "bold too", true, true, "", {{"Bold", "1"}}},
        {"txtTop", "TextField", "", 320, 150, 120, 22, "top", true, true, ""},
        {"txtArea", "TextArea", "", 320, 180, 180, 60, "area", true, true, "", {{"TextSize", "13"}}},
    };
    ApplyDesign(design);
  }
};

// Only the names listed here are checked after each case, so a control added to the design must be
// added here as well.
const char* const kControls[] = {"grpOuter", "grpInner", "lblIn", "txtIn",  "lblBold",
                                 "cmbIn",    "grpBold",  "lblInBold", "txtTop", "txtArea"};

class ControlFonts : public HwTest {};

struct FontCase {
  const char* name;
  std::function<void(wndFonts&)> steps;
};

TEST_F(ControlFonts, EachControlShowsItsOwnFontWhateverItsContainersDo) {
  const FontCase cases[] = {
      {"as designed", [](wndFonts&) {}},
      {"outer container made bold", [](wndFonts& w) { w.Find<RectControl>("grpOuter")->SetBold(true); }},
      {"outer container larger, then back",
       [](wndFonts& w) {
         // Set to 20 and then to 0, so a child that took the 20 and did not follow the change back
         // shows a size its own values do not give.
         w.Find<RectControl>("grpOuter")->SetTextSize(20);
         w.Find<RectControl>("grpOuter")->SetTextSize(0);
       }},
      {"outer and inner containers changed one after the other",
       [](wndFonts& w) {
         w.Find<RectControl>("grpOuter")->SetItalic(true);
         // The inner container gets its own size between two outer changes, so the later underline
         // reaches lblIn and txtIn through a container that has already been changed.
         w.Find<RectControl>("grpInner")->SetTextSize(18);
         w.Find<RectControl>("grpOuter")->SetUnderline(true);
       }},
      {"bold label made plain, then its container enlarged",
       [](wndFonts& w) {
         // The label's own bold is cleared before its container grows, so a bold kept from the
         // design would show up after the second step.
         w.Find<RectControl>("lblBold")->SetBold(false);
         w.Find<RectControl>("grpOuter")->SetTextSize(22);
       }},
      {"plain label moved into the bold container",
       [](wndFonts& w) { w.Find<RectControl>("lblIn")->SetParent(w.Find<RectControl>("grpBold")); }},
      {"bold label moved out to a plain container, which then turns bold and back",
       [](wndFonts& w) {
         // The bold label moves under a plain container; that container turning bold and plain
         // again must leave the label's own bold in place.
         w.Find<RectControl>("lblInBold")->SetParent(w.Find<RectControl>("grpInner"));
         w.Find<RectControl>("grpInner")->SetBold(true);
         w.Find<RectControl>("grpInner")->SetBold(false);
       }},
      {"bold container made plain", [](wndFonts& w) { w.Find<RectControl>("grpBold")->SetBold(false); }},
      {"control given its container's font, container changed",
       [](wndFonts& w) {
         // The field gets an explicit size first; the family change on its container then checks
         // that the field does not take the container's family.
         w.Find<RectControl>("txtIn")->SetTextSize(13);
         w.Find<RectControl>("grpInner")->SetTextFont("Serif");
       }},
  };
  for (const FontCase& c : cases) {
    auto& w = Get<wndFonts>();
    c.steps(w);
    for (const char* name : kControls) {
      auto* r = w.Find<RectControl>(name);
      // The expected font comes only from the control's own properties; the five checks below
      // compare just the parts these properties set.
      const QFont expected = MakeFont(r->TextFont(), r->TextSize(), r->Bold(), r->Italic(), r->Underline());
      const QFont shown = r->Widget()->font();
      EXPECT_EQ(shown.pixelSize(), expected.pixelSize()) << c.name << ": " << name;
      EXPECT_EQ(shown.bold(), expected.bold()) << c.name << ": " << name;
      EXPECT_EQ(shown.italic(), expected.italic()) << c.name << ": " << name;
      EXPECT_EQ(shown.underline(), expected.underline()) << c.name << ": " << name;
      EXPECT_EQ(shown.family(), expected.family()) << c.name << ": " << name;
    }
    // The window is closed before the next case takes one from Get.
    w.Close();
  }
}

}  // namespace
