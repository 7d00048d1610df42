#include "run/loot_rules.h"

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
  if (cannotFindItemOfType) cannotFindTypes = MaskOf(cannotFindItemOfType->itemTypes);
  if (stillFindItemsOfType) stillFindTypes = MaskOf(stillFindItemsOfType->itemTypes);
  if (run.player) hero = run.player->characterName;
  if (run.dungeonLevel) zone = run.dungeonLevel->zone;
  for (Item2* held : Item2::GetAllItemsIncludingPouches()) {
    if (auto identity = IdentityOf(*held)) inPlay_.insert(std::move(*identity));
  }
}

LootRules::TypeMask LootRules::MaskOf(const Item2::ItemTypes& types) noexcept {
  TypeMask mask = 0;
  for (Item2::ItemType type : types) mask |= Bit(type);
  return mask;
}

bool LootRules::Share(TypeMask a, TypeMask b) noexcept {
  if (a == 0 || b == 0) return false;
  constexpr TypeMask any = Bit(Item2::ItemType::Any);
  return ((a | b) & any) != 0 || (a & b) != 0;
}

int LootRules::CellsOf(const engine::GameObject& itemTemplate) {
  // Keyed by identity, never by address: a destroyed template's memory may hold a new one.
  static std::unordered_map<std::uint64_t, int> cells;
  auto [entry, added] = cells.try_emplace(itemTemplate.GetInstanceID(), 0);
  if (added) entry->second = ItemMovement::GetSpacesNeededStatic(itemTemplate);
  return entry->second;
}

std::optional<std::string> LootRules::IdentityOf(Item2& item) {
  const ModdedItem* mod = item.GetComponent<ModdedItem>();
  if (!mod) return item.DisplayName();
  if (!mod->fromModpack) return std::nullopt;
  // The separator cannot occur in a display name or a modpack's name.
  return mod->fromModpack->internalName + '\x1f' + item.DisplayName();
}

bool LootRules::InPlay(Item2& item) const {
  // The usual case, an item of the game's own, is looked up without building a key.
  if (!item.GetComponent<ModdedItem>()) return inPlay_.contains(item.DisplayName());
  const auto identity = IdentityOf(item);
  return identity && inPlay_.contains(*identity);
}

std::unordered_set<std::string> LootRules::SetOf(const std::vector<std::string>& names) {
  return {names.begin(), names.end()};
}

bool LootRules::Unlocked(const std::string& displayName) const {
  if (!unlocked_) unlocked_ = MetaProgressSaveManager::main ? SetOf(MetaProgressSaveManager::main->itemsUnlocked) : SetOf({});
  return unlocked_->contains(displayName);
}

bool LootRules::Discovered(const std::string& displayName) const {
  if (!discovered_) {
    discovered_ = MetaProgressSaveManager::main ? SetOf(MetaProgressSaveManager::main->itemsDiscovered) : SetOf({});
  }
  return discovered_->contains(displayName);
}
