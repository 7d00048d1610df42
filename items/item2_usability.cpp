// Whether the player may use an item now, with the reason when not; affordability and payment.
#include <algorithm>

#include "backpack/connection_manager.h"
#include "backpack/item_pouch.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/combat_pet.h"
#include "heroes/energy_ball.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

// Checked before a further pet comes out: with three already out, a fourth is refused.
constexpr int kMostPetsOut = 3;

std::string Text(const std::string& key) {
  // Without a language manager the key itself, such as "gm25", serves as the text.
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}

void ShowPopUp(const std::string& text) {
  if (GameManager::main) GameManager::main->CreatePopUp(text);
}

/// Answers false; with `showReason`, plays "negative" and shows the key's text.
bool Refuse(bool showReason, const std::string& key) {
  if (showReason) {
    if (SoundManager::main) SoundManager::main->PlaySFX("negative");
    ShowPopUp(Text(key));
  }
  return false;
}

bool InBattle() {
  // No flow manager counts as being out of battle, so energy is then neither charged nor tested by
  // the cost functions below.
  return GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
}

}  // namespace

// Checks what concerns active use, including energy, then leaves mana, gold, conditions and limits
// to CanBeUsed. The first failed check returns, so the order of the checks decides which reason
// the player sees.
bool Item2::CanBeUsedActive(bool showReason, CostList& costs, bool includeItemLimites, bool includeIndirectUse,
                            const std::vector<SpecificConditionToUse::ConditionTime>* conditionTimes,
                            bool /*dontShowNegative*/, bool /*isSummoning*/) {
  // The energy-circuit hero pays with the travelling energy that started the action.
  int availableEnergy = player ? player->AP : 0;
  if (player && player->characterName == Character::CharacterName::VE8 && EnergyBall::startedByEnergyBall) {
    const EnergyBall* ball = EnergyBall::GetCurrentEnergyBall();
    // The ball's energy replaces the hero's AP here and is not added to it; with no current ball
    // nothing is available.
    availableEnergy = ball ? ball->energyValue : 0;
  }
  if (ItemPouch::FindPouchForItem(&gameObject())) return Refuse(showReason, "gm25");

  const Status* owner = PetMaster::GetStatusFromInventory(parentInventoryGrid, player);
  if (!owner) return Refuse(showReason, "gm52");
  // The health test applies to an owner other than the player's own status, such as a pet whose
  // inventory holds the item.
  if (owner != (player ? player->stats.get() : nullptr) && owner->health <= 0) return Refuse(showReason, "gm53");
  // A pet that is out adds its own points: 2 from the player and 1 from the pet can pay a cost of
  // 3.
  if (petItem && petItem->combatPet) availableEnergy += petItem->currentAP;

  // While an item is selected, only items that can be comboed may be used.
  if (gameFlowManager && gameFlowManager->selectedItem && !canBeComboed) return Refuse(showReason, "gm24");

  // An item without any cost is not used actively.
  if (GetCosts(costs).empty()) return Refuse(showReason, "gm25");
  // A value of 0 or more means the item has this cost, so even a 0 marks it for indirect use only,
  // and the caller must allow that.
  if (GetCurrentCost(Cost::Type::canBeUsedIndirectly, costs) >= 0 && !includeIndirectUse) {
    return Refuse(showReason, "gm25");
  }
  if (GetCurrentCost(Cost::Type::energy, costs) > availableEnergy) return Refuse(showReason, "gm15");

  return CanBeUsed(showReason, costs, includeItemLimites, conditionTimes, true);
}

// Does not test energy, so a caller that needs that check must make it first, as CanBeUsedActive
// does.
bool Item2::CanBeUsed(bool showReason, CostList& costs, bool includeItemLimits,
                      const std::vector<SpecificConditionToUse::ConditionTime>* conditionTimes, bool isSummoning) {
  if (petItem) {
    if (petItem->health <= 0) return Refuse(showReason, "gm53");
    // A pet that is already out passes the cap, since using its item brings out no additional one.
    if (CombatPet::combatPets.size() >= kMostPetsOut && !petItem->combatPet) return Refuse(showReason, "gm55");
  }

  for (SpecificConditionToUse* condition : gameObject().GetComponentsInChildren<SpecificConditionToUse>()) {
    if (condition->CanBeUsed(conditionTimes, nullptr)) continue;
    // The condition explains itself; no sound.
    if (showReason) {
      ShowPopUp(condition->ExplanationText());
    }
    return false;
  }

  const int mana = GetCurrentCost(Cost::Type::mana, costs);
  // Costs below 1 skip the mana test. From 1 upward a missing flow manager means refusal, because
  // nothing can confirm the mana.
  if (mana >= 1 && !(gameFlowManager && gameFlowManager->TestForMana(*this, mana, isSummoning))) {
    return Refuse(showReason, "gm26");
  }
  const int gold = GetCurrentCost(Cost::Type::gold, costs);
  // Without a game manager the player counts as having 0 gold.
  if (gold >= 1 && gold > (gameManager ? gameManager->goldAmount : 0)) return Refuse(showReason, "gm27");
  if (CheckForStatusEffect(ItemStatusEffect::Type::isActivated)) return Refuse(showReason, "gm50");

  if (includeItemLimits) {
    // The first exhausted limit decides.
    auto exhausted = std::find_if(usesLimits.begin(), usesLimits.end(),
                                  [](const auto& limit) { return limit->currentValue <= 0; });
    if (exhausted != usesLimits.end()) {
      switch ((*exhausted)->type) {
        case LimitedUses::Type::perCombat: return Refuse(showReason, "gm28");
        case LimitedUses::Type::perTurn: return Refuse(showReason, "gm29");
        case LimitedUses::Type::total: return Refuse(showReason, "gm30");
      }
    }
  }
  if (CheckForStatusEffect(ItemStatusEffect::Type::disabled)) return Refuse(showReason, "gm31");
  return true;
}

