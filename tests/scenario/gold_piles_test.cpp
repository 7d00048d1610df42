// Gold piles lying loose in the scene "Game": a new pile flies into one already there and the
// amounts add up; a pile already on its way is never a target; the label never shows less than 0.
#include "battle_scene.h"
#include "dungeon/gold.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/object_registry.h"
#include "platform/ui/text_label.h"
#include "run/item_spawner.h"

namespace scenario {
namespace {

class GoldPiles : public BattleScene {
 protected:
  void SetUp() override { Open({Character::CharacterName::Dadod, {"Rat"}}); }

  static Gold& Pile(Vector2 at, int amount) {
    Item2* heap = DebugItemManager::main->GetItem2ByName("Gold Heap");
    auto* pile = ItemSpawner::InstantiateItemFree(heap, at)->GetComponent<Gold>();
    pile->amount = amount;
    return *pile;
  }
};

TEST_F(GoldPiles, OfThreePilesMadeInOneFrameTheLastFindsNoTargetAndTakesThemAll) {
  Pile({5, -1}, 3);
  Pile({6, -1}, 4);
  Gold& last = Pile({7, -1}, 5);
  ASSERT_TRUE(engine.RunUntil([] { return engine::FindObjectsOfType<Gold>().size() == 1; }, 5));
  EXPECT_EQ(engine::FindObjectsOfType<Gold>().front(), &last);
  EXPECT_EQ(last.amount, 12);
  engine.RunFrames(2);
  EXPECT_EQ(last.goldAmountText->text(), "12");
}

TEST_F(GoldPiles, ASinglePileStaysAndANegativeAmountShowsZero) {
  Gold& pile = Pile({6, -1}, -3);
  engine.RunSeconds(1);
  ASSERT_EQ(engine::FindObjectsOfType<Gold>().size(), 1u);
  EXPECT_EQ(pile.amount, -3);
  EXPECT_EQ(pile.goldAmountText->text(), "0");
}

}  // namespace
}  // namespace scenario
