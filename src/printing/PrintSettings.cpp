// The print settings of the printing center: page title, title and text colour,
// typeface, screen and printer font size. The controls hold the working values that
// every print job reads; five of them are kept in the settings row, which the study
// window's font panel shares (typeface, screen size, text colour).

#include "framework/Dialogs.h"
#include "framework/Fonts.h"
#include "framework/Printing.h"
#include "printing/frmBuild.h"
#include "study/Scoring.h"
#include "study/frmMain.h"

namespace {
const QString kChangeFont = QStringLiteral("Change Font");
using data::Settings;
}  // namespace

void frmBuild::LoadPrintSettings() {
  const QString chapter = fw::Get<frmMain>().txtK->Text();
  txtTestTitle->SetText(study::SameText(chapter, "All") ? QStringLiteral("All Chapters") : chapter);
  const Settings settings(KT9D);
  if (!settings.Exists()) return;
  recTitleColor->SetFillColor(QColor(QRgb(settings.Rgb(Settings::TitleColour))));
  recTextColor->SetFillColor(QColor(QRgb(settings.Rgb(Settings::TextColour))));
  txtFont->SetText(settings.Text(Settings::FontMain));
  txtFontSize->SetText(settings.Text(Settings::FontSize));
  txtPrintFont->SetText(settings.Text(Settings::PrintSize));
}

// Stores the columns whole; a change the file refuses runs `putBack` before the student
// is told. Returns false only when the file refused the change (without a settings row
// there is nothing to store, and the controls still take the working values).
bool frmBuild::StoreSettings(const std::vector<std::pair<Settings::Column, QString>>& columns,
                             const std::function<void()>& putBack) {
  Settings settings(KT9D);
  if (!settings.Exists()) return true;
  return fw::StoreWhole(KT9D, [&] { return settings.Write(columns); }, putBack);
}

void frmBuild::optDefaultTitle_Action() { txtTestTitle->SetText(fw::Get<frmMain>().txtChapter->Text()); }

void frmBuild::optCustomTitle_Action() {
  txtTestTitle->SetText("");
  txtTestTitle->SetFocus();
}

bool frmBuild::recTitleColor_MouseDown(fw::EventArgs&) {
  cmdTitleColor->Push();
  return false;
}

bool frmBuild::recTextColor_MouseDown(fw::EventArgs&) {
  cmdTextColor->Push();
  return false;
}

bool frmBuild::recTextColor_KeyDown(fw::EventArgs&) {
  cmdTextColor->Push();
  return false;
}

// The chooser opens on black whatever the swatch shows; a cancel stores nothing. The
// swatch, which the print jobs read, shows the colour once the file holds it.
void frmBuild::ChooseColor(fw::Rectangle* swatch, Settings::Column column) {
  Settings settings(KT9D);
  if (!settings.Exists()) return;
  const std::optional<QColor> chosen = fw::ChooseColor("Choose a color", QColor(0, 0, 0));
  if (!chosen) return;
  if (fw::StoreWhole(KT9D, [&] { return settings.Write({}, {{column, chosen->rgb() & 0xffffff}}); }))
    swatch->SetFillColor(*chosen);
}

void frmBuild::cmdTitleColor_Action() { ChooseColor(recTitleColor, Settings::TitleColour); }
void frmBuild::cmdTextColor_Action() { ChooseColor(recTextColor, Settings::TextColour); }

void frmBuild::popFont_Open() {
  for (int i = 0; i < fw::FontCount(); ++i) {
    popFont->AddRow(fw::Font(i));
    fw::PrintJob::Yield();
  }
}

// The caption row is no typeface: choosing it again stores nothing. The typeface the
// print jobs read changes once the file holds it; a refused one puts the menu back on
// its caption.
void frmBuild::popFont_Change() {
  if (popFont->ListIndex() <= 0 || popFont->Text() == kChangeFont) return;
  const QString chosen = popFont->Text();
  if (StoreSettings({{Settings::FontMain, chosen}, {Settings::FontSize, txtFontSize->Text()}},
                    [this] { popFont->SetListIndex(0); }))
    txtFont->SetText(chosen);
}

void frmBuild::cmdRestore_Action() {
  if (!StoreSettings({{Settings::FontMain, "System"}, {Settings::FontSize, "0"}, {Settings::PrintSize, "10"}})) return;
  txtFont->SetText("System");
  txtFontSize->SetText("0");
  txtPrintFont->SetText("10");
}

void frmBuild::txtFontSize_LostFocus() {}

void frmBuild::cmdChange_Action() {
  StoreSettings({{Settings::FontMain, txtFont->Text()},
                 {Settings::FontSize, txtFontSize->Text()},
                 {Settings::PrintSize, txtPrintFont->Text()}});
}
