#pragma once
// What the auto-player reads off the screen about the heroes' own mechanics: VE8's circuit (the
// core, the way its charge crosses the bag, what a pass through an item is worth) and Zodo's
// carvings (what playing one costs and does).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "quick_run_sense.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "heroes/carving.h"
#include "heroes/energy_emitter.h"

namespace scenario::hero_sense {

// ---- VE8's circuit ----
/// The square of the bag at the cell, if any.
[[nodiscard]] inline GridSquare* SquareAt(Vector2 cell) {
  for (GridSquare* square : GridSquare::allGrids) {
    const Vector2 at = square->transform().position();
    if (!square->isPouch && square->gameObject().activeInHierarchy() && std::abs(at.x - cell.x) < 0.3f &&
        std::abs(at.y - cell.y) < 0.3f) {
      return square;
    }
  }
  return nullptr;
}

/// The item of one square lying on the square, if any.
[[nodiscard]] inline ItemMovement* OneSquareItemOn(const GridSquare& square) {
  const Vector2 cell = square.transform().position();
  for (ItemMovement* item : ItemMovement::allItems) {
    if (!item->inGrid || item->GetSpacesNeeded() != 1) continue;
    const Vector2 at = Vector2(item->transform().position());
    if (std::abs(at.x - cell.x) < 0.3f && std::abs(at.y - cell.y) < 0.3f) return item;
  }
  return nullptr;
}

/// The energy of the new charges a component sends out when a charge passes it, facing its
/// way; 0 for any other item.
[[nodiscard]] inline int NewCharge(const Item2& item) {
  const auto* emitter = item.GetComponent<EnergyEmitter>();
  if (!emitter) return 0;
  if (emitter->type == EnergyEmitter::Type::newCharge) return emitter->value;
  if (emitter->type == EnergyEmitter::Type::newChargeDouble) return emitter->value * 2;
  return 0;
}

/// What one pass of the charge through the item is worth, per energy it takes: its blow,
/// its block, its healing while the hero has lost what it heals, what it leaves on the
/// enemies; nothing for a component that only steers or is not used by a pass.
[[nodiscard]] inline float CircuitWorth(Item2& item) {
  const auto* emitter = item.GetComponent<EnergyEmitter>();
  if (const int charge = NewCharge(item)) return 5.0f * float(charge);
  if (emitter && !emitter->playable) return 0;
  const sense::Use use = sense::OnUse(item);
  float lingering = 0;
  for (const auto& effect : item.combatEffects) {
    const bool onUse = effect->trigger && effect->trigger->trigger == Item2::Trigger::ActionTrigger::onUse;
    const auto type = effect->effect ? effect->effect->type : Item2::Effect::Type::Damage;
    if (onUse && (type == Item2::Effect::Type::Poison || type == Item2::Effect::Type::Burn)) lingering += effect->effect->value;
  }
  const Status& self = *Player::main->stats;
  const bool hurt = self.maxHealth - self.health >= use.heal;
  const float worth = use.damage * 1.5f + lingering * 1.2f + use.block + (hurt ? use.heal * 1.5f : use.heal * 0.2f);
  return use.energy > 0 ? worth / float(use.energy) : worth * 2;
}

/// Quarter turns to the right that make the item face right (along the way).
[[nodiscard]] inline int TurnsToFaceTheWay(const ItemMovement& item) {
  const int facing = (int(std::lround(item.transform().rotationZ() / 90.0f)) % 4 + 4) % 4;
  return (facing + 1) % 4;  // facing right is three quarters, -90 degrees
}

/// The core that starts the charges, in the bag.
[[nodiscard]] inline ItemMovement* TheCore() {
  for (ItemMovement* item : ItemMovement::allItems) {
    const auto* emitter = item->GetComponent<EnergyEmitter>();
    if (item->inGrid && emitter && emitter->type == EnergyEmitter::Type::creator) return item;
  }
  return nullptr;
}

/// Where the core starts the longest way: the square from which the most squares follow to
/// the right with no item larger than a square across them (the top one of equals).
[[nodiscard]] inline GridSquare* TheCoresHome() {
  const auto open = [](Vector2 cell) {
    const GridSquare* square = SquareAt(cell);
    return square && (!square->containsItem || OneSquareItemOn(*square));
  };
  GridSquare* home = nullptr;
  int longest = 0;
  for (GridSquare* square : GridSquare::allGrids) {
    const Vector2 start = square->transform().position();
    int length = 0;
    while (open(start + Vector2{float(length), 0})) ++length;
    const bool higher = home && start.y > home->transform().position().y + 0.3f;
    if (length > longest || (length == longest && length > 0 && higher)) home = square, longest = length;
  }
  return home;
}

/// The squares the core's charge crosses: along its row to the right, until the bag ends.
[[nodiscard]] inline std::vector<GridSquare*> TheChargesWay(const ItemMovement& core) {
  const Vector2 start = Vector2(core.transform().position());
  std::vector<GridSquare*> way;
  for (Vector2 cell = start + Vector2{1, 0};; cell = cell + Vector2{1, 0}) {
    GridSquare* square = SquareAt(cell);
    if (!square) return way;
    way.push_back(square);
  }
}

// ---- Zodo's carvings ----
/// The points playing the carving costs, as its card shows.
[[nodiscard]] inline int SummoningCost(ItemMovement& carving) {
  auto* card = carving.GetComponent<Carving>();
  return card ? std::max(0, Item2::GetCurrentCost(Item2::Cost::Type::energy, card->summoningCosts)) : 0;
}

/// What playing the carving does, as its card shows, per point it costs, against `threat`
/// coming, `missing` health and `enemies` standing: its blows, its block against what comes,
/// its healing of what the hero lost, the carvings it draws and the points it gives back; a
/// free carving is worth playing for anything it does.
[[nodiscard]] inline float CarvingWorth(ItemMovement& carving, int threat, int missing, int enemies) {
  using Type = Item2::Effect::Type;
  using Trigger = Item2::Trigger::ActionTrigger;
  float worth = 0;
  for (const auto& effect : carving.myItem->combatEffects) {
    if (!effect->trigger || !effect->effect) continue;
    const Trigger when = effect->trigger->trigger;
    if (when != Trigger::onSummonCarving && when != Trigger::onSummonCarvingEarly && when != Trigger::onSummonCarvingLate) continue;
    const Item2::Effect& does = *effect->effect;
    const float value = does.value;
    if (does.type == Type::Damage && !sense::OnTheHero(does.target)) {
      worth += value * (does.target == Item2::Effect::Target::allEnemies ? float(enemies) : 1.0f) * 1.5f;
    } else if ((does.type == Type::Poison || does.type == Type::Burn) && !sense::OnTheHero(does.target)) {
      worth += value * 1.2f;
    } else if (does.type == Type::Block) {
      worth += std::min<float>(value, float(threat)) * 1.5f + 0.5f;
    } else if (does.type == Type::HP || does.type == Type::Regen) {
      worth += std::min<float>(value, float(missing)) * 1.5f + 0.5f;
    } else if (does.type == Type::DrawVuziCarvings || does.type == Type::AP) {
      worth += value * 3.0f;
    }
  }
  const int cost = SummoningCost(carving);
  return cost > 0 ? worth / float(cost) : worth * 2 + 1;
}

}  // namespace scenario::hero_sense
