#pragma once
// What the auto-player of a whole quick run reads off the screen to judge by: what an item's card
// says its use does (damage, block, healing) and costs, what the enemies' shown intentions will
// do to the hero, and how much an offered item is worth to him.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/status.h"
#include "items/item2.h"
#include "items/item2_records.h"

namespace scenario::sense {

/// How many uses of a limited item weigh as much as a lasting item that does the same.
constexpr float kUsesOfALastingItem = 3;

/// What one use of an item does, as its card shows it.
struct Use {
  float damage = 0;
  float block = 0;
  float heal = 0;
  int energy = 0;
  [[nodiscard]] bool DoesAnything() const { return damage > 0 || block > 0 || heal > 0; }
};

inline bool OnTheHero(Item2::Effect::Target target) {
  using Target = Item2::Effect::Target;
  return target == Target::player || target == Target::truePlayer || target == Target::unspecified;
}

/// The card's totals of the item's use, or of what it does `when` something else happens to it
/// (its own numbers where it has no totals yet, as an offered item out of the bag).
inline Use OnUse(Item2& item, Item2::Trigger::ActionTrigger when = Item2::Trigger::ActionTrigger::onUse) {
  using Type = Item2::Effect::Type;
  Use use;
  const auto add = [&](const Item2::Trigger* trigger, const Item2::Effect* effect) {
    if (!trigger || !effect || trigger->trigger != when) return;
    if (effect->type == Type::Damage && !OnTheHero(effect->target)) use.damage += effect->value;
    if (effect->type == Type::Block && OnTheHero(effect->target)) use.block += effect->value;
    if ((effect->type == Type::HP || effect->type == Type::Regen) && OnTheHero(effect->target)) use.heal += effect->value;
  };
  if (!item.effectTotals.empty()) {
    for (const auto& total : item.effectTotals) add(total->trigger.get(), total->effect.get());
  } else {
    for (const auto& effect : item.combatEffects) add(effect->trigger.get(), effect->effect.get());
  }
  use.energy = Item2::GetCurrentCost(Item2::Cost::Type::energy, item.costs);
  return use;
}

/// How much the weapons beside it gain from the item's modifiers.
inline float WeaponBoost(const Item2& item) {
  float boost = 0;
  for (const auto& modifier : item.modifiers) {
    if (!Item2::ShareItemTypes(modifier->typesToModify, {Item2::ItemType::Weapon})) continue;
    for (const auto& effect : modifier->effects) {
      if (effect->type == Item2::Effect::Type::Damage) boost += effect->value;
    }
  }
  return boost;
}

/// The damage the enemy's shown intention will deal to the hero this turn.
inline int IntentDamage(const Enemy& enemy) {
  if (enemy.dead || enemy.isPet || !enemy.myNextAttack) return 0;
  int strikes = 0;
  for (const auto& step : enemy.myNextAttack->attacks) {
    if (step->type == Enemy::Attack::Type::attack || step->type == Enemy::Attack::Type::vampire) strikes += step->currentPower;
  }
  return strikes;
}

/// What the enemy's intentions strike for on average, its own numbers without the turn's rolls.
inline float TypicalDamage(const Enemy& enemy) {
  if (enemy.dead || enemy.isPet || enemy.possibleAttacks.empty()) return 0;
  float strikes = 0;
  for (const auto& intention : enemy.possibleAttacks) {
    for (const auto& step : intention->attacks) {
      const bool blow = step->type == Enemy::Attack::Type::attack || step->type == Enemy::Attack::Type::vampire;
      if (blow && step->powerRange.x >= 0) {
        strikes += (step->powerRange.x + step->powerRange.y) / 2;
      }
    }
  }
  return strikes / float(enemy.possibleAttacks.size());
}

/// The damage the living enemies' shown intentions will deal to the hero this turn.
inline int IncomingDamage() {
  int incoming = 0;
  for (const Enemy* enemy : Enemy::GetEnemiesAlive()) incoming += IntentDamage(*enemy);
  return incoming;
}

/// What the hero's blows must take off the enemy to fell it: its health and its block.
inline int Toughness(const Enemy& enemy) { return enemy.stats->health + enemy.stats->armor; }

/// The uses left of the item's lifetime limit; none when it has no such limit.
inline std::optional<int> UsesLeft(const Item2& item) {
  for (const auto& limit : item.usesLimits) {
    if (limit->type != Item2::LimitedUses::Type::total) continue;
    return int(limit->currentValue == Item2::kUnset ? limit->value : limit->currentValue);
  }
  return std::nullopt;
}

/// An item's worth to the hero for the room it takes: weapons and healing first, then blocks,
/// then what strengthens the weapons; nothing for what does none of these, nor for a bottle
/// that is empty. What a few uses in all do counts as much as one use of a lasting item.
inline float Worth(Item2& item, int squares) {
  const Use use = OnUse(item);
  const std::optional<int> left = UsesLeft(item);
  if (left && *left <= 0) return 0;
  const float perEnergy = 1.0f / float(std::max(1, use.energy));
  const float lasting = left ? std::min(1.0f, float(*left) / kUsesOfALastingItem) : 1.0f;
  const float worth = (use.damage * 1.5f + use.heal * 1.2f + use.block * 1.0f) * perEnergy * lasting + WeaponBoost(item);
  return worth / std::sqrt(float(std::max(1, squares)));
}

}  // namespace scenario::sense