// Adds the store event's surcharge: a price of 5 with a surcharge of 2 becomes 7. A negative
// property value, a missing store or a store without an event leaves the price unchanged.
int Item2::CalculateGoldCost(int value) {
  const Store* store = engine::FindObjectOfType<Store>();
  if (!store || !store->dungeonEvent) return value;
  const int surcharge = store->dungeonEvent->GetEventPropertyValue(DungeonEvent::EventProperty::Type::increaseCost);
  return surcharge < 0 ? value : value + surcharge;
}

// Takes payment without testing whether it can be afforded, so the checks must come before the
// call. A null costTypes means energy, mana and gold; a given list restricts payment to the types
// it names.
void Item2::DetractCosts(Item2& activeItem, CostList& costs, const std::vector<Cost::Type>* costTypes) {
  static const std::vector<Cost::Type> kPaidTypes{Cost::Type::energy, Cost::Type::mana, Cost::Type::gold};
  const std::vector<Cost::Type>& types = costTypes ? *costTypes : kPaidTypes;
  auto paysFor = [&types](Cost::Type type) { return std::find(types.begin(), types.end(), type) != types.end(); };
  Player* hero = Player::main;
  const Status* owner = PetMaster::GetStatusFromInventory(activeItem.parentInventoryGrid, hero);

  // Energy is charged only in battle, and not for an item in a pet's inventory.
  const int energy = GetCurrentCost(Cost::Type::energy, costs);
  if (energy >= 1 && paysFor(Cost::Type::energy) && InBattle()) {
    // A current energy ball pays before the owner is looked at, and the hero's AP is then
    // untouched. Without a ball, AP is charged only when the item lies in the hero's own
    // inventory.
    if (EnergyBall* ball = EnergyBall::GetCurrentEnergyBall()) {
      ball->ChangeEnergy(-energy);
    } else if (hero && owner == hero->stats.get()) {
      hero->ChangeAP(-energy);
    }
  }
  const int gold = GetCurrentCost(Cost::Type::gold, costs);
  const bool circuitHero = hero && hero->characterName == Character::CharacterName::VE8;
  const bool circuitLive = VE8Manager::instance && !VE8Manager::instance->isTesting;
  // The circuit hero pays gold only while a manager exists and is not testing, so a test run costs
  // nothing; other heroes pay regardless of it.
  if (gold >= 1 && paysFor(Cost::Type::gold) && (!circuitHero || circuitLive) && GameManager::main) {
    GameManager::main->ChangeGold(-CalculateGoldCost(gold));
  }
  const int mana = GetCurrentCost(Cost::Type::mana, costs);
  if (mana >= 1 && paysFor(Cost::Type::mana) && ConnectionManager::main) {
    // Mana is drawn from the network of the active item, not from the hero.
    ConnectionManager::main->ChangePowerInManaNetwork(activeItem, -mana);
  }
}

// Tests costs without sound, pop-up or payment. A missing player or manager answers false even for
// an empty list; otherwise an empty list is affordable.
bool Item2::CanAffordCosts(const CostList& costs) const {
  if (!player || !gameManager || !gameFlowManager) return false;
  for (const auto& cost : costs) {
    switch (cost->type) {
      case Cost::Type::energy:
        // Energy matters only in battle, matching DetractCosts, which charges none outside it.
        if (InBattle() && cost->currentValue > player->AP) return false;
        break;
      case Cost::Type::mana: {
        // Without a connection manager the available mana is 0, so only a cost of 0 or less
        // passes.
        const int available =
            ConnectionManager::main ? ConnectionManager::main->SumAvailableMana(*this, false) : 0;
        if (cost->currentValue > available) return false;
        break;
      }
      case Cost::Type::gold:
        if (cost->currentValue > gameManager->goldAmount) return false;
        break;
      // Other cost types, such as canBeUsedIndirectly, are not resources to pay with and never
      // block.
      default:
        break;
    }
  }
  return true;
}
