// The control capture and the proportional resizing pass of ElasticWindow, on a real
// window with a design table.

#include <gtest/gtest.h>

#include <functional>

#include "TestBase.h"
#include "framework/Dialogs.h"
#include "framework/Errors.h"
#include "framework/Graphics.h"
#include "shell/ElasticWindow.h"

namespace {

// Controls that fail on demand, to reach the error paths of the capture and the pass.
bool gFailReadingLeft = false;
// Every FaultyLabel reads these two flags. SetUp and TearDown clear them, so a fault switched on
// by one test never reaches the next.
bool gFailSettingLeft = false;

// Behaves as a plain Label until a flag is set. The class name matches the kind registered in
// SetUp and the type of the lblFaulty design row.
class FaultyLabel : public fw::Label {
 public:
  QString ClassName() const override { return "FaultyLabel"; }
  int Left() const override {
    if (gFailReadingLeft) throw fw::OutOfBoundsException("cannot read the position");
    return fw::Label::Left();
  }
  void SetLeft(int v) override {
    if (gFailSettingLeft) throw fw::NilObjectException("cannot move");
    fw::Label::SetLeft(v);
  }
};

// clang-format off
const fw::DesignTable kProbeDesign = {
  // name        type            container left top  width height text     shown enabled handlers
  {"lblSystem", "Label",         "",       40,  30,  200, 20,  "System", true, true, ""},
  {"txtField",  "TextField",     "",       300, 200, 150, 20,  "",       true, true, "",
     {{"TextSize", "12"}, {"LockRight", "1"}, {"LockBottom", "1"}}},
  {"tmrProbe",  "Timer",         "",       0,   0,   0,   0,   "",       true, true, "",
     {{"Mode", "0"}}},
  {"linProbe",  "Line",          "",       10,  20,  300, 20,  "",       true, true, ""},
  {"cmbProbe",  "ComboBox",      "",       500, 40,  120, 20,  "",       true, true, "",
     {{"TextSize", "11"}}},
  {"popProbe",  "PopupMenu",     "",       500, 70,  120, 20,  "",       true, true, ""},
  {"txaProbe",  "TextArea",      "",       500, 100, 200, 80,  "",       true, true, "",
     {{"TextSize", "14"}}},
  {"cnvElastic","ElasticCanvas", "",       700, 300, 40,  40,  "",       true, true, ""},
  {"cnvPlain",  "Canvas",        "",       760, 300, 40,  40,  "",       true, true, ""},
  {"imgProbe",  "ImageWell",     "",       820, 300, 40,  40,  "",       true, true, ""},
  {"grpProbe",  "GroupBox",      "",       100, 400, 400, 200, "Group",  true, true, "",
     {{"LockLeft", "1"}, {"LockTop", "1"}}},
  {"cmdInside", "PushButton",    "grpProbe",120, 430, 100, 22, "Inside", true, true, ""},
  {"bevProbe",  "BevelButton",   "",       25,  700, 60,  30,  "Bevel",  true, true, ""},
  {"cmdParked", "PushButton",    "",       -25, 700, 20,  20,  "Parked", true, true, ""},
  {"chkProbe",  "CheckBox",      "",       600, 500, 120, 20,  "Check",  true, true, ""},
  {"radProbe",  "RadioButton",   "",       600, 530, 120, 20,  "Radio",  true, true, ""},
  {"lstProbe",  "Listbox",       "",       800, 500, 200, 150, "",       true, true, ""},
  {"lblFaulty", "FaultyLabel",   "",       900, 30,  100, 20,  "Faulty", true, true, ""},
  {"lblAfter",  "Label",         "",       900, 60,  100, 20,  "After",  true, true, "",
     {{"TextSize", "12"}}},
};
// clang-format on

// The test window: a 1277 x 765 design. Its Open handler runs whatever the test asks.
class frmElasticProbe : public ElasticWindow {
 public:
  // Static, because fw::Get builds the window without arguments; a test sets these before calling
  // Probe().
  static inline std::function<void(frmElasticProbe&)> onOpen;
  static inline std::function<void(frmElasticProbe&)> afterControls;
  // Counters that show how often each hook ran.
  int opens = 0;
  int resizedEvents = 0;
  int activates = 0;
  std::vector<int32_t> passWidthsSeenInOpen;

