// Starting a study session from the contents window: the three level buttons and the
// two load buttons they push.

#include "contents/frmContents.h"
#include "data/Vocabulary.h"
#include "framework/App.h"
#include "framework/Dialogs.h"
#include "study/frmMain.h"

namespace {

struct LevelStart {
  const QString& allCode;
  const char* allMessage;
  const QString& chapterCode;
  const char* chapterMessage;
};

const LevelStart kLevel1{data::kLevel1All, "Currently Loading All Rerazez Duzeduvov Questions", data::kLevel1Chapter,
                         "Currently Loading Rerazez Duzeduvov Questions"};
const LevelStart kLevel2{data::kLevel2All, "Currently Loading All Dozeva Duzeduvov Questions", data::kLevel2Chapter,
                         "Currently Loading Dozeva Duzeduvov Questions"};
const LevelStart kLevel3{data::kLevel3All, "Currently Loading All Both Levels Questions", data::kLevel3Chapter,
                         "Currently Loading Both Levels Questions"};

void StartLevel(frmContents& w, const LevelStart& level) {
  if (data::IsAllChapters(w.txtChapter->Text())) {
    w.txtKL->SetText(level.allCode);
    w.cmdLoadAll->Push();
    w.lblCurrent->SetText(QString::fromUtf8(level.allMessage));
  } else {
    w.txtKL->SetText(level.chapterCode);
    w.cmdLoadChapter->Push();
    w.lblCurrent->SetText(QString::fromUtf8(level.chapterMessage));
  }
}

// A study window that still exists (left hidden by a print of the incorrect questions,
// or open behind this window) would be shown as it is, without opening on the new
// choice, and the session would run on its old set. Every session starts in a fresh one.
frmMain& FreshStudyWindow() {
  if (frmMain* leftover = fw::Existing<frmMain>()) leftover->CloseUnsaved();
  return fw::Get<frmMain>();
}

}  // namespace

void frmContents::cmdL1_Action() { StartLevel(*this, kLevel1); }
void frmContents::cmdL2_Action() { StartLevel(*this, kLevel2); }
void frmContents::cmdL3_Action() { StartLevel(*this, kLevel3); }

void frmContents::cmdLoadChapter_Action() {
  if (txtChapter->Text().isEmpty()) {
    fw::MsgBox("There is no chapter selected. Please create or select a chapter first.");
    return;
  }
  txtNewMinutes->SetText("");
  txtNewHours->SetText("");
  frmMain& study = FreshStudyWindow();
  if (study.IsClosed()) return;  // its opening found nothing and went back already
  study.Show();
  study.txtK->SetText(txtK->Text());
  study.txtKL->SetText(txtKL->Text());
  Hide();
}

void frmContents::cmdLoadAll_Action() {
  cmdLoadChapter->SetEnabled(false);
  txtK->SetText(data::kAllChapters);
  txtChapter->SetText(data::kAllChapters);
  cmdGet->Push();
  if (txtDTotalQuestions->Text() == "0") {
    fw::MsgBox("Does not appear to be any questions available.  Please make sure you have created a chapter and "
               "have added questions.");
    return;
  }
  frmMain& study = FreshStudyWindow();
  if (study.IsClosed()) return;  // its opening found nothing and went back already
  study.Show();
  study.txtKL->SetText(txtKL->Text());
  Hide();
}
