// Dadod against a rat and a pickpocket with his own starting bag, played through the mouse: the
// backpack is arranged while it is open, the battle starts, the scratch button is pressed and the
// skipping stone, which may move in combat, is thrown across the bag (which uses it), turns are
// ended, the enemies act on their intentions, and the battle is won. The first turn answers its
// triggers in the recorded order.
#include "battle_scene.h"
#include "frontend/replacement_text.h"
#include "platform/core/log.h"
#include "practice_items.h"

namespace scenario {
namespace {

class DadodBattle : public BattleScene {
 protected:

  /// Throws the stone between its two squares of the middle row: the move uses it.
  void ThrowStone(ItemMovement& stone) {
    const Vector2 from = At(stone);
    DragAndDrop(from, {from.x == 0 ? 1.0f : 0.0f, 2});
  }

  std::vector<std::string> journal;
};

TEST_F(DadodBattle, ArrangesHisOwnBagUsesAndMovesItemsAndWins) {
  engine::LogCapture log;
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
  ItemMovement* cleaver = Item("Rusty Cleaver");
  ItemMovement* buckler = Item("Oak Buckler");
  ItemMovement* tonic = Item("Red Tonic");
  ItemMovement* stone = Item("Skipping Stone");
  ItemMovement* whetstone = Item("Whetstone");
  ASSERT_TRUE(cleaver && buckler && tonic && stone && whetstone);
  // The starting objects fill the bag top row first, left to right; the cleaver is two squares tall.
  EXPECT_EQ(At(*cleaver), (Vector2{-1, 2.5f}));
  EXPECT_EQ(At(*buckler), (Vector2{0, 3}));
  EXPECT_EQ(At(*tonic), (Vector2{1, 3}));
  EXPECT_EQ(At(*stone), (Vector2{0, 2}));
  EXPECT_EQ(At(*whetstone), (Vector2{1, 2}));
  for (ItemMovement* item : {cleaver, buckler, tonic, stone, whetstone}) {
    Record(item->gameObject(), journal, {Trigger::onCombatStart, Trigger::onTurnStart, Trigger::onUse});
  }

  // Arranging while the backpack is open: the buckler goes to the bottom row and the whetstone
  // takes its place, where it sharpens both the cleaver and the stone beside it.
  DragAndDrop(At(*buckler), {0, 1});
  DragAndDrop(At(*whetstone), {0, 3});
  EXPECT_TRUE(buckler->inGrid && whetstone->inGrid);
  EXPECT_EQ(At(*buckler), (Vector2{0, 1}));
  EXPECT_EQ(At(*whetstone), (Vector2{0, 3}));

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked);
  const int heroHealth = hero->stats->health;
  int enemyHealth = EnemyHealth();
  const auto sharpened = [](const ItemMovement& weapon) { return weapon.myItem->appliedModifiers.size(); };
  EXPECT_EQ(sharpened(*cleaver), 1u);
  EXPECT_EQ(sharpened(*stone), 1u);

  // Pressing the scratch button attacks the targeted enemy for an action point.
  ClickButton(BattleButton("b6"));
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  EXPECT_LT(EnemyHealth(), enemyHealth);
  enemyHealth = EnemyHealth();
  // The stone may move in combat; moving it uses it.
  ThrowStone(*stone);
  EXPECT_EQ(At(*stone), (Vector2{1, 2}));
  EXPECT_EQ(sharpened(*stone), 0u) << "the whetstone is out of reach";
  EXPECT_EQ(hero->AP, hero->APperTurn - 2);
  EXPECT_LT(EnemyHealth(), enemyHealth);
  // A fixed item does not move in combat.
  DragAndDrop(At(*cleaver), {1, 1.5f});
  EXPECT_EQ(At(*cleaver), (Vector2{-1, 2.5f}));

  // Top row first, left to right (the cleaver by its upper square), then the middle and bottom rows.
  std::vector<std::string> firstTurn;
  for (Trigger kind : {Trigger::onCombatStart, Trigger::onTurnStart}) {
    for (const char* item : {"Rusty Cleaver", "Whetstone", "Red Tonic", "Skipping Stone", "Oak Buckler"}) {
      firstTurn.push_back(Entry(item, kind));
    }
  }
  firstTurn.push_back(Entry("Skipping Stone", Trigger::onUse));
  EXPECT_EQ(journal, firstTurn);

  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(RunUntilPlayerTurn(2));
  EXPECT_LT(hero->stats->health, heroHealth) << "the rat attacked as it intended";

  for (int turn = 2; turn < 12 && !Won(); ++turn) {
    for (int use = 0; use < hero->APperTurn && Enemy::EnemiesAlive(); ++use) ThrowStone(*stone);
    if (engine.RunUntil([&] { return Won(); }, 1)) break;
    ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
  }
  EXPECT_TRUE(Won());
  EXPECT_FALSE(Lost());
  EXPECT_FALSE(log.Contains("Frozen in animation")) << "the hero's animations time every action";
  EXPECT_EQ(flow->battlePhase, Phase::outOfBattle);

  // The rewards: the banner, and the after-battle button, whose first press spends the rat's
  // and the pickpocket's experience on a level.
  ASSERT_TRUE(engine.RunUntil([&] { return run->afterBattleButton->activeInHierarchy(); }, 5));
  EXPECT_EQ(run->announcements.back(), "gm12");
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::notInteractable);
  EXPECT_FALSE(run->buttonPressed);
  const auto label = [&] { return run->afterBattleButton->GetComponentInChildren<ReplacementText>(true)->key; };
  EXPECT_EQ(label(), "gm13");
  ClickButton(*run->afterBattleButton);
  EXPECT_EQ(hero->level, 0);
  EXPECT_EQ(label(), "gm14");
}

// A blow at an enemy covered in spikes hurts the hero in the middle of his swing: the hurt's
// flinch ends the action as the swing would have, so the turn goes on at once.
TEST_F(DadodBattle, ABlowThatHurtsTheHeroEndsWithHisFlinch) {
  engine::LogCapture log;
  Open({Character::CharacterName::Dadod, {"Thorn Sprite"}});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const Status& sprite = *enemies().front()->stats;
  // The sprite grows its spikes on one of its turns.
  for (int turn = 2; !sprite.GetStatusEffectOfType(StatusEffect::Type::spikes) && turn < 8; ++turn) ASSERT_TRUE(EndTurnUntilTurn(turn));
  ASSERT_TRUE(sprite.GetStatusEffectOfType(StatusEffect::Type::spikes));
  const int health = hero->stats->health;
  const int ap = hero->AP;
  Use(*Item("Rusty Cleaver"));
  EXPECT_LT(hero->stats->health, health) << "the spikes hurt the hero";
  EXPECT_EQ(hero->AP, ap - 1);
  EXPECT_FALSE(log.Contains("Frozen in animation")) << "the action waited for an end its animation never reached";
  EXPECT_EQ(flow->battlePhase, Phase::playerTurn);
}

}  // namespace
}  // namespace scenario