  // Shorthand for reaching a control by its design name.
  fw::RectControl* C(const char* name) const { return Find<fw::RectControl>(name); }
  void Pass(int w, int h) {
    // The size is set first, because a pass compares the current size with the size of the last
    // pass.
    SetSize(w, h);
    Event_Resized();  // raised by the toolkit too; a second raise at one size does nothing
  }

 protected:
  void Layout() override {
    // Records are taken at this 1277 x 765 size. Every percentage below is relative to it.
    SetSize(1277, 765);
    SetVisibleAtCreation(true);
  }
  void CreateControls() override {
    ApplyDesign(kProbeDesign);
    // Runs after the controls exist but before the capture, which lets a test switch a fault on
    // just for the capture.
    if (afterControls) afterControls(*this);
  }
  void Open() override {
    // Runs while the opening is still in progress: the records are taken, the mode is
    // ResizeInitial and no pass has run yet.
    ++opens;
    if (onOpen) onOpen(*this);
  }
  void Resized() override { ++resizedEvents; }
  void Activate() override { ++activates; }
};

class ElasticWindowTest : public HwTest {
 protected:
  void SetUp() override {
    HwTest::SetUp();
    // Registered on every SetUp, so the design row of kind "FaultyLabel" builds this class.
    fw::Window::RegisterControlKind("FaultyLabel", [] { return std::make_unique<FaultyLabel>(); });
    gFailReadingLeft = gFailSettingLeft = false;
    frmElasticProbe::onOpen = nullptr;
    frmElasticProbe::afterControls = nullptr;
  }
  void TearDown() override {
    gFailReadingLeft = gFailSettingLeft = false;
    frmElasticProbe::onOpen = nullptr;
    frmElasticProbe::afterControls = nullptr;
    HwTest::TearDown();
  }
  frmElasticProbe& Probe() { return fw::Get<frmElasticProbe>(); }
  const ElasticWindowControl& Record(frmElasticProbe& w, const char* name) {
    // The records run parallel to the controls, so control index i picks record i. at() throws if
    // the index is past the end.
    return w.Records().at(size_t(w.Find(name)->Index()));
  }
};

// The text the error responder is expected to receive: one blank line after the first sentence,
// and an end of line after the message.
QString Report(const QString& kind, const QString& message) {
  const QString eol = fw::EndOfLine;
  return "An Elastic Window error occurred." + eol + eol + "Type: " + kind + eol +
         "Message: " + message + eol;
}

// ---- the capture --------------------------------------------------------------------

TEST_F(ElasticWindowTest, CaptureRecordsEveryControlWithItsKindAndTextSize) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t textSize;
    int32_t left, top, width, height;
  };
  // The expected type codes are the ones the capture assigns. Canvas and ImageWell have no code of
  // their own and both get 999.
  const Case cases[] = {
      {"lblSystem", 10, 13, 40, 30, 200, 20},  // system size 0 is recorded as 13
      {"txtField", 4, 12, 300, 200, 150, 20},
      {"linProbe", 13, 0, 10, 20, 300, 20},    // end points: X1, Y1, X2, Y2
      {"cmbProbe", 2, 11, 500, 40, 120, 20},   // a combo box before a popup menu
      {"popProbe", 7, 13, 500, 70, 120, 20},
      {"txaProbe", 14, 14, 500, 100, 200, 80},
      {"cnvElastic", 12, 13, 700, 300, 40, 40},
      {"cnvPlain", 999, 13, 760, 300, 40, 40},
      {"imgProbe", 999, 13, 820, 300, 40, 40},
      {"grpProbe", 5, 13, 100, 400, 400, 200},
      {"cmdInside", 8, 13, 120, 430, 100, 22},  // window coordinates inside a container
      {"bevProbe", 0, 13, 25, 700, 60, 30},
      {"chkProbe", 1, 13, 600, 500, 120, 20},
      {"radProbe", 9, 13, 600, 530, 120, 20},
      {"lstProbe", 6, 13, 800, 500, 200, 150},
  };
  frmElasticProbe& w = Probe();
  // Every control gets a record, including the timer, which has no rectangle.
  ASSERT_EQ(int(w.Records().size()), w.ControlCount());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ElasticWindowControl& r = Record(w, c.name);
    EXPECT_FALSE(r.NotARec());
    EXPECT_EQ(r.ControlType(), c.type);
    EXPECT_EQ(r.TextSize(), c.textSize);
    EXPECT_EQ(r.Left(), c.left);
    EXPECT_EQ(r.Top(), c.top);
    EXPECT_EQ(r.Width(), c.width);
    EXPECT_EQ(r.Height(), c.height);
    EXPECT_TRUE(r.Visible());
  }
  // The timer is not a RectControl. Its record is marked NotARec, with zero geometry, not visible,
  // and the system size 13.
  const ElasticWindowControl& timer = Record(w, "tmrProbe");
  EXPECT_TRUE(timer.NotARec());
  EXPECT_EQ(timer.ControlType(), 0);
  EXPECT_EQ(timer.TextSize(), 13);
  EXPECT_EQ(timer.Left() + timer.Top() + timer.Width() + timer.Height(), 0);
  EXPECT_FALSE(timer.Visible());
  EXPECT_EQ(w.InitialWidth(), 1277);
  EXPECT_EQ(w.InitialHeight(), 765);
  EXPECT_TRUE(responder().Messages().isEmpty());
}

