// The printing center's opening and Exit, and its print settings: what each control
// loads from and stores into the settings row, and the title options.

#include <functional>

#include "PrintTestBase.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

namespace {

class PrintSettingsTest : public PrintTestBase {
 protected:
  // Joins fontmain, fontbold, fontItal, fontColor and backcolor with '|' in that order, so a
  // single string comparison checks all five stored values.
  QString Columns() {
    return Value("SELECT fontmain || '|' || fontbold || '|' || fontItal || '|' || fontColor || '|' || backcolor "
                 "FROM Settings1");
  }
};

TEST_F(PrintSettingsTest, TheDefaultTitleIsTheStudyWindowsChapterSelection) {
  struct Case {
    QString selection;
    QString title;
  } cases[] = {{"All", "All Chapters"}, {"Chief's Orders", "Chief's Orders"}, {"", ""}};
  for (const Case& c : cases) {
    // Each case starts from a reset application, so the centre is opened fresh for its selection.
    fw::App::Instance().ResetForTests();
    // An empty selection brings up an offer to add questions, which is answered no before the
    // centre opens.
    if (c.selection.isEmpty()) responder().AnswerNext(false);  // the offer to add questions
    frmBuild& b = OpenCenter(c.selection);
    EXPECT_EQ(b.txtTestTitle->Text(), c.title) << c.selection.toStdString();
  }
}

TEST_F(PrintSettingsTest, OpeningLoadsTheFiveSettingsAndTheDesignState) {
  // The colours are packed as 0xRRGGBB: 1193046 is 0x123456 and fills the title swatch, and
  // 6636321 is 0x654321 and fills the text swatch. fontbold goes to txtFontSize and fontItal to
  // txtPrintFont.
  Exec("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '14', fontItal = '11.5', fontColor = 1193046, "
       "backcolor = 6636321");
  frmBuild& b = OpenCenter("Pumps");
  EXPECT_EQ(b.recTitleColor->FillColor(), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(b.recTextColor->FillColor(), QColor(0x65, 0x43, 0x21));
  EXPECT_EQ(b.txtFont->Text(), "Serif");
  EXPECT_EQ(b.txtFontSize->Text(), "14");
  EXPECT_EQ(b.txtPrintFont->Text(), "11.5");
  EXPECT_TRUE(b.optDefaultTitle->Value());
  EXPECT_EQ(b.popFont->ListIndex(), 0);
}

TEST_F(PrintSettingsTest, MaxOpensMaximisedAndNormalAtTheDesignSize) {
  fw::Get<frmContents>().txtDetect->SetText("Max");
  frmBuild& big = OpenCenter("Pumps");
  // Pumping the event loop lets the maximise requested by "Max" take effect before it is checked.
  Pump(50);
  EXPECT_TRUE(big.IsMaximized());
  big.Close();
  Pump();
  fw::Get<frmContents>().txtDetect->SetText("Normal");
  // The second opening goes through the study window's Build button with "Normal" set, and it
  // gives the design size.
  fw::Get<frmMain>().cmdBuild->Push();
  frmBuild& normal = fw::Get<frmBuild>();
  EXPECT_FALSE(normal.IsMaximized());
  EXPECT_EQ(normal.Width(), 1280);
  EXPECT_EQ(normal.Height(), 479);
}

TEST_F(PrintSettingsTest, WithoutAStudyWindowOneIsMadeHiddenAndExitShowsIt) {
  frmContents& c = fw::Get<frmContents>();
  c.txtK->SetText("Ladders");
  c.txtChapter->SetText("Ladders");
  c.txtKL->SetText("3Ch");
  // With no study window open, getting the centre creates a hidden one from the contents window's
  // fields; its count of 3 comes from "3Ch".
  frmBuild& b = fw::Get<frmBuild>();
  frmMain* m = fw::Existing<frmMain>();
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->Visible());
  EXPECT_EQ(b.txtTestTitle->Text(), "Ladders");
  EXPECT_EQ(m->txtCount->Text(), "3");
  // Exit makes the study window visible again and leaves no centre window behind.
  b.cmdExit->Push();
  Pump();
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(fw::Existing<frmBuild>(), nullptr);
}

TEST_F(PrintSettingsTest, ExitReappliesTheStudyFontsAndTheCloseBoxDoesNot) {
  frmBuild& b = OpenCenter("Pumps");
  frmMain& m = fw::Get<frmMain>();
  b.txtFont->SetText("Serif");
  // Change only stores the font. Neither Change nor the close box applies it to the study window;
  // only Exit does.
  b.cmdChange->Push();
  EXPECT_NE(m.txtQuestion->TextFont(), "Serif");
  b.Close();
  Pump();
  EXPECT_NE(m.txtQuestion->TextFont(), "Serif");

  m.cmdBuild->Push();
  fw::Get<frmBuild>().cmdExit->Push();
  EXPECT_EQ(m.txtQuestion->TextFont(), "Serif");
  EXPECT_EQ(m.txtNotes->TextFont(), "Serif");
}

TEST_F(PrintSettingsTest, PrintAgainKeepsTitleAndStyleAndReopeningGivesTheDesignState) {
  frmBuild& b = OpenCenter("Pumps");
  b.txtTestTitle->SetText("My own title");
  b.optAnswers->SetValue(true);
  // Build on the study window while the centre is open returns the same window with the title,
  // style and enabled Build kept. After a close, the same button gives the design state.
  fw::Get<frmMain>().cmdBuild->Push();
  EXPECT_EQ(&fw::Get<frmBuild>(), &b);
  EXPECT_EQ(b.txtTestTitle->Text(), "My own title");
  EXPECT_TRUE(b.optAnswers->Value());
  EXPECT_TRUE(b.cmdBuild->Enabled());
  b.Close();
  Pump();
  fw::Get<frmMain>().cmdBuild->Push();
  frmBuild& again = fw::Get<frmBuild>();
  EXPECT_EQ(again.txtTestTitle->Text(), "Pumps");
  EXPECT_FALSE(again.optAnswers->Value());
  EXPECT_FALSE(again.cmdBuild->Enabled());
  EXPECT_TRUE(again.optDefaultTitle->Value());
}

TEST_F(PrintSettingsTest, EachWriteStoresExactlyItsColumnsAsTyped) {
  frmBuild& b = OpenCenter("Pumps");
  // Values are stored exactly as typed: surrounding spaces stay, "abc" stays, and an empty field
  // stores an empty fontItal, while the untouched colours stay 0.
  b.txtFont->SetText("  Odd Face ");
  b.txtFontSize->SetText("abc");
  b.txtPrintFont->SetText("");
  b.cmdChange->Push();
  EXPECT_EQ(Columns(), "  Odd Face |abc||0|0");

  b.txtPrintFont->SetText("12");
  b.txtFontSize->SetText("18");
  b.popFont->SetListIndex(1);  // a typeface: fontmain and fontbold, never fontItal
  // The face is read back from the list rather than hard-coded, because the typeface rows depend
  // on the fonts available.
  const QString face = b.popFont->List(1);
  EXPECT_EQ(b.txtFont->Text(), face);
  EXPECT_EQ(Columns(), face + "|18||0|0");

  b.popFont->SetListIndex(0);  // the caption row again is no typeface
  EXPECT_EQ(b.txtFont->Text(), face);
  EXPECT_EQ(Columns(), face + "|18||0|0");

  b.txtFontSize->SetText("22");
  // Leaving the size field without Change writes nothing, so fontbold stays 18.
  b.txtFontSize_LostFocus();
  EXPECT_EQ(Columns(), face + "|18||0|0");

  b.recTitleColor->SetFillColor(Qt::red);
  b.txtTestTitle->SetText("Kept");
  // Restore stores System, 0 and 10 with both colours 0 and refills the three fields. The swatch
  // and the title keep what they showed.
  b.cmdRestore->Push();
  EXPECT_EQ(Columns(), "System|0|10|0|0");
  EXPECT_EQ(b.txtFont->Text(), "System");
  EXPECT_EQ(b.txtFontSize->Text(), "0");
  EXPECT_EQ(b.txtPrintFont->Text(), "10");
  EXPECT_EQ(b.recTitleColor->FillColor(), QColor(Qt::red));
  EXPECT_EQ(b.txtTestTitle->Text(), "Kept");
}

TEST_F(PrintSettingsTest, TheChoosersPromptOnBlackStoreOnConfirmAndNothingOnCancel) {
  frmBuild& b = OpenCenter("Pumps");
  b.recTitleColor->SetFillColor(QColor(0x11, 0x22, 0x33));
  // A null colour stands for a cancelled chooser: the prompt is shown preset to black, and the
  // swatch and the stored 0 are unchanged.
  responder().NextColor(std::nullopt);
  fw::EventArgs e;
  b.recTitleColor_MouseDown(e);
  EXPECT_EQ(responder().Messages(), QStringList{"Choose a color"});
  EXPECT_EQ(responder().LastColorPreset(), QColor(Qt::black));
  EXPECT_EQ(b.recTitleColor->FillColor(), QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(Value("SELECT fontColor FROM Settings1"), "0");

  responder().NextColor(QColor(0x00, 0x80, 0xff));
  b.recTitleColor_MouseDown(e);
  EXPECT_EQ(b.recTitleColor->FillColor(), QColor(0x00, 0x80, 0xff));
  // A confirmed colour is both shown and stored packed, so 0x00,0x80,0xff becomes 0x0080ff.
  EXPECT_EQ(Value("SELECT fontColor FROM Settings1"), QString::number(0x0080ff));

  // The text swatch opens its chooser on a key too; the title swatch has no key handler.
  responder().NextColor(QColor(0x40, 0x00, 0x00));
  // Any key opens the text swatch's chooser; "x" is just one such key.
  e.key = "x";
  b.recTextColor_KeyDown(e);
  EXPECT_EQ(Value("SELECT backcolor FROM Settings1"), QString::number(0x400000));
  EXPECT_FALSE(b.recTitleColor->IsWired("KeyDown"));
  EXPECT_TRUE(b.recTextColor->IsWired("KeyDown"));
}

// A setting the file refuses is never shown, not even while the student is told, and so
// no print job reads it: the swatches, the typeface and Restore's defaults change once the
// file holds them.
TEST_F(PrintSettingsTest, ASettingTheFileRefusesIsNeitherShownNorPrinted) {
  frmBuild& b = OpenCenter("Pumps");
  // Captures the six displayed values that a print job would read.
  auto shown = [&b] {
    return QStringList{b.recTitleColor->FillColor().name(), b.recTextColor->FillColor().name(), b.txtFont->Text(),
                       b.txtFontSize->Text(), b.txtPrintFont->Text(), b.popFont->Text()};
  };
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"the title colour", [&] { responder().NextColor(QColor(0xaa, 0, 0)); b.cmdTitleColor->Push(); }},
      {"the text colour", [&] { responder().NextColor(QColor(0, 0, 0xbb)); b.cmdTextColor->Push(); }},
      {"a typeface", [&] { b.popFont->SetListIndex(1); }},
      {"the defaults", [&] { b.cmdRestore->Push(); }},
  };
  b.txtFont->SetText("Kept Face");
  b.txtFontSize->SetText("14");
  b.txtPrintFont->SetText("12");
  b.cmdChange->Push();
  // Snapshot of the stored row, taken before updates start failing.
  const QString stored = Columns();
  // The trigger aborts every update of Settings1 with its own message, so each write below fails
  // with recognisable text.
  ASSERT_TRUE(db.SQLExecute("CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN "
                            "SELECT RAISE(ABORT, 'refused by the test'); END"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList before = shown();
    QStringList whileTold;
    responder().ClearMessages();
    responder().ExpectWriteFailedMessage();
    // Captures the display while the failure message is open, which shows that nothing changed
    // before the student was told.
    responder().WhileMsgBoxOpen([&] { whileTold = shown(); });
    c.change();
    responder().WhileMsgBoxOpen({});
    ASSERT_FALSE(responder().Messages().isEmpty());  // a chooser's prompt comes first
    EXPECT_TRUE(responder().Messages().last().contains("refused by the test"));
    EXPECT_EQ(whileTold, before);
    EXPECT_EQ(shown(), before);
  }
  // No refused change reached the row.
  EXPECT_EQ(Columns(), stored);
}

TEST_F(PrintSettingsTest, TitleOptions) {
  frmBuild& b = OpenCenter("All");
  frmMain& m = fw::Get<frmMain>();
  EXPECT_EQ(b.txtTestTitle->Text(), "All Chapters");
  b.optCustomTitle->SetValue(true);
  EXPECT_EQ(b.txtTestTitle->Text(), "");
  // Last moves the study window to its last row, whose chapter the default title then takes:
  // "Ladders".
  m.cmdLast->Push();
  b.optDefaultTitle->SetValue(true);
  EXPECT_EQ(b.txtTestTitle->Text(), m.txtChapter->Text());
  EXPECT_EQ(b.txtTestTitle->Text(), "Ladders");
}

TEST_F(PrintSettingsTest, AWriteAfterTheRecordSetWasReplacedStillReachesTheSettingsRow) {
  frmBuild& b = OpenCenter("Pumps");
  // Replacing rs with a record set over another table must not redirect writes. Both writes land
  // in Settings1, and the row count stays 1, so no row is added.
  b.rs = b.KT9D.SQLSelect("SELECT * FROM Terms ORDER BY rowid");
  b.txtPrintFont->SetText("9");
  b.cmdChange->Push();
  EXPECT_EQ(Value("SELECT fontItal FROM Settings1"), "9");
  b.rs = b.KT9D.SQLSelect("SELECT * FROM Vocab ORDER BY rowid");
  responder().NextColor(QColor(1, 2, 3));
  b.cmdTextColor->Push();
  EXPECT_EQ(Value("SELECT backcolor FROM Settings1"), QString::number(0x010203));
  EXPECT_EQ(Value("SELECT count(*) FROM Settings1"), "1");
}

}  // namespace
