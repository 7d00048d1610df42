// specialItemZuvizuvu: the effect performed by every living pet.
#include "heroes/special_item_zuvizuvu.h"

#include "combat/game_flow_manager.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"
#include "items/record_copy.h"
#include "platform/core/time.h"

namespace {

constexpr float kRestAfterEachPet = 0.25f;

using MathematicalType = Item2::Effect::MathematicalType;

/// The pet item's total of the effect: its base, then what the modifiers applied to the item add
/// (summative first, then multiplicative), finished by the item as any of its totals is.
std::shared_ptr<Item2::EffectTotal> TotalFor(Item2& item, const Item2::Effect& effect,
                                             const std::shared_ptr<Item2::Trigger>& trigger) {
  auto total = std::make_shared<Item2::EffectTotal>();
  total->effect = effect.Clone();
  total->trigger = trigger;
  total->multiplier = 1;
  for (const MathematicalType pass : {MathematicalType::summative, MathematicalType::multiplicative}) {
    for (const auto& modifier : item.appliedModifiers) {
      for (const auto& modifierEffect : modifier->effects) (void)item.ApplyToEffectTotal(*total, *modifierEffect, *modifier, pass);
    }
  }
  item.CalculateEffectTotal(*total);
  return total;
}

void HoldTheQueue(bool hold) {
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = hold;
}

}  // namespace

specialItemZuvizuvu::specialItemZuvizuvu(const specialItemZuvizuvu& other)
    : Cloneable(other), effect(RecordCopy::Copy(other.effect)) {}

engine::Coroutine specialItemZuvizuvu::ApplySpecialEffect(std::vector<Enemy*>& effectedEnemies) {
  const std::vector<CombatPet*> living = CombatPet::GetLivePets();
  const std::vector<engine::Ref<CombatPet>> pets(living.begin(), living.end());
  for (const engine::Ref<CombatPet>& pet : pets) {
    if (!effect || !pet || !pet->petItem2 || !pet->petItem2->myItem) continue;
    engine::Ref<Item2> item = pet->petItem2->myItem;
    const std::shared_ptr<Item2::EffectTotal> total = TotalFor(*item, *effect, trigger);
    GameFlowManager::ConsiderPetAnimation(*item);
    co_await item->ApplyEffect(total, effectedEnemies, {});
    // The pet's effect releases the queue when it ends; the other pets still have to act.
    HoldTheQueue(true);
    if (item) item->RemoveModifiers({Item2::Modifier::Length::untilUse}, -1);
    co_await engine::WaitForSeconds(kRestAfterEachPet);
  }
  HoldTheQueue(false);
}
