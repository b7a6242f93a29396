/*
 * Builds and runs the printing center window. Layout sets the frame, size and backdrop, and
 * CreateControls builds the controls from the design table. It then binds each named control to
 * its member and wires each event to its handler. Open connects KT9D to the study database before
 * loading the print settings and choosing between maximised and restored size. Paint draws the
 * backdrop stretched to the window, and both resize events repaint so the stretch follows the
 * size. Exit hands control back to the study window before this one closes.
 */
#include "printing/frmBuild.h"

#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "framework/Printing.h"
#include "printing/BuildWindowDesign.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

void frmBuild::Layout() {
  SetTitle("Larkspoint Printing Center");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(true);
  SetResizeable(true);
  // The window can shrink to 64 by 64 and opens at 1280 by 479.
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetSize(1280, 479);
  SetPlacement(0);
  // The backdrop is also painted stretched in Event_Paint, which covers every size past this one.
  SetBackdrop(fw::Picture::FromResources("back1.jpg"));
  SetVisibleAtCreation(true);
}

void frmBuild::CreateControls() {
  // The design is applied first so the controls it names exist when they are bound by name and
  // wired.
  ApplyDesign(BuildWindowDesign());
  BindControls();
  WireHandlers();
}

// Each member takes the control whose design name matches its own.
void frmBuild::BindControls() {
  Bind(StaticText11, "StaticText11");
  Bind(GroupBox1, "GroupBox1");
  Bind(optNoAnswers, "optNoAnswers");
  Bind(optAnswers, "optAnswers");
  Bind(optNotes, "optNotes");
  Bind(optNotesAnswers, "optNotesAnswers");
  Bind(cmdBuild, "cmdBuild");
  Bind(Line1, "Line1");
  Bind(cmdAnswers, "cmdAnswers");
  Bind(cmdAnswerSheet, "cmdAnswerSheet");
  Bind(cmdCorrection, "cmdCorrection");
  Bind(PushButton1, "PushButton1");
  Bind(cmdPrintPictures, "cmdPrintPictures");
  Bind(StaticText9, "StaticText9");
  Bind(GroupBox5, "GroupBox5");
  Bind(StaticText10, "StaticText10");
  Bind(GroupBox2, "GroupBox2");
  Bind(optDefaultTitle, "optDefaultTitle");
  Bind(optCustomTitle, "optCustomTitle");
  Bind(StaticText1, "StaticText1");
  Bind(txtTestTitle, "txtTestTitle");
  Bind(StaticText6, "StaticText6");
  Bind(StaticText7, "StaticText7");
  Bind(recTitleColor, "recTitleColor");
  Bind(recTextColor, "recTextColor");
  Bind(StaticText2, "StaticText2");
  Bind(StaticText3, "StaticText3");
  Bind(StaticText8, "StaticText8");
  Bind(txtFont, "txtFont");
  Bind(txtPrintFont, "txtPrintFont");
  Bind(txtFontSize, "txtFontSize");
  Bind(popFont, "popFont");
  Bind(cmdChange, "cmdChange");
  Bind(cmdRestore, "cmdRestore");
  Bind(StaticText12, "StaticText12");
  Bind(GroupBox3, "GroupBox3");
  Bind(cmCustomTest, "cmCustomTest");
  Bind(cmdCustomJeopardy, "cmdCustomJeopardy");
  Bind(cmdGlossary, "cmdGlossary");
  Bind(chkNumbered, "chkNumbered");
  Bind(cmdTermTest, "cmdTermTest");
  Bind(txtRanTest, "txtRanTest");
  Bind(StaticText4, "StaticText4");
  Bind(cmdRanJep, "cmdRanJep");
  Bind(txtJep, "txtJep");
  Bind(StaticText5, "StaticText5");
  Bind(StaticText13, "StaticText13");
  Bind(GroupBox4, "GroupBox4");
  Bind(cmdFlash1, "cmdFlash1");
  Bind(cmdFlash2, "cmdFlash2");
  Bind(cmdRead, "cmdRead");
  Bind(cmdExit, "cmdExit");
  Bind(txtTerms, "txtTerms");
  Bind(txtDef, "txtDef");
  Bind(txtN, "txtN");
  Bind(txtP, "txtP");
  Bind(cmdTitleColor, "cmdTitleColor");
  Bind(cmdTextColor, "cmdTextColor");
}

