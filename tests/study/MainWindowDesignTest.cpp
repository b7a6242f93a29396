// The main study window as created: its control list against the expected listing, the
// design values the listing does not carry, the window's own settings, the rescaling at
// the smallest and the largest size, and the keys and writes that must not misfire.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProgressBar>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <map>

#include "DesignListing.h"
#include "TestBase.h"
#include "framework/App.h"
#include "framework/Fonts.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

using hwtest::CarriesTextSize;
using hwtest::ExpectedControl;

// The events the window attached: the spell-checking area takes some text-area events
// itself to raise them under its own names.
QStringList WindowWiredEvents(fw::Control* c) {
  QStringList wired = c->WiredEvents();
  if (dynamic_cast<RedozUvudoriTA*>(c))
    for (const QString& own : RedozUvudoriTA::RenamedEvents()) wired.removeAll(own);
  wired.sort();
  return wired;
}

// The window as its design creates it: the session's opening, which replaces design
// texts and needs a database, is left out; the rescaling base still captures the
// controls and runs its forced pass.
class frmMainAsDesigned : public frmMain {
 protected:
  void Open() override { ResizeMode(ResizeLive); }
  // The question fields take the font panel's size after every pass; here the base's
  // pass is checked alone.
  void Rescaled() override {}
};

class MainWindowDesignTest : public HwTest {
 protected:
  frmMain& Open() { return fw::Get<frmMainAsDesigned>(); }

  // Counts the runs of a control's event in place of the window's handler.
  int* Count(fw::Control* c, const QString& event) {
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    c->On(event, [counter](fw::EventArgs&) {
      ++*counter;
      return true;
    });
    return counter.get();
  }

