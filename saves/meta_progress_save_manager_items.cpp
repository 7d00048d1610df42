// MetaProgressSaveManager: what the player has seen and unlocked, what the hero brought home and
// the townspeople's tickets.
#include <algorithm>
#include <cctype>

#include "backpack/item_pouch.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"

namespace {

// Keeps the lists of discovered, unlocked and stored things as plain names, and answers questions
// by searching them. Item names pass through GetDisplayName before being stored or compared, so an
// object's raw name and its display form meet in the same entry. Items brought home flow through
// AddItem, which also sets progress markers and records unique items. The changes stay in memory
// here; writing them out is a separate step.
bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Keeps a list free of duplicates and in order of first arrival. The stored items do not go
// through here, because their copies are counted.
void AppendOnce(std::vector<std::string>& list, std::string name) {
  if (!Contains(list, name)) list.push_back(std::move(name));
}

std::string DisplayName(const Item2& item) { return Item2::GetDisplayName(item.gameObject().name); }

/// The discovery achievements, from the most discovered down: each raised on every report once
/// more items than its threshold have been discovered.
constexpr std::pair<std::size_t, const char*> kDiscoveryAchievements[] = {
    {699, "ItemHero"}, {399, "ItemExpert"}, {199, "ItemDiscoverer"}};

// Trims before lowering, so "  Old Key " becomes "old key" and a text of blanks becomes empty. The
// characters go through unsigned char because isspace and tolower are undefined for negative
// values.
std::string LowerTrimmed(std::string_view text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string lower(text);
  for (char& c : lower) c = char(std::tolower((unsigned char)c));
  return lower;
}

}  // namespace

// Records an enemy or an item under its display name, then checks the discovery thresholds.
// Enemies go to their own list and do not count towards them.
void MetaProgressSaveManager::FindNewItem(const engine::GameObject& object, bool isEnemy) {
  const std::string name = Item2::GetDisplayName(object.name);
  if (isEnemy) {
    AppendOnce(enemysDiscovered, name);
  } else if (!Contains(itemsDiscovered, name)) {
    itemsDiscovered.push_back(name);
    // Sits inside the branch for new names, so this achievement is raised on the first discovery
    // and not on later reports.
    if (name == "ZIZAR'S LOCKET") AchievementAbstractor::Instance().ConsiderAchievement("GotPradasLocket");
  }
  for (const auto& [threshold, achievement] : kDiscoveryAchievements) {
    // The comparison is strict: the 200th item raises the lowest achievement, and at 400 items the
    // two lower ones are both raised. The loop has no early exit because several thresholds can be
    // passed at once.
    if (itemsDiscovered.size() > threshold) AchievementAbstractor::Instance().ConsiderAchievement(achievement);
  }
}

bool MetaProgressSaveManager::FoundItem(const std::string& name, bool isEnemy) const {
  return Contains(isEnemy ? enemysDiscovered : itemsDiscovered, Item2::GetDisplayName(name));
}

void MetaProgressSaveManager::UnlockItem(const Item2& item) { AppendOnce(itemsUnlocked, DisplayName(item)); }

void MetaProgressSaveManager::UnlockItems(const std::vector<Item2*>& items) {
  for (const Item2* item : items) {
    // Null entries are skipped, since UnlockItem takes a reference.
    if (item) UnlockItem(*item);
  }
}

bool MetaProgressSaveManager::ItemIsUnlocked(const std::string& name) const {
  return Contains(itemsUnlocked, Item2::GetDisplayName(name));
}

bool MetaProgressSaveManager::ItemIsUnlocked(const Item2& item) const { return Contains(itemsUnlocked, DisplayName(item)); }

// Costumes are kept under the controller's name as it stands, without GetDisplayName;
// CostumeUnlocked compares the same way, and the two must stay alike.
void MetaProgressSaveManager::UnlockCostume(const engine::AnimatorController& controller) {
  AppendOnce(availableCostumes, controller.name);
}

bool MetaProgressSaveManager::CostumeUnlocked(const engine::AnimatorController& controller) const {
  return Contains(availableCostumes, controller.name);
}

