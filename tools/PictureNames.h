#pragma once
// Every picture supplied with the application, in one place: the painter makes them
// and the tests check them. Names are exact (some have no extension).

#include <array>

namespace hwpics {

enum class Kind {
  Backdrop,     // a skin's window picture or a window background
  QuestionArea, // a skin's question-area companion: pale, text sits on it
  Light,        // a glass status light (PNG with transparency)
  RadioOn,      // answer button, chosen
  RadioOff,     // answer button, not chosen
  Splash,       // the start-up picture
  Heading,      // a window heading with its title
  SkillSheet,   // a skill-sheet page (in Pictures/)
  Question      // a question picture (in Pictures/)
};

struct PictureRecipe {
  const char* name;
  Kind kind;
  int width;
  int height;
  unsigned top;     // main colour, 0xRRGGBB
  unsigned bottom;  // second colour
  unsigned accent;  // shapes and lettering
  const char* caption;  // headings, skill sheets and question pictures
};

// Bundle pictures: the application's Resources folder.
inline constexpr std::array kBundlePictures = {
    // Skins: window picture and question-area picture. A skin whose labels are black in
    // both windows has a light backdrop (the default skin, Larkspoint 1, and Apple among
    // them); one whose labels are white in both has a dark one.
    PictureRecipe{"Apple2", Kind::Backdrop, 1600, 960, 0xDCEFD9, 0xF4FAEE, 0x2E7D32, ""},
    PictureRecipe{"Apple2c.jpg", Kind::QuestionArea, 1280, 840, 0xF1F8E9, 0xDCEDC8, 0x7CB342, ""},
    PictureRecipe{"beach1.jpg", Kind::Backdrop, 1600, 960, 0x01579B, 0x0277BD, 0x4FC3F7, ""},
    PictureRecipe{"beach1C.jpg", Kind::QuestionArea, 1280, 840, 0xE1F5FE, 0xFFF3E0, 0x4FC3F7, ""},
    PictureRecipe{"Beach22.jpg", Kind::Backdrop, 1600, 960, 0x0288D1, 0xF6D7A7, 0x004D73, ""},
    PictureRecipe{"Beach22c.jpg", Kind::QuestionArea, 1280, 840, 0xE3F2FD, 0xFDF1DC, 0x64B5F6, ""},
    PictureRecipe{"Beach3.jpg", Kind::Backdrop, 1600, 960, 0x004D40, 0x00695C, 0xFFECB3, ""},
    PictureRecipe{"Beach3c.jpg", Kind::QuestionArea, 1280, 840, 0xE0F2F1, 0xFFF8E1, 0x4DB6AC, ""},
    PictureRecipe{"Beach4.jpg", Kind::Backdrop, 1600, 960, 0x90CAF9, 0xFFF9C4, 0x1565C0, ""},
    PictureRecipe{"Beach4c.jpg", Kind::QuestionArea, 1280, 840, 0xF3F9FF, 0xFFFDE7, 0x90CAF9, ""},
    PictureRecipe{"Beach5.jpg", Kind::Backdrop, 1600, 960, 0x1A237E, 0x4527A0, 0xFFB74D, ""},
    PictureRecipe{"Beach5c.jpg", Kind::QuestionArea, 1280, 840, 0xE8EAF6, 0xFFF3E0, 0x7986CB, ""},
    PictureRecipe{"back1.jpg", Kind::Backdrop, 1600, 960, 0x0D47A1, 0x1565C0, 0xBBDEFB, ""},
    PictureRecipe{"bluec.jpg", Kind::QuestionArea, 1280, 840, 0xE3F2FD, 0xBBDEFB, 0x1E88E5, ""},
    PictureRecipe{"Bluff.jpg", Kind::Backdrop, 1600, 960, 0x5D4037, 0xA1887F, 0x3E2723, ""},
    PictureRecipe{"Bluffc.jpg", Kind::QuestionArea, 1280, 840, 0xEFEBE9, 0xD7CCC8, 0x8D6E63, ""},
    PictureRecipe{"Bluff_med.jpg", Kind::Backdrop, 700, 470, 0x6D4C41, 0xBCAAA4, 0x4E342E, ""},
    PictureRecipe{"breakers", Kind::Backdrop, 1600, 960, 0x01579B, 0xE1F5FE, 0xFFFFFF, ""},
    PictureRecipe{"BreakersC", Kind::QuestionArea, 1280, 840, 0xF0F8FF, 0xD6ECFA, 0x0288D1, ""},
    PictureRecipe{"Dune2.jpg", Kind::Backdrop, 1600, 960, 0xE0A96D, 0xFBE3C0, 0x8D5A2B, ""},
    PictureRecipe{"Dune3.jpg", Kind::Backdrop, 1600, 960, 0xD89B5B, 0xF7D9AE, 0x7A4A1E, ""},
    PictureRecipe{"Dune3c.jpg", Kind::QuestionArea, 1280, 840, 0xFFF8EE, 0xF9E6CC, 0xD89B5B, ""},
    PictureRecipe{"Fire.jpg", Kind::Backdrop, 1600, 960, 0x7F0000, 0xB71C1C, 0xFFB300, ""},
    PictureRecipe{"FireC", Kind::QuestionArea, 1280, 840, 0xFFF3E0, 0xFFE0B2, 0xE65100, ""},
    PictureRecipe{"Gray.jpg", Kind::Backdrop, 1600, 960, 0x303030, 0x555555, 0x9E9E9E, ""},
    PictureRecipe{"Grayc.jpg", Kind::QuestionArea, 1280, 840, 0xF5F5F5, 0xE0E0E0, 0x9E9E9E, ""},
    PictureRecipe{"Larkspoint11.jpg", Kind::Backdrop, 1600, 960, 0xDCE6F0, 0xF3EAD8, 0x1E3A5F, ""},
    PictureRecipe{"Larkspoint13.jpg", Kind::Backdrop, 1600, 960, 0xE2EAF2, 0xEADBBE, 0x23466F, ""},
    PictureRecipe{"LarkspointNite.jpg", Kind::Backdrop, 1600, 960, 0x0B1026, 0x2C3E70, 0xFFE082, ""},
    PictureRecipe{"LarkspointNitec.jpg", Kind::QuestionArea, 1280, 840, 0xE8EAF6, 0xC5CAE9, 0x3949AB, ""},
    PictureRecipe{"popcycle.jpg", Kind::Backdrop, 1600, 960, 0x880E4F, 0xAD1457, 0xFFCA28, ""},
    PictureRecipe{"Plasma.jpg", Kind::Backdrop, 1600, 960, 0x38006B, 0x6A1B9A, 0x00E5FF, ""},
    PictureRecipe{"Plasmac.jpg", Kind::QuestionArea, 1280, 840, 0xF3E5F5, 0xE1BEE7, 0xAB47BC, ""},
    PictureRecipe{"Cherry.jpg", Kind::Backdrop, 1600, 960, 0x5A0C1A, 0x8E1B2E, 0xD84A5E, ""},
    PictureRecipe{"Cherryc.jpg", Kind::QuestionArea, 1280, 840, 0xFCE4EC, 0xF8BBD0, 0xAD1457, ""},
    PictureRecipe{"sunset", Kind::Backdrop, 1600, 960, 0x4A148C, 0x8E2A3C, 0xFFD54F, ""},
    PictureRecipe{"sunsetc.jpg", Kind::QuestionArea, 1280, 840, 0xFFF3E0, 0xFCE4EC, 0xFF7043, ""},
    PictureRecipe{"White.jpg", Kind::Backdrop, 1600, 960, 0xFFFFFF, 0xF2F2F2, 0xCFD8DC, ""},
    PictureRecipe{"Whitec.jpg", Kind::QuestionArea, 1280, 840, 0xFFFFFF, 0xFAFAFA, 0xE0E0E0, ""},
    // Window pictures and headings.
    // Pale from top to bottom and a light grey frame: the terminology window's black term
    // and definition lie over it (kTextsOverPictures).
    PictureRecipe{"lighthouseTerms2.jpg", Kind::Backdrop, 241, 430, 0xE3EEF7, 0xE8D5B0, 0xA0A0A0, ""},
    PictureRecipe{"Terminology.jpg", Kind::Heading, 271, 83, 0x1E3A5F, 0x3F6A9A, 0xFFFFFF, "Terminology"},
    PictureRecipe{"vocabulary.jpg", Kind::Heading, 173, 54, 0x8D1B1B, 0xC0392B, 0xFFFFFF, "Vocabulary"},
    // Answer buttons and status lights.
    PictureRecipe{"radOn.jpg", Kind::RadioOn, 24, 24, 0xFFFFFF, 0x1565C0, 0x0D47A1, ""},
    PictureRecipe{"radOff.jpg", Kind::RadioOff, 24, 24, 0xFFFFFF, 0x9E9E9E, 0x616161, ""},
    PictureRecipe{"green_glass.png", Kind::Light, 64, 64, 0x2ECC40, 0x0B5D1E, 0xFFFFFF, ""},
    PictureRecipe{"blue_glass.png", Kind::Light, 64, 64, 0x2F80ED, 0x0B2D6B, 0xFFFFFF, ""},
    PictureRecipe{"yellow_glass.png", Kind::Light, 64, 64, 0xFFDC00, 0x8A6D00, 0xFFFFFF, ""},
    PictureRecipe{"red_glass.png", Kind::Light, 64, 64, 0xFF4136, 0x7A0F0A, 0xFFFFFF, ""},
    // Start-up.
    PictureRecipe{"KT9-Mac1.jpg", Kind::Splash, 858, 562, 0x1E3A5F, 0xE8D5B0, 0xC62828, "Hosewise"},
};

// Pictures folder of the application: the skill sheets and the sample bank's pictures.
inline constexpr std::array kFolderPictures = {
    PictureRecipe{"Med.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Patient Assessment/Management - Medical"},
    PictureRecipe{"Tra.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Patient Assessment/Management - Trauma"},
    PictureRecipe{"Card.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Cardiac Arrest Management/AED"},
    PictureRecipe{"Bag.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Bag Valve Mask - Apneic Patient"},
    PictureRecipe{"Board.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Spinal Immobilization - Supine Patient"},
    PictureRecipe{"KED.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Spinal Immobilization - Seated Patient"},
    PictureRecipe{"LongBone.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Immobilization Skills - Long Bone Injury"},
    PictureRecipe{"JointInjury.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Immobilization Skills - Joint Injury"},
    PictureRecipe{"Traction.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Immobilization Skills - Traction Splints"},
    PictureRecipe{"Bleeding.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Bleeding Control / Shock Management"},
    PictureRecipe{"Airway.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Upper Airway Adjuncts And Suction"},
    PictureRecipe{"Mouth.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Mouth To Mask With Supplemental Oxygen"},
    PictureRecipe{"O2.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Oxygen Administration"},
    PictureRecipe{"Edo.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Ventilation Management - Endotracheal"},
    PictureRecipe{"Dual.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Ventilation Management - Dual Lumen"},
    PictureRecipe{"Eso.jpg", Kind::SkillSheet, 612, 792, 0, 0, 0, "Ventilation Management - Esophageal Airway"},
    PictureRecipe{"hydrant.jpg", Kind::Question, 480, 360, 0xC62828, 0xECEFF1, 0x37474F, "hydrant"},
    PictureRecipe{"ladder.jpg", Kind::Question, 480, 360, 0x8D6E63, 0xE3F2FD, 0x455A64, "ladder"},
    PictureRecipe{"nozzle.jpg", Kind::Question, 480, 360, 0x546E7A, 0xFFF8E1, 0x263238, "nozzle"},
    PictureRecipe{"triangle.jpg", Kind::Question, 480, 360, 0xB71C1C, 0xFFF8E1, 0x7F0000, "triangle"},
};

// Texts that windows' controls draw over a picture of the build, each with the box it
// may cover in the picture's pixels (the control's box less the picture's place in the
// window) and its colour: the painter checks the contrast of every pixel behind it.
struct TextOverPicture {
  const char* picture;
  const char* control;
  int left, top, width, height;
  unsigned colour;  // 0xRRGGBB
};
// The terminology window's canvas shows lighthouseTerms2.jpg at (41, 97); its labels
// lblTerm (20, 48, 298 x 60) and lblDef (27, 129, 298 x 322) draw black text over it.
inline constexpr int kTermsCanvasLeft = 41, kTermsCanvasTop = 97;
inline constexpr std::array kTextsOverPictures = {
    TextOverPicture{"lighthouseTerms2.jpg", "lblTerm", 20 - kTermsCanvasLeft, 48 - kTermsCanvasTop, 298, 60, 0x000000},
    TextOverPicture{"lighthouseTerms2.jpg", "lblDef", 27 - kTermsCanvasLeft, 129 - kTermsCanvasTop, 298, 322, 0x000000},
};

// The fire triangle of triangle.jpg, in fractions of the picture's size, and the box
// of each of its words: every box lies inside the triangle, clear of its sides.
inline constexpr double kTriangleCorners[3][2] = {{0.5, 0.1}, {0.9, 0.9}, {0.1, 0.9}};
struct TriangleWord {
  const char* text;
  double x, y, w, h;
};
inline constexpr std::array kTriangleWords = {
    TriangleWord{"HEAT", 0.39, 0.36, 0.22, 0.12},
    TriangleWord{"FUEL", 0.25, 0.70, 0.22, 0.12},
    TriangleWord{"OXYGEN", 0.52, 0.70, 0.26, 0.12},
};

}  // namespace hwpics