// Each event is routed through a lambda to its handler. Mouse and key handlers pass their event
// arguments through and return the handler's result.
void frmBuild::WireHandlers() {
  Wire("optNoAnswers", fw::events::kAction, [this] { optNoAnswers_Action(); });
  Wire("optAnswers", fw::events::kAction, [this] { optAnswers_Action(); });
  Wire("optNotes", fw::events::kAction, [this] { optNotes_Action(); });
  Wire("optNotesAnswers", fw::events::kAction, [this] { optNotesAnswers_Action(); });
  Wire("cmdBuild", fw::events::kAction, [this] { cmdBuild_Action(); });
  Wire("cmdAnswers", fw::events::kAction, [this] { cmdAnswers_Action(); });
  Wire("cmdAnswerSheet", fw::events::kAction, [this] { cmdAnswerSheet_Action(); });
  Wire("cmdCorrection", fw::events::kAction, [this] { cmdCorrection_Action(); });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
  Wire("cmdPrintPictures", fw::events::kAction, [this] { cmdPrintPictures_Action(); });
  Wire("optDefaultTitle", fw::events::kAction, [this] { optDefaultTitle_Action(); });
  Wire("optCustomTitle", fw::events::kAction, [this] { optCustomTitle_Action(); });
  // A click on a colour swatch pushes its button, so the swatch opens the same chooser as the
  // button.
  Wire("recTitleColor", fw::events::kMouseDown, [this](fw::EventArgs& e) { return recTitleColor_MouseDown(e); });
  Wire("recTextColor", fw::events::kMouseDown, [this](fw::EventArgs& e) { return recTextColor_MouseDown(e); });
  Wire("recTextColor", fw::events::kKeyDown, [this](fw::EventArgs& e) { return recTextColor_KeyDown(e); });
  // Lost focus on the screen size field is wired, but its handler does nothing.
  Wire("txtFontSize", fw::events::kLostFocus, [this] { txtFontSize_LostFocus(); });
  Wire("popFont", fw::events::kOpen, [this] { popFont_Open(); });
  Wire("popFont", fw::events::kChange, [this] { popFont_Change(); });
  Wire("cmdChange", fw::events::kAction, [this] { cmdChange_Action(); });
  Wire("cmdRestore", fw::events::kAction, [this] { cmdRestore_Action(); });
  Wire("cmCustomTest", fw::events::kAction, [this] { cmCustomTest_Action(); });
  Wire("cmdCustomJeopardy", fw::events::kAction, [this] { cmdCustomJeopardy_Action(); });
  Wire("cmdGlossary", fw::events::kAction, [this] { cmdGlossary_Action(); });
  Wire("cmdTermTest", fw::events::kAction, [this] { cmdTermTest_Action(); });
  Wire("cmdRanJep", fw::events::kAction, [this] { cmdRanJep_Action(); });
  Wire("cmdFlash1", fw::events::kAction, [this] { cmdFlash1_Action(); });
  Wire("cmdFlash2", fw::events::kAction, [this] { cmdFlash2_Action(); });
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
  Wire("cmdTitleColor", fw::events::kAction, [this] { cmdTitleColor_Action(); });
  Wire("cmdTextColor", fw::events::kAction, [this] { cmdTextColor_Action(); });
}

void frmBuild::Open() {
  ResizeMode(ResizeLive);
  // The connection must be open first, because LoadPrintSettings reads the settings row through
  // KT9D.
  data::OpenStudyDatabase(KT9D);
  LoadPrintSettings();
  // The contents window's txtDetect decides the size: the text "Max" maximises, and any other text
  // restores.
  if (study::SameText(fw::Get<frmContents>().txtDetect->Text(), "Max")) {
    Maximize();
  } else {
    Restore();
  }
}

// The backdrop stretched over the whole window at every size.
void frmBuild::Event_Paint(fw::Graphics& g) {
  // The picture is fetched from resources on every paint. If none is returned, nothing is drawn.
  // The whole picture is scaled onto the window's full width and height.
  if (fw::PicturePtr p = fw::Picture::FromResources("back1.jpg"))
    g.DrawPicture(p.get(), 0, 0, g.Width(), g.Height(), 0, 0, p->Width(), p->Height());
}

// Both resize events repaint, so the backdrop is restretched during and after a drag.
void frmBuild::Resized() { Refresh(); }
void frmBuild::Resizing() { Refresh(); }

void frmBuild::cmdExit_Action() {
  frmMain& main = fw::Get<frmMain>();
  // The study window runs CallFonts and is shown before this window closes.
  main.CallFonts();
  main.Show();
  Close();
}
