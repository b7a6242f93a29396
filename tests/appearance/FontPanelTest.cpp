// The font panel and the question fonts of the study window.

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <array>
#include <functional>

#include "Fixtures.h"
#include "StudyTestBase.h"
#include "appearance/FontSettings.h"
#include "framework/Dialogs.h"
#include "framework/Fonts.h"
#include "shell/MenuBars.h"
#include "study/frmMain.h"

namespace {

// The heading that cmb2 shows when the panel opens; the test below checks that Ok does not store
// it as the typeface.
const QString kPrompt = "Select A New Type Face";

class FontPanelTest : public StudyTestBase {
 protected:
  // An ASSERT inside a helper only leaves the helper, so a failed script stops this call but not
  // the test.
  void Sql(const QString& sql) { ASSERT_TRUE(hwtest::RunSqlScript(mDb, sql)) << sql.toStdString(); }
  // Only one column is selected, so the first field of the row is the setting.
  QString Setting(const QString& column) {
    fw::Database db(mDb);
    if (!db.Connect()) return "<no connection>";
    auto rs = db.SQLSelect("SELECT " + column + " FROM Settings1");
    return rs ? rs->IdxField(1) : "<no row>";
  }
  static std::array<fw::TextArea*, 6> Areas(frmMain& w) {
    // The six text areas that the question fonts are applied to.
    return {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes};
  }
  static void ExpectAreas(frmMain& w, const QString& font, double size, const QColor& colour) {
    for (fw::TextArea* a : Areas(w)) {
      EXPECT_EQ(a->TextFont(), font) << a->Name().toStdString();
      EXPECT_DOUBLE_EQ(a->TextSize(), size) << a->Name().toStdString();
      EXPECT_EQ(a->TextColor(), colour) << a->Name().toStdString();
    }
  }
  // Sends only a key press, straight to the widget and at once, with no release.
  static void Key(fw::RectControl* c, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(c->Widget(), &press);
  }
  // The panel opens from the ChangeType item of the second menu bar or from a mouse press on
  // lblFont.
  static void OpenPanel(frmMain& w, bool fromMenu) {
    if (fromMenu) {
      EXPECT_FALSE(w.HandleMenu(MenuBar2()->Child("ChangeType")));
    } else {
      fw::EventArgs e;
      EXPECT_FALSE(w.lblFont->Raise("MouseDown", e));
    }
  }
};

TEST_F(FontPanelTest, OpenedFromTheLabelAndTheMenuWithThePromptThatIsNeverStored) {
  // fontbold holds the size text, which is why the areas come out at 15.
  Sql("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '15';");
  for (bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "menu" : "label");
    frmMain& w = OpenSession("Pumps");
    EXPECT_FALSE(w.canFont->Visible());
    OpenPanel(w, fromMenu);
    EXPECT_TRUE(w.canFont->Visible());
    EXPECT_EQ(w.cmb2->Text(), kPrompt);
    EXPECT_EQ(w.txtFont->Text(), "Serif");
    EXPECT_EQ(Setting("fontmain"), "Serif");
    w.cmdOk->Push();
    EXPECT_FALSE(w.canFont->Visible());
    EXPECT_EQ(Setting("fontmain"), "Serif");
    ExpectAreas(w, "Serif", 15, QColor(0, 0, 0));
    w.Close();
  }
}

TEST_F(FontPanelTest, TheListHoldsTheInstalledTypefacesInTheSystemsOrder) {
  frmMain& w = OpenSession("Pumps");
  // The list holds exactly what fw::Font gives, index by index.
  ASSERT_EQ(w.cmb2->ListCount(), fw::FontCount());
  for (int i = 0; i < fw::FontCount(); ++i) EXPECT_EQ(w.cmb2->List(i), fw::Font(i));
}

