/*
 * Ties each enumerator to the word that stands for it in the JSON, by position: the name at index
 * i belongs to the enumerator of value i. The enemy catalogue uses such words both ways, to turn
 * text into a value and to name status effect templates after their type.
 */
#pragma once
// The names of the enemy's and the status effect's enumerations in value order, as the authored
// enemy files write them. Keep in step with enemy.h and status_effect.h.
#include <array>
#include <string_view>

#include "combat/enemy.h"
#include "combat/status_effect.h"
#include "combat/status_effect_type_names.h"
#include "heroes/authored_enum.h"

template <>
struct EnumNames<Enemy::Attack::Type> {
  // An initialiser shorter than kTypeCount still compiles and leaves the last names empty, so a
  // new kind needs its word here as well as its row in kIconDefaults.
  static constexpr std::array<std::string_view, Enemy::Attack::kTypeCount> names{
      "attack", "block", "poison", "spikes", "regen", "summon", "pass", "heal", "vampire", "hazard", "burn", "dodge",
      "slow", "weak", "rage", "haste", "selfDestruct", "poisonSickness", "runAway", "steal", "freeze", "curseStatus",
      "addStatusEffect", "changeAnimator"};
};

template <>
struct EnumNames<Enemy::Attack::AttackAnimation> {
  // The size is a literal, so a new enumerator needs both a larger number and a name.
  static constexpr std::array<std::string_view, 3> names{"attack", "buff", "none"};
};

template <>
struct EnumNames<Enemy::EnemyProperty::Type> {
  static constexpr std::array<std::string_view, 2> names{"cowardly", "blocking"};
};

template <>
struct EnumNames<Enemy::OnDeathEffect::Type> {
  static constexpr std::array<std::string_view, 2> names{"summonOnKill", "changeBadger"};
};

template <>
struct EnumNames<Enemy::EnemySwap::StatusMigrationStyle> {
  static constexpr std::array<std::string_view, 3> names{
      "resetHealthKeepStatusConditions", "keepHealthPercentageKeepStatusConditions",
      "resetHealthKeepStatusConditionsButNotPowers"};
};

template <>
struct EnumNames<Enemy::EnemySwap::Condition> {
  static constexpr std::array<std::string_view, 1> names{"onDeath"};
};

template <>
struct EnumNames<Enemy::AlternateOutfitAnimator::Type> {
  static constexpr std::array<std::string_view, 3> names{"randomChance", "transition", "transitionOnDeath"};
};

template <>
struct EnumNames<StatusEffect::DecreasesTime> {
  static constexpr std::array<std::string_view, 6> names{
      "startOfTurn", "endOfTurn", "never", "remainsEvenAfterCombat", "clearsFullyAtEndOfTurn",
      "clearsFullyAtStartOfTurn"};
};
