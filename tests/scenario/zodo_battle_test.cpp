// Zodo against a moss golem with his starting deck, played through the mouse: the deck waits hidden in
// the draw pile, each turn draws a hand into the strip below the bag, carvings are played by
// dragging them onto free squares, the board is cleared with the clear button, the turn's end
// discards the rest, and the battle is won. The piles' sizes follow a recorded list; the hand's
// cards show clear of the battle's buttons, and after the battle no carving shows.
#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "presentation/item_animation_proxy.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "window_layout_checks.h"
#include "heroes/carving.h"
#include "core/singleton.h"
#include "heroes/zodo.h"
#include "platform/input/key_code.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/save_manager.h"

namespace scenario {
namespace {

class ZodoBattle : public BattleScene {
 protected:
  Zodo& Deck() const { return *Zodo::main; }

  /// Draw pile, hand, discard pile, banished pile.
  [[nodiscard]] std::vector<size_t> Piles() const {
    return {Deck().undrawnCarvings.size(), Deck().drawnCarvings.size(), Deck().discardedCarvings.size(),
            Deck().banishedCarvings.size()};
  }

  [[nodiscard]] static std::vector<Vector2> FreeSquares() {
    std::vector<Vector2> free;
    for (const GridSquare* square : GridSquare::allGrids) {
      if (!square->containsItem) free.push_back(square->transform().position());
    }
    return free;
  }

  /// Drags the first unplayed carving of the hand onto the first free square.
  ItemMovement* PlayACarving() {
    std::vector<engine::GameObject*> unplayed = Deck().GetCarvingsInHandNotPlayed();
    // The Owl draws a carving when played, which would make the recorded pile counts depend on
    // where the shuffle put it.
    std::erase_if(unplayed, [](const engine::GameObject* card) {
      return Item2::GetDisplayName(card->name) == Item2::GetDisplayName("Owl Carving");
    });
    const std::vector<Vector2> free = FreeSquares();
    if (unplayed.empty() || free.empty()) return nullptr;
    auto* carving = unplayed.front()->GetComponent<ItemMovement>();
    DragAndDrop(At(*carving), free.front());
    return carving;
  }

  std::vector<std::vector<size_t>> piles;
};

TEST_F(ZodoBattle, DrawsPlaysClearsAndDiscardsCarvingsAndWins) {
  Open({Character::CharacterName::Zodo, {"Moss Golem"}});
  ASSERT_NE(Zodo::main, nullptr);
  piles.push_back(Piles());
  ASSERT_TRUE(Deck().wheel) << "the deck's extra interface stands by the bag";
  for (const auto& card : Deck().undrawnCarvings) {
    EXPECT_FALSE(card->activeSelf()) << "out of battle the carvings wait hidden in the draw pile";
  }

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);  // the draw's flights land
  piles.push_back(Piles());
  // The first hand holds the natural carving, a weapon carving and a shield carving.
  const auto inHand = [&](const char* name) {
    return std::any_of(Deck().drawnCarvings.begin(), Deck().drawnCarvings.end(),
                       [&](const auto& card) { return Item2::GetDisplayName(card->name) == Item2::GetDisplayName(name); });
  };
  EXPECT_TRUE(inHand("Moss Carving"));
  EXPECT_TRUE(inHand("Thorn Carving"));
  EXPECT_TRUE(inHand("Shell Carving"));
  for (const auto& card : Deck().drawnCarvings) {
    const Carving* carving = card->GetComponent<Carving>();
    ASSERT_TRUE(carving->myUIlocation);
    EXPECT_NEAR(card->transform().position().y, carving->myUIlocation->position().y - 1.5f, 1e-3f)
        << "a drawn carving hangs below its slot in the strip";
  }

  // Every card of the hand shows clear of the battle's buttons (the scratch button beside the strip).
  for (const auto& card : Deck().drawnCarvings) {
    const auto* movement = card->GetComponent<ItemMovement>();
    const Vector2 at = card->transform().position();
    const Box box{at.x - movement->size.x / 2, at.x + movement->size.x / 2, at.y - movement->size.y / 2, at.y + movement->size.y / 2};
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
      const auto* rect = button->GetComponent<engine::RectTransform>();
      if (!rect || !button->gameObject().activeInHierarchy()) continue;
      EXPECT_FALSE(box.Overlaps(WorldBox(*rect))) << card->name << " at " << at.x << ", " << at.y << " behind " << button->gameObject().name;
    }
  }

  // Two carvings played by dragging them onto the bag: each costs a point and lies in the grid.
  for (int played = 1; played <= 2; ++played) {
    const int points = hero->AP;
    ItemMovement* carving = PlayACarving();
    ASSERT_NE(carving, nullptr);
    EXPECT_TRUE(carving->inGrid);
    EXPECT_LE(hero->AP, points);
    EXPECT_EQ(Deck().GetActiveCarvings().size(), size_t(played));
  }
  EXPECT_EQ(flow->GetCombatStat(GameFlowManager::CombatStat::Type::carvingsUsed, GameFlowManager::CombatStat::Length::combat), 2);
  piles.push_back(Piles());

