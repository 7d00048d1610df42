// MetaProgressSaveManager: what the player has seen, what the hero brought home, research done
// and the townspeople's tickets.
#include <algorithm>

#include "backpack/item_pouch.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

void MetaProgressSaveManager::FindNewItem(const engine::GameObject& object, bool isEnemy) {
  std::vector<std::string>& discovered = isEnemy ? enemysDiscovered : itemsDiscovered;
  const std::string name = Item2::GetDisplayName(object.name);
  if (!Contains(discovered, name)) discovered.push_back(name);
}

void MetaProgressSaveManager::AddItem(const Item2* item) {
  if (!item) return;
  const std::string name = Item2::GetDisplayName(item->gameObject().name);
  storedItems.push_back(name);
  if (item->markerIfBroughtHome != Marker::none) AddMetaProgressMarker(item->markerIfBroughtHome);
  if (item->oneOfAKindType == Item2::OneOfAKindType::OneTotal && !Contains(oneOfAKindItems, name))
    oneOfAKindItems.push_back(name);
}

void MetaProgressSaveManager::StoreAllItemsTotal() {
  if (RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::storyModeProgressDisabled)) return;
  Item2::Items items = Item2::GetAllItems();
  if (Zodo::main) {
    const Item2::Items carvings = Zodo::main->GetAllCarvings();
    items.insert(items.end(), carvings.begin(), carvings.end());
  }
  const Item2::Items inPouches = ItemPouch::GetAllItem2sFromPouches();
  items.insert(items.end(), inPouches.begin(), inPouches.end());
  items = Item2::RemoveItemsOfTypes({Item2::ItemType::Hazard}, items);
  for (const Item2* item : items) AddItem(item);
  if (!GameManager::main) return;
  for (const engine::Ref<Item2>& victoryItem : GameManager::main->victoryItems) {
    if (!victoryItem) continue;
    const std::string name = Item2::GetDisplayName(victoryItem->gameObject().name);
    const bool alreadyStored = std::any_of(items.begin(), items.end(), [&](const Item2* item) {
      return Item2::GetDisplayName(item->gameObject().name) == name;
    });
    if (!alreadyStored) AddItem(victoryItem.get());
  }
}

int MetaProgressSaveManager::GetResearchesComplete() const {
  return int(std::count_if(researchNamesComplete.begin(), researchNamesComplete.end(),
                           [](const std::string& entry) { return entry.find('0') == std::string::npos; }));
}

int MetaProgressSaveManager::GetAllResearches() const {
  // The research buildings are counted from the encyclopedia's town pages, which come with the
  // front end; until then the number is unknown.
  engine::Debug::LogError("itemAtlas is null");
  return -1;
}

void MetaProgressSaveManager::ResetNPCTickets() {
  for (NPCsUnlocked& tickets : nPCsUnlocked) tickets.numberSpawned = 0;
}
