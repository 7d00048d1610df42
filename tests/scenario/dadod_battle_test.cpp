// Dadod against a rat and a pickpocket, played through the mouse: the backpack is arranged
// while it is open, the battle starts, the scratch button is pressed and the item that may move
// in combat is moved (which uses it), turns are ended, the enemies act on their intentions, and
// the battle is won. The first turn answers its triggers in the recorded order.
#include "battle_scene.h"
#include "frontend/replacement_text.h"
#include "platform/core/log.h"
#include "practice_items.h"

namespace scenario {
namespace {

using Effect = Item2::Effect;
using ItemStatus = Item2::ItemStatusEffect::Type;

class DadodBattle : public BattleScene {
 protected:
  DadodBattle() {
    for (auto* item : {PracticeItem("Practice Sword", Effect::Type::Damage, 5, Effect::Target::enemy, {190, 190, 200, 255}),
                       PracticeItem("Practice Shield", Effect::Type::Block, 4, Effect::Target::player, {120, 90, 60, 255})}) {
      Record(item->gameObject(), journal, {Trigger::onCombatStart, Trigger::onTurnStart, Trigger::onUse});
    }
    Item2* boomerang = PracticeItem("Practice Boomerang", Effect::Type::Damage, 3, Effect::Target::enemy, {200, 140, 60, 255});
    auto movable = std::make_shared<Item2::ItemStatusEffect>();
    movable->type = ItemStatus::canBeMovedInCombat;
    movable->length = Item2::ItemStatusEffect::Length::permanent;
    boomerang->activeItemStatusEffects.push_back(movable);
    boomerang->moveArea = Item2::Area::board;  // anywhere in the bag
    Record(boomerang->gameObject(), journal, {Trigger::onCombatStart, Trigger::onTurnStart, Trigger::onUse});
  }

  ItemMovement* Item(const std::string& name) const {
    for (ItemMovement* item : ItemMovement::allItems) {
      if (Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName(name)) return item;
    }
    return nullptr;
  }

  /// The battle button labelled with the key.
  engine::GameObject& BattleButton(const std::string& key) const {
    for (ReplacementText* label : run->battleActionButtons->GetComponentsInChildren<ReplacementText>()) {
      if (label->key == key) return label->transform().parent()->gameObject();
    }
    ADD_FAILURE() << "no battle button " << key;
    return *run->battleActionButtons;
  }

  int EnemyHealth() const {
    int total = 0;
    for (const auto& enemy : harness->enemies()) total += enemy && !enemy->dead ? enemy->stats->health : 0;
    return total;
  }

  /// Moves the boomerang to the other free square of its column: the move uses it.
  void ThrowBoomerang(ItemMovement& boomerang) {
    const Vector2 from = At(boomerang);
    DragAndDrop(from, {from.x, from.y == 3 ? 2.0f : 3.0f});
  }

  std::vector<std::string> journal;
};

TEST_F(DadodBattle, ArrangesTheBagUsesAndMovesItemsAndWins) {
  engine::LogCapture log;
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}},
       {"Practice Sword", "Practice Shield", "Practice Boomerang"});
  ItemMovement* sword = Item("Practice Sword");
  ItemMovement* shield = Item("Practice Shield");
  ItemMovement* boomerang = Item("Practice Boomerang");
  ASSERT_TRUE(sword && shield && boomerang);
  // The starting objects fill the top row of the bag, left to right.
  EXPECT_EQ(At(*sword), (Vector2{-1, 3}));
  EXPECT_EQ(At(*shield), (Vector2{0, 3}));
  EXPECT_EQ(At(*boomerang), (Vector2{1, 3}));

  // Arranging while the backpack is open: the shield goes to the bottom row.
  DragAndDrop(At(*shield), {0, 1});
  EXPECT_TRUE(shield->inGrid);
  EXPECT_EQ(At(*shield), (Vector2{0, 1}));

  ClickButton(*harness->startBattleButton);
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked);
  const int heroHealth = hero->stats->health;
  int enemyHealth = EnemyHealth();

  // Pressing the scratch button attacks the targeted enemy for an action point.
  ClickButton(BattleButton("b6"));
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  EXPECT_LT(EnemyHealth(), enemyHealth);
  enemyHealth = EnemyHealth();
  // The boomerang may move in combat; moving it uses it.
  ThrowBoomerang(*boomerang);
  EXPECT_EQ(At(*boomerang), (Vector2{1, 2}));
  EXPECT_EQ(hero->AP, hero->APperTurn - 2);
  EXPECT_LT(EnemyHealth(), enemyHealth);
  // A fixed item does not move in combat.
  DragAndDrop(At(*sword), {-1, 1});
  EXPECT_EQ(At(*sword), (Vector2{-1, 3}));

  // Top row first, left to right: the sword, then the boomerang, then the shield below.
  const std::vector<std::string> firstTurn{
      Entry("Practice Sword", Trigger::onCombatStart), Entry("Practice Boomerang", Trigger::onCombatStart),
      Entry("Practice Shield", Trigger::onCombatStart), Entry("Practice Sword", Trigger::onTurnStart),
      Entry("Practice Boomerang", Trigger::onTurnStart), Entry("Practice Shield", Trigger::onTurnStart),
      Entry("Practice Boomerang", Trigger::onUse)};
  EXPECT_EQ(journal, firstTurn);

  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(RunUntilPlayerTurn(2));
  EXPECT_LT(hero->stats->health, heroHealth) << "the rat attacked as it intended";

  for (int turn = 2; turn < 12 && !harness->Won(); ++turn) {
    for (int use = 0; use < hero->APperTurn && Enemy::EnemiesAlive(); ++use) ThrowBoomerang(*boomerang);
    if (engine.RunUntil([&] { return harness->Won(); }, 1)) break;
    ClickButton(*run->endTurnButton);
    ASSERT_TRUE(engine.RunUntil(
        [&] { return harness->Won() || (flow->battlePhase == Phase::playerTurn && flow->turnNumber == turn + 1); }, 60));
  }
  EXPECT_TRUE(harness->Won());
  EXPECT_FALSE(harness->Lost());
  EXPECT_FALSE(log.Contains("Frozen in animation")) << "the hero's animations time every action";
  EXPECT_EQ(flow->battlePhase, Phase::outOfBattle);
}

}  // namespace
}  // namespace scenario
