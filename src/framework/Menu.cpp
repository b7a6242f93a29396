/*
 * Keeps menus as a tree of MenuItem models and builds toolkit menus from them. A MenuBar or a
 * parent item owns each item, and each item records one QAction per view it appears in. The
 * setters store the new state and then SyncViews pushes it to every live action, so all windows
 * built from one bar stay alike. MakeView first settles each item's effective shortcut through
 * AssignShortcuts, then BuildMenu recurses through the tree, which MakeAction reads. Every MenuBar
 * registers itself in a static list, so RestoreAllAsMade can reset them all. Choosing an item in a
 * view dispatches the window's HandleMenu through App.
 */
#include "framework/Menu.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <set>

#include "framework/App.h"
#include "framework/Errors.h"
#include "framework/EventYield.h"
#include "framework/Window.h"

namespace fw {

// The replacements ignore case, so "cmd+shift+p" becomes "Ctrl+shift+p". Blank input gives an
// empty string, which callers treat as no shortcut.
QString ToolkitShortcut(const QString& designed) {
  QString s = designed.trimmed();
  if (s.isEmpty()) return {};
  s.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
  s.replace("Command+", "Ctrl+", Qt::CaseInsensitive);
  s.replace("Option+", "Alt+", Qt::CaseInsensitive);
  return s;
}

MenuItem::MenuItem(const QString& name, const QString& text, const QString& shortcut)
    : mName(name), mText(text), mShortcut(shortcut), mEffectiveShortcut(shortcut), mMadeText(text) {}

MenuItem::~MenuItem() {
  for (auto& a : mActions)
    if (a) a->deleteLater();
}

// "&&" is parked on a placeholder so that a literal ampersand survives the removal of the access
// marks. For example, "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", and
// finally "Save & Quit".
QString MenuItem::Caption() const {
  QString c = mText;
  c.replace("&&", "\x01");
  c.remove('&');
  c.replace("\x01", "&");
  return c;
}

void MenuItem::SetText(const QString& t) {
  mText = t;
  SyncViews();
}

void MenuItem::SetEnabled(bool e) {
  mEnabled = e;
  SyncViews();
}

void MenuItem::SetVisible(bool v) {
  mVisible = v;
  SyncViews();
}

void MenuItem::SetChecked(bool c) {
  mChecked = c;
  SyncViews();
}

// QPointer turns null when the toolkit deletes an action, so views that are gone are skipped.
// Checkability follows mChecked, so an unchecked item's action also becomes uncheckable.
void MenuItem::SyncViews() {
  for (auto& a : mActions) {
    if (!a) continue;
    a->setEnabled(mEnabled);
    a->setVisible(mVisible);
    // A separator's "-" only marks it as one: its view carries no text, or the toolkit
    // draws the "-" beside the line.
    if (a->isSeparator()) continue;
    a->setText(mText);
    a->setCheckable(mChecked);
    a->setChecked(mChecked);
  }
}

// The caption comes back from mMadeText, which SetText never changes. Shortcuts are left as they
// are.
void MenuItem::RestoreAsMade() {
  mText = mMadeText;
  mEnabled = true;
  mVisible = true;
  mChecked = false;
  mTag.clear();
  SyncViews();
  for (auto& c : mChildren) c->RestoreAsMade();
}

// The item takes ownership of the child. The returned pointer stays valid while this item lives,
// because the vector moves only the unique_ptrs and never the items themselves.
MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> child) {
  child->mParentItem = this;
  mChildren.push_back(std::move(child));
  return mChildren.back().get();
}

MenuItem* MenuItem::Append(const QString& name, const QString& text, const QString& shortcut) {
  return Append(std::make_unique<MenuItem>(name, text, shortcut));
}

// An index outside [0, Count()) throws, naming both the index and this item's name.
MenuItem* MenuItem::Item(int i) const {
  if (i < 0 || i >= Count()) throw OutOfBoundsException(QString("Menu item %1 of %2").arg(i).arg(mName));
  return mChildren[size_t(i)].get();
}

