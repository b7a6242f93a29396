// The plain spell-checking text area: its events reach the window under their own names,
// the key result of the window's handler is the key's result, and without a menu handler
// the contextual menu offers the editing entries.

#include <QApplication>
#include <QKeyEvent>

#include "TestBase.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "speller/RedozUvudoriTA.h"

namespace {

class AreaWindow : public fw::Window {
 public:
  RedozUvudoriTA* area = nullptr;

 protected:
  void CreateControls() override {
    RedozUvudoriTA::RegisterKind();
    ApplyDesign({{"txtArea", "RedozUvudoriTA", "", 10, 10, 200, 80, "", true, true, "GotFocus", {}}});
    Bind(area, "txtArea");
  }
};

class RedozUvudoriTATest : public HwTest {};

void Type(fw::RectControl* c, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(c->Widget(), &press);
}

TEST_F(RedozUvudoriTATest, KeysReachTheWindowUnderTheAreasOwnName) {
  AreaWindow& w = fw::Get<AreaWindow>();
  EXPECT_EQ(w.area->ClassName(), "RedozUvudoriTA");
  w.area->SetText("");

  // Without a handler every key is typed.
  Type(w.area, Qt::Key_A, "a");
  EXPECT_EQ(w.area->Text(), "a");

  // The handler's result is the key's result: true swallows it.
  QStringList keys;
  w.area->On("RedozUvudoriTA_KeyDown", [&keys](fw::EventArgs& e) {
    keys << e.key;
    return e.key == "x";
  });
  Type(w.area, Qt::Key_X, "x");
  Type(w.area, Qt::Key_B, "b");
  EXPECT_EQ(keys, (QStringList{"x", "b"}));
  EXPECT_EQ(w.area->Text(), "ab");
}

TEST_F(RedozUvudoriTATest, ContextualMenuIsTheWindowsOrThePlainEditingOne) {
  AreaWindow& w = fw::Get<AreaWindow>();
  w.area->SetText("word");

  fw::MenuItem plain("menu", "");
  fw::EventArgs a;
  a.item = &plain;
  EXPECT_FALSE(w.area->Raise("ConstructContextualMenu", a));
  ASSERT_EQ(plain.Count(), 5);
  EXPECT_EQ(plain.Item(0)->Caption(), "Cut");
  EXPECT_EQ(plain.Item(4)->Caption(), "Select All");
  fw::EventArgs choose;
  choose.item = plain.Item(4);
  EXPECT_TRUE(w.area->Raise("ContextualMenuAction", choose));
  EXPECT_EQ(w.area->SelLength(), 4);

  // A window handler builds the menu itself and answers its own entries.
  QString chosen;
  w.area->On("RedozUvudori_ConstructContextualMenu", [](fw::EventArgs& e) {
    e.item->Append("EditCopy", "Copy");
    return true;
  });
  w.area->On("RedozUvudori_ContextualMenuAction", [&chosen](fw::EventArgs& e) {
    chosen = e.item->Name();
    return true;
  });
  fw::MenuItem own("menu", "");
  fw::EventArgs b;
  b.item = &own;
  EXPECT_TRUE(w.area->Raise("ConstructContextualMenu", b));
  ASSERT_EQ(own.Count(), 1);
  fw::EventArgs pick;
  pick.item = own.Item(0);
  EXPECT_TRUE(w.area->Raise("ContextualMenuAction", pick));
  EXPECT_EQ(chosen, "EditCopy");
}

}  // namespace