// A new record holds 0 until the setter runs. Only 0 is turned into 13; -1 and other values are
// stored as given.
TEST_F(ElasticWindowTest, RecordSetterStoresThirteenForTheSystemTextSize) {
  ElasticWindowControl r;
  EXPECT_EQ(r.TextSize(), 0);
  EXPECT_FALSE(r.NotARec());
  for (auto [given, stored] : {std::pair{0, 13}, {12, 12}, {13, 13}, {-1, -1}}) {
    r.SetTextSize(given);
    EXPECT_EQ(r.TextSize(), stored) << given;
  }
}

TEST_F(ElasticWindowTest, OpeningSwitchesEveryLockOffAndSetsTheStateInOrder) {
  frmElasticProbe::onOpen = [](frmElasticProbe& w) {
    // Inside the subclass's opening: records taken, mode 1, no pass yet.
    EXPECT_EQ(int(w.Records().size()), w.ControlCount());
    EXPECT_EQ(w.CurrentResizeMode(), ResizeInitial);
    EXPECT_FALSE(w.OpenRaised());
    // The mode set inside Open is kept after the opening finishes, as the check on
    // CurrentResizeMode shows.
    w.ResizeMode(ResizeLive);
  };
  frmElasticProbe& w = Probe();
  EXPECT_EQ(w.opens, 1);
  EXPECT_TRUE(w.OpenRaised());
  EXPECT_EQ(w.CurrentResizeMode(), ResizeLive);
  // These values show the forced pass ran at the design size once Open had returned.
  EXPECT_EQ(w.LastPassWidth(), 1277);
  EXPECT_EQ(w.LastPassHeight(), 765);
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* rc = dynamic_cast<fw::RectControl*>(w.Control(i));
    if (!rc) continue;
    SCOPED_TRACE(rc->Name().toStdString());
    // Every lock is off after opening, including the ones the design set on txtField and grpProbe.
    EXPECT_FALSE(rc->LockLeft() || rc->LockTop() || rc->LockRight() || rc->LockBottom());
  }
  EXPECT_EQ(w.Version(), "2.0");
}

TEST_F(ElasticWindowTest, AFailingRecordGetsABlankOneSoLaterRecordsKeepTheirIndexes) {
  // The fault is switched on only for the capture and switched off again in Open. The capture
  // reports the exception, stores a blank record for lblFaulty, and goes on.
  frmElasticProbe::afterControls = [](frmElasticProbe&) { gFailReadingLeft = true; };
  frmElasticProbe::onOpen = [](frmElasticProbe&) { gFailReadingLeft = false; };
  frmElasticProbe& w = Probe();
  EXPECT_EQ(responder().Messages(),
            QStringList{Report("Out Of Bounds Exception", "cannot read the position")});
  ASSERT_EQ(int(w.Records().size()), w.ControlCount());
  EXPECT_TRUE(Record(w, "lblFaulty").NotARec());
  const ElasticWindowControl& after = Record(w, "lblAfter");
  EXPECT_FALSE(after.NotARec());
  EXPECT_EQ(after.Left(), 900);
  EXPECT_EQ(after.Top(), 60);
  EXPECT_EQ(after.TextSize(), 12);
  // The opening went on: Open was raised and the forced pass ran.
  EXPECT_EQ(w.opens, 1);
  EXPECT_TRUE(w.OpenRaised());
  // 2554 is 200% of 1277, so lblAfter moves from 900 to 1800. The record taken after the failed
  // one still drives the pass.
  w.Pass(2554, 765);
  EXPECT_EQ(w.C("lblAfter")->Left(), 1800);
}

