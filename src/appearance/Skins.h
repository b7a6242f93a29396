#pragma once
// The 19 skins: one table that the contents window and the study window both read.
// A row gives, for one skin, the pictures of both windows, the label colour scheme each
// window takes and the colours of the contents window's two lists.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace fw {
class Window;
}

namespace appearance {

// The label colour schemes of the two windows.
enum class Scheme { White, Black, Gray, Mixed };

struct Skin {
  const char* name;
  // The contents window's backdrop, stretched over it by its paint handler.
  const char* contentsPicture;
  // The contents window's scheme when the skin is picked in the popup, and when the
  // window opens with it.
  Scheme whenChosen;
  Scheme atOpen;
  // The study window at its opening: its scheme and the backdrops of the window and of
  // the question area, unscaled (nullptr: the design's stay).
  Scheme studyScheme;
  const char* studyBackdrop;
  const char* questionAreaBackdrop;
  // The study window's painting: the picture stretched over the window (nullptr:
  // nothing is drawn) and the one stretched into the question area.
  const char* windowPicture;
  const char* questionAreaPicture;
  // The contents window's list cells; without a background the painters draw none.
  bool hasListBackground;
  QRgb listRow;
  QRgb listSelected;
  // The grey level of the list text.
  int listTextGrey;
};

// The skins in the order the skin popup lists them.
const std::array<Skin, 19>& Skins();
QStringList SkinNames();
// The skin of that name (the program's text comparison); nullptr when none is.
const Skin* FindSkin(const QString& name);

// The grey level of the list text for a skin name: also for names that are no skin.
int ListTextGrey(const QString& name);

// The three label colours.
QColor SchemeColour(Scheme s);  // Mixed: white (its black labels are listed apart)

// One label a scheme colours: its name, whether only the white and black schemes set
// it (the gray and mixed schemes leave it alone), and whether it is black under the
// mixed scheme.
struct SchemeLabel {
  const char* name;
  bool whiteBlackOnly;
  bool blackInMixed;
};

// The labels each window's schemes colour, in the schemes' order.
const std::array<SchemeLabel, 23>& ContentsSchemeLabels();
const std::array<SchemeLabel, 36>& StudySchemeLabels();

// Sets the text colour of the window's scheme labels (found by name).
void ApplyScheme(fw::Window& window, const SchemeLabel* labels, size_t count, Scheme s);

// Reads the pictures the study window takes from the named skin (its backdrops and the
// pictures its painting stretches) ahead of its opening: the contents window does it once
// it is on screen, so that the first study window of a run does not wait for them. A name
// that is no skin reads nothing.
void ReadStudyPictures(const QString& skinName);

}  // namespace appearance
