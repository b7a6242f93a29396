// The contents window's looks: the skin popup, the stored skin at opening, the label
// colour schemes, the backdrop stretched over the window, the colours of the two lists
// and the window-size mode.

#include <cmath>

#include "appearance/FontSettings.h"
#include "appearance/Skins.h"
#include "contents/frmContents.h"
#include "data/SettingsRows.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "study/Scoring.h"

namespace {

const QString kHeading = QStringLiteral("Available Skins");
const QString kMax = QStringLiteral("Max");
const QString kNormal = QStringLiteral("Normal");
// The title the size-mode commands give the window, blanks as they stand.
const QString kSizeModeTitle = QStringLiteral("Table Of Contents - Hosewise Version 3.0  - Mac Version  - ");

void RunScheme(frmContents& w, appearance::Scheme s) {
  switch (s) {
    case appearance::Scheme::White: w.CallWhite(); break;
    case appearance::Scheme::Black: w.CallBlack(); break;
    case appearance::Scheme::Gray: w.CallGray(); break;
    case appearance::Scheme::Mixed: w.CallMixColors(); break;
  }
}

void SchemeOnContents(frmContents& w, appearance::Scheme s) {
  const auto& labels = appearance::ContentsSchemeLabels();
  appearance::ApplyScheme(w, labels.data(), labels.size(), s);
}

fw::PicturePtr ContentsPicture(const appearance::Skin& skin) {
  return fw::Picture::FromResources(QString::fromUtf8(skin.contentsPicture));
}

void SetAutoEnable(fw::MenuBar* bar, const QString& item, bool on) {
  if (!bar) return;
  if (fw::MenuItem* m = bar->Child(item)) m->SetEnabled(on);
}

// A list repainted at once: refreshed, every cell invalidated, the window updated.
void RepaintNow(frmContents& w, fw::ListBox* list) {
  list->Refresh();
  list->InvalidateCell(-1, -1);
  w.UpdateNow();
}

// The chosen row of a list whose skin gives no list colours: a strong frame around the row
// and a fill the row's text reads on (a pale blue under dark text, a deep blue under
// light text), so the choice shows at a glance while the other rows show the list's own
// background.
void MarkChosenRow(fw::Graphics& g, int textGrey) {
  const QColor frame(0, 84, 147);
  g.SetForeColor(textGrey < 128 ? QColor(204, 228, 247) : frame);
  g.FillRect(0, 0, g.Width(), g.Height());
  constexpr int kFrame = 2;
  g.SetForeColor(frame);
  g.FillRect(0, 0, g.Width(), kFrame);
  g.FillRect(0, g.Height() - kFrame, g.Width(), kFrame);
  g.FillRect(0, 0, kFrame, g.Height());
  g.FillRect(g.Width() - kFrame, 0, kFrame, g.Height());
}

// The relative luminance of a colour, as contrast ratios are worked out.
double Luminance(const QColor& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// A frame along the chosen row's edges, black or white, whichever stands out more from
// the other rows' colour (at least 4.5:1 against any colour): several skins give the
// chosen row a fill close to the other rows' (1.35:1 under Bluff, 2.1:1 under Apple).
// Only the first column has the left edge and only the last the right one, so a row of
// several columns is framed as one.
void FrameChosenRow(fw::Graphics& g, const QColor& rows, int column, int columns) {
  const double l = Luminance(rows);
  const bool black = (l + 0.05) / 0.05 >= 1.05 / (l + 0.05);
  g.SetForeColor(black ? QColor(0, 0, 0) : QColor(255, 255, 255));
  constexpr int kFrame = 2;
  g.FillRect(0, 0, g.Width(), kFrame);
  g.FillRect(0, g.Height() - kFrame, g.Width(), kFrame);
  if (column == 0) g.FillRect(0, 0, kFrame, g.Height());
  if (column == columns - 1) g.FillRect(g.Width() - kFrame, 0, kFrame, g.Height());
}

// The background of a list cell in the skin's colours; a skin without list colours,
// or a name that is no skin, draws only the mark of the chosen row. The list draws no
// background of its own either way.
bool PaintCellBackground(const frmContents& w, fw::ListBox* list, fw::EventArgs& e) {
  const appearance::Skin* skin = appearance::FindSkin(w.txtSkin->Text());
  if (!e.g) return true;
  const bool selected = e.row == list->ListIndex();
  if (skin && skin->hasListBackground) {
    e.g->SetForeColor(QColor(selected ? skin->listSelected : skin->listRow));
    // The context is clipped to the cell: a fill as large as the list covers the cell.
    e.g->FillRect(0, 0, list->Width(), list->Height());
    if (selected) FrameChosenRow(*e.g, QColor(skin->listRow), e.column, list->ColumnCount());
  } else if (selected) {
    MarkChosenRow(*e.g, appearance::ListTextGrey(w.txtSkin->Text()));
  }
  return true;
}

// The text colour of a list cell; the list then draws the text itself.
bool PaintCellText(const frmContents& w, fw::EventArgs& e) {
  const int v = appearance::ListTextGrey(w.txtSkin->Text());
  if (e.g) e.g->SetForeColor(QColor(v, v, v));
  return false;
}

}  // namespace

// ---- skin choice and the stored skin ----

void frmContents::cmbSkin_Change() {
  if (mSkinPuttingBack) return;
  const int shownBefore = mSkinRow;
  mSkinRow = cmbSkin->ListIndex();
  const QString chosen = cmbSkin->Text();
  if (study::SameText(chosen, kHeading)) return;

  // The skin is stored before anything shows it: a skin the file refuses is never shown,
  // and the list goes back to the skin in effect.
  const bool stored =
      fw::StoreWhole(KT9D, [&] { return data::Settings(KT9D).Write({{data::Settings::Skin, chosen.trimmed()}}); });
  if (!stored) {
    mSkinRow = shownBefore;
    mSkinPuttingBack = true;
    cmbSkin->SetListIndex(shownBefore);
    mSkinPuttingBack = false;
    return;
  }

  // The lists repaint at once here, while txtSkin still names the earlier skin; the
  // window refresh at the end shows everything in the new one.
  if (const appearance::Skin* skin = appearance::FindSkin(chosen)) {
    SetBackdrop(ContentsPicture(*skin));
    RunScheme(*this, skin->whenChosen);
    RepaintNow(*this, List1);
    RepaintNow(*this, List2);
  }
  List1->Refresh();
  List2->Refresh();
  List1->InvalidateCell(-1, -1);
  List2->InvalidateCell(-1, -1);
  UpdateNow();
  UpdateNow();

  txtSkin->SetText(chosen);
  Refresh();
}

void frmContents::ApplyStoredSkin() {
  const appearance::Skin* skin = appearance::FindSkin(txtSkin->Text());
  if (!skin) return;  // no skin name: the design's looks stay
  SetBackdrop(ContentsPicture(*skin));
  RunScheme(*this, skin->atOpen);
}

// ---- label colour schemes ----

void frmContents::CallWhite() { SchemeOnContents(*this, appearance::Scheme::White); }
void frmContents::CallBlack() { SchemeOnContents(*this, appearance::Scheme::Black); }
// No skin selects the gray scheme.
void frmContents::CallGray() { SchemeOnContents(*this, appearance::Scheme::Gray); }
void frmContents::CallMixColors() { SchemeOnContents(*this, appearance::Scheme::Mixed); }

// ---- backdrop ----

void frmContents::Event_Paint(fw::Graphics& g) {
  const appearance::Skin* skin = appearance::FindSkin(txtSkin->Text());
  if (!skin) return;
  const fw::PicturePtr p = ContentsPicture(*skin);
  if (!p || p->IsNull()) return;  // a missing picture: the backdrop as set shows
  g.DrawPicture(p.get(), 0, 0, g.Width(), g.Height(), 0, 0, p->Width(), p->Height());
}

void frmContents::Resized() { Refresh(); }

void frmContents::Resizing() { Refresh(); }

// ---- list colours ----

bool frmContents::List1_CellBackgroundPaint(fw::EventArgs& e) { return PaintCellBackground(*this, List1, e); }
bool frmContents::List2_CellBackgroundPaint(fw::EventArgs& e) { return PaintCellBackground(*this, List2, e); }
bool frmContents::List1_CellTextPaint(fw::EventArgs& e) { return PaintCellText(*this, e); }
bool frmContents::List2_CellTextPaint(fw::EventArgs& e) { return PaintCellText(*this, e); }

void frmContents::List1_MouseEnter() { List1->SetMouseCursor(fw::cursors::kPointingFinger); }

// ---- window-size mode ----

// Any other mode shows both items as the design has them, enabled (the menu bar outlives
// an earlier contents window that switched one off).
void frmContents::ApplySizeModeItems() {
  const QString mode = txtDetect->Text();
  SetAutoEnable(GetMenuBar(), "mnuMax", mode != kMax);
  SetAutoEnable(GetMenuBar(), "mnuNormal", mode != kNormal);
}

void frmContents::Timer2_Action() {
  if (txtDetect->Text() == kMax) Maximize();
}

namespace {

// Stores the size mode in the first Recall row, holds it in txtDetect and retitles.
void StoreSizeMode(frmContents& w, const QString& mode) {
  data::RecallSettings recall(w.KT9D);
  fw::StoreWhole(w.KT9D, [&] { return recall.Write(data::RecallSettings::SizeMode, mode); });
  w.txtDetect->SetText(recall.Text(data::RecallSettings::SizeMode));
  w.SetTitle(kSizeModeTitle + w.txtDetect->Text());
}

// The command's mode stored, held and shown; the window maximised or restored; the
// two items swapped.
void SwitchSizeMode(frmContents& w, const QString& mode) {
  StoreSizeMode(w, mode);
  if (mode == kMax)
    w.Maximize();
  else
    w.Restore();
  w.Refresh();
  w.ApplySizeModeItems();
}

}  // namespace

bool frmContents::_mnuMax_Action() {
  SwitchSizeMode(*this, kMax);
  return false;
}

bool frmContents::_mnuNormal_Action() {
  SwitchSizeMode(*this, kNormal);
  return false;
}
