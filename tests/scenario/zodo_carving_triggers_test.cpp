// Zodo's carvings that answer other moments than their own play, through the mouse: a carving
// strikes again when another is played beside it, one guards when the board is cleared, one left
// in the hand guards when the turn ends, and one makes the rest of the turn's carvings free.
#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "heroes/carving.h"
#include "heroes/debug_item_manager.h"
#include "heroes/zodo.h"

namespace scenario {
namespace {

class ZodoCarvingTriggers : public BattleScene {
 protected:
  Zodo& Deck() const { return *Zodo::main; }

  /// Opens a battle against the golem with a deck of these carvings only.
  void OpenWithDeck(std::initializer_list<const char*> names) {
    Open({Character::CharacterName::Zodo, {"Moss Golem"}});
    Deck().RemoveAllCarvings();
    for (const char* name : names) {
      const engine::GameObject* carving = DebugItemManager::main->GetItemByName(name);
      ASSERT_NE(carving, nullptr) << name;
      Deck().AddCarvingToDeck(*carving);
    }
  }

  /// The energy the hand's carving of that name asks to be played.
  int PlayCost(const char* name) const {
    ItemMovement* carving = InHand(name);
    return carving ? Item2::GetCurrentCost(Item2::Cost::Type::energy, carving->GetComponent<Carving>()->summoningCosts) : -1;
  }

  /// The hand's carving of that name, or none.
  ItemMovement* InHand(const char* name) const {
    for (const auto& card : Deck().drawnCarvings) {
      if (card && Item2::GetDisplayName(card->name) == Item2::GetDisplayName(name)) return card->GetComponent<ItemMovement>();
    }
    return nullptr;
  }

  /// Drags the hand's carving onto the square and lets its effects resolve.
  void Play(const char* name, Vector2 square) {
    ItemMovement* carving = InHand(name);
    ASSERT_NE(carving, nullptr) << name;
    DragAndDrop(At(*carving), square);
    engine.RunSeconds(1);
    EXPECT_TRUE(carving->inGrid) << name;
  }

  [[nodiscard]] static bool Free(Vector2 at) {
    return std::any_of(GridSquare::allGrids.begin(), GridSquare::allGrids.end(), [&](const GridSquare* square) {
      return !square->containsItem && (Vector2(square->transform().position()) - at).magnitude() < 0.01f;
    });
  }

  [[nodiscard]] static Vector2 AnyFree() {
    for (const GridSquare* square : GridSquare::allGrids) {
      if (!square->containsItem) return square->transform().position();
    }
    return {};
  }

  /// Two free squares side by side and a third touching neither.
  [[nodiscard]] static std::optional<std::array<Vector2, 3>> Squares() {
    for (const GridSquare* square : GridSquare::allGrids) {
      const Vector2 left = square->transform().position();
      const Vector2 right = left + Vector2{1, 0};
      if (!Free(left) || !Free(right)) continue;
      for (const GridSquare* other : GridSquare::allGrids) {
        const Vector2 apart = other->transform().position();
        if (Free(apart) && (apart - left).magnitude() > 1.5f && (apart - right).magnitude() > 1.5f) {
          return std::array{left, right, apart};
        }
      }
    }
    return std::nullopt;
  }
};

TEST_F(ZodoCarvingTriggers, ANeighbourPlayedBesideStrikesAgainAndTheClearAndTheTurnsEndGuard) {
  OpenWithDeck({"Kindred Carving", "Reed Carving", "Acorn Carving", "Tide Carving", "Hearth Carving"});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);  // the draw's flights land
  ASSERT_EQ(Deck().drawnCarvings.size(), 5u) << "the whole deck is the first hand";
  const auto squares = Squares();
  ASSERT_TRUE(squares);
  const auto [left, right, apart] = *squares;

  int health = EnemyHealth();
  Play("Kindred Carving", left);
  EXPECT_EQ(EnemyHealth(), health - 2) << "played alone it strikes once";
  health = EnemyHealth();
  Play("Reed Carving", right);
  EXPECT_EQ(EnemyHealth(), health - 2 - 3) << "the reed strikes, and the kindred beside it strikes again";

  // The tide pays for itself and one point more, which the clear button needs.
  const int points = hero->AP;
  Play("Tide Carving", apart);
  EXPECT_EQ(hero->AP, points + 1);
  Play("Acorn Carving", AnyFree());

  // Clearing the board discards the played carvings; the acorn guards as it goes.
  const int armor = hero->stats->armor;
  ClickButton(BattleButton("b16"));
  engine.RunSeconds(2);
  EXPECT_FALSE(Deck().ThereIsAPlayedCarving());
  EXPECT_EQ(hero->stats->armor, armor + 2);

  // The hearth, never played, guards when the turn ends and the hand is discarded.
  ASSERT_NE(InHand("Hearth Carving"), nullptr);
  const int cleared = hero->stats->armor;
  int most = cleared;
  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(engine.RunUntil([&] {
    most = std::max(most, hero->stats->armor);
    return Lost() || (flow->battlePhase == Phase::playerTurn && flow->turnNumber == 2);
  }, 60));
  EXPECT_EQ(most, cleared + 2);
}

TEST_F(ZodoCarvingTriggers, TheDreamerMakesTheTurnsOtherCarvingsFreeUntilTheTurnEnds) {
  OpenWithDeck({"Dreamer Carving", "Viper Carving", "Ember Carving", "Root Carving", "Reed Carving"});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);
  ASSERT_EQ(Deck().drawnCarvings.size(), 5u);
  EXPECT_EQ(PlayCost("Viper Carving"), 1);

  const int points = hero->AP;
  Play("Dreamer Carving", AnyFree());
  EXPECT_EQ(hero->AP, points - 2) << "the dreamer itself is paid for";
  for (const char* name : {"Viper Carving", "Ember Carving", "Root Carving"}) {
    EXPECT_EQ(PlayCost(name), 0) << name;
    Play(name, AnyFree());
  }
  EXPECT_EQ(hero->AP, points - 2) << "the three after it cost nothing";

  // Next turn the carvings ask their own price again.
  ASSERT_TRUE(EndTurnUntilTurn(2));
  engine.RunSeconds(1);
  EXPECT_EQ(PlayCost("Viper Carving"), 1);
  EXPECT_EQ(PlayCost("Dreamer Carving"), 2);
}

}  // namespace
}  // namespace scenario
