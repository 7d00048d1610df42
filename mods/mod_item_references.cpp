/*
 * Turns the item references of a mod file into objects. Each entry is first normalised to a
 * "pack###name" text, then looked up among the items that can answer at once. What stays
 * unanswered becomes a placeholder held by the item, which the loader must replace once the packs
 * are loaded.
 */
#include "mods/mod_item_references.h"

#include "heroes/debug_item_manager.h"
#include "mods/item_exporter.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_log.h"
#include "mods/mod_utils.h"

namespace {

/// The item a reference names without waiting for the packs: one `gameItemLookup` holds, else
/// a catalogue item named with the game's own pack name, as exported items name them.
engine::GameObject* Known(const ModItemLoader& loader, const std::string& reference) {
  // Lower-cased for the lookup and the prefix test only; the catalogue gets the name in the case
  // the file wrote it.
  const std::string lookup = engine::Text::ToLower(reference);
  if (const auto found = loader.gameItemLookup.find(lookup); found != loader.gameItemLookup.end() && found->second) {
    return found->second.get();
  }
  const std::string game = engine::Text::ToLower(ItemExporter::exportedPackName) + "###";
  if (!DebugItemManager::main || !lookup.starts_with(game)) return nullptr;
  // With a pack name of four letters the prefix is seven characters, so "Pack###Sword" asks for
  // "Sword".
  return DebugItemManager::main->GetItemByName(reference.substr(game.size()));
}

}  // namespace

// "Sword" gives "KNW###Sword" and {"packA": "Sword"} gives "packA###Sword".
std::optional<std::string> ModItemReferences::Reference(const engine::OrderedJson& entry) {
  if (entry.is_string()) return "KNW###" + entry.get<std::string>();
  if (!entry.is_object()) return std::string();
  if (entry.empty()) return std::nullopt;
  if (entry.size() > 1) {
    throw ModUtils::SyntaxException(
        "MODPACK:ITEM Definition in Create Effect cannot have more than one item inside object. Make seperate objects "
        "for each item inside the array.");
  }
  // Read through the object's own iterator: a binding to the item view's temporary entry is
  // gone before its key is read.
  const auto only = entry.begin();
  const std::string& pack = only.key();
  const engine::OrderedJson& name = only.value();
  if (!name.is_string()) throw ModUtils::SyntaxException("MODPACK:ITEM Definition in Create Effect must be of type string");
  return pack + "###" + name.get<std::string>();
}

std::vector<engine::Ref<engine::GameObject>> ModItemReferences::Read(ModItemLoader& loader,
                                                                     const engine::OrderedJson* references,
                                                                     engine::GameObject& item, const std::string& modpack,
                                                                     const std::string& component,
                                                                     std::vector<std::string>& written) {
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const engine::OrderedJson* entry : ModUtils::Entries(references)) {
    const std::optional<std::string> reference = Reference(*entry);
    // An empty object is skipped before either list grows, so each text appended to `written` has
    // its object at the matching place in the result. A number or null gives "", which is not
    // skipped.
    if (!reference) continue;
    written.push_back(*reference);
    // A null answer, including a catalogue name that finds nothing, falls through to the
    // placeholder.
    if (engine::GameObject* known = Known(loader, *reference)) {
      objects.emplace_back(known);
      continue;
    }
    ModLog::LogWarning(modpack, component,
                       "Could not find " + *reference +
                           ", adding Placeholder to be resolved after loading. This is not an Error. ");
    objects.emplace_back(loader.CreatePlaceholder(*reference, item));
  }
  return objects;
}
