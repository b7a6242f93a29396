/*
 * Holds the table of 19 skins and the two lists of labels that a colour scheme sets, with lookups
 * by name and the routine that colours those labels. The contents and study windows read rows
 * through Skins and FindSkin. ApplyScheme walks one label list, finds each label by name in the
 * given window and sets its text colour from SchemeColour. Under the gray and mixed schemes it
 * skips labels marked whiteBlackOnly, and under the mixed scheme it turns blackInMixed labels
 * black. Name lookups scan the table in order and return the first row that matches.
 */
#include "appearance/Skins.h"

#include "framework/Controls.h"
#include "framework/Window.h"
#include "study/Scoring.h"

namespace appearance {

namespace {

// These short names keep each table row readable; no row uses the gray scheme, so it has no short
// name.
constexpr Scheme W = Scheme::White;
constexpr Scheme B = Scheme::Black;
constexpr Scheme M = Scheme::Mixed;

// Name, contents picture, scheme when chosen / at opening, study scheme, study backdrop,
// question-area backdrop, window picture, question-area picture, list colours.
const std::array<Skin, 19> kSkins = {{
    {"Apple", "Apple2", B, B, B, "Apple2", "Apple2c.jpg", "Apple2", "Apple2c.jpg",
     true, qRgb(218, 218, 218), qRgb(148, 148, 148), 0},
    {"Beach 1", "beach1.jpg", W, W, W, "beach1.jpg", "beach1C.jpg", "beach1.jpg", "beach1C.jpg",
     true, qRgb(81, 119, 158), qRgb(84, 123, 141), 255},
    {"Beach 2", "Beach22.jpg", B, W, W, "Beach22.jpg", "Beach22c.jpg", "Beach22.jpg", "Beach22c.jpg",
     true, qRgb(110, 151, 183), qRgb(160, 165, 169), 255},
    {"Beach 3", "Beach3.jpg", W, W, W, "Beach3.jpg", "Beach3c.jpg", "Beach3.jpg", "Beach3c.jpg",
     true, qRgb(133, 150, 168), qRgb(84, 123, 141), 255},
    {"Beach 4", "Beach4.jpg", B, B, B, "Beach4.jpg", "Beach4c.jpg", "Beach4.jpg", "Beach4c.jpg",
     true, qRgb(88, 126, 165), qRgb(84, 123, 141), 255},
    {"Beach 5", "Beach5.jpg", W, W, W, "Beach5.jpg", "Beach5c.jpg", "Beach5.jpg", "Beach5c.jpg",
     true, qRgb(88, 126, 165), qRgb(84, 123, 141), 255},
    // No picture is painted over the study window: its opening backdrop shows.
    {"Blue Linin", "back1.jpg", W, W, W, "back1.jpg", "bluec.jpg", nullptr, "bluec.jpg",
     true, qRgb(94, 131, 182), qRgb(182, 184, 186), 255},
    {"Bluff", "Bluff.jpg", B, W, W, "Bluff.jpg", "Bluffc.jpg", "Bluff.jpg", "Bluffc.jpg",
     true, qRgb(108, 144, 159), qRgb(84, 123, 141), 255},
    {"Breakers", "breakers", M, M, M, "breakers", "BreakersC", "breakers", "BreakersC",
     true, qRgb(89, 114, 97), qRgb(84, 123, 141), 255},
    {"Dune", "Dune2.jpg", B, B, B, "Dune3.jpg", "Dune3c.jpg", "Dune2.jpg", "Dune3c.jpg",
     true, qRgb(214, 221, 233), qRgb(182, 184, 186), 0},
    {"Fire", "Fire.jpg", W, W, W, "Fire.jpg", "FireC", "Fire.jpg", "FireC",
     true, qRgb(50, 50, 50), qRgb(182, 184, 186), 255},
    // "Gray" takes the white scheme; no skin takes the gray one.
    {"Gray", "Gray.jpg", W, W, W, "Gray.jpg", "Grayc.jpg", "Gray.jpg", "Grayc.jpg",
     true, qRgb(154, 159, 163), qRgb(182, 184, 186), 255},
    // No list background: the cells show what the list has beneath them.
    {"Larkspoint 1", "Larkspoint11.jpg", B, B, B, "Larkspoint13.jpg", "Whitec.jpg", "Larkspoint13.jpg",
     "Whitec.jpg", false, 0, 0, 80},
    {"Larkspoint 2", "LarkspointNite.jpg", W, W, W, "LarkspointNite.jpg", "LarkspointNitec.jpg",
     "LarkspointNite.jpg", "LarkspointNitec.jpg", true, qRgb(60, 84, 108), qRgb(182, 184, 186), 255},
    {"Popcycle", "popcycle.jpg", W, W, W, "popcycle.jpg", "Whitec.jpg", "popcycle.jpg", "Whitec.jpg",
     true, qRgb(84, 161, 237), qRgb(249, 128, 1), 255},
    {"Plasma", "Plasma.jpg", W, W, W, "Plasma.jpg", "Plasmac.jpg", "Plasma.jpg", "Plasmac.jpg",
     true, qRgb(5, 89, 154), qRgb(182, 184, 186), 255},
    {"Velden Cherry", "Cherry.jpg", W, W, W, "Cherry.jpg", "Cherryc.jpg", "Cherry.jpg", "Cherryc.jpg",
     true, qRgb(235, 235, 235), qRgb(248, 247, 173), 80},
    {"Sunset", "sunset", W, W, W, "sunset", "sunsetc.jpg", "sunset", "sunsetc.jpg",
     true, qRgb(127, 96, 84), qRgb(232, 136, 49), 255},
    // The study window keeps its design backdrops.
    {"White", "White.jpg", B, B, B, nullptr, nullptr, "White.jpg", "Whitec.jpg",
     true, qRgb(255, 255, 255), qRgb(182, 184, 186), 80},
}};

// The level captions and counts are left alone by the gray and mixed schemes; the
// chapter-management panel is black under the mixed one.
const std::array<SchemeLabel, 23> kContentsLabels = {{
    {"lblChapter", false, false}, {"staCount", false, false},   {"staScores", false, false},
    {"staScores2", false, false}, {"lbl1", false, false},       {"lbl2", false, false},
    {"lbl3", false, false},       {"lbl4", false, true},        {"lbl5", false, false},
    {"Reset", false, false},      {"txtChk", false, false},     {"lblSelect", false, true},
    {"lblSource", false, true},   {"lblDes", false, true},      {"txtLastScore", false, false},
    {"lblPercent", false, false}, {"lblScore", false, false},   {"lblL1", true, false},
    {"lblL2", true, false},       {"lblL3", true, false},       {"txtL1", true, false},
    {"txtL2", true, false},       {"txtL3", true, false},
}};

// Under the mixed scheme the status bar (but its answered mark) and four more are black.
const std::array<SchemeLabel, 36> kStudyLabels = {{
    {"lblChapter", false, false},      {"lblChapter1", false, false},     {"lblChapter2", false, false},
    {"lblChapter3", false, false},     {"lblLevel", false, false},        {"lblCount", false, false},
    {"lblTCount", false, false},       {"lblCount2", false, false},       {"lblCorrect", false, false},
    {"lblIncorrect", false, false},    {"lblScore", false, false},        {"txtOption", false, true},
    {"txtTimer2", false, true},        {"lblDate", false, true},          {"lbl2", false, true},
    {"lblLarkspoint", false, true},    {"lblB", false, true},             {"lblState", false, true},
    {"lblTime", false, true},          {"lblChapterName", false, false},  {"lblQuestionCount", false, true},
    {"lblDatabaseCount", false, true}, {"lblQuizForge", false, false},    {"lblSpeak", false, true},
    {"lblFont", false, false},         {"txtSet", false, true},           {"sta11", false, false},
    {"sta12", false, false},           {"lblX", false, false},            {"lblSnoop", false, false},
    {"staChap", false, false},         {"staQ", false, true},             {"staI", false, false},
    {"staC", false, false},            {"staID", false, false},           {"sta15", false, false},
}};

}  // namespace

// This returns a reference to the namespace-scope table, which stays valid for the whole run; the
// skin popup lists the rows in this order.
const std::array<Skin, 19>& Skins() { return kSkins; }

// The names come out in table order, each converted from its UTF-8 literal.
QStringList SkinNames() {
  QStringList names;
  for (const Skin& s : kSkins) names << QString::fromUtf8(s.name);
  return names;
}

// A linear scan returns the first row whose name matches under study::SameText; the pointer points
// into the constant table, so it stays valid for the run.
const Skin* FindSkin(const QString& name) {
  for (const Skin& s : kSkins)
    if (study::SameText(name, QString::fromUtf8(s.name))) return &s;
  return nullptr;
}

// Worked values: "Apple" gives 0, "Velden Cherry" gives 80, and a name that is no skin falls back
// to 255, the level most rows carry.
int ListTextGrey(const QString& name) {
  const Skin* s = FindSkin(name);
  return s ? s->listTextGrey : 255;
}

// White and Mixed leave the switch and fall through to the white return; Mixed's black labels are
// chosen in ApplyScheme, not here.
QColor SchemeColour(Scheme s) {
  switch (s) {
    case Scheme::Black: return QColor(0, 0, 0);
    case Scheme::Gray: return QColor(120, 125, 129);
    case Scheme::White:
    case Scheme::Mixed: break;
  }
  return QColor(255, 255, 255);
}

// Each array size is part of the declared return type, so adding a label means changing the count
// here and in Skins.h.
const std::array<SchemeLabel, 23>& ContentsSchemeLabels() { return kContentsLabels; }
const std::array<SchemeLabel, 36>& StudySchemeLabels() { return kStudyLabels; }

// Labels are looked up by name in the window on every call, so a name the window lacks, or a
// control that is not a RectControl, is passed over without error. Worked example on the contents
// labels: under Mixed, "lbl4" turns black, "lblL1" keeps whatever colour it had, and "lblChapter"
// turns white; under Black, all 23 labels turn black.
void ApplyScheme(fw::Window& window, const SchemeLabel* labels, size_t count, Scheme s) {
  for (size_t i = 0; i < count; ++i) {
    const SchemeLabel& l = labels[i];
    const bool partial = s == Scheme::Gray || s == Scheme::Mixed;
    // A skipped label keeps its current colour, so switching from Black to Gray leaves the level
    // captions black.
    if (partial && l.whiteBlackOnly) continue;
    QColor colour = SchemeColour(s);
    if (s == Scheme::Mixed && l.blackInMixed) colour = SchemeColour(Scheme::Black);
    if (auto* label = window.Find<fw::RectControl>(QString::fromUtf8(l.name))) label->SetTextColor(colour);
  }
}

}  // namespace appearance
