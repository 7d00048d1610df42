/*
 * Uses each listed reward only for its name and appends the catalogue's own item to the run's
 * reward list.
 */
#include "heroes/special_item_spawn.h"

#include "heroes/debug_item_manager.h"
#include "platform/core/log.h"
#include "run/game_manager.h"

void SpecialItemSpawn::UseSpecialEffect(Status&) {
  const DebugItemManager* catalogue = DebugItemManager::main;
  for (const engine::Ref<engine::GameObject>& reward : rewardItems) {
    if (!reward) continue;
    // Without a catalogue every name counts as not found and is logged.
    Item2* found = catalogue ? catalogue->GetItem2ByName(reward->name) : nullptr;
    if (!found) {
      engine::Debug::Log("Couldn't find item " + reward->name);
      continue;
    }
    if (GameManager::main) GameManager::main->rewardItems.emplace_back(found);
  }
}
