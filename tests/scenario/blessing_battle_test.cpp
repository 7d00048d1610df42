// A blessing rung up in battle, played through the mouse: Dadod's Shrine Bell, used from its item
// menu, brings a blessing that the player places beside the bell; it stays for the battle and is
// gone when the battle is won.
#include <algorithm>

#include "battle_scene.h"
#include "practice_items.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;
using InventoryPhase = GameManager::InventoryPhase;

bool IsBlessing(const Item2& item) {
  return std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::Blessing) != item.itemType.end();
}

/// The live blessings, in the bag or not.
std::vector<ItemMovement*> Blessings() {
  std::vector<ItemMovement*> found;
  for (ItemMovement* item : ItemMovement::allItems) {
    if (item->myItem && !item->myItem->destroyed && IsBlessing(*item->myItem)) found.push_back(item);
  }
  return found;
}

class BlessingBattle : public BattleScene {
 protected:
  void UseFromItsMenu(ItemMovement& item) {
    Tap(At(item));
    engine::GameObject* use = MenuButton(Command::useItem);
    ASSERT_NE(use, nullptr);
    PressButton(*use);
  }
};

TEST_F(BlessingBattle, TheShrineBellsBlessingIsPlacedBesideItAndLeavesWithTheBattle) {
  PracticeItem("Practice Hammer", Item2::Effect::Type::Damage, 30, Item2::Effect::Target::enemy, {150, 150, 160, 255});
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Shrine Bell", "Practice Hammer"});
  ItemMovement* bell = Item("Shrine Bell");
  ItemMovement* hammer = Item("Practice Hammer");
  ASSERT_TRUE(bell && hammer);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ASSERT_TRUE(Blessings().empty());

  UseFromItsMenu(*bell);
  ASSERT_TRUE(engine.RunUntil([&] { return run->inventoryPhase == InventoryPhase::specialReorganization; }, 10))
      << "the blessing waits to be placed";
  const std::vector<ItemMovement*> rung = Blessings();
  ASSERT_EQ(rung.size(), 1u);
  ItemMovement& blessing = *rung.front();
  EXPECT_EQ(blessing.myItem->displayName, "Blessing");
  const auto& heroes = blessing.myItem->validForCharacters;
  EXPECT_TRUE(heroes.empty() || std::count(heroes.begin(), heroes.end(), Character::CharacterName::Dadod))
      << "a blessing the hero may hold";
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);

  // The bell stands in the bag's top row; the square below it is free.
  const Vector2 beside = At(*bell) - Vector2{0, 1};
  // The bell's use waits on the placement, so the drop is not settled as a finished action.
  Press(At(blessing));
  Carry(beside);
  Release();
  engine.RunSeconds(0.5f);
  PressButton(*run->finishReorganizingButton);
  ASSERT_TRUE(engine.RunUntil([&] { return run->inventoryPhase != InventoryPhase::specialReorganization; }, 5));
  ASSERT_TRUE(SettleAction());
  EXPECT_TRUE(blessing.inGrid);
  EXPECT_EQ(At(blessing), beside);

  UseFromItsMenu(*hammer);
  ASSERT_TRUE(engine.RunUntil([&] { return Won() && run->afterBattleButton->activeInHierarchy(); }, 10));
  engine.RunSeconds(1);
  EXPECT_TRUE(Blessings().empty()) << "a blessing lasts for its battle only";
  EXPECT_NE(Item("Shrine Bell"), nullptr);
}

}  // namespace
}  // namespace scenario
