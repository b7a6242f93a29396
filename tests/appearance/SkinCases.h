/*
 * Holds the looks the tests expect for 19 skins, in two fixed tables keyed by skin name: one for
 * the contents window and one for the study window. Both tables list the same skins in the same
 * order. A char scheme code and nullptr picture names mark the cases where a colour or picture is
 * not expected. Rgb turns a colour triple from a table into a QColor.
 */
#pragma once
// The skins as the tests expect them, written out apart from the program's own table.

#include <QColor>
#include <array>

namespace skincases {

struct ContentsCase {
  const char* skin;
  const char* picture;
  char whenChosen;  // 'W' white, 'B' black, 'M' mixed
  // Uses the same codes as whenChosen, but the two can differ. Beach 2 and Bluff are 'B' when
  // chosen and 'W' at the opening.
  char atOpen;
  // With {-1}, only row[0] is -1, because aggregate initialisation sets row[1] and row[2] to 0.
  // The first element alone marks the case, as for Larkspoint 1.
  int row[3];       // list row background; {-1} = none
  int selected[3];
  // A single number rather than a triple; the table uses only 0, 80 and 255.
  int textGrey;
};

// The 19 in the type must match the entries. With fewer, std::array zero-fills the rest, giving
// rows whose skin is a null pointer; with more, the code fails to compile.
inline const std::array<ContentsCase, 19> kContents = {{
    {"Apple", "Apple2", 'B', 'B', {218, 218, 218}, {148, 148, 148}, 0},
    {"Beach 1", "beach1.jpg", 'W', 'W', {81, 119, 158}, {84, 123, 141}, 255},
    {"Beach 2", "Beach22.jpg", 'B', 'W', {110, 151, 183}, {160, 165, 169}, 255},
    {"Beach 3", "Beach3.jpg", 'W', 'W', {133, 150, 168}, {84, 123, 141}, 255},
    {"Beach 4", "Beach4.jpg", 'B', 'B', {88, 126, 165}, {84, 123, 141}, 255},
    {"Beach 5", "Beach5.jpg", 'W', 'W', {88, 126, 165}, {84, 123, 141}, 255},
    {"Blue Linin", "back1.jpg", 'W', 'W', {94, 131, 182}, {182, 184, 186}, 255},
    {"Bluff", "Bluff.jpg", 'B', 'W', {108, 144, 159}, {84, 123, 141}, 255},
    {"Breakers", "breakers", 'M', 'M', {89, 114, 97}, {84, 123, 141}, 255},
    {"Dune", "Dune2.jpg", 'B', 'B', {214, 221, 233}, {182, 184, 186}, 0},
    {"Fire", "Fire.jpg", 'W', 'W', {50, 50, 50}, {182, 184, 186}, 255},
    {"Gray", "Gray.jpg", 'W', 'W', {154, 159, 163}, {182, 184, 186}, 255},
    {"Larkspoint 1", "Larkspoint11.jpg", 'B', 'B', {-1}, {-1}, 80},
    {"Larkspoint 2", "LarkspointNite.jpg", 'W', 'W', {60, 84, 108}, {182, 184, 186}, 255},
    {"Popcycle", "popcycle.jpg", 'W', 'W', {84, 161, 237}, {249, 128, 1}, 255},
    {"Plasma", "Plasma.jpg", 'W', 'W', {5, 89, 154}, {182, 184, 186}, 255},
    {"Velden Cherry", "Cherry.jpg", 'W', 'W', {235, 235, 235}, {248, 247, 173}, 80},
    {"Sunset", "sunset", 'W', 'W', {127, 96, 84}, {232, 136, 49}, 255},
    {"White", "White.jpg", 'B', 'B', {255, 255, 255}, {182, 184, 186}, 80},
}};

// The study test reads the scheme codes this way: 'B' gives black plain labels, 'W' gives white
// marked labels, and 'M' gives white plain labels with black marked ones.
struct StudyCase {
  const char* skin;
  char scheme;
  const char* backdrop;      // nullptr: the design's stays
  const char* canvasBackdrop;
  const char* windowPicture;  // nullptr: nothing painted
  const char* questionAreaPicture;
};

// Dune is the one row whose backdrop differs from its window picture. Blue Linin is the one row
// with no window picture.
inline const std::array<StudyCase, 19> kStudy = {{
    {"Apple", 'B', "Apple2", "Apple2c.jpg", "Apple2", "Apple2c.jpg"},
    {"Beach 1", 'W', "beach1.jpg", "beach1C.jpg", "beach1.jpg", "beach1C.jpg"},
    {"Beach 2", 'W', "Beach22.jpg", "Beach22c.jpg", "Beach22.jpg", "Beach22c.jpg"},
    {"Beach 3", 'W', "Beach3.jpg", "Beach3c.jpg", "Beach3.jpg", "Beach3c.jpg"},
    {"Beach 4", 'B', "Beach4.jpg", "Beach4c.jpg", "Beach4.jpg", "Beach4c.jpg"},
    {"Beach 5", 'W', "Beach5.jpg", "Beach5c.jpg", "Beach5.jpg", "Beach5c.jpg"},
    {"Blue Linin", 'W', "back1.jpg", "bluec.jpg", nullptr, "bluec.jpg"},
    {"Bluff", 'W', "Bluff.jpg", "Bluffc.jpg", "Bluff.jpg", "Bluffc.jpg"},
    {"Breakers", 'M', "breakers", "BreakersC", "breakers", "BreakersC"},
    {"Dune", 'B', "Dune3.jpg", "Dune3c.jpg", "Dune2.jpg", "Dune3c.jpg"},
    {"Fire", 'W', "Fire.jpg", "FireC", "Fire.jpg", "FireC"},
    {"Gray", 'W', "Gray.jpg", "Grayc.jpg", "Gray.jpg", "Grayc.jpg"},
    {"Larkspoint 1", 'B', "Larkspoint13.jpg", "Whitec.jpg", "Larkspoint13.jpg", "Whitec.jpg"},
    {"Larkspoint 2", 'W', "LarkspointNite.jpg", "LarkspointNitec.jpg", "LarkspointNite.jpg", "LarkspointNitec.jpg"},
    {"Popcycle", 'W', "popcycle.jpg", "Whitec.jpg", "popcycle.jpg", "Whitec.jpg"},
    {"Plasma", 'W', "Plasma.jpg", "Plasmac.jpg", "Plasma.jpg", "Plasmac.jpg"},
    {"Velden Cherry", 'W', "Cherry.jpg", "Cherryc.jpg", "Cherry.jpg", "Cherryc.jpg"},
    {"Sunset", 'W', "sunset", "sunsetc.jpg", "sunset", "sunsetc.jpg"},
    {"White", 'B', nullptr, nullptr, "White.jpg", "Whitec.jpg"},
}};

// The reference-to-array parameter binds only three-element arrays. A {-1} triple passes -1 as
// red, which is outside QColor's 0 to 255 range.
inline QColor Rgb(const int (&c)[3]) { return QColor(c[0], c[1], c[2]); }

}  // namespace skincases
