#pragma once
// The value vocabularies that windows hand each other through their fields: the
// chapter selector, level codes and names, answer modes and the editor's lock state,
// with the small conversions around them.

#include <QString>
#include <array>
#include <optional>

namespace data {

// Chapter selector: a chapter name, or this for the whole bank.
inline const QString kAllChapters = QStringLiteral("All");
inline bool IsAllChapters(const QString& selector) {
  return selector.compare(kAllChapters, Qt::CaseInsensitive) == 0;
}

// Level codes: one chapter or all chapters, at level 1, 2 or both (3).
inline const QString kLevel1Chapter = QStringLiteral("1Ch");
inline const QString kLevel2Chapter = QStringLiteral("2Ch");
inline const QString kLevel3Chapter = QStringLiteral("3Ch");
inline const QString kLevel1All = QStringLiteral("1All");
inline const QString kLevel2All = QStringLiteral("2All");
inline const QString kLevel3All = QStringLiteral("3All");

// Level names, written by the random-test prompt in place of a code.
inline const QString kLevelName1 = QStringLiteral("Fire Fighter I");
inline const QString kLevelName2 = QStringLiteral("Fire Fighter II");
inline const QString kLevelNameBoth = QStringLiteral("Both Levels");

// Stored question levels (Questions.FF).
inline const QString kFF1 = QStringLiteral("1");
inline const QString kFF2 = QStringLiteral("2");
inline const QString kFF3 = QStringLiteral("3");

// The FF value a level code or level name selects: "1" or "2"; nullopt for both
// levels, which is also what any other text (the empty text included) means.
inline std::optional<QString> LevelFilterFor(const QString& codeOrName) {
  if (codeOrName == kLevel1Chapter || codeOrName == kLevel1All || codeOrName == kLevelName1) return kFF1;
  if (codeOrName == kLevel2Chapter || codeOrName == kLevel2All || codeOrName == kLevelName2) return kFF2;
  return std::nullopt;
}
// Whether a level code names all chapters ("1All", "2All", "3All").
inline bool IsAllChaptersLevel(const QString& code) {
  return code == kLevel1All || code == kLevel2All || code == kLevel3All;
}

// Answer modes (Settings1.state); choosing one replaces the other.
inline const QString kModeUseAnswerButton = QStringLiteral("Use Answer Button");
inline const QString kModeBypassAnswerButton = QStringLiteral("Bypass Answer Button");
inline const QString kModeTurboAnswer = QStringLiteral("Turbo-Answer");
inline const QString kModeDontTellMe = QStringLiteral("Don't Tell Me How I'm Doing");
inline const QString kModeShowOnlyCorrect = QStringLiteral("Show Only Correct Answer");
inline const std::array<QString, 5> kAnswerModes = {kModeUseAnswerButton, kModeBypassAnswerButton,
                                                    kModeTurboAnswer, kModeDontTellMe,
                                                    kModeShowOnlyCorrect};

// Lock state of the question editor.
inline const QString kLocked = QStringLiteral("Locked");
inline const QString kUnlocked = QStringLiteral("Unlocked");
inline const QString kNew = QStringLiteral("New");

// Flags stored in the question bank.
inline const QString kFlagSet = QStringLiteral("X");
inline const QString kFlagUnanswered = QStringLiteral("R");
inline const QString kNoResults = QStringLiteral("E");

// Text to whole number the way a count field is read: leading blanks, an optional
// sign and the digits that follow; anything else ends the number; no digits gives 0.
// Never overflows: values beyond the int range are clamped.
int ToInt(const QString& text);

// A real number as a whole number: truncated toward zero, NaN as 0, values beyond the
// int range clamped. The one conversion of figures the program computes.
int ToWhole(double value);

// The program's one reader of a count the student types (random tests, printed random
// tests, the multi-chapter builder): ASCII digits with blanks around them, 0 allowed;
// a number beyond the int range is taken as INT_MAX. Signs, fractions, exponents and any
// other text give nullopt, as does a text of blanks only. A caller with its own rule
// for an empty field applies it first.
std::optional<int> ParseCount(const QString& text);

}  // namespace data
