/*
 * Lets the student attach a picture or a video to the question the study window shows, or remove
 * it. On opening, it copies the study window's two file names into its own fields, shows the
 * picture and loads the video when they are named. Each load or delete button first uses
 * StudyWindowToWrite to find a study window with a stored question. WriteName then puts the bare
 * file name, or an empty one, in that question's row and pushes the study window's save button.
 * The Help button switches between speaking three help paragraphs and stopping.
 */
#include "study/frmImage.h"

#include "framework/Dialogs.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/Speech.h"
#include "study/EditorWindowDesigns.h"
#include "study/MediaFiles.h"
#include "study/frmMain.h"

namespace {

// A media folder of the application's folder, as the dialogs start in it.
QString MediaFolder(const QString& name) {
  const fw::FolderItem folder = fw::FolderItem::ApplicationFolder().Child(name);
  // A null folder item gives an empty string rather than a path.
  return folder.IsNull() ? QString() : folder.Path();
}

// The name of a chosen file, without its folder.
QString FileName(const QString& path) {
  // For "/a/Pictures/cat.jpg" the last slash is at 11, so mid(12) gives "cat.jpg"; a path with no
  // slash comes back whole.
  const int slash = path.lastIndexOf('/');
  return slash < 0 ? path : path.mid(slash + 1);
}

const char* const kHelp[] = {
    "Pictures and videos must be stored in specific folders in order for this feature to work correctly.  Images "
    "should be stored in the pictures folder in the main application directory.  Likewise videos are stored in the "
    "video directory of the application folder.  If you would like to add images or videos to your questions, you "
    "must first copy your source files to their prospective directories.",
    "To add a picture, click on the load image button, and select your image from the Pictures folder.  Likewise to "
    "add a video to a question, click on the Load Video button and select the desired file from the Videos folder",
    "The image or video file name will be stored in the database and attached to the question.  To play, click on "
    "the P button to display a picture, and the V button to display a video on the main test page.",
};

// The study window a button of this window may act on: one that exists and shows a
// question that is stored (not a new one still being entered). Tells the student why
// not when it shows a new question.
frmMain* StudyWindowToWrite() {
  frmMain* main = fw::Existing<frmMain>();
  if (!main) return nullptr;
  if (main->AddMode) {
    fw::MsgBox(frmMain::SaveNewQuestionFirstMessage());
    return nullptr;
  }
  // With no current question, this returns null without telling the student anything.
  return main->HasCurrentQuestion() ? main : nullptr;
}

}  // namespace

void frmImage::Layout() {
  SetTitle("Add Images And Videos To Questions");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(false);
  SetResizeable(false);
  SetSize(1084, 694);
  SetPlacement(2);  // centred on the main screen
  SetVisibleAtCreation(true);
}

void frmImage::CreateControls() {
  // The design is applied first so that each Bind below finds its control by name.
  ApplyDesign(ImageWindowDesign());
  Bind(Canvas3, "Canvas3");
  Bind(txtImage, "txtImage");
  Bind(cmdLoad, "cmdLoad");
  Bind(Canvas1, "Canvas1");
  Bind(cmdDelete, "cmdDelete");
  Bind(StaticText1, "StaticText1");
  Bind(cmdLoadVideo, "cmdLoadVideo");
  Bind(txtVideo, "txtVideo");
  Bind(StaticText2, "StaticText2");
  Bind(mov1, "mov1");
  Bind(cmdDeleteVideo, "cmdDeleteVideo");
  Bind(cmdRead, "cmdRead");
  Bind(cmdExit, "cmdExit");
  Wire("cmdLoad", fw::events::kAction, [this] { cmdLoad_Action(); });
  Wire("cmdDelete", fw::events::kAction, [this] { cmdDelete_Action(); });
  Wire("cmdLoadVideo", fw::events::kAction, [this] { cmdLoadVideo_Action(); });
  Wire("cmdDeleteVideo", fw::events::kAction, [this] { cmdDeleteVideo_Action(); });
  Wire("cmdRead", fw::events::kAction, [this] { cmdRead_Action(); });
  Wire("cmdExit", fw::events::kAction, [this] { cmdExit_Action(); });
}

void frmImage::Event_Open() {
  // Without a study window, both fields keep whatever text they had.
  if (frmMain* main = fw::Existing<frmMain>()) {
    txtImage->SetText(main->txtImage->Text());
    txtVideo->SetText(main->txtVideo->Text());
  }
  if (txtImage->Text().isEmpty()) {
    cmdDelete->SetEnabled(false);
  } else {
    const fw::FolderItem file = study::MediaFile("Pictures", txtImage->Text());
    // A picture that is not found clears the backdrop instead of leaving the old one.
    Canvas1->SetBackdrop(file.IsNull() ? nullptr : fw::Picture::Open(file.Path()));
  }
  if (txtVideo->Text().isEmpty()) {
    cmdDeleteVideo->SetEnabled(false);
  } else {
    const fw::FolderItem file = study::MediaFile("Video", txtVideo->Text());
    // The video is loaded only when its file item is found and exists on disk.
    if (!file.IsNull() && file.Exists()) mov1->OpenFile(file.Path());
  }
}

