/*
 * Performs the single action that `type` selects on the carvings in play or on the player's
 * resources. A deck must be in the scene even for the resource gains, which make no use of it.
 * Those three gains share one walk over the items under this one and differ only in what they
 * credit.
 */
#include "heroes/special_item_vuzi.h"

#include "combat/player.h"
#include "heroes/carving.h"
#include "heroes/mana_stone.h"
#include "heroes/zodo.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/util/random.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

void SpecialItemVuzi::UseSpecialEffect(Status&) {
  Zodo* deck = engine::FindObjectOfType<Zodo>();
  if (!deck) return;
  const int amount = engine::Numbers::RoundToInt(value);
  switch (type) {
    case Type::reduceAllTo0:
      // Only the hand and the board are active; the piles' carvings are put away.
      for (Carving* carving : engine::FindObjectsOfType<Carving>()) {
        for (const auto& cost : carving->summoningCosts) {
          // Each cost gets a modifier object of its own that lasts for the turn, so the base cost
          // is not overwritten.
          cost->costModifiers.push_back(std::make_shared<Item2::Cost::CostModifier>(
              Item2::Cost::CostModifier{Item2::Modifier::Length::forTurn, -999}));
        }
      }
      break;
    case Type::redrawHand:
      deck->DrawNewHand();
      break;
    case Type::banishRandom: {
      const std::vector<Carving*> active = engine::FindObjectsOfType<Carving>();
      // The upper bound is exclusive: four carvings give an index from 0 to 3. The check for an
      // empty list keeps the index valid.
      if (!active.empty()) Banish(active[size_t(engine::Random::Range(0, int(active.size())))]->gameObject());
      break;
    }
    case Type::banishSelf:
      Banish(gameObject());
      break;
    case Type::getEnergyForEachSpaceDestroyed:
      // With an amount of 2, covered items of 3 and 1 squares give 6 and then 2 energy.
      ForEachItemPlayedOver([&](int squares) {
        if (Player::main) Player::main->ChangeAP(squares * amount);
      });
      break;
    case Type::getGoldForEachSpaceDestroyed:
      ForEachItemPlayedOver([&](int squares) {
        if (GameManager::main) GameManager::main->ChangeGold(squares * amount);
      });
      break;
    case Type::getManaForEachSpaceDestroyed:
      if (ManaStone* stone = GetComponent<ManaStone>()) {
        ForEachItemPlayedOver([&](int squares) { stone->ChangeMana(squares * amount); });
      }
      break;
  }
}

void SpecialItemVuzi::Banish(engine::GameObject& carving) {
  if (GameManager::main) {
    // The burst reads the carving's position and picture, so it comes before the deck takes the
    // carving away.
    GameManager::main->AddParticles(carving.transform().position(), carving.GetComponentInChildren<engine::SpriteRenderer>());
  }
  if (Zodo::main) Zodo::main->BanishCarving(carving);
}

template <class Gain>
void SpecialItemVuzi::ForEachItemPlayedOver(Gain gain) {
  if (!item) return;
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item->FindItemsAndGridsinArea(items, squares, {Item2::Area::myPlaySpace}, Item2::AreaDistance::all);
  // An item counts with all the squares it fills, not just those under this one: a 4-square item
  // touched at one corner counts 4.
  for (Item2* covered : items) gain(int(covered->FindGridSpaces().size()));
}
