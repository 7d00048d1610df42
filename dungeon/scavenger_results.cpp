/*
 * Delivers the scavenger's order and then removes itself. Start runs the whole sequence: the
 * spoken line, the items, the end of the event and of the dialog. SpawnItems reads the two
 * positions that ScavengerMaster stored on the floor and turns them back into a type and a
 * donation through its static lookups.
 */
#include "dungeon/scavenger_results.h"

#include "combat/combat_calls.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "dungeon/scavenger_master.h"
#include "platform/core/object_registry.h"
#include "run/game_manager.h"

namespace {

using Property = DungeonSpawner::DungeonProperty::Type;

}  // namespace

void ScavengerResults::Start() {
  if (!randomEventMaster) randomEventMaster = GetComponent<RandomEventMaster>();
  RandomEventMaster* dialog = randomEventMaster.get();
  if (dialog && dialog->npc) dialog->npc->SetText({combat::GetTextByKey("ev27result")});
  SpawnItems();
  if (dialog && dialog->dungeonEvent) dialog->dungeonEvent->FinishEvent();
  if (dialog) dialog->EndEvent();
  // This destroys the component alone; the object it sits on stays.
  engine::Destroy(this);
}

void ScavengerResults::SpawnItems() {
  GameManager* run = GameManager::main;
  DungeonSpawner* spawner = DungeonSpawner::main;
  // This return leaves the order on the floor, since the clearing below is not reached.
  if (!run || !spawner) return;
  const ScavengerMaster::Donation donation = ScavengerMaster::DonationAt(spawner->GetDungeonPropertyValue(Property::scavenger));
  const Item2::ItemType type = ScavengerMaster::ItemTypeOf(spawner->GetDungeonPropertyString(Property::scavenger));
  std::vector<engine::GameObject*> items;
  std::vector<bool> lucky;
  for (int i = 0; i < donation.itemsDelivered; ++i) {
    bool gotLucky = false;
    const Item2::Rarity rarity = run->ChooseRarity(gotLucky, donation.rarityBonus, true);
    // A failed spawn stays in the list as null, so that items and lucky keep matching positions
    // for the loop below.
    items.push_back(run->SpawnItem({type}, {rarity}, false, {}));
    lucky.push_back(gotLucky);
  }
  // The items are moved first, so ShowGotLucky gets transforms that already stand in their final
  // places.
  SpreadItemsAroundScavenger(items);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]) run->ShowGotLucky(&items[i]->transform(), lucky[i]);
  }
  // Both halves of the order were read above; clearing it any earlier would lose them.
  spawner->ClearPropertiesByType(Property::scavenger);
  run->MoveAllItems();
}

void ScavengerResults::SpreadItemsAroundScavenger(const std::vector<engine::GameObject*>& items) {
  constexpr int kFirstRow = 3;
  int placed = 0;
  for (engine::GameObject* item : items) {
    if (!item) continue;
    const bool first = placed < kFirstRow;
    // For six items, the fourth has placed = 3 and lands at x -3, and the sixth has placed = 5 and
    // lands at x 1.
    const float x = first ? -2.0f + 2.0f * float(placed) : -3.0f + 2.0f * float(placed - kFirstRow);
    item->transform().SetPosition({x, first ? -1.4f : -3.0f, 0});
    ++placed;
  }
}
