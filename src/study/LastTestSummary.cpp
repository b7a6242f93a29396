/*
 * Copies the settings row's correct, incorrect, score, count, total and chapter values into six
 * study-window text fields, one per column, unchecked and unconverted.
 */
#include "study/LastTestSummary.h"

#include "data/SettingsRows.h"
#include "study/frmMain.h"

namespace study {

void ShowLastTestSummary(frmMain& w, const data::Settings& settings) {
  using data::Settings;
  w.txtCorrect->SetText(settings.Text(Settings::Correct));
  w.txtIncorrect->SetText(settings.Text(Settings::Incorrect));
  w.txtScore->SetText(settings.Text(Settings::Score));
  w.txtCount1->SetText(settings.Text(Settings::Count));
  // Total lands in txtQNUMLook, not txtQNUM.
  w.txtQNUMLook->SetText(settings.Text(Settings::Total));
  w.txtChapterLook->SetText(settings.Text(Settings::Chapter));
}

}  // namespace study
