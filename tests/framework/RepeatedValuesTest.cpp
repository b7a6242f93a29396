// Setting a control to the value it already has: the study window does so for many
// fields at every question shown. Whatever the layer saves on such a set, the control
// must come out exactly as a real set leaves it.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTextEdit>
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <utility>
#include <vector>

#include "TestBase.h"
#include "framework/App.h"
#include "framework/Controls.h"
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
        {"lblCaption", "Label", "", 10, 170, 150, 20, "", true, true, ""},
    };
    ApplyDesign(design);
    Find("txtEdit")->On("SelChange", [] { ++selChanges; });
  }
};

QLineEdit* LineOf(TextField* f) { return static_cast<QLineEdit*>(f->Widget()); }

// A key typed into the field as the toolkit delivers it.
void Type(TextField* f, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(f->Widget(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(f->Widget(), &release);
}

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
         Type(f, Qt::Key_End);
         Type(f, Qt::Key_X, "x");
         Type(f, Qt::Key_Backspace);
       }},
      {"read-only, inserted and removed by code", "txtLocked",
       [](TextField* f) {
         f->SetSelStart(4);
         f->SetSelText("x");
         f->SetSelStart(4);
         f->SetSelLength(1);
         f->SetSelText("");
       }},
      // Read-only hides the redo step from the toolkit's queries; it is there all the same.
      {"undone, then made read-only", "txtLocked",
       [](TextField* f) {
         f->SetReadOnly(false);
         f->SetSelStart(4);
         f->SetSelText("x");
         f->Undo();
         f->SetReadOnly(true);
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
    w.Show();
    auto* f = w.Find<TextField>(c.field);
    f->SetText("same");
    c.disturb(f);
    ASSERT_EQ(f->Text(), "same") << c.name;
    f->SetText("same");
    EXPECT_EQ(f->Text(), "same") << c.name;
    EXPECT_EQ(f->SelStart(), 4) << c.name << ": the caret goes to the end";
    EXPECT_EQ(f->SelLength(), 0) << c.name;
    // As the field shows itself once in view.
    f->SetVisible(true);
    EXPECT_EQ(LineOf(f)->text(), "same") << c.name;
    EXPECT_EQ(LineOf(f)->cursorPosition(), 4) << c.name;
    EXPECT_FALSE(LineOf(f)->hasSelectedText()) << c.name;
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

// Where the field is out of view when its text is set, and how it comes into view.
struct HiddenCase {
  const char* name;
  const char* field;
  bool windowShown;
  std::function<void(wndRepeat&, TextField*)> bringIntoView;
};

TEST_F(RepeatedValues, ATextSetOutOfViewIsTheTextOnViewAndUnderEveryStep) {
  const HiddenCase cases[] = {
      {"hidden field shown", "txtHidden", true, [](wndRepeat&, TextField* f) { f->SetVisible(true); }},
      {"window shown later", "txtEdit", false, [](wndRepeat& w, TextField*) { w.Show(); }},
      {"hidden field, window shown later", "txtHidden", false,
       [](wndRepeat& w, TextField* f) {
         f->SetVisible(true);
         w.Show();
       }},
  };
  for (const HiddenCase& c : cases) {
    auto& w = Get<wndRepeat>();
    if (c.windowShown) w.Show();
    auto* f = w.Find<TextField>(c.field);
    int changes = 0;
    f->On("TextChange", [&changes] { ++changes; });
    f->SetText("first");
    f->SetText("line one\rtwo");
    f->SetText("line one\rtwo");
    EXPECT_EQ(changes, 2) << c.name << ": only real changes are reported";
    EXPECT_EQ(f->Text(), "line one\rtwo") << c.name;
    EXPECT_EQ(f->SelStart(), 12) << c.name;
    EXPECT_EQ(f->SelLength(), 0) << c.name;
    c.bringIntoView(w, f);
    EXPECT_EQ(LineOf(f)->text(), "line one two") << c.name;
    EXPECT_EQ(LineOf(f)->cursorPosition(), 12) << c.name;
    w.Close();
  }
  // The steps that work on the text reach the text set out of view.
  auto& w = Get<wndRepeat>();
  auto* f = w.Find<TextField>("txtHidden");
  f->SetText("abcdef");
  f->SetSelStart(2);
  f->SetSelLength(3);
  EXPECT_EQ(f->SelText(), "cde");
  f->SetSelText("X");
  EXPECT_EQ(f->Text(), "abXf");
  f->SetText("short text");
  f->SetMaximumCharactersAllowed(5);
  EXPECT_EQ(f->Text(), "short");
}

TEST_F(RepeatedValues, AnAreaEmptiedByEditingIsEmptiedAgainWithNothingToUndo) {
  auto& w = Get<wndRepeat>();
  auto* a = w.Find<TextArea>("txtArea");
  for (int round = 0; round < 2; ++round) {
    a->SetText("some notes");
    a->SelectAll();
    a->SetSelText("");
    ASSERT_EQ(a->Text(), "");
    a->SetText("");
    a->SetText("");
    a->Undo();
    EXPECT_EQ(a->Text(), "") << "round " << round << ": the notes do not come back";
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
  EXPECT_EQ(a->Widget()->font().pixelSize(), 17);
  EXPECT_EQ(a->Widget()->palette().color(QPalette::Text), QColor(200, 10, 10));
  a->SetTextSize(9);
  a->SetTextColor(QColor(0, 0, 0));
  EXPECT_EQ(a->Widget()->font().pixelSize(), 9);
  EXPECT_EQ(a->Widget()->palette().color(QPalette::Text), QColor(0, 0, 0));
}

// A label measures its caption against its box when the caption, box or font changes;
// the same caption set again (the study window's stopwatch, every millisecond) measures
// nothing and leaves the label as it was, and a later change is fitted as always.
TEST_F(RepeatedValues, ALabelSetToItsCaptionAgainMeasuresNothingAndLaterChangesFit) {
  auto& w = Get<wndRepeat>();
  w.Show();
  Pump(20);
  auto* l = w.Find<Label>("lblCaption");
  auto* widget = static_cast<QLabel*>(l->Widget());
  const QString wide = "a caption wider than its box";
  auto fits = [&] { return QFontMetrics(widget->font()).horizontalAdvance(wide) <= widget->contentsRect().width(); };
  l->SetText(wide);
  ASSERT_TRUE(fits());
  const QFont fitted = widget->font();
  const int measured = Label::FitsMeasuredForTests();
  for (int i = 0; i < 1000; ++i) l->SetText(wide);
  EXPECT_EQ(Label::FitsMeasuredForTests(), measured);
  EXPECT_EQ(widget->text(), wide);
  EXPECT_EQ(widget->font(), fitted);

  // A font given from outside (the toolkit's own font change): the same caption set
  // again is fitted to it, as a new caption would be.
  QFont large = widget->font();
  large.setPixelSize(15);
  widget->setFont(large);
  ASSERT_FALSE(fits());
  l->SetText(wide);
  EXPECT_TRUE(fits());
  EXPECT_EQ(l->Text(), wide);
  // A box made wider, and a new caption: fitted as always.
  l->SetWidth(400);
  EXPECT_TRUE(fits());
  l->SetText("00:01");
  EXPECT_EQ(widget->text(), "00:01");
  EXPECT_GT(Label::FitsMeasuredForTests(), measured + 2);
}

// A single-line field shows each line end (CR, LF or both) as one space and keeps the
// text as set; a text without line ends shows as it is.
TEST_F(RepeatedValues, FieldsShowLineEndsAsSpacesAndKeepTheTextAsSet) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"plain", "plain"},         {"", ""},
      {"one\rtwo", "one two"},   {"one\ntwo", "one two"},
      {"one\r\ntwo", "one two"}, {"\n\rtwo\r", "  two "},
      {"a\r\n\r\nb", "a  b"},
  };
  auto& w = Get<wndRepeat>();
  w.Show();
  for (const char* name : {"txtEdit", "txtHidden"}) {
    auto* f = w.Find<TextField>(name);
    for (const Case& c : cases) {
      f->SetText(c.text);
      EXPECT_EQ(f->Text(), c.text) << name << ": " << c.text;
      f->SetVisible(true);
      EXPECT_EQ(LineOf(f)->text(), c.shown) << name << ": " << c.text;
      if (QString(name) == "txtHidden") f->SetVisible(false);
    }
  }
}

