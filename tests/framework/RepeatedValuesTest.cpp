// Setting a control to the value it already has: the study window does so for many
// fields at every question shown. Whatever the layer saves on such a set, the control
// must come out exactly as a real set leaves it.
#include <gtest/gtest.h>

#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "TestBase.h"
#include "framework/App.h"
#include "framework/Control.h"
#include "framework/Window.h"

using namespace fw;

namespace {

class wndRepeat : public Window {
 public:
  static inline int selChanges = 0;
  void Layout() override { SetSize(420, 260); }
  void CreateControls() override {
    static const DesignTable design = {
        {"txtEdit", "TextField", "", 10, 10, 120, 22, "", true, true, "SelChange"},
        {"txtLocked", "TextField", "", 10, 40, 120, 22, "", true, true, "", {{"ReadOnly", "1"}}},
        {"txtHidden", "TextField", "", 10, 70, 120, 22, "", false, true, ""},
        {"txtArea", "TextArea", "", 10, 100, 200, 60, "", true, true, ""},
        {"grpLeft", "GroupBox", "", 220, 10, 90, 100, "", true, true, ""},
        {"grpRight", "GroupBox", "", 320, 10, 90, 100, "", true, true, ""},
        {"optL1", "RadioButton", "grpLeft", 230, 30, 60, 20, "L1", true, true, ""},
        {"optL2", "RadioButton", "grpLeft", 230, 60, 60, 20, "L2", true, true, ""},
        {"optR1", "RadioButton", "grpRight", 330, 30, 60, 20, "R1", true, true, ""},
    };
    ApplyDesign(design);
    Find("txtEdit")->On("SelChange", [] { ++selChanges; });
  }
};

QLineEdit* LineOf(TextField* f) { return static_cast<QLineEdit*>(f->Widget()); }

class RepeatedValues : public HwTest {};

// What the field held before the same text is set again; each leaves the field showing
// "same" in a state that a real set must reset.
struct FieldCase {
  const char* name;
  const char* field;
  std::function<void(TextField*)> disturb;
};

TEST_F(RepeatedValues, SettingTheShownTextAgainResetsCaretSelectionAndUndoAsAnySet) {
  const FieldCase cases[] = {
      {"untouched", "txtEdit", [](TextField*) {}},
      {"untouched hidden", "txtHidden", [](TextField*) {}},
      {"caret moved by code", "txtEdit", [](TextField* f) { f->SetSelStart(1); }},
      {"part selected by code", "txtLocked",
       [](TextField* f) {
         f->SetSelStart(1);
         f->SetSelLength(2);
       }},
      {"typed and typed away", "txtEdit",
       [](TextField* f) {
         QTest::keyClick(LineOf(f), Qt::Key_End);
         QTest::keyClicks(LineOf(f), "x");
         QTest::keyClick(LineOf(f), Qt::Key_Backspace);
       }},
      {"read-only, inserted and removed by code", "txtLocked",
       [](TextField* f) {
         f->SetSelStart(4);
         f->SetSelText("x");
         f->SetSelStart(4);
         f->SetSelLength(1);
         f->SetSelText("");
       }},
      {"hidden, inserted and removed by code", "txtHidden",
       [](TextField* f) {
         f->SetSelStart(0);
         f->SetSelText("x");
         f->SetSelStart(0);
         f->SetSelLength(1);
         f->SetSelText("");
       }},
      {"undone back to the text", "txtEdit",
       [](TextField* f) {
         f->SetSelStart(4);
         f->SetSelText("x");
         f->Undo();
       }},
  };
  for (const FieldCase& c : cases) {
    auto& w = Get<wndRepeat>();
    auto* f = w.Find<TextField>(c.field);
    f->SetText("same");
    c.disturb(f);
    ASSERT_EQ(f->Text(), "same") << c.name;
    f->SetText("same");
    EXPECT_EQ(f->Text(), "same") << c.name;
    EXPECT_EQ(f->SelStart(), 4) << c.name << ": the caret goes to the end";
    EXPECT_EQ(f->SelLength(), 0) << c.name;
    EXPECT_FALSE(LineOf(f)->isModified()) << c.name;
    // Nothing is left to undo or redo, whatever the field's read-only flag.
    f->SetReadOnly(false);
    EXPECT_FALSE(LineOf(f)->isUndoAvailable()) << c.name;
    EXPECT_FALSE(LineOf(f)->isRedoAvailable()) << c.name;
    f->Undo();
    EXPECT_EQ(f->Text(), "same") << c.name << ": undo finds nothing";
    w.Close();
  }
}

TEST_F(RepeatedValues, SettingTheSameTextStillReportsTheSelection) {
  auto& w = Get<wndRepeat>();
  auto* f = w.Find<TextField>("txtEdit");
  f->SetText("same");
  wndRepeat::selChanges = 0;
  f->SetText("same");
  f->SetText("same");
  EXPECT_EQ(wndRepeat::selChanges, 2);
}

TEST_F(RepeatedValues, FontAndColourSetAgainKeepTheirValuesAndLaterChangesApply) {
  auto& w = Get<wndRepeat>();
  auto* a = w.Find<TextArea>("txtArea");
  for (int round = 0; round < 2; ++round) {
    a->SetTextSize(17);
    a->SetTextColor(QColor(200, 10, 10));
  }
  EXPECT_EQ(a->Widget()->font().pointSizeF(), 17);
  EXPECT_EQ(a->Widget()->palette().color(QPalette::Text), QColor(200, 10, 10));
  a->SetTextSize(9);
  a->SetTextColor(QColor(0, 0, 0));
  EXPECT_EQ(a->Widget()->font().pointSizeF(), 9);
  EXPECT_EQ(a->Widget()->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(RepeatedValues, RadioGroupsFollowTheirContainerAlsoAfterAMove) {
  auto& w = Get<wndRepeat>();
  auto* l1 = w.Find<RadioButton>("optL1");
  auto* l2 = w.Find<RadioButton>("optL2");
  auto* r1 = w.Find<RadioButton>("optR1");
  r1->SetValue(true);
  l1->SetValue(true);
  EXPECT_TRUE(r1->Value()) << "another container's group is left alone";
  l2->SetValue(true);
  EXPECT_FALSE(l1->Value());
  // Moved into the right group, optL2 switches optR1 off and optL1 no longer.
  l1->SetValue(true);
  l2->SetParent(w.Find<RectControl>("grpRight"));
  l2->SetValue(true);
  EXPECT_FALSE(r1->Value());
  EXPECT_TRUE(l1->Value());
}

}  // namespace