TEST_F(FontPanelTest, SizeTextsAreAppliedByTheirLeadingNumberAndStoredAsTyped) {
  struct Case {
    const char* typed;
    double size;
  };
  // The leading number counts even after blanks, with a sign or with a suffix; no number,
  // negatives, an overflow to infinity, nan and inf give 0, and large finite sizes are capped at
  // kLargestTextSize.
  const Case cases[] = {
      {"14", 14},      {"12.5", 12.5},  {" 9pt", 9},     {"+11", 11},    {".5", 0.5},     {"1e1", 10},
      {"0", 0},        {"", 0},         {"abc", 0},      {"-3", 0},      {"e5", 0},       {"1e400", 0},
      {"nan", 0},      {"inf", 0},      {"1e30", appearance::kLargestTextSize},
      {"99999999999999999999", appearance::kLargestTextSize},
  };
  frmMain& w = OpenSession("Pumps");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenPanel(w, false);
    w.txtFontSize->SetText(c.typed);
    w.cmdOk->Push();
    ExpectAreas(w, "System", c.size, QColor(0, 0, 0));
    // The typed text is stored unchanged, whatever size it produced.
    EXPECT_EQ(Setting("fontbold"), c.typed);
    w.cmdNext->Push();  // the next question shows with the stored size
    EXPECT_DOUBLE_EQ(w.txtQuestion->TextSize(), c.size);
  }
}

TEST_F(FontPanelTest, ReturnAndKeypadEnterInTheSizeFieldActAsOk) {
  frmMain& w = OpenSession("Pumps");
  w.Show();
  for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                           std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
    SCOPED_TRACE(key);
    OpenPanel(w, false);
    w.txtFontSize->SetText("1");
    Key(w.txtFontSize, Qt::Key_7, "7");  // every key also reaches the field
    EXPECT_EQ(w.txtFontSize->Text(), "17");
    EXPECT_TRUE(w.canFont->Visible());
    // Both keys carry the same "\r" text; only the key code and the keypad modifier differ.
    Key(w.txtFontSize, key, key == Qt::Key_Return ? "\r" : "\r", mods);
    EXPECT_FALSE(w.canFont->Visible());
    EXPECT_EQ(Setting("fontbold"), "17");
    ExpectAreas(w, "System", 17, QColor(0, 0, 0));
    // Resetting the stored size and showing the next question makes the second key's pass start
    // from size 0, so its 17 cannot be left over from the first pass.
    Sql("UPDATE Settings1 SET fontbold = '0';");
    w.cmdNext->Push();
  }
}

TEST_F(FontPanelTest, DefaultsWriteFourColumnsLeaveTheTitleColourAndHideThePanel) {
  // backcolor is packed as red << 16 | green << 8 | blue, so 16711680 = 255 << 16 gives
  // QColor(255, 0, 0); fontColor is not applied to the areas.
  Sql("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '18', fontItal = '14', fontColor = 255, "
      "backcolor = 16711680;");
  frmMain& w = OpenSession("Pumps");
  ExpectAreas(w, "Serif", 18, QColor(255, 0, 0));
  OpenPanel(w, true);
  w.cmdDefaults->Push();
  EXPECT_FALSE(w.canFont->Visible());
  EXPECT_EQ(Setting("fontmain"), "System");
  EXPECT_EQ(Setting("fontbold"), "0");
  EXPECT_EQ(Setting("fontItal"), "10");
  EXPECT_EQ(Setting("backcolor"), "0");
  // Defaults leaves fontColor as it was.
  EXPECT_EQ(Setting("fontColor"), "255");
  EXPECT_EQ(w.txtFont->Text(), "System");
  EXPECT_EQ(w.txtFontSize->Text(), "0");
  ExpectAreas(w, "System", 0, QColor(0, 0, 0));
}

