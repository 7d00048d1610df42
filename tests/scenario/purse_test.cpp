// The purse of the scene "Game": changes float "+n" / "-n" beside the gold and play "gold"; the
// purse never goes below 0; a gain is refused while any item carries cannotGainGold; the battle's
// stone drop grows surer with every reward without a stone.
#include "battle_scene.h"
#include "heroes/debug_item_manager.h"
#include "platform/ui/text_label.h"
#include "run/item_spawner.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

// Each test starts from a fresh battle against one Rat. The helpers read the scene itself, so the
// tests check what is shown and spawned as well as the stored number.
class Purse : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {"Rat"}});
    sounds = &SoundsHeard::On(*SoundManager::main);
  }

  // Collects the texts of the canvas's direct children whose names begin with the prefix, in child
  // order, which is why the tests can expect "-10" before "+7". An empty result means no indicator
  // is left.
  static std::vector<std::string> Indicators() {
    std::vector<std::string> texts;
    engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
    for (int i = 0; i < canvas->transform().childCount(); ++i) {
      engine::GameObject& child = canvas->transform().GetChild(i)->gameObject();
      if (child.name.starts_with("GoldIndicator")) texts.push_back(child.GetComponentInChildren<engine::TextLabel>(true)->text());
    }
    return texts;
  }

  static int Stones() {
    int count = 0;
    for (const Item2* item : Item2::allItems) count += item->displayName == "STRAY MANA PEBBLE";
    return count;
  }

  SoundsHeard* sounds = nullptr;
};

TEST_F(Purse, ChangesFloatBesideTheGoldAndThePurseNeverGoesBelowZero) {
  run->goldAmount = 4;
  run->ChangeGold(0);
  EXPECT_TRUE(Indicators().empty());
  EXPECT_EQ(sounds->Effects("gold"), 0);
  EXPECT_EQ(run->goldText->text(), "4");

  // The purse holds 4, so only 4 can be lost, yet the indicator shows the requested -10.
  run->ChangeGold(-10);
  EXPECT_EQ(run->goldAmount, 0);
  EXPECT_EQ(run->goldText->text(), "0");
  EXPECT_EQ(Indicators(), (std::vector<std::string>{"-10"}));
  EXPECT_EQ(sounds->Effects("gold"), 1);
  // Counting starts again from the clamped 0: the result is 7, not 4 - 10 + 7 = 1, so no debt is
  // carried over.
  run->ChangeGold(7);
  EXPECT_EQ(run->goldAmount, 7);
  EXPECT_EQ(Indicators(), (std::vector<std::string>{"-10", "+7"}));
  engine.RunSeconds(0.5f);
  const engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  for (int i = 0; i < canvas->transform().childCount(); ++i) {
    const engine::Transform* child = canvas->transform().GetChild(i);
    if (child->gameObject().name.starts_with("GoldIndicator")) {
      EXPECT_LT(child->position().y, run->goldText->transform().position().y) << "the indicator drifts down";
    }
  }
  engine.RunSeconds(2);
  EXPECT_TRUE(Indicators().empty()) << "indicators remove themselves";
}

TEST_F(Purse, AGainIsRefusedWhileAnyItemCarriesCannotGainGoldEvenOutsideTheBag) {
  // The item is spawned free and never dragged into the bag, so the refusal cannot depend on it
  // being packed.
  engine::GameObject* outside = ItemSpawner::InstantiateItemFree(&DebugItemManager::main->GetItem2ByName("Bone Dagger")->gameObject());
  outside->transform().SetPosition({6, -2, 0});
  auto refusal = std::make_shared<Item2::ItemStatusEffect>();
  refusal->type = Item2::ItemStatusEffect::Type::cannotGainGold;
  refusal->length = Item2::ItemStatusEffect::Length::permanent;
  refusal->num = 1;
  outside->GetComponent<Item2>()->activeItemStatusEffects.push_back(refusal);
  run->goldAmount = 5;
  run->ChangeGold(3);
  EXPECT_EQ(run->goldAmount, 5);
  EXPECT_TRUE(Indicators().empty());
  run->ChangeGold(-2);
  EXPECT_EQ(run->goldAmount, 3) << "a loss still counts";
}

TEST_F(Purse, AStoneDropsSurelyAfterTwoRewardsWithoutOneAndTheBattleGoldIsFourToSix) {
  ASSERT_EQ(run->turnsSinceStone, 2);
  int stonesSeen = Stones();
  // The drop is partly chance, so many rewards run in a row. The counter and the gold carry over,
  // hence the comparison with the values read before each reward.
  for (int reward = 0; reward < 40; ++reward) {
    const int before = run->turnsSinceStone;
    const int gold = run->goldAmount;
    run->SpawnGoldAndMana();
    EXPECT_GE(run->goldAmount - gold, 4);
    EXPECT_LE(run->goldAmount - gold, 6);
    // A drop sets the counter to 3 and a miss lowers it by one. From the starting 2, a miss gives
    // 1, and the next reward must then drop a stone; after a drop, two misses (3 to 2 to 1) can
    // pass first.
    const bool dropped = run->turnsSinceStone == 3;
    if (before <= 1) {
      EXPECT_TRUE(dropped) << "reward " << reward;
    }
    if (dropped) {
      EXPECT_EQ(Stones(), stonesSeen + 1) << "the one non-standard common stone";
      // Read afresh so that one wrong count does not fail every later drop too.
      stonesSeen = Stones();
    } else {
      EXPECT_EQ(run->turnsSinceStone, before - 1);
    }
  }
}

}  // namespace
}  // namespace scenario
