// ModItemLoader: after a pack was reloaded, the run's live copies of its items are swapped for
// copies of the fresh items, keeping their place in the bag, the carving deck and the pouches.
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "heroes/zodo.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_log.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"

namespace {

// Drops the pack from a lookup name: "packA###Sword" becomes "Sword". A name without the separator
// is returned whole.
std::string ItemPart(const std::string& lookupName) {
  const size_t split = lookupName.find("###");
  return split == std::string::npos ? lookupName : lookupName.substr(split + 3);
}

}  // namespace

// Tries four matches from strongest to weakest, each over all loaded items before the next begins,
// so a name match late in the list beats a file match early in it. Within one pass the first in
// load order wins. The result is the template to copy, not a live object.
Item2* ModItemLoader::FreshVersionOf(const engine::GameObject& live, const ModdedItem& modded) const {
  const auto first = [this](auto matches) -> Item2* {
    for (const engine::Ref<Item2>& item : modItems) {
      const ModdedItem* fresh = item ? item->GetComponent<ModdedItem>() : nullptr;
      if (fresh && matches(*item, *fresh)) return item.get();
    }
    return nullptr;
  };
  // A renamed item is still found by its file, a moved file by its number or its name.
  if (Item2* found = first([&](const Item2& item, const ModdedItem&) { return item.gameObject().name == live.name; })) return found;
  if (Item2* found = first([&](const Item2&, const ModdedItem& fresh) { return fresh.file == modded.file; })) return found;
  if (Item2* found = first([&](const Item2&, const ModdedItem& fresh) { return fresh.id == modded.id; })) return found;
  return first([&](const Item2&, const ModdedItem& fresh) { return ItemPart(fresh.lookupName) == ItemPart(modded.lookupName); });
}

void ModItemLoader::ReplaceSpawnedItems() {
  if (!itemParent) {
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag("ItemParent")) itemParent = &tagged->transform();
  }
  if (!itemParent) return;
  std::vector<const engine::GameObject*> copies;
  int handled = 0;
  // Walks a copy of the child list, since every Instantiate below adds a child to the same parent.
  for (engine::Transform* childTransform : std::vector<engine::Transform*>(itemParent->children())) {
    engine::GameObject& child = childTransform->gameObject();
    if (std::find(copies.begin(), copies.end(), &child) != copies.end()) continue;
    if (const ModdedItem* modded = child.GetComponent<ModdedItem>()) {
      if (Item2* fresh = FreshVersionOf(child, *modded)) {
        engine::GameObject* copy =
            engine::Instantiate(fresh->gameObject(), childTransform->position(), childTransform->rotationZ(), itemParent.get());
        copies.push_back(copy);
        copy->SetActive(child.activeSelf());
        // Carving lists and pouches refer to the object itself, so they must be pointed at the
        // copy before the old one is destroyed.
        if (Zodo::main) Zodo::main->ReplaceInLists(child, *copy);
        for (engine::Transform* other : itemParent->children()) {
          if (auto* pouch = other->gameObject().GetComponent<ItemPouch>()) ItemPouch::ReplaceInList(&child, copy, pouch->itemsInside);
        }
        const auto* movement = child.GetComponent<ItemMovement>();
        // Only an item that lay in the grid is entered there again; one that lay loose keeps just
        // its position and rotation.
        if (movement && movement->inGrid) {
          if (auto* moved = copy->GetComponent<ItemMovement>()) moved->AddToGrid(false);
        }
        engine::Destroy(&child);
      } else {
        // Without a fresh version the old copy stays in play untouched.
        ModLog::LogWarning(modded->fromModpack ? modded->fromModpack->internalName : std::string(), "itemReload",
                           "Could not find " + child.name);
      }
    }
    // Counts children that are no mod items too. With a limit of 500, the 501st child is still
    // handled before the walk stops; later ones keep their old version.
    if (++handled >= kMaxLiveItemsSwapped + 1) {
      ModLog::LogError("Too many items active!");
      return;
    }
  }
}