// ---- the pass -----------------------------------------------------------------------

TEST_F(ElasticWindowTest, PassScalesGeometryAndTextByWholeNumberPercents) {
  struct Expect {
    const char* name;
    int left, top, width, height;
    double textSize;  // -1: the pass sets none
  };
  struct Case {
    const char* what;
    int width, height;
    std::vector<Expect> expect;
  };
  // Each percent is the new size times 100 over the recorded size, truncated: 1400 over 1277 gives
  // 109, and 900 over 765 gives 117. Text uses the smaller of the two. So txtField's width is 150
  // × 109 / 100 = 163, its height 20 × 117 / 100 = 23, and its text 12 × 109 / 100 = 13. At 64 ×
  // 64 the percents are 5 and 8, so a 12-point text becomes 0.
  const std::vector<Case> cases = {
      {"recorded size", 1277, 765,
       {{"txtField", 300, 200, 150, 20, 12}, {"lblSystem", 40, 30, 200, 20, 13},
        {"cmdParked", -25, 700, 20, 20, 13}}},
      {"worked example, enlarged (109%, 117%, text 109%)", 1400, 900,
       {{"txtField", 327, 234, 163, 23, 13}, {"lblSystem", 43, 35, 218, 23, 14},
        {"txaProbe", 545, 117, 218, 93, 15}}},
      {"worked example, shrunk (78%, 78%)", 1000, 600,
       {{"txtField", 234, 156, 117, 15, 9}, {"lblSystem", 31, 23, 156, 15, 10}}},
      {"width doubled: text percent is the smaller one", 2554, 765,
       {{"txtField", 600, 200, 300, 20, 12}, {"cmdInside", 240, 430, 200, 22, 13},
        {"grpProbe", 200, 400, 800, 200, 13}}},
      {"width 1.5 times truncates toward zero", 1916, 765,
       {{"bevProbe", 37, 700, 90, 30, 13}, {"cmdParked", -37, 700, 30, 20, 13}}},
      {"very small window (5%, 8%)", 64, 64,
       {{"txtField", 15, 16, 7, 1, 0}, {"lblSystem", 2, 2, 10, 1, 0}}},
      {"canvases get geometry but no text size", 2554, 1530,
       {{"cnvElastic", 1400, 600, 80, 80, -1}, {"cnvPlain", 1520, 600, 80, 80, -1}}},
  };
  // Every pass scales from the records, so one window serves every case.
  frmElasticProbe& w = Probe();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Give the canvases a text size the pass must leave alone.
    w.C("cnvElastic")->SetTextSize(7);
    w.C("cnvPlain")->SetTextSize(7);
    w.Pass(c.width, c.height);
    ASSERT_EQ(w.Width(), c.width);
    ASSERT_EQ(w.Height(), c.height);
    for (const Expect& e : c.expect) {
      SCOPED_TRACE(e.name);
      fw::RectControl* rc = w.C(e.name);
      EXPECT_EQ(rc->Left(), e.left);
      EXPECT_EQ(rc->Top(), e.top);
      EXPECT_EQ(rc->Width(), e.width);
      EXPECT_EQ(rc->Height(), e.height);
      EXPECT_DOUBLE_EQ(rc->TextSize(), e.textSize < 0 ? 7 : e.textSize);
    }
  }
}

