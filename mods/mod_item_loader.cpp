/*
 * Walks the loaded items to generate their create effect texts, and takes an item out of the three
 * indexes before destroying its object.
 */
#include "mods/mod_item_loader.h"

#include "mods/mod_text_gen.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void ModItemLoader::ResolveCreateEffectDescriptions(bool reload) {
  // Iterates over a copy of the list, so a change to modItems during generation cannot invalidate
  // the loop.
  for (const engine::Ref<Item2>& item : std::vector(modItems)) {
    if (item) ModTextGen::GenerateCreateEffectDescriptions(*item, reload);
  }
}

void ModItemLoader::UnloadItem(engine::GameObject& obj) {
  if (auto* item = obj.GetComponent<Item2>()) {
    std::erase_if(modItems, [item](const engine::Ref<Item2>& listed) { return !listed || listed.get() == item; });
    if (const auto* modded = obj.GetComponent<ModdedItem>()) {
      // An entry goes only while it still points to this item; one already taken over by a newer
      // item stays.
      if (auto entry = modItemLookup.find(modded->lookupName); entry != modItemLookup.end() && entry->second.get() == item) {
        modItemLookup.erase(entry);
      }
      if (auto entry = modItemFiles.find(modded->file); entry != modItemFiles.end() && entry->second.get() == item) {
        modItemFiles.erase(entry);
      }
    }
  }
  engine::DestroyImmediate(&obj);
}