// Searches depth-first in pre-order, and the first match wins when names repeat. This item itself
// is never matched.
MenuItem* MenuItem::Child(const QString& name) const {
  for (const auto& c : mChildren) {
    if (c->Name() == name) return c.get();
    if (MenuItem* found = c->Child(name)) return found;
  }
  return nullptr;
}

void BuildMenu(MenuItem* item, QMenu* menu, Window* w);

// The action is parented to the menu that holds it, and it becomes checkable only when the item is
// already checked. The toolkit receives the effective shortcut, not the designed one.
static QAction* MakeAction(MenuItem* item, QWidget* parent, Window* w) {
  auto* a = new QAction(item->Text(), parent);
  a->setObjectName(item->Name());
  if (!item->EffectiveShortcut().isEmpty()) a->setShortcut(QKeySequence(ToolkitShortcut(item->EffectiveShortcut())));
  a->setEnabled(item->Enabled());
  a->setVisible(item->Visible());
  if (item->Checked()) {
    a->setCheckable(true);
    a->setChecked(true);
  }
  if (w) {
    // The action is the connection's context, so the handler goes away with the action. The lambda
    // captures w and item as raw pointers.
    QObject::connect(a, &QAction::triggered, a, [w, item] {
      // A menu item chosen while a job yields (by the desktop's accessibility interface:
      // the mouse and keys are dropped before they reach a menu) is dropped as well.
      if (UserCommandsHeld()) return;
      // A closed window's bar, still there until the window is deleted, runs nothing.
      if (w->IsClosed()) return;
      App::Instance().Dispatch([w, item] { return w->HandleMenu(item); });
    });
  }
  return a;
}

