// The study window's Help and Edit > Select All menu items, the contextual click on the
// window, and the buttons that open the terminology library and the printing center.

#include "data/Vocabulary.h"
#include "framework/Controls.h"
#include "framework/Web.h"
#include "printing/frmBuild.h"
#include "shell/MenuBars.h"
#include "shell/frmAbout.h"
#include "study/Scoring.h"
#include "study/frmMain.h"
#include "terms/frmTerms.h"

namespace {

const QString kUserGuidePath = QStringLiteral("/UserGuide.pdf");
const QString kVideosPath = QStringLiteral("/video1");

}  // namespace

void frmMain::AddMenuHandlers() {
  OnMenu(QStringLiteral("EditSelectAll"), [this] { return _EditSelectAll_Action(); });
  OnMenu(QStringLiteral("HelpLarkspointWebsite"), [this] { return _HelpLarkspointWebsite_Action(); });
  OnMenu(QStringLiteral("HelpDownloadLarkspointUserGuide"),
         [this] { return _HelpDownloadLarkspointUserGuide_Action(); });
  OnMenu(QStringLiteral("Help_Videos"), [this] { return _Help_Videos_Action(); });
  OnMenu(QStringLiteral("HelpAboutVentra"), [this] { return _HelpAboutVentra_Action(); });
  // The window's MouseDown asks whether a click is a contextual one.
  fw::WatchContextualClicks();
}

// Select All counts as handled; the platform's own select-all of the focused field
// takes place first, as it does for the item's key.
bool frmMain::_EditSelectAll_Action() {
  RunEditCommand(*this, QStringLiteral("EditSelectAll"));
  return true;
}

// The web site item opens the user guide, as the download item does.
bool frmMain::_HelpLarkspointWebsite_Action() {
  fw::ShowURL(fw::kMakerSite + kUserGuidePath);
  return false;
}

bool frmMain::_HelpDownloadLarkspointUserGuide_Action() {
  fw::ShowURL(fw::kMakerSite + kUserGuidePath);
  return false;
}

bool frmMain::_Help_Videos_Action() {
  fw::ShowURL(fw::kMakerSite + kVideosPath);
  return false;
}

bool frmMain::_HelpAboutVentra_Action() {
  fw::Get<frmAbout>().Show();
  return false;
}

// A contextual click on the window moves to the next question, unless the question bank
// is being edited.
bool frmMain::Event_MouseDown(int, int) {
  if (study::SameText(lblState->Text(), data::kLocked) && fw::IsContextualClick())
    cmdNext->Push();
  return false;
}

bool frmMain::cmdTerms_Action(fw::EventArgs&) {
  fw::Get<frmTerms>().Show();
  return false;
}

bool frmMain::cmdBuild_Action(fw::EventArgs&) {
  fw::Get<frmBuild>().Show();
  return false;
}