 private:
  std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(MainWindowDesignTest, ControlListMatchesTheDesignInCreationOrder) {
  const auto expected = hwtest::ReadListing("frmMain.design.tsv");
  ASSERT_EQ(expected.size(), 230u) << "221 controls and nine timers";
  frmMain& w = Open();
  ASSERT_EQ(w.ControlCount(), int(expected.size()));

  for (int i = 0; i < w.ControlCount(); ++i) {
    const ExpectedControl& e = expected[size_t(i)];
    fw::Control* c = w.Control(i);
    SCOPED_TRACE("control " + std::to_string(i + 1) + " " + e.name.toStdString());
    const double size = CarriesTextSize(e.type) && e.textSize == 0 ? 13 : e.textSize;
    // A list's Text is its selected row; a popup's is its selected row, which the design
    // gives as its text.
    hwtest::ExpectAsListed(c, e, WindowWiredEvents(c), size, e.type != "Listbox");
    if (HasFatalFailure()) return;
  }
}

TEST_F(MainWindowDesignTest, DesignValuesBeyondTheListing) {
  frmMain& w = Open();
  const QColor black(Qt::black), white(Qt::white);
  struct Case {
    fw::RectControl* control;
    bool bold;
    QColor color;
    QString helpTag;
  };
  const Case cases[] = {
      {w.txtTimer2, true, black, ""},
      {w.txtOption, false, black, ""},
      {w.lblState, true, black, ""},
      {w.lblA, true, black, ""},
      {w.txtAnswer, true, black, ""},
      {w.txtSA, true, black, ""},
      {w.StaticText16, false, white, ""},
      {w.txtMessage, false, white, ""},
      {w.lblSpeak, true, white, ""},
      {w.cmdRecall, false, black, "Reloads Saved Session"},
      {w.cmdClone, false, black, "Clone This Session"},
      {w.cmdFirst, false, black, "Move to first question"},
      {w.cmdPrevious, false, black, "Move back a question"},
      {w.cmdNext, false, black, "Move forward one question"},
      {w.cmdLast, false, black, "Move to last question"},
      {w.cmdRead, false, black, "Reads question out loud"},
      {w.cmdStop, false, black, "Stops speech"},
      {w.cmdPicture, false, black, "Shows stored picture"},
      {w.cmdVideo, false, black, "Shows stored video"},
      {w.cmdTeach2, false, black, "Speaks information stored in Teach Mode"},
      {w.cmdExit, false, black, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name().toStdString());
    EXPECT_EQ(c.control->Bold(), c.bold);
    EXPECT_EQ(c.control->TextColor(), c.color);
    EXPECT_EQ(c.control->HelpTag(), c.helpTag);
  }

  // Alignment codes of the layer: 0 default (left), 1 left, 2 centred, 3 right.
  const std::pair<fw::Label*, int> labels[] = {
      {w.lblTime, 3}, {w.lblDate, 1}, {w.lbl2, 2}, {w.txtSet, 2}, {w.lblChapter, 1},
      {w.lblChapter3, 2}, {w.lblFont, 3}, {w.StaticText17, 2}, {w.StaticText18, 3},
      {w.lblQuestionCount, 3}, {w.staQ, 0}};
  for (auto [label, code] : labels) EXPECT_EQ(label->Alignment(), code) << label->Name().toStdString();
  const std::pair<fw::TextEdit*, int> fields[] = {
      {w.txtChapter, 0}, {w.txtCall, 2}, {w.txtQNUM, 3}, {w.txtScore, 3}, {w.txtAnswer, 2},
      {w.txtFontSize, 3}, {w.txtX, 2}, {w.txtMessage, 2}, {w.txtNum, 2}, {w.txtCount2, 3},
      {w.txtInput, 2}, {w.txtK, 0}};
  for (auto [field, code] : fields) EXPECT_EQ(field->Alignment(), code) << field->Name().toStdString();
  EXPECT_TRUE(w.lblState->Multiline());
  EXPECT_TRUE(w.sta11->Multiline());
  EXPECT_FALSE(w.lblChapter->Multiline());

  for (fw::TextEdit* f : std::vector<fw::TextEdit*>{w.txtChapter, w.txtLevel, w.txtScore, w.txtAnswer, w.txtX,
                                                    w.txtID, w.txtQuestion, w.txtNotes})
    EXPECT_TRUE(f->ReadOnly()) << f->Name().toStdString();
  for (fw::TextEdit* f : std::vector<fw::TextEdit*>{w.txtK, w.txtIDKey, w.txtSA, w.txtFont, w.txtNum,
                                                    w.txtChapter2, w.txtPrintBox})
    EXPECT_FALSE(f->ReadOnly()) << f->Name().toStdString();
  EXPECT_EQ(w.txtAnswer->MaximumCharactersAllowed(), 1);
  EXPECT_EQ(w.txtMessage->BackColor(), QColor(0xff, 0, 0));

  // Default and cancel marks, and nowhere else.
  for (fw::PushButton* b : {w.cmdCreate, w.cmdReview, w.cmdReset}) EXPECT_TRUE(b->Default()) << b->Name().toStdString();
  for (fw::PushButton* b : {w.cmdCancel, w.cmdCancel1}) EXPECT_TRUE(b->Cancel()) << b->Name().toStdString();
  EXPECT_FALSE(w.cmdCancel2->Cancel());
  EXPECT_FALSE(w.cmdOk->Default());

  // Pictures of the canvases, where the application's pictures can be found.
  const std::pair<fw::Canvas*, QString> pictures[] = {{w.Canvas1, "Bluffc.jpg"}, {w.canFont, "Beach3.jpg"},
                                                      {w.radA, "radOff.jpg"},   {w.radB, "radOff.jpg"},
                                                      {w.radC, "radOff.jpg"},   {w.radD, "radOff.jpg"}};
  for (auto [canvas, name] : pictures)
    EXPECT_EQ(canvas->Backdrop(), fw::Picture::FromResources(name)) << canvas->Name().toStdString();
  EXPECT_EQ(w.canChapters->Backdrop(), nullptr);
  EXPECT_EQ(w.Canvas4->Backdrop(), nullptr);
  EXPECT_EQ(w.Light1->SourceImage(), nullptr);

  // Popups, lists, progress, arrows, check box, colour well.
  ASSERT_EQ(w.cmb1->ListCount(), 1);
  EXPECT_EQ(w.cmb1->List(0), "List Of Chapters");
  EXPECT_EQ(w.cmb1->ListIndex(), 0);
  ASSERT_EQ(w.cmb3->ListCount(), 1);
  EXPECT_EQ(w.cmb3->List(0), "Both Levels");
  EXPECT_EQ(w.cmb3->ListIndex(), 0);
  EXPECT_EQ(w.cmb2->ListCount(), fw::FontCount());  // the installed typefaces, at creation
  EXPECT_EQ(w.cmb2->Text(), "");
  for (fw::ListBox* l : {w.List1, w.List11, w.List12}) {
    EXPECT_EQ(l->ColumnCount(), 1);
    EXPECT_FALSE(l->HasHeading());
    EXPECT_EQ(l->ListCount(), 0);
  }
  EXPECT_EQ(w.List2->ColumnCount(), 5);
  EXPECT_TRUE(w.List2->HasHeading());
  EXPECT_EQ(w.List2->ColumnWidths().remove(' '), "30,75,200,340,600");
  EXPECT_EQ(w.ProgressBar1->Value(), 0);
  EXPECT_EQ(w.ProgressBar1->Maximum(), 100);
  EXPECT_EQ(w.PopupArrow1->Facing(), 0);
  EXPECT_EQ(w.PopupArrow2->Facing(), 1);
  EXPECT_FALSE(w.chkSpeak->Value());
  for (fw::RadioButton* o : {w.optA, w.optB, w.optC, w.optD}) EXPECT_FALSE(o->Value());
  EXPECT_EQ(w.recTextColor->FillColor(), white);
  EXPECT_EQ(w.recTextColor->BorderColor(), black);

  // Timers: mode and period; only the stopwatch and the study timer run by design.
  const std::tuple<fw::Timer*, int, int> timers[] = {
      {w.Timer1, 2, 1}, {w.Timer2, 0, 500}, {w.Timer3, 0, 1}, {w.Timer4, 0, 1}, {w.Timer5, 0, 1},
      {w.Timer6, 0, 0}, {w.Timer7, 0, 0}, {w.Timer8, 0, 10}, {w.Timer9, 2, 1000}};
  for (auto [t, mode, period] : timers) {
    EXPECT_EQ(t->Mode(), mode) << t->Name().toStdString();
    EXPECT_EQ(t->Period(), period) << t->Name().toStdString();
  }
}

TEST_F(MainWindowDesignTest, WindowSettings) {
  frmMain& w = Open();
  EXPECT_EQ(w.Title(), "Hosewise Version 3.0 - Mac Version");
  EXPECT_EQ(w.Width(), 1277);
  EXPECT_EQ(w.Height(), 765);
  EXPECT_FALSE(w.Visible()) << "created hidden; another window shows it";
  EXPECT_FALSE(w.CloseButton());
  EXPECT_TRUE(w.Resizeable());
  EXPECT_EQ(w.MinWidth(), 64);
  EXPECT_EQ(w.MinHeight(), 64);
  EXPECT_EQ(w.MaxWidth(), 32000);
  EXPECT_EQ(w.MaxHeight(), 32000);
  EXPECT_EQ(w.Placement(), 1);
  EXPECT_EQ(w.FrameKind(), int(fw::Window::Document));
  EXPECT_EQ(w.GetMenuBar(), MenuBar2());
  EXPECT_EQ(w.CurrentResizeMode(), int32_t(ResizeLive));
  EXPECT_TRUE(w.OpenRaised());
  // The window's own state starts empty.
  EXPECT_EQ(w.rs, nullptr);
  EXPECT_FALSE(w.KT9D.IsConnected());
  EXPECT_FALSE(w.AddMode);
  EXPECT_EQ(w.SW, 0);
}

TEST_F(MainWindowDesignTest, HiddenControlsStayOutOfSightAndPanelsHideTheirChildren) {
  frmMain& w = Open();
  w.Show();
  for (fw::RectControl* c : std::vector<fw::RectControl*>{w.txtX, w.txtNotes, w.List1, w.cmdCancel, w.cmdCreate, w.txtNum,
        w.List2, w.cmdCancel2, w.cmb2, w.cmdOk, w.cmdReset, w.cmdReview, w.txtK, w.radA, w.cmdAnswer})
    EXPECT_FALSE(c->IsShown()) << c->Name().toStdString();
  for (fw::RectControl* c : std::vector<fw::RectControl*>{w.txtQuestion, w.optA, w.lblA, w.cmdExit,
                             w.cmb1, w.txtSet, w.Light1, w.cmdCheat})
    EXPECT_TRUE(c->IsShown()) << c->Name().toStdString();
  // Each panel shows its own children, but not its hidden ones.
  w.canChapters->SetVisible(true);
  EXPECT_TRUE(w.cmdCreate->IsShown());
  EXPECT_FALSE(w.cmdLoadList->IsShown());
  EXPECT_FALSE(w.txtList->IsShown());
  w.canFont->SetVisible(true);
  EXPECT_TRUE(w.cmb2->IsShown());
  EXPECT_FALSE(w.cmdUpdate->IsShown());
  EXPECT_FALSE(w.txtP->IsShown());
}

// The prompt that the font panel writes into the typeface box is not a choice.
TEST_F(MainWindowDesignTest, PromptInTheTypefaceBoxIsNotTakenAsAChoice) {
  frmMain& w = Open();
  int* changes = Count(w.cmb2, "Change");
  w.canFont->SetVisible(true);
  w.cmb2->SetText("Select A New Type Face");
  EXPECT_EQ(*changes, 0);
  EXPECT_EQ(w.cmb2->Text(), "Select A New Type Face");
  EXPECT_EQ(w.txtFont->Text(), "");
  // Filling the box with the installed fonts keeps the prompt and chooses nothing.
  w.cmb2->AddRow("Serif");
  w.cmb2->AddRow("Sans");
  EXPECT_EQ(*changes, 0);
  EXPECT_EQ(w.cmb2->Text(), "Select A New Type Face");
  EXPECT_EQ(w.cmb2->ListIndex(), -1);
}

// The toolkit shows a busy bar for an empty range; the design's empty set must show an
// empty bar.
TEST_F(MainWindowDesignTest, ProgressBarWithoutMaximumShowsEmpty) {
  frmMain& w = Open();
  auto* bar = qobject_cast<QProgressBar*>(w.ProgressBar1->Widget());
  ASSERT_NE(bar, nullptr);
  w.ProgressBar1->SetMaximum(0);
  EXPECT_EQ(w.ProgressBar1->Maximum(), 0);
  EXPECT_LT(bar->minimum(), bar->maximum()) << "busy indicator";
  EXPECT_EQ(bar->value(), bar->minimum());
  w.ProgressBar1->SetMaximum(12);
  w.ProgressBar1->SetValue(3);
  EXPECT_EQ(bar->maximum(), 12);
  EXPECT_EQ(bar->value(), 3);
}

// Return and Escape reach a default or cancel button only while it can be seen, from
// anywhere in the window, and the focused panel's own button first; Return in the
// test-size field creates the test once.
TEST_F(MainWindowDesignTest, ReturnAndEscapeReachTheShownButtonsTheFocusedPanelsFirst) {
  frmMain& w = Open();
  w.Show();
  Pump(20);
  struct Counts {
    int create, review, reset, cancel, cancel1;
    bool operator==(const Counts&) const = default;
  };
  struct Case {
    const char* what;
    bool builder, transfer;
    fw::RectControl* focus;
    int key;
    Counts expected;
  };
  const Case cases[] = {
      {"no panel up, Return", false, false, w.cmb1, Qt::Key_Return, {0, 0, 0, 0, 0}},
      {"no panel up, Escape", false, false, w.cmb1, Qt::Key_Escape, {0, 0, 0, 0, 0}},
      {"transfer panel, Escape", false, true, w.txtSelectChapter, Qt::Key_Escape, {0, 0, 0, 1, 0}},
      {"transfer panel, Return", false, true, w.txtSelectChapter, Qt::Key_Return, {0, 0, 0, 0, 0}},
      {"both panels, Return in transfer", true, true, w.txtSelectChapter, Qt::Key_Return, {1, 0, 0, 0, 0}},
      {"both panels, Escape in transfer", true, true, w.txtSelectChapter, Qt::Key_Escape, {0, 0, 0, 1, 0}},
      {"both panels, Return in test size", true, true, w.txtNum, Qt::Key_Return, {1, 0, 0, 0, 0}},
      {"both panels, Enter in test size", true, true, w.txtNum, Qt::Key_Enter, {1, 0, 0, 0, 0}},
      {"both panels, Escape in test size", true, true, w.txtNum, Qt::Key_Escape, {0, 0, 0, 0, 1}},
      {"builder, Return in its list", true, false, w.List11, Qt::Key_Return, {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int* create = Count(w.cmdCreate, "Action");
    int* review = Count(w.cmdReview, "Action");
    int* reset = Count(w.cmdReset, "Action");
    int* cancel = Count(w.cmdCancel, "Action");
    int* cancel1 = Count(w.cmdCancel1, "Action");
    w.canChapters->SetVisible(c.builder);
    w.grpQuizForge->SetVisible(c.transfer);
    c.focus->SetFocus();
    Pump(5);
    ASSERT_TRUE(c.focus->HasFocus());
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.key == Qt::Key_Escape ? QString(QChar(27)) : "\r");
    QApplication::sendEvent(target, &press);
    EXPECT_EQ((Counts{*create, *review, *reset, *cancel, *cancel1}), c.expected)
        << "create " << *create << " review " << *review << " reset " << *reset << " cancel " << *cancel
        << " cancel1 " << *cancel1;
  }
}

TEST_F(MainWindowDesignTest, ReturnInTheTestSizeFieldRunsItsHandlerAndCreatesOnce) {
  frmMain& w = Open();
  w.Show();
  w.canChapters->SetVisible(true);
  int* create = Count(w.cmdCreate, "Action");
  int keys = 0;
  // The field's own handler sees the key first and lets it pass on.
  w.txtNum->On("KeyDown", [&keys](fw::EventArgs& e) {
    keys += e.key == "\r";
    return false;
  });
  w.txtNum->SetFocus();
  Pump(5);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(QApplication::focusWidget(), &press);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(*create, 1);
}

// Rescaling from the records taken at opening: positions and sizes by the whole-number
// width and height percents, text sizes by the smaller one, truncated toward zero.
void ExpectScaledFrom(const frmMain& w, const std::vector<ExpectedControl>& design) {
  const int wp = w.Width() * 100 / 1277;
  const int hp = w.Height() * 100 / 765;
  const int tp = std::min(wp, hp);
  for (int i = 0; i < w.ControlCount(); ++i) {
    const ExpectedControl& e = design[size_t(i)];
    auto* r = dynamic_cast<fw::RectControl*>(w.Control(i));
    if (!r) continue;
    SCOPED_TRACE(e.name.toStdString());
    EXPECT_EQ(r->Left(), wp * e.left / 100);
    EXPECT_EQ(r->Top(), hp * e.top / 100);
    EXPECT_EQ(r->Width(), wp * e.width / 100);
    EXPECT_EQ(r->Height(), hp * e.height / 100);
    if (CarriesTextSize(e.type)) {
      const int recorded = e.textSize == 0 ? 13 : int(e.textSize);
      EXPECT_DOUBLE_EQ(r->TextSize(), tp * recorded / 100);
    }
  }
}

TEST_F(MainWindowDesignTest, SmallestAndMaximisedWindowRescaleEveryControl) {
  const auto design = hwtest::ReadListing("frmMain.design.tsv");
  ASSERT_EQ(design.size(), 230u);
  frmMain& w = Open();
  w.Show();

  w.SetSize(64, 64);
  ASSERT_EQ(w.Width(), 64);
  ASSERT_EQ(w.Height(), 64);
  ExpectScaledFrom(w, design);
  EXPECT_EQ(w.lblA->TextSize(), 1) << "20 at 5 percent";

  w.Maximize();
  Pump(50);
  ASSERT_TRUE(w.IsMaximized());
  ASSERT_NE(w.Width(), 64);
  ExpectScaledFrom(w, design);

  w.Restore();
  Pump(50);
  w.SetSize(1277, 765);
  ExpectScaledFrom(w, design);
  EXPECT_EQ(w.cmdExit->Left(), 1205);
  EXPECT_EQ(w.lblA->TextSize(), 20);
}

}  // namespace
