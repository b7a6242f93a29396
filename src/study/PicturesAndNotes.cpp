// The study window's picture, video and notes switches. A question's picture and video
// are files in the "Pictures" and "Video" folders of the application's folder, named by
// the question's Picture and Video columns. Those names come from the database, so only
// a bare file name is taken; anything else, like a missing or unreadable file, is no
// file: the canvas or the player stays hidden and nothing fails.

#include "data/Vocabulary.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "study/Scoring.h"
#include "study/MediaFiles.h"
#include "study/frmMain.h"

namespace {

// The size the player takes for a movie: the player cannot learn a movie's own size
// before it plays, so it is given the size the question pictures are drawn at.
constexpr int kMovieWidth = 480;
constexpr int kMovieHeight = 360;

}  // namespace

bool frmMain::cmdPicture_Action(fw::EventArgs&) {
  if (Canvas4->Visible()) {
    Canvas4->SetVisible(false);
    return false;
  }
  const fw::FolderItem file = study::MediaFile(QStringLiteral("Pictures"), txtImage->Text());
  fw::PicturePtr picture = file.IsNull() ? nullptr : fw::Picture::Open(file.Path());
  if (!picture || picture->IsNull()) {
    // Nothing to show: the canvas must not stand in the corner with an old picture.
    Canvas4->SetVisible(false);
    return false;
  }
  // Unscaled, over the window's top left corner; a picture larger than the window is
  // cut off by its edges. The window's rescaling leaves it at the picture's size.
  Ignore(QStringLiteral("Canvas4"), true);
  Canvas4->SetBounds(0, 0, picture->Width(), picture->Height());
  Canvas4->SetBackdrop(picture);
  Canvas4->SetVisible(true);
  Canvas4->Refresh();
  return false;
}

// A click on the picture closes it.
bool frmMain::Canvas4_MouseDown(fw::EventArgs&) {
  Canvas4->SetVisible(false);
  return false;
}

bool frmMain::cmdVideo_Action(fw::EventArgs&) {
  if (mov1->Visible()) {
    mov1->Stop();
    mov1->SetHeight(1);
    mov1->SetWidth(1);
    mov1->SetVisible(false);
    Refresh();  // clears what the video left on the window
    cmb1->SetFocus();
    UpdateDisplay();
    cmdVideo->SetFocus();
    return false;
  }
  const fw::FolderItem file = study::MediaFile(QStringLiteral("Video"), txtVideo->Text());
  // The player is not started: the student starts it with its own controls.
  if (file.IsNull() || !file.Exists() || !mov1->OpenFile(file.Path())) {
    // No movie to give the player: an empty player is not shown.
    mov1->SetVisible(false);
    return false;
  }
  Ignore(QStringLiteral("mov1"), true);
  mov1->SetBounds(0, 0, kMovieWidth, kMovieHeight);
  mov1->SetVisible(true);
  return false;
}

bool frmMain::cmdNotes_Action(fw::EventArgs&) {
  if (grpNotes->Visible()) {
    grpNotes->SetVisible(false);
    grp2->SetVisible(false);
    cmdCopy->SetVisible(false);
    return false;
  }
  grpNotes->SetVisible(true);
  grp2->SetVisible(true);
  // Copying the notes into the teach text is an editing command.
  cmdCopy->SetVisible(study::SameText(lblState->Text(), data::kUnlocked));
  return false;
}