TEST_F(FontPanelTest, ATypefaceChosenInTheListIsStoredAtOnceAndShownOnTheNextQuestion) {
  frmMain& w = OpenSession("Pumps");
  OpenPanel(w, false);
  ASSERT_GT(w.cmb2->ListCount(), 0);
  const int row = w.cmb2->ListCount() - 1;
  const QString face = w.cmb2->List(row);
  w.txtFontSize->SetText("16");
  auto* box = static_cast<QComboBox*>(w.cmb2->Widget());
  box->setCurrentIndex(row);
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so it
  // is emitted here by hand.
  emit box->activated(row);  // the user's choice
  EXPECT_EQ(w.txtFont->Text(), face);
  EXPECT_EQ(Setting("fontmain"), face);
  // Choosing a typeface also stores the size typed in the panel.
  EXPECT_EQ(Setting("fontbold"), "16");
  EXPECT_TRUE(w.canFont->Visible());
  EXPECT_EQ(w.txtQuestion->TextFont(), "System");  // nothing applied yet
  w.cmdNext->Push();
  // The panel stays open across questions.
  EXPECT_TRUE(w.canFont->Visible());
  ExpectAreas(w, face, 16, QColor(0, 0, 0));

  // A typeface typed into the box is stored as typed.
  box->lineEdit()->setText("");
  QKeyEvent t(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "X");
  // Each keystroke in the box's line edit stores the text at once.
  QCoreApplication::sendEvent(box->lineEdit(), &t);
  EXPECT_EQ(Setting("fontmain"), "X");
}

// Records the colour chooser's prompt and starting colour, and answers as told.
class ColourResponder : public fw::DialogResponder {
 public:
  std::optional<QColor> answer;
  QString prompt;
  QColor initial;
  int asked = 0;
  void MsgBox(const QString&) override {}
  bool AskYesNo(const QString&) override { return false; }
  std::optional<QColor> ChooseColor(const QString& p, const QColor& i) override {
    // Counts the calls and keeps the last prompt and starting colour.
    ++asked, prompt = p, initial = i;
    return answer;
  }
  QString OpenFile(const QString&, const QStringList&) override { return {}; }
  std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }
};

TEST_F(FontPanelTest, TheColourChooserStartsBlackStoresAConfirmedColourAndNothingOnCancel) {
  // By the same packing, 255 is blue only, QColor(0, 0, 255).
  Sql("UPDATE Settings1 SET backcolor = 255;");
  frmMain& w = OpenSession("Pumps");
  // The swatch is out of sight and reach once the window has opened.
  EXPECT_FALSE(w.recTextColor->Visible());
  EXPECT_FALSE(w.recTextColor->Enabled());
  ExpectAreas(w, "System", 0, QColor(0, 0, 255));

  ColourResponder colours;
  fw::SetDialogResponder(&colours);
  // With no answer, as on a cancel, nothing is stored.
  colours.answer = std::nullopt;
  w.cmdColor->Push();
  EXPECT_EQ(colours.prompt, "Choose a color");
  EXPECT_EQ(colours.initial, QColor(0, 0, 0));
  EXPECT_EQ(Setting("backcolor"), "255");

  colours.answer = QColor(10, 20, 30);
  fw::EventArgs e;
  w.recTextColor->Raise("MouseDown", e);  // the swatch pushes cmdColor
  // The fixture's responder is put back so later dialogs are recorded again.
  fw::SetDialogResponder(&responder());
  EXPECT_EQ(colours.asked, 2);
  EXPECT_EQ(colours.initial, QColor(0, 0, 0));
  // 10 << 16 | 20 << 8 | 30 = 655360 + 5120 + 30 = 660510.
  EXPECT_EQ(Setting("backcolor"), QString::number((10 << 16) | (20 << 8) | 30));
  EXPECT_EQ(w.txtQuestion->TextColor(), QColor(0, 0, 255));  // until the next apply
  w.cmdNext->Push();
  ExpectAreas(w, "System", 0, QColor(10, 20, 30));
}

