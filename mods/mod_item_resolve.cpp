// ModItemLoader: placeholders replaced by the items they name, once every pack is loaded.
#include "mods/mod_item_loader.h"
#include "mods/mod_log.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

namespace {

// Gives an empty name for an item without a pack, so callers can join or log the result without a
// null check.
std::string PackOf(const ModdedItem& modded) { return modded.fromModpack ? modded.fromModpack->internalName : std::string(); }

}  // namespace

// Returns null when nothing matches and leaves the complaint to ResolvePlaceholders, which knows
// the item that holds the reference.
Item2* ModItemLoader::FindReferenced(const ModdedItem& placeholder) const {
  const auto lookup = [this](const std::string& name) -> Item2* {
    const auto found = modItemLookup.find(engine::Text::ToLower(name));
    return found == modItemLookup.end() ? nullptr : found->second.get();
  };
  const std::string reference = engine::Text::ToLower(placeholder.placeholder);
  // Without the prefix the reference is already a full lookup name, so it gets one try and no
  // search through the packs.
  if (!reference.starts_with("knw###")) return lookup(reference);
  // A plain name: first in the placeholder's own pack, then in each pack in order.
  const std::string rest = reference.substr(3);
  // Cutting three characters keeps the "###": "knw###sword" leaves "###sword", and for a pack
  // "Cats" the name looked up is "cats###sword".
  if (Item2* found = lookup(PackOf(placeholder) + rest)) return found;
  if (ModLoader::main) {
    for (const auto& pack : ModLoader::main->modpacks) {
      // The first pack in list order wins when several have an item of this name.
      if (Item2* found = lookup(pack->internalName + rest)) return found;
    }
  }
  return nullptr;
}

// Works in place and may be run again: entries without placeholder text are skipped. A reference
// that can't be found throws, so entries before it stay replaced and those after it wait for the
// next run.
void ModItemLoader::ResolvePlaceholders(std::vector<engine::Ref<engine::GameObject>>& itemList) {
  for (size_t i = 0; i < itemList.size(); ++i) {
    const ModdedItem* placeholder = itemList[i] ? itemList[i]->GetComponent<ModdedItem>() : nullptr;
    if (!placeholder || placeholder->placeholder.empty()) continue;
    const std::string holder = placeholder->thisObj ? placeholder->thisObj->name : std::string();
    Item2* found = FindReferenced(*placeholder);
    if (!found) {
      const std::string& text = placeholder->placeholder;
      const size_t split = text.find("###");
      throw ModUtils::ParseException(holder + " will not work! " +
                                     (split == std::string::npos ? text : text.substr(split + 3)) + " is not a valid item");
    }
    // Must come before the destroy, because `placeholder` points into the object destroyed next.
    ModLog::Log(PackOf(*placeholder), holder, "Resolved " + holder + " placeholder: " + found->gameObject().name);
    engine::DestroyImmediate(itemList[i].get());
    // The entry now points at the found item's own object, not at a copy of it.
    itemList[i] = &found->gameObject();
  }
}

void ModItemLoader::ResolvePlaceholders(Item2& item) {
  for (const auto& create : item.createEffects) {
    if (create) ResolvePlaceholders(create->itemsToCreate);
  }
  for (ValueChangerEx* changer : item.gameObject().GetComponentsInChildren<ValueChangerEx>(true)) {
    ResolvePlaceholders(changer->itemPrefabs);
  }
}