TEST_F(ElasticWindowTest, LineEndPointsScaleAndIgnoreTheIgnoreTable) {
  frmElasticProbe& w = Probe();
  w.Ignore("linProbe", true);
  // The line is not skipped even though it is ignored. Its record holds X1, Y1, X2, Y2: X1 goes
  // from 10 to 15, X2 from 300 to 450, and both Y values from 20 to 40.
  w.Pass(1916, 1530);  // 150%, 200%
  auto* line = w.Find<fw::Line>("linProbe");
  EXPECT_EQ(line->X1(), 15);
  EXPECT_EQ(line->X2(), 450);
  EXPECT_EQ(line->Y1(), 40);
  EXPECT_EQ(line->Y2(), 40);
}

TEST_F(ElasticWindowTest, IgnoredControlKeepsWhatItHas) {
  frmElasticProbe& w = Probe();
  EXPECT_FALSE(w.IsBeingIgnored("txtField"));
  w.Ignore("txtField", true);
  EXPECT_TRUE(w.IsBeingIgnored("txtField"));
  fw::RectControl* f = w.C("txtField");
  f->SetBounds(5, 6, 7, 8);
  f->SetTextSize(21);
  // At 200% the ignored field keeps the bounds and size set by hand.
  w.Pass(2554, 1530);
  EXPECT_EQ(f->Left(), 5);
  EXPECT_EQ(f->Width(), 7);
  EXPECT_DOUBLE_EQ(f->TextSize(), 21);
  EXPECT_EQ(w.C("lblSystem")->Left(), 80);  // the others are scaled
  w.Ignore("txtField", false);
  EXPECT_FALSE(w.IsBeingIgnored("txtField"));
  // Once the field is no longer ignored, a pass at the design size restores its recorded values,
  // so ignoring never changed the record.
  w.Pass(1277, 765);
  EXPECT_EQ(f->Left(), 300);
  EXPECT_DOUBLE_EQ(f->TextSize(), 12);
}

TEST_F(ElasticWindowTest, UnforcedPassAtTheLastSizeSetsNothing) {
  frmElasticProbe& w = Probe();
  fw::RectControl* f = w.C("txtField");
  f->SetBounds(1, 2, 3, 4);
  f->SetTextSize(30);
  const int resizedBefore = w.resizedEvents;
  // Opening already ran a pass at 1277 x 765. A resize at the same size moves nothing, but Resized
  // still reaches the subclass.
  w.Event_Resized();
  EXPECT_EQ(f->Left(), 1);
  EXPECT_DOUBLE_EQ(f->TextSize(), 30);
  EXPECT_EQ(w.resizedEvents, resizedBefore + 1);  // the subclass still hears of it
  w.Event_Resizing();
  EXPECT_EQ(f->Width(), 3);
}

TEST_F(ElasticWindowTest, OpenHandlerGeometryDoesNotSurviveTheForcedPass) {
  frmElasticProbe::onOpen = [](frmElasticProbe& w) {
    w.C("txtField")->SetWidth(0);
    w.C("txtField")->SetTextSize(40);
    w.SetSize(2554, 765);
    // Inside Open, neither this call nor ResizeFonts runs a pass, so LastPassWidth is still 0.
    w.Event_Resized();        // no pass while the opening runs
    w.ResizeFonts(true, true);
    EXPECT_EQ(w.C("txtField")->Width(), 0);
    EXPECT_EQ(w.LastPassWidth(), 0);
  };
  frmElasticProbe& w = Probe();
  // The forced pass after Open uses the size Open left, 2554, and rebuilds txtField from its
  // record: left 600, width 300, text 12.
  EXPECT_EQ(w.C("txtField")->Width(), 300);
  EXPECT_EQ(w.C("txtField")->Left(), 600);
  EXPECT_DOUBLE_EQ(w.C("txtField")->TextSize(), 12);
  EXPECT_EQ(w.LastPassWidth(), 2554);
}

TEST_F(ElasticWindowTest, FontsStayAtTheirRecordedSizeWhenScalingIsOff) {
  frmElasticProbe& w = Probe();
  // 638 over 1277 and 382 over 765 both give 49%, so txtField's text becomes 12 × 49 / 100 = 5 and
  // its left becomes 300 × 49 / 100 = 147.
  w.Pass(638, 382);
  EXPECT_DOUBLE_EQ(w.C("txtField")->TextSize(), 5);  // 49% of 12
  w.ResizeFonts(false, true);
  EXPECT_FALSE(w.FontsFollowSize());
  EXPECT_DOUBLE_EQ(w.C("txtField")->TextSize(), 12);
  EXPECT_DOUBLE_EQ(w.C("lblSystem")->TextSize(), 13);
  EXPECT_EQ(w.C("txtField")->Left(), 147);  // geometry still follows the window
}

