#include "practice/frmSkill.h"

#include "contents/frmContents.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/PictureScaling.h"
#include "practice/PracticeDesigns.h"

namespace {

// A sheet of the Pictures folder; nullptr when it is missing or unreadable.
fw::PicturePtr OpenSheet(const QString& name) {
  const fw::FolderItem file = fw::FolderItem::ApplicationFolder().Child("Pictures").Child(name);
  return file.IsNull() ? nullptr : fw::Picture::Open(file.Path());
}

}  // namespace

const std::array<std::pair<const char*, const char*>, 16>& frmSkill::Sheets() {
  static const std::array<std::pair<const char*, const char*>, 16> sheets = {{
      {"Patient Assessment/Management - Medical", "Med.jpg"},
      {"Patient Assessment/Management - Trauma", "Tra.jpg"},
      {"Cardiac Arrest Management/AED", "Card.jpg"},
      {"Bag Valve Mask - Apneac Patient", "Bag.jpg"},
      {"Spinal Immobilzation - Supine Patient", "Board.jpg"},
      {"Spinal Immobilzation - Seated Patient", "KED.jpg"},
      {"Immobilization Skills - Long Bone Injury", "LongBone.jpg"},
      {"Immobilization Skills - Joint Injury", "JointInjury.jpg"},
      {"Immobilization Skills - Traction Splints", "Traction.jpg"},
      {"Bleeding Control / Shock Management", "Bleeding.jpg"},
      {"Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction", "Airway.jpg"},
      {"Mouth To Mask With Supplemental Oxygen", "Mouth.jpg"},
      {"Oxygen Administration", "O2.jpg"},
      {"Ventilation Management - Endotracheal", "Edo.jpg"},
      {"Ventilation Management - Dual Lumen Insertion", "Dual.jpg"},
      {"Ventilation Management - Esophageal Obturator Airway Insertion", "Eso.jpg"},
  }};
  return sheets;
}

void frmSkill::Layout() {
  SetTitle("National Registry Skill Sheets");
  SetFrame(Document);
  SetCloseButton(true);
  SetMinimizeButton(true);
  SetMaximizeButton(false);
  SetMinSize(64, 64);
  SetMaxSize(32000, 32000);
  SetSize(1194, 601);
  SetResizeable(false);
  SetPlacement(2);  // centred on the main screen
  SetVisibleAtCreation(true);
}

void frmSkill::CreateControls() {
  ApplyDesign(SkillWindowDesign());
  Bind(txtImage, "txtImage");
  Bind(Canvas1, "Canvas1");
  Bind(EditField1, "EditField1");
  Bind(Canvas4, "Canvas4");
  Bind(txtTitle, "txtTitle");
  Bind(List1, "List1");
  Bind(PushButton1, "PushButton1");
  Bind(cmdPrint, "cmdPrint");
  Wire("List1", fw::events::kChange, [this] { List1_Change(); });
  Wire("cmdPrint", fw::events::kAction, [this] { cmdPrint_Action(); });
  Wire("PushButton1", fw::events::kAction, [this] { PushButton1_Action(); });
}

void frmSkill::Event_Open() {
  // The contents window's backdrop as it is now; a later skin change does not reach here.
  SetBackdrop(fw::Get<frmContents>().Backdrop());
  for (const auto& [skill, file] : Sheets()) List1->AddRow(QString::fromUtf8(skill));
}

void frmSkill::List1_Change() {
  const QString chosen = List1->Text();
  for (const auto& [skill, file] : Sheets())
    if (chosen == QString::fromUtf8(skill)) {
      txtImage->SetText(QString::fromUtf8(file));
      break;
    }
  txtTitle->SetText(chosen);
  if (txtTitle->Text().isEmpty()) {
    cmdPrint->SetEnabled(false);
    return;
  }
  cmdPrint->SetEnabled(true);
  // The sheet squeezed to exactly 400 x 500 on a picture of the canvas's size, smoothly so
  // that its rule lines and underlines stay visible; a missing or unreadable sheet leaves
  // the picture blank.
  auto shown = std::make_shared<fw::Picture>(Canvas4->Width(), Canvas4->Height());
  shown->Image().fill(Qt::white);
  if (fw::PicturePtr sheet = OpenSheet(txtImage->Text()))
    shown->Graphics().DrawPicture(fw::SmoothlyScaled(sheet.get(), 400, 500).get(), 0, 0);
  Canvas4->SetBackdrop(shown);
}

void frmSkill::cmdPrint_Action() {
  // A sheet that cannot be read would give an empty page: say so instead of printing.
  const fw::PicturePtr sheet = OpenSheet(txtImage->Text());
  if (!sheet) {
    fw::MsgBox("The skill sheet \"" + txtImage->Text() + "\" could not be opened, so nothing was printed.");
    return;
  }
  const std::shared_ptr<fw::Graphics> page = fw::OpenPrinterDialog();
  if (!page) return;
  // One page, at a fixed scale from the page's corner: the sheet's top-left 2000 x 1200
  // into 1200 x 700, whatever the paper; a smaller sheet keeps the same scale.
  page->DrawPicture(sheet.get(), 0, 0, 1200, 700, 0, 0, 2000, 1200);
}

void frmSkill::PushButton1_Action() { Close(); }