// The menu is a window of its own, without a parent widget: so the accessibility interface
// lists it under the application, and a screen reader can read its items and choose one.
// An item chosen there is triggered while the menu stays open (the mouse and the keys
// close it first): the menu is closed either way, and the choice runs once it has closed.
void MenuItem::Popup(QWidget* at, int x, int y, const std::function<void(MenuItem*)>& chosen) {
  // Only the caption and the enabled state are carried over, and items with children appear as
  // plain entries. The variable picked is captured by reference, so it is read only after exec
  // returns. As a result, chosen always runs once the menu is closed.
  QMenu menu;
  MenuItem* picked = nullptr;
  for (const auto& c : mChildren) {
    if (c->IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(c->Text());
    a->setEnabled(c->Enabled());
    MenuItem* item = c.get();
    QObject::connect(a, &QAction::triggered, &menu, [item, &picked, &menu] {
      picked = item;
      menu.hide();
    });
  }
  // Without a widget, x and y are taken as screen coordinates.
  menu.exec(at ? at->mapToGlobal(QPoint(x, y)) : QPoint(x, y));
  if (picked) chosen(picked);
}

namespace {

// Every bar there is.
std::vector<MenuBar*>& Bars() {
  // A function-local static, filled by the MenuBar constructor and emptied by its destructor.
  static std::vector<MenuBar*> bars;
  return bars;
}

}  // namespace

MenuBar::MenuBar(const QString& name) : mName(name) { Bars().push_back(this); }

// Removes this bar from the registry, so RestoreAllAsMade never touches a destroyed bar.
MenuBar::~MenuBar() { Bars().erase(std::remove(Bars().begin(), Bars().end(), this), Bars().end()); }

void MenuBar::RestoreAllAsMade() {
  for (MenuBar* bar : Bars())
    for (auto& m : bar->mMenus) m->RestoreAsMade();
}

MenuItem* MenuBar::Append(const QString& name, const QString& text) {
  mMenus.push_back(std::make_unique<MenuItem>(name, text));
  return mMenus.back().get();
}

MenuItem* MenuBar::Item(int i) const {
  if (i < 0 || i >= Count()) throw OutOfBoundsException(QString("Menu %1 of %2").arg(i).arg(mName));
  return mMenus[size_t(i)].get();
}

MenuItem* MenuBar::Child(const QString& name) const {
  for (const auto& m : mMenus) {
    if (m->Name() == name) return m.get();
    if (MenuItem* found = m->Child(name)) return found;
  }
  return nullptr;
}

// Walks the tree in pre-order with one set shared by the whole walk. Keys are compared in toolkit
// form and in upper case, so "Cmd+s" and "Ctrl+S" collide. With two items on "Cmd+S", the first
// keeps it and the second's effective shortcut is cleared. An item with no designed shortcut is
// left untouched.
void Assign(MenuItem* item, std::set<QString>& taken) {
  for (int i = 0; i < item->Count(); ++i) {
    MenuItem* c = item->Item(i);
    QString key = ToolkitShortcut(c->Shortcut()).toUpper();
    if (!key.isEmpty()) {
      if (taken.count(key)) {
        c->mEffectiveShortcut.clear();
      } else {
        taken.insert(key);
        c->mEffectiveShortcut = c->Shortcut();
      }
    }
    Assign(c, taken);
  }
}

// Compares designed shortcuts as key sequences, so a shortcut withheld by Assign still counts
// here.
static bool SubtreeHolds(const MenuItem* item, const QKeySequence& keys) {
  for (int i = 0; i < item->Count(); ++i) {
    const MenuItem* c = item->Item(i);
    const QString designed = ToolkitShortcut(c->Shortcut());
    if (!designed.isEmpty() && QKeySequence(designed) == keys) return true;
    if (SubtreeHolds(c, keys)) return true;
  }
  return false;
}

bool MenuBar::HoldsShortcut(const QKeySequence& keys) const {
  for (const auto& m : mMenus)
    if (SubtreeHolds(m.get(), keys)) return true;
  return false;
}

// One set serves the whole bar, so a shortcut taken in an earlier menu is withheld from every
// later menu too.
void MenuBar::AssignShortcuts() {
  std::set<QString> taken;
  for (auto& m : mMenus) Assign(m.get(), taken);
}

// Each child's view is appended to its mActions. For an item with children, that view is the
// submenu's menuAction, which receives the enabled and visible state but no shortcut or check.
void BuildMenu(MenuItem* item, QMenu* menu, Window* w) {
  for (int i = 0; i < item->Count(); ++i) {
    MenuItem* c = item->Item(i);
    if (c->IsSeparator()) {
      QAction* sep = menu->addSeparator();
      c->mActions.push_back(sep);
      continue;
    }
    if (c->Count() > 0) {
      QMenu* sub = menu->addMenu(c->Text());
      sub->setObjectName(c->Name());
      c->mActions.push_back(sub->menuAction());
      sub->menuAction()->setEnabled(c->Enabled());
      sub->menuAction()->setVisible(c->Visible());
      BuildMenu(c, sub, w);
      continue;
    }
    QAction* a = MakeAction(c, menu, w);
    menu->addAction(a);
    c->mActions.push_back(a);
  }
}

// Shortcuts are assigned again for every view. Each call adds one more action to every item, and
// SyncViews later updates all of them. Turning off the native menu bar keeps the bar inside the
// window's own widget.
QMenuBar* MenuBar::MakeView(Window* w, QWidget* parent) {
  AssignShortcuts();
  auto* view = new QMenuBar(parent);
  view->setNativeMenuBar(false);
  view->setObjectName(mName);
  for (auto& m : mMenus) {
    QMenu* menu = view->addMenu(m->Text());
    menu->setObjectName(m->Name());
    m->mActions.push_back(menu->menuAction());
    menu->menuAction()->setEnabled(m->Enabled());
    menu->menuAction()->setVisible(m->Visible());
    BuildMenu(m.get(), menu, w);
  }
  return view;
}

}  // namespace fw