// Callers reach this only after StudyWindowToWrite returned a window, so main is not null here.
// The trimmed field text goes into the given column of rs's current row. With mirror set, it is
// also copied into the study window's field: txtImage for "Picture", txtVideo for any other
// column.
void frmImage::WriteName(const QString& column, fw::TextField* field, bool mirror) {
  frmMain* main = fw::Existing<frmMain>();
  const QString name = field->Text().trimmed();
  main->rs->Edit();
  main->rs->SetField(column, name);
  if (mirror) (column == "Picture" ? main->txtImage : main->txtVideo)->SetText(name);
  // When StoreWhole reports failure, the save button is neither enabled nor pushed.
  if (!fw::StoreWhole(main->KT9D, [&] { return main->rs->Update(); })) return;
  main->cmdSave2->SetEnabled(true);
  main->cmdSave2->Push();
}

void frmImage::cmdLoad_Action() {
  Canvas1->SetVisible(true);
  // Only JPEG names are offered, in several letter cases, starting in the pictures folder.
  mFile = fw::OpenFileIn("Choose Picture", {"JPEG (*.jpg *.jpeg *.JPG *.JPEG *.Jpg *.Jpeg)"}, MediaFolder("pictures"));
  if (mFile.isEmpty()) return;
  // The study window is checked only after a file was chosen, so a cancel produces no message.
  if (!StudyWindowToWrite()) return;
  txtImage->SetText(FileName(mFile));
  Canvas1->SetBackdrop(fw::Picture::Open(mFile));
  WriteName("Picture", txtImage, true);
  frmMain* main = fw::Existing<frmMain>();
  // The picture button is made visible and pushed, as a click would.
  main->cmdPicture->SetVisible(true);
  main->cmdPicture->Push();
}

void frmImage::cmdDelete_Action() {
  if (!txtImage->Text().isEmpty()) cmdDelete->SetEnabled(false);
  if (!fw::AskYesNo("Do you really want to delete this picture? ")) return;
  frmMain* main = StudyWindowToWrite();
  if (!main) return;
  // Both fields are cleared first, so WriteName stores an empty name; mirror is false because the
  // study window's field is already empty.
  txtImage->SetText("");
  main->txtImage->SetText("");
  WriteName("Picture", txtImage, false);
  Canvas1->SetVisible(false);
  main->cmdPicture->SetVisible(false);
}

void frmImage::cmdLoadVideo_Action() {
  mov1->SetVisible(true);
  // Unlike the picture dialog, this one passes no title and no filter.
  mFile = fw::OpenFileIn(QString(), {}, MediaFolder("video"));
  if (mFile.isEmpty()) return;
  if (!StudyWindowToWrite()) return;
  txtVideo->SetText(FileName(mFile));
  // Only a local file is given to the player, never an address.
  mov1->OpenFile(mFile);
  WriteName("Video", txtVideo, true);
  frmMain* main = fw::Existing<frmMain>();
  main->cmdVideo->SetVisible(true);
  main->cmdVideo->Push();
}

void frmImage::cmdDeleteVideo_Action() {
  if (!txtVideo->Text().isEmpty()) cmdDeleteVideo->SetEnabled(false);
  if (!fw::AskYesNo("Do you really want to delete this video? ")) return;
  frmMain* main = StudyWindowToWrite();
  if (!main) return;
  txtVideo->SetText("");
  main->txtVideo->SetText("");
  WriteName("Video", txtVideo, false);
  mov1->SetVisible(false);
  main->cmdVideo->SetVisible(false);
}

void frmImage::cmdRead_Action() {
  // The caption holds the state. "Help" speaks each paragraph in order and turns the caption to
  // "Stop". "Stop" speaks a single space with the flag set and turns it back.
  if (cmdRead->Caption() == "Help") {
    for (const char* text : kHelp) fw::Speak(QString::fromUtf8(text), false);
    cmdRead->SetCaption("Stop");
  } else {
    fw::Speak(" ", true);
    cmdRead->SetCaption("Help");
  }
}

void frmImage::cmdExit_Action() { Close(); }

// ---- the study window's "Images" button ----

bool frmMain::cmdImage_Action(fw::EventArgs&) {
  // Get finds or makes the picture window before showing it; returning false leaves the event not
  // consumed.
  fw::Get<frmImage>().Show();
  return false;
}
