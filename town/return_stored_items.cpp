/*
 * Appends a holder's stored items to the town's list, then empties the holder so a second call
 * adds nothing.
 */
#include "town/return_stored_items.h"

#include "platform/core/game_object.h"
#include "run/item_storage.h"
#include "saves/meta_progress_save_manager.h"

namespace town {

void ReturnStoredItems(engine::GameObject& holder) {
  auto* storage = holder.GetComponent<ItemStorage>();
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Leaving early keeps the items with the holder.
  if (!storage || !meta) return;
  meta->storedItems.insert(meta->storedItems.end(), storage->storedItems.begin(), storage->storedItems.end());
  storage->storedItems.clear();
}

}  // namespace town
