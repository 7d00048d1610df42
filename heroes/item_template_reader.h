#pragma once
// The game's own item templates: one JSON file per item under content/items/, whose keys are
// Item2's field names (enumerations by name, records as nested objects), plus three of the
// template's own:
//   "name"    the template's object name (the item's identity)
//   "sprite"  its picture, a path under content/sprites without extension
//   "shape"   its cells as [column, row] pairs, rows counting down; one 1x1 collider each
// and the components an item may carry beside Item2: "manaStone", "petItem", "carving",
// "energyEmitter", "specialItemUnique", "itemPouch" (its contents grids as "pouchPrefabs":
// [{"squares": [[column, row], ...]}], its "backgroundSprite", "openSprite", "closedSprite" and
// "allowedTypes"), "gold" (a gold pile: {"amount"}).
// Unknown keys are refused, so that a misspelt field cannot silently do nothing.
#include <filesystem>
#include <memory>
#include <vector>

#include "items/item2_records.h"
#include "platform/json/json.h"

namespace engine {
class GameObject;
}

namespace ItemTemplateReader {
/// Reads every file of the folder into templates, ordered by name. A malformed file is logged
/// (with the field at fault) and skipped; items created by name resolve among the folder's.
std::vector<engine::GameObject*> LoadAll(const std::filesystem::path& folder);
/// One combat effect record (a trigger and an effect), as items write them; other templates
/// carrying combat effects (enemies, pets) read theirs with it. Throws on a malformed record.
[[nodiscard]] std::shared_ptr<Item2Records::CombattEffect> ReadCombattEffect(const engine::OrderedJson& json);
/// An "itemPouch" record as items write it, added to `root` with its contents grids; other
/// templates carrying a pouch (an event figure's) read theirs with it. Throws on a malformed record.
void ReadItemPouch(const engine::OrderedJson& json, engine::GameObject& root);
/// One modifier record, as items write them (event outcomes forge items with them). Throws on a
/// malformed record.
[[nodiscard]] std::shared_ptr<Item2Records::Modifier> ReadModifier(const engine::OrderedJson& json);
}  // namespace ItemTemplateReader
