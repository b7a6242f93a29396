/*
 * Implements the checking text area. The constructor routes the framework's open, key, selection
 * and context-menu events to the control's own handlers, which do their work and then raise
 * renamed events to the window. A key press records the key and the caret; the selection change
 * that follows uses them to look up the word the caret left and colour it. The control's own
 * selection moves run inside Quietly so they do not start another check. Checks and the context
 * menu share module state (theField, originPos, thisWord filled by getThisWord), and the
 * destructor takes the area out of that state.
 */
#include "speller/RedozUvudoriTA.h"

#include <algorithm>
#include <memory>

#include "framework/Keyboard.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "speller/RedozUvudori.h"

namespace {

// Tag set on every item the spelling code appends to a context menu; the action handler tells
// spelling items from the window's own items by it.
const QString kSpellingTag = QStringLiteral("MSresult");

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The keys after which the word the caret left is looked up.
bool IsDelimiter(int code) {
  // Key 8 ends a word for lookup like the others, but Event_SelChange never colours a word red
  // after it.
  return code == 8 || (code >= 28 && code <= 38) || (code >= 40 && code <= 62) || (code >= 91 && code <= 93) ||
         (code >= 123 && code <= 125);
}

}  // namespace

RedozUvudoriTA::RedozUvudoriTA() {
  On(fw::events::kOpen, [this](fw::EventArgs&) {
    Event_Open();
    return false;
  });
  // Event_KeyDown always answers false, so this handler never swallows a key.
  On(fw::events::kKeyDown, [this](fw::EventArgs& e) { return Event_KeyDown(e.key); });
  On(fw::events::kSelChange, [this](fw::EventArgs&) {
    Event_SelChange();
    return false;
  });
  On(fw::events::kConstructContextualMenu,
     [this](fw::EventArgs& e) { return Event_ConstructContextualMenu(e.item, e.x, e.y); });
  On(fw::events::kContextualMenuAction, [this](fw::EventArgs& e) { return Event_ContextualMenuAction(e.item); });
}

RedozUvudoriTA::~RedozUvudoriTA() {
  // Erase-remove drops every occurrence of this area, duplicates included, so the module is never
  // left pointing at a destroyed area.
  auto& waiting = RedozUvudori_fieldsToCheck;
  waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
  if (theField == this) theField = nullptr;
}

template <class F>
void RedozUvudoriTA::Quietly(F fn) {
  // The previous flag is restored rather than cleared, so a nested Quietly keeps the guard up
  // until the outermost call returns.
  const bool was = mOwnMove;
  mOwnMove = true;
  fn();
  mOwnMove = was;
}

void RedozUvudoriTA::Event_Open() {
  RedozUvudori_textColor = QColor::fromRgb(0, 0, 0);
  // Seeds prevSelPos so the first selection change has a previous caret position to look back at.
  prevSelPos = SelStart();
  Raise("RedozUvudoriTA_Open");
}

bool RedozUvudoriTA::Event_KeyDown(const QString& key) {
  // Command-A selects everything and leaves theLastKey and prevSelPos alone; the resulting
  // selection has a length, so it starts no check.
  if (fw::CommandKeyHeld() && SameText(key, "A")) {
    SetSelStart(0);
    SetSelLength(int(Text().size()));
  } else {
    // Kept for Event_SelChange, which runs after the key has changed the text and moved the caret.
    theLastKey = key;
    prevSelPos = SelStart();
  }
  fw::EventArgs a;
  a.key = key;
  Raise("RedozUvudoriTA_KeyDown", a);
  return false;  // every key reaches the text
}

