// GameFlowManager: the journals of the running combat: statistics per turn and per combat, and
// the item types used this and last turn, this and last combat.
#include <algorithm>

#include "combat/game_flow_manager.h"

namespace {
using Length = GameFlowManager::CombatStat::Length;
using TypesLength = GameFlowManager::RecordedTypesUsed::Length;
}  // namespace

// One turn entry exists per pair of type and item, a null item being a key like any other: adding
// 1 and then 2 leaves a single entry of 3. Combat entries are not touched here; they grow in
// ResetCombatStatsForTurn.
void GameFlowManager::AddCombatStat(CombatStat::Type type, int value, Item2* item) {
  for (auto& stat : combatStats) {
    if (stat.type == type && stat.length == Length::turn && stat.item.get() == item) {
      stat.value += value;
      return;
    }
  }
  combatStats.push_back({type, value, item, Length::turn});
}

// For a turn this is the value of the first entry of the type, whichever item it belongs to. For a
// combat it adds the turn entries to the combat entry, so 5 from earlier turns and 2 from this one
// give 7.
int GameFlowManager::GetCombatStat(CombatStat::Type type, CombatStat::Length length) const {
  if (length == Length::turn) {
    for (const auto& stat : combatStats) {
      if (stat.type == type && stat.length == Length::turn) return stat.value;
    }
    return -1;
  }
  int total = 0;
  for (const auto& stat : combatStats) {
    if (stat.type == type) total += stat.value;
  }
  // A sum of 0 reads the same as no entry at all.
  return total == 0 ? -1 : total;
}

int GameFlowManager::GetCombatStatSpecificItem(const Item2* item, CombatStat::Length length) const {
  for (const auto& stat : combatStats) {
    if (stat.type == CombatStat::Type::specificItemUsed && stat.item.get() == item && stat.length == length) {
      return stat.value;
    }
  }
  return -1;
}

// The combat entries keep one total per type; for specific items the first item's entry gathers
// every item's count, as the card texts only ask the turn entries per item.
void GameFlowManager::ResetCombatStatsForTurn() {
  // The index moves on only when an entry stays, because erasing pulls the next one into its
  // place. With turn entries of 2 and 3 of one type, the first becomes the combat entry and the
  // second is added to it, giving 5.
  for (size_t i = 0; i < combatStats.size();) {
    CombatStat& stat = combatStats[i];
    if (stat.length != Length::turn) {
      ++i;
      continue;
    }
    auto total = std::find_if(combatStats.begin(), combatStats.end(), [&](const CombatStat& other) {
      return other.length == Length::combat && other.type == stat.type;
    });
    if (total == combatStats.end()) {
      stat.length = Length::combat;
      ++i;
    } else {
      // Added before the erase, which invalidates both `stat` and `total`.
      total->value += stat.value;
      combatStats.erase(combatStats.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void GameFlowManager::ConsideFirstUse(Item2& item) {
  // Asked before the use is recorded; the other way round the count would never be -1 and
  // onFirstUse would not fire. The turn entries are gone after each turn's reset, so it fires once
  // per item and turn.
  if (GetCombatStatSpecificItem(&item, Length::turn) == -1) {
    ConsiderAllEffectsPublic(ActionTrigger::onFirstUse, &item, {}, true, false);
  }
  AddCombatStat(CombatStat::Type::specificItemUsed, 1, &item);
}

void GameFlowManager::RecordItemUse(const Item2::ItemTypes& types) {
  for (Item2::ItemType type : types) {
    AddItemTypesUsed(type, TypesLength::thisTurn);
    AddItemTypesUsed(type, TypesLength::thisCombat);
  }
}

// Records whether a type was used, not how often: a repeated use adds nothing.
void GameFlowManager::AddItemTypesUsed(Item2::ItemType type, RecordedTypesUsed::Length length) {
  if (!HasUsedItemType(type, length)) recordedTypesUsed.emplace_back(type, length);
}

void GameFlowManager::AddItemTypesUsed(Item2::ItemType type, const std::vector<RecordedTypesUsed::Length>& lengths) {
  for (auto length : lengths) AddItemTypesUsed(type, length);
}

void GameFlowManager::ClearRecordedItemTypesOfLength(RecordedTypesUsed::Length length) {
  std::erase_if(recordedTypesUsed, [length](const RecordedTypesUsed& entry) { return entry.length == length; });
}

namespace {
void Roll(std::vector<GameFlowManager::RecordedTypesUsed>& entries, TypesLength from, TypesLength to) {
  // The old `to` entries go first, or the ones relabelled below would be erased with them. If this
  // turn holds a weapon and last turn a shield, last turn then holds the weapon alone; a turn
  // without uses leaves it empty.
  std::erase_if(entries, [to](const auto& entry) { return entry.length == to; });
  for (auto& entry : entries) {
    if (entry.length == from) entry.length = to;
  }
}
}  // namespace

void GameFlowManager::SwapRecordedItemTurns() { Roll(recordedTypesUsed, TypesLength::thisTurn, TypesLength::lastTurn); }

void GameFlowManager::SwapRecordedItemCombats() {
  Roll(recordedTypesUsed, TypesLength::thisCombat, TypesLength::lastCombat);
}

// One matching type is enough; an empty list gives false.
bool GameFlowManager::HasUsedItemType(const Item2::ItemTypes& types, RecordedTypesUsed::Length length) const {
  return std::any_of(types.begin(), types.end(), [&](Item2::ItemType type) { return HasUsedItemType(type, length); });
}

bool GameFlowManager::HasUsedItemType(Item2::ItemType type, RecordedTypesUsed::Length length) const {
  return std::any_of(recordedTypesUsed.begin(), recordedTypesUsed.end(),
                     [&](const RecordedTypesUsed& entry) { return entry.type == type && entry.length == length; });
}