void MetaProgressSaveManager::AddItem(const Item2* item) {
  if (!item) return;
  const std::string name = DisplayName(*item);
  // Appended without a duplicate check: bringing home three of one item leaves three entries, and
  // HasOneOfAKindItem counts them.
  storedItems.push_back(name);
  if (item->markerIfBroughtHome != Marker::none) AddMetaProgressMarker(item->markerIfBroughtHome);
  // Goes to a second list beside storedItems, so a unique item can be struck from it later while
  // its stored entry remains.
  if (item->oneOfAKindType == Item2::OneOfAKindType::OneTotal) AppendOnce(oneOfAKindItems, name);
}

void MetaProgressSaveManager::StoreItems(const std::vector<Item2*>& items) {
  for (const Item2* item : items) AddItem(item);
}

// Gathers items from the board, the carvings and the pouches into one list, drops the hazards and
// stores the rest, then adds victory items not yet covered. Nothing is stored in a run whose
// properties disable story progress.
void MetaProgressSaveManager::StoreAllItemsTotal() {
  if (RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::storyModeProgressDisabled)) return;
  Item2::Items items = Item2::GetAllItems();
  // Carvings are added when there is a Zodo; without one the other sources are still stored.
  if (Zodo::main) {
    const Item2::Items carvings = Zodo::main->GetAllCarvings();
    items.insert(items.end(), carvings.begin(), carvings.end());
  }
  const Item2::Items inPouches = ItemPouch::GetAllItem2sFromPouches();
  items.insert(items.end(), inPouches.begin(), inPouches.end());
  items = Item2::RemoveItemsOfTypes({Item2::ItemType::Hazard}, items);
  StoreItems(items);
  // Checked after StoreItems, so a missing GameManager costs the victory items but not the rest.
  if (!GameManager::main) return;
  for (const engine::Ref<Item2>& victoryItem : GameManager::main->victoryItems) {
    if (!victoryItem) continue;
    const std::string name = DisplayName(*victoryItem);
    // Compares with the items gathered in this call and not with storedItems, so a copy from an
    // earlier run does not keep a victory item from being stored.
    const bool alreadyStored =
        std::any_of(items.begin(), items.end(), [&](const Item2* item) { return DisplayName(*item) == name; });
    if (!alreadyStored) AddItem(victoryItem.get());
  }
}

void MetaProgressSaveManager::StoreAllItemsFromGameBackpack() {
  StoreItems(Item2::RemoveItemsOfTypes({Item2::ItemType::Hazard}, Item2::GetAllItemsInGrid()));
}

// True when at least two copies are stored or the name is on the unique list. A single stored copy
// of an ordinary item gives false.
bool MetaProgressSaveManager::HasOneOfAKindItem(const Item2& item) const {
  const std::string name = DisplayName(item);
  return std::count(storedItems.begin(), storedItems.end(), name) > 1 || Contains(oneOfAKindItems, name);
}

void MetaProgressSaveManager::DeleteOneOfAKindItem(const Item2* item) {
  if (item) DeleteOneOfAKindItem(item->gameObject().name);
}

// Erasing the first match is enough, as AddItem enters a name here once. An unknown name changes
// nothing, and storedItems is left alone.
void MetaProgressSaveManager::DeleteOneOfAKindItem(const std::string& name) {
  const auto found = std::find(oneOfAKindItems.begin(), oneOfAKindItems.end(), Item2::GetDisplayName(name));
  if (found != oneOfAKindItems.end()) oneOfAKindItems.erase(found);
}

// LoadMetaInner calls this after each successful read, so the spawn counts start at zero whatever
// the file held.
void MetaProgressSaveManager::ResetNPCTickets() {
  for (NPCsUnlocked& tickets : nPCsUnlocked) tickets.numberSpawned = 0;
}

// Looser than Contains: case and surrounding blanks are ignored on both sides, so " Foo" matches
// "foo". The wanted text is prepared once, outside the loop.
bool MetaProgressSaveManager::ContainsString(const std::vector<std::string>& list, std::string_view s) {
  const std::string wanted = LowerTrimmed(s);
  return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return LowerTrimmed(entry) == wanted; });
}
