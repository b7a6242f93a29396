// The study window's font panel and the question fonts: the typeface, size and colour of
// the question, the four answers and the notes, held by the panel's controls (txtFont,
// txtFontSize, the swatch recTextColor), kept in the settings row and applied to the six
// text areas at every question shown, after every rescaling pass and by "Ok".

#include <array>

#include "appearance/FontSettings.h"
#include "data/SettingsRows.h"
#include "framework/Dialogs.h"
#include "framework/Fonts.h"
#include "study/frmMain.h"

namespace {

const QString kTypefacePrompt = QStringLiteral("Select A New Type Face");

QColor SwatchColour(const fw::Rectangle* swatch) { return QColor(swatch->FillColor().rgb() & 0xffffff); }

std::uint32_t ColourValue(const QColor& c) { return c.rgb() & 0xffffff; }

}  // namespace

void frmMain::ApplyFontHolders() {
  const std::array<fw::TextArea*, 6> areas = {txtQuestion, txtA, txtB, txtC, txtD, txtNotes};
  const QString typeface = txtFont->Text();
  const float size = appearance::TextSizeOf(txtFontSize->Text());
  const QColor colour = SwatchColour(recTextColor);
  for (fw::TextArea* a : areas) a->SetTextFont(typeface);
  for (fw::TextArea* a : areas) a->SetTextSize(size);
  for (fw::TextArea* a : areas) a->SetTextColor(colour);
}

// The window's rescaling pass sets every control's text size from its design size; the
// six areas keep the size chosen in the panel.
void frmMain::Rescaled() { ApplyFontHolders(); }

void frmMain::CallFonts() {
  const data::Settings settings(KT9D);
  recTextColor->SetFillColor(QColor(QRgb(settings.Rgb(data::Settings::TextColour))));
  txtFont->SetText(settings.Text(data::Settings::FontMain));
  txtFontSize->SetText(settings.Text(data::Settings::FontSize));
  ApplyFontHolders();
}

// ---- opening the panel ----

bool frmMain::lblFont_MouseDown(fw::EventArgs&) {
  canFont->SetVisible(true);
  // Written by code, the prompt raises no Change: it is never stored as a typeface.
  cmb2->SetText(kTypefacePrompt);
  return false;
}

bool frmMain::_ChangeType_Action() {
  fw::EventArgs none;
  return lblFont_MouseDown(none);
}

bool frmMain::cmb2_Open(fw::EventArgs&) {
  for (int i = 0; i < fw::FontCount(); ++i) cmb2->AddRow(fw::Font(i));
  return false;
}

// ---- the panel's commands ----

// A typeface chosen or typed in the list is stored at once, with the size field's text;
// the typeface field shows it once the file holds it.
bool frmMain::cmb2_Change(fw::EventArgs&) {
  const QString typeface = cmb2->Text();
  const bool stored = fw::StoreWhole(KT9D, [&] {
    return data::Settings(KT9D).Write(
        {{data::Settings::FontMain, typeface}, {data::Settings::FontSize, txtFontSize->Text()}});
  });
  if (stored) txtFont->SetText(typeface);
  return false;
}

// Return and keypad Enter close the panel as "Ok" does; every key also reaches the field.
bool frmMain::txtFontSize_KeyDown(fw::EventArgs& e) {
  if (e.key == QString(QChar(13)) || e.key == QString(QChar(3))) cmdOk->Push();
  return false;
}

bool frmMain::recTextColor_MouseDown(fw::EventArgs&) {
  cmdColor->Push();
  return false;
}

// The question fields take the panel's fonts once the file holds them; a refused change
// puts the panel back to the stored fonts before the student is told.
bool frmMain::cmdOk_Action(fw::EventArgs&) {
  canFont->SetVisible(false);
  // Stored as typed: the size text is kept even when it reads as no number.
  const bool stored = fw::StoreWhole(
      KT9D,
      [&] {
        return data::Settings(KT9D).Write(
            {{data::Settings::FontMain, txtFont->Text()}, {data::Settings::FontSize, txtFontSize->Text()}},
            {{data::Settings::TextColour, ColourValue(SwatchColour(recTextColor))}});
      },
      [this] { CallFonts(); });
  if (stored) ApplyFontHolders();
  return false;
}

bool frmMain::cmdDefaults_Action(fw::EventArgs&) {
  const QColor black(0, 0, 0);
  const bool stored = fw::StoreWhole(KT9D, [&] {
    return data::Settings(KT9D).Write(
        {{data::Settings::FontMain, "System"}, {data::Settings::FontSize, "0"}, {data::Settings::PrintSize, "10"}},
        {{data::Settings::TextColour, ColourValue(black)}});
  });
  if (!stored) return false;
  recTextColor->SetFillColor(black);
  txtFont->SetText("System");
  txtFontSize->SetText("0");
  cmdOk->Push();
  return false;
}

// The colour chooser starts from black each time; a cancelled choice writes nothing. The
// swatch shows the colour once the file holds it.
bool frmMain::cmdColor_Action(fw::EventArgs&) {
  const std::optional<QColor> chosen = fw::ChooseColor("Choose a color", QColor(0, 0, 0));
  if (!chosen) return false;
  const bool stored = fw::StoreWhole(
      KT9D, [&] { return data::Settings(KT9D).Write({}, {{data::Settings::TextColour, ColourValue(*chosen)}}); });
  if (stored) recTextColor->SetFillColor(*chosen);
  return false;
}
