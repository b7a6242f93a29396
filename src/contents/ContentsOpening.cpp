// The contents window's opening, the chapter choice (list, "Select All Chapters", double
// click) and its menu commands.

#include <array>
#include <vector>

#include "contents/frmContents.h"
#include "data/StudyDatabase.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/Web.h"
#include "shell/frmAbout.h"
#include "study/frmMain.h"

namespace {

const QString kTitle = QStringLiteral("Table Of Contents - Hosewise Version 3.0 - Mac Version");
const QString kMax = QStringLiteral("Max");
const QString kNormal = QStringLiteral("Normal");

enum class LabelColours { White, Black, Mixed };

struct Skin {
  const char* name;
  const char* backdrop;
  LabelColours labels;
};

// The skins in the order the popup lists them, with what the opening applies for each.
const std::array<Skin, 19> kSkins = {{
    {"Apple", "Apple2", LabelColours::Black},
    {"Beach 1", "beach1.jpg", LabelColours::White},
    {"Beach 2", "Beach22.jpg", LabelColours::White},
    {"Beach 3", "Beach3.jpg", LabelColours::White},
    {"Beach 4", "Beach4.jpg", LabelColours::Black},
    {"Beach 5", "Beach5.jpg", LabelColours::White},
    {"Blue Linin", "back1.jpg", LabelColours::White},
    {"Bluff", "Bluff.jpg", LabelColours::White},
    {"Breakers", "breakers", LabelColours::Mixed},
    {"Dune", "Dune2.jpg", LabelColours::Black},
    {"Fire", "Fire.jpg", LabelColours::White},
    {"Gray", "Gray.jpg", LabelColours::White},
    {"Larkspoint 1", "Larkspoint11.jpg", LabelColours::Black},
    {"Larkspoint 2", "LarkspointNite.jpg", LabelColours::White},
    {"Popcycle", "popcycle.jpg", LabelColours::White},
    {"Plasma", "Plasma.jpg", LabelColours::White},
    {"Velden Cherry", "Cherry.jpg", LabelColours::White},
    {"Sunset", "sunset", LabelColours::White},
    {"White", "White.jpg", LabelColours::Black},
}};

// The labels the colour schemes set, in the schemes' order; the last six (level
// captions and counts) are left alone by the mixed scheme.
std::vector<fw::Label*> SchemeLabels(frmContents& w) {
  return {w.lblChapter, w.staCount, w.staScores, w.staScores2, w.lbl1,      w.lbl2,      w.lbl3,        w.lbl4,
          w.lbl5,       w.Reset,    w.txtChk,    w.lblSelect,  w.lblSource, w.lblDes,    w.txtLastScore, w.lblPercent,
          w.lblScore,   w.lblL1,    w.lblL2,     w.lblL3,      w.txtL1,     w.txtL2,     w.txtL3};
}

void ColourAll(frmContents& w, const QColor& colour) {
  for (fw::Label* label : SchemeLabels(w)) label->SetTextColor(colour);
}

void SetAutoEnable(fw::MenuBar* bar, const QString& item, bool on) {
  if (!bar) return;
  if (fw::MenuItem* m = bar->Child(item)) m->SetEnabled(on);
}

}  // namespace

void frmContents::Open() {
  ResizeMode(ResizeLive);
  AddMenuHandlers();
  // Shows "Cannot open the database.  Aborting." and quits when the file cannot be used.
  data::OpenStudyDatabase(KT9D);
  grpQuizForge->SetVisible(true);

  rs = KT9D.SQLSelect("select * from Chapters");
  if (rs)
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) List1->AddRow(rs->Field("Chapter"));

  GetTotalTime();
  GetScore();

  for (const Skin& s : kSkins) cmbSkin->AddRow(QString::fromUtf8(s.name));

  for (const Skin& s : kSkins) {
    if (txtSkin->Text() != QString::fromUtf8(s.name)) continue;
    SetBackdrop(fw::Picture::FromResources(QString::fromUtf8(s.backdrop)));
    switch (s.labels) {
      case LabelColours::White: CallWhite(); break;
      case LabelColours::Black: CallBlack(); break;
      case LabelColours::Mixed: CallMixColors(); break;
    }
    break;
  }

  GetLastScore();

  rs = KT9D.SQLSelect("select * from Recall");
  if (rs) rs->MoveFirst();
  txtDetect->SetText(rs ? rs->Field("Count") : QString());
  SetTitle(Title() + " - " + txtDetect->Text());
  txtEnterName->SetText(rs ? rs->Field("Chapter") : QString());

  const bool max = txtDetect->Text() == kMax;
  const bool normal = txtDetect->Text() == kNormal;
  SetAutoEnable(GetMenuBar(), "mnuMax", !max);
  SetAutoEnable(GetMenuBar(), "mnuNormal", !normal);

  cmdGet->Push();
}

