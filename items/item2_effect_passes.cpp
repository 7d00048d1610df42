// The effect queue's view of an item: the gathering passes and the apply routines.
//
// So far a pass fires on the trigger kind alone (areas, types and activation come with the full
// item effects), and the apply routines end at once; what each behaviour does comes with them.
#include <algorithm>

#include "combat/game_flow_manager.h"
#include "heroes/special_item.h"
#include "items/item2.h"

namespace {

bool Fires(const std::shared_ptr<Item2::Trigger>& trigger, const Item2::ActionTriggers& triggers) {
  return trigger && std::find(triggers.begin(), triggers.end(), trigger->trigger) != triggers.end();
}

// Every behaviour of the list whose trigger fires, as the pass's record.
template <class Record, class Behaviours, class TriggerOf>
void Gather(Item2& item, const Behaviours& behaviours, const Item2::ActionTriggers& triggers,
            std::vector<Record>& into, TriggerOf triggerOf) {
  for (const auto& behaviour : behaviours) {
    if (behaviour && Fires(triggerOf(*behaviour), triggers)) into.push_back(Record{&item, behaviour});
  }
}

constexpr auto kOwnTrigger = [](const auto& behaviour) { return behaviour.trigger; };

// Tells the queue that the routine it is waiting for is over.
void EndItemRoutine() {
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
}

}  // namespace

void Item2::GetAllEffectTotals() {
  for (Item2* item : std::vector<Item2*>(allItems)) {
    item->ApplyValueChangers();
    item->GetEffectTotals();
    item->SetColor();
  }
}

void Item2::ChangeStatusEffectValue(ItemStatusEffect::Type type, ItemStatusEffect::Length length, int value) {
  bool matched = false;
  for (auto& status : activeItemStatusEffects) {
    if (status && status->type == type && status->length == length) {
      status->num += value;
      matched = true;
    }
  }
  std::erase_if(activeItemStatusEffects, [&](const auto& status) {
    return status && status->type == type && status->length == length && status->num < 0;
  });
  if (matched || value < 0) return;
  auto added = std::make_shared<ItemStatusEffect>();
  added->type = type;
  added->length = length;
  added->num = value;
  activeItemStatusEffects.push_back(std::move(added));
}

void Item2::ConsiderConstantSelfModifiers(const ActionTriggers&, const Items&, std::vector<ActiveModifiers>&) {}

void Item2::ConsiderCreateEffects(const ActionTriggers& triggers, const Items&,
                                  std::vector<ActiveCreateEffect>& activeCreateEffects) {
  Gather(*this, createEffects, triggers, activeCreateEffects, kOwnTrigger);
}

void Item2::ConsiderEffects(const ActionTriggers& triggers, const Items&, std::vector<ActiveEffect>& activeEffects) {
  Gather(*this, effectTotals, triggers, activeEffects, kOwnTrigger);
}

void Item2::ConsiderModifiers(const ActionTriggers& triggers, const Items&, std::vector<ActiveModifiers>& activeEffects) {
  Gather(*this, modifiers, triggers, activeEffects, kOwnTrigger);
}

void Item2::ConsiderSpecialEffects(const ActionTriggers& triggers, const Items&,
                                   std::vector<ActiveSpecialEffects>& activeEffects) {
  for (SpecialItem* special : gameObject().GetComponents<SpecialItem>()) {
    if (Fires(special->trigger, triggers)) activeEffects.push_back({this, special});
  }
}

void Item2::ConsiderEnergyEffects(const ActionTriggers&, const Items&, std::vector<ActiveEnergyEmitterEffects>&) {}

void Item2::ConsiderAddModifiers(const ActionTriggers& triggers, const Items&, std::vector<ActiveAddModifiers>& activeEffects) {
  Gather(*this, addModifiers, triggers, activeEffects, kOwnTrigger);
}

void Item2::ConsiderMovementEffects(const ActionTriggers& triggers, const Items&,
                                    std::vector<ActiveMovementEffect>& activeMovementEffects) {
  Gather(*this, movementEffects, triggers, activeMovementEffects, kOwnTrigger);
}

engine::Coroutine Item2::ApplyEffect(std::shared_ptr<EffectTotal>, std::vector<Enemy*>&, std::vector<Status*>) {
  EndItemRoutine();
  co_return;
}

engine::Coroutine Item2::ApplyModifier(std::shared_ptr<Modifier>, AlreadyActivated&, std::vector<Enemy*>&) {
  EndItemRoutine();
  co_return;
}

engine::Coroutine Item2::ApplyCreateEffect(std::shared_ptr<CreateEffect>, Items) {
  EndItemRoutine();
  co_return;
}

engine::Coroutine Item2::ApplyEnergyEffect(std::shared_ptr<EnergyEffect>) {
  EndItemRoutine();
  co_return;
}

engine::Coroutine Item2::ApplyMovementEffect(std::shared_ptr<MovementEffect>) {
  EndItemRoutine();
  co_return;
}

void Item2::ApplyAddModifier(std::shared_ptr<AddModifier>, AlreadyActivated&, std::vector<Enemy*>&) {}