// The scroll bars of a text area, given one after the other or again as they are: the
// text wraps at the width exactly while there is no horizontal scroll bar.
TEST_F(RepeatedValues, TextAreaScrollBarsSetAgainOrChangedKeepTheWrapInStep) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> steps;
    bool vertical, horizontal;
  };
  const Case cases[] = {
      {"vertical on", {{"ScrollbarVertical", "1"}}, true, false},
      {"both, one after the other", {{"ScrollbarVertical", "1"}, {"ScrollbarHorizontal", "1"}}, true, true},
      {"horizontal on, then off", {{"ScrollbarHorizontal", "1"}, {"ScrollbarHorizontal", "0"}}, false, false},
      {"horizontal on twice", {{"ScrollbarHorizontal", "1"}, {"ScrollbarHorizontal", "1"}}, false, true},
      {"off as designed, set off again", {{"ScrollbarVertical", "0"}, {"ScrollbarHorizontal", "0"}}, false, false},
      {"horizontal off, on, vertical on",
       {{"ScrollbarHorizontal", "0"}, {"ScrollbarHorizontal", "1"}, {"ScrollbarVertical", "1"}},
       true,
       true},
  };
  for (const Case& c : cases) {
    auto& w = Get<wndRepeat>();
    auto* a = w.Find<TextArea>("txtArea");
    a->SetScrollbars(false, false);
    for (const auto& [name, value] : c.steps) a->ApplyProperty(name, value);
    auto* edit = static_cast<QTextEdit*>(a->Widget());
    EXPECT_EQ(edit->lineWrapMode(), c.horizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth) << c.name;
    EXPECT_EQ(edit->verticalScrollBarPolicy(), c.vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff) << c.name;
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), c.horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff)
        << c.name;
    w.Close();
  }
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