void frmContents::AddMenuHandlers() {
  OnMenu("FileQuit", [this] { return _FileQuit_Action(); });
  OnMenu("FileEnd", [this] { return _FileEnd_Action(); });
  OnMenu("mnuMax", [this] { return _mnuMax_Action(); });
  OnMenu("mnuNormal", [this] { return _mnuNormal_Action(); });
  OnMenu("mnuDeleteStudyAllChapters", [this] { return _mnuDeleteStudyAllChapters_Action(); });
  OnMenu("mnuResetTimeCurrentChapter", [this] { return _mnuResetTimeCurrentChapter_Action(); });
  OnMenu("Options_Upgrade", [this] { return _Options_Upgrade_Action(); });
  OnMenu("AccessC", [this] { return _AccessC_Action(); });
  OnMenu("Help_User_Guide", [this] { return _Help_User_Guide_Action(); });
  OnMenu("HelpAccessInstructionVideos", [this] { return _HelpAccessInstructionVideos_Action(); });
  OnMenu("HelpAboutTallowmere", [this] { return _HelpAboutTallowmere_Action(); });
}

void frmContents::List1_Change() {
  // A list left without a chosen row (the user deselected it with Ctrl+click or
  // Ctrl+Space, or the list was refilled) chooses the whole bank: the chapter selector
  // never turns empty, so no command opens a session on no chapter.
  if (List1->ListIndex() < 0) {
    cmdDelete->SetEnabled(false);
    fw::EventArgs none;
    Reset_MouseDown(none);
    return;
  }
  const QString row = List1->Text();
  txtChapter->SetText(row);
  txtNewChapter->SetText(row);
  cmdDelete->SetEnabled(!txtChapter->Text().isEmpty());
  cmdLoadChapter->SetEnabled(!data::IsAllChapters(txtChapter->Text()));
  txtK->SetText(row);
  txtNewMinutes->SetText("");
  txtNewHours->SetText("");
  txtKL->SetText("");
  lblCurrent->SetText("");
  GetLastScore();
  cmdGet->Push();
}

bool frmContents::Reset_MouseDown(fw::EventArgs&) {
  txtKL->SetText("");
  cmdLoadChapter->SetEnabled(false);
  txtK->SetText(data::kAllChapters);
  txtChapter->SetText(data::kAllChapters);
  GetTotalTime();
  cmdGet->Push();
  return false;
}

void frmContents::List1_DoubleClick() {
  // A study window left behind by an earlier command would be shown without opening on
  // this choice; a session always starts in a fresh one.
  if (frmMain* leftover = fw::Existing<frmMain>()) leftover->Close();
  fw::Get<frmMain>().Show();
  txtNewMinutes->SetText("");
  txtNewHours->SetText("");
  Hide();
}

bool frmContents::_FileQuit_Action() { fw::Quit(0); }

bool frmContents::_FileEnd_Action() { fw::Quit(0); }

bool frmContents::_AccessC_Action() {
  fw::ShowURL(fw::kMakerSite);
  return false;
}

bool frmContents::_Help_User_Guide_Action() {
  fw::ShowURL(fw::kMakerSite + "/UserGuide.pdf");
  return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action() {
  fw::ShowURL(fw::kMakerSite + "/video1");
  return false;
}

bool frmContents::_HelpAboutTallowmere_Action() {
  fw::Get<frmAbout>().Show();
  return false;
}

// ---- skin colours and window-size mode: the least the opening relies on ----

void frmContents::CallWhite() { ColourAll(*this, Qt::white); }

void frmContents::CallBlack() { ColourAll(*this, Qt::black); }

void frmContents::CallMixColors() {
  const std::vector<fw::Label*> labels = SchemeLabels(*this);
  for (size_t i = 0; i < 17; ++i) labels[i]->SetTextColor(Qt::white);
  for (fw::Label* panel : {lbl4, lblSelect, lblSource, lblDes}) panel->SetTextColor(Qt::black);
}

void frmContents::Event_Paint(fw::Graphics& g) {
  if (fw::PicturePtr p = Backdrop())
    g.DrawPicture(p.get(), 0, 0, g.Width(), g.Height(), 0, 0, p->Width(), p->Height());
}

void frmContents::Timer2_Action() {
  if (txtDetect->Text() == kMax) Maximize();
}

namespace {

// Stores the size mode in the first Recall row and shows it in the window.
void SetSizeMode(frmContents& w, const QString& mode) {
  w.rs = w.KT9D.SQLSelect("select * from Recall");
  if (w.rs) {
    w.rs->MoveFirst();
    w.rs->Edit();
    w.rs->SetField("Count", mode);
    w.rs->Update();
  }
  w.KT9D.Commit();
  w.txtDetect->SetText(mode);
  w.SetTitle(kTitle + " - " + mode);
  SetAutoEnable(w.GetMenuBar(), "mnuMax", mode != kMax);
  SetAutoEnable(w.GetMenuBar(), "mnuNormal", mode != kNormal);
}

}  // namespace

bool frmContents::_mnuMax_Action() {
  SetSizeMode(*this, kMax);
  Maximize();
  return false;
}

bool frmContents::_mnuNormal_Action() {
  SetSizeMode(*this, kNormal);
  Restore();
  return false;
}
