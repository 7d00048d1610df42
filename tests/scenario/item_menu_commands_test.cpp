// The item menu's commands in the scene "Game", played through scripted touches and the mouse:
// an owned item sold to the merchant from its menu, a summoned pet recalled from its menu, a
// finger that slides off an item opening nothing, and a second finger turning the carried item.
#include <cmath>

#include "battle_scene.h"
#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_manager.h"
#include "heroes/combat_pet.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/pet_item2.h"
#include "platform/core/templates.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;
using MenuState = ContextMenuManager::State;

class ItemMenuCommands : public BattleScene {
 protected:
  static ContextMenuManager& Menu() { return *ContextMenuManager::main; }

  /// An item the hero carries in the bag.
  static ItemMovement* OwnedItemInTheBag() {
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid && item->myItem && item->myItem->isOwned && !item->myItem->destroyed) return item;
    }
    return nullptr;
  }
};

TEST_F(ItemMenuCommands, AnOwnedItemIsSoldToTheMerchantFromItsMenu) {
  Open({Character::CharacterName::Dadod, {}});
  engine::GameObject* room = engine::GameObject::Create("MerchantRoom");
  auto* event = room->AddComponent<DungeonEvent>();
  engine::GameObject* made = engine::Instantiate(std::string("Merchant"), {6, -2, -2.5f}, 0, &room->transform());
  Store* store = made->GetComponent<Store>();
  ASSERT_NE(store, nullptr);
  store->dungeonEvent = event;
  engine.RunFrames(2);
  ItemMovement* item = OwnedItemInTheBag();
  ASSERT_NE(item, nullptr);
  const int gold = run->goldAmount;

  Tap(At(*item));
  ASSERT_EQ(Menu().currentState, MenuState::menuOpen);
  engine::GameObject* sell = MenuButton(Command::sellItem);
  ASSERT_NE(sell, nullptr) << "the merchant buys what the hero owns";
  ClickButton(*sell);
  engine.RunSeconds(0.5f);
  EXPECT_GT(run->goldAmount, gold);
  EXPECT_FALSE(item->inGrid && item->myItem && !item->myItem->destroyed && item->myItem->isOwned) << "the item is sold";
  EXPECT_EQ(Menu().currentState, MenuState::noMenu);
  EXPECT_FALSE(Menu().contextMenu) << "the window closes with the command";
}

TEST_F(ItemMenuCommands, ASummonedPetIsRecalledFromItsMenu) {
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}});
  ItemMovement* toad = Item("Mossback Toad");
  ASSERT_NE(toad, nullptr);
  PetItem2* pet = toad->GetComponent<PetItem2>();
  ASSERT_NE(pet, nullptr);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));

  // Before it is out the menu offers no recall; pressing the item the menu stands for summons it.
  Tap(At(*toad));
  EXPECT_EQ(MenuButton(Command::recallPet), nullptr);
  Press(At(*toad));
  Release();
  SettleAction();
  ASSERT_TRUE(pet->combatPet);

  Tap(At(*toad));
  engine::GameObject* recall = MenuButton(Command::recallPet);
  ASSERT_NE(recall, nullptr) << "a pet that is out can be recalled";
  ClickButton(*recall);
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(pet->combatPet);
  EXPECT_TRUE(CombatPet::GetLivePets().empty());
}

TEST_F(ItemMenuCommands, AFingerThatSlidesOffTheItemOpensNoMenu) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  ItemMovement* item = Item("Rusty Cleaver");
  ASSERT_NE(item, nullptr);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int ap = hero->AP;

  input.PressPointer(Screen(At(*item)));
  engine.RunFrames(2);
  input.MovePointer(Screen(At(*item)) + Vector2{24, 0});
  engine.RunFrames(2);
  input.MovePointer(Screen(At(*item)));  // back over the item, as a hesitating finger does
  engine.RunFrames(2);
  Release();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Menu().currentState, MenuState::noMenu);
  EXPECT_FALSE(Menu().contextMenu);
  EXPECT_EQ(hero->AP, ap) << "nothing was used";

  // A clean tap opens it.
  Tap(At(*item));
  EXPECT_EQ(Menu().currentState, MenuState::menuOpen);
  EXPECT_EQ(Menu().selectedItem.get(), item->myItem.get());
}

TEST_F(ItemMenuCommands, ASecondFingerTurnsTheCarriedItem) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  ItemMovement* item = Item("Oak Buckler");
  ASSERT_NE(item, nullptr);
  const Vector2 from = At(*item);
  Press(from);
  Carry(from + Vector2{0, -3});
  ASSERT_EQ(run->draggingItem.get(), &item->gameObject());
  const float before = item->transform().rotationZ();

  input.BeginTouch(1, Screen({-8, 4}));
  engine.RunFrames(2);
  input.EndTouch(1);
  engine.RunFrames(2);
  const float turned = std::fmod(item->transform().rotationZ() - before + 360.0f, 360.0f);
  EXPECT_NEAR(turned, 90, 0.01f);
  Release();
  SettleAction();
}

}  // namespace
}  // namespace scenario
