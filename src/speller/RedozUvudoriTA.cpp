#include "speller/RedozUvudoriTA.h"

#include <memory>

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
    // Nothing attached under the own name gives false: the key or menu goes on as usual.
    On(r.from, [this, to](fw::EventArgs& args) { return Raise(to, args); });
  }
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