void RedozUvudoriTA::Event_SelChange() {
  // The check's own moves (selecting a word, putting the caret back) start no check.
  if (mOwnMove) return;
  // An emptied area gets the normal colour back.
  if (Text().isEmpty()) {
    SetSelTextColor(RedozUvudori_textColor);
  } else if (!gDisableInlineChecking && RedozUvudoriDB) {
    Quietly([this] {
      const int c = SelStart();
      // d is -1 when no key came before the change, as with a click; an empty theLastKey makes
      // both branches below run.
      const int d = theLastKey.isEmpty() ? -1 : theLastKey.front().unicode();
      if (SelLength() == 0) {
        theField = this;
        QString underCaret;
        // After a click or a key coded 28 to 31, the word now under the caret is shown in the
        // normal colour and remembered, so it is not judged as the word that was left.
        if (theLastKey.isEmpty() || (d >= 28 && d <= 31)) {
          originPos = SelStart();
          getThisWord();
          SetSelTextColor(RedozUvudori_textColor);
          underCaret = thisWord;
        }
        if (theLastKey.isEmpty() || IsDelimiter(d)) {
          // The word at the caret position from before the move: typing "teh" and then a space
          // looks up "teh".
          originPos = prevSelPos;
          getThisWord();
          const QString left = thisWord;
          // Single letters are skipped, and so is a word equal to the one under the caret, which
          // is still being edited.
          if (left.size() >= 2 && !SameText(left, underCaret)) {
            if (wordSpelledWrong(left, false) && d != 8) {
              SetSelTextColor(RedozUvudori_hiliteColor);
              if (gAudibleFeedback) fw::Beep();
            } else {
              SetSelTextColor(RedozUvudori_textColor);
            }
          }
          // Puts the caret back where the user left it, since getThisWord moved the selection.
          SetSelStart(c);
          SetSelLength(0);
        }
      }
      // Clearing the key makes a later change that no key caused count as a click.
      theLastKey.clear();
      prevSelPos = SelStart();
      SetSelTextColor(RedozUvudori_textColor);
    });
  }
  Raise("RedozUvudoriTA_SelChange");
}

bool RedozUvudoriTA::Event_ConstructContextualMenu(fw::MenuItem* menu, int x, int y) {
  if (RedozUvudoriDB && menu) {
    // The word under the mouse is looked up, not the word at the caret; preCMselStart keeps the
    // caret's position.
    originPos = CharPosAtXY(x, y);
    theField = this;
    preCMselStart = SelStart();
    Quietly([] { getThisWord(); });
    QStringList items;
    if (wordSpelledWrong(thisWord, false)) {
      getSuggestions(thisWord);
      // A misspelt word with no candidates shows a single "no suggestions" item; a separator and
      // Learn always follow.
      items = RedozUvudori_wordSuggestions.isEmpty() ? QStringList{"no suggestions"} : RedozUvudori_wordSuggestions;
      items << "-" << "Learn";
    } else {
      items << "no spelling error";
    }
    for (const QString& text : items) {
      QString shown = text;
      // Names are numbered by the menu's count so each one differs, and "&" is doubled so it shows
      // literally.
      menu->Append("RedozUvudoriSpelling" + QString::number(menu->Count()), shown.replace("&", "&&"));
      menu->Item(menu->Count() - 1)->SetTag(kSpellingTag);
    }
  }
  fw::EventArgs a;
  a.item = menu;
  a.x = x;
  a.y = y;
  return Raise("RedozUvudori_ConstructContextualMenu", a);
}

bool RedozUvudoriTA::Event_ContextualMenuAction(fw::MenuItem* item) {
  // A spelling item's caption goes to RedozUvudori_CMreplace before the window sees the action.
  if (item && item->Tag() == kSpellingTag) RedozUvudori_CMreplace(item->Caption());
  fw::EventArgs a;
  a.item = item;
  if (Raise("RedozUvudori_ContextualMenuAction", a)) return true;
  // An item the window took from its menu bar runs as that menu item.
  fw::MenuBar* bar = Owner() ? Owner()->GetMenuBar() : nullptr;
  // Only untagged items are matched by name to a menu-bar item; a tagged or unmatched item is
  // reported as unhandled.
  fw::MenuItem* barItem = item && bar && item->Tag() != kSpellingTag ? bar->Child(item->Name()) : nullptr;
  return barItem && Owner()->HandleMenu(barItem);
}

const QStringList& RedozUvudoriTA::RenamedEvents() {
  static const QStringList names{fw::events::kOpen, fw::events::kKeyDown, fw::events::kSelChange,
                                 fw::events::kConstructContextualMenu, fw::events::kContextualMenuAction};
  return names;
}

void RedozUvudoriTA::RegisterKind() {
  // Later calls return at once, so the kind is registered once per process.
  static bool registered = false;
  if (registered) return;
  registered = true;
  fw::Window::RegisterControlKind("RedozUvudoriTA", [] { return std::make_unique<RedozUvudoriTA>(); });
}