// A font change the file refuses is not shown as made: the panel's fields, the swatch
// and the question fields show what the file still holds.
TEST_F(FontPanelTest, AFontChangeTheFileRefusesIsNotShownAsMade) {
  Sql("UPDATE Settings1 SET fontmain = 'Courier', fontbold = '14', backcolor = 255;");
  frmMain& w = OpenSession("Pumps");
  ExpectAreas(w, "Courier", 14, QColor(0, 0, 255));
  Sql("CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
  // The colour chooser's answer, with every message still recorded.
  struct Colours : ColourResponder {
    ScriptedResponder* recorder = nullptr;
    // Passes message boxes on to the fixture's responder, so the write-failed message is still
    // recorded while this responder answers the colour chooser.
    void MsgBox(const QString& text) override { recorder->MsgBox(text); }
  } colours;
  colours.recorder = &responder();
  colours.answer = QColor(10, 20, 30);
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a typeface chosen", [&] { OpenPanel(w, false); w.cmb2->AddRow("Serif"); w.cmb2->SetListIndex(w.cmb2->ListCount() - 1); }},
      {"Ok with a new size", [&] { OpenPanel(w, false); w.txtFontSize->SetText("30"); w.cmdOk->Push(); }},
      {"Defaults", [&] { OpenPanel(w, false); w.cmdDefaults->Push(); }},
      {"a colour chosen", [&] {
         fw::SetDialogResponder(&colours);
         w.cmdColor->Push();
         fw::SetDialogResponder(&responder());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    responder().ExpectWriteFailedMessage();
    responder().ClearMessages();
    // The panel, the swatch and the question fields while the message is open.
    bool toldWhileStored = false;
    // Runs while the message is open, so the window must already show the file's values before the
    // user is told.
    responder().WhileMsgBoxOpen([&] {
      toldWhileStored = true;
      EXPECT_EQ(w.txtFont->Text(), "Courier");
      EXPECT_EQ(w.txtFontSize->Text(), "14");
      EXPECT_EQ(w.recTextColor->FillColor(), QColor(0, 0, 255));
      ExpectAreas(w, "Courier", 14, QColor(0, 0, 255));
    });
    c.change();
    EXPECT_TRUE(toldWhileStored);
    ASSERT_EQ(responder().Messages().size(), 1);
    EXPECT_TRUE(IsWriteFailedMessage(responder().Messages()[0]));
    EXPECT_EQ(w.txtFont->Text(), "Courier");
    EXPECT_EQ(w.txtFontSize->Text(), "14");
    EXPECT_EQ(w.recTextColor->FillColor(), QColor(0, 0, 255));
    ExpectAreas(w, "Courier", 14, QColor(0, 0, 255));
    // The next question reads the file again and still finds the old values.
    w.cmdNext->Push();
    ExpectAreas(w, "Courier", 14, QColor(0, 0, 255));
    // Hides the panel so each case opens it afresh.
    w.canFont->SetVisible(false);
  }
  EXPECT_EQ(Setting("fontmain"), "Courier");
  EXPECT_EQ(Setting("fontbold"), "14");
}

TEST_F(FontPanelTest, EveryQuestionShownReadsTheSettingsRowAgain) {
  frmMain& w = OpenSession("Pumps");
  // 65280 = 255 << 8, green only; the window is already open, so the areas change only at the next
  // question.
  Sql("UPDATE Settings1 SET fontmain = 'Monospace', fontbold = '21.5', backcolor = 65280;");
  ExpectAreas(w, "System", 0, QColor(0, 0, 0));
  w.cmdNext->Push();
  ExpectAreas(w, "Monospace", 21.5, QColor(0, 255, 0));
  EXPECT_EQ(w.txtFontSize->Text(), "21.5");
  // A size typed but not stored is replaced at the next question.
  w.txtFontSize->SetText("40");
  // Going back a question also reads the row again, replacing the unsaved 40.
  w.cmdPrevious->Push();
  EXPECT_EQ(w.txtFontSize->Text(), "21.5");
  EXPECT_DOUBLE_EQ(w.txtA->TextSize(), 21.5);
}

TEST_F(FontPanelTest, TheChosenSizeHoldsAtEveryWindowSize) {
  Sql("UPDATE Recall SET Count = 'Max';");
  frmMain& w = OpenSession("Pumps");
  // Waits for the stored Max mode to maximise the window.
  Pump(50);
  OpenPanel(w, false);
  w.txtFontSize->SetText("20");
  w.cmdOk->Push();
  for (QSize size : {QSize(700, 500), QSize(1600, 1000)}) {
    w.Restore();
    // Restored and then resized in both directions, the window must keep the chosen size, so text
    // size does not follow window size.
    w.SetSize(size.width(), size.height());
    Pump(30);
    ExpectAreas(w, "System", 20, QColor(0, 0, 0));
  }
  w.Maximize();
  Pump(50);
  ExpectAreas(w, "System", 20, QColor(0, 0, 0));
}

}  // namespace