  // The clear button discards the played carvings and strikes for 2 each.
  const int enemyHealth = EnemyHealth();
  ClickButton(BattleButton("b16"));
  engine.RunSeconds(2);
  EXPECT_TRUE(Won() || EnemyHealth() < enemyHealth);
  EXPECT_FALSE(Deck().ThereIsAPlayedCarving());
  piles.push_back(Piles());

  // The turn's end discards the unplayed carvings; the next turn draws five, shuffling the
  // discard pile in when the draw pile runs out.
  for (int turn = 2; turn <= 3 && !Won(); ++turn) {
    ASSERT_TRUE(EndTurnUntilTurn(turn));
    if (Won() || Lost()) break;
    engine.RunSeconds(1);
    piles.push_back(Piles());
    ASSERT_NE(PlayACarving(), nullptr);
    piles.push_back(Piles());
  }
  const std::vector<std::vector<size_t>> recorded{
      {8, 0, 0, 0},  // before the battle every carving is in the draw pile
      {3, 5, 0, 0},  // the first hand
      {3, 5, 0, 0},  // two played: they stay in the hand list, on the board
      {3, 3, 2, 0},  // cleared
      {3, 5, 0, 0},  // turn 2: three from the draw pile, the five discarded shuffled in, two more
      {3, 5, 0, 0},  // one played
      {2, 6, 0, 0},  // turn 3: four discarded, the played one stays; three drawn, four shuffled in, two more
      {2, 6, 0, 0},
  };
  for (size_t i = 0; i < piles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(piles[i], recorded[i]);
  }

  // The battle is played out: carvings each turn, the clear button when points are left.
  for (int turn = 4; turn <= 15 && !Won() && !Lost(); ++turn) {
    while (hero->AP > 1 && PlayACarving()) {
    }
    if (Deck().ThereIsAPlayedCarving() && hero->AP >= 1) ClickButton(BattleButton("b16"));
    engine.RunSeconds(1);
    if (Won()) break;
    ASSERT_TRUE(EndTurnUntilTurn(turn));
    engine.RunSeconds(1);
  }
  EXPECT_TRUE(Won());
  engine.RunSeconds(2);
  EXPECT_EQ(Piles(), (std::vector<size_t>{8, 0, 0, 0})) << "after the battle every carving is back in the draw pile";
  for (const auto& card : Deck().undrawnCarvings) {
    const bool shown = card->activeInHierarchy() && card->GetComponent<engine::SpriteRenderer>()->isVisible();
    EXPECT_FALSE(shown) << card->name << " shows at " << card->transform().position().x << ", " << card->transform().position().y
                        << " out of battle";
  }
  EXPECT_TRUE(ItemAnimationProxy::proxies.empty()) << "the flights to the draw pile have landed";
}

TEST_F(ZodoBattle, ARunSavedAndLoadedMidFloorKeepsEveryCarvingInTheDrawPile) {
  SDKRuntimeData::id = "4471";
  Open({Character::CharacterName::Zodo, {"Rat"}});
  SaveManager* saves = SaveManager::main;
  ASSERT_NE(saves, nullptr);
  const size_t deckSize = Deck().undrawnCarvings.size();
  const auto extraInterfaces = [] {
    size_t found = 0;
    for (engine::Transform* child : engine::GameObject::FindWithTag("Inventory")->transform().children()) {
      if (child->gameObject().name.starts_with("VuziAdditionalUI")) ++found;
    }
    return found;
  };
  ASSERT_EQ(extraInterfaces(), 1u);

  input.PressKey(engine::KeyCode::S);
  engine.RunFrames(1);
  input.ReleaseKey(engine::KeyCode::S);
  ASSERT_TRUE(engine.RunUntil([&] { return !saves->isPreparingSave && !saves->isSavingOrLoading; }, 5));
  EXPECT_EQ(extraInterfaces(), 1u) << "the interface comes back after the save";

  saves->StartCoroutine(saves->Load(Singleton::Instance->saveNumber));
  engine.RunFrames(1);
  ASSERT_TRUE(engine.RunUntil([&] { return !saves->isSavingOrLoading; }, 5));
  engine.RunSeconds(1);
  EXPECT_EQ(Piles(), (std::vector<size_t>{deckSize, 0, 0, 0})) << "every carving is in the draw pile, none twice";
  EXPECT_EQ(extraInterfaces(), 1u);
  for (const auto& card : Deck().undrawnCarvings) EXPECT_FALSE(card->activeSelf()) << "and waits hidden there";
  SDKRuntimeData::id.clear();
}

}  // namespace
}  // namespace scenario