TEST_F(ElasticWindowTest, ResetSizeTakesTheRecordsAgainWithoutAPass) {
  frmElasticProbe& w = Probe();
  w.Ignore("lblSystem", true);
  w.Pass(1916, 765);
  EXPECT_EQ(w.C("txtField")->Left(), 450);
  // The current geometry and size become the new records and initial size. lblSystem is ignored
  // and still gets recaptured.
  w.ResetSize();
  EXPECT_EQ(w.InitialWidth(), 1916);
  EXPECT_EQ(w.InitialHeight(), 765);
  EXPECT_EQ(Record(w, "txtField").Left(), 450);
  EXPECT_EQ(Record(w, "txtField").Width(), 225);
  EXPECT_EQ(w.LastPassWidth(), 1916);   // no pass ran
  EXPECT_TRUE(w.IsBeingIgnored("lblSystem"));  // the ignore table stays
  // 1277 over 1916 gives 66%: 450 × 66 / 100 = 297, and 225 × 66 / 100 = 148.
  w.Pass(1277, 765);                    // 66% of the new records
  EXPECT_EQ(w.C("txtField")->Left(), 297);
  EXPECT_EQ(w.C("txtField")->Width(), 148);
}

TEST_F(ElasticWindowTest, ControlAddedAfterTheCaptureIsLeftAlone) {
  frmElasticProbe& w = Probe();
  const int before = w.ControlCount();
  ASSERT_EQ(int(w.Records().size()), before);
  // A control without a design row has no record; passes never touch it.
  auto extra = fw::Window::CreateControl("Label");
  auto* label = static_cast<fw::RectControl*>(extra.get());
  // Records exist only for controls present at capture time, so this label has no index in
  // Records().
  w.AddControl(std::move(extra), "lblExtra", nullptr);
  label->SetBounds(11, 12, 13, 14);
  label->SetTextSize(9);
  w.Pass(2554, 1530);
  EXPECT_EQ(label->Left(), 11);
  EXPECT_EQ(label->Width(), 13);
  EXPECT_DOUBLE_EQ(label->TextSize(), 9);
}

TEST_F(ElasticWindowTest, HiddenModeShowsTheWindowAfterThePass) {
  frmElasticProbe& w = Probe();
  w.ResizeMode(ResizeHidden);
  w.Hide();
  ASSERT_FALSE(w.Visible());
  // In hidden mode the pass shows the window once it has finished.
  w.Pass(2554, 765);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.C("txtField")->Left(), 600);
}

TEST_F(ElasticWindowTest, FailingPassReportsKeepsWhatItDidAndShowsAHiddenWindowAgain) {
  frmElasticProbe& w = Probe();
  w.ResizeMode(ResizeHidden);
  gFailSettingLeft = true;
  // The pass works through the controls in order and stops at lblFaulty's exception, after
  // reporting it and showing the window.
  w.Pass(2554, 765);
  gFailSettingLeft = false;
  EXPECT_EQ(responder().Messages(), QStringList{Report("Nil Object Exception", "cannot move")});
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.LastPassWidth(), 2554);
  // 800 at 200%.
  EXPECT_EQ(w.C("lstProbe")->Left(), 1600);  // before the faulty label: done
  EXPECT_EQ(w.C("lblAfter")->Left(), 900);   // after it: untouched
  // LastPassWidth is already 2554, so the controls after the fault are not scaled again until the
  // size changes.
  w.Event_Resized();                         // same size: nothing more happens
  EXPECT_EQ(w.C("lblAfter")->Left(), 900);
}

TEST_F(ElasticWindowTest, IgnoreTableNeedsTheOpening) {
  // A bare window that never opened has no ignore table.
  class Unopened : public ElasticWindow {};
  // The ignore table is made during the opening. A window that never opened throws
  // NilObjectException on both calls, and its mode reads 0.
  Unopened u;
  EXPECT_THROW(u.Ignore("x", true), fw::NilObjectException);
  EXPECT_THROW(u.IsBeingIgnored("x"), fw::NilObjectException);
  EXPECT_EQ(u.CurrentResizeMode(), 0);
}

