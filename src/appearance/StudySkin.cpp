// The study window's skin: the label scheme and the backdrops it takes at its opening
// (GetColors), the picture stretched over the window at every paint and the question
// area's picture made at the canvas's size at every resize. The painting follows the
// contents window's skin field, read afresh each time.

#include <memory>

#include "appearance/Skins.h"
#include "contents/frmContents.h"
#include "framework/App.h"
#include "framework/Graphics.h"
#include "study/frmMain.h"

namespace {

fw::PicturePtr Resource(const char* name) {
  if (!name) return nullptr;
  const fw::PicturePtr p = fw::Picture::FromResources(QString::fromUtf8(name));
  return p && !p->IsNull() ? p : nullptr;
}

// The skin in effect: the contents window's field, read only when that window exists
// (a painter never creates a window).
const appearance::Skin* SkinInEffect() {
  frmContents* contents = fw::Existing<frmContents>();
  return contents ? appearance::FindSkin(contents->txtSkin->Text()) : nullptr;
}

void SchemeOnStudy(frmMain& w, appearance::Scheme s) {
  const auto& labels = appearance::StudySchemeLabels();
  appearance::ApplyScheme(w, labels.data(), labels.size(), s);
}

}  // namespace

void appearance::ReadStudyPictures(const QString& skinName) {
  const Skin* skin = FindSkin(skinName);
  if (!skin) return;
  for (const char* name : {skin->studyBackdrop, skin->questionAreaBackdrop, skin->windowPicture,
                           skin->questionAreaPicture})
    Resource(name);  // read once and kept by the pictures' cache
}

void frmMain::GetColors() {
  const appearance::Skin* skin = appearance::FindSkin(txtSkin->Text());
  if (!skin) return;
  // "White" keeps the design's pictures.
  if (skin->studyBackdrop) {
    SetBackdrop(Resource(skin->studyBackdrop));
    Canvas1->SetBackdrop(Resource(skin->questionAreaBackdrop));
  }
  switch (skin->studyScheme) {
    case appearance::Scheme::White: CallWhite(); break;
    case appearance::Scheme::Black: CallBlack(); break;
    case appearance::Scheme::Gray: CallGray(); break;
    case appearance::Scheme::Mixed: CallMixColors(); break;
  }
}

void frmMain::CallWhite() { SchemeOnStudy(*this, appearance::Scheme::White); }
void frmMain::CallBlack() { SchemeOnStudy(*this, appearance::Scheme::Black); }
// No skin selects the gray scheme.
void frmMain::CallGray() { SchemeOnStudy(*this, appearance::Scheme::Gray); }
void frmMain::CallMixColors() { SchemeOnStudy(*this, appearance::Scheme::Mixed); }

void frmMain::Event_Paint(fw::Graphics& g) {
  const appearance::Skin* skin = SkinInEffect();
  if (!skin) return;
  const fw::PicturePtr p = Resource(skin->windowPicture);
  if (!p) return;  // "Blue Linin", or a missing file: the backdrop shows
  g.DrawPicture(p.get(), 0, 0, g.Width(), g.Height(), 0, 0, p->Width(), p->Height());
}

void frmMain::DrawMyCanvas() {
  const appearance::Skin* skin = SkinInEffect();
  if (!skin) return;
  const int width = Canvas1->Width();
  const int height = Canvas1->Height();
  const fw::PicturePtr source = Resource(skin->questionAreaPicture);
  // A canvas with no area, or no picture to stretch: the backdrop stays as it is.
  if (!source || width <= 0 || height <= 0) return;
  auto picture = std::make_shared<fw::Picture>(width, height);
  picture->Graphics().DrawPicture(source.get(), 0, 0, width, height, 0, 0, source->Width(), source->Height());
  Canvas1->SetBackdrop(std::move(picture));
}
