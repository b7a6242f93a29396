#pragma once
// Menu bars are models: every window that shows a bar gets its own view of it, and the
// enabled, visible, checked and caption states of an item are shared by all views. An
// item's handler is the window method `_Name_Action`, registered with Window::OnMenu.

#include <QAction>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QMenuBar;
class QKeySequence;
class QMenu;
class QWidget;

namespace fw {

class Window;

class MenuItem {
 public:
  MenuItem(const QString& name, const QString& text, const QString& shortcut = {});
  ~MenuItem();

  QString Name() const { return mName; }
  // The caption with its access letter marked by "&"; "-" is a separator.
  QString Text() const { return mText; }
  void SetText(const QString& t);
  QString Caption() const;  // without the "&"
  QString Shortcut() const { return mShortcut; }  // as designed: "Cmd+A"; "" for none
  // The shortcut this item shows and answers ("" when an earlier item took it).
  QString EffectiveShortcut() const { return mEffectiveShortcut; }
  bool Enabled() const { return mEnabled; }
  void SetEnabled(bool e);
  bool Visible() const { return mVisible; }
  void SetVisible(bool v);
  bool Checked() const { return mChecked; }
  void SetChecked(bool c);
  bool IsSeparator() const { return mText == "-"; }
  // A text of the program's own that goes with the item.
  QString Tag() const { return mTag; }
  void SetTag(const QString& t) { mTag = t; }

  MenuItem* Append(std::unique_ptr<MenuItem> child);
  MenuItem* Append(const QString& name, const QString& text, const QString& shortcut = {});
  int Count() const { return int(mChildren.size()); }
  MenuItem* Item(int i) const;
  MenuItem* Child(const QString& name) const;  // searches the whole subtree
  MenuItem* ParentItem() const { return mParentItem; }

  // Builds a toolkit menu for a contextual use; triggered items call `chosen`.
  void Popup(QWidget* at, int x, int y, const std::function<void(MenuItem*)>& chosen);
  // Puts back the caption, the states and the tag this item and every item below it were
  // made with.
  void RestoreAsMade();

 private:
  friend class MenuBar;
  friend void Assign(MenuItem*, std::set<QString>&);
  friend void BuildMenu(MenuItem*, QMenu*, Window*);
  void SyncViews();
  QString mName, mText, mShortcut, mEffectiveShortcut, mTag;
  const QString mMadeText;
  bool mEnabled = true, mVisible = true, mChecked = false;
  std::vector<std::unique_ptr<MenuItem>> mChildren;
  MenuItem* mParentItem = nullptr;
  std::vector<QPointer<QAction>> mActions;  // one per view
};

class MenuBar {
 public:
  explicit MenuBar(const QString& name);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;
  QString Name() const { return mName; }
  MenuItem* Append(const QString& name, const QString& text);
  int Count() const { return int(mMenus.size()); }
  MenuItem* Item(int i) const;
  MenuItem* Child(const QString& name) const;
  // Gives each shortcut to the first item that carries it; later items show none.
  void AssignShortcuts();
  // Whether a key with its modifiers is the shortcut of an item of this bar, shown or
  // not, enabled or not.
  bool HoldsShortcut(const QKeySequence& keys) const;
  // A view of this bar for one window; selecting an item runs the window's handler.
  QMenuBar* MakeView(Window* w, QWidget* parent);
  // Every bar there is, each item back to the caption and states it was made with, as a
  // fresh start of the program finds them (App::ResetForTests: a test changes the shared
  // bars for none after it).
  static void RestoreAllAsMade();

 private:
  QString mName;
  std::vector<std::unique_ptr<MenuItem>> mMenus;
};

// Converts a designed shortcut ("Cmd+A", "Cmd+Shift+P") to the toolkit's form ("Ctrl+A").
QString ToolkitShortcut(const QString& designed);

}  // namespace fw
