// SpecificConditionToUse: the fifteen tests, their moment gate and the refusal text.
#include "heroes/specific_condition_to_use.h"

#include <algorithm>
#include <charconv>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/langauge_manager.h"
#include "heroes/pet_item2.h"
#include "items/item2.h"
#include "platform/text/text.h"
#include "run/game_manager.h"

namespace {

using Type = SpecificConditionToUse::ConditionType;
using ItemType = Item2::ItemType;
using Used = GameFlowManager::RecordedTypesUsed::Length;

// Without a language manager the key itself is shown.
std::string Text(const std::string& key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}

Status* HeroStatus(const Player* player) { return player ? player->stats.get() : nullptr; }

Status* TargetedEnemyStatus() {
  const GameManager* run = GameManager::main;
  return run && run->targetedEnemy ? run->targetedEnemy->stats.get() : nullptr;
}

/// Health over maximum health as fractions; no health at all without a maximum.
float HealthShare(const Status* status) {
  // The casts keep the fraction: 15 of 60 gives 0.25, where whole-number division would give 0. A
  // missing status also counts as 0, so it passes the "less than" test for any value from 0 up and
  // fails the "more than" test for any value above 0.
  return status && status->maxHealth > 0 ? float(status->health) / float(status->maxHealth) : 0;
}

bool Contains(const std::vector<ItemType>& types, ItemType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

/// A pet stands in battle when the front of the hero's side is not the hero.
bool PetStandsInBattle(const Player* player) { return PetMaster::GetRightMostCombatPetStats() != HeroStatus(player); }

}  // namespace

// Only empty references are filled, so repeated calls are harmless. CanBeUsed calls this too,
// because a use may be asked about before Start has run.
void SpecificConditionToUse::MakeReferences() {
  if (!item) item = GetComponent<Item2>();
  if (!itemMovement) itemMovement = GetComponent<ItemMovement>();
  if (!gridObject) gridObject = GetComponent<GridObject>();
  if (!player) player = Player::main;
}

bool SpecificConditionToUse::CanBeUsed(const std::vector<ConditionTime>* conditionTimes, Item2* combineWithItem) {
  MakeReferences();
  // True here means "not checked now", not "met": an onDragEnd condition passes when the caller
  // lists only forTurnAndCombatStart. A caller that wants a condition enforced has to list its
  // moment.
  if (conditionTime != ConditionTime::always &&
      (!conditionTimes || std::find(conditionTimes->begin(), conditionTimes->end(), conditionTime) == conditionTimes->end())) {
    return true;
  }
  return Test(combineWithItem);
}

Status* SpecificConditionToUse::OwnerStatus() const {
  if (Status* owner = PetMaster::GetStatusFromInventory(item ? item->lastParentInventoryGrid.get() : nullptr, player)) {
    return owner;
  }
  return HeroStatus(player);
}

// Each test refuses when something it needs is missing, except where noted. A stored number that
// matches no case ends at the bottom and refuses as well.
bool SpecificConditionToUse::Test(Item2* combineWithItem) {
  const GameFlowManager* flow = GameFlowManager::main;
  switch (conditionType) {
    case Type::mustBeUsedOnDefeatedPet:
      return std::ranges::any_of(ItemsInPlaySpace(), [this](const Item2* other) {
        // The item itself is left out, or a defeated pet's item would count as being used on
        // itself.
        const PetItem2* pet = other != item.get() ? other->GetComponent<PetItem2>() : nullptr;
        return pet && pet->health < 1;
      });
    case Type::mustHaveAPetInFront:
      if (PetStandsInBattle(player)) return true;
      explanationKey = "gm56";
      return false;
    case Type::mustBeUsedOnTypesListed:
      return IsUsedOnTypesListed();
    case Type::mustHaveLessThanXPercentHealth:
      // The limit is inclusive, as in the "more than" test: at a value of 50, a health of 30 out
      // of 60 passes both.
      return HealthShare(OwnerStatus()) <= value / 100;
    case Type::targetMustHaveLessThanXHealth: {
      const Status* enemy = TargetedEnemyStatus();
      // Here the limit is strict: a value of 10 accepts an enemy at 9 health and refuses one at
      // 10.
      return enemy && value > float(enemy->health);
    }
    case Type::ifYouUsedTheItemTypeLastTurnCantUse:
      // The first turn refuses, as there is no turn before it to look at.
      return flow && flow->turnNumber > 1 && !flow->HasUsedItemType(itemTypes, Used::lastTurn);
    case Type::mustHaveMoreThanXPercentHealth:
      return HealthShare(OwnerStatus()) >= value / 100;
    case Type::youMustUseItemTypeFirst:
      return flow && flow->HasUsedItemType(itemTypes, Used::thisTurn);
    case Type::mustHaveAPetOnBothSides:
      // A sibling index other than 0 means that another slot stands behind the hero; the second
      // half checks the front.
      return player && player->mySpacerLocation && player->mySpacerLocation->GetSiblingIndex() != 0 &&
             PetStandsInBattle(player);
    case Type::mustHaveNotClearedCarvings:
      // Without a game flow there are no cleared boards to count, so the condition holds.
      return !flow || flow->GetCombatStat(GameFlowManager::CombatStat::Type::boardsCleared,
                                          GameFlowManager::CombatStat::Length::combat) < 1;
    case Type::mustNotBeValidPetSummon:
      return IsValidPetSummon();
    case Type::mustBeUsedOnUncleansedCurse:
      // Outside a combination there is no other item, and the test refuses.
      return combineWithItem && Contains(combineWithItem->itemType, ItemType::Curse) &&
             !combineWithItem->CheckForStatusEffect(Item2::ItemStatusEffect::Type::Cleansed);
    case Type::mustHaveItemInArea:
      return HasItemInArea();
    case Type::mustHaveAP:
      return player && player->AP > 0;
    case Type::mustHaveStatusEffect: {
      // This asks the hero even when the item lies in a pet's inventory, unlike the two percentage
      // tests.
      const Status* hero = HeroStatus(player);
      return hero && hero->GetStatusEffectOfType(statusEffectType);
    }
  }
  return false;
}

std::vector<Item2*> SpecificConditionToUse::ItemsInPlaySpace() const {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  if (item) item->FindItemsAndGridsinArea(items, squares, {Item2::Area::myPlaySpace}, Item2::AreaDistance::all);
  return items;
}

bool SpecificConditionToUse::IsUsedOnTypesListed() {
  // An item held outside the grid is registered in its cells for the test only.
  const bool placedForTest = itemMovement && !itemMovement->inGrid && gridObject;
  if (placedForTest) gridObject->SnapToGrid();
  const std::vector<Item2*> items = ItemsInPlaySpace();
  // The cells must be cleared before any return below, or an item still held outside the grid
  // would stay registered in them.
  if (placedForTest) gridObject->ClearGridPositions();
  if (items.empty()) return canAlsoBeOnEmptySpace;
  // Only the first item found decides: if it shares no type with the list, a matching second one
  // does not help.
  return Item2::ShareItemTypes(items.front()->itemType, itemTypes);
}

bool SpecificConditionToUse::IsValidPetSummon() {
  // An item that is no pet at all fails without touching the refusal key; the two failures below
  // each set their own.
  const PetItem2* pet = GetComponent<PetItem2>();
  if (!pet) return false;
  if (pet->health < 1) {
    explanationKey = "gm53";
    return false;
  }
  if (pet->combatPet) {
    explanationKey = "gm51";
    return false;
  }
  return true;
}

bool SpecificConditionToUse::HasItemInArea() {
  if (!item) return false;
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item->FindItemsAndGridsinArea(items, squares, itemAreas, areaDistance);
  // Grid and GridEmpty ask about squares and not items. With either one listed, the matching
  // squares alone decide, whatever items lie in the area.
  if (Contains(itemTypes, ItemType::Grid) || Contains(itemTypes, ItemType::GridEmpty)) {
    std::vector<GridSquare*> empty;
    return !Item2::GetGridSquares(itemTypes, squares, empty).empty();
  }
  return !items.empty();
}

bool SpecificConditionToUse::CanBePlayedOnSpaceWithTheseItems(const std::vector<SpecificConditionToUse*>& conditions,
                                                               const std::vector<Item2*>& items) {
  // all_of is true for an empty list, so an item without conditions has to be refused here.
  if (conditions.empty()) return false;
  return std::ranges::all_of(conditions, [&](const SpecificConditionToUse* condition) {
    return condition->CanBePlayedOnSpaceWithTheseItems(items);
  });
}

bool SpecificConditionToUse::CanBePlayedOnSpaceWithTheseItems(const std::vector<Item2*>& items) const {
  // A condition of another moment or kind refuses outright, so a single one of them in the list
  // makes the whole list refuse.
  if (conditionTime != ConditionTime::onDragEnd || conditionType != ConditionType::mustBeUsedOnTypesListed) return false;
  return std::ranges::any_of(items, [this](const Item2* other) { return other && Item2::ShareItemTypes(other->itemType, itemTypes); });
}

std::string SpecificConditionToUse::ExplanationText() const {
  if (explanationKey.size() < 2) return Text("gm25");
  char buffer[32];
  // to_chars writes the shortest exact form, so 25 appears as "25" and not "25.000000". It adds no
  // terminating zero, hence the string built from the two pointers.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string number(buffer, written.ptr);
  return engine::Text::ReplaceAll(Text(explanationKey), "/x", number);
}
