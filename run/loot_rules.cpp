/*
 * Condenses the run's state into a snapshot that many loot candidates can be tested against
 * cheaply. The constructor does the gathering, and InPlay then answers with one hash lookup. Both
 * must build a mod item's key through ModKey, or the lookups would miss. Unlocked and Discovered
 * read the live meta-progress lists instead, and the cell counts are cached across all instances.
 */
#include "run/loot_rules.h"

#include <algorithm>
#include <unordered_map>

#include "backpack/item_movement.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "mods/modded_item.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

LootRules::LootRules(const GameManager& run) {
  storyMode = Singleton::Instance && Singleton::Instance->storyMode;
  using Type = Property::Type;
  storyModeProgressDisabled = RunTypeManager::CheckForRunProperty(Type::storyModeProgressDisabled);
  cannotFind = RunTypeManager::CheckForRunProperty(Type::cannotFind);
  cannotFindItemOfType = RunTypeManager::CheckForRunProperty(Type::cannotFindItemOfType);
  stillFindItemsOfType = RunTypeManager::CheckForRunProperty(Type::youCanStillFindItemsOfExludedTypeIfTheyAlsoHaveThisType);
  itemSizeExact = RunTypeManager::CheckForRunProperty(Type::itemSizeExact);
  itemSizeLarger = RunTypeManager::CheckForRunProperty(Type::itemSizeLarger);
  allItemsCommonOrUncommon = RunTypeManager::CheckForRunProperty(Type::allItemsCommonOrUncommon) != nullptr;
  // An absent property leaves its mask at 0, which Share treats as sharing no type.
  if (cannotFindItemOfType) cannotFindTypes = MaskOf(cannotFindItemOfType->itemTypes);
  if (stillFindItemsOfType) stillFindTypes = MaskOf(stillFindItemsOfType->itemTypes);
  if (run.player) hero = run.player->characterName;
  if (run.dungeonLevel) zone = run.dungeonLevel->zone;
  const Item2::Items held = Item2::GetAllItemsIncludingPouches();
  inPlay_.reserve(held.size());
  for (Item2* item : held) {
    const ModdedItem* mod = item->GetComponent<ModdedItem>();
    if (!mod) {
      inPlay_.insert(item->DisplayName());
    } else if (mod->fromModpack) {  // a mod item of no modpack matches nothing
      // A deque's emplace_back leaves earlier elements in place. A growing vector would move its
      // strings, and views of short ones, stored inside the string object, would dangle.
      inPlay_.insert(modKeys_.emplace_back(ModKey(mod->fromModpack->internalName, item->DisplayName())));
    }
  }
}

LootRules::TypeMask LootRules::MaskOf(const Item2::ItemTypes& types) noexcept {
  TypeMask mask = 0;
  // Types numbered 0 and 3 give 1 | 8 = 9, and duplicates change nothing. A type's number must
  // stay within 0 to 63 to fit the mask.
  for (Item2::ItemType type : types) mask |= Bit(type);
  return mask;
}

bool LootRules::Share(TypeMask a, TypeMask b) noexcept {
  // This test has to come first: with a holding Any and b empty, the next test would otherwise
  // report a shared type.
  if (a == 0 || b == 0) return false;
  constexpr TypeMask any = Bit(Item2::ItemType::Any);
  return ((a | b) & any) != 0 || (a & b) != 0;
}

int LootRules::CellsOf(const engine::GameObject& itemTemplate) {
  // Keyed by identity, never by address: a destroyed template's memory may hold a new one.
  static std::unordered_map<std::uint64_t, int> cells;
  // One lookup both finds and reserves the entry; the 0 is a placeholder that is replaced only
  // when the template is new.
  auto [entry, added] = cells.try_emplace(itemTemplate.GetInstanceID(), 0);
  if (added) entry->second = ItemMovement::GetSpacesNeededStatic(itemTemplate);
  return entry->second;
}

std::string LootRules::ModKey(const std::string& modpack, const std::string& displayName) {
  // The separator cannot occur in a display name or a modpack's name.
  return modpack + '\x1f' + displayName;
}

bool LootRules::InPlay(Item2& item) const {
  const ModdedItem* mod = item.GetComponent<ModdedItem>();
  if (!mod) return inPlay_.contains(item.DisplayName());
  return mod->fromModpack && inPlay_.contains(ModKey(mod->fromModpack->internalName, item.DisplayName()));
}

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& displayName) {
  return std::find(names.begin(), names.end(), displayName) != names.end();
}

}  // namespace

bool LootRules::Unlocked(const std::string& displayName) const {
  return MetaProgressSaveManager::main && Listed(MetaProgressSaveManager::main->itemsUnlocked, displayName);
}

bool LootRules::Discovered(const std::string& displayName) const {
  return MetaProgressSaveManager::main && Listed(MetaProgressSaveManager::main->itemsDiscovered, displayName);
}
