/*
 * Turns the stored item names of meta progress into catalogue items, on the first update and later
 * on request, through one shared instance.
 */
#include "run/items_held.h"

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "saves/meta_progress_save_manager.h"

void ItemsHeld::Awake() {
  if (main && main != this) {
    engine::Destroy(this);  // one list per scene; the object stays
    return;
  }
  main = this;
}

// A destroyed second instance must not clear the pointer to the first.
void ItemsHeld::OnDestroy() {
  if (main == this) main = nullptr;
}

void ItemsHeld::Update() {
  if (gottenItems) return;
  gottenItems = true;
  GetAllItemsHeld();
}

// When either manager is absent the list ends up empty, yet the time still counts as a rebuild.
void ItemsHeld::GetAllItemsHeld() {
  storedItems.clear();
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const DebugItemManager* catalogue = DebugItemManager::main;
  if (meta && catalogue) {
    for (const std::string& name : meta->storedItems) {
      if (Item2* item = catalogue->GetItem2ByName(name)) storedItems.emplace_back(item);
    }
  }
  lastTimeChecked = Clock::now();
}

void ItemsHeld::GetAllItemsIfNotAlready() {
  if (Clock::now() - lastTimeChecked > std::chrono::seconds(1)) GetAllItemsHeld();
}
