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

QColor StoredColor(const fw::RecordSetPtr& row, const QString& column) {
  return QColor(QRgb(row->ColorField(column)));
}
}  // namespace

void frmBuild::LoadPrintSettings() {
  const QString chapter = fw::Get<frmMain>().txtK->Text();
  txtTestTitle->SetText(study::SameText(chapter, "All") ? QStringLiteral("All Chapters") : chapter);
  rs = SelectSettingsRow();
  if (!rs || rs->Eof()) return;
  recTitleColor->SetFillColor(StoredColor(rs, "fontColor"));
  recTextColor->SetFillColor(StoredColor(rs, "backcolor"));
  txtFont->SetText(rs->Field("fontmain"));
  txtFontSize->SetText(rs->Field("fontbold"));
  txtPrintFont->SetText(rs->Field("fontItal"));
}

// Every write selects the row anew: the terminology jobs leave their own rows in rs.
fw::RecordSetPtr frmBuild::SelectSettingsRow() {
  return KT9D.SQLSelect("SELECT * FROM Settings1 ORDER BY rowid");
}

void frmBuild::StoreSettings(const std::vector<std::pair<QString, QString>>& columns) {
  rs = SelectSettingsRow();
  if (!rs || rs->Eof()) return;
  rs->Edit();
  for (const auto& [column, value] : columns) rs->SetField(column, value);
  rs->Update();
  KT9D.Commit();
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

// The chooser opens on black whatever the swatch shows; a cancel stores nothing.
void frmBuild::ChooseColor(fw::Rectangle* swatch, const QString& column) {
  rs = SelectSettingsRow();
  if (!rs || rs->Eof()) return;
  rs->Edit();
  const std::optional<QColor> chosen = fw::ChooseColor("Choose a color", QColor(0, 0, 0));
  if (!chosen) return;
  swatch->SetFillColor(*chosen);
  rs->SetColorField(column, chosen->rgb() & 0xffffff);
  rs->Update();
  KT9D.Commit();
}

void frmBuild::cmdTitleColor_Action() { ChooseColor(recTitleColor, "fontColor"); }
void frmBuild::cmdTextColor_Action() { ChooseColor(recTextColor, "backcolor"); }

void frmBuild::popFont_Open() {
  for (int i = 0; i < fw::FontCount(); ++i) {
    popFont->AddRow(fw::Font(i));
    fw::PrintJob::Yield();
  }
}

// The caption row is no typeface: choosing it again stores nothing.
void frmBuild::popFont_Change() {
  if (popFont->ListIndex() <= 0 || popFont->Text() == kChangeFont) return;
  txtFont->SetText(popFont->Text());
  StoreSettings({{"fontmain", txtFont->Text()}, {"fontbold", txtFontSize->Text()}});
}

void frmBuild::cmdRestore_Action() {
  StoreSettings({{"fontmain", "System"}, {"fontbold", "0"}, {"fontItal", "10"}});
  txtFont->SetText("System");
  txtFontSize->SetText("0");
  txtPrintFont->SetText("10");
}

void frmBuild::txtFontSize_LostFocus() {}

void frmBuild::cmdChange_Action() {
  StoreSettings(
      {{"fontmain", txtFont->Text()}, {"fontbold", txtFontSize->Text()}, {"fontItal", txtPrintFont->Text()}});
}