TEST_F(ElasticWindowTest, ErrorReportNamesTheKind) {
  struct Case {
    std::exception_ptr error;
    const char* kind;
    const char* message;
  };
  // UnsupportedOperationException reports as "Runtime Exception". A thrown non-exception value
  // (42) reports as "Unknown Exception" with an empty message, and NilObjectException's default
  // message is also empty.
  const Case cases[] = {
      {std::make_exception_ptr(fw::IllegalCastException("a")), "Illegal Cast Exception", "a"},
      {std::make_exception_ptr(fw::KeyNotFoundException("b")), "Key Not Found Exception", "b"},
      {std::make_exception_ptr(fw::NilObjectException()), "Nil Object Exception", ""},
      {std::make_exception_ptr(fw::OutOfBoundsException("c")), "Out Of Bounds Exception", "c"},
      {std::make_exception_ptr(fw::OutOfMemoryException("d")), "Out Of Memory Exception", "d"},
      {std::make_exception_ptr(fw::StackOverflowException("e")), "Stack Overflow Exception", "e"},
      {std::make_exception_ptr(fw::TypeMismatchException("f")), "Type Mismatch Exception", "f"},
      {std::make_exception_ptr(fw::UnsupportedFormatException("g")), "Unsupported Format Exception", "g"},
      {std::make_exception_ptr(fw::EndException("h")), "End Exception", "h"},
      {std::make_exception_ptr(fw::InvalidParentException("i")), "Invalid Parent Exception", "i"},
      {std::make_exception_ptr(fw::UnsupportedOperationException("j")), "Runtime Exception", "j"},
      {std::make_exception_ptr(fw::RuntimeException("k")), "Runtime Exception", "k"},
      {std::make_exception_ptr(42), "Unknown Exception", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElasticWindow::ErrorReportText(c.error), Report(c.kind, c.message)) << c.kind;
  }
}

TEST_F(ElasticWindowTest, ActivateIsPassedOn) {
  frmElasticProbe& w = Probe();
  const int before = w.activates;
  // Event_Activate reaches the subclass's Activate.
  w.Event_Activate();
  EXPECT_EQ(w.activates, before + 1);
}

// ---- ElasticCanvas ------------------------------------------------------------------

TEST_F(ElasticWindowTest, ElasticCanvasStretchesItsPictureUnlessTheOwnerDraws) {
  frmElasticProbe& w = Probe();
  auto* canvas = w.Find<ElasticCanvas>("cnvElastic");
  ASSERT_NE(canvas, nullptr);
  canvas->SetBounds(0, 0, 10, 12);

  auto blank = fw::Graphics::Recording(10, 12);
  // With no source image, painting draws nothing.
  canvas->Event_Paint(*blank);
  EXPECT_TRUE(blank->Calls().empty());

  canvas->SetSourceImage(std::make_shared<fw::Picture>(16, 16));
  auto g = fw::Graphics::Recording(10, 12);
  canvas->Event_Paint(*g);
  ASSERT_EQ(g->Calls().size(), 1u);
  EXPECT_EQ(g->Calls()[0].op, "DrawPicture");
  std::vector<double> args;
  for (const QString& a : g->Calls()[0].args) args.push_back(a.toDouble());
  // The whole 16 × 16 source (0, 0, 16, 16) is stretched onto the canvas's own 0, 0, 10, 12.
  EXPECT_EQ(args, (std::vector<double>{0, 0, 10, 12, 0, 0, 16, 16}));

  bool ownerDraws = true;
  // A Paint handler that returns true means the owner drew, so the canvas adds nothing; returning
  // false lets the canvas draw its picture as well.
  canvas->On("Paint", [&](fw::EventArgs& a) {
    EXPECT_NE(a.g, nullptr);
    return ownerDraws;
  });
  auto owner = fw::Graphics::Recording(10, 12);
  canvas->Event_Paint(*owner);
  EXPECT_TRUE(owner->Calls().empty());
  ownerDraws = false;
  canvas->Event_Paint(*owner);
  EXPECT_EQ(owner->Calls().size(), 1u);
}

}  // namespace
