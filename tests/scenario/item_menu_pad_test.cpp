// The item menu with a game pad: A picks an item up and a second A soon after puts it back in
// its place, which opens the item's menu, as a short tap does with a finger.
#include "cards/context_menu_button.h"
#include "cards/context_menu_manager.h"
#include "pad_scene.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;

TEST_F(PadBattle, PuttingAnItemBackAtOnceOpensItsMenu) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  input.ConnectPad(engine::GamepadKind::XInput);
  Tap(Pad::South);
  ItemMovement* buckler = Item("Oak Buckler");
  ASSERT_TRUE(StepTo({0, 1}, buckler->gameObject()) || StepTo({1, 0}, buckler->gameObject()));
  const Vector2 place = At(*buckler);
  Tap(Pad::South);
  ASSERT_EQ(run->draggingItem.get(), &buckler->gameObject());
  engine.RunSeconds(0.1f);
  Tap(Pad::South);
  SettleAction();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(At(*buckler), place);
  const ContextMenuManager& menu = *ContextMenuManager::main;
  EXPECT_EQ(menu.currentState, ContextMenuManager::State::menuOpen);
  EXPECT_EQ(menu.selectedItem.get(), buckler->myItem.get());
  EXPECT_NE(MenuButton(Command::viewCard), nullptr);
}

}  // namespace
}  // namespace scenario
