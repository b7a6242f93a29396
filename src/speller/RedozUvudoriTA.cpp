#include "speller/RedozUvudoriTA.h"

#include <memory>

#include "framework/Menu.h"
#include "framework/Window.h"

namespace {
struct Renaming {
  const char* from;
  const char* to;
};
constexpr Renaming kRenamings[] = {
    {"Open", "RedozUvudoriTA_Open"},
    {"KeyDown", "RedozUvudoriTA_KeyDown"},
    {"SelChange", "RedozUvudoriTA_SelChange"},
    {"ConstructContextualMenu", "RedozUvudori_ConstructContextualMenu"},
    {"ContextualMenuAction", "RedozUvudori_ContextualMenuAction"},
};
}  // namespace

RedozUvudoriTA::RedozUvudoriTA() {
  for (const Renaming& r : kRenamings) {
    const QString to = r.to;
    // Nothing attached under the own name gives false: the key goes on as usual.
    On(r.from, [this, to](fw::EventArgs& args) { return Raise(to, args); });
  }
  // The contextual menu: the window's entries when it builds the menu, else the plain
  // area's editing entries, carried out here.
  On("ConstructContextualMenu", [this](fw::EventArgs& args) {
    const bool handled = Raise("RedozUvudori_ConstructContextualMenu", args);
    if (!IsWired("RedozUvudori_ConstructContextualMenu") && args.item) {
      args.item->Append("RedozUvudoriTACut", "Cu&t");
      args.item->Append("RedozUvudoriTACopy", "&Copy");
      args.item->Append("RedozUvudoriTAPaste", "&Paste");
      args.item->Append("RedozUvudoriTASeparator", "-");
      args.item->Append("RedozUvudoriTASelectAll", "Select &All");
    }
    return handled;
  });
  On("ContextualMenuAction", [this](fw::EventArgs& args) {
    if (Raise("RedozUvudori_ContextualMenuAction", args)) return true;
    const QString name = args.item ? args.item->Name() : QString();
    if (name == "RedozUvudoriTACut") Cut();
    else if (name == "RedozUvudoriTACopy") Copy();
    else if (name == "RedozUvudoriTAPaste") Paste();
    else if (name == "RedozUvudoriTASelectAll") SelectAll();
    else return false;
    return true;
  });
}

const QStringList& RedozUvudoriTA::RenamedEvents() {
  static const QStringList names = [] {
    QStringList l;
    for (const Renaming& r : kRenamings) l << r.from;
    return l;
  }();
  return names;
}

QString RedozUvudoriTA::OwnEventName(const QString& textAreaEvent) {
  for (const Renaming& r : kRenamings)
    if (textAreaEvent == r.from) return r.to;
  return textAreaEvent;
}

void RedozUvudoriTA::RegisterKind() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  fw::Window::RegisterControlKind("RedozUvudoriTA", [] { return std::make_unique<RedozUvudoriTA>(); });
}
